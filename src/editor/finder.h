#pragma once

#include <QString>
#include <QStringView>

class QTextDocument;

namespace varendil {

// Where a search of the editor's text leaves the selection.
struct FindResult {
    bool found = false;
    int selStart = 0;
    int selLength = 0;
};

// Each character to its own single-character capital, or left as it is when it
// has none: "ß" and the ligatures stay themselves, a surrogate pair is one
// character. The text keeps its length, so a position in it is one in the text.
QString upperCaseEachCharacter(QStringView text);

// The editor's search over its text: the first occurrence of `what` at or after
// `from`, with no wrap-around, in one pass over the text. With ignoreCase both
// sides compare upper-cased character by character (`what` is expected in
// that form already). A line end in `what` is a paragraph separator; with
// lineSeparatorsEndLines it also matches a line separator in the text. A miss
// leaves the caret at the end of the text.
FindResult findInText(QStringView text, int from, QStringView what, bool ignoreCase,
                      bool lineSeparatorsEndLines = false);

// The same search over a text box's document, paragraph by paragraph where the
// document holds them, with no copy of its whole text: what findInText gives
// for the document's raw text.
FindResult findInDocument(const QTextDocument& document, int from, QStringView what, bool ignoreCase,
                          bool lineSeparatorsEndLines);

}  // namespace varendil
