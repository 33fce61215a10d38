/*
 * Builds and drives the editor's small find window, which has a search text box, an ignore-case
 * box and find and cancel command labels wired to their handlers. Each activation moves the window
 * to a fixed place and rewrites its captions in the current language. Find hands that language's
 * miss message to hideAndSearch. Cancel raises the diary editor before hiding this window.
 */
#include "editor/find_window.h"

#include "content/editor_texts.h"
#include "content/language.h"
#include "content/pictures.h"
#include "editor/diary_editor.h"
#include "editor/small_windows.h"

namespace varendil {

using namespace platform;
namespace texts = editor_texts;

FindWindow::FindWindow() : SearchWindow(QStringLiteral("findWindow")) {}

FindWindow& FindWindow::instance()
{
    return forms().defaultInstance<FindWindow>();
}

Form::Design FindWindow::design() const
{
    return Design{4380, 1095, texts::kFindCaption, kSysWindowBackground, &content::findIcon};
}

void FindWindow::buildControls(FindControls& c, QWidget* w)
{
    c.findCommand =
        makeLabel(w, searchLabel(QStringLiteral("findCommand"), {3240, 120, 1095, 375}, texts::kFindCaption));
    c.cancelCommand = makeLabel(
        w, searchLabel(QStringLiteral("cancelCommand"), {3240, 600, 975, 255}, texts::kCancelDesign));
    c.ignoreCaseBox = makeIgnoreCase(w, {120, 600, 2655, 255});
    c.findText = makeSearchTextBox(w, {120, 120, 2775, 375});
    c.findCommand->onClick = [this] { onFindClicked(); };
    c.cancelCommand->onClick = [this] { onCancelClicked(); };
}

void FindWindow::onActivate()
{
    // This runs on every activation, not only on load, so a window the user moved is put back here
    // each time it is activated.
    moveTwips(11100, 9500);
    const Language language = currentLanguage();
    writeCaptions(texts::kFindWindowCaption[language], c().findCommand, texts::kFindCaption,
                  texts::kFindIgnoreCase[language]);
}

void FindWindow::onFindClicked()
{
    hideAndSearch(texts::kFindMiss[currentLanguage()]);
}

void FindWindow::onCancelClicked()
{
    DiaryEditor::instance().setZOrder(Stacking::Front);
    hide();
}

}  // namespace varendil
