/*
 * Drives the program's real windows through clicks and direct calls, and after each reached state
 * runs `check`, which collects faults into the fixture's `faults` list. `check` first maps every
 * control of each loaded window to a readable name, then asks `layoutFaults` for text faults under
 * an allowance that lets short reading panels show only their top. It then adds a fault for any
 * window outside the free screen area or any visible non-label control it cuts. Each test runs
 * once per language and screen pair, and prints and asserts all faults only at its end.
 * `walkWelcome` must run first: it starts the program and opens the main window, which later walks
 * click on.
 */
#include <QDir>
#include <QFile>
#include <iostream>

#include "consultation/consultation_window.h"
#include "content/outcomes.h"
#include "fixture.h"
#include "layout_check.h"
#include "main_window/main_window.h"
#include "stories/stories_window.h"
#include "welcome/credits_window.h"
#include "welcome/welcome_window.h"

// Walks every state in which the program shows text in a fixed place, through
// the real windows, and lays out each text as it is painted. All faults of a
// run are listed at once, one line each: state, language, window, control.
namespace varendil::testing {
namespace {

using namespace platform;

// Stringizes the member name, so VARENDIL_NAME(c, chart) inserts c.chart under "chart"; it writes
// into whatever variable called `names` is in scope at the call.
#define VARENDIL_NAME(controls, member) names.insert(controls.member, QStringLiteral(#member))

// The main instance and every open view go through here with the same names, so faults from
// different main windows are told apart only by the window name that layoutFaults gives them.
void nameMainWindow(const MainWindowControls& c, QHash<const QWidget*, QString>& names)
{
    VARENDIL_NAME(c, chart);
    VARENDIL_NAME(c, banner);
    VARENDIL_NAME(c, advicePanel);
    VARENDIL_NAME(c, readingPanel);
    VARENDIL_NAME(c, openCommand);
    VARENDIL_NAME(c, diaryCommand);
    VARENDIL_NAME(c, saveCommand);
    VARENDIL_NAME(c, closeCommand);
    VARENDIL_NAME(c, moreCommand);
    VARENDIL_NAME(c, lessCommand);
    VARENDIL_NAME(c, drawHint);
    VARENDIL_NAME(c, hintPanel);
    VARENDIL_NAME(c, dateLine);
    VARENDIL_NAME(c, storiesCommand);
    VARENDIL_NAME(c, exitCommand);
    // Array members get their index in the name, e.g. the fourth hot spot becomes "hotSpot(3)";
    // the loops cover 24 hot spots and 42 photographs.
    for (int k = 0; k < 24; ++k) {
        names.insert(c.hotSpot[std::size_t(k)], QStringLiteral("hotSpot(%1)").arg(k));
    }
    for (int k = 0; k < 42; ++k) {
        names.insert(c.photographs[std::size_t(k)], QStringLiteral("photographs(%1)").arg(k));
    }
}

void nameStoriesWindow(const StoriesControls& c, QHash<const QWidget*, QString>& names)
{
    VARENDIL_NAME(c, storyPanel);
    VARENDIL_NAME(c, panelTitle);
    VARENDIL_NAME(c, gameLink);
    VARENDIL_NAME(c, nextStoryLink);
    VARENDIL_NAME(c, startLink);
    VARENDIL_NAME(c, introText);
    VARENDIL_NAME(c, shuffleLink);
    VARENDIL_NAME(c, runeList);
    VARENDIL_NAME(c, leaveLink);
    VARENDIL_NAME(c, cycleHint);
    VARENDIL_NAME(c, stoneText);
    VARENDIL_NAME(c, storyText);
    VARENDIL_NAME(c, gamePicture);
    // Backs and faces share one loop because both arrays are walked to 14 entries.
    for (int k = 0; k < 14; ++k) {
        names.insert(c.stoneBacks[std::size_t(k)], QStringLiteral("stoneBacks(%1)").arg(k));
        names.insert(c.stoneFaces[std::size_t(k)], QStringLiteral("stoneFaces(%1)").arg(k));
    }
}

// Windows that are not loaded are skipped, so their controls are never read; a control with no
// entry here is later named by its class.
QHash<const QWidget*, QString> controlNames()
{
    QHash<const QWidget*, QString> names;
    if (MainWindow::instance().isLoaded()) {
        nameMainWindow(MainWindow::instance().c(), names);
    }
    for (const MainWindow* view : MainWindow::openViews()) {
        nameMainWindow(const_cast<MainWindow*>(view)->c(), names);
    }
    // Both story windows are tried because the language decides which one the program opens.
    for (StoriesWindow* stories : {static_cast<StoriesWindow*>(&SpanishStoriesWindow::instance()),
                                   static_cast<StoriesWindow*>(&PortugueseStoriesWindow::instance())}) {
        if (stories->isLoaded()) {
            nameStoriesWindow(stories->c(), names);
        }
    }
    if (WelcomeWindow::instance().isLoaded()) {
        const WelcomeControls& c = WelcomeWindow::instance().c();
        VARENDIL_NAME(c, picture);
        VARENDIL_NAME(c, enterLink);
        VARENDIL_NAME(c, authorLines);
        VARENDIL_NAME(c, title);
        VARENDIL_NAME(c, subtitle);
        VARENDIL_NAME(c, spanishLink);
        VARENDIL_NAME(c, portugueseLink);
        VARENDIL_NAME(c, webAddress);
        VARENDIL_NAME(c, artCredit);
    }
    if (ConsultationWindow::instance().isLoaded()) {
        const ConsultationControls& c = ConsultationWindow::instance().c();
        VARENDIL_NAME(c, cover);
        VARENDIL_NAME(c, consultLink);
        VARENDIL_NAME(c, shuffleLink);
        VARENDIL_NAME(c, instruction);
        VARENDIL_NAME(c, spanishLink);
        VARENDIL_NAME(c, portugueseLink);
        for (int k = 0; k < 42; ++k) {
            names.insert(c.stones[std::size_t(k)], QStringLiteral("stones(%1)").arg(k));
        }
    }
    if (CreditsWindow::instance().isLoaded()) {
        const CreditsControls& c = CreditsWindow::instance().c();
        VARENDIL_NAME(c, rightPicture);
        VARENDIL_NAME(c, leftPicture);
        VARENDIL_NAME(c, frame);
        VARENDIL_NAME(c, divider);
        VARENDIL_NAME(c, exitLink);
        VARENDIL_NAME(c, bibliography);
        VARENDIL_NAME(c, heading);
        VARENDIL_NAME(c, dedication);
        VARENDIL_NAME(c, poem);
    }
    return names;
}

#undef VARENDIL_NAME

// Height in twips at or above which a reading panel counts as long; a shorter one gets the
// show-top-only allowance.
constexpr int kLongPanelHeight = 5815;

// The screens walked: the test's own large one, and a laptop's 1366 x 768 with
// a desktop panel of 27 pixels along its top, smaller than the main windows.
enum class Screen { Large, Laptop };

// Fixture shared by both tests; its parameters pick the caption language and the screen that SetUp
// sets up.
class LayoutFitTest : public ProgramTest, public ::testing::WithParamInterface<std::tuple<Language, Screen>> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // On the laptop the free area starts under the 27-pixel panel: y from 27, height 768 − 27
        // = 741.
        if (std::get<Screen>(GetParam()) == Screen::Laptop) {
            d.screen->available = QRect(0, 27, 1366, 768 - 27);
        }
    }

