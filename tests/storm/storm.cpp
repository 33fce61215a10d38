/*
 * Runs a seeded random storm of user input against the whole program to catch crashes, hangs and
 * broken rules. start() seeds the chosen folder with sample files, begins closing any popup or
 * modal every 20 ms and starts the App. Each step() picks a shown window and sends it a click,
 * drag, key, typed text or close, or jumps the scheduler's time. It then processes events and
 * returns the first rule invariants() finds broken, or an empty string. Every event goes into a
 * bounded trail that account() prints, and Watchdog prints it from another thread on a hang or a
 * fatal signal.
 */
#include "storm/storm.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/app.h"
#include "content/language.h"
#include "platform/form.h"
#include "platform/geometry.h"

namespace varendil::storm {

using namespace platform;

namespace {

// The program's timers run at 40, 45 and 50 seconds; the jumps land on and past them.
constexpr int kTimerJumps[] = {40'000, 45'000, 50'000, 40'001, 45'001, 50'001, 60'000};

// Keys pressed one at a time by keyEvent, with random modifiers.
const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,    Qt::Key_Tab,  Qt::Key_Backtab,
                         Qt::Key_Space,  Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right,
                         Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Home,      Qt::Key_End,  Qt::Key_PageDown,
                         Qt::Key_F1,     Qt::Key_F3,     Qt::Key_F4,        Qt::Key_F10,  Qt::Key_A,
                         Qt::Key_C,      Qt::Key_F,      Qt::Key_H,         Qt::Key_N,    Qt::Key_O,
                         Qt::Key_P,      Qt::Key_S,      Qt::Key_V,         Qt::Key_X,    Qt::Key_Z};

// typeText joins one to four of these at random. They include non-ASCII letters, a character
// QString stores as a surrogate pair, a tab, a newline and characters some file systems forbid in
// names.
const QString kTypedPieces[] = {
    QStringLiteral("Hoy "),        QStringLiteral("sábado, "),  QStringLiteral("ação "),
    QStringLiteral("ñandú "),      QStringLiteral("€ “runa” "), QStringLiteral("𝄞"),
    QStringLiteral("\t"),          QStringLiteral("línea\n"),   QStringLiteral("x"),
    QStringLiteral("|*?\"<>/\\ "), QStringLiteral("Fehu.Vrd"),  QStringLiteral("0123456789"),
};

// Both sides are compared in canonical form, so links and ".." cannot hide where a path lies. An
// unresolvable folder never matches, while a path whose folder does not exist yet falls back to
// its absolute form. The added '/' keeps "/tmp/pq/x" from counting as inside "/tmp/p".
bool inside(const QString& path, const QString& folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    QString at = QFileInfo(path).absolutePath();
    const QString canonicalAt = QFileInfo(at).canonicalFilePath();
    if (!canonicalAt.isEmpty()) {
        at = canonicalAt;
    }
    return !canonicalFolder.isEmpty() &&
           (at == canonicalFolder || at.startsWith(canonicalFolder + QLatin1Char('/')));
}

QString describe(const QWidget* w)
{
    // The object name when there is one, otherwise the class name, for the trail.
    QString name = w->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(w->metaObject()->className());
    }
    return name;
}

// Forms reported as shown, tested through isShownWithoutLoading.
std::vector<Form*> shownForms()
{
    std::vector<Form*> shown;
    for (Form* form : forms().all()) {
        if (form->isShownWithoutLoading()) {
            shown.push_back(form);
        }
    }
    return shown;
}

}  // namespace

Storm::Storm(std::uint64_t seed, doubles::Doubles& d, StormFolders folders)
    : seed_(seed), rng_(seed), d_(d), folders_(std::move(folders))
{
}

// closer_ has qApp as parent yet is deleted here, so its timer stops with the storm; deleting a
// QObject takes it out of its parent's children.
Storm::~Storm()
{
    delete closer_;
}

