// The diary editor with large documents, through the editor's own commands and
// every outside service a double, at 1, 10, 50, 100 and 200 MB, each step
// against a floor measured in the same run: Qt's own
// QPlainTextEdit::setPlainText of the same text for the open, QString::indexOf
// ignoring case and the same find before any edit for a find after one,
// QTextDocument::find and insertText for a replace click near the caret,
// QSaveFile with its fsync writing the same bytes for the save, a key typed
// into a bare QPlainTextEdit for the first key, and the text's own size in
// UTF-16 for the memory the open adds.

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "editor/diary_document.h"
#include "editor/diary_editor.h"
#include "editor/find_window.h"
#include "editor/replace_window.h"
#include "platform/form.h"
#include "testkit/doubles.h"

namespace {

using namespace varendil;

constexpr qint64 kMegabyte = 1024 * 1024;
// Steps of a few milliseconds swing by a third from one run to the next, so
// the smaller documents take more runs for a median that holds still.
constexpr int kSmallRuns = 11;
constexpr int kRuns = 5;
constexpr int kHugeRuns = 3;

int runsFor(int megabytes)
{
    return megabytes <= 10 ? kSmallRuns : megabytes < 100 ? kRuns : kHugeRuns;
}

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

// The process's resident memory.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / double(kMegabyte);
}

double typeKey(QWidget* box)
{
    return timeMs([&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(box, &release);
        QCoreApplication::processEvents();
    });
}

struct Bench {
    platform::doubles::Doubles& d;
    DiaryEditor& editor = DiaryEditor::instance();
    FindWindow& find = FindWindow::instance();
    ReplaceWindow& replace = ReplaceWindow::instance();

    platform::TextBox* box() { return editor.c().editBox; }

