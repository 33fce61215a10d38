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
inline const QString kAbrir = QStringLiteral("Abrir");
inline const QString kGuardar = QStringLiteral("Guardar");
inline const QString kImprimir = QStringLiteral("Imprimir");
inline const QString kBuscar = QStringLiteral("Buscar");
inline const QString kReemplazar = QStringLiteral("Reemplazar");
inline const QString kFuentes = QStringLiteral("Fuentes");
inline const QString kFondo = QStringLiteral("Fondo");
inline const QString kLetras = QStringLiteral("Letras");
inline const QString kEnviar = QStringLiteral("Enviar");
inline const QString kSalir = QStringLiteral("Salir");

inline const QString kCompanionDocument = QStringLiteral("Varendil con Runas.mht");

// Find and replace windows.
inline const QString kCancelDesign = QStringLiteral("Cancel");
inline const QString kCancelar = QStringLiteral("Cancelar");
inline const QString kIgnoreCaseDesign = QStringLiteral("Ignorar Mayúsculas/Minúsculas");
inline const PerLanguage<QString> kFindCaption{QStringLiteral("Buscando a alguien..."),
                                               QStringLiteral("Buscando um Ser...")};
inline const PerLanguage<QString> kFindIgnoreCase{QStringLiteral("Ignorar Mayúsculas/Minúsculas"),
                                                  QStringLiteral("Inhorar Maiusculas/Minusculas")};
inline const PerLanguage<QString> kReplaceIgnoreCase{QStringLiteral("Ignorar Mayúsculas/Minúsculas"),
                                                     QStringLiteral("Ignorar Maiusculas/Minúsculas")};
inline const QString kReplaceWithDesign = QStringLiteral("Reemplazar con:");
inline const PerLanguage<QString> kReplaceWith{QStringLiteral("Reemplace con.."),
                                               QStringLiteral("Reemplazar com...")};

// Miss messages.
inline const QString kFindMissTitle = QStringLiteral("Buscar");
inline const QString kMissFindEs = QStringLiteral("No se ha encontrado ");
inline const QString kMissReplaceEs = QStringLiteral("No Encontrado ");
inline const PerLanguage<QString> kMissLookFor{QStringLiteral("No se ha encontrado "),
                                               QStringLiteral("Não encontrado ")};
inline const PerLanguage<QString> kMissReplaceCommand{QStringLiteral("No Encontrado "),
                                                      QStringLiteral("Não Encontrado ")};

}  // namespace varendil::editor_texts
