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
    EXPECT_EQ(box->Text(), QStringLiteral("Día"));

    QGuiApplication::clipboard()->setText(QStringLiteral(": ação\r\nñandú"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), QStringLiteral("Día: ação\r\nñandú"));
    QGuiApplication::clipboard()->clear();
}

}  // namespace
}  // namespace varendil::testing
