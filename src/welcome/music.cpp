#include "welcome/music.h"

#include "content/language.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;

QString musicFileName(MusicPiece piece)
{
    return piece == MusicPiece::Welcome ? QStringLiteral("inmaternalgrace.mp3")
                                        : QStringLiteral("Cheerio.mp3");
}

QString missingMusicMessage(MusicPiece piece)
{
    if (piece == MusicPiece::Welcome) {
        return QStringLiteral(
                   "Coloque el archivo '' inmaternalgrace.mp3'' en la carpeta donde está instalado el "
                   "programa... ") +
               QStringLiteral("\n\n") +
               QStringLiteral(
                   "Coloque o arquivo '' inmaternalgrace.mp3'' na pasta onde fica instalado o programa... ");
    }
    // The Spanish text runs the closing apostrophes into "en"; kept as it always read.
    if (currentLanguage() == Language::Spanish) {
        return QStringLiteral(
            "Coloque el archivo ''Cheerio.mp3''en la carpeta donde está instalado el programa... ");
    }
    return QStringLiteral("Coloque o arquivo ''Cheerio.mp3'' na pasta onde fica instalado o programa... ");
}

void startMusic(MusicPiece piece)
{
    // The message's own buttons speak the language the program shows.
    setSpanishButtonsQuery(&spanishSelected);
    // Looked up where the other shipped files are, the folder the message names,
    // rather than at one fixed path the message never mentions.
    const QString piecePath = services().folders->findShippedFile(musicFileName(piece));
    if (piecePath.isEmpty()) {
        services().messageBox->show(missingMusicMessage(piece),
                                    MessageBoxStyle{.buttons = MessageBoxButtons::CancelTryAgainContinue},
                                    QString());
        return;
    }
    services().music->play(piecePath);
}

void closeAllMusic()
{
    services().music->closeAll();
}

}  // namespace varendil
