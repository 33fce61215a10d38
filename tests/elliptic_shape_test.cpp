/*
 * Checks the elliptic shape of the welcome and credits windows: the bounds each load step hands to
 * d.windowShape, the mask that results, what paint does to a canvas, and how the Qt shape service
 * lets an outline reshape the mask. d.windowShape keeps a list of regions, each pairing a window
 * with its bounds, and a list of outlines; the tests read their first or last entries after a
 * load. pixelsRoundedEven, which turns twips into pixels, is checked on its own at the end.
 */
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "fixture.h"
#include "platform/window_shape.h"
#include "welcome/credits_window.h"
#include "welcome/elliptic_shape.h"
#include "welcome/welcome_window.h"

namespace varendil::testing {
namespace {

using namespace platform;

class EllipticShapeTest : public ProgramTest {};

TEST_F(EllipticShapeTest, WelcomeWindowIsClippedToItsEllipseFromTheFirstLoadStep)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    ASSERT_EQ(d.windowShape->regions.size(), 1u);
    EXPECT_EQ(d.windowShape->regions[0].first, about.window());
    // Bounded by left 33, top 6, right 759, bottom 376.
    EXPECT_EQ(d.windowShape->regions[0].second, QRect(33, 6, 726, 370));

    const QRegion mask = about.window()->mask();
    // midY is 191 and midX is 396; the ellipse is widest across midY and tallest down midX, so the
    // edge probes there sit a pixel or two each side of the bounds.
    const int midY = (6 + 376) / 2;
    const int midX = (33 + 759) / 2;
    struct Probe {
        QPoint point;
        bool inside;
    };
    const Probe probes[] = {
        {{35, midY}, true},   {{31, midY}, false},   // the left edge, near x = 33
        {{756, midY}, true},  {{761, midY}, false},  // the right edge
        {{midX, 8}, true},    {{midX, 4}, false},    // the top edge
        {{midX, 373}, true},                         // the bottom edge
        {{midX, midY}, true},                        // the centre
        {{0, 0}, false},      {{758, 0}, false},    {{0, 375}, false},
        {{758, 375}, false},  {{40, 10}, false},  // inside the bounding box, outside the ellipse
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(mask.contains(probe.point), probe.inside) << probe.point.x() << ", " << probe.point.y();
    }
}

TEST_F(EllipticShapeTest, CreditsRowGivesItsOwnBounds)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    // A second load on the same window adds a second region. The mask follows the latest one,
    // since (3, 190) lies left of the first ellipse's edge at 33. Its size is 759 − 1 = 758 by 376
    // − 4 = 372.
    EllipticShape credits{1, 4, kBlue};
    credits.load(about);
    ASSERT_EQ(d.windowShape->regions.size(), 2u);
    EXPECT_EQ(d.windowShape->regions[1].second, QRect(1, 4, 758, 372));
    const QRegion mask = about.window()->mask();
    EXPECT_TRUE(mask.contains(QPoint(3, 190)));
    EXPECT_FALSE(mask.contains(QPoint(0, 190)));
    EXPECT_FALSE(mask.contains(QPoint(1, 5)));
}

TEST_F(EllipticShapeTest, PaintFillsTheWholeWindowWithTheShapesColour)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    QImage canvas(759, 376, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // Painting three times still leaves every corner and the centre blue, so the whole 759 by 376
    // rectangle is filled, not just the ellipse.
    for (int repaint = 0; repaint < 3; ++repaint) {
        QPainter p(&canvas);
        EllipticShape{1, 4, kBlue}.paint(about, p);
    }
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(758, 0), QPoint(0, 375), QPoint(758, 375), QPoint(380, 190)}) {
        EXPECT_EQ(canvas.pixelColor(corner), QColor(Qt::blue)) << corner.x() << ", " << corner.y();
    }
}

TEST_F(EllipticShapeTest, WelcomeWindowPaintsTheScrollBarColourUnderItsPainting)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    about.c().picture->setVisible(false);
    const QImage shot = about.window()->grab().toImage();
    // Between the controls, at the ellipse's left edge.
    EXPECT_EQ(shot.pixelColor(40, 190), toQColor(kSysScrollBar));
}

TEST_F(EllipticShapeTest, TheCreditsWindowsEdgeFollowsTheOvalItDraws)
{
    startProgram();
    CreditsWindow& credits = CreditsWindow::instance();
    credits.load();
    // 11895 twips at 15 per pixel is 793 pixels, as pixelsRoundedEven's case below gives. Less the
    // right pixel, that is 792. Then 80 / 15 ≈ 5.3 gives the top 5, and 6440 / 15 ≈ 429.3 gives
    // 429, or 428 less the bottom pixel.
    ASSERT_FALSE(d.windowShape->outlines.empty());
    EXPECT_EQ(d.windowShape->regions.back().first, credits.window());
    // The oval at 0, 80 twips, 11895 x 6440, its border 2 pixels wide inside
    // its box, whose right and bottom pixels it leaves out.
    EXPECT_EQ(d.windowShape->outlines.back(), QRectF(0, 5, 792, 428));
    // The welcome window draws no outline.
    EXPECT_FALSE(d.windowShape->outlines.front().isValid());
}

TEST(QtWindowShapeTest, WithoutACompositorTheCreditsMaskLeavesOutNeitherTheOvalNorAFringeAboveIt)
{
    ASSERT_FALSE(desktopComposites());
    const std::unique_ptr<WindowShapeService> shape = makeQtWindowShape();
    QWidget credits;
    credits.setFixedSize(793, 437);
    shape->setEllipticRegion(&credits, QRect(1, 4, 792, 433), QRectF(0, 5, 792, 428));
    const QRegion mask = credits.mask();
    // x = 0 lies left of the bounds but on the outline, so the mask follows the outline there. Row
    // 4 is inside the bounds but above the outline's top at 5, and row 433 is the outline's end,
    // so both stay out.
    EXPECT_TRUE(mask.contains(QPoint(0, 219))) << "the oval's left edge is cut off";
    EXPECT_TRUE(mask.contains(QPoint(396, 5)));
    EXPECT_FALSE(mask.contains(QPoint(396, 4))) << "the window shows above its oval";
    EXPECT_FALSE(mask.contains(QPoint(396, 433))) << "the window shows below its oval";

    QWidget welcome;
    welcome.setFixedSize(759, 376);
    shape->setEllipticRegion(&welcome, QRect(33, 6, 726, 370), QRectF());
    EXPECT_EQ(welcome.mask(), QRegion(QRect(33, 6, 726, 370), QRegion::Ellipse));
}

TEST(PixelsRoundedEven, HalvesGoToTheEvenNumber)
{
    struct Case {
        int twips;
        int perPixel;
        int pixels;
    };
    // Halves go to the even neighbour: 18 / 12 = 1.5 gives 2, 30 / 12 = 2.5 gives 2, and 42 / 12 =
    // 3.5 gives 4. Other fractions go to the nearest number: 7 / 15 ≈ 0.47 gives 0, and 8 / 15 ≈
    // 0.53 gives 1.
    for (const Case c : {Case{11385, 15, 759}, Case{11895, 15, 793}, Case{6555, 15, 437}, Case{18, 12, 2},
                         Case{30, 12, 2}, Case{42, 12, 4}, Case{7, 15, 0}, Case{8, 15, 1}}) {
        EXPECT_EQ(pixelsRoundedEven(c.twips, c.perPixel), c.pixels) << c.twips << " / " << c.perPixel;
    }
}

}  // namespace
}  // namespace varendil::testing
