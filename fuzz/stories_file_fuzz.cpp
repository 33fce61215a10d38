#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "properties.h"
#include "stories/stories_file.h"

using namespace varendil;
using varendil::fuzz::check;

namespace {

// The line rules, written out on the decoded text: CR LF, a lone LF or a lone
// CR ends a story, and a line end at the very end adds no empty story.
QStringList storiesByTheRules(const QString& text)
{
    QStringList stories;
    QString current;
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            stories << current;
            current.clear();
            open = false;
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
        } else {
            current += ch;
            open = true;
        }
    }
    if (open) {
        stories << current;
    }
    return stories;
}

qsizetype lineEnds(QByteArrayView bytes)
{
    qsizetype ends = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && !(i + 1 < bytes.size() && bytes[i + 1] == '\n'))) {
            ++ends;
        }
    }
    return ends;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList stories = parseStoriesFile(bytes);

    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF")) {
        body = body.sliced(3);
    }
    for (const QString& story : stories) {
        check(!story.contains(QLatin1Char('\r')) && !story.contains(QLatin1Char('\n')),
              "a story holds no line end");
        check(fuzz::wholeSurrogatePairs(story), "a story holds no half surrogate pair");
    }
    const bool endsWithLineEnd = !body.isEmpty() && (body.back() == '\r' || body.back() == '\n');
    check(stories.size() == lineEnds(body) + (body.isEmpty() || endsWithLineEnd ? 0 : 1),
          "one story per line, none from a final line end");

    // Only the file's own mark is dropped; any other is text.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(body);
    if (!utf8.hasError()) {
        check(stories == storiesByTheRules(text), "a UTF-8 file gives the stories its lines hold");
    } else {
        // Each line on its own: a valid UTF-8 line as UTF-8, any other with one
        // character per byte (Windows-1252).
        const QStringList lines = storiesByTheRules(QString::fromLatin1(body));
        check(stories.size() == lines.size(), "a mixed file gives one story per line");
        for (qsizetype k = 0; k < stories.size(); ++k) {
            const QByteArray line = lines[k].toLatin1();
            if (QByteArrayView(line).isValidUtf8()) {
                // A mark at the start of a line is the story's text.
                QStringDecoder lineDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
                check(stories[k] == QString(lineDecoder.decode(line)), "a valid UTF-8 line reads as UTF-8");
            } else {
                check(stories[k].size() == line.size(), "any other line has one character per byte");
            }
        }
    }
    return 0;
}
