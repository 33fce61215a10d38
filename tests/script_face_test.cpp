#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <ostream>

#include "platform/fonts.h"

// The script faces carry the links the user looks for first and the diary's
// own text. Their look-alike must read at least as clearly as the body text:
// lower-case letters half an em high, strokes as dark.
namespace varendil::testing {
namespace {

using namespace platform;

// The text painted black on white, each pixel's ink from 0 (white) to 1.
QImage painted(const FontSpec& style, const QString& text)
{
    const QFont font = toQFont(style);
    const int em = font.pixelSize();
    QImage image(em * (int(text.size()) + 4), 4 * em, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2 * em, 2 * em, text);
    return image;
}

double inkOf(const QImage& image, int x, int y)
{
    return (255 - image.constScanLine(y)[x]) / 255.0;
}

// Rows holding ink that is at least half dark.
int inkHeight(const QImage& image)
{
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (inkOf(image, x, y) >= 0.5) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom < 0 ? 0 : bottom - top + 1;
}

// How dark the strokes look: the mean ink of every pixel a stroke touches. A
// hairline shows as a row of grey pixels, a firm stroke as black ones.
double strokeDarkness(const QImage& image)
{
    double sum = 0;
    int touched = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (const double ink = inkOf(image, x, y); ink > 0) {
                sum += ink;
                ++touched;
            }
        }
    }
    return touched ? sum / touched : 0;
}

const QString kLowerCase = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

struct ScriptUse {
    const char* face;
    double size;
    bool bold;
    bool italic;
};

// Every size and style the windows ask of the two script faces.
constexpr ScriptUse kScriptUses[] = {
    {"Segoe Script", 9, true, true},      {"Segoe Script", 9.75, true, true},
    {"Segoe Script", 12, true, true},     {"Segoe Script", 15.75, true, true},
    {"Segoe Script", 21.75, false, true}, {"Segoe Print", 9, true, true},
    {"Segoe Print", 12, false, false},    {"Segoe Print", 15.75, false, true},
};

void PrintTo(const ScriptUse& use, std::ostream* out)
{
    *out << use.face << ' ' << use.size << (use.bold ? " bold" : "") << (use.italic ? " italic" : "");
}

class ScriptFaceTest : public ::testing::TestWithParam<ScriptUse> {};

TEST_P(ScriptFaceTest, LowerCaseIsHalfAnEmHigh)
{
    const ScriptUse use = GetParam();
    const FontSpec style{QString::fromLatin1(use.face), use.size, use.bold, use.italic};
    const double em = use.size * 96.0 / 72.0;
    EXPECT_GE(inkHeight(painted(style, QStringLiteral("x"))), 0.5 * em) << use.face << ' ' << use.size;
}

TEST_P(ScriptFaceTest, StrokesAreAsDarkAsTheBodyText)
{
    const ScriptUse use = GetParam();
    const FontSpec style{QString::fromLatin1(use.face), use.size, use.bold, use.italic};
    const double body = strokeDarkness(painted(FontSpec{}, kLowerCase));
    EXPECT_GE(strokeDarkness(painted(style, kLowerCase)), body) << use.face << ' ' << use.size;
}

INSTANTIATE_TEST_SUITE_P(
    EveryUse, ScriptFaceTest, ::testing::ValuesIn(kScriptUses),
    [](const ::testing::TestParamInfo<ScriptUse>& param) {
        QString name = QStringLiteral("%1_%2%3%4")
                           .arg(QString::fromLatin1(param.param.face))
                           .arg(param.param.size)
                           .arg(param.param.bold ? "_bold" : "")
                           .arg(param.param.italic ? "_italic" : "");
        name.replace(QLatin1Char(' '), QString()).replace(QLatin1Char('.'), QLatin1Char('_'));
        return name.toStdString();
    });

}  // namespace
}  // namespace varendil::testing
