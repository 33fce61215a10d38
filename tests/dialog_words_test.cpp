/*
 * Checks that the open, save, print and printer-property dialogs show no word left in English once
 * the program's language is set. Each dialog is shown twice: first with QtSourceTexts installed,
 * so every translated call returns Qt's English source, then after setLanguage. wordsOf gathers
 * the visible texts both times. Any text found in both sets fails unless the language's
 * LanguageCase lists it as reading the same. A separate test reads two print-dialog options in
 * Spanish.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <set>

#include "content/language.h"
#include "file_dialog_wait.h"
#include "fixture.h"
#include "platform/file_dialog.h"

namespace varendil::testing {
namespace {

// Every source text as it reads: installed last, it is asked first, so the
// dialogs show Qt's English words.
class QtSourceTexts final : public QTranslator {
public:
    // Returns the source unchanged, so Qt keeps the English written in its own code; a null source
    // gives an empty string.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return source == nullptr ? QString() : QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

using Texts = std::set<QString>;

// A text without a word ("...", "2 (2x1)") is in no language.
void addText(Texts& texts, const QString& text)
{
    // Two neighbouring letters are the test of a word: "OK" passes, while a lone "A" or "1x2" does
    // not.
    const auto twoLetters = std::adjacent_find(text.begin(), text.end(),
                                               [](QChar a, QChar b) { return a.isLetter() && b.isLetter(); });
    if (twoLetters != text.end()) {
        texts.insert(text);
    }
}

// Lists that hold no words of Qt's: folders, the window's own list of types,
// and the names of paper sizes and units ("A4", "Legal", "Didot").
bool notQtsWords(const QComboBox& combo)
{
    // Matched by object name, so only combos carrying exactly these names are skipped.
    static const Texts kLists{QStringLiteral("lookInCombo"), QStringLiteral("fileTypeCombo"),
                              QStringLiteral("pageSizeCombo"), QStringLiteral("unitCombo")};
    return kLists.count(combo.objectName()) != 0;
}

// What a dialog shows in words: captions, titles, items, tooltips, column
// headers, the places list and the types in the list of files.
Texts wordsOf(const QWidget& dialog)
{
    Texts texts;
    addText(texts, dialog.windowTitle());
    // Every widget's tooltip is read; its own caption comes from the first matching cast in the
    // chain only.
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        addText(texts, widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            addText(texts, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            addText(texts, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            addText(texts, group->title());
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                addText(texts, tabs->tabText(i));
            }
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            if (!notQtsWords(*combo)) {
                for (int i = 0; i < combo->count(); ++i) {
                    addText(texts, combo->itemText(i));
                }
            }
        }
        // For views, the headers and one column of rows are read under the view's own root, so
        // only the listing currently shown counts.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            const QAbstractItemModel* model = view->model();
            if (model == nullptr) {
                continue;
            }
            const QModelIndex root = view->rootIndex();
            // The places list named sidebar gives no headers and keeps its names in column 0,
            // while in the file list column 2 holds each entry's type.
            const bool places = view->objectName() == QLatin1String("sidebar");
            for (int column = 0; column < model->columnCount(root) && !places; ++column) {
                addText(texts, model->headerData(column, Qt::Horizontal).toString());
            }
            const int typeColumn = places ? 0 : 2;
            // The column bound stops a model with fewer columns than the type column from adding
            // any rows.
            for (int row = 0; row < model->rowCount(root) && typeColumn < model->columnCount(root); ++row) {
                const QString text = model->index(row, typeColumn, root).data().toString();
                // The home folder's own name is no word of the dialog.
                if (text != QDir::home().dirName()) {
                    addText(texts, text);
                }
            }
        }
    }
    // Actions are searched as children in their own right because they are not widgets, so the
    // loop above never reaches them.
    for (const QAction* action : dialog.findChildren<QAction*>()) {
        addText(texts, action->text());
        addText(texts, action->toolTip());
    }
    return texts;
}

// One language to test and the texts it shares with English, which may appear in both readings.
struct LanguageCase {
    Language language;
    // Words that read the same in the language as in English.
    Texts same;
};

// Names the case in gtest's output instead of printing the struct's bytes.
void PrintTo(const LanguageCase& param, std::ostream* out)
{
    *out << (param.language == Language::Spanish ? "Spanish" : "Portuguese");
}

// Spanish allows "Color" and Portuguese "OK" as texts that read the same as the English.
const LanguageCase kLanguages[] = {
    {Language::Spanish, {QStringLiteral("Color")}},
    {Language::Portuguese, {QStringLiteral("OK")}},
};

// The dialog as the user sees it, in English words and then in the language.
template <class Show>
void expectNoEnglishLeft(const LanguageCase& language, Show showAndRead)
{
    QtSourceTexts english;
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    const Texts inEnglish = showAndRead();
    // Removed before setLanguage so the second reading sees only the program's translations.
    QCoreApplication::removeTranslator(&english);
    setLanguage(language.language);
    const Texts translated = showAndRead();
    // An empty second reading would pass the loop with nothing checked, so it fails here instead.
    ASSERT_FALSE(translated.empty());
    for (const QString& text : translated) {
        if (inEnglish.count(text) != 0 && language.same.count(text) == 0) {
            ADD_FAILURE() << "left in English: " << text.toStdString();
        }
    }
}

class DialogWordsTest : public ProgramTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // A folder and a file give the list view rows whose type column holds words to translate.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Runas")));
        QFile file(QDir(folder.path()).filePath(QStringLiteral("Fehu.Vrd")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Fehu");
    }

    Texts fileDialogWords(QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog;
        platform::CommonDialogState state;
        state.initDir = folder.path();
        state.filter = QStringLiteral("Runas (*.Vrd)|*.Vrd");
        platform::setUpFileDialog(dialog, state, mode);
        dialog.show();
        // Waits for the listing's two entries, the folder and the file from SetUp, so wordsOf
        // reads the finished list.
        EXPECT_TRUE(waitForTypes(dialog, 2));
        return wordsOf(dialog);
    }

    QTemporaryDir folder;
};

TEST_P(DialogWordsTest, TheOpenAndSaveDialogsShowNoEnglishWord)
{
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        expectNoEnglishLeft(GetParam(), [&] { return fileDialogWords(mode); });
    }
}

TEST_P(DialogWordsTest, ThePrinterDialogAndItsPropertiesShowNoEnglishWord)
{
    expectNoEnglishLeft(GetParam(), [] {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.show();
        Texts texts = wordsOf(dialog);
        auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
        EXPECT_NE(properties, nullptr);
        // A missing or disabled properties button leaves only the main dialog's words.
        if (properties != nullptr && properties->isEnabled()) {
            // The properties dialog is modal, so this callback, queued before the click, runs
            // inside its event loop to read and close it; capturing texts by reference relies on
            // click returning only after that.
            QTimer::singleShot(0, [&texts] {
                QWidget* shown = QApplication::activeModalWidget();
                if (shown != nullptr) {
                    texts.merge(wordsOf(*shown));
                    shown->close();
                }
            });
            properties->click();
        }
        return texts;
    });
}

// The options named in the report, as the user reads them.
using PrinterDialogTest = ProgramTest;

TEST_F(PrinterDialogTest, ThePagesOptionsReadInSpanish)
{
    // The language is set before the dialog is built, so its widgets take the Spanish texts from
    // the start.
    setLanguage(Language::Spanish);
    QPrinter printer;
    QPrintDialog dialog(&printer);
    auto* pages = dialog.findChild<QAbstractButton*>(QStringLiteral("pagesRadioButton"));
    auto* pageSet = dialog.findChild<QLabel*>(QStringLiteral("pageSetLabel"));
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(pageSet, nullptr);
    EXPECT_EQ(pages->text(), QStringLiteral("Páginas"));
    EXPECT_EQ(pageSet->text(), QStringLiteral("Conjunto de páginas:"));
}

// The name generator gives each instance its language as a suffix.
INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogWordsTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& param) {
                             return std::string(param.param.language == Language::Spanish ? "Spanish"
                                                                                          : "Portuguese");
                         });

}  // namespace
}  // namespace varendil::testing
