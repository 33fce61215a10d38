#include <gtest/gtest.h>

#include "editor/finder.h"
#include "platform/controls.h"

// The editor searches its text box's document paragraph by paragraph; it must
// find exactly what the search over the document's whole raw text finds.
namespace varendil::testing {
namespace {

// Lines of `line`, each followed by CR LF: enough for several paragraphs of
// the text box's joined form.
QString repeated(const QString& line, int count)
{
    QString text;
    for (int k = 0; k < count; ++k) {
        text += line.arg(k) + QStringLiteral("\r\n");
    }
    return text;
}

TEST(DocumentFinder, FindsWhatTheSearchOverTheWholeTextFinds)
{
    const QString paragraph = QString(QChar::ParagraphSeparator);
    const std::vector<QString> texts{
        repeated(QStringLiteral("línea %1 de la Straße 😀 fin"), 40),
        // A line separator of the text's own: a paragraph a line.
        QStringLiteral("uno") + QChar::LineSeparator + QStringLiteral("dos\r\n") +
            repeated(QStringLiteral("RUNA %1 runa"), 20),
        QStringLiteral("a\rb\nc\r\nfin"),
        QString(),
    };
    const std::vector<QString> searched{
        QStringLiteral("LÍNEA 1"),
        QStringLiteral("línea 3"),
        QStringLiteral("FIN") + paragraph + QStringLiteral("LÍNEA"),
        QStringLiteral("fin") + paragraph + QStringLiteral("línea 16"),
        QStringLiteral("STRAßE"),
        QStringLiteral("😀"),
        QStringLiteral("RUNA") + paragraph + QStringLiteral("RUNA"),
        QStringLiteral("DOS") + paragraph + QStringLiteral("RUNA 0"),
        QStringLiteral("B") + paragraph + QStringLiteral("C"),
        QStringLiteral("no está"),
        QString(),
    };
    platform::TextBox box(nullptr);
    for (const QString& text : texts) {
        box.setText(text);
        const QString raw = box.documentText();
        for (const QString& what : searched) {
            for (const bool ignoreCase : {false, true}) {
                for (int from = 0; from <= raw.size() + 1; from += 7) {
                    const FindResult expected =
                        findInText(raw, from, what, ignoreCase, box.lineSeparatorsEndLines());
                    const FindResult found =
                        findInDocument(*box.document(), from, what, ignoreCase, box.lineSeparatorsEndLines());
                    ASSERT_EQ(found.found, expected.found) << what.toStdString() << " from " << from;
                    ASSERT_EQ(found.selStart, expected.selStart) << what.toStdString() << " from " << from;
                    ASSERT_EQ(found.selLength, expected.selLength);
                }
            }
        }
    }
}

}  // namespace
}  // namespace varendil::testing
