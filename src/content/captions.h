#pragma once

#include <QString>

// The short texts the windows write, exactly as the program has always shown
// them (double blanks, missing accents and all). Where two places write the very
// same text they share one constant here.
namespace varendil::captions {

// The language links, on the consultation and welcome windows alike.
inline const QString kLinkSpanish = QStringLiteral("Español");
inline const QString kLinkSpanishPt = QStringLiteral("Espanhol");
inline const QString kLinkPortugueseNoAccent = QStringLiteral("Portugues");
inline const QString kLinkPortugueseAcute = QStringLiteral("Portugués");
inline const QString kLinkPortuguese = QStringLiteral("Português");

inline const QString kHintEs = QStringLiteral("Click o mantener pulsado  sobre alguna Runa");
inline const QString kHintPt = QStringLiteral("Cilck ou manter apertado o botão do Mouse ");

inline const QString kMoreEs = QStringLiteral("Sepa mas...");
inline const QString kMorePt = QStringLiteral("Sepa mais...");
inline const QString kLessAfterMore = QStringLiteral("Menos...");

// Main window, as designed.
inline const QString kBannerTooltip =
    QStringLiteral("Llama a tu Ser interior,y encontraras todas las respuestas");
inline const QString kExitDesign = QStringLiteral("Salir de Varendil..");
inline const QString kStoriesDesign = QStringLiteral("Relatos de Poder");
inline const QString kDiaryDesign = QStringLiteral("Diario Rúnico");
inline const QString kLessDesign = QStringLiteral("menos...");
inline const QString kCloseDesign = QStringLiteral("Cerrar");
inline const QString kSaveDesign = QStringLiteral("Guardar");
inline const QString kOpenDesign = QStringLiteral("Abrir Runa");
inline const QString kDateLineDesign = QStringLiteral("o dia");

// Welcome window.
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

}  // namespace varendil::captions

namespace varendil::captions {

// The consultation window's links and line, as the language operations write them.
inline const QString kRunarLine = QStringLiteral("Rúnar rádh rett radh...");
inline const QString kConsultEs = QStringLiteral("Click aqui para consultar....\n") + kRunarLine +
                                  QStringLiteral("\n(Runas susurren el secreto correcto)");
inline const QString kConsultPt = QStringLiteral("Faz Click aqui para consultar....\n") + kRunarLine +
                                  QStringLiteral("\n(Runas sussurren o segredo correto)");
inline const QString kShuffleEs = QStringLiteral("Click aqui para mezclar nuevamente....\n") + kRunarLine;
inline const QString kShufflePt = QStringLiteral("Click aqui para misturar novamente....\n") + kRunarLine;
inline const QString kInstructionEs =
    QStringLiteral("Click en la grilla de arriba, que oculta todas las Runas...");
inline const QString kInstructionPt = QStringLiteral(" Click na grila de cima, ela oculta todas as Runas..");

// The line about the single-rune draw: three wordings in each language, written
// by the consultation window's links, its hint timer and the welcome choice.
inline const QString kDrawLineLinkEs = QStringLiteral(
    "El tipo de tirada que se utiliza en este Varendil es la de Odin y consiste en sacar una sola Runa por "
    "consulta, y aunque parezca simple, de esta manera,  utilizaríamos la intuición de forma más "
    "profunda... ");
inline const QString kDrawLineLinkPt = QStringLiteral(
    "O jeito de  jogar  neste Varendil e  a ''Tirada de Odin'': consiste em eleger uma sola Runa por "
    "consulta, e assim pareça simples, desta maneira, utilizariamos a intuição do jeito mais profundo... ");
inline const QString kDrawLineHintEs = QStringLiteral(
    "El tipo de tirada que se utiliza en este Varendil es la de Odin y consiste en sacar una sola Runa por "
    "consulta, y aunque parezca simple, de esta manera,  utilizariamos la intuición de forma más "
    "profunda... ");
inline const QString kDrawLineHintPt = QStringLiteral(
    "O jeito de  jogar que se utiliza em este Varendil e  de Odin e consiste em eleger uma sola Runa por "
    "consulta, e assim pareça simples, de esta maneira,  utilizaríamos o intuição do jeito mais profundo...");
inline const QString kDrawLineWelcomePt = QStringLiteral(
    "O jeito de jogar que se utiliza neste Varendil e a ''Tirada de Odin''. Consiste em eleger uma sola "
    "Runa por consulta, e assim pareça simples, desta maneira,  utilizariamos o intuição do jeito mais "
    "profundo... ");

inline const QString kBannerTooltipWelcomeEs =
    QStringLiteral("Llama a tu Ser interior, y encontraras todas las respuestas");
inline const QString kBannerTooltipPt = QStringLiteral("Em teu Ser interior, encontra todas as respostas");
inline const QString kMoreSwitchEs = QStringLiteral("Sepa mas ...");
inline const QString kMoreSwitchPt = QStringLiteral("Saiba mais ...");
inline const QString kExitEs = QStringLiteral("Salir de Varendil");
inline const QString kExitPt = QStringLiteral("Sair do Varendil");
inline const QString kChartHintPt = QStringLiteral("Click no Alfabeto Runico");

// The welcome window's own captions after a choice.
inline const QString kWelcomeEnterEs = QStringLiteral("Entrar...");
inline const QString kWelcomeEnterPt = QStringLiteral("Entra...");
inline const QString kWelcomeTitlePt = QStringLiteral("Varendil com Runas");
inline const QString kWelcomeSubtitlePt = QStringLiteral("Uma maneira de conetarse com seu interior ");
inline const QString kWelcomeSoftwarePt = QStringLiteral("Software: Varendil com Runas.exe, (32 bits)");
inline const QString kWelcomeAuthorName = QStringLiteral("Equipo Varendil");
inline const QString kWelcomeYear = QStringLiteral("2026");
inline const QString kWelcomeCreditEs = QStringLiteral("Obra del Equipo Varendil");

}  // namespace varendil::captions
