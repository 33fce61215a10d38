#include "platform/file_dialog.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include "platform/dialog_filter.h"

namespace varendil::platform {

namespace {

constexpr int kDateColumn = 3;

// Qt writes the file dates in the system's locale; the program speaks its own
// language, which is the default locale.
class ProgramLocaleDates final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && index.column() == kDateColumn) {
            return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void setUpFileDialog(QFileDialog& dialog, const CommonDialogState& state, QFileDialog::AcceptMode mode)
{
    // The desktop's own dialog would speak the system's language, not the program's.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setProxyModel(new ProgramLocaleDates(&dialog));
    dialog.setAcceptMode(mode);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(kFileDialogSize);
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // The name takes what the size, type and date leave.
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (!state.DialogTitle.isEmpty()) {
        dialog.setWindowTitle(state.DialogTitle);
    }
    applyDialogFilter(dialog, state.Filter);
    if (!state.InitDir.isEmpty()) {
        dialog.setDirectory(state.InitDir);
    }
    if (!state.FileName.isEmpty()) {
        dialog.selectFile(state.FileName);
    }
    const bool mustExist =
        mode == QFileDialog::AcceptOpen && (state.Flags & CommonDialogState::FileMustExist);
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The windows ask their own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
}

}  // namespace varendil::platform
