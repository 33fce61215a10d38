/*
 * Turns a filter string of alternating description and pattern fields, split by "|", into a file
 * dialog's list of types. parseDialogFilter pairs the fields and has patternsOf split each pattern
 * field on ";". nameFiltersFromPipes formats the entries as Qt name filters, and applyDialogFilter
 * sets them on the dialog with the pattern part hidden.
 */
#include "platform/dialog_filter.h"

#include <QFileDialog>

namespace varendil::platform {

namespace {

QStringList patternsOf(const QString& field)
{
    QStringList patterns;
    for (const QString& piece : field.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = piece.trimmed();
        if (pattern.isEmpty()) {
            continue;
        }
        patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    // "*.*;*" would otherwise list "*" twice, since "*.*" has become "*".
    patterns.removeDuplicates();
    return patterns;
}

}  // namespace

QList<DialogFilterEntry> parseDialogFilter(const QString& filter)
{
    QList<DialogFilterEntry> entries;
    const QStringList pieces = filter.split(QLatin1Char('|'));
    // Fields go in pairs, so a last description with no pattern field is dropped: "A|*.x|B" gives
    // three pieces and one entry.
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        DialogFilterEntry entry{pieces[i].trimmed(), patternsOf(pieces[i + 1])};
        if (entry.patterns.isEmpty()) {
            entry.patterns << QStringLiteral("*");
        }
        if (entry.description.isEmpty()) {
            entry.description = entry.patterns.join(QLatin1Char(' '));
        }
        entries << entry;
    }
    if (entries.isEmpty()) {
        entries << DialogFilterEntry{QStringLiteral("*"), {QStringLiteral("*")}};
    }
    return entries;
}

QStringList nameFiltersFromPipes(const QString& filter)
{
    QStringList result;
    for (const DialogFilterEntry& entry : parseDialogFilter(filter)) {
        result << QStringLiteral("%1 (%2)").arg(entry.description, entry.patterns.join(QLatin1Char(' ')));
    }
    return result;
}

void applyDialogFilter(QFileDialog& dialog, const QString& filter)
{
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilters(nameFiltersFromPipes(filter));
}

}  // namespace varendil::platform
