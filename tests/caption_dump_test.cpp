/*
 * Walks the program through its welcome, consultation and main windows twice, the first time
 * choosing Spanish and the second Portuguese. After each step it records every loaded window's
 * title and visibility, each label's text, every tooltip, and the message boxes and file dialogs
 * raised since the previous step. Output builds up in a string through a QTextStream. It is
 * written as UTF-8 to the path in VARENDIL_CAPTION_DUMP only after both walks, and without that
 * variable the test is skipped. Controls are numbered by position among all of a window's
 * children, so comparing two dumps assumes the same creation order.
 */
#include <QFile>
#include <QLabel>
#include <QTextStream>

#include "app/module1.h"
#include "consultation/form5.h"
#include "fixture.h"
#include "main_window/form1.h"
#include "welcome/frm_about.h"

// Every caption, tooltip, window title, message and file filter the windows show
// along the same walk through the program, in both languages. Set
// VARENDIL_CAPTION_DUMP to a file path to write it; compare two such files byte
// for byte to see that a change of the code left every text as it was.
namespace varendil::testing {
namespace {

class CaptionDump : public ProgramTest {
protected:
    void dump(const char* step)
    {
        out << "== " << step << '\n';
        for (platform::Form* form : platform::forms().all()) {
            if (!form->isLoaded()) {
                continue;
            }
            QWidget* window = form->window();
            out << "# " << form->name() << " title=[" << window->windowTitle()
                << "] visible=" << window->isVisible() << '\n';
            // n counts every child, not only those printed, so a control's number is its index
            // among all descendants and any widget created before it shifts it.
            int n = 0;
            for (const QWidget* child : window->findChildren<QWidget*>()) {
                ++n;
                const auto* label = qobject_cast<const QLabel*>(child);
                // Only labels and controls with a tooltip are written, but skipped widgets still
                // advance n.
                if (!label && child->toolTip().isEmpty()) {
                    continue;
                }
                // isHidden reads the control's own flag, whereas the window's isVisible reports
                // whether it is actually on screen.
                out << n << ' ' << child->metaObject()->className() << " visible=" << !child->isHidden();
                if (label) {
                    out << " text=[" << label->text() << ']';
                }
                out << " tip=[" << child->toolTip() << "]\n";
            }
        }
        for (const auto& shown : d.messageBox->shown) {
            out << "message [" << shown.text << "] style=" << shown.style << " title=[" << shown.title
                << "]\n";
        }
        // Cleared after printing, so each step lists only the messages raised since the previous
        // dump; the dialogs below are cleared the same way.
        d.messageBox->shown.clear();
        for (const auto& state : d.dialogs->opened) {
            out << "dialog filter=[" << state.Filter << "] title=[" << state.DialogTitle << "]\n";
        }
        d.dialogs->opened.clear();
    }

    // Clicks at the label's centre in window coordinates, the way a user would.
    void clickLabel(platform::Form& form, QWidget* label) { click(form.window(), centreOf(label)); }

    void walk(bool chooseSpanish)
    {
        startProgram();
        dump("start");
        frmAbout& about = frmAbout::DefaultInstance();
        clickLabel(about, about.c().Label6);
        dump("welcome portuguese");
        clickLabel(about, about.c().Label5);
        dump("welcome spanish");
        // For the Portuguese walk the Portuguese link is clicked again after Spanish, so both
        // walks still dump both welcome states before entering.
        if (!chooseSpanish) {
            clickLabel(about, about.c().Label6);
        }
        clickLabel(about, about.c().Label1);
        dump("entered");

        Form5& consultation = Form5::DefaultInstance();
        Form1& main = Form1::DefaultInstance();
        // Time is advanced by 6000 before the next dump, so that dump shows what that delay
        // changes.
        advance(6000);
        dump("hint timer");
        layOutStoneGrid();
        dump("laid out");
        clickLabel(consultation, consultation.c().Image1[3]);
        dump("drawn");
        clickLabel(main, main.c().Label31);
        dump("more");
        clickLabel(main, main.c().Label32);
        dump("less");
        clickLabel(main, main.c().Label29);
        dump("saved");
        // The dialog stub is queued this file to return, and the file is written first with a
        // fixed stamp line, so the view opened from it shows the same text on every run.
        d.dialogs->files.push_back(programFolder() + QStringLiteral("/AnsuzI.Vrd"));
        QFile stamp(programFolder() + QStringLiteral("/AnsuzI.Vrd"));
        ASSERT_TRUE(stamp.open(QIODevice::WriteOnly));
        stamp.write("Dia 01/02/2026    Hora: 10:00:00\r\n");
        stamp.close();
        clickLabel(main, main.c().Label27);
        dump("view open");
        // Each view opened is clicked on its Label30 before the "view closed" dump.
        for (Form1* view : Form1::openViews()) {
            clickLabel(*view, view->c().Label30);
        }
        dump("view closed");
        clickLabel(consultation, consultation.c().Label2);
        dump("shuffled");
        clickLabel(consultation, consultation.c().Label4);
        dump("switched to spanish");
        clickLabel(consultation, consultation.c().Label5);
        dump("switched to portuguese");
        clickLabel(main, main.c().Label31);
        dump("more after switch");
    }

    QString text;
    QTextStream out{&text};
};

TEST_F(CaptionDump, WritesEveryTextAlongOneWalkInEachLanguage)
{
    const QByteArray path = qgetenv("VARENDIL_CAPTION_DUMP");
    if (path.isEmpty()) {
        GTEST_SKIP() << "set VARENDIL_CAPTION_DUMP to write the dump";
    }
    walk(true);
    // The forms are shut down and Espanol reset to 0 so that the second walk starts from fresh
    // windows rather than from where the first left them.
    platform::forms().shutdown();
    Module1::Espanol = 0;
    walk(false);
    out.flush();
    // fromLocal8Bit because qgetenv returns the variable's raw bytes.
    QFile file(QString::fromLocal8Bit(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

}  // namespace
}  // namespace varendil::testing
