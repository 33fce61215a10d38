#pragma once

#include <QString>
#include <QStringList>

#include "content/runes.h"

namespace varendil::content {

// The rune view's own wording of a stamp file's outcome, keyed by the stamp's
// file name. A panel that the view takes from the reading, or leaves empty, has
// no parts here.
struct ViewOwnText {
    QStringList readingPanel;
    QStringList advicePanel;
};

// Empty parts when the name has no own text in that language.
const ViewOwnText& viewOwnText(const QString& stampName, Language language);

}  // namespace varendil::content