    bool spanish() const { return std::get<Language>(GetParam()) == Language::Spanish; }

    // Every window lies inside the part of the screen the desktop leaves free,
    // and shows as much of every control as its designed size does. A label
    // shows nothing but its text, whose lines the layout check already places.
    void checkWindowsInside(const QString& prefix, const QHash<const QWidget*, QString>& names)
    {
        const QRect area = d.screen->availableArea();
        for (Form* form : forms().all()) {
            if (!form->isLoaded() || !form->window()->isVisible()) {
                continue;
            }
            QWidget* window = form->window();
            if (!area.contains(window->geometry())) {
                faults << prefix + form->name() + QStringLiteral(" lies outside the free part of the screen");
            }
            // Size the form was designed for, in pixels, with its origin at the window's top left.
            const QRect designed(0, 0, twipsToPixels(form->widthTwips()), twipsToPixels(form->heightTwips()));
            for (const QWidget* control : window->findChildren<const QWidget*>()) {
                const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
                // Only direct, visible, non-label children count. A control is cut when its part
                // inside the designed area is not inside the window. Example: a control at x 900,
                // 200 wide, designed width 1000, window 950 wide: the part kept runs 900 to 1000,
                // which passes the window's edge.
                if (control->isVisibleTo(window) && control->parentWidget() == window &&
                    !dynamic_cast<const Label*>(control) &&
                    !window->rect().contains(inWindow.intersected(designed))) {
                    faults << prefix + form->name() + QStringLiteral(" cuts ") +
                                  names.value(control,
                                              QString::fromLatin1(control->metaObject()->className()));
                }
            }
        }
    }