    // A changed text is dropped without saving it.
    double open(const QString& path)
    {
        if (editor.documentChanged()) {
            d.messageBox->answers.push_back(platform::MessageBoxAnswer::No);
        }
        d.dialogs->files.push_back(path);
        return timeMs([&] {
            editor.onOpenClicked(0);
            QCoreApplication::processEvents();
        });
    }
    double findLastWord()
    {
        box()->setSelStart(0);
        find.c().findText->setText(QStringLiteral("othila"));
        QCoreApplication::processEvents();
        // The search alone, as its floor is; the view then paints apart.
        const double ms = timeMs([&] { find.onFindClicked(); });
        QCoreApplication::processEvents();
        expectSelected(QStringLiteral("Othila"), "the last word was not found");
        return ms;
    }
    // One "Reemplazar" click from the caret at `position`, with the view's
    // paint after it when `painted`.
    double replaceFrom(int position, const QString& word, const QString& by, bool painted)
    {
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(position);
        box()->setTextCursor(cursor);
        replace.c().findText->setText(word);
        replace.c().replaceText->setText(by);
        QCoreApplication::processEvents();
        const double ms = timeMs([&] {
            replace.onReplaceClicked();
            if (painted) {
                QCoreApplication::processEvents();
            }
        });
        QCoreApplication::processEvents();
        if (!d.messageBox->shown.empty() && d.messageBox->shown.back().style == platform::MessageBoxStyle{}) {
            std::fprintf(stderr, "the replace found nothing\n");
            std::exit(1);
        }
        return ms;
    }
    void expectSelected(const QString& text, const char* failure)
    {
        if (box()->selText() != text) {
            std::fprintf(stderr, "%s\n", failure);
            std::exit(1);
        }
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

// Qt's own find of the next word from the middle and its replacement.
double bareReplaceNear(QPlainTextEdit& bare)
{
    QTextDocument* document = bare.document();
    return timeMs([&] {
        QTextCursor found = document->find(QStringLiteral("mañana"), document->characterCount() / 2);
        found.insertText(QStringLiteral("mañana"));
        QCoreApplication::processEvents();
    });
}

// QSaveFile writing the bytes and syncing them, as a save must at least.
double bareSave(const QString& path, const QByteArray& bytes)
{
    return timeMs([&] {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            std::exit(1);
        }
    });
}

// Every figure at one size, its runs side by side.
struct Figures {
    std::vector<double> bareOpen, open, bareIndexOf, findBefore, findAfter, bareReplace, replaceNear,
        replaceFar, farFind, bareSave, save, bareKey, bareMemoryAdded, trimmedMemoryAdded, keyAfterOpen,
        keyAfterFind, keyAfterReplace, memoryAdded;
    double textMegabytes = 0;
};

Figures measureSize(Bench& bench, QPlainTextEdit& bare, const QString& folder, int megabytes, int runs)
{
    Figures f;
    const QString path = QDir(folder).filePath(QStringLiteral("diario-%1.Vrdn").arg(megabytes));
    const QString saved = QDir(folder).filePath(QStringLiteral("guardado.Vrdn"));
    const QString floorSaved = QDir(folder).filePath(QStringLiteral("suelo.Vrdn"));
    const QString tiny = QDir(folder).filePath(QStringLiteral("corto.Vrdn"));
    {
        const QByteArray bytes = makeDocument(megabytes * kMegabyte, false);
        if (!writeFile(path, bytes) || !writeFile(tiny, "corto\r\n")) {
            std::exit(1);
        }
        const QString text = decodeDiaryDocument(bytes);
        f.textMegabytes = double(text.size()) * 2 / double(kMegabyte);
        for (int run = 0; run < runs; ++run) {
            bare.clear();
            malloc_trim(0);
            const double before = residentMegabytes();
            f.bareOpen.push_back(bareSetPlainText(bare, text));
            f.bareMemoryAdded.push_back(residentMegabytes() - before);
            bare.moveCursor(QTextCursor::Start);
            f.bareKey.push_back(typeKey(&bare));
            f.bareReplace.push_back(bareReplaceNear(bare));
            f.bareIndexOf.push_back(bareIndexOf(text));
        }
        bare.clear();
    }
    for (int run = 0; run < runs; ++run) {
        // The memory the open adds, from a small document with the heap given back.
        bench.open(tiny);
        malloc_trim(0);
        const double before = residentMegabytes();
        f.open.push_back(bench.open(path));
        f.memoryAdded.push_back(residentMegabytes() - before);
        malloc_trim(0);
        f.trimmedMemoryAdded.push_back(residentMegabytes() - before);

        bench.box()->setFocus();
        f.findBefore.push_back(bench.findLastWord());
        f.keyAfterOpen.push_back(0);
        // Typed after the found word rather than over it, which must stay for the next find.
        QTextCursor caret = bench.box()->textCursor();
        caret.clearSelection();
        bench.box()->setTextCursor(caret);
        f.keyAfterFind.push_back(typeKey(bench.box()));
        f.findAfter.push_back(bench.findLastWord());
        const int middle = bench.box()->document()->characterCount() / 2;
        f.replaceNear.push_back(
            bench.replaceFrom(middle, QStringLiteral("mañana"), QStringLiteral("mañana"), true));
        f.keyAfterReplace.push_back(typeKey(bench.box()));
        f.farFind.push_back(bench.findLastWord());
        f.replaceFar.push_back(
            bench.replaceFrom(0, QStringLiteral("othila"), QStringLiteral("Othila"), false));

        bench.d.dialogs->files.push_back(saved);
        if (QFileInfo::exists(saved)) {
            bench.d.messageBox->answers.push_back(platform::MessageBoxAnswer::Ok);
        }
        f.save.push_back(timeMs([&] { bench.editor.onSaveClicked(); }));
        QFile written(saved);
        if (!written.open(QIODevice::ReadOnly)) {
            std::exit(1);
        }
        f.bareSave.push_back(bareSave(floorSaved, written.readAll()));
    }
    // The first key right after an open, with no find before it.
    for (int run = 0; run < runs; ++run) {
        bench.open(path);
        bench.box()->setFocus();
        f.keyAfterOpen[std::size_t(run)] = typeKey(bench.box());
    }
    bench.open(tiny);
    QFile::remove(path);
    QFile::remove(saved);
    QFile::remove(floorSaved);
    return f;
}

void report(const char* step, int megabytes, double floorMs, double oursMs, double goal,
            const char* unit = "ms")
{
    const double ratio = oursMs / floorMs;
    std::printf("%-34s %4d MB  floor %9.2f %s  ours %9.2f %s  ratio %6.2f  goal <= %5.2f  %s\n", step,
                megabytes, floorMs, unit, oursMs, unit, ratio, goal, ratio <= goal ? "met" : "MISSED");
}

void reportLimit(const char* step, int megabytes, double floorMs, double oursMs, double limitMs)
{
    std::printf("%-34s %4d MB  floor %9.2f ms  ours %9.2f ms  ratio %6.2f  goal <= %5.2f ms  %s\n", step,
                megabytes, floorMs, oursMs, oursMs / floorMs, limitMs, oursMs <= limitMs ? "met" : "MISSED");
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

    Bench bench{d};
    bench.editor.show();
    QPlainTextEdit bare;
    bare.setGeometry(bench.editor.c().editBox->geometry());
    bare.show();

    // The find after a "ß" on the second line: the upper-cased search must not
    // fall back to a slower path for it.
    {
        const QString sharp = QDir(folder.path()).filePath(QStringLiteral("grande-ss.Vrdn"));
        const QByteArray sharpBytes = makeDocument(10 * kMegabyte, true);
        if (!writeFile(sharp, sharpBytes)) {
            return 1;
        }
        const QString sharpText = decodeDiaryDocument(sharpBytes);
        std::vector<double> bareSharp, ours;
        for (int run = 0; run < runsFor(10); ++run) {
            bench.open(sharp);
            bareSharp.push_back(bareIndexOf(sharpText));
            ours.push_back(bench.findLastWord());
        }
        reportRatio("find the last word after a ß, 10 MB", bareSharp, ours, 1.3);
    }

    const std::vector<int> sizes =
        argc > 1 ? std::vector<int>{QByteArray(argv[1]).toInt()} : std::vector<int>{1, 10, 50, 100, 200};
    std::map<int, Figures> all;
    for (const int megabytes : sizes) {
        all[megabytes] = measureSize(bench, bare, folder.path(), megabytes, runsFor(megabytes));
        const Figures& f = all[megabytes];
        std::printf("Diary editor, %d MB document, %zu runs (medians)\n", megabytes, f.open.size());
        report("open (read, decode, show)", megabytes, median(f.bareOpen), median(f.open), 1.1);
        report("find the last word, before an edit", megabytes, median(f.bareIndexOf), median(f.findBefore),
               1.3);
        report("find the last word, after an edit", megabytes, median(f.findBefore), median(f.findAfter),
               1.3);
        reportLimit("replace click near the caret", megabytes, median(f.bareReplace), median(f.replaceNear),
                    5);
        // One find and the replacement's own insert, a millisecond or so.
        report("replace click far (against a find)", megabytes, median(f.farFind), median(f.replaceFar), 1.1);
        report("save (encode, write, sync, rename)", megabytes, median(f.bareSave), median(f.save), 3);
        reportLimit("first key after the open", megabytes, median(f.bareKey), median(f.keyAfterOpen), 5);
        reportLimit("first key after a find", megabytes, median(f.bareKey), median(f.keyAfterFind), 5);
        reportLimit("first key after a replace", megabytes, median(f.bareKey), median(f.keyAfterReplace), 5);
        std::printf("%-34s %4d MB  text %9.1f MB  added %9.1f MB  ratio %6.2f  goal <= %5.2f  %s\n",
                    "memory added by the open", megabytes, f.textMegabytes, median(f.memoryAdded),
                    median(f.memoryAdded) / f.textMegabytes, 1.6,
                    median(f.memoryAdded) / f.textMegabytes <= 1.6 ? "met" : "MISSED");
        std::printf("%-34s %4d MB  bare Qt %7.1f MB  ours with the heap trimmed %7.1f MB\n",
                    "memory added, for comparison", megabytes, median(f.bareMemoryAdded),
                    median(f.trimmedMemoryAdded));
        std::fflush(stdout);
    }
    if (all.count(10) && all.count(200)) {
        const double saveGrowth = median(all[200].save) / median(all[10].save);
        std::printf("%-34s 10 MB %8.1f ms  200 MB %8.1f ms  ratio %5.2f  goal <= 22  %s\n",
                    "save, 200 MB against 10 MB", median(all[10].save), median(all[200].save), saveGrowth,
                    saveGrowth <= 22 ? "met" : "MISSED");
        const double openGrowth = median(all[200].open) / median(all[10].open);
        const double bareGrowth = median(all[200].bareOpen) / median(all[10].bareOpen);
        std::printf("%-34s 10 MB %8.1f ms  200 MB %8.1f ms  ratio %5.2f  goal <= 25  %s (bare Qt %5.2f)\n",
                    "open, 200 MB against 10 MB", median(all[10].open), median(all[200].open), openGrowth,
                    openGrowth <= 25 ? "met" : "MISSED", bareGrowth);
    }
    platform::forms().shutdown();
    return 0;
}
