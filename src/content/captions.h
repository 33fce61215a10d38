#pragma once

#include <QString>

#include "content/runes.h"

// The short texts the windows write, exactly as the program has always shown
// them (double blanks, missing accents and all), each under one name. A text
// the windows write in both languages holds both; where two places write the
// very same text they share one name here.
namespace varendil::captions {

using Text = PerLanguage<QString>;

// The language links. The consultation window's own links write "Portugues"
// without its accent in Spanish; the welcome window's choice writes it with one.
inline const Text kLinkSpanish{QStringLiteral("Español"), QStringLiteral("Espanhol")};
inline const Text kLinkPortuguese{QStringLiteral("Portugues"), QStringLiteral("Português")};
inline const Text kLinkPortugueseWelcome{QStringLiteral("Portugués"), QStringLiteral("Português")};

inline const Text kHint{QStringLiteral("Click o mantener pulsado  sobre alguna Runa"),
                        QStringLiteral("Cilck ou manter apertado o botão do Mouse ")};
inline const Text kMore{QStringLiteral("Sepa mas..."), QStringLiteral("Sepa mais...")};
inline const QString kLessAfterMore = QStringLiteral("Menos...");

// Main window, as designed.
inline const QString kExitDesign = QStringLiteral("Salir de Varendil..");
inline const QString kStoriesDesign = QStringLiteral("Relatos de Poder");
inline const QString kDiaryDesign = QStringLiteral("Diario Rúnico");
inline const QString kLessDesign = QStringLiteral("menos...");
inline const QString kSaveDesign = QStringLiteral("Guardar");
inline const QString kOpenDesign = QStringLiteral("Abrir Runa");
inline const QString kDateLineDesign = QStringLiteral("o dia");

// A rune view's close link; the Spanish one is also the design caption.
inline const Text kClose{QStringLiteral("Cerrar"), QStringLiteral("Fechar")};

// The stamp's confirmation, text and title.
inline const Text kSaved{QStringLiteral("Su Runa a sido guardada.."),
                         QStringLiteral("Sua Runa foi arquivada..")};
inline const Text kSavedTitle{QStringLiteral("Pulse Abrir para ver.."),
                              QStringLiteral("Clique Abrir para olhar..")};

// The filter of the dialog that opens a stamp.
inline const Text kStampFilter{QStringLiteral("Archivos de Varendil(*.Vrd)|*.Vrd"),
                               QStringLiteral("Arquivos do Varendil(*.Vrd)|*.Vrd")};

// Welcome window, as it loads.
inline const QString kWelcomeCaption = QStringLiteral("          Gracias...");
inline const QString kWelcomeEnter = QStringLiteral("Entrar");
inline const QString kWelcomeTitle = QStringLiteral("Varendil con Runas ");
inline const QString kWelcomeSubtitle = QStringLiteral("Una manera de conectarse con su interior ");
inline const QString kWelcomeSoftware = QStringLiteral("Software: Varendil con Runas.exe, (32 bits)");
// Neutral credits: the program names no person.
inline const QString kWelcomeAuthor = QStringLiteral("Equipo Varendil, 2026");
inline const QString kWelcomeArt = QStringLiteral("Arte: Equipo Varendil");
// The maker's page, on a domain reserved for examples.
inline const QString kWebAddress = QStringLiteral("www.varendil.example.org");

// The welcome window's own captions after a choice.
inline const Text kWelcomeEnterChosen{QStringLiteral("Entrar..."), QStringLiteral("Entra...")};
inline const Text kWelcomeTitleChosen{kWelcomeTitle, QStringLiteral("Varendil com Runas")};
inline const Text kWelcomeSubtitleChosen{
    kWelcomeSubtitle + QLatin1Char('\n') + QStringLiteral("Obra del Equipo Varendil"),
    QStringLiteral("Uma maneira de conetarse com seu interior ")};
// The Spanish choice once put the year two lines under the author, where
// the two-line label could never show it; it now shares the author's line
// in both languages.
inline const Text kWelcomeCreditsChosen{kWelcomeSoftware + QLatin1Char('\n') + kWelcomeAuthor,
                                        QStringLiteral("Software: Varendil com Runas.exe, (32 bits)") +
                                            QLatin1Char('\n') + QStringLiteral("Equipe Varendil, 2026")};

// The consultation window's links and line, as the language operations write them.
inline const QString kRunarLine = QStringLiteral("Rúnar rádh rett radh...");
inline const Text kConsult{QStringLiteral("Click aqui para consultar....\n") + kRunarLine +
                               QStringLiteral("\n(Runas susurren el secreto correcto)"),
                           QStringLiteral("Faz Click aqui para consultar....\n") + kRunarLine +
                               QStringLiteral("\n(Runas sussurren o segredo correto)")};
inline const Text kShuffle{QStringLiteral("Click aqui para mezclar nuevamente....\n") + kRunarLine,
                           QStringLiteral("Click aqui para misturar novamente....\n") + kRunarLine};
inline const Text kInstruction{QStringLiteral("Click en la grilla de arriba, que oculta todas las Runas..."),
                               QStringLiteral(" Click na grila de cima, ela oculta todas as Runas..")};

// The line about the single-rune draw: three wordings in each language, written
// by the consultation window's links, its hint timer and the welcome choice.
inline const Text kDrawLineLink{
    QStringLiteral(
        "El tipo de tirada que se utiliza en este Varendil es la de Odin y consiste en sacar una sola "
        "Runa por consulta, y aunque parezca simple, de esta manera,  utilizaríamos la intuición de "
        "forma más profunda... "),
    QStringLiteral(
        "O jeito de  jogar  neste Varendil e  a ''Tirada de Odin'': consiste em eleger uma sola Runa "
        "por consulta, e assim pareça simples, desta maneira, utilizariamos a intuição do jeito mais "
        "profundo... ")};
inline const Text kDrawLineHint{
    QStringLiteral(
        "El tipo de tirada que se utiliza en este Varendil es la de Odin y consiste en sacar una sola "
        "Runa por consulta, y aunque parezca simple, de esta manera,  utilizariamos la intuición de "
        "forma más profunda... "),
    QStringLiteral(
        "O jeito de  jogar que se utiliza em este Varendil e  de Odin e consiste em eleger uma sola "
        "Runa por consulta, e assim pareça simples, de esta maneira,  utilizaríamos o intuição do "
        "jeito mais profundo...")};
inline const Text kDrawLineWelcome{
    kDrawLineHint.es,
    QStringLiteral(
        "O jeito de jogar que se utiliza neste Varendil e a ''Tirada de Odin''. Consiste em eleger uma "
        "sola Runa por consulta, e assim pareça simples, desta maneira,  utilizariamos o intuição do "
        "jeito mais profundo... ")};

// The banner's tooltip: as designed, and as the welcome choice writes it in Spanish.
inline const Text kBannerTooltip{QStringLiteral("Llama a tu Ser interior,y encontraras todas las respuestas"),
                                 QStringLiteral("Em teu Ser interior, encontra todas as respostas")};
inline const Text kBannerTooltipWelcome{
    QStringLiteral("Llama a tu Ser interior, y encontraras todas las respuestas"), kBannerTooltip.pt};
inline const Text kMoreSwitch{QStringLiteral("Sepa mas ..."), QStringLiteral("Saiba mais ...")};
inline const Text kExit{QStringLiteral("Salir de Varendil"), QStringLiteral("Sair do Varendil")};
inline const QString kChartHintInPortuguese = QStringLiteral("Click no Alfabeto Runico");

}  // namespace varendil::captions
