#pragma once

#include "platform/controls.h"

namespace varendil {

// What the find and replace windows' controls share.
platform::TextBox* makeSearchTextBox(QWidget* parent, int left, int top, int width, int height);
platform::Label* makeSearchCommand(QWidget* parent, int left, int top, int width, int height,
                                   const QString& caption);
platform::CheckBox* makeIgnoreCase(QWidget* parent, int left, int top, int width, int height,
                                   const platform::FontSpec& font);
extern const platform::FontSpec kSearchFont;

}  // namespace varendil
