/*
 * Exercises the rune view, a MainWindow opened through the "Abrir Runa" command from a stamp file
 * whose name picks an outcome. ViewTest drives the program by clicking the centres of its
 * controls. It queues each answer of the open dialog in d.dialogs->files before the click, and it
 * finds a new view by comparing MainWindow::openViews() before and after. Stamps are written into
 * a per-test temporary folder, with a first line that the view is expected to show as its date
 * line. The suites cover the table behind the view, the layout and texts per stamp name, closing,
 * cancelling, refused files, odd names and damaged contents. RecordingFiles wraps the file service
 * so that a test can see how much each read asked for.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

#include "consultation/consultation_window.h"
#include "content/language.h"
#include "content/outcomes.h"
#include "content/readings.h"
#include "content/text_data.h"
#include "content/views.h"
#include "editor/diary_editor.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "main_window/photographs.h"
#include "main_window/picture_windows.h"
#include "main_window/rune_stamp.h"
#include "main_window/rune_view.h"

namespace varendil::testing {
namespace {

using platform::kBlack;

// Default stamp contents: one line ending in CR LF; the tests expect the view's date line to hold
// this text without the CR LF.
const QByteArray kStampLine = "Dia 01/02/2026    Hora: 10:00:00\r\n";

// Passes every call on, noting how much of a file each read asked for.
class RecordingFiles final : public platform::FileService {
public:
    // Takes ownership of the wrapped service; every override forwards to it unchanged, so only the
    // counters below differ from the real service.
    explicit RecordingFiles(std::unique_ptr<platform::FileService> inner) : inner_(std::move(inner)) {}
    using platform::FileService::writeText;
    bool writeText(const QString& path, const platform::ByteWriter& write) override
    {
        return inner_->writeText(path, write);
    }
    platform::WriteProblem lastWriteProblem() override { return inner_->lastWriteProblem(); }
    std::optional<platform::FileIdentity> identity(const QString& path) override
    {
        return inner_->identity(path);
    }
    std::optional<QByteArray> readHead(const QString& path, qint64 maxBytes) override
    {
        // Records the byte limit before forwarding, in call order, so a test can check that no
        // read asked for more than a bound.
        heads.push_back(maxBytes);
        return inner_->readHead(path, maxBytes);
    }
    std::optional<QByteArray> readAll(const QString& path) override
    {
        // Counted because the bad-contents test expects no whole-file read at all.
        ++readAlls;
        return inner_->readAll(path);
    }
    bool isNormalFile(const QString& path) override { return inner_->isNormalFile(path); }
    // One entry per readHead call, holding the maxBytes asked for.
    std::vector<qint64> heads;
    int readAlls = 0;

private:
    std::unique_ptr<platform::FileService> inner_;
};

class ViewTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Every stamp is written into this folder, so a folder that could not be made stops the
        // test here.
        ASSERT_TRUE(stamps.isValid());
    }

    MainWindow& main() { return MainWindow::instance(); }
    // The consult, shuffle and instruction controls checked below live on this window.
    ConsultationControls& consultation() { return ConsultationWindow::instance().c(); }

    QString writeStamp(const QString& name, const QByteArray& bytes = kStampLine,
                       const QString& folder = QString())
    {
        // An empty folder means the test's own temporary folder, e.g. name "Wunjo.Vrd" gives
        // stamps.path() + "/Wunjo.Vrd".
        const QString path = QDir(folder.isEmpty() ? stamps.path() : folder).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The path is returned even if the open failed, which EXPECT_TRUE only flags; QFile closes
        // on return, so the bytes are on disk before the caller opens the stamp.
        return path;
    }

    // "Abrir Runa" with the dialog answering path, or cancelled; the new view, if any.
    MainWindow* open(const std::optional<QString>& path)
    {
        // Counting views before the click is how a new one is told apart from views already open.
        const std::size_t before = MainWindow::openViews().size();
        // The fake dialog answers the next opening from this queue; std::nullopt plays Cancel.
        d.dialogs->files.push_back(path);
        click(main().window(), centreOf(main().c().openCommand));
        const std::vector<MainWindow*> views = MainWindow::openViews();
        // With one view already open, before is 1: a refused file leaves the list at 1 and gives
        // nullptr, a successful open makes it 2 and returns views[1], the newest.
        return views.size() > before ? views.back() : nullptr;
    }
    // Closes through a click on the view's own close label, the same path a user takes.
    void close(MainWindow* view) { click(view->window(), centreOf(view->c().closeCommand)); }

    // The one visible photograph, -1 for none, -2 for several.
    static int visiblePhotograph(MainWindow& view)
    {
        // found goes from -1 to the first visible index, and any later visible slot turns it into
        // -2, which then stays; e.g. slots 3 and 9 both visible give 3, then -2.
        int found = -1;
        // Walks all photograph slots, 0 to 41.
        for (int k = 0; k < 42; ++k) {
            if (view.c().photographs[std::size_t(k)]->visible()) {
                found = found == -1 ? k : -2;
            }
        }
        return found;
    }
    // True only when all three controls are enabled; the tests expect an open view to turn them
    // off and a shown main window to have them back.
    bool consultLinksEnabled()
    {
        return consultation().consultLink->isEnabled() && consultation().shuffleLink->isEnabled() &&
               consultation().instruction->isEnabled();
    }

    // Made per fixture and removed with it; ViewRefusedFile also removes it by its byte name.
    QTemporaryDir stamps;
};

// Rebuilds a panel caption from stored parts joined by single newlines, the form the tests compare
// captions in.
QString joined(const QStringList& parts)
{
    return parts.join(QLatin1Char('\n'));
}

// --- The table ---------------------------------------------------------------

TEST(RuneViewTable, OneRowPerStampNameShowingThatSlotsPhotograph)
{
    // Stamp names of all slots; a name carried by several slots counts once in the set.
    std::set<QString> names;
    for (int k = 0; k < kOutcomeSlotCount; ++k) {
        names.insert(stampName(outcomeOfSlot(k)));
    }
    std::set<QString> keys;
    // Each table row is an outcome index, and its key is that index's stamp name.
    for (int outcomeIndex = 0; outcomeIndex < int(runeViewTable().size()); ++outcomeIndex) {
        const QString key = stampName(outcomeIndex);
        keys.insert(key);
        int firstSlot = -1;
        // Counting down and overwriting leaves the lowest slot with this name, e.g. a name at
        // slots 3 and 30 ends with firstSlot 3.
        for (int k = 41; k >= 0; --k) {
            if (stampName(outcomeOfSlot(k)) == key) {
                firstSlot = k;
            }
        }
        // Stops on a row whose name no slot carries, before the slot checks below could compare
        // against -1.
        ASSERT_GE(firstSlot, 0) << key.toStdString();
        EXPECT_EQ(photographSlot(outcomeIndex), firstSlot) << key.toStdString();
        EXPECT_EQ(outcomeOfStampName(key), outcomeIndex) << key.toStdString();
        // Only rows whose first slot is 8 or 15 expect a separate picture window, Hagalaz and
        // Sowelo in turn; every other row expects none.
        const PictureWindow window = firstSlot == 8    ? PictureWindow::Hagalaz
                                     : firstSlot == 15 ? PictureWindow::Sowelo
                                                       : PictureWindow::None;
        EXPECT_EQ(outcome(outcomeIndex).window, window) << key.toStdString();
    }
    // Equal sets plus equal size mean table rows and slot names match one to one, with no two rows
    // sharing a name.
    EXPECT_EQ(keys, names);
    EXPECT_EQ(keys.size(), runeViewTable().size());
}

// The view's own wording keeps the reading's parts and roles but is not a copy of it.
TEST(RuneViewTable, OwnTextsHaveTheReadingsShapeAndNothingElseIsStored)
{
    // Checks every outcome in both languages, the view table row against the stored own text and
    // the reading text.
    for (int outcomeIndex = 0; outcomeIndex < kOutcomeCount; ++outcomeIndex) {
        const QString key = stampName(outcomeIndex);
        const Outcome& shown = outcome(outcomeIndex);
        for (const Language language : {Language::Spanish, Language::Portuguese}) {
            const RuneViewLanguage& values = runeViewTable()[std::size_t(outcomeIndex)].values[language];
            const content::ReadingText& reading =
                content::readingText(shown.rune, shown.orientation, language);
            const content::ViewOwnText& own = content::viewOwnText(key, language);
            const std::string where = key.toStdString() + (language == Language::Spanish ? " es" : " pt");
            // Own means the view uses its own wording for this panel; any other source must leave
            // nothing stored for it.
            if (values.readingPanel == ViewText::Own) {
                // Spanish ThurisazI is the one case with one part more than its reading; the
                // part-by-part check below is skipped for it since the parts no longer line up.
                const bool thurisazSplit =
                    key == QLatin1String("ThurisazI.Vrd") && language == Language::Spanish;
                EXPECT_EQ(own.readingPanel.size(), reading.readingPanel.size() + (thurisazSplit ? 1 : 0))
                    << where;
                EXPECT_NE(own.readingPanel, reading.readingPanel) << where;
                // Parts match in role by emptiness: an own part is empty exactly where the
                // reading's part is blank once trimmed.
                for (qsizetype i = 0; i < own.readingPanel.size() && !thurisazSplit; ++i) {
                    EXPECT_EQ(own.readingPanel[i].isEmpty(), reading.readingPanel[i].trimmed().isEmpty())
                        << where << " part " << i;
                }
            } else {
                EXPECT_TRUE(own.readingPanel.isEmpty()) << where;
            }
            if (values.advicePanel == ViewText::Own) {
                // Own advice is always a single part, and it must differ from the reading's
                // advice.
                EXPECT_EQ(own.advicePanel.size(), 1) << where;
                EXPECT_NE(own.advicePanel, reading.advicePanel) << where;
            } else {
                EXPECT_TRUE(own.advicePanel.isEmpty()) << where;
            }
        }
    }
    // Pins the split case itself: four parts, with the third empty.
    const QStringList thurisaz =
        content::viewOwnText(QStringLiteral("ThurisazI.Vrd"), Language::Spanish).readingPanel;
    ASSERT_EQ(thurisaz.size(), 4);
    EXPECT_EQ(thurisaz[0], QStringLiteral(" Thurisaz: Las espinas..."));
    EXPECT_TRUE(thurisaz[1].startsWith(QStringLiteral("En la posición invertida significa ")));
    EXPECT_TRUE(thurisaz[2].isEmpty());
}

// --- Opening a stamp -------------------------------------------------------------

enum class Src { Reading, Own, Empty };

// One expected opening: stamp file name, language, visible photograph slot and its height,
// separate picture window, top and height of both panels, and where each panel's text comes from;
// sizes and positions are in twips.
struct OpenCase {
    const char* file;
    Language language;
    int photograph;  // -1: none of the view's own
    // Checked only when photograph is 0 or more; the visible photograph is always expected at top
    // 0.
    int photographHeight;
    PictureWindow window;
    int readingPanelTop, readingPanelHeight, advicePanelTop, advicePanelHeight;
    // Own takes the view's own text for the file name, Reading the reading of the outcome's rune
    // and orientation, Empty an empty caption.
    Src readingPanel, advicePanel;
};

// Names a parameter in test output, e.g. "Dagaz.Vrd es", so the two Dagaz cases can be told apart.
std::ostream& operator<<(std::ostream& out, const OpenCase& c)
{
    return out << c.file << (c.language == Language::Spanish ? " es" : " pt");
}

class ViewOpenStamp : public ViewTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ViewOpenStamp, ShowsTheOutcomeOfTheFilesName)
{
    const OpenCase& c = GetParam();
    enterProgram();
    setLanguage(c.language);
    MainWindow* view = open(writeStamp(QString::fromLatin1(c.file)));
    ASSERT_NE(view, nullptr);

    EXPECT_EQ(visiblePhotograph(*view), c.photograph);
    if (c.photograph >= 0) {
        EXPECT_EQ(view->c().photographs[std::size_t(c.photograph)]->heightTwips(), c.photographHeight);
        EXPECT_EQ(view->c().photographs[std::size_t(c.photograph)]->topTwips(), 0);
    }
    // Each picture window must be shown exactly when the case names it, so NoWindow means both
    // stay hidden.
    for (const PictureWindow w : {PictureWindow::Hagalaz, PictureWindow::Sowelo}) {
        EXPECT_EQ(pictureWindowShown(w), w == c.window);
    }
    if (c.window == PictureWindow::Hagalaz) {
        EXPECT_EQ(HagalazWindow::instance().leftTwips(), 0);
        EXPECT_EQ(HagalazWindow::instance().topTwips(), 0);
    }
    const MainWindowControls& k = view->c();
    EXPECT_EQ(k.readingPanel->topTwips(), c.readingPanelTop);
    EXPECT_EQ(k.readingPanel->heightTwips(), c.readingPanelHeight);
    EXPECT_EQ(k.advicePanel->topTwips(), c.advicePanelTop);
    EXPECT_EQ(k.advicePanel->heightTwips(), c.advicePanelHeight);

    const QString key = QString::fromLatin1(c.file);
    // Empty for names outside the table; only Src::Reading calls value() on it, and every
    // Src::Reading case uses a table name.
    const std::optional<int> shown = outcomeOfStampName(key);
    // upper picks the reading panel's parts, otherwise the advice panel's.
    const auto expected = [&](Src src, bool upper) -> QString {
        if (src == Src::Empty) {
            return QString();
        }
        if (src == Src::Own) {
            const content::ViewOwnText& own = content::viewOwnText(key, c.language);
            return joined(upper ? own.readingPanel : own.advicePanel);
        }
        const Outcome& o = outcome(shown.value());
        const content::ReadingText& reading = content::readingText(o.rune, o.orientation, c.language);
        return joined(upper ? reading.readingPanel : reading.advicePanel);
    };
    EXPECT_EQ(k.readingPanel->caption(), expected(c.readingPanel, true));
    EXPECT_EQ(k.advicePanel->caption(), expected(c.advicePanel, false));
    // Both panels stay visible even when their caption is empty.
    EXPECT_TRUE(k.readingPanel->visible());
    EXPECT_TRUE(k.advicePanel->visible());
    // The date line is the stamp's first line without its CR LF.
    EXPECT_EQ(k.dateLine->caption(), QStringLiteral("Dia 01/02/2026    Hora: 10:00:00"));
}

constexpr auto Es = Language::Spanish;
constexpr auto Pt = Language::Portuguese;
constexpr auto NoWindow = PictureWindow::None;

// Example row: Wunjo.Vrd in Spanish shows slot 7 at 3015 twips high with no picture window, the
// reading panel at top 3800 and height 5815, the advice panel at top 8300 and height 4500, with
// the view's own reading text and the reading's advice.
INSTANTIATE_TEST_SUITE_P(
    Stamps, ViewOpenStamp,
    ::testing::Values(
        OpenCase{"Wunjo.Vrd", Es, 7, 3015, NoWindow, 3800, 5815, 8300, 4500, Src::Own, Src::Reading},
        OpenCase{"WunjoI.Vrd", Es, 36, 3015, NoWindow, 3100, 5815, 7000, 4500, Src::Reading, Src::Reading},
        OpenCase{"Fehu.Vrd", Pt, 0, 3030, NoWindow, 3100, 5815, 7500, 4500, Src::Own, Src::Own},
        OpenCase{"EhwazI.Vrd", Es, 26, 3165, NoWindow, 3100, 5815, 6600, 4500, Src::Reading, Src::Own},
        OpenCase{"AnsuzI.Vrd", Pt, 24, 3255, NoWindow, 3600, 950, 8000, 4500, Src::Reading, Src::Reading},
        OpenCase{"Hagalaz.Vrd", Es, -1, 0, PictureWindow::Hagalaz, 400, 5815, 4000, 5700, Src::Reading,
                 Src::Reading},
        OpenCase{"Sowelo.Vrd", Pt, -1, 0, PictureWindow::Sowelo, 800, 5815, 4500, 5800, Src::Own, Src::Own},
        // Dagaz keeps its box height in Spanish only.
        OpenCase{"Dagaz.Vrd", Es, 22, 3075, NoWindow, 3600, 5815, 7800, 4500, Src::Reading, Src::Reading},
        OpenCase{"Dagaz.Vrd", Pt, 22, 3030, NoWindow, 3300, 5815, 7400, 5800, Src::Reading, Src::Reading},
        OpenCase{"Mannaz.Vrd", Pt, 19, 3060, NoWindow, 3950, 5815, 6800, 4500, Src::Own, Src::Empty},
        // Upright Thurisaz and Gebo show no advice, in either language.
        OpenCase{"Gebo.Vrd", Es, 6, 2250, NoWindow, 3600, 5815, 6800, 4500, Src::Own, Src::Empty},
        OpenCase{"Gebo.Vrd", Pt, 6, 2250, NoWindow, 3600, 5815, 6800, 4500, Src::Own, Src::Empty},
        OpenCase{"Thurisaz.Vrd", Es, 2, 3015, NoWindow, 4100, 5815, 6800, 4500, Src::Own, Src::Empty},
        OpenCase{"Thurisaz.Vrd", Pt, 2, 3015, NoWindow, 4100, 5815, 6800, 4500, Src::Own, Src::Empty},
        // Letter case matters: an unknown name opens a bare view.
        OpenCase{"fehu.vrd", Es, -1, 0, NoWindow, 3100, 5815, 6800, 4500, Src::Empty, Src::Empty},
        OpenCase{"Notas.Vrd", Es, -1, 0, NoWindow, 3100, 5815, 6800, 4500, Src::Empty, Src::Empty}));

// Inverted Thurisaz in Spanish: the advice panel holds only the first part of the reading's
// advice, not all parts joined.
TEST_F(ViewTest, ThurisazInvertedShowsOnlyTheAdviceOfItsReading)
{
    enterProgram();
    MainWindow* view = open(writeStamp(QStringLiteral("ThurisazI.Vrd")));
    ASSERT_NE(view, nullptr);
    const content::ReadingText& reading =
        content::readingText(Rune::Thurisaz, Orientation::Inverted, Language::Spanish);
    EXPECT_EQ(view->c().advicePanel->caption(), reading.advicePanel.first());
}

TEST_F(ViewTest, TakesTheMainWindowsPlace)
{
    enterProgram();
    const QString path = writeStamp(QStringLiteral("Wunjo.Vrd"));
    MainWindow* view = open(path);
    ASSERT_NE(view, nullptr);

    // The dialog's last opening carries its settings: no title, a filter of .Vrd files, the
    // program folder as start and a fixed flag value.
    const platform::CommonDialogState& dialog = d.dialogs->opened.back();
    EXPECT_EQ(dialog.dialogTitle, QString());
    EXPECT_EQ(dialog.filter, QStringLiteral("Archivos de Varendil(*.Vrd)|*.Vrd"));
    EXPECT_EQ(dialog.initDir, programFolder());
    EXPECT_EQ(dialog.flags, 0x285C0C);
    // The main window keeps the chosen path and takes the name without its extension as caption.
    EXPECT_EQ(main().fileName(), path);
    EXPECT_EQ(main().caption(), QStringLiteral("Wunjo"));

    // The main window and its open command hide while the view shows at 11000 twips from the left,
    // at the top.
    EXPECT_FALSE(main().visible());
    EXPECT_FALSE(main().c().openCommand->visible());
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(view->leftTwips(), 11000);
    EXPECT_EQ(view->topTwips(), 0);
    EXPECT_FALSE(consultation().consultLink->isEnabled());
    EXPECT_FALSE(consultation().shuffleLink->isEnabled());
    EXPECT_FALSE(consultation().instruction->isEnabled());

    const MainWindowControls& k = view->c();
    EXPECT_TRUE(k.closeCommand->visible());
    EXPECT_EQ(k.closeCommand->caption(), QStringLiteral("Cerrar"));
    EXPECT_EQ(k.closeCommand->foreColor(), kBlack);
    EXPECT_TRUE(k.dateLine->visible());
    EXPECT_EQ(k.readingPanel->leftTwips(), 0);
    // Every main-screen control other than the panels, date line, photographs and close label is
    // hidden on a view.
    for (const QWidget* hidden : std::initializer_list<const QWidget*>{
             k.chart, k.banner, k.openCommand, k.diaryCommand, k.saveCommand, k.moreCommand, k.lessCommand,
             k.drawHint, k.hintPanel, k.storiesCommand, k.exitCommand}) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->metaObject()->className();
    }
    // Every photograph slot sits at top 0, visible or not.
    for (const platform::Image* photograph : k.photographs) {
        EXPECT_EQ(photograph->topTwips(), 0);
    }
}

TEST_F(ViewTest, PortugueseCloseLabelAndFilter)
{
    enterProgram();
    setLanguage(Language::Portuguese);
    MainWindow* view = open(writeStamp(QStringLiteral("Isa.Vrd")));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->c().closeCommand->caption(), QStringLiteral("Fechar"));
    EXPECT_EQ(d.dialogs->opened.back().filter, QStringLiteral("Arquivos do Varendil(*.Vrd)|*.Vrd"));
}

// The stamp lies in a temporary folder outside the program folder; opening it must leave the
// process's current directory as it was.
TEST_F(ViewTest, ChoosingAFileElsewhereKeepsTheCurrentDirectory)
{
    enterProgram();
    const QString before = QDir::currentPath();
    ASSERT_NE(open(writeStamp(QStringLiteral("Jera.Vrd"))), nullptr);
    EXPECT_EQ(QDir::currentPath(), before);
}

// --- Closing ---------------------------------------------------------------------

TEST_F(ViewTest, CerrarBringsTheMainWindowBackAndClosesTheDiary)
{
    enterProgram();
    layOutStoneGrid();
    clickStone(1);
    // A stone click loads the diary editor first, so closing the view can be seen to unload it.
    ASSERT_TRUE(DiaryEditor::instance().isLoaded());
    MainWindow* view = open(writeStamp(QStringLiteral("Hagalaz.Vrd")));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(pictureWindowShown(PictureWindow::Hagalaz));

    // Closing unloads the view, empties the view list, shows the main window with its four command
    // labels, enables the consult controls and hides the picture window.
    close(view);
    EXPECT_FALSE(view->isLoaded());
    EXPECT_TRUE(MainWindow::openViews().empty());
    EXPECT_TRUE(main().visible());
    for (const platform::Label* label : {main().c().exitCommand, main().c().storiesCommand,
                                         main().c().diaryCommand, main().c().openCommand}) {
        EXPECT_TRUE(label->visible());
    }
    EXPECT_TRUE(consultLinksEnabled());
    EXPECT_FALSE(pictureWindowShown(PictureWindow::Hagalaz));
    EXPECT_FALSE(DiaryEditor::instance().isLoaded());
    // The hint timer is off after closing.
    EXPECT_FALSE(ConsultationWindow::instance().c().hintTimer->isEnabled());
}

TEST_F(ViewTest, CerrarLooksLikeALinkOnItsOwnViewOnly)
{
    enterProgram();
    MainWindow* view = open(writeStamp(QStringLiteral("Wunjo.Vrd")));
    ASSERT_NE(view, nullptr);
    platform::Label* close = view->c().closeCommand;
    const QPoint at = centreOf(close);
    // Hovering over Cerrar turns it red and underlined.
    moveTo(view->window(), at);
    EXPECT_EQ(close->foreColor(), platform::kRed);
    EXPECT_TRUE(close->fontUnderline());
    // Pressing on the label but releasing away from it does not close the view: the label goes
    // blue, still underlined, and the view stays loaded.
    press(view->window(), at);
    release(view->window(), twipsPoint(10000, 500));
    EXPECT_EQ(close->foreColor(), platform::kBlue);
    EXPECT_TRUE(close->fontUnderline());
    // The blink timers recolour the main window's labels, never a view's.
    advance(2000);
    // Still blue after two seconds of timer time.
    EXPECT_EQ(close->foreColor(), platform::kBlue);
    // Moving off the label restores black without underline.
    moveTo(view->window(), twipsPoint(10200, 900));
    EXPECT_EQ(close->foreColor(), kBlack);
    EXPECT_FALSE(close->fontUnderline());
    EXPECT_TRUE(view->isLoaded());
}

// A stone drawn while a view is open brings the main window back, so a second
// view can open; each "Cerrar" closes only its own. The same name from two
// folders gives the same view with its own date line.
TEST_F(ViewTest, TwoViewsOpenAndCloseInTurn)
{
    enterProgram();
    layOutStoneGrid();
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    MainWindow* first = open(writeStamp(QStringLiteral("Fehu.Vrd")));
    ASSERT_NE(first, nullptr);
    // The stone click is what shows the main window and its open command again while the first
    // view is open.
    clickStone(5);
    ASSERT_TRUE(main().visible());
    ASSERT_TRUE(main().c().openCommand->visible());
    // The same file name in another folder, with a different first line.
    MainWindow* second =
        open(writeStamp(QStringLiteral("Fehu.Vrd"), "Dia 03/04/2026    Hora: 09:15:00\r\n", other.path()));
    ASSERT_NE(second, nullptr);
    // Views are listed in opening order.
    EXPECT_EQ(MainWindow::openViews(), (std::vector<MainWindow*>{first, second}));
    // Both show the same text, since the outcome comes from the file name alone.
    EXPECT_EQ(second->c().readingPanel->caption(), first->c().readingPanel->caption());
    EXPECT_EQ(first->c().dateLine->caption(), QStringLiteral("Dia 01/02/2026    Hora: 10:00:00"));
    EXPECT_EQ(second->c().dateLine->caption(), QStringLiteral("Dia 03/04/2026    Hora: 09:15:00"));

    // Closing the first leaves the second loaded and visible, while the main window is shown and
    // the consult controls enabled.
    close(first);
    EXPECT_FALSE(first->isLoaded());
    EXPECT_TRUE(second->isLoaded());
    EXPECT_TRUE(second->visible());
    EXPECT_TRUE(main().visible());
    EXPECT_TRUE(consultLinksEnabled());
    EXPECT_EQ(MainWindow::openViews(), std::vector<MainWindow*>{second});

    close(second);
    EXPECT_TRUE(MainWindow::openViews().empty());
    EXPECT_TRUE(main().visible());
}

// --- Cancel and files that do not open -------------------------------------------

TEST_F(ViewTest, CancelAtTheFirstOpenOpensNothing)
{
    enterProgram();
    EXPECT_EQ(open(std::nullopt), nullptr);
    EXPECT_TRUE(main().visible());
    EXPECT_TRUE(main().c().openCommand->visible());
    EXPECT_TRUE(main().fileName().isEmpty());
    EXPECT_TRUE(consultLinksEnabled());
    // A cancel leaves the open label blue and not underlined.
    EXPECT_EQ(main().c().openCommand->foreColor(), platform::kBlue);
    EXPECT_FALSE(main().c().openCommand->fontUnderline());
    EXPECT_FALSE(ConsultationWindow::instance().c().hintTimer->isEnabled());
}

TEST_F(ViewTest, CancelAfterAnOpenReopensThatFile)
{
    enterProgram();
    const QString path = writeStamp(QStringLiteral("Wunjo.Vrd"));
    MainWindow* earlier = open(path);
    ASSERT_NE(earlier, nullptr);
    close(earlier);
    // This cancel still opens a view: the dialog starts from the earlier path and the view shows
    // Wunjo's slot 7.
    MainWindow* again = open(std::nullopt);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(d.dialogs->opened.back().fileName, path);
    EXPECT_EQ(visiblePhotograph(*again), 7);
}

TEST_F(ViewTest, TheOpenDialogProposesTheLastSavedName)
{
    enterProgram();
    layOutStoneGrid();
    // Drawing stone 0 and saving writes Fehu.Vrd into the program folder.
    clickStone(0);
    click(main().window(), centreOf(main().c().saveCommand));
    ASSERT_TRUE(QFile::exists(QDir(programFolder()).filePath(QStringLiteral("Fehu.Vrd"))));

    // Nothing was ever chosen in the dialog, so a cancel has no title to go on.
    EXPECT_EQ(open(std::nullopt), nullptr);
    // The dialog proposes the bare saved name, with no folder.
    EXPECT_EQ(d.dialogs->opened.back().fileName, QStringLiteral("Fehu.Vrd"));
    EXPECT_TRUE(main().c().openCommand->visible());
}

// The dialog keeps the title of the file opened before while the save proposes
// another name; the view follows the file actually opened.
TEST_F(ViewTest, CancelAfterOpenAndSaveShowsTheSavedStamp)
{
    enterProgram();
    layOutStoneGrid();
    MainWindow* earlier = open(writeStamp(QStringLiteral("Wunjo.Vrd")));
    ASSERT_NE(earlier, nullptr);
    close(earlier);
    // The save comes after the Wunjo view was opened and closed.
    clickStone(0);
    click(main().window(), centreOf(main().c().saveCommand));

    MainWindow* view = open(std::nullopt);
    ASSERT_NE(view, nullptr);
    // The view shows slot 0 and the saved stamp's own date line, not Wunjo's slot 7 or the default
    // stamp line.
    EXPECT_EQ(visiblePhotograph(*view), 0);
    EXPECT_EQ(view->c().dateLine->caption(), QStringLiteral("Dia 12/12/2026    Hora: 18:21:29"));
}

// choose builds the refused entry inside the given folder and returns the path the dialog will
// answer with.
struct RefusedCase {
    const char* what;
    std::function<QString(const QString& folder)> choose;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c)
{
    return out << c.what;
}

class ViewRefusedFile : public ViewTest, public ::testing::WithParamInterface<RefusedCase> {
protected:
    // Qt cannot take away a file whose name is not UTF-8, so the folder goes byte by byte.
    void TearDown() override
    {
        ViewTest::TearDown();
        std::error_code ignored;
        // Removing by the encoded byte name also reaches entries whose names are not UTF-8; errors
        // are ignored, so a folder already gone is no failure.
        std::filesystem::remove_all(QFile::encodeName(stamps.path()).toStdString(), ignored);
    }
};

TEST_P(ViewRefusedFile, OpensNoViewAndChangesNothing)
{
    enterProgram();
    EXPECT_EQ(open(GetParam().choose(stamps.path())), nullptr);
    EXPECT_TRUE(main().visible());
    EXPECT_TRUE(main().c().openCommand->visible());
    EXPECT_TRUE(consultLinksEnabled());
    // No message box is shown either: a refused file is dropped without a word.
    EXPECT_TRUE(d.messageBox->shown.empty());
}

QString shortName(const QString& folder)
{
    // Creates an empty file named a.V, three characters in all.
    QFile file(QDir(folder).filePath(QStringLiteral("a.V")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return file.fileName();
}
// The old existence test does not see hidden files.
QString hiddenFile(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral(".Wunjo.Vrd")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return file.fileName();
}
// Only builds the path; nothing is created, so the chosen name names no file.
QString removedFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Uruz.Vrd"));
}
QString folderNamedLikeAStamp(const QString& folder)
{
    EXPECT_TRUE(QDir(folder).mkdir(QStringLiteral("Uruz.Vrd")));
    return QDir(folder).filePath(QStringLiteral("Uruz.Vrd"));
}

// The link is always named Fehu.Vrd, a table name, so only its target can make the open fail;
// symlink returns 0 on success.
QString linkNamedFehu(const QString& folder, const QByteArray& target)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Fehu.Vrd"));
    EXPECT_EQ(::symlink(target.constData(), QFile::encodeName(path).constData()), 0);
    return path;
}
QString linkLoop(const QString& folder)
{
    // A link whose target is its own name, which cannot resolve.
    return linkNamedFehu(folder, "Fehu.Vrd");
}
QString danglingLink(const QString& folder)
{
    // A link to a path that does not exist.
    return linkNamedFehu(folder, "/nonexistent/Fehu.Vrd");
}
// A device gives bytes without end; it is no stamp, whatever its name.
QString linkToDevice(const QString& folder)
{
    return linkNamedFehu(folder, "/dev/zero");
}
QString namedPipe(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Fehu.Vrd"));
    // A FIFO under a table name; opening it for reading blocks until a writer appears.
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    return path;
}
// A name whose bytes are not UTF-8 reaches the program as text that names no file.
QString invalidUtf8Name(const QString& folder)
{
    // Built as raw bytes and created with open(2), since QFile names files only through QString.
    const QByteArray raw = QFile::encodeName(folder) +
                           "/\xff\xfe"
                           "Fehu.Vrd";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT, 0644);
    EXPECT_GE(fd, 0);
    ::close(fd);
    // decodeName turns the raw bytes back into the text the dialog would hand the program.
    return QFile::decodeName(raw);
}
QString exactlyTheExtension(const QString& folder)
{
    // The whole name is the extension, with nothing before it.
    QFile file(QDir(folder).filePath(QStringLiteral(".Vrd")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return file.fileName();
}

// Tests are named by index, since the descriptions contain spaces that test names cannot hold.
INSTANTIATE_TEST_SUITE_P(
    Files, ViewRefusedFile,
    ::testing::Values(RefusedCase{"name under four characters", shortName},
                      RefusedCase{"file removed after the choice", removedFile},
                      RefusedCase{"a folder", folderNamedLikeAStamp}, RefusedCase{"hidden file", hiddenFile},
                      RefusedCase{"symbolic link loop", linkLoop}, RefusedCase{"dangling link", danglingLink},
                      RefusedCase{"link to a device", linkToDevice}, RefusedCase{"named pipe", namedPipe},
                      RefusedCase{"name not valid UTF-8", invalidUtf8Name},
                      RefusedCase{"exactly the extension", exactlyTheExtension}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::to_string(param.index); });

// Names the open dialog can give: each opens a view named after it, showing the
// outcome only for a name of the view table.
struct OddName {
    const char* what;
    QString name;
    int photograph;  // -1: no outcome
};

std::ostream& operator<<(std::ostream& out, const OddName& c)
{
    return out << c.what;
}

class ViewOddName : public ViewTest, public ::testing::WithParamInterface<OddName> {};

TEST_P(ViewOddName, OpensAViewNamedAfterTheFile)
{
    enterProgram();
    const QString name = GetParam().name;
    MainWindow* view = open(writeStamp(name));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->c().dateLine->caption(), QStringLiteral("Dia 01/02/2026    Hora: 10:00:00"));
    // The caption is the name minus its last four characters, e.g. "  Fehu.Vrd " (11 characters)
    // gives "  Fehu.", since the trailing blank counts.
    EXPECT_EQ(main().caption(), name.left(name.size() - 4));
    EXPECT_EQ(visiblePhotograph(*view), GetParam().photograph);
    EXPECT_TRUE(d.messageBox->shown.empty());
    // Grabbing the window paints it, so a name that breaks drawing would show up here.
    EXPECT_FALSE(view->window()->grab().isNull());
    close(view);
    EXPECT_TRUE(MainWindow::openViews().empty());
    EXPECT_TRUE(main().visible());
}

// 251 n plus ".Vrd" is 255 characters; 125 two-byte characters plus "x.Vrd" is 250 + 5 = 255 bytes
// in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Names, ViewOddName,
    ::testing::Values(OddName{"line feed", QStringLiteral("Fe\nhu.Vrd"), -1},
                      OddName{"tab", QStringLiteral("Fehu\t.Vrd"), -1},
                      OddName{"shell and dialog characters", QStringLiteral("a|b*c?d\"e.Vrd"), -1},
                      OddName{"blanks around", QStringLiteral("  Fehu.Vrd "), -1},
                      OddName{"blanks before the extension", QStringLiteral("Fehu .Vrd"), -1},
                      OddName{"255 bytes", QString(251, QLatin1Char('n')) + QStringLiteral(".Vrd"), -1},
                      OddName{"255 bytes of two-byte characters",
                              QString(125, QChar(0xE9)) + QStringLiteral("x.Vrd"), -1},
                      OddName{"a stamp's own name", QStringLiteral("Fehu.Vrd"), 0}),
    [](const ::testing::TestParamInfo<OddName>& param) { return std::to_string(param.index); });

TEST_F(ViewTest, ALinkToARealStampShowsTheOutcomeOfTheLinksName)
{
    enterProgram();
    // The target's name is no stamp name; the link's name Uruz.Vrd picks the outcome, shown at
    // slot 1, while the date line comes from the target's contents.
    const QString target = writeStamp(QStringLiteral("copia.txt"));
    const QString path = QDir(stamps.path()).filePath(QStringLiteral("Uruz.Vrd"));
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
    MainWindow* view = open(path);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(visiblePhotograph(*view), 1);
    EXPECT_EQ(view->c().dateLine->caption(), QStringLiteral("Dia 01/02/2026    Hora: 10:00:00"));
    close(view);
}

// --- Bad stamp contents ----------------------------------------------------------

struct BadStamp {
    const char* what;
    QByteArray bytes;
    QString line;
};

TEST_F(ViewTest, BadStampContentsGiveASaneDateLineFromTheFirstFourKilobytes)
{
    // The wrapper takes over the current file service and goes back in its place before the
    // program starts, so every later read passes through it; the services own it, and files only
    // observes.
    auto* files = new RecordingFiles(std::move(platform::services().files));
    platform::services().files.reset(files);
    enterProgram();
    // Each case gives the bytes of a Kenaz stamp and the date line expected; 8 << 20 is 8 MiB
    // without a line end, expected to show only its first 200 characters.
    const std::vector<BadStamp> cases = {
        {"empty", QByteArray(), QString()},
        {"huge without line end", QByteArray(8 << 20, 'x'), QString(200, QLatin1Char('x'))},
        {"binary", QByteArray("\x00\x10\xff\xfe\r\nDia", 8), QStringLiteral("\uFFFD\uFFFD\u00FF\u00FE")},
        {"Windows-1252",
         "Dia s\xe1"
         "bado    Hora: 10:00\r\n",
         QStringLiteral("Dia sábado    Hora: 10:00")},
    };
    for (const BadStamp& c : cases) {
        MainWindow* view = open(writeStamp(QStringLiteral("Kenaz.Vrd"), c.bytes));
        ASSERT_NE(view, nullptr) << c.what;
        EXPECT_EQ(view->c().dateLine->caption(), c.line) << c.what;
        EXPECT_TRUE(view->c().dateLine->visible()) << c.what;
        close(view);
    }
    // At least one head read happened, none asked for more than 4096 bytes, and no read took a
    // whole file.
    ASSERT_FALSE(files->heads.empty());
    for (const qint64 asked : files->heads) {
        EXPECT_LE(asked, 4096);
    }
    EXPECT_EQ(files->readAlls, 0);
}

}  // namespace
}  // namespace varendil::testing
