#pragma once

#include <QString>

#include "content/runes.h"

// The texts of the diary editor and its find and replace windows, exactly as
// the program has always shown them (misspellings included).
namespace varendil::editor_texts {

inline const QString kCaptionAtLoad = QStringLiteral("Diario de Varendil con Runas");
inline const PerLanguage<QString> kTitle{QStringLiteral("Varendil con Runas"),
                                         QStringLiteral("Varendil com Runas")};

inline const PerLanguage<QString> kFilter{
    QStringLiteral("Archivos de Varendil (*.Vrdn)|*.Vrdn|Archivos de texto(*.txt)|*.txt|"
                   "Todos los archivos (*.*)|*.*"),
    QStringLiteral("Arquivos do Varendil (*.Vrdn)|*.Vrdn|Arquivos de texto(*.txt)|*.txt|"
                   "Todos os arquivos (*.*)|*.*")};

inline const PerLanguage<QString> kUnsavedQuestion{
    QStringLiteral("Este documento ha cambiado\n¿Desea guardar los cambios?"),
    QStringLiteral("O documento tem mudado\n¿Deseja guardar os cambios?")};
inline const PerLanguage<QString> kOverwriteQuestion{QStringLiteral("Desea reemplazar el archivo existente?"),
                                                     QStringLiteral("Deseja trocar o arquivo Existente?")};
inline const QString kOpenFailure =
    QStringLiteral("Experimento problemas. Guarde la información y reinicie el editor");
inline const QString kOpenFailureTitle = QStringLiteral("Problemas de funcionamiento");

// The messages of a save or open that did not reach the disk; the path follows on its own line.
inline const PerLanguage<QString> kSaveFailed{QStringLiteral("No se pudo guardar el documento:"),
                                              QStringLiteral("Não foi possível salvar o documento:")};
inline const PerLanguage<QString> kOpenFailed{QStringLiteral("No se pudo abrir el documento:"),
                                              QStringLiteral("Não foi possível abrir o documento:")};

// Asked before a save over a file that another program changed after the editor opened or saved it.
inline const PerLanguage<QString> kChangedOnDiskQuestion{
    QStringLiteral("Este archivo ha cambiado en el disco desde que se abrió o se guardó aquí.\n"
                   "¿Desea reemplazarlo con este texto?"),
    QStringLiteral("Este arquivo mudou no disco desde que foi aberto ou salvo aqui.\n"
                   "Deseja substituí-lo por este texto?")};
// Why a save that had to write over the file itself did not: the old text had nowhere to wait.
inline const PerLanguage<QString> kNoPlaceForOldText{
    QStringLiteral("Había que escribir encima del archivo y no hubo dónde guardar una copia del texto "
                   "anterior mientras tanto; el archivo no se ha tocado."),
    QStringLiteral("Era preciso escrever por cima do arquivo e não houve onde guardar uma cópia do texto "
                   "anterior enquanto isso; o arquivo não foi tocado.")};

// The command labels, Spanish in both languages.
inline const QString kOpenCaption = QStringLiteral("Abrir");
inline const QString kSaveCaption = QStringLiteral("Guardar");
inline const QString kPrintCaption = QStringLiteral("Imprimir");
inline const QString kFindCaption = QStringLiteral("Buscar");
inline const QString kReplaceCaption = QStringLiteral("Reemplazar");
inline const QString kFontCaption = QStringLiteral("Fuentes");
inline const QString kBackgroundCaption = QStringLiteral("Fondo");
inline const QString kTextColourCaption = QStringLiteral("Letras");
inline const QString kSendCaption = QStringLiteral("Enviar");
inline const QString kExitCaption = QStringLiteral("Salir");

inline const QString kCompanionDocument = QStringLiteral("Varendil con Runas.mht");

// Find and replace windows.
inline const QString kCancelDesign = QStringLiteral("Cancel");
inline const QString kCancelCaption = QStringLiteral("Cancelar");
inline const QString kIgnoreCaseDesign = QStringLiteral("Ignorar Mayúsculas/Minúsculas");
inline const PerLanguage<QString> kFindWindowCaption{QStringLiteral("Buscando a alguien..."),
                                                     QStringLiteral("Buscando um Ser...")};
inline const PerLanguage<QString> kFindIgnoreCase{QStringLiteral("Ignorar Mayúsculas/Minúsculas"),
                                                  QStringLiteral("Inhorar Maiusculas/Minusculas")};
inline const PerLanguage<QString> kReplaceIgnoreCase{QStringLiteral("Ignorar Mayúsculas/Minúsculas"),
                                                     QStringLiteral("Ignorar Maiusculas/Minúsculas")};
inline const QString kReplaceWithDesign = QStringLiteral("Reemplazar con:");
inline const PerLanguage<QString> kReplaceWith{QStringLiteral("Reemplace con.."),
                                               QStringLiteral("Reemplazar com...")};

// Miss messages: what each window's search reports, then the replace
// window's own when it has nothing to replace.
inline const QString kFindMissTitle = QStringLiteral("Buscar");
inline const PerLanguage<QString> kFindMiss{QStringLiteral("No se ha encontrado "),
                                            QStringLiteral("Não encontrado ")};
inline const PerLanguage<QString> kReplaceSearchMiss{QStringLiteral("No Encontrado "),
                                                     QStringLiteral("Não encontrado ")};
inline const PerLanguage<QString> kReplaceMiss{QStringLiteral("No Encontrado "),
                                               QStringLiteral("Não Encontrado ")};

}  // namespace varendil::editor_texts
