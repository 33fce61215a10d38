#include <QTextCursor>

#include "content/editor_texts.h"
#include "editor/diary_editor.h"
#include "editor/finder.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;

void DiaryEditor::selectNextMatch(QString target, bool ignoreCase, const QString& missPrefix)
{
    if (ignoreCase) {
        target = upperCaseEachCharacter(target);
    }
    if (target.isEmpty()) {
        return;
    }
    TextBox* box = c().editBox;
    // The document, where a line end is one character, is searched where it
    // holds its text: no copy of it, with CR LF line ends or without, is made.
    // Nor is the old step-by-step walk of the selection, which stopped at
    // 32766 characters.
    QString what = target;
    what.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
    QTextCursor cursor = box->textCursor();
    const FindResult found = findInDocument(*box->document(), cursor.selectionStart(), what, ignoreCase,
                                            box->lineSeparatorsEndLines());
    cursor.setPosition(found.selStart);
    cursor.setPosition(found.selStart + found.selLength, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    if (box->selLength() == 0) {
        services().messageBox->show(missPrefix + target, MessageBoxStyle{.icon = MessageBoxIcon::Information},
                                    editor_texts::kFindMissTitle);
    }
}

}  // namespace varendil
