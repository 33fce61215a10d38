#include <algorithm>
#include <set>

#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTextStream>

#include "consultation/consultation_window.h"
#include "content/language.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "welcome/welcome_window.h"

// Every caption, tooltip, window title, message and file filter the windows show
// along one walk through the program, in both languages, against the copy kept
// in tests/golden/captions.txt: a text that changes, appears or goes fails here.
// When a change of a text is meant, rewrite the copy from the current program
// and review its diff before committing it:
//   VARENDIL_UPDATE_GOLDEN=1 ctest --test-dir build/release -R '^Captions\.'
// Each control's line starts with its name in its window, so that a control
// added to a window changes no other line; the lines come in the order the
// windows were first made and their controls created.
namespace varendil::testing {
namespace {

const QString kGoldenFile = QStringLiteral(VARENDIL_GOLDEN_DIR "/captions.txt");

// One text per line, whatever line ends a caption holds.
QString escaped(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

class Captions : public ProgramTest {
protected:
    void dump(const char* step)
    {
        out << "== " << step << '\n';
        for (platform::Form* form : platform::forms().all()) {
            if (!form->isLoaded()) {
                continue;
            }
            QWidget* window = form->window();
            out << "# window title=[" << escaped(window->windowTitle()) << "] visible=" << window->isVisible()
                << '\n';
            std::set<QString> names;
            for (const QWidget* child : window->findChildren<QWidget*>()) {
                const auto* label = qobject_cast<const QLabel*>(child);
                if (!label && child->toolTip().isEmpty()) {
                    continue;
                }
                const QString name = child->objectName();
                EXPECT_FALSE(name.isEmpty()) << "a control of " << form->window()->objectName().toStdString()
                                             << " has no name: give it its name in the window's code";
                EXPECT_TRUE(names.insert(name).second)
                    << "two controls named " << name.toStdString() << " in one window";
                out << name << ' ' << child->metaObject()->className() << " visible=" << !child->isHidden();
                if (label) {
                    out << " text=[" << escaped(label->text()) << ']';
                }
                out << " tip=[" << escaped(child->toolTip()) << "]\n";
            }
        }
        for (const auto& shown : d.messageBox->shown) {
            out << "message [" << escaped(shown.text)
                << "] style=" << QString::fromStdString(platform::describe(shown.style)) << " title=["
                << escaped(shown.title) << "]\n";
        }
        d.messageBox->shown.clear();
        for (const auto& state : d.dialogs->opened) {
            out << "dialog filter=[" << escaped(state.filter) << "] title=[" << escaped(state.dialogTitle)
                << "]\n";
        }
        d.dialogs->opened.clear();
    }

    void clickLabel(platform::Form& form, QWidget* label) { click(form.window(), centreOf(label)); }

    void walk(bool chooseSpanish)
    {
        startProgram();
        dump("start");
        WelcomeWindow& about = WelcomeWindow::instance();
        clickLabel(about, about.c().portugueseLink);
        dump("welcome portuguese");
        clickLabel(about, about.c().spanishLink);
        dump("welcome spanish");
        if (!chooseSpanish) {
            clickLabel(about, about.c().portugueseLink);
        }
        clickLabel(about, about.c().enterLink);
        dump("entered");

        ConsultationWindow& consultation = ConsultationWindow::instance();
        MainWindow& main = MainWindow::instance();
        advance(6000);
        dump("hint timer");
        layOutStoneGrid();
        dump("laid out");
        clickLabel(consultation, consultation.c().stones[3]);
        dump("drawn");
        clickLabel(main, main.c().moreCommand);
        dump("more");
        clickLabel(main, main.c().lessCommand);
        dump("less");
        clickLabel(main, main.c().saveCommand);
        dump("saved");
        d.dialogs->files.push_back(programFolder() + QStringLiteral("/AnsuzI.Vrd"));
        QFile stamp(programFolder() + QStringLiteral("/AnsuzI.Vrd"));
        ASSERT_TRUE(stamp.open(QIODevice::WriteOnly));
        stamp.write("Dia 01/02/2026    Hora: 10:00:00\r\n");
        stamp.close();
        clickLabel(main, main.c().openCommand);
        dump("view open");
        for (MainWindow* view : MainWindow::openViews()) {
            clickLabel(*view, view->c().closeCommand);
        }
        dump("view closed");
        clickLabel(consultation, consultation.c().shuffleLink);
        dump("shuffled");
        clickLabel(consultation, consultation.c().spanishLink);
        dump("switched to spanish");
        clickLabel(consultation, consultation.c().portugueseLink);
        dump("switched to portuguese");
        clickLabel(main, main.c().moreCommand);
        dump("more after switch");
    }

    QString text;
    QTextStream out{&text};
};

TEST_F(Captions, EveryTextAlongOneWalkInEachLanguageIsTheGoldenOne)
{
    walk(true);
    platform::forms().shutdown();
    setLanguage(Language::Portuguese);
    walk(false);
    out.flush();

    QFile golden(kGoldenFile);
    if (qEnvironmentVariableIsSet("VARENDIL_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly)) << golden.fileName().toStdString();
        golden.write(text.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    const QStringList expected = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'));
    const QStringList actual = text.split(QLatin1Char('\n'));
    // The first few differences, each with its line, say which text moved.
    int reported = 0;
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()) && reported < 10; ++i) {
        const QString want = i < expected.size() ? expected[i] : QStringLiteral("<end of file>");
        const QString got = i < actual.size() ? actual[i] : QStringLiteral("<end of file>");
        if (want != got) {
            ++reported;
            ADD_FAILURE() << "captions.txt line " << i + 1 << "\n  golden: " << want.toStdString()
                          << "\n  now:    " << got.toStdString();
        }
    }
    EXPECT_EQ(expected.size(), actual.size()) << "lines in captions.txt and lines now";
}

}  // namespace
}  // namespace varendil::testing
