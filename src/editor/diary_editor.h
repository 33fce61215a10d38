#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/common_dialog.h"
#include "platform/form.h"
#include "platform/services.h"

namespace varendil {

struct DiaryEditorControls {
    // The open, save-as, font and colour dialogs share this one; each load starts it afresh.
    platform::CommonDialog fileDialog;
    // The printer dialog only.
    platform::CommonDialog printDialog;
    platform::TextBox* editBox = nullptr;
    // A control array of one element.
    std::array<platform::Label*, 1> openCommand{};
    platform::Label* saveCommand = nullptr;        // "Guardar"
    platform::Label* printCommand = nullptr;       // "Imprimir"
    platform::Label* findCommand = nullptr;        // "Buscar"
    platform::Label* replaceCommand = nullptr;     // "Reemplazar"
    platform::Label* fontCommand = nullptr;        // "Fuentes"
    platform::Label* backgroundCommand = nullptr;  // "Fondo"
    platform::Label* textColourCommand = nullptr;  // "Letras"
    platform::Label* sendCommand = nullptr;        // "Enviar"
    platform::Label* exitCommand = nullptr;        // "Salir"
};

// The diary editor. Every load makes the program's folder the current
// directory, which is where bare-named files (the rune stamps) then land.
class DiaryEditor : public platform::FormOf<DiaryEditorControls> {
public:
    DiaryEditor();
    static DiaryEditor& instance();

    // The unsaved-changes question, for every command that is about to drop or
    // replace the editor's text. True when the caller may go on: nothing typed
    // since the last save or open, Yes and a successful save, or No. False when
    // the caller must stop. An editor that is not loaded has nothing to lose and
    // is not loaded by this.
    bool confirmUnsavedEdits();

    // What the user typed (typed, cut, pasted or replaced) since the text was
    // last saved, opened or written by another window.
    bool hasUnsavedEdits() const { return unsavedEdits_; }

    // A page another window writes, which replaces the whole text and is not the user's work.
    void writePage(const QString& text);
    QString page();

    // The search the find and replace windows run: the first match from the
    // caret on is selected, or the miss is reported with the searched text
    // after `missPrefix`. `target` comes back upper-cased when IgnoreCase is set.
    void selectNextMatch(QString target, bool ignoreCase, const QString& missPrefix);
    bool hasSelection();
    void replaceSelection(const QString& replacement);

    const QString& currentFile() const { return currentFile_; }
    bool isNewDocument() const { return isNewDocument_; }
    bool documentChanged() const { return documentChanged_; }
    bool operationCancelled() const { return operationCancelled_; }

    // The command labels.
    void onOpenClicked(int index);
    void onSaveClicked();
    void onExitClicked();
    void onPrintClicked();
    void onFindClicked();
    void onReplaceClicked();
    void onFontClicked();
    void onBackgroundClicked();
    void onTextColourClicked();
    void onSendClicked();

protected:
    void closedByDesktop() override;
    Design design() const override;
    void buildControls(DiaryEditorControls& c, QWidget* window) override;
    void onLoad() override;
    void onUnload() override;
    void onMouseMove(const platform::MouseArgs& args) override;

private:
    void onTextChanged();
    void resetCommandLinks();
    void openFile();
    // True when the text reached the disk.
    bool saveAs();
    void closeEditor();
    // Hands a file the program ships to the desktop's handler for its kind.
    void openShippedDocument(const QString& document);
    void showDocumentFailure(bool saving, const QString& path, const QString& reason = QString());
    // The file as the editor last read or wrote it, so that a change another
    // program made since is not overwritten without a question.
    void rememberFile(const QString& path);
    bool mayOverwrite(const QString& path);
    void setDocumentCaption();

    QString currentFile_;
    bool isNewDocument_ = false;
    bool documentChanged_ = false;
    bool operationCancelled_ = false;
    bool unsavedEdits_ = false;
    QString knownFile_;
    std::optional<platform::FileIdentity> knownIdentity_;
};

}  // namespace varendil
