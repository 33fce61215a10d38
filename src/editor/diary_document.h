#pragma once

#include <QByteArray>
#include <QString>

namespace varendil {

// The diary document on disk: the editor's text and one CR LF.
//
// Reading gives the text for the editor's text box, which takes CR LF, a lone
// CR and a lone LF each as a line end: the line ends stay as the file holds
// them, and a last line without its end gets a CR LF, so every line ends in
// one. Each line is read as UTF-8 when it is valid UTF-8, else as
// Windows-1252, the code page older documents were written in.
QString decodeDiaryDocument(const QByteArray& bytes);
// Written as UTF-8, so that every character the user typed survives the save.
QByteArray encodeDiaryDocument(const QString& text);

}  // namespace varendil
