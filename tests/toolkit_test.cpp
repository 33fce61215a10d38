/*
 * Tests the form toolkit through a small probe window. Covered are loading on first touch of a
 * control, unload, timers driven by the fixture's advance(), activation, mouse routing and clicks,
 * label wrapping and twip conversion. Also covered are the random generator, the common dialog and
 * the program folder choice. The last tests cover autosized captions measured while the font list
 * is read on another thread. ProbeForm counts each call of its handlers in plain members of the
 * form, so the tests can assert exact numbers even across an unload.
 */
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "fixture.h"
#include "platform/common_dialog.h"
#include "platform/old_random.h"

namespace varendil::testing {
namespace {

using namespace platform;

// Controls of the probe window. The timer is owned here through unique_ptr, so discarding the
// controls also drops it; the labels are children of the window widget.
struct ProbeControls {
    Label* caption = nullptr;
    Label* unhandled = nullptr;
    std::unique_ptr<Timer> ticker;
};

// A small window with a counter that lives in the form object, not in the
// controls, to see what an unload keeps.
class ProbeForm : public FormOf<ProbeControls> {
public:
    ProbeForm() : FormOf(QStringLiteral("Probe")) {}
    // These counters belong to the form object, not to its controls, so they keep their values
    // through unload and reload.
    int loads = 0;
    int unloads = 0;
    int activations = 0;
    int ticks = 0;
    int formMoves = 0;
    // When set, onUnload calls unload() again, to show that an unload in progress is not
    // re-entered.
    bool unloadAgainInHandler = false;

protected:
    Design design() const override
    {
        return Design{3000, 2000, QStringLiteral("Probe"), kSysButtonHighlight, {}};
    }
    void buildControls(ProbeControls& c, QWidget* w) override
    {
        c.caption = new Label(w);
        // At 15 twips a pixel, each label is 100 pixels wide and 40 high, caption on the left half
        // and unhandled on the right. The font-list tests expect this 100 by 40 as the designed
        // size.
        c.caption->moveTwips(0, 0, 1500, 600);
        c.caption->setCaption(QStringLiteral("design"));
        // This label gets no mouse handlers. The tests use it as a place where a move must not
        // reach the form and where a release ends no click.
        c.unhandled = new Label(w);
        c.unhandled->moveTwips(1500, 0, 1500, 600);
        // It ticks every 1000 ms once the form is loaded: 3500 ms of advance gives three ticks.
        c.ticker = std::make_unique<Timer>(*this, 1000, true);
        c.ticker->onTimer = [this] { ++ticks; };
    }
    void onLoad() override { ++loads; }
    void onUnload() override
    {
        ++unloads;
        if (unloadAgainInHandler) {
            unload();
        }
    }
    void onActivate() override { ++activations; }
    void onMouseMove(const MouseArgs&) override { ++formMoves; }
};

class ToolkitTest : public ProgramTest {};

TEST_F(ToolkitTest, TouchingAControlLoadsTheWindowHidden)
{
    ProbeForm probe;
    // c() is not called yet here, so nothing has loaded the window.
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_EQ(probe.c().caption->caption(), QStringLiteral("design"));
    EXPECT_TRUE(probe.isLoaded());
    EXPECT_EQ(probe.loads, 1);
    EXPECT_FALSE(probe.visible());
}

TEST_F(ToolkitTest, UnloadDiscardsControlsButKeepsTheFormsOwnVariables)
{
    ProbeForm probe;
    probe.c().caption->setCaption(QStringLiteral("changed"));
    // After unload, the next c() builds new controls from buildControls. That is why the caption
    // reads "design" again and loads reaches 2.
    probe.unload();
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_EQ(probe.unloads, 1);
    EXPECT_EQ(probe.c().caption->caption(), QStringLiteral("design"));
    EXPECT_EQ(probe.loads, 2);
}

// The style named its cached pieces after each window's own palettes, new at
// every load; the pixmap cache kept every name for good, even once cleared,
// and a long run grew by them.
TEST_F(ToolkitTest, StylePiecesNamedForAWindowDoNotPileUpInThePixmapCache)
{
    ProbeForm probe;
    for (int load = 0; load < 3; ++load) {
        probe.show();
        // Rendering the shown window makes the style draw and cache its pieces for this window's
        // palettes.
        static_cast<void>(probe.window()->grab());
        probe.unload();
    }
    EXPECT_FALSE(QPixmapCache::insert(QStringLiteral("piece of a window"), QPixmap(16, 16)));
    QPixmap found;
    EXPECT_FALSE(QPixmapCache::find(QStringLiteral("piece of a window"), &found));
}

TEST_F(ToolkitTest, UnloadOfAnUnloadedOrUnloadingWindowDoesNothing)
{
    ProbeForm probe;
    // Unloading a window that was never loaded runs no onUnload.
    probe.unload();
    EXPECT_EQ(probe.unloads, 0);
    probe.unloadAgainInHandler = true;
    probe.load();
    probe.unload();
    // The nested unload() inside onUnload is ignored, so the count stays at one.
    EXPECT_EQ(probe.unloads, 1);
}

TEST_F(ToolkitTest, HidingAnUnloadedWindowLoadsIt)
{
    ProbeForm probe;
    // Even hiding needs the window built, so it loads, calls onLoad once and stays hidden.
    probe.setVisible(false);
    EXPECT_TRUE(probe.isLoaded());
    EXPECT_EQ(probe.loads, 1);
    EXPECT_FALSE(probe.isShownWithoutLoading());
}

TEST_F(ToolkitTest, TheProgramEndsWhenTheLastWindowUnloads)
{
    ProbeForm first;
    ProbeForm second;
    first.load();
    second.load();
    first.unload();
    EXPECT_EQ(d.program->quitCalls, 0);
    second.unload();
    EXPECT_EQ(d.program->quitCalls, 1);
}

TEST_F(ToolkitTest, TimersTickOnlyWhileEnabledAndLoaded)
{
    ProbeForm probe;
    probe.load();
    // Ticks fall at 1000, 2000 and 3000 ms of the 3500 advanced.
    advance(3500);
    EXPECT_EQ(probe.ticks, 3);
    probe.c().ticker->setEnabled(false);
    advance(2000);
    EXPECT_EQ(probe.ticks, 3);
    probe.c().ticker->setEnabled(true);
    advance(1000);
    EXPECT_EQ(probe.ticks, 4);
    probe.unload();
    // After unload, 5000 ms bring no tick, so the timer stops with its controls.
    advance(5000);
    EXPECT_EQ(probe.ticks, 4);
}

TEST_F(ToolkitTest, ActivationFiresOnlyWhenTheActiveWindowChanges)
{
    ProbeForm first;
    ProbeForm second;
    first.show();
    // Showing the window that is already active does not count a second activation.
    first.show();
    EXPECT_EQ(first.activations, 1);
    second.show();
    // Showing second and then first again activates first anew, giving it 2 and second 1.
    first.show();
    EXPECT_EQ(first.activations, 2);
    EXPECT_EQ(second.activations, 1);
}

TEST_F(ToolkitTest, AMoveOverAControlWithoutHandlerNeverReachesTheWindow)
{
    ProbeForm probe;
    probe.show();
    QWidget* window = probe.window();
    moveTo(window, centreOf(probe.c().unhandled));
    EXPECT_EQ(probe.formMoves, 0);
    // twipsPoint(1500, 1500) is pixel (100, 100), below both 40-pixel-high labels, so the move
    // lands on the form itself.
    moveTo(window, twipsPoint(1500, 1500));
    EXPECT_EQ(probe.formMoves, 1);
}

TEST_F(ToolkitTest, ClickNeedsTheReleaseOverTheSameControl)
{
    ProbeForm probe;
    probe.show();
    int clicks = 0;
    int downs = 0;
    probe.c().caption->onClick = [&] { ++clicks; };
    probe.c().caption->onMouseDown = [&](const MouseArgs&) { ++downs; };
    QWidget* window = probe.window();
    press(window, centreOf(probe.c().caption));
    release(window, centreOf(probe.c().unhandled));
    EXPECT_EQ(downs, 1);
    // The press on caption fired mouse down, but the release over the other label ended no click.
    EXPECT_EQ(clicks, 0);
    click(window, centreOf(probe.c().caption));
    EXPECT_EQ(clicks, 1);
    click(window, centreOf(probe.c().caption), Qt::RightButton);
    // Downs reach 3 from the press, the left click and the right click. Only the left click
    // completed over the same control counts as a click.
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitTest, LabelsWrapAtWordsLetLongBlankRunsBreakAndStartALineAtLineFeeds)
{
    ProbeForm probe;
    Label* label = probe.c().caption;
    // 1500 twips is 100 pixels: wide enough for each word alone but not for a word plus the
    // sixty-blank run.
    label->setWidth(1500);
    label->setCaption(QStringLiteral("uno\ndos"));
    EXPECT_EQ(label->layoutLines(), (QStringList{QStringLiteral("uno"), QStringLiteral("dos")}));
    label->setCaption(QStringLiteral("Runas") + QString(60, QLatin1Char(' ')) + QStringLiteral("susurran"));
    // The blank run breaks, so neither line carries it.
    EXPECT_EQ(label->layoutLines(), (QStringList{QStringLiteral("Runas"), QStringLiteral("susurran")}));
    EXPECT_EQ(label->accessibleName(), QString())
        << "the caption itself reaches screen readers, not a separate name";
    EXPECT_EQ(label->text(), label->caption());
}

TEST_F(ToolkitTest, TwipsConvertAtFifteenPerPixelBothWays)
{
    // Pixels are twips divided by 15 and rounded: 11000 gives 733.33, so 733, and -120 gives -8.
    EXPECT_EQ(twipsToPixels(11000), 733);
    EXPECT_EQ(twipsToPixels(-120), -8);
    ProbeForm probe;
    probe.c().caption->moveTwips(2410, 7, 3015, 2520);
    // 2410 twips is 160.67 pixels, drawn at 161, yet reads back as 2410, not as 161 × 15 = 2415.
    EXPECT_EQ(probe.c().caption->leftTwips(), 2410) << "positions read back exactly as written";
    EXPECT_EQ(probe.c().caption->topTwips(), 7);
    // Every part rounds to the nearest pixel: 7/15 gives 0, 3015/15 is 201 and 2520/15 is 168.
    EXPECT_EQ(probe.c().caption->geometry(), QRect(161, 0, 201, 168));
}

TEST_F(ToolkitTest, OldRandomStaysInTheUnitIntervalAndIntRoundsDown)
{
    OldRandom generator;
    generator.randomize(12345.678);
    for (int i = 0; i < 10000; ++i) {
        const double value = generator.next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
    EXPECT_EQ(floorToInt(2.9), 2);
    // floorToInt rounds toward minus infinity, so -0.5 gives -1, not 0.
    EXPECT_EQ(floorToInt(-0.5), -1);
}

TEST_F(ToolkitTest, FileDialogFlagsDecideWhetherTheCurrentDirectoryFollowsTheChosenFile)
{
    QTemporaryDir elsewhere;
    const QString file = QDir(elsewhere.path()).filePath(QStringLiteral("Fehu.Vrd"));
    const QString before = QDir::currentPath();

    CommonDialog keeping;
    keeping.flags = 0x285C0C;
    d.dialogs->files.push_back(file);
    keeping.showOpen();
    EXPECT_EQ(keeping.fileTitle, QStringLiteral("Fehu.Vrd"));
    // With these flags, choosing a file elsewhere leaves the current directory where it was.
    EXPECT_EQ(QDir::currentPath(), before);

    CommonDialog moving;
    d.dialogs->files.push_back(file);
    moving.showOpen();
    // With default flags, the current directory moves to the chosen file's folder; canonical paths
    // make symlinked temporary folders compare equal.
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(elsewhere.path()).canonicalPath());
}

TEST_F(ToolkitTest, CancelIsReportedOnlyWithCancelErrorAndOtherwiseKeepsEveryProperty)
{
    CommonDialog quiet;
    quiet.fileName = QStringLiteral("/tmp/x.Vrd");
    quiet.fileTitle = QStringLiteral("x.Vrd");
    d.dialogs->files.push_back(std::nullopt);
    // Without cancelError, a cancel reports Done and leaves fileName and fileTitle untouched.
    EXPECT_EQ(quiet.showOpen(), DialogResult::Done);
    EXPECT_EQ(quiet.fileName, QStringLiteral("/tmp/x.Vrd"));
    EXPECT_EQ(quiet.fileTitle, QStringLiteral("x.Vrd"));

    CommonDialog strict;
    strict.cancelError = true;
    d.dialogs->files.push_back(std::nullopt);
    EXPECT_EQ(strict.showSave(), DialogResult::Cancelled);
}

TEST(ProgramFolder, IsTheExecutablesFolderWhenWritableElseAFolderInTheUsersDocuments)
{
    QTemporaryDir home;
    // HOME points at a fresh folder and test mode is turned off, so the documents location
    // resolves under that folder.
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(false);
    // A writable folder is returned as it is.
    EXPECT_EQ(platform::programFolderFor(home.path()), home.path());
    const QString installed = QDir(home.path()).filePath(QStringLiteral("no-such-prefix/bin"));
    // The folder under it does not exist, so the answer is a Varendil folder in the user's
    // documents, created by the call.
    const QString own = platform::programFolderFor(installed);
    EXPECT_TRUE(own.endsWith(QStringLiteral("/Varendil")));
    EXPECT_TRUE(own.startsWith(home.path()));
    EXPECT_TRUE(QFileInfo(own).isDir()) << "created on first run";
}

class LabelWrapTest : public ProgramTest {};

TEST_F(LabelWrapTest, NoWrappedLineSpillsPastTheLabelsRightEdge)
{
    struct Probe : FormOf<ProbeControls> {
        Probe() : FormOf(QStringLiteral("Wrap")) {}
        Design design() const override { return Design{9000, 9000, QString(), kSysButtonHighlight, {}}; }
        void buildControls(ProbeControls& c, QWidget* w) override
        {
            c.caption = new Label(w);
            // 8850 twips is 590 pixels wide, and the bold 12-point font makes every line's width
            // matter.
            c.caption->moveTwips(0, 0, 8850, 5815);
            c.caption->setFont(FontSpec{.name = QStringLiteral("MS Sans Serif"), .size = 12, .bold = true});
        }
    } probe;
    Label* label = probe.c().caption;
    // Long bold prose is where measuring word by word used to lose a few pixels per line.
    QString prose;
    for (int i = 0; i < 40; ++i) {
        prose +=
            QStringLiteral("aceptas compromisos que no deseas, temor a la soledad; Wunjo trae alegría. ");
    }
    label->setCaption(prose);
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->layoutLines();
    // More than ten lines makes many wrap points, so any per-line loss in measuring would show.
    ASSERT_GT(lines.size(), 10);
    for (const QString& line : lines) {
        // Each line's advance in the label's own font must fit within the label's width.
        EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
    }
}

TEST_F(ToolkitTest, TheSecondPressOfADoubleClickIsNoPressAndItsReleaseNoClick)
{
    ProbeForm probe;
    probe.show();
    int clicks = 0;
    int downs = 0;
    int ups = 0;
    Label* label = probe.c().caption;
    label->onClick = [&] { ++clicks; };
    label->onMouseDown = [&](const MouseArgs&) { ++downs; };
    label->onMouseUp = [&](const MouseArgs&) { ++ups; };
    QTest::mouseDClick(probe.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(label));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
    // The second press fires no mouse down and its release no click, but both releases fire mouse
    // up.
    EXPECT_EQ(ups, 2);
}

// Start-up reads the font list on another thread. A caption that sizes itself
// while the list is being read is measured when its size is asked for, or just
// before its window's first frame, never later: the window never shows it at
// the designed size and then again at its own.
class FontListReadingTest : public ProgramTest {
protected:
    // The reading task blocks on the promise, so it must be released before the pool is waited
    // for. Otherwise teardown would hang.
    void TearDown() override
    {
        finishReading();
        ProgramTest::TearDown();
    }
    void startReading()
    {
        // The reader waits on a shared future of done_, keeping the list "being read" until
        // finishReading sets the promise.
        readFontListAhead([done = done_.get_future().share()] { done.wait(); });
        ASSERT_TRUE(fontListBeingRead());
    }
    void finishReading()
    {
        // finished_ keeps set_value from running twice, which would throw std::future_error, when
        // a test finishes reading early and TearDown finishes again.
        if (!finished_) {
            finished_ = true;
            done_.set_value();
        }
        QThreadPool::globalInstance()->waitForDone();
    }
    static QSize measured(const Label& label)
    {
        // The size an autosized caption should take: its text's advance in its font by one line
        // pitch.
        return {QFontMetrics(label.font()).horizontalAdvance(label.caption()), label.linePitch()};
    }

private:
    std::promise<void> done_;
    bool finished_ = false;
};

TEST_F(FontListReadingTest, AnAutosizedCaptionIsMeasuredWhenItsSizeIsAskedFor)
{
    ProbeForm probe;
    Label* label = probe.c().caption;
    startReading();
    label->setAutoSize(true);
    // 100 by 40 is the designed 1500 by 600 twips, left as it was while the list is read.
    EXPECT_EQ(label->size(), QSize(100, 40)) << "not measured while the list is being read";
    EXPECT_EQ(label->widthTwips(), pixelsToTwips(measured(*label).width()));
    EXPECT_EQ(label->size(), measured(*label));

    finishReading();
    label->setCaption(QStringLiteral("a longer caption"));
    // Once the list is read, a caption change resizes the label at once, without waiting to be
    // asked.
    EXPECT_EQ(label->size(), measured(*label)) << "measured at once when the list is read";
}

// What a label looked like each time it was painted.
class PaintWatch final : public QObject {
public:
    struct Paint {
        QSize size;
        bool listBeingRead = false;
    };
    explicit PaintWatch(Label* label) : label_(label) { label->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Paint) {
            // Records the label's size and whether the list was still being read at each paint;
            // returning false lets the paint go on.
            paints.push_back({label_->size(), fontListBeingRead()});
        }
        return false;
    }
    std::vector<Paint> paints;

private:
    Label* label_;
};

// Under load the welcome painting showed for several milliseconds without a
// caption, drawn while the list was still being read. The first frame waits
// for the list instead: every caption is in it, an autosized one at its own
// size, never at its designed size first.
TEST_F(FontListReadingTest, TheFirstFrameShowedNoCaptionWhileTheListWasBeingRead)
{
    ProbeForm probe;
    Label* label = probe.c().caption;
    label->setForeColor(0x000000);
    probe.c().unhandled->setCaption(QStringLiteral("plain"));
    // The reader sleeps 300 ms, long enough that show() starts before the list is read, unless the
    // first frame waits for it.
    readFontListAhead([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    label->setAutoSize(true);
    EXPECT_EQ(label->size(), QSize(100, 40)) << "not measured while the window is being built";
    const PaintWatch watch(label);
    probe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(probe.window()));
    QTRY_VERIFY(!watch.paints.empty());
    // The very first paint must come after the list was read and already at the measured size.
    EXPECT_FALSE(watch.paints.front().listBeingRead);
    EXPECT_EQ(watch.paints.front().size, measured(*label));
    // Counts pixels with gray below 128 in an area of a grab of the window; the caption is set to
    // black so its text counts.
    const auto inkIn = [&probe](const QRect& area) {
        const QImage frame = probe.window()->grab().toImage();
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                ink += qGray(frame.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return ink;
    };
    EXPECT_EQ(label->size(), measured(*label));
    EXPECT_GT(inkIn(label->geometry()), 0);
    // The non-autosized label must show its text in the same frame as well.
    EXPECT_GT(inkIn(probe.c().unhandled->geometry()), 0);
}

TEST_F(FontListReadingTest, OnAWindowAlreadyOnScreenTheCaptionIsMeasuredAtOnce)
{
    ProbeForm probe;
    probe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(probe.window()));
    Label* label = probe.c().caption;
    startReading();
    label->setAutoSize(true);
    // On a window already on screen, no first frame is left to wait for, so the caption is
    // measured even while the list is being read.
    EXPECT_EQ(label->size(), measured(*label)) << "no later frame would put it right";
}

}  // namespace
}  // namespace varendil::testing
