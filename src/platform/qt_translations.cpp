/*
 * Makes the translator for Qt's own dialog texts. It loads Qt's qtbase catalogue for the locale
 * and wraps it in ProgramWording. For each lookup, ProgramWording first searches a fixed table of
 * the program's own wordings, matched on context and source. Failing that, it asks the catalogue,
 * under the file dialog's context for the icon provider's words. In Spanish it then puts "archivo"
 * in place of "fichero". A locale whose catalogue cannot be found gets no translator at all.
 */
#include "platform/qt_translations.h"

#include <QLibraryInfo>
#include <array>
#include <cstring>

namespace varendil::platform {

namespace {

// A word of Qt's own dialogs in both of the program's languages.
struct QtWord {
    // The Qt class name the text is looked up under. It is compared exactly, as is source, so an
    // entry matches only its own class's text.
    const char* context;
    const char* source;
    // UTF-8 texts, decoded with fromUtf8. Any locale not starting with "es" gets the pt column.
    const char* es;
    const char* pt;
};

// What Qt's catalogues leave in English, or say in words the program would not
// use ("Set de páginas", "fic&heros" with the shortcut inside the word).
constexpr std::array kOwnWords{
    QtWord{"QPrintSettingsOutput", "Pages", "Páginas", "Páginas"},
    QtWord{"QPrintSettingsOutput", "Page Set:", "Conjunto de páginas:", "Conjunto de páginas:"},
    QtWord{"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara",
           "Impressão em dupla face"},
    QtWord{"QPrintSettingsOutput", "Off", "Desactivada", "Desligado"},
    QtWord{"QPrintSettingsOutput", "Long side binding", "Encuadernación por el lado largo",
           "Encadernação no lado longo"},
    QtWord{"QPrintSettingsOutput", "Short side binding", "Encuadernación por el lado corto",
           "Encadernação no lado curto"},
    QtWord{"QPrintSettingsOutput",
           "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
           "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
           "Indique páginas o intervalos separados por comas. Un intervalo son dos números separados por un "
           "guion. Por ejemplo: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9.",
           "Indique as páginas ou intervalos separados por vírgulas. Os intervalos são indicados por dois "
           "números separados por um hífen. Ex.: 3,5-7,9 imprime as páginas 3, 5, 6, 7 e 9."},
    QtWord{"QPrintPropertiesWidget", "Advanced", "Avanzado", "Avançado"},
    QtWord{"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
           "Hay opciones en conflicto. Corríjalas, por favor.",
           "Há conflitos em algumas opções. Corrija-os."},
    QtWord{"QPrintDialog", "Invalid Pages Definition", "Definición de páginas no válida",
           "Definição de páginas inválida"},
    QtWord{
        "QPrintDialog",
        "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define "
        "ranges and make sure ranges do not intersect with each other.",
        "%1 no sigue la sintaxis correcta. Use «,» para separar intervalos y páginas, «-» para definir "
        "intervalos, y compruebe que los intervalos no se solapen.",
        "%1 não segue a sintaxe correta. Use ',' para separar intervalos e páginas, '-' para definir "
        "intervalos e certifique-se de que os intervalos não cruzem entre si."},
    QtWord{
        "QPrintDialog",
        "Options 'Pages Per Sheet' and 'Page Set' cannot be used together.\nPlease turn one of those "
        "options off.",
        "Las opciones «Páginas por hoja» y «Conjunto de páginas» no pueden usarse a la vez.\nDesactive "
        "una de ellas.",
        "As opções 'Páginas por folha' e 'Conjunto de páginas' não podem ser usadas em conjunto.\nDesative "
        "uma das opções."},
    QtWord{"QPrintDialog", "Automatic", "Automático", "Automático"},
    QtWord{"QFileDialog", "Show &hidden files", "Mostrar arc&hivos ocultos", "Mostrar arquivos &ocultos"},
    QtWord{"QFileSystemModel",
           "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters or no "
           "punctuation marks.",
           "<b>No se puede usar el nombre «%1».</b><p>Pruebe con otro nombre, más corto o sin signos de "
           "puntuación.",
           "<b>O nome \"%1\" não pode ser usado.</b><p>Tente usar outro nome, com menos caracteres ou "
           "pontuação."},
};

// A linear search of the table that ignores disambiguation and plural count. A matching entry
// therefore answers every form of that text. The result points into the static table, or is null
// when no entry matches.
const QtWord* ownWord(const char* context, const char* source)
{
    for (const QtWord& word : kOwnWords) {
        if (std::strcmp(word.context, context) == 0 && std::strcmp(word.source, source) == 0) {
            return &word;
        }
    }
    return nullptr;
}

// Qt 6 moved the file types' words ("Folder", "Drive", "%1 File") from the file
// dialog to the icon provider; the catalogues still hold them under the dialog.
const char* catalogueContext(const char* context)
{
    // For example, "QAbstractFileIconProvider" becomes "QFileDialog"; any other context passes
    // through unchanged.
    return std::strcmp(context, "QAbstractFileIconProvider") == 0 ? "QFileDialog" : context;
}

// Qt's texts in the program's words: our own where Qt's catalogue has none or
// one the program would not use, and "archivo" where Qt's Spanish says
// "fichero", as the program does everywhere.
class ProgramWording final : public QTranslator {
public:
    // Takes ownership of the loaded catalogue. The language choice is fixed here for the
    // translator's whole life.
    ProgramWording(std::unique_ptr<QTranslator> qt, bool spanish) : qt_(std::move(qt)), spanish_(spanish) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        // Also keeps null pointers away from strcmp. An empty result counts in Qt as no
        // translation, so the source text is shown.
        if (context == nullptr || source == nullptr) {
            return {};
        }
        // Looked up under the original context, before the icon-provider mapping. An own word wins
        // even where the catalogue has a translation of its own.
        if (const QtWord* word = ownWord(context, source)) {
            return QString::fromUtf8(spanish_ ? word->es : word->pt);
        }
        // May be empty when the catalogue lacks the text. The replacements below then leave it
        // empty.
        QString text = qt_->translate(catalogueContext(context), source, disambiguation, n);
        if (spanish_) {
            // A case-sensitive substring replace, hence both capitalisations; "ficheros" becomes
            // "archivos". A shortcut marker inside the word, as in "fic&heros", defeats it, which
            // is why such texts are in the own table.
            text.replace(QStringLiteral("fichero"), QStringLiteral("archivo"));
            text.replace(QStringLiteral("Fichero"), QStringLiteral("Archivo"));
        }
        return text;
    }
    // Reports only the wrapped catalogue's emptiness; the own table is not counted.
    bool isEmpty() const override { return qt_->isEmpty(); }

private:
    std::unique_ptr<QTranslator> qt_;
    bool spanish_;
};

}  // namespace

// For locale "es_ES" this loads "qtbase_es_ES" from Qt's translations directory. QTranslator::load
// falls back to shorter names such as "qtbase_es". The caller owns the result, which is null when
// nothing loads.
std::unique_ptr<QTranslator> qtTranslations(const QString& locale)
{
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return std::make_unique<ProgramWording>(std::move(qt), locale.startsWith(QLatin1String("es")));
}

}  // namespace varendil::platform
