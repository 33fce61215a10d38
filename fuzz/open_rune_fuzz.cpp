#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstddef>
#include <cstdint>

#include "consultation/consultation_window.h"
#include "content/language.h"
#include "content/outcomes.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "main_window/rune_stamp.h"
#include "main_window/rune_view.h"
#include "program_harness.h"
#include "properties.h"

using namespace varendil;
using varendil::fuzz::check;

// "Abrir Runa" end to end: a real file with a fuzzed name and content, chosen in
// the open dialog, the view built and painted, then its "Cerrar".
//
// Input: a flags byte (bit 0 Spanish, bit 1 a name from the view table), a name
// byte (its length, or which table name), the name's bytes, then the content.

namespace {

QByteArray fileNameBytes(const std::uint8_t*& data, std::size_t& size, std::uint8_t flags, std::uint8_t pick)
{
    if (flags & 2) {
        return stampName(pick % kOutcomeCount).toUtf8();
    }
    const std::size_t length = std::min<std::size_t>(pick, size);
    QByteArray name(reinterpret_cast<const char*>(data), qsizetype(length));
    data += length;
    size -= length;
    name.replace('/', '_');
    name.replace('\0', '_');
    if (name.isEmpty() || name == "." || name == "..") {
        name.prepend('_');
    }
    return name;
}

bool writeRaw(const QByteArray& path, const QByteArray& content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, content.constData(), std::size_t(content.size())) == content.size();
    ::close(fd);
    return written;
}

bool consultLinksEnabled()
{
    ConsultationControls& k = ConsultationWindow::instance().c();
    return k.consultLink->isEnabled() && k.shuffleLink->isEnabled() && k.instruction->isEnabled();
}

void checkBackToTheMainWindow()
{
    MainWindow& main = MainWindow::instance();
    check(MainWindow::openViews().empty(), "no view is left open");
    check(main.visible(), "the main window is back");
    check(main.c().openCommand->visible(), "\"Abrir Runa\" is back");
    check(consultLinksEnabled(), "the consult links are enabled again");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::enteredProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    fuzz::Harness& h = fuzz::harness();
    const std::uint8_t flags = data[0];
    const std::uint8_t pick = data[1];
    data += 2;
    size -= 2;
    setLanguage(flags & 1 ? Language::Spanish : Language::Portuguese);
    const QByteArray nameBytes = fileNameBytes(data, size, flags, pick);
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));

    const QByteArray folder = QFile::encodeName(h.scratchFolder);
    const QByteArray rawPath = folder + '/' + nameBytes;
    if (!writeRaw(rawPath, content)) {
        return 0;  // a name the file system refuses, such as one too long
    }

    const QString name = QFile::decodeName(nameBytes);
    // Joined by hand: QDir would take a name beginning with a colon for a resource path.
    const QString chosen = h.scratchFolder + QLatin1Char('/') + name;
    MainWindow& main = MainWindow::instance();
    h.d.dialogs->files.push_back(chosen);
    fuzz::click(main.window(), fuzz::centreOf(main.c().openCommand));

    // The name reaches the program as text; one that does not come back to the
    // same bytes names another file, which is not there.
    const bool sameFile = QFile::encodeName(name) == nameBytes;
    const bool opens = sameFile && name.size() >= 4 && !name.startsWith(QLatin1Char('.'));
    const std::vector<MainWindow*> views = MainWindow::openViews();
    check(views.size() == (opens ? 1u : 0u), "a view opens exactly when the file can be named");
    check(h.d.messageBox->shown.empty(), "opening a stamp shows no message");
    check(main.fileName() == chosen, "the chosen path is kept");

    if (opens) {
        MainWindow& view = *views.front();
        check(!main.visible(), "the view takes the main window's place");
        check(view.c().dateLine->caption() == stampFirstLine(content.left(kStampHeadBytes)),
              "the date label is the decoder's line");
        check(view.c().dateLine->caption() == stampFirstLine(content),
              "the date label ignores bytes past 4 KiB");
        check(main.caption() == name.left(name.size() - 4),
              "the main window is named after the file's title");
        if (const std::optional<int> shownOutcome = outcomeOfStampName(name)) {
            const PictureWindow window = outcome(*shownOutcome).window;
            const bool shown =
                window == PictureWindow::None
                    ? view.c().photographs[std::size_t(photographSlot(*shownOutcome))]->visible()
                    : pictureWindowShown(window);
            check(shown, "the outcome of the file's name is on display");
        }
        const QImage painted = view.window()->grab().toImage();
        check(!painted.isNull(), "the view paints");
        fuzz::click(view.window(), fuzz::centreOf(view.c().closeCommand));
    }
    checkBackToTheMainWindow();

    ::unlink(rawPath.constData());
    h.d.messageBox->shown.clear();
    h.d.dialogs->opened.clear();
    h.d.dialogs->files.clear();
    return 0;
}
