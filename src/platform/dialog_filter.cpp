#include "platform/dialog_filter.h"

namespace varendil::platform {

QStringList nameFiltersFromPipes(const QString& filter)
{
    QStringList result;
    const QStringList pieces = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        QString patterns = pieces[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(pieces[i].trimmed(), patterns.trimmed());
    }
    if (result.isEmpty()) {
        result << QStringLiteral("* (*)");
    }
    return result;
}

}  // namespace varendil::platform
