/*
 * Shows the real Qt message box made by qtServices for each style and reads it while it is modal.
 * A zero-delay timer fires inside the box's own event loop, finds the active modal widget, records
 * what the test needs and clicks the default button, so show returns. The first suite checks the
 * default button, icon, button count and the returned answer. The second checks that the box is at
 * least as wide as an estimated desktop title bar holding the title and four buttons.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "fixture.h"
#include "platform/services.h"

namespace varendil::testing {
namespace {

// style is the platform request; defaultButton, icon and buttons are what the Qt box is expected
// to show for it.
struct BoxCase {
    const char* name;
    platform::MessageBoxStyle style;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::Icon icon;
    int buttons;
};

class QtMessageBoxStyles : public ::testing::TestWithParam<BoxCase> {};

// The real box, answered by pressing its default button.
TEST_P(QtMessageBoxStyles, DefaultButtonAndIconFollowTheStyle)
{
    // The messageBox service is moved out of a freshly made Services value, so the test owns it
    // for the call.
    const auto service = std::move(platform::qtServices().messageBox);
    QMessageBox::StandardButton seenDefault = QMessageBox::NoButton;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    int seenButtons = 0;
    // The timer is queued before show and fires once show's modal loop runs, so the active modal
    // widget is this box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenDefault = box->standardButton(box->defaultButton());
        seenIcon = box->icon();
        seenButtons = int(box->buttons().size());
        box->defaultButton()->click();
    });
    const platform::MessageBoxAnswer answer =
        service->show(QStringLiteral("¿Seguro?"), GetParam().style, QStringLiteral("Varendil"));
    EXPECT_EQ(seenDefault, GetParam().defaultButton);
    EXPECT_EQ(seenIcon, GetParam().icon);
    EXPECT_EQ(seenButtons, GetParam().buttons);
    // The default button decides the answer. Yes is expected for the yes/no/cancel row, Cancel for
    // the ok/cancel row whose second button is default, and Ok for both one-button rows.
    const platform::MessageBoxAnswer expected =
        GetParam().defaultButton == QMessageBox::Yes      ? platform::MessageBoxAnswer::Yes
        : GetParam().defaultButton == QMessageBox::Cancel ? platform::MessageBoxAnswer::Cancel
                                                          : platform::MessageBoxAnswer::Ok;
    EXPECT_EQ(answer, expected);
}

using platform::MessageBoxButtons;
using platform::MessageBoxDefault;
using platform::MessageBoxIcon;

// An empty style gives one Ok and no icon. Setting buttons alone leaves no icon, and YesNoCancel
// defaults to its first button.
INSTANTIATE_TEST_SUITE_P(Styles, QtMessageBoxStyles,
                         ::testing::Values(BoxCase{"yesNoCancelYesFirst",
                                                   {.buttons = MessageBoxButtons::YesNoCancel},
                                                   QMessageBox::Yes,
                                                   QMessageBox::NoIcon,
                                                   3},
                                           BoxCase{"okCancelCancelDefault",
                                                   {.buttons = MessageBoxButtons::OkCancel,
                                                    .defaultButton = MessageBoxDefault::Second},
                                                   QMessageBox::Cancel,
                                                   QMessageBox::NoIcon,
                                                   2},
                                           BoxCase{"information",
                                                   {.icon = MessageBoxIcon::Information},
                                                   QMessageBox::Ok,
                                                   QMessageBox::Information,
                                                   1},
                                           BoxCase{"plainOk", {}, QMessageBox::Ok, QMessageBox::NoIcon, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

// A desktop's title bar shows the title in a bold face beside its window menu
// and its minimize, maximize and close buttons, each about as wide as the bar
// is high.
int titleWithButtons(const QString& title)
{
    // The title is measured in the font Qt uses for MDI subwindow title bars, made bold.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button =
        std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), metrics.height());
    // The factor 4 counts the window menu plus minimize, maximize and close. For example, a 200 px
    // title with a 24 px button gives 200 + 96 = 296.
    return metrics.horizontalAdvance(title) + 4 * button;
}

class QtMessageBoxTitle : public ::testing::TestWithParam<const char*> {};

// Shows the information box under each saved-stamp title, reads its width while it is up, and
// requires at least titleWithButtons for that title.
TEST_P(QtMessageBoxTitle, BoxIsWideEnoughForItsTitleToShowWhole)
{
    const auto service = std::move(platform::qtServices().messageBox);
    const QString title = QString::fromUtf8(GetParam());
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->defaultButton()->click();
    });
    service->show(QStringLiteral("Su Runa a sido guardada.."),
                  platform::MessageBoxStyle{.icon = platform::MessageBoxIcon::Information}, title);
    EXPECT_GE(width, titleWithButtons(title));
}

INSTANTIATE_TEST_SUITE_P(StampSaved, QtMessageBoxTitle,
                         ::testing::Values("Pulse Abrir para ver..", "Clique Abrir para olhar.."));

}  // namespace
}  // namespace varendil::testing
