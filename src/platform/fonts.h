#pragma once

#include <QFont>
#include <QString>

namespace varendil::platform {

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

// The faces the windows were designed with are Windows fonts; each maps to a
// free face from Debian's packages that keeps its character.
QString substituteFamily(const QString& windowsName);
QFont toQFont(const FontSpec& style);

}  // namespace varendil::platform
