#include "platform/qt_translations.h"

#include <QLibraryInfo>

namespace varendil::platform {

namespace {

// Qt's Spanish calls a file "fichero"; the program says "archivo" everywhere,
// so Qt's texts pass through with the program's word.
class ProgramWording final : public QTranslator {
public:
    ProgramWording(std::unique_ptr<QTranslator> qt, bool spanish) : qt_(std::move(qt)), spanish_(spanish) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        QString text = qt_->translate(context, source, disambiguation, n);
        if (spanish_) {
            text.replace(QStringLiteral("fichero"), QStringLiteral("archivo"));
            text.replace(QStringLiteral("Fichero"), QStringLiteral("Archivo"));
        }
        return text;
    }
    bool isEmpty() const override { return qt_->isEmpty(); }

private:
    std::unique_ptr<QTranslator> qt_;
    bool spanish_;
};

}  // namespace

std::unique_ptr<QTranslator> qtTranslations(const QString& locale)
{
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return std::make_unique<ProgramWording>(std::move(qt), locale.startsWith(QLatin1String("es")));
}

}  // namespace varendil::platform
