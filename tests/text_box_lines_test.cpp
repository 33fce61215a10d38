#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <functional>

#include "platform/controls.h"

// The text box joins the lines of a text it is given into paragraphs of
// several lines. Nothing of that may show: text, positions, selections and
// clicks count lines as a paragraph a line would.
namespace varendil::testing {
namespace {

using platform::TextBox;

// Forty lines, enough for more than two paragraphs; line k reads "línea k".
QString fortyLines()
{
    QString text;
    for (int k = 0; k < 40; ++k) {
        text += QStringLiteral("línea %1\r\n").arg(k);
    }
    return text;
}

TEST(TextBoxLines, ALongTextReadsBackAsItWasGiven)
{
    TextBox box(nullptr);
    box.setText(fortyLines());
    ASSERT_TRUE(box.lineSeparatorsEndLines());
    EXPECT_GT(box.document()->blockCount(), 2);
    EXPECT_LT(box.document()->blockCount(), 40);
    EXPECT_EQ(box.text(), fortyLines());
    EXPECT_EQ(box.document()->toPlainText(),
              QString(fortyLines()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // Lone CR and LF each end a line too.
    box.setText(QStringLiteral("a\rb\nc\r\n"));
    EXPECT_EQ(box.text(), QStringLiteral("a\r\nb\r\nc\r\n"));
}

// A line separator that a document holds of its own is a character of the
// document, and is written back as it was read.
TEST(TextBoxLines, ALineSeparatorOfTheTextItselfIsKept)
{
    TextBox box(nullptr);
    const QString text = QStringLiteral("uno") + QChar::LineSeparator + QStringLiteral("dos\r\ntres");
    box.setText(text);
    EXPECT_FALSE(box.lineSeparatorsEndLines());
    EXPECT_EQ(box.text(), text);
    box.setText(fortyLines());
    EXPECT_TRUE(box.lineSeparatorsEndLines());
}

// Every position of text(), whichever paragraph it falls in: one between CR
// and LF stands before the line end, as it did with a paragraph a line.
TEST(TextBoxLines, SelectionsCountEachLineEndAsCrLf)
{
    TextBox box(nullptr);
    const QString text = fortyLines();
    box.setText(text);
    for (int start = 0; start <= text.size(); ++start) {
        box.setSelStart(start);
        const bool betweenCrAndLf = start > 0 && text[start - 1] == u'\r';
        ASSERT_EQ(box.selStart(), betweenCrAndLf ? start - 1 : start) << start;
    }
    // From the middle of line 14 across the paragraph's end into line 17.
    const int from = int(text.indexOf(QStringLiteral("línea 14"))) + 3;
    const int to = int(text.indexOf(QStringLiteral("línea 17"))) + 5;
    box.setSelStart(from);
    box.setSelLength(to - from);
    EXPECT_EQ(box.selStart(), from);
    EXPECT_EQ(box.selLength(), to - from);
    EXPECT_EQ(box.selText(), text.mid(from, to - from));
    // Past the end, the selection stops at the end.
    box.setSelLength(int(text.size()));
    EXPECT_EQ(box.selStart() + box.selLength(), text.size());
}

// The scroll bar measures the text in lines, as for a paragraph a line, when
// the text is set and after a new width or font lays it out afresh. Only its
// end may differ, by less than a paragraph: Qt fits the last screenful by
// whole paragraphs.
TEST(TextBoxLines, TheScrollBarCountsEveryLine)
{
    QString text;
    for (int k = 0; k < 2000; ++k) {
        text += QStringLiteral("línea %1\r\n").arg(k);
    }
    TextBox box(nullptr);
    QPlainTextEdit plain;
    const auto both = [&](const std::function<void(QPlainTextEdit&)>& step) {
        step(box);
        step(plain);
        QApplication::processEvents();
        EXPECT_NEAR(box.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum(), 15);
    };
    both([](QPlainTextEdit& edit) {
        edit.resize(400, 300);
        edit.show();
    });
    box.setText(text);
    plain.setPlainText(text);
    QApplication::processEvents();
    EXPECT_NEAR(box.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum(), 15);
    // Typed line ends make paragraphs of other sizes.
    both([](QPlainTextEdit& edit) {
        QTextCursor cursor(edit.document());
        cursor.setPosition(500);
        cursor.insertText(QStringLiteral("uno\ndos\ntres\n"));
    });
    both([](QPlainTextEdit& edit) { edit.resize(380, 300); });
    both([](QPlainTextEdit& edit) { edit.setFont(QFont(QStringLiteral("Liberation Serif"), 14)); });

    // Scrolled to line 1003, the box shows line 1000 of the text at its top.
    box.verticalScrollBar()->setValue(1003);
    QTextCursor top = box.cursorForPosition(QPoint(4, 4));
    top.movePosition(QTextCursor::StartOfLine);
    top.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    EXPECT_EQ(top.selectedText(), QStringLiteral("línea 1000"));
}

// A third click selects the line under the mouse, not the lines it shares a
// paragraph with.
TEST(TextBoxLines, AThirdClickSelectsOneLine)
{
    TextBox box(nullptr);
    box.resize(400, 300);
    box.setText(fortyLines());
    box.show();
    box.setSelStart(int(fortyLines().indexOf(QStringLiteral("línea 2"))));
    const QPoint at = box.cursorRect().center() + QPoint(4, 0);
    QWidget* view = box.viewport();
    const auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(box.selText(), QStringLiteral("línea 2\r\n"));
}

// Each paragraph keeps a count of its line ends; an edit that adds or takes
// line ends (a Shift+Enter, a pasted line, a deleted line end) changes it, and
// positions after the edit still count every line end as CR LF.
TEST(TextBoxLines, PositionsFollowLineEndsAddedAndTakenByEdits)
{
    TextBox box(nullptr);
    box.setText(fortyLines());
    QTextCursor cursor(box.document());
    cursor.setPosition(40);
    cursor.insertText(QString(QChar::LineSeparator) + QStringLiteral("nueva\notra"));
    cursor.setPosition(200);
    cursor.deleteChar();
    cursor.deleteChar();
    const QString text = box.text();
    for (int start = 0; start <= text.size(); ++start) {
        box.setSelStart(start);
        const bool betweenCrAndLf = start > 0 && text[start - 1] == u'\r';
        ASSERT_EQ(box.selStart(), betweenCrAndLf ? start - 1 : start) << start;
        box.setSelLength(5);
        ASSERT_EQ(box.selText(), text.mid(box.selStart(), box.selLength())) << start;
    }
}

}  // namespace
}  // namespace varendil::testing
