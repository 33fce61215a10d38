#include "editor/small_windows.h"

#include "content/editor_texts.h"

namespace varendil {

using namespace platform;

const FontSpec kSearchFont{QStringLiteral("Segoe Print"), 9, true, true, false, false};

TextBox* makeSearchTextBox(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new TextBox(parent);
    box->Move(left, top, width, height);
    box->setFont(kSearchFont);
    // A one-line field: Tab moves on, and the text scrolls sideways.
    box->setSingleLine(true);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

Label* makeSearchCommand(QWidget* parent, int left, int top, int width, int height, const QString& caption)
{
    auto* label = new Label(parent);
    label->Move(left, top, width, height);
    label->setFont(kSearchFont);
    label->setForeColor(kSysWindowText);
    label->setCaption(caption);
    return label;
}

CheckBox* makeIgnoreCase(QWidget* parent, int left, int top, int width, int height, const FontSpec& font)
{
    auto* box = new CheckBox(parent);
    box->Move(left, top, width, height);
    box->setFont(toQFont(font));
    box->setCaption(editor_texts::kIgnoreCaseDesign);
    box->setValue(1);
    box->setVisible(false);
    return box;
}

}  // namespace varendil
