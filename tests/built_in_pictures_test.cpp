#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <functional>

#include "content/pictures.h"

namespace varendil::testing {
namespace {

// Every picture comes out of the program at the size its window was laid out
// for, whether it is the only one of its resource or one of an icon's sizes.
TEST(BuiltInPicturesTest, ComeAtTheirOwnSizes)
{
    const struct {
        const char* name;
        std::function<const QImage&()> picture;
        QSize size;
    } pictures[] = {
        {"board", content::boardPicture, {457, 321}},
        {"banner", content::bannerPicture, {521, 113}},
        {"welcome", content::welcomePicture, content::kWelcomePictureShown},
        {"cover", content::coverPicture, {438, 508}},
        {"stone back", content::stoneBack, {446, 435}},
        {"credits left", content::creditsLeftPicture, {328, 413}},
        {"credits right", content::creditsRightPicture, {330, 461}},
        {"lion", content::lionPicture, {86, 102}},
        {"ring", content::ringPicture, {2150, 2245}},
        {"first photograph", []() -> const QImage& { return content::runePhotograph(0); }, {}},
        {"first initiation stone", []() -> const QImage& { return content::initiationStonePicture(0); }, {}},
    };
    for (const auto& p : pictures) {
        const QImage& image = p.picture();
        ASSERT_FALSE(image.isNull()) << p.name;
        if (!p.size.isEmpty()) {
            EXPECT_EQ(image.size(), p.size) << p.name;
        }
        // The pixels are shared with what was unpacked; reading them all must
        // stay inside it.
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32).size(), image.size()) << p.name;
    }

    const struct {
        const char* name;
        QIcon icon;
        QList<QSize> sizes;
    } icons[] = {
        {"main", content::mainIcon(), {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}},
        {"welcome", content::welcomeIcon(), {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}},
        {"find", content::findIcon(), {{16, 16}, {32, 32}, {48, 48}}},
        {"lion", content::lionIcon(), {{114, 126}}},
    };
    for (const auto& i : icons) {
        EXPECT_EQ(i.icon.availableSizes(), i.sizes) << i.name;
        for (const QSize& size : i.sizes) {
            EXPECT_EQ(i.icon.pixmap(size).size(), size) << i.name;
        }
    }
}

}  // namespace
}  // namespace varendil::testing
