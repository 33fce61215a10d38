#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace varendil::platform {

// Qt's own texts (buttons, the file dialogs) in the language of `locale`, in
// the program's words; null when Qt's translations are not installed.
std::unique_ptr<QTranslator> qtTranslations(const QString& locale);

}  // namespace varendil::platform