// Files of each kind the random file dialogs hand back: a file, a folder and a named pipe, beside
// two names that are never created. The closing timer is started before App::start() so that a
// popup or modal opened from then on is closed within about 20 ms.
void Storm::start()
{
    const QDir chosen(folders_.chosen);
    QFile stamp(chosen.filePath(QStringLiteral("Fehu.Vrd")));
    if (stamp.open(QIODevice::WriteOnly)) {
        stamp.write("Dia 12/12/2026    Hora: 18:21:29\r\n");
    }
    QFile notes(chosen.filePath(QStringLiteral("diario.txt")));
    if (notes.open(QIODevice::WriteOnly)) {
        notes.write("Día: 12/12/2026\r\nUna nota.\r\n");
    }
    chosen.mkdir(QStringLiteral("carpeta.Vrd"));
    ::mkfifo(QFile::encodeName(chosen.filePath(QStringLiteral("tubo.Vrd"))).constData(), 0644);
    closer_ = new QTimer(qApp);
    closer_->setInterval(20);
    QObject::connect(closer_, &QTimer::timeout, [this] { closeWaitingWindows(); });
    closer_->start();
    note(QStringLiteral("start"));
    App::start();
}

void Storm::closeWaitingWindows()
{
    // A drag of selected text waits for its drop in a loop of its own; the
    // storm's pointer never lets go there on a real X server.
    QDrag::cancel();
    // A popup is closed but is not reported as a broken rule.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        note(QStringLiteral("a %1 popped up; closed").arg(describe(popup)));
        popup->close();
    }
    // A modal widget is recorded in bypassingDialogs_, which invariants() reports as a broken
    // rule.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        note(QStringLiteral("a modal %1 appeared; closed").arg(describe(modal)));
        bypassingDialogs_ << describe(modal);
        modal->close();
    }
}

QStringList Storm::trail() const
{
    // A copy under the lock, because the watchdog thread reads the trail through account() while
    // the storm writes it.
    std::lock_guard lock(trailMutex_);
    return trail_;
}

void Storm::note(const QString& line)
{
    std::lock_guard lock(trailMutex_);
    // Each line starts with the current event number, e.g. "12: key …".
    trail_.append(QStringLiteral("%1: %2").arg(events_).arg(line));
    // A long run keeps the recent past only, so the storm's own memory stays level.
    if (trail_.size() > 4000) {
        // When the trail passes 4000 lines the oldest 2000 go, so 4001 lines become 2001.
        trail_.erase(trail_.begin(), trail_.begin() + 2000);
    }
}

void Storm::answerDialogsAtRandom()
{
    const QDir chosen(folders_.chosen);
    // The first entry is an empty answer rather than a path.
    const std::optional<QString> files[] = {
        std::nullopt,
        chosen.filePath(QStringLiteral("Fehu.Vrd")),
        chosen.filePath(QStringLiteral("diario.txt")),
        chosen.filePath(QStringLiteral("falta.Vrd")),
        chosen.filePath(QStringLiteral("carpeta.Vrd")),
        chosen.filePath(QStringLiteral("tubo.Vrd")),
        chosen.filePath(QStringLiteral("nuevo.txt")),
    };
    // Each queue is topped up to two answers, so any dialog the next event opens finds one
    // waiting.
    while (d_.dialogs->files.size() < 2) {
        d_.dialogs->files.push_back(files[below(int(std::size(files)))]);
    }
    const MessageBoxAnswer answers[] = {MessageBoxAnswer::Ok, MessageBoxAnswer::Cancel, MessageBoxAnswer::Yes,
                                        MessageBoxAnswer::No};
    while (d_.messageBox->answers.size() < 2) {
        d_.messageBox->answers.push_back(answers[below(4)]);
    }
    while (d_.dialogs->colors.size() < 2) {
        // 30% an empty answer, otherwise a random colour taken below 0x1000000.
        d_.dialogs->colors.push_back(chance(0.3) ? std::nullopt
                                                 : std::optional<OleColor>(OleColor(below(0x1000000))));
    }
    while (d_.dialogs->fonts.size() < 2) {
        d_.dialogs->fonts.push_back(chance(0.5));
    }
    while (d_.dialogs->printers.size() < 2) {
        d_.dialogs->printers.push_back(chance(0.5));
    }
    // The system's dialogs may leave the current directory where the user went.
    if (chance(0.02)) {
        const bool there = chance(0.5);
        QDir::setCurrent(there ? folders_.chosen : folders_.program);
        note(QStringLiteral("current directory %1")
                 .arg(there ? QStringLiteral("chosen") : QStringLiteral("program")));
    }
}

