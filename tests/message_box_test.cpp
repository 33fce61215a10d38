/*
 * Checks the CancelTryAgainContinue style of the real Qt message box. showAndPress shows it
 * through qtServices and, from inside the modal loop, reads its buttons in screen order, its icon
 * and its title, then clicks one by position. setSpanishButtonsQuery picks the labels: nullptr
 * gives the Spanish set, and a query returning false gives the Portuguese set.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "platform/services.h"

namespace varendil::testing {
namespace {

using namespace platform;

struct SeenBox {
    QStringList labelsLeftToRight;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
};

// Shows a real box of the style, reads it while it is up and presses the button
// at the given place from the left.
MessageBoxAnswer showAndPress(MessageBoxButtons style, int place, SeenBox& seen)
{
    QTimer::singleShot(0, [&seen, place] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QList<QAbstractButton*> buttons = box->buttons();
        // Sorting by x gives the order on screen rather than Qt's list order, so place 0 is the
        // leftmost button.
        std::sort(buttons.begin(), buttons.end(),
                  [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
        for (const QAbstractButton* button : buttons) {
            seen.labelsLeftToRight.append(button->text());
        }
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        buttons[place]->click();
    });
    // An empty title is passed; the first test expects the box to show the program's name instead.
    Services real = qtServices();
    return real.messageBox->show(QStringLiteral("Coloque el archivo"), MessageBoxStyle{.buttons = style},
                                 QString());
}

// Used as the button-language query; returning false selects the Portuguese labels.
bool portuguese()
{
    return false;
}

TEST(CancelTryAgainContinueBox, SpanishButtonsInTheOldOrderWithNoIconAndTheProgramsTitle)
{
    setSpanishButtonsQuery(nullptr);
    SeenBox seen;
    EXPECT_EQ(showAndPress(MessageBoxButtons::CancelTryAgainContinue, 1, seen), MessageBoxAnswer::TryAgain);
    EXPECT_EQ(seen.labelsLeftToRight, (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Reintentar"),
                                                   QStringLiteral("Continuar")}));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.title, QStringLiteral("Varendil"));
}

TEST(CancelTryAgainContinueBox, PortugueseButtonsAndEachAnswer)
{
    setSpanishButtonsQuery(&portuguese);
    const MessageBoxAnswer answers[] = {MessageBoxAnswer::Cancel, MessageBoxAnswer::TryAgain,
                                        MessageBoxAnswer::Continue};
    // Pressing each of the three places in turn checks that Cancel, TryAgain and Continue come
    // back in left-to-right order.
    for (int place = 0; place < 3; ++place) {
        SeenBox seen;
        EXPECT_EQ(showAndPress(MessageBoxButtons::CancelTryAgainContinue, place, seen), answers[place]);
        EXPECT_EQ(seen.labelsLeftToRight,
                  (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Tentar de novo"),
                               QStringLiteral("Continuar")}));
    }
    // Clears the query again, so later code gets the Spanish labels.
    setSpanishButtonsQuery(nullptr);
}

}  // namespace
}  // namespace varendil::testing