    // Reading panels shorter than the long form show only the top of their text.
    static LayoutAllowance allowance()
    {
        // The main instance is added to the open views so every main window's reading panel is
        // judged.
        LayoutAllowance allowance;
        std::vector<MainWindow*> windows = MainWindow::openViews();
        windows.push_back(&MainWindow::instance());
        for (MainWindow* window : windows) {
            if (window->isLoaded() && window->c().readingPanel->heightTwips() < kLongPanelHeight) {
                allowance.showTopOnly.push_back(window->c().readingPanel);
            }
        }
        return allowance;
    }

    void check(const QString& state)
    {
        // Gives entries like "welcome | es | " followed by the fault's own text.
        const QString prefix = state + (spanish() ? QStringLiteral(" | es | ") : QStringLiteral(" | pt | "));
        const QHash<const QWidget*, QString> names = controlNames();
        // The allowance is rebuilt on each check because it reads the panels' heights as they
        // stand in this state.
        for (const QString& fault : layoutFaults(allowance(), names)) {
            faults << prefix + fault;
        }
        checkWindowsInside(prefix, names);
        // VARENDIL_LAYOUT_SHOTS names a folder for a picture of every window in every state.
        const QString shots = qEnvironmentVariable("VARENDIL_LAYOUT_SHOTS");
        if (!shots.isEmpty()) {
            for (Form* form : forms().all()) {
                if (form->isLoaded() && form->window()->isVisible()) {
                    // For example "es welcome " plus the form's name and ".png", saved into the
                    // named folder.
                    const QString file =
                        QStringLiteral("%1 %2 %3.png").arg(spanish() ? "es" : "pt", state, form->name());
                    form->window()->grab().save(QDir(shots).filePath(file));
                }
            }
        }
    }

    MainWindow& main() { return MainWindow::instance(); }
    QWidget* mainWindow() { return main().window(); }

    void walkWelcome()
    {
        startProgram();
        check(QStringLiteral("welcome"));
        WelcomeWindow& about = WelcomeWindow::instance();
        // The link of the tested language is clicked, so every later state shows that language's
        // captions.
        click(about.window(), centreOf(spanish() ? about.c().spanishLink : about.c().portugueseLink));
        check(QStringLiteral("welcome, language chosen"));
        click(about.window(), centreOf(about.c().enterLink));
        check(QStringLiteral("main window"));
    }

    // Entering without choosing a language keeps the captions the windows were designed with.
    void walkDefaultPath()
    {
        startProgram();
        WelcomeWindow& about = WelcomeWindow::instance();
        click(about.window(), centreOf(about.c().enterLink));
        check(QStringLiteral("main window, no language chosen"));
        ConsultationWindow& consultation = ConsultationWindow::instance();
        // Consulting and drawing the first photograph slot shows a reading without any language
        // having been picked.
        click(consultation.window(), centreOf(consultation.c().consultLink));
        drawAlone(photographSlot(0));
        check(QStringLiteral("reading, no language chosen"));
    }

    void walkChart()
    {
        for (int k = 0; k < 24; ++k) {
            // The rune's name is built from its data and size as Latin-1, so it need not end in a
            // null.
            const QString rune = QString::fromLatin1(runeName(Rune(k)).data(), int(runeName(Rune(k)).size()));
            const QPoint spot = centreOf(main().c().hotSpot[std::size_t(k)]);
            // Press and release are checked apart so the pressed look of the chart is laid out
            // too.
            press(mainWindow(), spot);
            check(QStringLiteral("chart press ") + rune);
            release(mainWindow(), spot);
            check(QStringLiteral("chart click ") + rune);
        }
    }

    void walkReadings()
    {
        ConsultationWindow& consultation = ConsultationWindow::instance();
        // Each outcome is drawn alone, then its reading is shown long through the more command and
        // short again through the less command.
        for (int index = 0; index < kOutcomeCount; ++index) {
            const QString name = stampName(index);
            click(consultation.window(), centreOf(consultation.c().consultLink));
            drawAlone(photographSlot(index));
            check(QStringLiteral("reading ") + name + QStringLiteral(" as drawn"));
            click(mainWindow(), centreOf(main().c().moreCommand));
            check(QStringLiteral("reading ") + name + QStringLiteral(" long"));
            click(mainWindow(), centreOf(main().c().lessCommand));
            check(QStringLiteral("reading ") + name + QStringLiteral(" short"));
        }
    }