void Storm::restartAfterEnd()
{
    ++restarts_;
    note(QStringLiteral("the program ended; start again"));
    // The old forms are shut down and their deferred deletions flushed before the new start, so no
    // widget of the ended run survives.
    forms().shutdown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Reset so step() does not restart again on the next event; typed_ is cleared because its
    // boxes belonged to the ended run.
    d_.program->quitCalls = 0;
    typed_.clear();
    setLanguage(Language::Portuguese);
    App::start();
}

QWidget* Storm::pickWindow()
{
    const std::vector<Form*> shown = shownForms();
    // No shown window gives nullptr, which step() answers with a time jump.
    if (shown.empty()) {
        return nullptr;
    }
    return shown[std::size_t(below(int(shown.size())))]->window();
}

QPoint Storm::pickPoint(QWidget* window, QString& where)
{
    // One time in five a point anywhere in the window. Otherwise a point on a visible child of
    // non-zero size: half the time its centre, half a random point. qMax(1, …) keeps the range
    // positive for a window of zero size.
    if (chance(0.2)) {
        where = QStringLiteral("window");
        return QPoint(below(qMax(1, window->width())), below(qMax(1, window->height())));
    }
    std::vector<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isVisibleTo(window) && child->width() > 0 && child->height() > 0) {
            controls.push_back(child);
        }
    }
    if (controls.empty()) {
        where = QStringLiteral("window");
        return QPoint(below(qMax(1, window->width())), below(qMax(1, window->height())));
    }
    QWidget* control = controls[std::size_t(below(int(controls.size())))];
    where = describe(control);
    const QPoint local =
        chance(0.5) ? control->rect().center() : QPoint(below(control->width()), below(control->height()));
    const QPoint at = control->mapTo(window, local);
    // Part of a control may lie past the window's edge, where no pointer reaches.
    return QPoint(qBound(0, at.x(), window->width() - 1), qBound(0, at.y(), window->height() - 1));
}

void Storm::mouseEvent(QWidget* window)
{
    // The event may destroy the window, so target is checked before any later event is sent to it.
    QPointer<QWidget> target(window);
    QString where;
    const QPoint at = pickPoint(window, where);
    const Qt::MouseButton button = chance(0.85) ? Qt::LeftButton : Qt::RightButton;
    const QString title = describe(window);
    const auto point = [&](QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); };
    // Five kinds chosen at random: click, double click, press held for a time, drag and move.
    switch (below(5)) {
        case 0:
            note(QStringLiteral("click %1 %2 %3 %4").arg(title, where, point(at)).arg(int(button)));
            QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, at);
            break;
        case 1:
            note(QStringLiteral("double click %1 %2 %3").arg(title, where, point(at)));
            QTest::mouseDClick(window->windowHandle(), button, Qt::NoModifier, at);
            break;
        case 2: {
            // Half the presses are short, under 400 ms, and half may last up to 8000 ms. The
            // scheduler's time advances while the button is down, so timers fire mid-press.
            const int held = chance(0.5) ? below(400) : below(8000);
            note(QStringLiteral("press %1 %2 %3 held %4 ms").arg(title, where, point(at)).arg(held));
            QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, at);
            d_.scheduler->advance(held);
            if (target && target->windowHandle()) {
                QTest::mouseRelease(target->windowHandle(), button, Qt::NoModifier, at);
            }
            break;
        }
        case 3: {
            QString whereTo;
            const QPoint to = pickPoint(window, whereTo);
            note(QStringLiteral("drag %1 %2 %3 to %4 %5").arg(title, where, point(at), whereTo, point(to)));
            QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, at);
            const int steps = 2 + below(5);
            for (int i = 1; i <= steps && target && target->windowHandle(); ++i) {
                // Steps along a straight line: from (0,0) to (30,60) in 3 steps gives (10,20),
                // (20,40) and (30,60).
                QTest::mouseMove(target->windowHandle(), at + (to - at) * i / steps);
                d_.scheduler->advance(below(200));
            }
            if (target && target->windowHandle()) {
                QTest::mouseRelease(target->windowHandle(), button, Qt::NoModifier, to);
            }
            break;
        }
        default:
            note(QStringLiteral("move %1 %2 %3").arg(title, where, point(at)));
            QTest::mouseMove(window->windowHandle(), at);
            break;
    }
}

