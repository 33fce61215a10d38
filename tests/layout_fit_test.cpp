#include <QDir>
#include <QFile>
#include <iostream>

#include "app/app.h"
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

#define VARENDIL_NAME(controls, member) names.insert(controls.member, QStringLiteral(#member))

void nameMainWindow(const Form1Controls& c, QHash<const QWidget*, QString>& names)
{
    VARENDIL_NAME(c, Picture1);
    VARENDIL_NAME(c, Picture2);
    VARENDIL_NAME(c, Label25);
    VARENDIL_NAME(c, Label26);
    VARENDIL_NAME(c, Label27);
    VARENDIL_NAME(c, Label28);
    VARENDIL_NAME(c, Label29);
    VARENDIL_NAME(c, Label30);
    VARENDIL_NAME(c, Label31);
    VARENDIL_NAME(c, Label32);
    VARENDIL_NAME(c, Label33);
    VARENDIL_NAME(c, Label34);
    VARENDIL_NAME(c, Label35);
    VARENDIL_NAME(c, Label36);
    VARENDIL_NAME(c, Label37);
    for (int k = 0; k < 24; ++k) {
        names.insert(c.hotSpot[std::size_t(k)], QStringLiteral("Label%1").arg(k + 1));
    }
    for (int k = 0; k < 42; ++k) {
        names.insert(c.Image1[std::size_t(k)], QStringLiteral("Image1(%1)").arg(k));
    }
}

void nameStoriesWindow(const StoriesControls& c, QHash<const QWidget*, QString>& names)
{
    VARENDIL_NAME(c, Picture1);
    VARENDIL_NAME(c, Label1);
    VARENDIL_NAME(c, Label2);
    VARENDIL_NAME(c, Label3);
    VARENDIL_NAME(c, Label4);
    VARENDIL_NAME(c, Label5);
    VARENDIL_NAME(c, Label6);
    VARENDIL_NAME(c, Label7);
    VARENDIL_NAME(c, Label8);
    VARENDIL_NAME(c, Label10);
    VARENDIL_NAME(c, Text1);
    VARENDIL_NAME(c, Text2);
    VARENDIL_NAME(c, Image3);
    for (int k = 0; k < 14; ++k) {
        names.insert(c.Image1[std::size_t(k)], QStringLiteral("Image1(%1)").arg(k));
        names.insert(c.Image2[std::size_t(k)], QStringLiteral("Image2(%1)").arg(k));
    }
}

QHash<const QWidget*, QString> controlNames()
{
    QHash<const QWidget*, QString> names;
    if (Form1::DefaultInstance().isLoaded()) {
        nameMainWindow(Form1::DefaultInstance().c(), names);
    }
    for (const Form1* view : Form1::openViews()) {
        nameMainWindow(const_cast<Form1*>(view)->c(), names);
    }
    for (StoriesWindow* stories : {static_cast<StoriesWindow*>(&frmTip::DefaultInstance()),
                                   static_cast<StoriesWindow*>(&frmTop::DefaultInstance())}) {
        if (stories->isLoaded()) {
            nameStoriesWindow(stories->c(), names);
        }
    }
    if (frmAbout::DefaultInstance().isLoaded()) {
        const FrmAboutControls& c = frmAbout::DefaultInstance().c();
        VARENDIL_NAME(c, Image1);
        VARENDIL_NAME(c, Label1);
        VARENDIL_NAME(c, Label2);
        VARENDIL_NAME(c, Label3);
        VARENDIL_NAME(c, Label4);
        VARENDIL_NAME(c, Label5);
        VARENDIL_NAME(c, Label6);
        VARENDIL_NAME(c, Label7);
        VARENDIL_NAME(c, Label8);
    }
    if (Form5::DefaultInstance().isLoaded()) {
        const Form5Controls& c = Form5::DefaultInstance().c();
        VARENDIL_NAME(c, Image2);
        VARENDIL_NAME(c, Label1);
        VARENDIL_NAME(c, Label2);
        VARENDIL_NAME(c, Label3);
        VARENDIL_NAME(c, Label4);
        VARENDIL_NAME(c, Label5);
        for (int k = 0; k < 42; ++k) {
            names.insert(c.Image1[std::size_t(k)], QStringLiteral("Image1(%1)").arg(k));
        }
    }
    if (Form8::DefaultInstance().isLoaded()) {
        const Form8Controls& c = Form8::DefaultInstance().c();
        VARENDIL_NAME(c, Image1);
        VARENDIL_NAME(c, Image2);
        VARENDIL_NAME(c, Shape1);
        VARENDIL_NAME(c, Line1);
        VARENDIL_NAME(c, Label1);
        VARENDIL_NAME(c, Label2);
        VARENDIL_NAME(c, Label3);
        VARENDIL_NAME(c, Label4);
        VARENDIL_NAME(c, Label5);
    }
    return names;
}

#undef VARENDIL_NAME

constexpr int kLongPanelHeight = 5815;

class LayoutFitTest : public ProgramTest, public ::testing::WithParamInterface<Language> {
protected:
    bool spanish() const { return GetParam() == Language::Spanish; }

    // Reading panels shorter than the long form show only the top of their text.
    static LayoutAllowance allowance()
    {
        LayoutAllowance allowance;
        std::vector<Form1*> windows = Form1::openViews();
        windows.push_back(&Form1::DefaultInstance());
        for (Form1* window : windows) {
            if (window->isLoaded() && window->c().Label26->Height() < kLongPanelHeight) {
                allowance.showTopOnly.push_back(window->c().Label26);
            }
        }
        return allowance;
    }

