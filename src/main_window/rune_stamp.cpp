/*
 * Writes and reads the one-line date stamp saved for a shown outcome. A save scans the outcome
 * slots in order and takes the first one whose photograph or picture window is visible. It writes
 * the date and time line under that outcome's stamp name and confirms in a message box. Reading
 * decodes the first line as UTF-8, falling back to Windows-1252. withoutCutCharacter first drops a
 * sequence cut off by the size limit, so a clipped tail does not force the fallback.
 */
#include "main_window/rune_stamp.h"

#include <QStringDecoder>

#include "content/captions.h"
#include "content/language.h"
#include "content/text_data.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "platform/services.h"
#include "platform/windows1252.h"

namespace varendil {

using namespace platform;

namespace {

// A read that stopped at the size limit may end inside a character; that tail
// says nothing about which encoding the file uses.
QByteArrayView withoutCutCharacter(QByteArrayView bytes)
{
    // Walks back at most three bytes over continuation bytes to the lead byte, and cuts from the
    // lead if it announces more bytes than remain. E2 82 at the end: the lead byte sits two bytes
    // back and announces three, so both bytes are dropped. A complete E2 82 AC is kept.
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto b = static_cast<unsigned char>(bytes[size - back]);
        if ((b & 0xC0) == 0x80) {
            continue;
        }
        const int length = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        return length > back ? bytes.first(size - back) : bytes;
    }
    return bytes;
}

}  // namespace

bool pictureWindowShown(PictureWindow window)
{
    switch (window) {
        case PictureWindow::Hagalaz:
            // hasDefaultInstance is tested first so that instance() is reached only for a window
            // that already exists.
            return forms().hasDefaultInstance<HagalazWindow>() &&
                   HagalazWindow::instance().isShownWithoutLoading();
        case PictureWindow::Sowelo:
            return forms().hasDefaultInstance<SoweloWindow>() &&
                   SoweloWindow::instance().isShownWithoutLoading();
        case PictureWindow::None:
            break;
    }
    return false;
}

QByteArray stampFileBytes(const QString& date, const QString& time)
{
    // The result is "Dia " plus the date, four spaces, "Hora: " plus the time, then CR LF.
    return (QStringLiteral("Dia ") + date + QStringLiteral("    Hora: ") + time).toUtf8() +
           QByteArrayLiteral("\r\n");
}

QString stampFirstLine(const QByteArray& head)
{
    QByteArrayView bytes(head);
    if (bytes.size() > kStampHeadBytes) {
        bytes = bytes.first(kStampHeadBytes);
    }
    const qsizetype end = [&] {
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\r' || bytes[i] == '\n') {
                return i;
            }
        }
        return qsizetype(-1);
    }();
    QByteArrayView line = end >= 0 ? bytes.first(end) : bytes;
    // Only a head that is exactly full and has no line end can have been cut mid-character; a
    // shorter head holds the whole file, so its end is real.
    if (end < 0 && bytes.size() == kStampHeadBytes) {
        line = withoutCutCharacter(line);
    }

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    // With the stateless decoder, a single invalid sequence anywhere sends the whole line to the
    // Windows-1252 decoding.
    if (utf8.hasError()) {
        text = fromWindows1252(line);
    }
    for (QChar& ch : text) {
        if (ch == QLatin1Char('\t')) {
            ch = QLatin1Char(' ');
        } else if (ch.category() == QChar::Other_Control) {
            ch = QChar::ReplacementCharacter;
        }
    }
    if (text.size() > kDateLineMaxLength) {
        text.truncate(kDateLineMaxLength);
        // The cut counts UTF-16 units: if the 200th unit begins a surrogate pair, that half is
        // dropped and 199 remain.
        if (text.back().isHighSurrogate()) {
            text.chop(1);
        }
    }
    return text;
}

void MainWindow::onSaveClicked()
{
    c().saveCommand->setForeColor(kBlue);
    c().saveCommand->setFontUnderline(false);
    // The save runs on the main window singleton even though the link belongs to this window.
    instance().saveStamp();
}

void MainWindow::saveStamp()
{
    std::optional<int> found;
    // The scan stops at the first slot found shown; when none is shown the command ends without
    // writing or a message.
    for (int slot = 0; slot < kOutcomeSlotCount && !found; ++slot) {
        const Outcome& candidate = outcome(outcomeOfSlot(slot));
        const bool shown = candidate.window == PictureWindow::None
                               ? c().photographs[std::size_t(slot)]->visible()
                               : pictureWindowShown(candidate.window);
        if (shown) {
            found = outcomeOfSlot(slot);
        }
    }
    if (!found) {
        return;
    }
    const QString name = stampName(*found);
    // The stamp name is left in the file dialog, so the next open proposes it.
    c().fileDialog.fileName = name;
    const QByteArray bytes = stampFileBytes(services().clock->dateText(), services().clock->timeText());
    // The stamp goes into the current directory under its bare name; a folder
    // that refuses it ends the command without a word.
    if (!services().files->writeText(name, bytes)) {
        return;
    }
    const Language language = currentLanguage();
    // The message box is shown only after a successful write, and the button pressed is not used.
    services().messageBox->show(captions::kSaved[language],
                                MessageBoxStyle{.buttons = MessageBoxButtons::YesNo},
                                captions::kSavedTitle[language]);
}

}  // namespace varendil