void Storm::keyEvent(QWidget* window)
{
    const Qt::Key key = kKeys[below(int(std::size(kKeys)))];
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Each modifier is drawn on its own: Control 25%, Shift 10%, Alt 5%.
    if (chance(0.25)) {
        modifiers |= Qt::ControlModifier;
    }
    if (chance(0.1)) {
        modifiers |= Qt::ShiftModifier;
    }
    if (chance(0.05)) {
        modifiers |= Qt::AltModifier;
    }
    note(QStringLiteral("key %1 %2 modifiers %3").arg(describe(window)).arg(int(key)).arg(int(modifiers)));
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void Storm::typeText(QWidget* window)
{
    QString text;
    for (int n = 1 + below(4); n > 0; --n) {
        text += kTypedPieces[below(int(std::size(kTypedPieces)))];
    }
    // The focused box's text is taken before typing, so only a change this event made is recorded.
    QPlainTextEdit* box = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    const QString before = box ? box->toPlainText() : QString();
    note(QStringLiteral("type into %1: %2").arg(describe(window), text.toHtmlEscaped()));
    QPointer<QWidget> target(window);
    // Each QChar is its own key event, so a surrogate pair goes as two separate halves.
    for (const QChar ch : text) {
        if (!target || !target->windowHandle()) {
            break;
        }
        // Newline and tab become their keys, ASCII letters and digits the key code of their upper
        // case, and anything else Key_unknown carrying the character as text.
        const Qt::Key key = ch == QLatin1Char('\n')                        ? Qt::Key_Return
                            : ch == QLatin1Char('\t')                      ? Qt::Key_Tab
                            : ch.unicode() < 0x80 && ch.isLetterOrNumber() ? Qt::Key(ch.toUpper().unicode())
                                                                           : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target->windowHandle(), key, QString(ch), Qt::NoModifier);
    }
    // The diary editor keeps a document; other text boxes (find, replace) keep none.
    const bool document = box && box->window()->objectName() == QLatin1String("diaryEditor");
    if (document && box->toPlainText() != before) {
        // Records the text with the message and write counts seen so far, so invariants() can tell
        // whether a question or a save came after it.
        typed_.push_back({box, box->toPlainText(), messagesSeen_, writesSeen_});
    }
}

void Storm::advanceTime()
{
    // Half the jumps land on or just past a timer's interval; the rest are under 5000 ms.
    const int ms = chance(0.5) ? kTimerJumps[below(int(std::size(kTimerJumps)))] : below(5000);
    note(QStringLiteral("time passes %1 ms").arg(ms));
    d_.scheduler->advance(ms);
}

