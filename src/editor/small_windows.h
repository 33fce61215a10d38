#pragma once

#include <QString>

#include "content/editor_texts.h"
#include "editor/diary_editor.h"
#include "platform/form.h"
#include "platform/label_design.h"

namespace varendil {

// What the find and replace windows' controls share.
platform::TextBox* makeSearchTextBox(QWidget* parent, const platform::TwipsRect& place);
platform::LabelDesign searchLabel(const QString& name, const platform::TwipsRect& place,
                                  const QString& caption);
// Ticked and never shown: every search compares in capitals.
platform::CheckBox* makeIgnoreCase(QWidget* parent, const platform::TwipsRect& place);

// The find and replace windows: both search the editor's text for what is
// typed in their findText, capitals ignored as their ignoreCaseBox says, and
// both only hide when closed.
template <class Controls>
class SearchWindow : public platform::FormOf<Controls> {
public:
    using platform::FormOf<Controls>::FormOf;
    using platform::FormOf<Controls>::c;

    virtual void onCancelClicked() = 0;

protected:
    // Closed from the desktop, the window only hides, as its "Cancelar" does.
    void closedByDesktop() final { onCancelClicked(); }

    // Hides the window, then searches; a miss is reported after `missLead`.
    void hideAndSearch(const QString& missLead)
    {
        this->hide();
        DiaryEditor::instance().selectNextMatch(c().findText->text(), c().ignoreCaseBox->value() != 0,
                                                missLead);
    }

    // What each activation writes, in the language of the moment.
    void writeCaptions(const QString& caption, platform::Label* command, const QString& commandCaption,
                       const QString& ignoreCaseCaption)
    {
        this->setCaption(caption);
        command->setCaption(commandCaption);
        c().cancelCommand->setCaption(editor_texts::kCancelCaption);
        c().ignoreCaseBox->setCaption(ignoreCaseCaption);
    }
};

}  // namespace varendil