    void walkViews()
    {
        for (int index = 0; index < kOutcomeCount; ++index) {
            const QString name = stampName(index);
            // A one-line file named after the outcome's stamp is written into the program folder
            // and put on the fixture's dialog file list before the open command is clicked.
            const QString path = QDir(programFolder()).filePath(name);
            QFile file(path);
            // An ASSERT here returns only from this helper, so a failure ends the walk of views
            // while the test goes on to the stories.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("Dia 01/02/2026    Hora: 10:00:00\r\n");
            file.close();
            d.dialogs->files.push_back(path);
            click(mainWindow(), centreOf(main().c().openCommand));
            ASSERT_FALSE(MainWindow::openViews().empty()) << name.toStdString();
            // The last open view is taken as the one just opened; it is closed after its check so
            // the next outcome starts with no view open.
            MainWindow* view = MainWindow::openViews().back();
            check(QStringLiteral("view ") + name);
            click(view->window(), centreOf(view->c().closeCommand));
        }
    }

    void walkStories()
    {
        click(mainWindow(), centreOf(main().c().storiesCommand));
        StoriesWindow& stories = spanish() ? static_cast<StoriesWindow&>(SpanishStoriesWindow::instance())
                                           : static_cast<StoriesWindow&>(PortugueseStoriesWindow::instance());
        // The loop checks at least once even when the stories file is empty, then steps to the
        // next story.
        for (qsizetype story = 0; story < std::max<qsizetype>(1, stories.storiesFile().size()); ++story) {
            check(QStringLiteral("stories, story %1").arg(stories.currentStory()));
            click(stories.window(), centreOf(stories.c().nextStoryLink));
        }
        StoriesControls& c = stories.c();
        click(stories.window(), centreOf(c.gameLink));
        check(QStringLiteral("game intro"));
        click(stories.window(), centreOf(c.startLink));
        check(QStringLiteral("game hint"));
        click(stories.window(), centreOf(c.shuffleLink));
        check(QStringLiteral("game shuffled"));
        // Stones are numbered from 0 in the call but from 1 in the state names, so the first pick
        // is "game cycle text 1".
        for (int stone = 0; stone < 14; ++stone) {
            // Each pick is looked at as if it were the game's only one.
            for (Image* face : c.stoneFaces) {
                face->setVisible(false);
            }
            stories.onStoneBackClicked(stone);
            check(QStringLiteral("game cycle text %1").arg(stone + 1));
        }
    }

    void walkCredits()
    {
        // The exit command is expected to leave the credits window showing, and that state is
        // checked.
        click(mainWindow(), centreOf(main().c().exitCommand));
        check(QStringLiteral("credits"));
    }

    // Every check appends here; gtest builds a new fixture for each test, so the list starts
    // empty.
    QStringList faults;
};

// Order matters: each walk starts from the windows the walk before it left open.
TEST_P(LayoutFitTest, EveryTextShownInAFixedPlaceFitsItsPlace)
{
    walkWelcome();
    walkChart();
    walkReadings();
    walkViews();
    walkStories();
    walkCredits();
    // Every fault is printed before the expectation, so one run lists all of them and not just the
    // first.
    for (const QString& fault : faults) {
        std::cout << "LAYOUT " << fault.toStdString() << '\n';
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " layout faults, listed above as LAYOUT lines";
}

TEST_P(LayoutFitTest, TextsOfTheDesignedCaptionsFitWhenNoLanguageIsChosen)
{
    walkDefaultPath();
    for (const QString& fault : faults) {
        std::cout << "LAYOUT " << fault.toStdString() << '\n';
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " layout faults, listed above as LAYOUT lines";
}

// Four instances, named for example "Spanish" or "PortugueseOnALaptop"; the large screen adds
// nothing to the name.
INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, LayoutFitTest,
                         ::testing::Combine(::testing::Values(Language::Spanish, Language::Portuguese),
                                            ::testing::Values(Screen::Large, Screen::Laptop)),
                         [](const ::testing::TestParamInfo<std::tuple<Language, Screen>>& param) {
                             return std::string(std::get<Language>(param.param) == Language::Spanish
                                                    ? "Spanish"
                                                    : "Portuguese") +
                                    (std::get<Screen>(param.param) == Screen::Laptop ? "OnALaptop" : "");
                         });

}  // namespace
}  // namespace varendil::testing
