#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace varendil::platform {
class TextBox;
}

namespace varendil {

// The diary document on disk: the editor's text and one CR LF.
//
// Reading gives the text in the form the editor's text box holds it, each line
// end (CR LF, a lone CR or a lone LF) one paragraph separator (U+2029); a last
// line that the file does not end with CR LF or CR gets one more, so that the
// text box gives every line followed by CR LF. Each line is read as UTF-8 when
// it is valid UTF-8, else as Windows-1252, the code page older documents were
// written in; a file that begins with a UTF-16 byte order mark, of either byte
// order, is read as UTF-16.
QString decodeDiaryDocument(const QByteArray& bytes);
// Written as UTF-8, so that every character the user typed survives the save.
QByteArray encodeDiaryDocument(const QString& text);
// The text box's text written into `out` as the bytes encodeDiaryDocument
// gives for its text(), a piece at a time, with no copy of the whole text;
// false when a write failed.
bool writeDiaryDocument(const platform::TextBox& box, QIODevice& out);

}  // namespace varendil
