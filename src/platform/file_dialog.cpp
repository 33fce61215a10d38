#include "platform/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include "platform/dialog_filter.h"

namespace varendil::platform {

namespace {

enum Column { kSizeColumn = 1, kDateColumn = 3 };

// Marks a dialog that already has the program's look.
constexpr char kAdoptedProperty[] = "varendilAdopted";

// Types and icons from the name alone. Qt's own provider looks into each file
// for its type, and a file whose read never returns (/proc/kmsg for root) then
// holds the program for good.
class TypesByName final : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot()) {
            return QFileIconProvider::icon(Drive);
        }
        if (info.isDir()) {
            return info.absoluteFilePath() == QDir::homePath()
                       ? QApplication::style()->standardIcon(QStyle::SP_DirHomeIcon)
                       : QFileIconProvider::icon(Folder);
        }
        const QMimeType mime = names_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        const QIcon themed = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
        return themed.isNull() ? QFileIconProvider::icon(File) : themed;
    }

    QString type(const QFileInfo& info) const override
    {
        // The catalogues hold these from when the file dialog named files by suffix.
        if (info.isRoot()) {
            return QCoreApplication::translate("QAbstractFileIconProvider", "Drive");
        }
        if (info.isDir()) {
            return QCoreApplication::translate("QAbstractFileIconProvider", "Folder");
        }
        if (info.isFile()) {
            const QString suffix = info.suffix();
            return suffix.isEmpty() ? QCoreApplication::translate("QAbstractFileIconProvider", "File")
                                    : QCoreApplication::translate("QAbstractFileIconProvider", "%1 File")
                                          .arg(suffix.toUpper());
        }
        if (info.isSymLink()) {
            return QCoreApplication::translate("QAbstractFileIconProvider", "Shortcut");
        }
        return QCoreApplication::translate("QAbstractFileIconProvider", "Unknown");
    }

private:
    QMimeDatabase names_;
};

// The provider lives as long as its dialog: a child made after the dialog's
// model goes after it.
class TypesByNameHolder final : public QObject {
public:
    using QObject::QObject;
    TypesByName provider;
};

// Qt writes sizes and dates in the system's locale, and dates in a form that
// differs between the two languages; the program speaks its own language,
// which is the default locale, and writes both dates as day/month/year.
class ProgramLocaleColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == kDateColumn) {
                return files->lastModified(source).toString(QString::fromLatin1(kFileDateFormat));
            }
            if (index.column() == kSizeColumn && !files->isDir(source)) {
                return QLocale().formattedDataSize(files->size(source));
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The places list as wide as its longest name, so no name is cut and no
// scroll bar shows; the list of files takes what the dialog gains.
void fitPlaces(QFileDialog& dialog)
{
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (places == nullptr || splitter == nullptr || splitter->count() < 2) {
        return;
    }
    places->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    places->setTextElideMode(Qt::ElideNone);
    // Room for the upright scroll bar too, which shows when places outgrow the list.
    const int width = places->sizeHintForColumn(0) + 2 * places->frameWidth() + places->spacing() * 2 +
                      places->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    const int total = qMax(splitter->width(), dialog.width());
    splitter->setSizes({width, qMax(1, total - width)});
}

// Gives every file dialog of the program its look as it shows, also those
// Qt's own dialogs open (the printer dialog's "print to file").
class FileDialogAdopter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
                adoptFileDialog(*dialog);
                fitPlaces(*dialog);
            }
        }
        return false;
    }
};

}  // namespace

void adoptFileDialog(QFileDialog& dialog)
{
    if (dialog.property(kAdoptedProperty).toBool()) {
        return;
    }
    dialog.setProperty(kAdoptedProperty, true);
    // The desktop's own dialog would speak the system's language, not the program's.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setIconProvider(&(new TypesByNameHolder(&dialog))->provider);
    dialog.setProxyModel(new ProgramLocaleColumns(&dialog));
}

void adoptEveryFileDialog()
{
    static QPointer<FileDialogAdopter> adopter;
    if (adopter == nullptr && qApp != nullptr) {
        adopter = new FileDialogAdopter(qApp);
        qApp->installEventFilter(adopter);
    }
}

void setUpFileDialog(QFileDialog& dialog, const CommonDialogState& state, QFileDialog::AcceptMode mode)
{
    adoptFileDialog(dialog);
    dialog.setAcceptMode(mode);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(kFileDialogSize);
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // The name takes what the size, type and date leave.
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    fitPlaces(dialog);
    if (!state.dialogTitle.isEmpty()) {
        dialog.setWindowTitle(state.dialogTitle);
    }
    applyDialogFilter(dialog, state.filter);
    if (!state.initDir.isEmpty()) {
        dialog.setDirectory(state.initDir);
    }
    if (!state.fileName.isEmpty()) {
        dialog.selectFile(state.fileName);
    }
    const bool mustExist =
        mode == QFileDialog::AcceptOpen && (state.flags & CommonDialogState::FileMustExist);
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The windows ask their own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
}

}  // namespace varendil::platform
