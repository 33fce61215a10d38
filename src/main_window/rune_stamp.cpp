#include "main_window/rune_stamp.h"
#include "content/text_data.h"

#include <QStringDecoder>

#include "app/module1.h"
#include "main_window/form1.h"
#include "main_window/picture_windows.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;

namespace {

const QString kSavedEs = QStringLiteral("Su Runa a sido guardada..");
const QString kSavedTitleEs = QStringLiteral("Pulse Abrir para ver..");
const QString kSavedPt = QStringLiteral("Sua Runa foi arquivada..");
const QString kSavedTitlePt = QStringLiteral("Clique Abrir para olhar..");

constexpr std::array<SaveNameEntry, 42> kSaveNames = {{
    {"Fehu.Vrd", SaveTest::Photograph},     {"Uruz.Vrd", SaveTest::Photograph},
    {"Thurisaz.Vrd", SaveTest::Photograph}, {"Ansuz.Vrd", SaveTest::Photograph},
    {"Raidho.Vrd", SaveTest::Photograph},   {"Kenaz.Vrd", SaveTest::Photograph},
    {"Gebo.Vrd", SaveTest::Photograph},     {"Wunjo.Vrd", SaveTest::Photograph},
    {"Hagalaz.Vrd", SaveTest::Form6},       {"Nauthiz.Vrd", SaveTest::Photograph},
    {"Isa.Vrd", SaveTest::Photograph},      {"Jera.Vrd", SaveTest::Photograph},
    {"Eiwaz.Vrd", SaveTest::Photograph},    {"Perthro.Vrd", SaveTest::Photograph},
    {"Algiz.Vrd", SaveTest::Photograph},    {"Sowelo.Vrd", SaveTest::Form7},
    {"Tiwaz.Vrd", SaveTest::Photograph},    {"Berkana.Vrd", SaveTest::Photograph},
    {"Ehwaz.Vrd", SaveTest::Photograph},    {"Mannaz.Vrd", SaveTest::Photograph},
    {"Laguz.Vrd", SaveTest::Photograph},    {"Inguz.Vrd", SaveTest::Photograph},
    {"Dagaz.Vrd", SaveTest::Photograph},    {"Othila.Vrd", SaveTest::Photograph},
    {"AnsuzI.Vrd", SaveTest::Photograph},   {"BerkanaI.Vrd", SaveTest::Photograph},
    {"EhwazI.Vrd", SaveTest::Photograph},   {"AlgizI.Vrd", SaveTest::Photograph},
    {"FehuI.Vrd", SaveTest::Photograph},    {"EhwazI.Vrd", SaveTest::Photograph},
    {"KenazI.Vrd", SaveTest::Photograph},   {"LaguzI.Vrd", SaveTest::Photograph},
    {"MannazI.Vrd", SaveTest::Photograph},  {"NauthizI.Vrd", SaveTest::Photograph},
    {"OthilaI.Vrd", SaveTest::Photograph},  {"PerthroI.Vrd", SaveTest::Photograph},
    {"WunjoI.Vrd", SaveTest::Photograph},   {"TiwazI.Vrd", SaveTest::Photograph},
    {"UruzI.Vrd", SaveTest::Photograph},    {"ThurisazI.Vrd", SaveTest::Photograph},
    {"AnsuzI.Vrd", SaveTest::Photograph},   {"RaidhoI.Vrd", SaveTest::Photograph},
}};

// Windows-1252 where it differs from Latin-1; its five unassigned bytes have no character.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[std::size_t(b - 0x80)]) : QChar(b));
    }
    return text;
}

// A read that stopped at the size limit may end inside a character; that tail
// says nothing about which encoding the file uses.
QByteArrayView withoutCutCharacter(QByteArrayView bytes)
{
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

const std::array<SaveNameEntry, 42>& saveNameTable()
{
    return kSaveNames;
}

bool pictureWindowShown(PictureWindow window)
{
    switch (window) {
        case PictureWindow::Form6:
            return forms().hasDefaultInstance<Form6>() && Form6::DefaultInstance().isShownWithoutLoading();
        case PictureWindow::Form7:
            return forms().hasDefaultInstance<Form7>() && Form7::DefaultInstance().isShownWithoutLoading();
        case PictureWindow::None:
            break;
    }
    return false;
}

QByteArray stampFileBytes(const QString& date, const QString& time)
{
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
    if (end < 0 && bytes.size() == kStampHeadBytes) {
        line = withoutCutCharacter(line);
    }

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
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
        if (text.back().isHighSurrogate()) {
            text.chop(1);
        }
    }
    return text;
}

void Form1::Label29_Click()
{
    c().Label29->setForeColor(kBlue);
    c().Label29->setFontUnderline(false);
    DefaultInstance().cdl_GuardarDatos();
}

void Form1::cdl_GuardarDatos()
{
    const SaveNameEntry* found = nullptr;
    for (std::size_t k = 0; k < kSaveNames.size() && !found; ++k) {
        const SaveNameEntry& entry = kSaveNames[k];
        const bool shown = entry.test == SaveTest::Photograph ? c().Image1[k]->Visible()
                           : entry.test == SaveTest::Form6    ? pictureWindowShown(PictureWindow::Form6)
                                                              : pictureWindowShown(PictureWindow::Form7);
        if (shown) {
            found = &entry;
        }
    }
    if (!found) {
        return;
    }
    const QString name = content::toQString(found->name);
    c().CMDialog1.FileName = name;
    const QByteArray bytes = stampFileBytes(services().clock->dateText(), services().clock->timeText());
    // The stamp goes into the current directory under its bare name; a folder
    // that refuses it ends the command without a word.
    if (!services().files->writeText(name, bytes)) {
        return;
    }
    const bool spanish = spanishSelected();
    services().messageBox->show(spanish ? kSavedEs : kSavedPt, vbYesNo,
                                spanish ? kSavedTitleEs : kSavedTitlePt);
}

}  // namespace varendil
