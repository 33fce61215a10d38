#include "editor/replace_window.h"

#include "content/editor_texts.h"
#include "content/language.h"
#include "content/pictures.h"
#include "editor/diary_editor.h"
#include "editor/editor_search.h"
#include "editor/small_windows.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;
namespace texts = editor_texts;

ReplaceWindow::ReplaceWindow() : FormOf(QStringLiteral("replaceWindow")) {}

ReplaceWindow& ReplaceWindow::DefaultInstance()
{
    return forms().defaultInstance<ReplaceWindow>();
}

Form::Design ReplaceWindow::design() const
{
    return Design{5985, 1365, texts::kReemplazar, kSysButtonHighlight, &content::findIcon};
}

void ReplaceWindow::buildControls(ReplaceControls& c, QWidget* w)
{
    c.replaceWithLabel = makeSearchCommand(w, 120, 480, 1500, 315, texts::kReplaceWithDesign);
    c.replaceWithLabel->setForeColor(kDefaultLabelForeColor);
    c.replaceWithLabel->setAutoSize(true);
    c.replaceCommand = makeSearchCommand(w, 4080, 240, 1215, 375, texts::kReemplazar);
    c.cancelCommand = makeSearchCommand(w, 4080, 840, 1215, 375, texts::kCancelDesign);
    c.ignoreCaseBox = makeIgnoreCase(w, 5280, 960, 3015, 495, FontSpec{});
    c.findText = makeSearchTextBox(w, 120, 120, 2775, 285);
    c.replaceText = makeSearchTextBox(w, 120, 840, 2775, 285);
    c.replaceCommand->onClick = [this] { onReplaceClicked(); };
    c.cancelCommand->onClick = [this] { onCancelClicked(); };
}

void ReplaceWindow::Form_Load()
{
    // No handler ever places this window: it opens where it was designed, beside the find window's place.
    Move(10995, 9495);
}

void ReplaceWindow::Form_Activate()
{
    const Language language = currentLanguage();
    setCaption(texts::kReemplazar);
    c().replaceCommand->setCaption(texts::kReemplazar);
    c().cancelCommand->setCaption(texts::kCancelar);
    c().ignoreCaseBox->setCaption(texts::kReplaceIgnoreCase[language]);
    c().replaceWithLabel->setCaption(texts::kReplaceWith[language]);
}

void ReplaceWindow::searchSpanish(QString& target, std::int16_t& IgnoreCase)
{
    searchEditor(target, IgnoreCase, texts::kMissReplaceEs);
}

void ReplaceWindow::searchPortuguese(QString& target, std::int16_t& IgnoreCase)
{
    searchEditor(target, IgnoreCase, texts::kMissLookFor[currentLanguage()]);
}

bool ReplaceWindow::findNext()
{
    return DiaryEditor::DefaultInstance().c().editBox->SelLength() != 0;
}

void ReplaceWindow::onReplaceClicked()
{
    Hide();
    QString target = c().findText->Text();
    std::int16_t ignoreCase = std::int16_t(c().ignoreCaseBox->Value());
    if (currentLanguage() != Language::Spanish) {
        searchPortuguese(target, ignoreCase);
    } else {
        searchSpanish(target, ignoreCase);
    }
    if (findNext()) {
        DiaryEditor::DefaultInstance().c().editBox->setSelText(c().replaceText->Text());
    } else {
        services().messageBox->show(texts::kMissReplaceCommand[currentLanguage()] + c().findText->Text(), 0,
                                    QString());
    }
}

void ReplaceWindow::onCancelClicked()
{
    Hide();
}

void ReplaceWindow::closedByDesktop()
{
    // Closed from the desktop, the window only hides, as its "Cancelar" does.
    onCancelClicked();
}

}  // namespace varendil
