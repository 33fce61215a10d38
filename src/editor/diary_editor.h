#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "platform/common_dialog.h"
#include "platform/form.h"

namespace varendil {

struct FrmEdito1Controls {
    // The open, save-as, font and colour dialogs share this one; each load starts it afresh.
    platform::CommonDialog CMDialog1;
    // The printer dialog only.
    platform::CommonDialog CommonDialog1;
    platform::TextBox* txtEdit = nullptr;
    // A control array of one element: "Abrir".
    std::array<platform::Label*, 1> Abrir{};
    platform::Label* Label2 = nullptr;   // "Guardar"
    platform::Label* Label3 = nullptr;   // "Imprimir"
    platform::Label* Label7 = nullptr;   // "Buscar"
    platform::Label* Label8 = nullptr;   // "Reemplazar"
    platform::Label* Label9 = nullptr;   // "Fuentes"
    platform::Label* Label10 = nullptr;  // "Fondo"
    platform::Label* Label11 = nullptr;  // "Letras"
    platform::Label* Label4 = nullptr;   // "Enviar"
    platform::Label* Label1 = nullptr;   // "Salir"
};

// The diary editor. Every load makes the program's folder the current
// directory, which is where bare-named files (the rune stamps) then land.
class frmEdito1 : public platform::FormOf<FrmEdito1Controls> {
public:
    frmEdito1();
    static frmEdito1& DefaultInstance();

    // The unsaved-changes question, for every command that is about to drop or
    // replace the editor's text. True when the caller may go on: nothing typed
    // since the last save or open, Yes and a successful save, or No. False when
    // the caller must stop. An editor that is not loaded has nothing to lose and
    // is not loaded by this.
    bool ConfirmUnsavedEdits();

    // What the user typed (typed, cut, pasted or replaced) since the text was
    // last saved, opened or written by another window.
    bool hasUnsavedEdits() const { return unsavedEdits_; }

    const QString& ArchivoActual() const { return ArchivoActual_; }
    bool DocNuevo() const { return DocNuevo_; }
    bool DocCambiado() const { return DocCambiado_; }
    std::int16_t OperacionCancelada() const { return OperacionCancelada_; }

    // The command labels.
    void Abrir_Click(int Index);
    void Label2_Click();
    void Label1_Click();
    void Label3_Click();
    void Label7_Click();
    void Label8_Click();
    void Label9_Click();
    void Label10_Click();
    void Label11_Click();
    void Label4_Click();

protected:
    void closedByDesktop() override;
    Design design() const override;
    void buildControls(FrmEdito1Controls& c, QWidget* window) override;
    void Form_Load() override;
    void Form_Unload() override;
    void Form_MouseMove(const platform::MouseArgs& args) override;

private:
    void txtEdit_Change();
    void ResetCommandLabels();
    void AbrirArchivo();
    // True when the text reached the disk.
    bool GuardarComo();
    void CerrarEditor();
    void RunShellExecute(const QString& sTopic, const QString& sFile, int nShowCmd);
    void showDocumentFailure(bool saving, const QString& path);
    void setDocumentCaption();

    QString ArchivoActual_;
    bool DocNuevo_ = false;
    bool DocCambiado_ = false;
    std::int16_t OperacionCancelada_ = 0;
    bool unsavedEdits_ = false;
};

}  // namespace varendil
