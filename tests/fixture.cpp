/*
 * Sets up and tears down the program under test around each test, and provides mouse helpers that
 * send real events to a window's native handle. SetUp prepares two temporary folders, installs the
 * doubles over them and makes the program folder current. TearDown waits for background work,
 * shuts the forms down and runs pending deletions before restoring directory and language.
 * WithoutSuperuserRights drops a superuser's identity for its lifetime and takes it back in its
 * destructor.
 */
#include "fixture.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThreadPool>

#include "app/app.h"
#include "consultation/consultation_window.h"
#include "content/language.h"
#include "welcome/welcome_window.h"

namespace varendil::testing {

void ProgramTest::SetUp()
{
    ASSERT_TRUE(programDir.isValid());
    // Recorded before the change of directory below, so TearDown can return to it.
    startDirectory = QDir::currentPath();
    ASSERT_TRUE(installedDir.isValid());
    for (const char* music : {"inmaternalgrace.mp3", "Cheerio.mp3"}) {
        QFile file(QDir(installedDir.path()).filePath(QString::fromLatin1(music)));
        // Opening for writing and closing at scope end leaves an empty file of that name.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    d = platform::doubles::installDoubles(programDir.path(), installedDir.path());
    QDir::setCurrent(programDir.path());
    setLanguage(Language::Portuguese);
}

void ProgramTest::TearDown()
{
    // As the program's own end does: the font list may still be in the reading.
    QThreadPool::globalInstance()->waitForDone();
    platform::forms().shutdown();
    // Runs the deletions queued with deleteLater during shutdown, so none of this test's windows
    // outlive it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(startDirectory);
    setLanguage(Language::Portuguese);
}

void ProgramTest::startProgram()
{
    App::start();
}

void ProgramTest::enterProgram()
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    click(about.window(), centreOf(about.c().enterLink));
}

void ProgramTest::scriptStoneGrid()
{
    // Pushes two values per stone, from column k % 7 and row k / 7, so 42 stones fill six rows of
    // seven. Stone 9, for instance, takes column 2 and row 1.
    for (int k = 0; k < 42; ++k) {
        d.random->values.push_back((k % 7 * 1050 + 0.5) / 6325);
        d.random->values.push_back((k / 7 * 1040 + 0.5) / 6280);
    }
}

void ProgramTest::layOutStoneGrid()
{
    scriptStoneGrid();
    ConsultationWindow& consultation = ConsultationWindow::instance();
    click(consultation.window(), centreOf(consultation.c().consultLink));
}

void ProgramTest::clickStone(int stone)
{
    ConsultationWindow& consultation = ConsultationWindow::instance();
    click(consultation.window(), centreOf(consultation.c().stones[std::size_t(stone)]));
}

void ProgramTest::drawAlone(int stone)
{
    ConsultationWindow& consultation = ConsultationWindow::instance();
    platform::Image* s = consultation.c().stones[std::size_t(stone)];
    s->moveTwips(9000, 100);
    click(consultation.window(), centreOf(s));
}

WithoutSuperuserRights::WithoutSuperuserRights() : previousDataHome_(qgetenv("XDG_DATA_HOME"))
{
    // Nothing changes for an ordinary user, and switched_ stays false.
    if (::geteuid() != 0) {
        return;
    }
    // The folder goes to nobody before the identity switch, since nobody could not chown it
    // afterwards. XDG_DATA_HOME moves only if that worked.
    if (data_.isValid() && ::chown(QFile::encodeName(data_.path()).constData(), kNobody, kNobody) == 0) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
    }
    // The real user changes too, for the checks that ask for it; the saved one
    // stays the superuser's, to come back to.
    switched_ = ::setresuid(kNobody, kNobody, 0) == 0;
}

WithoutSuperuserRights::~WithoutSuperuserRights()
{
    // Only a switch that succeeded is undone, which the kept saved id allows. The temporary folder
    // is removed after this body, once the identity is back.
    if (switched_) {
        [[maybe_unused]] const int restored = ::setresuid(0, 0, 0);
    }
    qputenv("XDG_DATA_HOME", previousDataHome_);
}

QPoint twipsPoint(int x, int y)
{
    return QPoint(platform::twipsToPixels(x), platform::twipsToPixels(y));
}

void click(QWidget* window, QPoint pixels, Qt::MouseButton button)
{
    QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, pixels);
}

void press(QWidget* window, QPoint pixels, Qt::MouseButton button)
{
    QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, pixels);
}

void release(QWidget* window, QPoint pixels, Qt::MouseButton button)
{
    QTest::mouseRelease(window->windowHandle(), button, Qt::NoModifier, pixels);
}

void moveTo(QWidget* window, QPoint pixels)
{
    QTest::mouseMove(window->windowHandle(), pixels);
}

QPoint centreOf(const QWidget* control)
{
    // Maps the control's own centre into its top-level window's coordinates, which the click
    // helpers expect.
    return control->mapTo(control->window(), control->rect().center());
}

}  // namespace varendil::testing
