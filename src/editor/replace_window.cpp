/*
 * Builds and drives the editor's replace window, which has find and replace boxes, an ignore-case
 * box, a replace-with label and replace and cancel command labels. Load places the window once,
 * and each activation rewrites its captions in the current language. Replace runs the search
 * through hideAndSearch. It then replaces the editor's selection with the replacement text when
 * something is selected, or shows the miss with the searched text.
 */
#include "editor/replace_window.h"

#include "content/editor_texts.h"
#include "content/language.h"
#include "content/pictures.h"
#include "editor/diary_editor.h"
#include "editor/small_windows.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;
namespace texts = editor_texts;

ReplaceWindow::ReplaceWindow() : SearchWindow(QStringLiteral("replaceWindow")) {}

ReplaceWindow& ReplaceWindow::instance()
{
    return forms().defaultInstance<ReplaceWindow>();
}

Form::Design ReplaceWindow::design() const
{
    return Design{5985, 1365, texts::kReplaceCaption, kSysButtonHighlight, &content::findIcon};
}

void ReplaceWindow::buildControls(ReplaceControls& c, QWidget* w)
{
    LabelDesign replaceWith =
        searchLabel(QStringLiteral("replaceWithLabel"), {120, 480, 1500, 315}, texts::kReplaceWithDesign);
    replaceWith.foreColor = kDefaultLabelForeColor;
    replaceWith.autoSize = true;
    c.replaceWithLabel = makeLabel(w, replaceWith);
    c.replaceCommand = makeLabel(
        w, searchLabel(QStringLiteral("replaceCommand"), {4080, 240, 1215, 375}, texts::kReplaceCaption));
    c.cancelCommand = makeLabel(
        w, searchLabel(QStringLiteral("cancelCommand"), {4080, 840, 1215, 375}, texts::kCancelDesign));
    c.ignoreCaseBox = makeIgnoreCase(w, {5280, 960, 3015, 495});
    c.findText = makeSearchTextBox(w, {120, 120, 2775, 285});
    c.replaceText = makeSearchTextBox(w, {120, 840, 2775, 285});
    c.replaceCommand->onClick = [this] { onReplaceClicked(); };
    c.cancelCommand->onClick = [this] { onCancelClicked(); };
}

void ReplaceWindow::onLoad()
{
    // No handler ever places this window: it opens where it was designed, beside the find window's place.
    moveTwips(10995, 9495);
}

void ReplaceWindow::onActivate()
{
    const Language language = currentLanguage();
    // Unlike the ignore-case text, the caption and command text passed here are not chosen by
    // language.
    writeCaptions(texts::kReplaceCaption, c().replaceCommand, texts::kReplaceCaption,
                  texts::kReplaceIgnoreCase[language]);
    c().replaceWithLabel->setCaption(texts::kReplaceWith[language]);
}

// Searches nothing itself: a match counts as found only when the previous search left a selection
// in the editor.
bool ReplaceWindow::findNext()
{
    return DiaryEditor::instance().hasSelection();
}

void ReplaceWindow::onReplaceClicked()
{
    hideAndSearch(texts::kReplaceSearchMiss[currentLanguage()]);
    // The search must run first, because this test reads only the selection it leaves behind.
    if (findNext()) {
        DiaryEditor::instance().replaceSelection(c().replaceText->text());
    } else {
        services().messageBox->show(texts::kReplaceMiss[currentLanguage()] + c().findText->text(),
                                    MessageBoxStyle{}, QString());
    }
}

// Unlike the find window's cancel, the editor is not raised before hiding.
void ReplaceWindow::onCancelClicked()
{
    hide();
}

}  // namespace varendil