QString Storm::step()
{
    ++events_;
    // The program asked to quit during the last event, so it is started again before anything else
    // is sent.
    if (d_.program->quitCalls > 0) {
        restartAfterEnd();
    } else if (shownForms().empty() && chance(0.05)) {
        // Every window loaded is hidden: nothing is left for the user to reach.
        QStringList loaded;
        for (Form* form : forms().all()) {
            if (form->isLoaded()) {
                loaded << form->name();
            }
        }
        ++stranded_;
        note(QStringLiteral("no window shown; loaded and hidden: %1").arg(loaded.join(QLatin1Char(' '))));
        restartAfterEnd();
    }
    answerDialogsAtRandom();
    // Each typed text is brought up to date before the event, so invariants() compares the box
    // after this event with its state just before it.
    for (Typed& t : typed_) {
        if (t.box) {
            t.text = t.box->toPlainText();
        }
    }
    QWidget* window = pickWindow();
    // Kinds 0-7 jump time (8%), 8-69 use the mouse (62%), 70-81 press a key (12%) and 82-98 type
    // (17%). 99 closes the window (1%) only when desktopClose is set, and types otherwise.
    const int kind = below(100);
    if (!window || kind < 8) {
        advanceTime();
    } else if (kind < 70) {
        mouseEvent(window);
    } else if (kind < 82) {
        keyEvent(window);
    } else if (kind < 99 || !desktopClose) {
        typeText(window);
    } else {
        note(QStringLiteral("close %1").arg(describe(window)));
        window->close();
    }
    // Posted work and deferred deletions are flushed first, so the invariants see the state the
    // event left.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString broken = invariants();
    // The doubles' records are let go, those the invariants need counted first, so a
    // long run does not grow by them.
    messagesSeen_ += d_.messageBox->shown.size();
    writesSeen_ += d_.files->written.size();
    fileDialogsSeen_ += d_.dialogs->opened.size();
    d_.messageBox->shown.clear();
    d_.files->written.clear();
    d_.dialogs->opened.clear();
    d_.printer->printed.clear();
    d_.shell->opened.clear();
    d_.music->played.clear();
    d_.windowShape->regions.clear();
    return broken;
}

// Returns the first broken rule found, or an empty string.
QString Storm::invariants()
{
    if (d_.program->quitCalls > 0) {
        // The program ended; nothing of it may still be on the screen.
        if (!shownForms().empty() && forms().loadedCount() > 0) {
            return QStringLiteral("the program ended with %1 window(s) still shown").arg(shownForms().size());
        }
        return QString();
    }
    if (forms().loadedCount() == 0) {
        return QStringLiteral("every window is unloaded, yet the program did not end");
    }
    // Each shown form must sit where its twips position converts to in pixels.
    if (checkPlacement) {
        for (Form* form : shownForms()) {
            const QPoint placed(twipsToPixels(form->leftTwips()), twipsToPixels(form->topTwips()));
            if (form->window()->pos() != placed) {
                return QStringLiteral("window %1 lies at (%2,%3), placed at (%4,%5)")
                    .arg(form->name())
                    .arg(form->window()->pos().x())
                    .arg(form->window()->pos().y())
                    .arg(placed.x())
                    .arg(placed.y());
            }
        }
    }
    if (!bypassingDialogs_.isEmpty()) {
        return QStringLiteral("a dialog opened past the dialog services: %1")
            .arg(bypassingDialogs_.join(QLatin1Char(' ')));
    }
    for (const QString& path : d_.files->written) {
        if (!inside(path, folders_.program) && !inside(path, folders_.chosen)) {
            return QStringLiteral("a file was written outside the program's and the chosen folders: %1")
                .arg(path);
        }
    }
    for (const Typed& t : typed_) {
        // This step's records are not yet in the totals, so they are added here.
        const bool asked = messagesSeen_ + d_.messageBox->shown.size() > t.questionsBefore;
        const bool saved = writesSeen_ + d_.files->written.size() > t.writesBefore;
        // A text the user's own edit took away (a deletion, a replacement of the
        // selection, an undo) comes back with undo or redo; one the program threw
        // away does not, for the program's writes clear both.
        const bool recoverable =
            t.box && (t.box->document()->isUndoAvailable() || t.box->document()->isRedoAvailable());
        // A text is lost when its box is gone, or when the box is now empty though it held text
        // before this event and neither undo nor redo can bring that back.
        const bool gone = !t.box || (t.box->toPlainText().isEmpty() && !t.text.isEmpty() && !recoverable);
        if (gone && !asked && !saved) {
            return QStringLiteral("typed text is gone without a question: \"%1\"").arg(t.text.left(80));
        }
    }
    // Destroyed boxes are dropped only after their loss was checked once.
    std::erase_if(typed_, [](const Typed& t) { return !t.box; });
    return QString();
}

