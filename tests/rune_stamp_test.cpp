/*
 * Tests saving the stamp file for the outcome on display. StampTest draws a stone and clicks the
 * save command; a successful save writes one CR LF-terminated line with the date and time into a
 * file named after the outcome, shows one Yes/No confirmation, and proposes that name to the open
 * dialog. The tests cover the slot-to-name table, the confirmation in each language, a second
 * save, hidden picture windows and an empty display, folders and existing entries where the save
 * must end without a message, and stampFirstLine, which reads back a bounded first line from any
 * bytes.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>

#include "consultation/consultation_window.h"
#include "content/language.h"
#include "content/outcomes.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "main_window/rune_stamp.h"

namespace varendil::testing {
namespace {

using platform::kBlue;

class StampTest : public ProgramTest {
protected:
    MainWindow& main() { return MainWindow::instance(); }

    // Lays out the stone grid and clicks the given stone; the stone index is the slot index of
    // kSlotStampNames, so stone 26 saves as "EhwazI.Vrd".
    void drawStone(int stone)
    {
        layOutStoneGrid();
        ASSERT_TRUE(d.random->values.empty());
        clickStone(stone);
    }
    void clickSave() { click(main().window(), centreOf(main().c().saveCommand)); }

    // Whole file content, or "<missing>" when it cannot be opened, so a missing file fails the
    // comparison with a readable value.
    QByteArray stamp(const QString& folder, const QString& name)
    {
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Only files are listed, so a folder bearing the stamp's name is not counted.
    QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files); }
};

// The stamp name of each slot's outcome, written out: slots 29 and 40 repeat
// the names of 26 and 24, as their outcomes do.
const char* const kSlotStampNames[kOutcomeSlotCount] = {
    "Fehu.Vrd",   "Uruz.Vrd",     "Thurisaz.Vrd", "Ansuz.Vrd",     "Raidho.Vrd",  "Kenaz.Vrd",
    "Gebo.Vrd",   "Wunjo.Vrd",    "Hagalaz.Vrd",  "Nauthiz.Vrd",   "Isa.Vrd",     "Jera.Vrd",
    "Eiwaz.Vrd",  "Perthro.Vrd",  "Algiz.Vrd",    "Sowelo.Vrd",    "Tiwaz.Vrd",   "Berkana.Vrd",
    "Ehwaz.Vrd",  "Mannaz.Vrd",   "Laguz.Vrd",    "Inguz.Vrd",     "Dagaz.Vrd",   "Othila.Vrd",
    "AnsuzI.Vrd", "BerkanaI.Vrd", "EhwazI.Vrd",   "AlgizI.Vrd",    "FehuI.Vrd",   "EhwazI.Vrd",
    "KenazI.Vrd", "LaguzI.Vrd",   "MannazI.Vrd",  "NauthizI.Vrd",  "OthilaI.Vrd", "PerthroI.Vrd",
    "WunjoI.Vrd", "TiwazI.Vrd",   "UruzI.Vrd",    "ThurisazI.Vrd", "AnsuzI.Vrd",  "RaidhoI.Vrd",
};

// For every slot, stampName of the slot's outcome must match the table, and only slot 8 (Hagalaz)
// and slot 15 (Sowelo) carry a picture window.
TEST(StampNames, EachSlotTakesItsOutcomesNameAndPictureWindow)
{
    for (int k = 0; k < kOutcomeSlotCount; ++k) {
        EXPECT_EQ(stampName(outcomeOfSlot(k)), QString::fromLatin1(kSlotStampNames[k])) << "slot " << k;
        const PictureWindow window = k == 8    ? PictureWindow::Hagalaz
                                     : k == 15 ? PictureWindow::Sowelo
                                               : PictureWindow::None;
        EXPECT_EQ(outcome(outcomeOfSlot(k)).window, window) << "slot " << k;
    }
}

// A stone to draw and the single file its save must create.
struct StoneCase {
    int stone;
    const char* file;
};

class StampOfStone : public StampTest, public ::testing::WithParamInterface<StoneCase> {};

// Each stone's save leaves exactly one file in the program folder holding the Spanish date line,
// shows one Yes/No confirmation and proposes the file's name to the open dialog.
TEST_P(StampOfStone, GuardarWritesTheOutcomesFileAndConfirms)
{
    enterProgram();
    drawStone(GetParam().stone);
    clickSave();

    const QString name = QString::fromLatin1(GetParam().file);
    EXPECT_EQ(filesIn(programFolder()), QStringList{name});
    EXPECT_EQ(stamp(programFolder(), name), QByteArray("Dia 12/12/2026    Hora: 18:21:29\r\n"));
    ASSERT_EQ(d.messageBox->shown.size(), 1u);
    EXPECT_EQ(d.messageBox->shown[0].text, QStringLiteral("Su Runa a sido guardada.."));
    EXPECT_EQ(d.messageBox->shown[0].title, QStringLiteral("Pulse Abrir para ver.."));
    EXPECT_EQ(d.messageBox->shown[0].style,
              platform::MessageBoxStyle{.buttons = platform::MessageBoxButtons::YesNo});
    EXPECT_EQ(main().c().fileDialog.fileName, name);
    // After the save the command is blue and not underlined.
    EXPECT_EQ(main().c().saveCommand->foreColor(), kBlue);
    EXPECT_FALSE(main().c().saveCommand->fontUnderline());
}

// Two stones give Ehwaz inverted and two Ansuz inverted; each pair shares one file.
INSTANTIATE_TEST_SUITE_P(Stones, StampOfStone,
                         ::testing::Values(StoneCase{26, "EhwazI.Vrd"}, StoneCase{29, "EhwazI.Vrd"},
                                           StoneCase{24, "AnsuzI.Vrd"}, StoneCase{40, "AnsuzI.Vrd"},
                                           StoneCase{0, "Fehu.Vrd"}, StoneCase{36, "WunjoI.Vrd"},
                                           StoneCase{8, "Hagalaz.Vrd"}, StoneCase{15, "Sowelo.Vrd"}));

// The date line is written as UTF-8 whatever characters the date holds, here a Portuguese long
// date with an accented letter, and the confirmation is in Portuguese.
TEST_F(StampTest, PortugueseConfirmationAndUtf8WhateverTheDateLooksLike)
{
    enterProgram();
    setLanguage(Language::Portuguese);
    d.clock->date = QStringLiteral("sábado, 12 de dezembro de 2026");
    drawStone(7);
    clickSave();

    EXPECT_EQ(stamp(programFolder(), QStringLiteral("Wunjo.Vrd")),
              QStringLiteral("Dia sábado, 12 de dezembro de 2026    Hora: 18:21:29\r\n").toUtf8());
    ASSERT_EQ(d.messageBox->shown.size(), 1u);
    EXPECT_EQ(d.messageBox->shown[0].text, QStringLiteral("Sua Runa foi arquivada.."));
    EXPECT_EQ(d.messageBox->shown[0].title, QStringLiteral("Clique Abrir para olhar.."));
}

TEST_F(StampTest, SavingTwiceKeepsTheSecondTimeAndNoChangesNothing)
{
    enterProgram();
    drawStone(3);
    // The first confirmation is answered No and the second Yes; the file holds the second save's
    // time, so the answer changes nothing about what is written.
    d.messageBox->answers = {platform::MessageBoxAnswer::No, platform::MessageBoxAnswer::Yes};
    clickSave();
    d.clock->time = QStringLiteral("18:22:05");
    clickSave();

    EXPECT_EQ(filesIn(programFolder()), QStringList{QStringLiteral("Ansuz.Vrd")});
    EXPECT_EQ(stamp(programFolder(), QStringLiteral("Ansuz.Vrd")),
              QByteArray("Dia 12/12/2026    Hora: 18:22:05\r\n"));
    EXPECT_EQ(d.messageBox->shown.size(), 2u);
}

// "Diario Rúnico" and "Relatos de Poder" hide the picture windows; then no outcome is on display.
class StampHiddenPictureWindow : public StampTest, public ::testing::WithParamInterface<int> {};

// Hiding the picture window of slot 8 or slot 15 leaves no outcome on display, so the save writes
// no file, shows no message and proposes no name.
TEST_P(StampHiddenPictureWindow, LeavesNothingToSave)
{
    enterProgram();
    drawStone(GetParam());
    if (GetParam() == 8) {
        HagalazWindow::instance().hide();
    } else {
        SoweloWindow::instance().hide();
    }
    clickSave();
    EXPECT_TRUE(filesIn(programFolder()).isEmpty());
    EXPECT_TRUE(d.messageBox->shown.empty());
    EXPECT_TRUE(main().c().fileDialog.fileName.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(HagalazAndSowelo, StampHiddenPictureWindow, ::testing::Values(8, 15));

TEST_F(StampTest, WithNothingOnDisplayTheWalkLoadsNoPictureWindow)
{
    enterProgram();
    // saveStamp is called with nothing drawn; besides writing nothing, it must not create or load
    // either picture window along the way.
    main().saveStamp();
    EXPECT_TRUE(filesIn(programFolder()).isEmpty());
    EXPECT_TRUE(d.messageBox->shown.empty());
    EXPECT_FALSE(platform::forms().hasDefaultInstance<HagalazWindow>() &&
                 HagalazWindow::instance().isLoaded());
    EXPECT_FALSE(platform::forms().hasDefaultInstance<SoweloWindow>() && SoweloWindow::instance().isLoaded());
}

// Root writes through permission bits, so the folders that refuse the stamp are
// a removed current directory and one where a folder already bears the stamp's name.
enum class Refusal { RemovedDirectory, NameTakenByFolder };

class StampUnwritableFolder : public StampTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(StampUnwritableFolder, EndsSilently)
{
    enterProgram();
    drawStone(0);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // The stamp is written in the current directory, which from here on is this temporary folder.
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // Either the folder is removed while it is still current, or a directory takes "Fehu.Vrd", the
    // name stone 0's stamp needs.
    if (GetParam() == Refusal::RemovedDirectory) {
        ASSERT_TRUE(QDir(elsewhere.path()).removeRecursively());
    } else {
        ASSERT_TRUE(QDir(elsewhere.path()).mkdir(QStringLiteral("Fehu.Vrd")));
    }
    clickSave();
    EXPECT_TRUE(d.messageBox->shown.empty());
    EXPECT_TRUE(filesIn(elsewhere.path()).isEmpty());
    EXPECT_TRUE(filesIn(programFolder()).isEmpty());
    // The name the save meant to write stays proposed to the open dialog.
    EXPECT_EQ(main().c().fileDialog.fileName, QStringLiteral("Fehu.Vrd"));
}

INSTANTIATE_TEST_SUITE_P(Refusals, StampUnwritableFolder,
                         ::testing::Values(Refusal::RemovedDirectory, Refusal::NameTakenByFolder));

// What already bears the stamp's name in the current directory, or what the disk
// does with the write. A save that fails ends silently.
struct OddEntry {
    // Description, printed by operator<< when a case fails.
    const char* what;
    // Sets up the program folder (here) and a second temporary folder (elsewhere) before the save.
    std::function<void(const QString& here, const QString& elsewhere)> arrange;
    // Write fault applied to this save.
    platform::doubles::WriteFault fault;
    // Whether exactly one confirmation is expected; false means the save must show no message.
    bool confirmed;
    // Checks on both folders after the save.
    std::function<void(const QString& here, const QString& elsewhere)> verify;
};

// Lets gtest print a parameter by its description instead of its bytes.
std::ostream& operator<<(std::ostream& out, const OddEntry& c)
{
    return out << c.what;
}

QString at(const QString& folder, const char* name)
{
    return QDir(folder).filePath(QString::fromLatin1(name));
}
void link(const QString& target, const QString& path)
{
    // ASSERT inside a void helper: a failed symlink ends this helper and records a failure, but
    // the calling lambda continues.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
}
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
bool isPipe(const QString& path)
{
    // lstat rather than stat, so a link is judged by itself and not by what it points to.
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Older stamp content, used to show whether a failed save left an existing file intact.
const QByteArray kOldStamp = "Dia 01/01/2020    Hora: 00:00:00\r\n";
// The line the save writes with the clock used throughout these tests.
const QByteArray kNewStamp = "Dia 12/12/2026    Hora: 18:21:29\r\n";
using platform::doubles::WriteFault;

// Confirmed saves are the pipe replaced by a regular file and the link to a regular stamp, which
// gets the new time; the link loop, dangling link, link to a device and the three injected faults
// end with no message and leave existing content as it was.
const OddEntry kOddEntries[] = {
    {"a named pipe, which the stamp replaces rather than wait for a reader",
     [](const QString& here, const QString&) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(at(here, "Fehu.Vrd")).constData(), 0644), 0);
     },
     WriteFault::None, true,
     [](const QString& here, const QString&) {
         EXPECT_FALSE(isPipe(at(here, "Fehu.Vrd")));
         EXPECT_EQ(contents(at(here, "Fehu.Vrd")), kNewStamp);
     }},
    {"a symbolic link loop",
     [](const QString& here, const QString&) { link(QStringLiteral("Fehu.Vrd"), at(here, "Fehu.Vrd")); },
     WriteFault::None, false, [](const QString&, const QString&) {}},
    {"a dangling link, which would create its target elsewhere",
     [](const QString& here, const QString& elsewhere) {
         // The target lies in the other folder; the check is that the save never creates it there.
         link(at(elsewhere, "Missing.Vrd"), at(here, "Fehu.Vrd"));
     },
     WriteFault::None, false,
     [](const QString&, const QString& elsewhere) {
         EXPECT_FALSE(QFileInfo::exists(at(elsewhere, "Missing.Vrd")));
     }},
    {"a link to a device, which swallows the stamp",
     [](const QString& here, const QString&) { link(QStringLiteral("/dev/null"), at(here, "Fehu.Vrd")); },
     WriteFault::None, false, [](const QString&, const QString&) {}},
    {"a link to a real stamp, which gets the new time",
     [](const QString& here, const QString& elsewhere) {
         writeFile(at(elsewhere, "Old.Vrd"), kOldStamp);
         link(at(elsewhere, "Old.Vrd"), at(here, "Fehu.Vrd"));
     },
     WriteFault::None, true,
     [](const QString& here, const QString& elsewhere) {
         EXPECT_EQ(contents(at(elsewhere, "Old.Vrd")), kNewStamp);
         // The link itself stays; only its target's content changes.
         EXPECT_TRUE(QFileInfo(at(here, "Fehu.Vrd")).isSymLink());
     }},
    {"a read-only stamp",
     [](const QString& here, const QString&) { writeFile(at(here, "Fehu.Vrd"), kOldStamp); },
     WriteFault::ReadOnlyFile, false,
     [](const QString& here, const QString&) { EXPECT_EQ(contents(at(here, "Fehu.Vrd")), kOldStamp); }},
    {"a read-only folder", [](const QString&, const QString&) {}, WriteFault::ReadOnlyFolder, false,
     [](const QString& here, const QString&) { EXPECT_FALSE(QFileInfo::exists(at(here, "Fehu.Vrd"))); }},
    {"a full disk, which leaves the old stamp whole",
     [](const QString& here, const QString&) { writeFile(at(here, "Fehu.Vrd"), kOldStamp); },
     WriteFault::DiskFull, false,
     [](const QString& here, const QString&) { EXPECT_EQ(contents(at(here, "Fehu.Vrd")), kOldStamp); }},
};

class StampOntoOddEntry : public StampTest, public ::testing::WithParamInterface<OddEntry> {};

TEST_P(StampOntoOddEntry, FailsSilentlyOrWritesTheNormalFileBehindTheName)
{
    enterProgram();
    drawStone(0);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // The program folder is the "here" side of each case.
    GetParam().arrange(programFolder(), elsewhere.path());
    d.files->fault = GetParam().fault;
    clickSave();

    EXPECT_EQ(d.messageBox->shown.size(), GetParam().confirmed ? 1u : 0u);
    GetParam().verify(programFolder(), elsewhere.path());
    EXPECT_EQ(main().c().fileDialog.fileName, QStringLiteral("Fehu.Vrd"));
    // The program goes on: a second save, with the fault gone, is as any other.
    d.files->fault = WriteFault::None;
    // Removes the file or link the first save left under the name; a link's target in the other
    // folder is untouched.
    QFile::remove(at(programFolder(), "Fehu.Vrd"));
    clickSave();
    EXPECT_EQ(contents(at(programFolder(), "Fehu.Vrd")), kNewStamp);
}

INSTANTIATE_TEST_SUITE_P(Entries, StampOntoOddEntry, ::testing::ValuesIn(kOddEntries),
                         [](const ::testing::TestParamInfo<OddEntry>& param) {
                             // Test names are the entry index, since the descriptions hold spaces
                             // and commas that gtest does not accept in names.
                             return std::to_string(param.index);
                         });

struct LineCase {
    const char* what;
    QByteArray bytes;
    QString line;
};

TEST(StampFirstLine, ReadsOneSaneLineFromAnyBytes)
{
    // Expected results for the size cases show the line cut to 200 characters: 200 letters from a
    // 1 MiB line, and the letter plus 199 accented letters when a two-byte character would
    // straddle the cut.
    const QString a200(200, QLatin1Char('a'));
    const QString e200(200, QChar(0xE9));
    // Bytes that are not valid UTF-8 are read as Windows-1252, with unassigned or control bytes
    // shown as U+FFFD and a tab turned into a space; a UTF-8 BOM is dropped.
    const std::vector<LineCase> cases = {
        {"written by Guardar", "Dia 12/12/2026    Hora: 18:21:29\r\n",
         QStringLiteral("Dia 12/12/2026    Hora: 18:21:29")},
        {"second line ignored", "Dia 1\r\nDia 2\r\n", QStringLiteral("Dia 1")},
        {"bare line feed", "Dia 1\nDia 2", QStringLiteral("Dia 1")},
        {"bare carriage return", "Dia 1\rDia 2", QStringLiteral("Dia 1")},
        {"no line end", "Dia 1", QStringLiteral("Dia 1")},
        {"empty", "", QString()},
        {"empty first line", "\r\nDia 2\r\n", QString()},
        {"UTF-8",
         "D\xc3\xad"
         "a 12",
         QStringLiteral("Día 12")},
        {"UTF-8 with BOM",
         "\xef\xbb\xbf"
         "Dia",
         QStringLiteral("Dia")},
        {"Windows-1252",
         "Dia s\xe1"
         "bado \x80 \x93ok\x94",
         QStringLiteral("Dia sábado € “ok”")},
        {"unassigned Windows-1252", "a\x81z", QStringLiteral("a\uFFFDz")},
        {"binary", QByteArray("\x00\x01\xff\x7f", 4), QStringLiteral("\uFFFD\uFFFD\u00FF\uFFFD")},
        {"tab", "Dia\t1", QStringLiteral("Dia 1")},
        {"huge line", QByteArray(1 << 20, 'a'), a200},
        // Cut at the size limit inside a character: still read as UTF-8.
        {"UTF-8 cut at the limit", "a" + QByteArray("\xc3\xa9").repeated(4000),
         QLatin1Char('a') + e200.left(199)},
    };
    // Each case checks both the line and that its length stays within kDateLineMaxLength.
    for (const LineCase& c : cases) {
        EXPECT_EQ(stampFirstLine(c.bytes), c.line) << c.what;
        EXPECT_LE(stampFirstLine(c.bytes).size(), kDateLineMaxLength) << c.what;
    }
}

TEST(StampFirstLine, NeverSplitsASurrogatePair)
{
    // One letter followed by 150 four-byte UTF-8 sequences, each two UTF-16 units: 301 units.
    // Cutting at 200 would end on a high surrogate, so the pair is dropped whole, leaving 199
    // units that end on a low surrogate.
    const QByteArray clefs = QByteArray("a") + QByteArray("\xf0\x9d\x84\x9e").repeated(150);
    const QString line = stampFirstLine(clefs);
    EXPECT_EQ(line.size(), 199);
    EXPECT_TRUE(line.back().isLowSurrogate());
}

}  // namespace
}  // namespace varendil::testing
