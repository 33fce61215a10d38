/*
 * Holds the fixed wording of the stories windows, their initiation game and the diary page that a
 * cycle pick writes. Most values are PerLanguage pairs, read with a Language through operator[],
 * which gives .es for Spanish and .pt for anything else. A few are single QStrings that have no
 * second half, so every reader gets the same wording. Each game link caption has a tip text under
 * a matching name. Two functions build the missing-file message around the file name they are
 * given. Nothing here changes at run time: every value is an inline const, built once for the
 * whole program.
 */
#pragma once

#include <QString>
#include <array>

#include "content/runes.h"

// The short texts of the two stories windows and their game, exactly as the
// program has always shown them (missing accents, trailing blanks and all).
// SpanishStoriesWindow speaks Spanish and PortugueseStoriesWindow Portuguese, whatever
// language is chosen: each window reads its own language's half of each text.
namespace varendil::stories_texts {

// As with every pair in this namespace, kStoriesCaption[Language::Spanish] gives the first value,
// and any other Language gives the second.
inline const PerLanguage<QString> kStoriesCaption{QStringLiteral("Relatos..."),
                                                  QStringLiteral("Tip of the Day")};
// This is a single string with no Portuguese half, so any window that shows it shows this wording.
inline const QString kPanelTitle = QStringLiteral("Relatos de Odin...");
// This is also a single string, and it is the only value here whose name ties it to one window
// alone.
inline const QString kPortugueseStoryTextDesign = QStringLiteral("Text2");

// Link captions and their tips come in pairs under matching names: kNextStoryLink with
// kNextStoryTip, kGameLink with kGameTip, and so on down to kShuffleTip.
inline const PerLanguage<QString> kNextStoryLink{QStringLiteral("Proximo Relato"),
                                                 QStringLiteral("Outro Relato")};
inline const PerLanguage<QString> kNextStoryTip{QStringLiteral("Click y continúe leyendo"),
                                                QStringLiteral("Clique e continua ")};

inline const PerLanguage<QString> kGameLink{QStringLiteral("Juego de Inicio"),
                                            QStringLiteral("Jogo de Iniciação")};
inline const PerLanguage<QString> kGameTip{QStringLiteral("Comienza la consulta del Ciclo de Iniciacón"),
                                           QStringLiteral("Ciclo de Iniciação")};

inline const PerLanguage<QString> kStartLink{QStringLiteral("Comenzar Juego"),
                                             QStringLiteral("Começar Jogo")};
// The 14 in both halves of this tip matches the fourteen entries that each half of kCycleRuneList
// holds.
inline const PerLanguage<QString> kStartTip{QStringLiteral("Presentar las 14 Rúnas"),
                                            QStringLiteral("Apresentar as 14 Runas")};

inline const PerLanguage<QString> kShuffleLink{QStringLiteral("Mezclar Runas"),
                                               QStringLiteral("Mexer Runas")};
inline const PerLanguage<QString> kShuffleTip{QStringLiteral("Mezcle las Rúnas de Iniciación"),
                                              QStringLiteral("Mexer com as Runas")};

// The leave link is the only link here with no tip beside it.
inline const PerLanguage<QString> kLeaveLink{QStringLiteral("Salir"), QStringLiteral("Sair")};

// The window caption while a game is on.
inline const PerLanguage<QString> kGameCaption{QStringLiteral("Juego de Iniciación"),
                                               QStringLiteral("Jogo de Iniciação")};

// The shuffle link once the stones lie scattered.
inline const PerLanguage<QString> kShuffledCaption{QStringLiteral("Click en una Runa o Mezclar nuevamente"),
                                                   QStringLiteral("Click em uma Runa")};

inline const PerLanguage<QString> kIntroHeading{QStringLiteral("Ciclo de Iniciación"),
                                                QStringLiteral("Ciclo de Iniciação")};
inline const PerLanguage<QString> kListLead{QStringLiteral("Las catorce runas son:"),
                                            QStringLiteral("As quatorze Runas do ciclo são:")};

// The fourteen runes in the order of the cycle: the first nine close the
// introduction, the last five stand beneath it.
inline const PerLanguage<std::array<QString, 14>> kCycleRuneList{
    {
        QStringLiteral(" 0 Runa Blanca de Odin"),
        QStringLiteral("3 Ansuz Señales, la Runa Mensajera"),
        QStringLiteral("4 Othila Separación, Retiro, Herencia"),
        QStringLiteral("5 Uruz Fuerza, Hombría / Feminidad"),
        QStringLiteral("6 Perth Iniciación, Algo Oculto"),
        QStringLiteral("7 Nauthiz Restricción, Necesidad, Dolor"),
        QStringLiteral("8 Inguz Fertilidad, Nuevos Principios"),
        QStringLiteral("14 Kano Apertura, Fuego"),
        QStringLiteral("16 Berkana Crecimiento, Renacimiento"),
        QStringLiteral("17 Ehwaz Movimiento, Progreso"),
        QStringLiteral("19 Hagalaz Fuerzas Naturales Destructoras, Poder Elemental"),
        QStringLiteral("20 Raido Comunicación, Unión, Reunión "),
        QStringLiteral("21 Thurisaz Puerta, Lugar de No Acción"),
        QStringLiteral("22 Dagaz Grandes Adelantos, Transformación "),
    },
    {
        QStringLiteral(" 0 Runa Blanca de Odin"),
        QStringLiteral("3 Ansuz, Sinais, a Runa do Mensageiro"),
        QStringLiteral("4 Othila, Separação, Recuo, Herança"),
        QStringLiteral("5 Uruz, Força, Masculinidade/ Feminilidade"),
        QStringLiteral("6 Perth, Algo Oculto"),
        QStringLiteral("7 Nauthiz, Sujeição, Necessidade, Sofrimento"),
        QStringLiteral("8 Inguz, Fertilidade, Novos Começos"),
        QStringLiteral("14 Kano, Abertura, Fogo"),
        QStringLiteral("16 Berkana, Crescimento, Renascimento"),
        QStringLiteral("17  Ehwaz, Movimento, Progresso"),
        QStringLiteral("19 Hagalaz, Forças Naturais Desintegradoras, Poder Elementar"),
        QStringLiteral("20 Raido, Comunicação, União, Reunião"),
        QStringLiteral("21 Thurisaz, Portal, Lugar da Não ação"),
        QStringLiteral("22 Dagaz, Aprofundamento, Transformação "),
    }};

// What a stories window writes when its stories file is missing. Each window
// keeps the wording it always had, the Portuguese window's in English.
inline QString spanishMissingFileMessage(const QString& file)
{
    // Example: with file "tips.txt" the text reads "Sabe que tips.txt la fila no fue encontrada?
    // ", then a blank line (two CR LF pairs), then the search and placement sentences. The name
    // appears twice in all. TIPOFDAY.TXT is fixed text and does not follow the argument.
    return QStringLiteral("Sabe que ") + file + QStringLiteral(" la fila no fue encontrada? ") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Busque un texto ") + file +
           QStringLiteral(" llamado TIPOFDAY.TXT . ") +
           QStringLiteral("Entonces coloquelo en el directorio de la aplicación. ");
}
// This is built the same way as the Spanish message: the file name twice, CR LF CR LF after the
// first sentence, and no line end after the last.
inline QString portugueseMissingFileMessage(const QString& file)
{
    return QStringLiteral("That the ") + file + QStringLiteral(" file was not found? ") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Create a text file named ") + file +
           QStringLiteral(" using NotePad with 1 tip per line. ") +
           QStringLiteral("Then place it in the same directory as the application. ");
}

// The cycle's diary page, as a pick writes it into the editor.
inline const PerLanguage<QString> kDiaryTitle{QStringLiteral("Diario de Varendil con Runas"),
                                              QStringLiteral("Diario do Varendil com Runas")};
// The day and time labels have no Portuguese half; whatever the page's language, these two read
// the same.
inline const QString kDiaryDay = QStringLiteral("Día: ");
inline const QString kDiaryTime = QStringLiteral("Hora: ");
// This is the prompt placed where the user writes; both halves end in a blank after the ellipsis.
inline const PerLanguage<QString> kCyclePrompt{
    QStringLiteral("Escriba lo que siente en el momento de sacar esta Runa ... "),
    QStringLiteral("Escreva aqui o que sente no momento de tirar esta Runa ... ")};
// The Spanish half is one literal, and the Portuguese half is two adjacent literals that the
// compiler joins into one string.
inline const PerLanguage<QString> kCycleInvitation{
    QStringLiteral(
        "Si lo desea envie su póema ó canción Runica, que será publicada en la página Varendil con Runas "),
    QStringLiteral("Se voce deseja enviar o seu póema e ou sua canção Runica, etes serão publicado no site "
                   "Varendil com Runas ")};

}  // namespace varendil::stories_texts