namespace {

// The storm that fatal signals report on: set by reportCrashes and cleared when the Watchdog is
// destroyed.
const Storm* watched = nullptr;

// Best effort on the way down: the trail is what makes a crash reproducible.
void printAccount()
{
    // The flag keeps the account to one print when a signal handler and the sanitizer callback
    // both run.
    static std::atomic<bool> printed{false};
    if (watched && !printed.exchange(true)) {
        const QByteArray text = (QStringLiteral("storm: the program crashed\n") + account(*watched)).toUtf8();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
        std::fflush(stderr);
    }
}

extern "C" void onFatalSignal(int signal)
{
    // The default action is restored and the signal raised again, so the process still ends by
    // that same signal.
    printAccount();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

// A weak declaration: null unless a sanitizer runtime is linked in, which is checked before the
// call.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

Watchdog::Watchdog(const Storm& storm, std::chrono::seconds limit)
    : storm_(storm), limit_(limit), thread_([this] {
          using namespace std::chrono;
          // Polls every 200 ms; startedMs_ below zero means no event is running. An event past
          // limit_ has the trail printed and the process aborted, so a hang is caught within about
          // limit_ plus 200 ms.
          while (!stop_) {
              std::this_thread::sleep_for(milliseconds(200));
              const std::int64_t started = startedMs_;
              const std::int64_t now =
                  duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
              if (started >= 0 && now - started > duration_cast<milliseconds>(limit_).count()) {
                  const QByteArray text =
                      (QStringLiteral("storm: one event ran past %1 s (a hang)\n").arg(limit_.count()) +
                       account(storm_))
                          .toUtf8();
                  std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
                  std::fflush(stderr);
                  std::abort();
              }
          }
      })
{
}

Watchdog::~Watchdog()
{
    // The thread may sleep up to 200 ms before it sees stop_, and join waits for it.
    stop_ = true;
    thread_.join();
    watched = nullptr;
}

void Watchdog::reportCrashes()
{
    watched = &storm_;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(signal, onFatalSignal);
    }
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(printAccount);
    }
}

void Watchdog::eventStarts()
{
    using namespace std::chrono;
    // The caller brackets each event with eventStarts and eventEnds; the value is steady-clock
    // milliseconds, compared against the same clock in the watching thread.
    startedMs_ = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Watchdog::eventEnds()
{
    startedMs_ = -1;
}

QString account(const Storm& storm, int lastLines)
{
    const QStringList trail = storm.trail();
    // The header names the seed and event number with the environment settings that replay this
    // run.
    QString text =
        QStringLiteral("storm seed %1, event %2 (rerun: VARENDIL_STORM_SEEDS=%1 VARENDIL_STORM_EVENTS=%2)\n")
            .arg(storm.seed())
            .arg(storm.events());
    text += QStringLiteral("last %1 of %2 events:\n")
                .arg(qMin<qsizetype>(lastLines, trail.size()))
                .arg(trail.size());
    // Only the tail: with 4000 lines and lastLines 50, printing starts at index 3950; with fewer
    // lines than lastLines, at 0.
    for (qsizetype i = qMax<qsizetype>(0, trail.size() - lastLines); i < trail.size(); ++i) {
        text += QStringLiteral("  ") + trail[i] + QLatin1Char('\n');
    }
    return text;
}

std::vector<std::uint64_t> stormSeeds()
{
    const QByteArray given = qgetenv("VARENDIL_STORM_SEEDS");
    // Unset or empty gives the default seeds.
    if (given.isEmpty()) {
        return {1, 2, 3, 5, 8, 13};
    }
    std::vector<std::uint64_t> seeds;
    // A comma list whose parts are trimmed and parsed on their own; an unparsable part is skipped,
    // so "7, x,9" gives {7, 9} and an all-bad list gives none.
    for (const QByteArray& part : given.split(',')) {
        bool ok = false;
        const qulonglong seed = part.trimmed().toULongLong(&ok);
        if (ok) {
            seeds.push_back(seed);
        }
    }
    return seeds;
}

int stormEvents(int fallback)
{
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("VARENDIL_STORM_EVENTS", &ok);
    // An unset, non-numeric, zero or negative value gives fallback.
    return ok && given > 0 ? given : fallback;
}

long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The second field is resident pages; it stays 0 if the file cannot be read.
    statm >> pages >> resident;
    // Pages times the page size in KiB: 4096-byte pages make 1000 pages 4000 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace varendil::storm
