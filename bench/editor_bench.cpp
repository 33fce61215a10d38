// The diary editor with a 10 MB document: open it, find its last word and save
// it, through the editor's own commands, with every outside service a double.
// Prints each step's median time against its goal.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/module1.h"
#include "editor/frm_edito1.h"
#include "editor/frm_find.h"
#include "platform/form.h"
#include "testkit/doubles.h"

namespace {

using namespace varendil;

constexpr qint64 kDocumentBytes = 10 * 1024 * 1024;
constexpr int kRuns = 5;

// Lines of diary prose with accents, each ended by CR LF, then one last word.
QByteArray makeDocument()
{
    const QByteArray line =
        QStringLiteral("Hoy saqué Fehu invertida y pensé en lo que dejé atrás; mañana volveré a tirar.\r\n")
            .toUtf8();
    QByteArray bytes;
    bytes.reserve(kDocumentBytes + line.size());
    while (bytes.size() < kDocumentBytes) {
        bytes += line;
    }
    bytes += "Othila\r\n";
    return bytes;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char* step, const std::vector<double>& ms, double goal)
{
    const double m = median(ms);
    std::printf("%-34s median %8.1f ms  (best %7.1f, worst %7.1f)  goal < %4.0f ms  %s\n", step, m,
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), goal,
                m < goal ? "met" : "MISSED");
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

    const QString source = QDir(folder.path()).filePath(QStringLiteral("grande.Vrdn"));
    const QString target = QDir(folder.path()).filePath(QStringLiteral("copia.Vrdn"));
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeDocument()) < kDocumentBytes) {
            std::fprintf(stderr, "cannot write the document\n");
            return 1;
        }
    }

    frmEdito1& editor = frmEdito1::DefaultInstance();
    editor.Show();
    frmFind& find = frmFind::DefaultInstance();
    std::vector<double> openMs, findMs, saveMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        // Each open follows an unchanged open, so no question comes first.
        d.dialogs->files.push_back(source);
        clock.start();
        editor.Abrir_Click(0);
        QCoreApplication::processEvents();
        openMs.push_back(clock.nsecsElapsed() / 1e6);

        editor.c().txtEdit->setSelStart(0);
        find.c().txtFind->setText(QStringLiteral("othila"));
        clock.start();
        find.cmdFind_Click();
        findMs.push_back(clock.nsecsElapsed() / 1e6);
        if (editor.c().txtEdit->SelText() != QStringLiteral("Othila")) {
            std::fprintf(stderr, "the last word was not found\n");
            return 1;
        }

        d.dialogs->files.push_back(target);
        clock.start();
        editor.Label2_Click();
        saveMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    if (!d.messageBox->shown.empty() && d.messageBox->shown.back().style != 257) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(d.messageBox->shown.back().text));
        return 1;
    }

    std::printf("Diary editor, %.1f MB document, %d runs\n", kDocumentBytes / 1048576.0, kRuns);
    report("open (read, decode, show)", openMs, 300);
    report("find the last word", findMs, 50);
    report("save (encode, write, rename)", saveMs, 200);
    platform::forms().shutdown();
    return 0;
}
