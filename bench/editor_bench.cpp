// The diary editor with large documents, through the editor's own commands and
// every outside service a double, each step against a floor measured in the
// same run: Qt's own QPlainTextEdit::setPlainText of the same text for the
// open, QString::indexOf ignoring case for the search. A 200 MB open is
// weighed against the 10 MB one, and the first key after it is timed.

#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "editor/diary_document.h"
#include "editor/diary_editor.h"
#include "editor/find_window.h"
#include "platform/form.h"
#include "testkit/doubles.h"

namespace {

using namespace varendil;

constexpr qint64 kMegabyte = 1024 * 1024;
constexpr int kRuns = 5;
constexpr int kHugeRuns = 3;

// Lines of diary prose with accents, each ended by CR LF, then one last word.
// `sharpS` puts a word holding "ß" on the second line, after the caret.
QByteArray makeDocument(qint64 bytesWanted, bool sharpS)
{
    const QByteArray line =
        QStringLiteral("Hoy saqué Fehu invertida y pensé en lo que dejé atrás; mañana volveré a tirar.\r\n")
            .toUtf8();
    QByteArray bytes;
    bytes.reserve(bytesWanted + line.size() + 64);
    bytes += line;
    if (sharpS) {
        bytes += QStringLiteral("Ayer en la Straße vi una runa.\r\n").toUtf8();
    }
    while (bytes.size() < bytesWanted) {
        bytes += line;
    }
    bytes += "Othila\r\n";
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

double timeMs(const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return double(clock.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void reportRatio(const char* step, const std::vector<double>& floorMs, const std::vector<double>& oursMs,
                 double goal)
{
    const double f = median(floorMs);
    const double o = median(oursMs);
    std::printf("%-40s floor %8.1f ms  ours %8.1f ms  ratio %5.2f  goal <= %4.2f  %s\n", step, f, o, o / f,
                goal, o / f <= goal ? "met" : "MISSED");
}

struct Bench {
    platform::doubles::Doubles& d;
    DiaryEditor& editor = DiaryEditor::DefaultInstance();
    FindWindow& find = FindWindow::DefaultInstance();

    // Each open follows an unchanged open, so no question comes first.
    double open(const QString& path)
    {
        d.dialogs->files.push_back(path);
        return timeMs([&] {
            editor.onOpenClicked(0);
            QCoreApplication::processEvents();
        });
    }
    double findLastWord()
    {
        editor.c().editBox->setSelStart(0);
        find.c().findText->setText(QStringLiteral("othila"));
        const double ms = timeMs([&] { find.onFindClicked(); });
        if (editor.c().editBox->SelText() != QStringLiteral("Othila")) {
            std::fprintf(stderr, "the last word was not found\n");
            std::exit(1);
        }
        return ms;
    }
};

// Qt alone: a shown QPlainTextEdit of the editor's size takes the same text.
double bareSetPlainText(QPlainTextEdit& bare, const QString& text)
{
    bare.clear();
    QCoreApplication::processEvents();
    return timeMs([&] {
        bare.setPlainText(text);
        QCoreApplication::processEvents();
    });
}

double bareIndexOf(const QString& text)
{
    qsizetype at = -1;
    const double ms = timeMs([&] { at = text.indexOf(QStringLiteral("othila"), 0, Qt::CaseInsensitive); });
    if (at < 0) {
        std::exit(1);
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::doubles::quietOffscreenMessages();
    QTemporaryDir folder;
    platform::doubles::Doubles d = platform::doubles::installDoubles(folder.path());
    QDir::setCurrent(folder.path());

    const QString plain = QDir(folder.path()).filePath(QStringLiteral("grande.Vrdn"));
    const QString sharp = QDir(folder.path()).filePath(QStringLiteral("grande-ss.Vrdn"));
    const QString huge = QDir(folder.path()).filePath(QStringLiteral("enorme.Vrdn"));
    const QString target = QDir(folder.path()).filePath(QStringLiteral("copia.Vrdn"));
    const QByteArray plainBytes = makeDocument(10 * kMegabyte, false);
    const QByteArray sharpBytes = makeDocument(10 * kMegabyte, true);
    if (!writeFile(plain, plainBytes) || !writeFile(sharp, sharpBytes) ||
        !writeFile(huge, makeDocument(200 * kMegabyte, false))) {
        std::fprintf(stderr, "cannot write the documents\n");
        return 1;
    }
    const QString plainText = decodeDiaryDocument(plainBytes);
    const QString sharpText = decodeDiaryDocument(sharpBytes);

    Bench bench{d};
    bench.editor.Show();
    QPlainTextEdit bare;
    bare.setGeometry(bench.editor.c().editBox->geometry());
    bare.show();

    std::vector<double> bareOpenMs, openMs, bareFindMs, findMs, bareSharpFindMs, sharpFindMs, saveMs;
    for (int run = 0; run < kRuns; ++run) {
        bareOpenMs.push_back(bareSetPlainText(bare, plainText));
        openMs.push_back(bench.open(plain));
        bareFindMs.push_back(bareIndexOf(plainText));
        findMs.push_back(bench.findLastWord());

        d.dialogs->files.push_back(target);
        saveMs.push_back(timeMs([&] { bench.editor.onSaveClicked(); }));

        bench.open(sharp);
        bareSharpFindMs.push_back(bareIndexOf(sharpText));
        sharpFindMs.push_back(bench.findLastWord());
    }
    bare.clear();
    // Only the overwrite question may come up.
    const platform::MessageBoxStyle overwriteQuestion{.buttons = platform::MessageBoxButtons::OkCancel,
                                                      .defaultButton = platform::MessageBoxDefault::Second};
    if (!d.messageBox->shown.empty() && d.messageBox->shown.back().style != overwriteQuestion) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(d.messageBox->shown.back().text));
        return 1;
    }

    // The large open against the 10 MB one in pairs, one after the other so
    // that both see the machine alike, each from a small document and with the
    // memory freed before handed back to the system: otherwise the 10 MB open
    // reuses pages the one before it left, and the 200 MB one never can, which
    // put a third more on the ratio. Then the first key typed into the large
    // document, as a user would.
    const QString tiny = QDir(folder.path()).filePath(QStringLiteral("corto.Vrdn"));
    if (!writeFile(tiny, "corto\r\n")) {
        return 1;
    }
    std::vector<double> pairedTen, hugeOpens, growth;
    for (int run = 0; run < kHugeRuns; ++run) {
        bench.open(tiny);
        malloc_trim(0);
        pairedTen.push_back(bench.open(plain));
        bench.open(tiny);
        malloc_trim(0);
        hugeOpens.push_back(bench.open(huge));
        growth.push_back(hugeOpens.back() / pairedTen.back());
    }
    platform::TextBox* box = bench.editor.c().editBox;
    box->setFocus();
    const double keyMs = timeMs([&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(box, &press);
        QCoreApplication::processEvents();
    });
    if (!bench.editor.hasUnsavedEdits()) {
        std::fprintf(stderr, "the key did not reach the large document\n");
        return 1;
    }

    // Qt's own growth from 10 MB to 200 MB, for comparison: the bare text box
    // takes the same 200 MB text once the editor has let its own go.
    bench.open(tiny);
    double bareHugeMs = 0;
    {
        QFile file(huge);
        if (!file.open(QIODevice::ReadOnly)) {
            return 1;
        }
        const QString hugeText = decodeDiaryDocument(file.readAll());
        bareHugeMs = bareSetPlainText(bare, hugeText);
        bare.clear();
    }

    std::printf("Diary editor, 10 MB documents, %d runs, and %d pairs with 200 MB (medians)\n", kRuns,
                kHugeRuns);
    reportRatio("open (read, decode, show)", bareOpenMs, openMs, 1.1);
    reportRatio("find the last word", bareFindMs, findMs, 1.3);
    reportRatio("find the last word after a ß", bareSharpFindMs, sharpFindMs, 1.3);
    std::printf("%-40s ours %8.1f ms\n", "save (encode, write, rename)", median(saveMs));
    const double ratio = median(growth);
    std::printf("%-40s 10 MB %8.1f ms  200 MB %8.1f ms  ratio %5.2f  goal <= 25  %s\n",
                "open, 200 MB against 10 MB", median(pairedTen), median(hugeOpens), ratio,
                ratio <= 25 ? "met" : "MISSED");
    const double bareTen = median(bareOpenMs);
    std::printf("%-40s 10 MB %8.1f ms  200 MB %8.1f ms  ratio %5.2f\n",
                "bare setPlainText, 200 MB against 10 MB", bareTen, bareHugeMs, bareHugeMs / bareTen);
    std::printf("%-40s %8.1f ms\n", "first key after the 200 MB open", keyMs);
    platform::forms().shutdown();
    return 0;
}
