#include "editor/find_window.h"

#include "content/editor_texts.h"
#include "content/language.h"
#include "content/pictures.h"
#include "editor/diary_editor.h"
#include "editor/editor_search.h"
#include "editor/small_windows.h"

namespace varendil {

using namespace platform;
namespace texts = editor_texts;

FindWindow::FindWindow() : FormOf(QStringLiteral("findWindow")) {}

FindWindow& FindWindow::DefaultInstance()
{
    return forms().defaultInstance<FindWindow>();
}

Form::Design FindWindow::design() const
{
    return Design{4380, 1095, texts::kBuscar, kSysWindowBackground, &content::findIcon};
}

void FindWindow::buildControls(FindControls& c, QWidget* w)
{
    c.findCommand = makeSearchCommand(w, 3240, 120, 1095, 375, texts::kBuscar);
    c.cancelCommand = makeSearchCommand(w, 3240, 600, 975, 255, texts::kCancelDesign);
    c.ignoreCaseBox = makeIgnoreCase(w, 120, 600, 2655, 255, FontSpec{});
    c.findText = makeSearchTextBox(w, 120, 120, 2775, 375);
    c.findCommand->onClick = [this] { onFindClicked(); };
    c.cancelCommand->onClick = [this] { onCancelClicked(); };
}

void FindWindow::Form_Activate()
{
    Move(11100, 9500);
    const Language language = currentLanguage();
    setCaption(texts::kFindCaption[language]);
    c().findCommand->setCaption(texts::kBuscar);
    c().cancelCommand->setCaption(texts::kCancelar);
    c().ignoreCaseBox->setCaption(texts::kFindIgnoreCase[language]);
}

void FindWindow::searchSpanish(QString& target, std::int16_t& IgnoreCase)
{
    searchEditor(target, IgnoreCase, texts::kMissFindEs);
}

void FindWindow::searchPortuguese(QString& target, std::int16_t& IgnoreCase)
{
    searchEditor(target, IgnoreCase, texts::kMissLookFor[currentLanguage()]);
}

void FindWindow::onFindClicked()
{
    Hide();
    QString target = c().findText->Text();
    std::int16_t ignoreCase = std::int16_t(c().ignoreCaseBox->Value());
    if (currentLanguage() != Language::Spanish) {
        searchPortuguese(target, ignoreCase);
    } else {
        searchSpanish(target, ignoreCase);
    }
}

void FindWindow::onCancelClicked()
{
    DiaryEditor::DefaultInstance().ZOrder(0);
    Hide();
}

void FindWindow::closedByDesktop()
{
    // Closed from the desktop, the window only hides, as its "Cancelar" does.
    onCancelClicked();
}

}  // namespace varendil
