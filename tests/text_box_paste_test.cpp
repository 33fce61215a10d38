#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "platform/controls.h"

namespace varendil::testing {
namespace {

// The text box pastes the clipboard's plain text, and an empty clipboard pastes nothing.
TEST(TextBoxPaste, PastesPlainTextAndNothingFromAnEmptyClipboard)
{
    QWidget window;
    auto* box = new platform::TextBox(&window);
    window.show();
    box->setFocus();
    box->setText(QStringLiteral("Día"));
    box->moveCursor(QTextCursor::End);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("Día"));

    QGuiApplication::clipboard()->setText(QStringLiteral(": ação\r\nñandú"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("Día: ação\r\nñandú"));
    QGuiApplication::clipboard()->clear();
}

}  // namespace
}  // namespace varendil::testing

namespace varendil::testing {
namespace {

// The text a large document was read into is kept for searching; every change
// of the text lets it go, so a search never reads a text the box no longer holds.
TEST(TextBoxDocumentText, FollowsEveryChangeOfTheText)
{
    platform::TextBox box(nullptr);
    const QString read = QStringLiteral("uno") + QChar::ParagraphSeparator + QStringLiteral("dos");
    box.setDocumentText(read);
    EXPECT_EQ(box.documentText(), box.document()->toRawText());
    EXPECT_EQ(box.text(), QStringLiteral("uno\r\ndos"));

    box.moveCursor(QTextCursor::End);
    box.insertPlainText(QStringLiteral("\ntres"));
    EXPECT_EQ(box.documentText(), box.document()->toRawText());
    EXPECT_EQ(box.text(), QStringLiteral("uno\r\ndos\r\ntres"));

    box.setText(QStringLiteral("a\r\nb\rc"));
    EXPECT_EQ(box.documentText(), box.document()->toRawText());
    EXPECT_EQ(box.text(), QStringLiteral("a\r\nb\r\nc"));
}

}  // namespace
}  // namespace varendil::testing
