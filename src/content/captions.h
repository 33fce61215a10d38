#pragma once

#include <QString>

// The short texts the windows write, exactly as the program has always shown
// them (double blanks, missing accents and all). Where two places write the very
// same text they share one constant here.
namespace varendil::captions {

inline const QString kHintEs = QStringLiteral("Click o mantener pulsado  sobre alguna Runa");
inline const QString kHintPt = QStringLiteral("Cilck ou manter apertado o botão do Mouse ");

inline const QString kMoreEs = QStringLiteral("Sepa mas...");
inline const QString kMorePt = QStringLiteral("Sepa mais...");
inline const QString kLessAfterMore = QStringLiteral("Menos...");

// Main window, as designed.
inline const QString kBannerTooltip = QStringLiteral("Llama a tu Ser interior,y encontraras todas las respuestas");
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
inline const QString kWelcomeSpanish = QStringLiteral("Español");
inline const QString kWelcomePortuguese = QStringLiteral("Português");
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
