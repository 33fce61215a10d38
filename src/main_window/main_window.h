#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/runes.h"
#include "platform/common_dialog.h"
#include "platform/form.h"

namespace varendil {

using platform::CommonDialog;
using platform::Image;
using platform::Label;
using platform::MouseArgs;
using platform::PictureBox;

struct Form1Controls {
    CommonDialog CMDialog1;
    PictureBox* Picture1 = nullptr;
    // Label1 .. Label24, the chart's hot spots, indexed by rune (hotSpot[0] is Label1).
    std::array<Label*, 24> hotSpot{};
    PictureBox* Picture2 = nullptr;
    Label* Label37 = nullptr;
    std::array<Image*, 42> Image1{};
    Label* Label36 = nullptr;
    Label* Label28 = nullptr;
    Label* Label34 = nullptr;
    Label* Label31 = nullptr;
    Label* Label32 = nullptr;
    Label* Label30 = nullptr;
    Label* Label29 = nullptr;
    Label* Label27 = nullptr;
    Label* Label25 = nullptr;
    Label* Label26 = nullptr;
    Label* Label33 = nullptr;
    Label* Label35 = nullptr;
};

// The main window: rune chart, reading panels and the command row. Rune views
// are further instances of this class.
class Form1 : public platform::FormOf<Form1Controls> {
public:
    Form1();
    static Form1& DefaultInstance();

    void falsear();

    // The chart. Its tooltips are public because the language operations write them, not the load.
    void ShowRuneMeaning(Rune rune);
    void ShowRuneNames(Rune rune);
    void setRuneTooltips(Language language);

    // Handlers other windows and commands reach.
    void Label31_Click();
    void Label32_Click();
    void Label36_Click();

    // The diary: a dated page in the editor.
    void edit();
    void Label28_Click();

    // Rune stamp file and rune view.
    void Label27_Click();
    void Label29_Click();
    void Label30_Click();
    void cdl_GuardarDatos();
    void CDL_AbrirDatos();
    void Abrir();
    QString NombreArchivo() const { return nombreArchivo_; }
    void setNombreArchivo(const QString& path) { nombreArchivo_ = path; }
    QString MiFiltro() const;
    // The rune views that are open now, oldest first.
    static std::vector<Form1*> openViews();

    // The exit.
    void Label37_Click();

protected:
    Design design() const override;
    void buildControls(Form1Controls& c, QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_MouseMove(const MouseArgs& args) override;
    void closedByDesktop() override;

private:
    void ResetLinkLabels();
    void wireLinkLabels(Form1Controls& c);
    void wireHotSpots(Form1Controls& c);
    void Label25_MouseMove();
    void Label26_MouseMove();

    QString nombreArchivo_;
    // Kept by the main window, so that the exit can close every view.
    std::vector<std::unique_ptr<Form1>> views_;
};

}  // namespace varendil