    void check(const QString& state)
    {
        const QString prefix = state + (spanish() ? QStringLiteral(" | es | ") : QStringLiteral(" | pt | "));
        for (const QString& fault : layoutFaults(allowance(), controlNames())) {
            faults << prefix + fault;
        }
        // VARENDIL_LAYOUT_SHOTS names a folder for a picture of every window in every state.
        const QString shots = qEnvironmentVariable("VARENDIL_LAYOUT_SHOTS");
        if (!shots.isEmpty()) {
            for (Form* form : forms().all()) {
                if (form->isLoaded() && form->window()->isVisible()) {
                    const QString file =
                        QStringLiteral("%1 %2 %3.png").arg(spanish() ? "es" : "pt", state, form->name());
                    form->window()->grab().save(QDir(shots).filePath(file));
                }
            }
        }
    }

    Form1& main() { return Form1::DefaultInstance(); }
    QWidget* mainWindow() { return main().window(); }

    void walkWelcome()
    {
        startProgram();
        check(QStringLiteral("welcome"));
        frmAbout& about = frmAbout::DefaultInstance();
        click(about.window(), centreOf(spanish() ? about.c().Label5 : about.c().Label6));
        check(QStringLiteral("welcome, language chosen"));
        click(about.window(), centreOf(about.c().Label1));
        check(QStringLiteral("main window"));
    }

    void walkChart()
    {
        for (int k = 0; k < 24; ++k) {
            const QString rune = QString::fromLatin1(runeName(Rune(k)).data(), int(runeName(Rune(k)).size()));
            const QPoint spot = centreOf(main().c().hotSpot[std::size_t(k)]);
            press(mainWindow(), spot);
            check(QStringLiteral("chart press ") + rune);
            release(mainWindow(), spot);
            check(QStringLiteral("chart click ") + rune);
        }
    }

    void walkReadings()
    {
        Form5& consultation = Form5::DefaultInstance();
        for (int index = 0; index < kOutcomeCount; ++index) {
            const QString name = stampName(index);
            click(consultation.window(), centreOf(consultation.c().Label1));
            drawAlone(photographSlot(index));
            check(QStringLiteral("reading ") + name + QStringLiteral(" as drawn"));
            click(mainWindow(), centreOf(main().c().Label31));
            check(QStringLiteral("reading ") + name + QStringLiteral(" long"));
            click(mainWindow(), centreOf(main().c().Label32));
            check(QStringLiteral("reading ") + name + QStringLiteral(" short"));
        }
    }

    void walkViews()
    {
        for (int index = 0; index < kOutcomeCount; ++index) {
            const QString name = stampName(index);
            const QString path = QDir(programFolder()).filePath(name);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("Dia 01/02/2026    Hora: 10:00:00\r\n");
            file.close();
            d.dialogs->files.push_back(path);
            click(mainWindow(), centreOf(main().c().Label27));
            ASSERT_FALSE(Form1::openViews().empty()) << name.toStdString();
            Form1* view = Form1::openViews().back();
            check(QStringLiteral("view ") + name);
            click(view->window(), centreOf(view->c().Label30));
        }
    }

    void walkStories()
    {
        click(mainWindow(), centreOf(main().c().Label36));
        StoriesWindow& stories = spanish() ? static_cast<StoriesWindow&>(frmTip::DefaultInstance())
                                           : static_cast<StoriesWindow&>(frmTop::DefaultInstance());
        for (qsizetype story = 0; story < std::max<qsizetype>(1, stories.TipCollection().size()); ++story) {
            check(QStringLiteral("stories, story %1").arg(stories.CurrentTipIndex()));
            click(stories.window(), centreOf(stories.c().Label3));
        }
        StoriesControls& c = stories.c();
        click(stories.window(), centreOf(c.Label2));
        check(QStringLiteral("game intro"));
        click(stories.window(), centreOf(c.Label4));
        check(QStringLiteral("game hint"));
        click(stories.window(), centreOf(c.Label6));
        check(QStringLiteral("game shuffled"));
        for (int stone = 0; stone < 14; ++stone) {
            // Each pick is looked at as if it were the game's only one.
            for (Image* face : c.Image2) {
                face->setVisible(false);
            }
            stories.Image1_Click(stone);
            check(QStringLiteral("game cycle text %1").arg(stone + 1));
        }
    }

    void walkCredits()
    {
        click(mainWindow(), centreOf(main().c().Label37));
        check(QStringLiteral("credits"));
    }

    QStringList faults;
};

TEST_P(LayoutFitTest, EveryTextShownInAFixedPlaceFitsItsPlace)
{
    walkWelcome();
    walkChart();
    walkReadings();
    walkViews();
    walkStories();
    walkCredits();
    for (const QString& fault : faults) {
        std::cout << "LAYOUT " << fault.toStdString() << '\n';
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " layout faults, listed above as LAYOUT lines";
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutFitTest, ::testing::Values(Language::Spanish, Language::Portuguese),
                         [](const ::testing::TestParamInfo<Language>& language) {
                             return std::string(language.param == Language::Spanish ? "Spanish"
                                                                                    : "Portuguese");
                         });

}  // namespace
}  // namespace varendil::testing
