#include "editor/diary_editor.h"

#include <QTextDocument>

#include "app/app.h"
#include "content/editor_texts.h"
#include "editor/diary_document.h"
#include "editor/find_window.h"
#include "editor/replace_window.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "platform/services.h"
#include "stories/stories_window.h"

namespace varendil {

using namespace platform;
namespace texts = editor_texts;

namespace {

const FontSpec kCommandFont{QStringLiteral("MS Sans Serif"), 8.25, false, true, false, false};
const FontSpec kTextFont{QStringLiteral("Segoe Print"), 12, false, false, false, false};

// The window's own scale: 9000 units across are 9253 twips.
constexpr int kTextBoxWidth = 9253;

Label* makeCommand(QWidget* parent, int left, int top, int width, int height, const QString& caption,
                   OleColor foreColor)
{
    auto* label = new Label(parent);
    label->Move(left, top, width, height);
    label->setFont(kCommandFont);
    label->setForeColor(foreColor);
    label->setCaption(caption);
    return label;
}

}  // namespace

frmEdito1::frmEdito1() : FormOf(QStringLiteral("frmEdito1")) {}

frmEdito1& frmEdito1::DefaultInstance()
{
    return forms().defaultInstance<frmEdito1>();
}

Form::Design frmEdito1::design() const
{
    return Design{10995, 11520, texts::kCaptionAtLoad, kSysButtonHighlight, nullptr};
}

void frmEdito1::buildControls(FrmEdito1Controls& c, QWidget* w)
{
    c.CMDialog1.CancelError = true;
    c.CMDialog1.Flags = 0;

    c.Abrir[0] = makeCommand(w, 514, 8752, 411, 255, texts::kAbrir, kDefaultLabelForeColor);
    c.Label2 = makeCommand(w, 1028, 8752, 699, 200, texts::kGuardar, kBlack);
    c.Label3 = makeCommand(w, 1696, 8752, 649, 255, texts::kImprimir, kDefaultLabelForeColor);
    c.Label7 = makeCommand(w, 2416, 8752, 617, 255, texts::kBuscar, kSysWindowText);
    c.Label7->setTransparent(false);
    c.Label7->setBackColor(kSysButtonHighlight);
    c.Label8 = makeCommand(w, 3033, 8752, 905, 255, texts::kReemplazar, kSysWindowText);
    c.Label9 = makeCommand(w, 4215, 8752, 632, 200, texts::kFuentes, kSysWindowText);
    c.Label10 = makeCommand(w, 4935, 8752, 584, 255, texts::kFondo, kSysWindowText);
    c.Label11 = makeCommand(w, 5553, 8752, 529, 255, texts::kLetras, kDefaultLabelForeColor);
    c.Label4 = makeCommand(w, 6240, 8760, 540, 195, texts::kEnviar, kDefaultLabelForeColor);
    c.Label4->setAutoSize(true);
    c.Label1 = makeCommand(w, 7197, 8752, 617, 255, texts::kSalir, kSysWindowText);

    // A text box is a window of its own and lies in front of the labels.
    c.txtEdit = new TextBox(w);
    c.txtEdit->Move(565, 30, 5141, 8358);
    c.txtEdit->setFont(kTextFont);
    c.txtEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.txtEdit->onChange = [this] { txtEdit_Change(); };
    c.txtEdit->onMouseMove = [this](const MouseArgs&) { ResetCommandLabels(); };
    w->setTabOrder(c.txtEdit, c.txtEdit);

    for (Label* label :
         {c.Abrir[0], c.Label2, c.Label3, c.Label7, c.Label8, c.Label9, c.Label10, c.Label11, c.Label1}) {
        label->onMouseMove = [label](const MouseArgs&) {
            label->setForeColor(kRed);
            label->setFontUnderline(true);
        };
    }
    c.Label4->onMouseMove = [label = c.Label4](const MouseArgs&) {
        label->setForeColor(kBlue);
        label->setFontUnderline(true);
    };

    c.Abrir[0]->onClick = [this] { Abrir_Click(0); };
    c.Label2->onClick = [this] { Label2_Click(); };
    c.Label3->onClick = [this] { Label3_Click(); };
    c.Label7->onClick = [this] { Label7_Click(); };
    c.Label8->onClick = [this] { Label8_Click(); };
    c.Label9->onClick = [this] { Label9_Click(); };
    c.Label10->onClick = [this] { Label10_Click(); };
    c.Label11->onClick = [this] { Label11_Click(); };
    c.Label4->onClick = [this] { Label4_Click(); };
    c.Label1->onClick = [this] { Label1_Click(); };
}

void frmEdito1::Form_Load()
{
    ZOrder(1);
    Form1::DefaultInstance().ZOrder(0);
    frmTip::DefaultInstance().ZOrder(0);
    frmTop::DefaultInstance().ZOrder(0);
    DocCambiado_ = false;
    DocNuevo_ = true;
    unsavedEdits_ = false;
    services().folders->setCurrentDirectory(services().folders->programFolder());
    Move(10500, 0);
    c().txtEdit->setWidth(kTextBoxWidth);
}

void frmEdito1::Form_Unload()
{
    c().txtEdit->setText(QString());
    unsavedEdits_ = false;
}

void frmEdito1::Form_MouseMove(const MouseArgs&)
{
    ResetCommandLabels();
}

void frmEdito1::ResetCommandLabels()
{
    FrmEdito1Controls& k = c();
    for (Label* label : {k.Abrir[0], k.Label2, k.Label3, k.Label7, k.Label8, k.Label9, k.Label10, k.Label11,
                         k.Label4, k.Label1}) {
        label->setForeColor(kBlack);
        label->setFontUnderline(false);
    }
}

void frmEdito1::txtEdit_Change()
{
    DocCambiado_ = true;
    // Text another window writes is its own page, not the user's work.
    unsavedEdits_ = !c().txtEdit->isSettingText();
}

bool frmEdito1::ConfirmUnsavedEdits()
{
    if (!isLoaded() || !unsavedEdits_) {
        return true;
    }
    const Language language = currentLanguage();
    const int answer =
        services().messageBox->show(texts::kUnsavedQuestion[language], 3, texts::kTitle[language]);
    if (answer == vbNo) {
        return true;
    }
    if (answer == vbYes) {
        OperacionCancelada_ = 0;
        if (GuardarComo()) {
            return true;
        }
    }
    // The text stays where the user can see it.
    Show();
    return false;
}

void frmEdito1::Abrir_Click(int Index)
{
    Label* label = c().Abrir[std::size_t(Index)];
    label->setForeColor(kBlue);
    label->setFontUnderline(false);
    try {
        OperacionCancelada_ = 0;
        // Asked of the document, not of a copy of its text, which may be large.
        const bool ask = DocNuevo_ ? !c().txtEdit->document()->isEmpty() : DocCambiado_;
        if (!ask) {
            AbrirArchivo();
            return;
        }
        const Language language = currentLanguage();
        const int answer =
            services().messageBox->show(texts::kUnsavedQuestion[language], 3, texts::kTitle[language]);
        // A save the user asked for that did not happen (dialog cancelled,
        // overwrite declined, write failed) keeps the text, and no open replaces it.
        if (answer == vbNo || (answer == vbYes && GuardarComo())) {
            AbrirArchivo();
        }
    } catch (const std::exception&) {
        services().messageBox->show(texts::kOpenFailure, 64, texts::kOpenFailureTitle);
    }
}

void frmEdito1::AbrirArchivo()
{
    if (OperacionCancelada_) {
        return;
    }
    CommonDialog& dialog = c().CMDialog1;
    dialog.Filter = texts::kFilter[currentLanguage()];
    try {
        dialog.ShowOpen();
    } catch (const DialogCancelled&) {
        return;
    }
    const QString path = dialog.FileName;
    setMousePointer(11);
    const std::optional<QByteArray> bytes = services().files->readAll(path);
    // A file that cannot be read leaves the page as it was, rather than empty.
    if (!bytes) {
        setMousePointer(0);
        showDocumentFailure(false, path);
        return;
    }
    c().txtEdit->setDocumentText(decodeDiaryDocument(*bytes));
    setMousePointer(0);
    ArchivoActual_ = path;
    setDocumentCaption();
    DocNuevo_ = false;
    DocCambiado_ = false;
    unsavedEdits_ = false;
}

bool frmEdito1::GuardarComo()
{
    CommonDialog& dialog = c().CMDialog1;
    dialog.Filter = texts::kFilter[currentLanguage()];
    try {
        dialog.ShowSave();
    } catch (const DialogCancelled&) {
        OperacionCancelada_ = -1;
        return false;
    }
    const QString path = dialog.FileName;
    if (services().files->isNormalFile(path)) {
        const Language language = currentLanguage();
        if (services().messageBox->show(texts::kOverwriteQuestion[language], 257, texts::kTitle[language]) ==
            vbCancel) {
            return false;
        }
    }
    ArchivoActual_ = path;
    if (!services().files->writeText(path, encodeDiaryDocument(c().txtEdit->Text()))) {
        OperacionCancelada_ = -1;
        showDocumentFailure(true, path);
        return false;
    }
    setDocumentCaption();
    unsavedEdits_ = false;
    return true;
}

void frmEdito1::showDocumentFailure(bool saving, const QString& path)
{
    const Language language = currentLanguage();
    const QString& lead = saving ? texts::kSaveFailed[language] : texts::kOpenFailed[language];
    services().messageBox->show(lead + QLatin1Char('\n') + path, 64, texts::kTitle[language]);
}

void frmEdito1::setDocumentCaption()
{
    setCaption(texts::kTitle[currentLanguage()] + ArchivoActual_);
}

void frmEdito1::Label2_Click()
{
    c().Label2->setForeColor(kBlue);
    c().Label2->setFontUnderline(false);
    OperacionCancelada_ = 0;
    GuardarComo();
}

void frmEdito1::CerrarEditor()
{
    Unload();
}

void frmEdito1::Label1_Click()
{
    if (!ConfirmUnsavedEdits()) {
        return;
    }
    try {
        CerrarEditor();
        Form1& main = Form1::DefaultInstance();
        main.c().Label32->setVisible(false);
        frmFind::DefaultInstance().Unload();
        frmReplace::DefaultInstance().Unload();
        main.c().Label28->setVisible(true);
        main.c().Label36->setVisible(true);
        main.c().Label37->setVisible(true);
        main.setVisible(true);
        Form6::DefaultInstance().setVisible(false);
        Form7::DefaultInstance().setVisible(false);
    } catch (const std::exception&) {
        // The old close command ignored every failure on its way out.
    }
}

void frmEdito1::Label7_Click()
{
    ZOrder(0);
    frmFind::DefaultInstance().ZOrder(1);
    frmFind::DefaultInstance().Show();
    frmReplace::DefaultInstance().Hide();
}

void frmEdito1::Label8_Click()
{
    frmReplace::DefaultInstance().Show();
    frmFind::DefaultInstance().Hide();
}

void frmEdito1::closedByDesktop()
{
    // Closed from the desktop, the editor leaves as its "Salir" does, question included.
    Label1_Click();
}

}  // namespace varendil
