#pragma once

#include <QByteArray>
#include <QString>

namespace varendil {

// The diary document on disk: the editor's text and one CR LF.
//
// Reading gives the text the editor shows: every line followed by CR LF, a line
// ending at CR LF or at a lone CR. Bytes that are valid UTF-8 are read as UTF-8;
// anything else as Windows-1252, the code page older documents were written in.
QString decodeDiaryDocument(const QByteArray& bytes);
// Written as UTF-8, so that every character the user typed survives the save.
QByteArray encodeDiaryDocument(const QString& text);

// The bytes as text, without any line handling (UTF-8 when valid, else Windows-1252).
QString decodeDocumentText(const QByteArray& bytes);

}  // namespace varendil
