#pragma once

#include <QFont>
#include <QString>
#include <functional>

namespace varendil::platform {

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;

    bool operator==(const FontSpec&) const = default;
};

// The faces the windows were designed with are Windows fonts; each maps to a
// free face from Debian's packages that keeps its character.
QString substituteFamily(const QString& windowsName);
QFont toQFont(const FontSpec& style);
// Whether the font's look-alike lacks most accented letters, which are then
// composed from its own letters.
bool lacksAccentedLetters(const QFont& font);

// Pixels from the top of one line of a label to the top of the next. The
// windows' panels were sized for the lines of the faces they were drawn with;
// where a look-alike's own lines are shorter, a panel would show a slice of one
// more line below the ones it was made to hold.
int linePitch(const FontSpec& style);

// Qt reads the system's font list the first time any text is measured, which
// takes several milliseconds; start-up has it read on another thread while the
// windows are built. A window's first frame waits for the list, so that it
// shows its captions; a label that sizes itself to its caption while the list
// is being read measures it just before that frame, or earlier if its size is
// asked for.
// `read` is what reads it; by default, Qt's own font list.
void readFontListAhead(std::function<void()> read = {});
bool fontListBeingRead();
// Returns once the font list is read: at once if it is not being read.
void waitForFontList();

// Pixels from the top of a line to its baseline: the face's ascent, or, for a
// look-alike whose capitals and ascenders rise above the ascent it declares,
// the height of those letters and of any letter of `text` that another face
// draws, so that a label's top edge does not cut them.
int lineAscent(const FontSpec& style, const QString& text = {});

}  // namespace varendil::platform
