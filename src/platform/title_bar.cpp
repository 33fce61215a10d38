#include "platform/title_bar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>

namespace varendil::platform {

namespace {

// A title bar holds a menu icon and the minimize, maximize and close buttons,
// each about as wide as the bar is high, and a margin at either end of the title.
constexpr int kTitleBarButtons = 4;
constexpr int kTitleMargins = 2;

}  // namespace

int titleBarWidth(const QString& title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int barHeight = std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight),
                                   QFontMetrics(font).height() + 8);
    return QFontMetrics(font).horizontalAdvance(title) + (kTitleBarButtons + kTitleMargins) * barHeight;
}

void keepTitleWhole(QMessageBox& box)
{
    // The box sizes itself on every show to what its layout needs at least, so
    // the title's width goes into the layout, as a row of no height.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) {
        return;
    }
    const QMargins margins = grid->contentsMargins();
    const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace varendil::platform
