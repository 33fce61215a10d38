#include "editor/editor_search.h"

#include <QTextCursor>

#include "content/editor_texts.h"
#include "editor/diary_editor.h"
#include "editor/finder.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;

void searchEditor(QString& target, const std::int16_t& IgnoreCase, const QString& missPrefix)
{
    if (IgnoreCase != 0) {
        target = upperCaseEachCharacter(target);
    }
    if (target.isEmpty()) {
        return;
    }
    TextBox* box = DiaryEditor::DefaultInstance().c().editBox;
    // The document, where a line end is one character, is searched where it
    // holds its text: no copy of it, with CR LF line ends or without, is made.
    // Nor is the old step-by-step walk of the selection, which stopped at
    // 32766 characters.
    QString what = target;
    what.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
    QTextCursor cursor = box->textCursor();
    const FindResult found = findInDocument(*box->document(), cursor.selectionStart(), what, IgnoreCase != 0,
                                            box->lineSeparatorsEndLines());
    cursor.setPosition(found.selStart);
    cursor.setPosition(found.selStart + found.selLength, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    if (box->SelLength() == 0) {
        services().messageBox->show(missPrefix + target, 64, editor_texts::kFindMissTitle);
    }
}

}  // namespace varendil
