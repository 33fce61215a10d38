/*
 * Polls a file dialog's list view, named treeView, until it lists exactly the expected number of
 * rows and every row shows a type. It runs queued events between checks for up to five seconds.
 */
#include "file_dialog_wait.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDeadlineTimer>

namespace varendil::testing {

namespace {

constexpr int kTypeColumn = 2;
constexpr int kPatienceMs = 5000;

bool everyTypeShown(const QAbstractItemModel& files, const QModelIndex& listed, int rows)
{
    if (files.rowCount(listed) != rows) {
        return false;
    }
    for (int row = 0; row < rows; ++row) {
        // A row counts only once its type column, column 2, holds text.
        if (files.index(row, kTypeColumn, listed).data().toString().isEmpty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool waitForTypes(const QFileDialog& dialog, int rows)
{
    const auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    if (list == nullptr || list->model() == nullptr) {
        return false;
    }
    const QDeadlineTimer deadline(kPatienceMs);
    while (!deadline.hasExpired()) {
        // Each pass runs pending events for at most 10 ms before checking again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (everyTypeShown(*list->model(), list->rootIndex(), rows)) {
            return true;
        }
    }
    return false;
}

}  // namespace varendil::testing
