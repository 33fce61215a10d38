#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QFileDialog;

namespace varendil::platform {

// One entry of a file dialog's list of types.
struct DialogFilterEntry {
    QString description;   // shown as it reads
    QStringList patterns;  // what the dialog lists
};

// "Runas (*.Vrd)|*.Vrd|Todos|*.*" -> {"Runas (*.Vrd)", {"*.Vrd"}}, {"Todos", {"*"}}.
// Patterns in one entry are separated by ";". "*.*" means every file, also where
// names need no dot, so it becomes "*". No entry at all lists every file.
QList<DialogFilterEntry> parseDialogFilter(const QString& filter);

// The entries as Qt's name filters, "description (patterns)", for a dialog that
// hides the pattern part (QFileDialog::HideNameFilterDetails): the description
// shows once, as it reads, and the dialog still filters by the pattern.
QStringList nameFiltersFromPipes(const QString& filter);

// Gives a Qt file dialog the filter's entries, shown as their descriptions read.
void applyDialogFilter(QFileDialog& dialog, const QString& filter);

}  // namespace varendil::platform
