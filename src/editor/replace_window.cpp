#include "editor/replace_window.h"

#include "app/app.h"
#include "content/editor_texts.h"
#include "content/pictures/find_icon.h"
#include "editor/editor_search.h"
#include "editor/diary_editor.h"
#include "editor/small_windows.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;
namespace texts = editor_texts;

frmReplace::frmReplace() : FormOf(QStringLiteral("frmReplace")) {}

frmReplace& frmReplace::DefaultInstance()
{
    return forms().defaultInstance<frmReplace>();
}

Form::Design frmReplace::design() const
{
    return Design{5985, 1365, texts::kReemplazar, kSysButtonHighlight, &content::findIcon};
}

void frmReplace::buildControls(FrmReplaceControls& c, QWidget* w)
{
    c.Label2 = makeSearchCommand(w, 120, 480, 1500, 315, texts::kReplaceWithDesign);
    c.Label2->setForeColor(kDefaultLabelForeColor);
    c.Label2->setAutoSize(true);
    c.cmdReplace = makeSearchCommand(w, 4080, 240, 1215, 375, texts::kReemplazar);
    c.cmdCancel = makeSearchCommand(w, 4080, 840, 1215, 375, texts::kCancelDesign);
    c.chkIgnoreCase = makeIgnoreCase(w, 5280, 960, 3015, 495, FontSpec{});
    c.txtFind = makeSearchTextBox(w, 120, 120, 2775, 285);
    c.txtReplace = makeSearchTextBox(w, 120, 840, 2775, 285);
    c.cmdReplace->onClick = [this] { cmdReplace_Click(); };
    c.cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmReplace::Form_Load()
{
    // No handler ever places this window: it opens where it was designed, beside the find window's place.
    Move(10995, 9495);
}

void frmReplace::Form_Activate()
{
    const Language language = currentLanguage();
    setCaption(texts::kReemplazar);
    c().cmdReplace->setCaption(texts::kReemplazar);
    c().cmdCancel->setCaption(texts::kCancelar);
    c().chkIgnoreCase->setCaption(texts::kReplaceIgnoreCase[language]);
    c().Label2->setCaption(texts::kReplaceWith[language]);
}

void frmReplace::lookFore(QString& Buscar, std::int16_t& IgnoreCase)
{
    searchEditor(Buscar, IgnoreCase, texts::kMissReplaceEs);
}

void frmReplace::lookFor(QString& Buscar, std::int16_t& IgnoreCase)
{
    searchEditor(Buscar, IgnoreCase, texts::kMissLookFor[currentLanguage()]);
}

bool frmReplace::Encontrado()
{
    return frmEdito1::DefaultInstance().c().txtEdit->SelLength() != 0;
}

void frmReplace::cmdReplace_Click()
{
    Hide();
    QString buscar = c().txtFind->Text();
    std::int16_t ignoreCase = std::int16_t(c().chkIgnoreCase->Value());
    if (Module1::Espanol != -1) {
        lookFor(buscar, ignoreCase);
    } else {
        lookFore(buscar, ignoreCase);
    }
    if (Encontrado()) {
        frmEdito1::DefaultInstance().c().txtEdit->setSelText(c().txtReplace->Text());
    } else {
        services().messageBox->show(texts::kMissReplaceCommand[currentLanguage()] + c().txtFind->Text(), 0,
                                    QString());
    }
}

void frmReplace::cmdCancel_Click()
{
    Hide();
}

void frmReplace::closedByDesktop()
{
    // Closed from the desktop, the window only hides, as its "Cancelar" does.
    cmdCancel_Click();
}

}  // namespace varendil
