#include "editor/find_window.h"

#include "app/app.h"
#include "content/editor_texts.h"
#include "content/pictures/find_icon.h"
#include "editor/editor_search.h"
#include "editor/diary_editor.h"
#include "editor/small_windows.h"

namespace varendil {

using namespace platform;
namespace texts = editor_texts;

frmFind::frmFind() : FormOf(QStringLiteral("frmFind")) {}

frmFind& frmFind::DefaultInstance()
{
    return forms().defaultInstance<frmFind>();
}

Form::Design frmFind::design() const
{
    return Design{4380, 1095, texts::kBuscar, kSysWindowBackground, &content::findIcon};
}

void frmFind::buildControls(FrmFindControls& c, QWidget* w)
{
    c.cmdFind = makeSearchCommand(w, 3240, 120, 1095, 375, texts::kBuscar);
    c.cmdCancel = makeSearchCommand(w, 3240, 600, 975, 255, texts::kCancelDesign);
    c.chkIgnoreCase = makeIgnoreCase(w, 120, 600, 2655, 255, FontSpec{});
    c.txtFind = makeSearchTextBox(w, 120, 120, 2775, 375);
    c.cmdFind->onClick = [this] { cmdFind_Click(); };
    c.cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmFind::Form_Activate()
{
    Move(11100, 9500);
    const Language language = currentLanguage();
    setCaption(texts::kFindCaption[language]);
    c().cmdFind->setCaption(texts::kBuscar);
    c().cmdCancel->setCaption(texts::kCancelar);
    c().chkIgnoreCase->setCaption(texts::kFindIgnoreCase[language]);
}

void frmFind::lookFore(QString& Buscar, std::int16_t& IgnoreCase)
{
    searchEditor(Buscar, IgnoreCase, texts::kMissFindEs);
}

void frmFind::lookFor(QString& Buscar, std::int16_t& IgnoreCase)
{
    searchEditor(Buscar, IgnoreCase, texts::kMissLookFor[currentLanguage()]);
}

void frmFind::cmdFind_Click()
{
    Hide();
    QString buscar = c().txtFind->Text();
    std::int16_t ignoreCase = std::int16_t(c().chkIgnoreCase->Value());
    if (Module1::Espanol != -1) {
        lookFor(buscar, ignoreCase);
    } else {
        lookFore(buscar, ignoreCase);
    }
}

void frmFind::cmdCancel_Click()
{
    frmEdito1::DefaultInstance().ZOrder(0);
    Hide();
}

void frmFind::closedByDesktop()
{
    // Closed from the desktop, the window only hides, as its "Cancelar" does.
    cmdCancel_Click();
}

}  // namespace varendil
