/*
 * Checks the text fields of the find, replace and diary windows as they are drawn. The fixture
 * shows all three windows in Spanish before each test. inkReach renders a string off screen and
 * reports how far its ink reaches from the baseline. One test compares that reach with each
 * field's viewport to see that no letter is cut. The other compares the room before the text in
 * the replace window's fields with the find window's.
 */
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextCursor>

#include "content/language.h"
#include "editor/diary_editor.h"
#include "editor/find_window.h"
#include "editor/replace_window.h"
#include "fixture.h"

namespace varendil::testing {
namespace {

using namespace platform;

// How far a text's letters reach above and below its baseline, in pixels.
struct Reach {
    int above = 0;
    int below = 0;
};

// Paints the text in black on a white image four em high, with the baseline at two em, so ink up
// to two em above or below still fits. It then finds the highest and lowest rows that hold ink.
Reach inkReach(const QFont& font, const QString& text)
{
    const int em = QFontMetrics(font).height();
    const int baseline = 2 * em;
    QImage image(em * (int(text.size()) + 4), 4 * em, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(em, baseline, text);
    painter.end();
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels darker than 192 count as ink, so faint antialiased edges do not stretch
            // the reach.
            if (image.constScanLine(y)[x] < 192) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // With an em of 16, the baseline sits at row 32; ink spanning rows 20 to 36 gives 12 above and
    // 4 below. An image with no ink gives negative values.
    return {baseline - top, bottom - baseline};
}

class TextFieldTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
        setLanguage(Language::Spanish);
        DiaryEditor::instance().show();
        FindWindow::instance().show();
        ReplaceWindow::instance().show();
    }
};

// The replace window's fields, 19 pixels high, cut every descender.
TEST_F(TextFieldTest, TypedTextShowsWholeWithAClearRowUnderItsDescenders)
{
    const QString typed = QStringLiteral("Ágjpqy");
    const std::pair<const char*, TextBox*> fields[] = {
        {"find window's field", FindWindow::instance().c().findText},
        {"replace window's find field", ReplaceWindow::instance().c().findText},
        {"replace window's replace field", ReplaceWindow::instance().c().replaceText},
        {"diary", DiaryEditor::instance().c().editBox},
    };
    for (const auto& [name, field] : fields) {
        field->setFocus();
        QTest::keyClicks(field, typed);
        ASSERT_EQ(field->text(), typed) << name;
        const QList<QRect> lines = field->viewLineRects();
        ASSERT_FALSE(lines.isEmpty()) << name;
        // The baseline of the first laid-out line in viewport coordinates is its top plus the
        // font's ascent.
        const int baseline = lines.front().top() + QFontMetrics(field->font()).ascent();
        const Reach reach = inkReach(field->font(), typed);
        const int viewHeight = field->viewport()->height();
        EXPECT_GE(baseline - reach.above, 0) << name << ": the tops of the letters are cut";
        // The last row of the view stays clear, under the lowest descender.
        EXPECT_LE(baseline + reach.below, viewHeight - 2)
            << name << ": descenders reach row " << baseline + reach.below << " of " << viewHeight;
        // The viewport must lie inside the frame's contents, so the room checked above is not
        // borrowed from the frame.
        EXPECT_TRUE(field->contentsRect().contains(field->viewport()->geometry())) << name;
    }
}

// Narrowing the margin for the descenders narrowed it at the sides too: the
// replace window's text started a pixel from the frame, the find window's five.
TEST_F(TextFieldTest, ALowFieldKeepsTheUsualRoomBeforeItsText)
{
    const auto roomBeforeText = [](TextBox* field) {
        field->setText(QStringLiteral("g"));
        QTextCursor start(field->document());
        // Sums the viewport's offset in the widget and the start cursor's offset in the viewport,
        // measured from the left edge of the contents rectangle.
        return field->viewport()->x() + field->cursorRect(start).left() - field->contentsRect().left();
    };
    const int usual = roomBeforeText(FindWindow::instance().c().findText);
    // At least four pixels before the text in the find window; the replace window's fields must
    // match it exactly.
    EXPECT_GE(usual, 4);
    EXPECT_EQ(roomBeforeText(ReplaceWindow::instance().c().findText), usual) << "replace window's find field";
    EXPECT_EQ(roomBeforeText(ReplaceWindow::instance().c().replaceText), usual)
        << "replace window's replace field";
}

}  // namespace
}  // namespace varendil::testing
