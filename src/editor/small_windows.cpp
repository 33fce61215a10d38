/*
 * Builders for the controls the find and replace windows share: a one-line search box, a label
 * design and a hidden ignore-case box, the first two in the bold italic search font.
 */
#include "editor/small_windows.h"

#include "content/editor_texts.h"

namespace varendil {

using namespace platform;

namespace {

// The text box and every search label use it, so both windows' fields and captions match.
const FontSpec kSearchFont{.name = QStringLiteral("Segoe Print"), .size = 9, .bold = true, .italic = true};

}  // namespace

TextBox* makeSearchTextBox(QWidget* parent, const TwipsRect& place)
{
    auto* box = new TextBox(parent);
    box->moveTwips(place.left, place.top, place.width, place.height);
    box->setFont(kSearchFont);
    // A one-line field: Tab moves on, and the text scrolls sideways.
    box->setSingleLine(true);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

LabelDesign searchLabel(const QString& name, const TwipsRect& place, const QString& caption)
{
    return {
        .name = name, .place = place, .font = kSearchFont, .foreColor = kSysWindowText, .caption = caption};
}

CheckBox* makeIgnoreCase(QWidget* parent, const TwipsRect& place)
{
    auto* box = new CheckBox(parent);
    box->moveTwips(place.left, place.top, place.width, place.height);
    box->setFont(toQFont(FontSpec{}));
    box->setCaption(editor_texts::kIgnoreCaseDesign);
    // Value 1 is ticked, and hideAndSearch passes value() != 0 as the ignore-case flag, so
    // searches ignore capitals while the box stays hidden.
    box->setValue(1);
    box->setVisible(false);
    return box;
}

}  // namespace varendil
