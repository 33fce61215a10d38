/*
 * Checks how a pipe-separated filter string, alternating descriptions and pattern lists, is split
 * into dialog entries, and what Qt's own file dialog then shows for it. The parameterised cases
 * feed parseDialogFilter and compare each entry's description and patterns in order. The display
 * test applies a filter to a non-native QFileDialog and reads back its type list and name filters.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>

#include "platform/dialog_filter.h"

namespace varendil::testing {
namespace {

using platform::DialogFilterEntry;

// One parse case: the raw filter string and the expected entries in order, each a description with
// its expected patterns.
struct FilterCase {
    const char* filter;
    std::vector<std::pair<const char*, std::vector<const char*>>> entries;
};

class DialogFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DialogFilterTest, EachEntryReadsAsItsDescriptionAndFiltersByItsPattern)
{
    const FilterCase& c = GetParam();
    const QList<DialogFilterEntry> entries = platform::parseDialogFilter(QString::fromUtf8(c.filter));
    // The count is asserted first so the indexed loop below never reads past the parsed list.
    ASSERT_EQ(entries.size(), qsizetype(c.entries.size())) << c.filter;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        EXPECT_EQ(entries[qsizetype(i)].description, QString::fromUtf8(c.entries[i].first)) << c.filter;
        QStringList patterns;
        for (const char* pattern : c.entries[i].second) {
            patterns << QString::fromUtf8(pattern);
        }
        EXPECT_EQ(entries[qsizetype(i)].patterns, patterns) << c.filter;
    }
}

// The cases fix the edge rules: "*.*" becomes "*", ";" splits patterns, blanks around parts are
// trimmed, an empty description takes the pattern text, an empty pattern becomes "*", an empty or
// unpaired string gives one "*" entry, and a last description with no pattern is dropped.
INSTANTIATE_TEST_SUITE_P(
    Filters, DialogFilterTest,
    ::testing::Values(
        FilterCase{"Arquivos do Varendil(*.Vrd)|*.Vrd", {{"Arquivos do Varendil(*.Vrd)", {"*.Vrd"}}}},
        FilterCase{"Archivos de Varendil(*.Vrd)|*.Vrd", {{"Archivos de Varendil(*.Vrd)", {"*.Vrd"}}}},
        FilterCase{"Texto|*.txt|Todos los archivos (*.*)|*.*",
                   {{"Texto", {"*.txt"}}, {"Todos los archivos (*.*)", {"*"}}}},
        FilterCase{"Documentos|*.txt;*.doc", {{"Documentos", {"*.txt", "*.doc"}}}},
        FilterCase{"Mezcla|*.txt;*.*", {{"Mezcla", {"*.txt", "*"}}}},
        FilterCase{" Runas |  *.Vrd ", {{"Runas", {"*.Vrd"}}}}, FilterCase{"|*.Vrd", {{"*.Vrd", {"*.Vrd"}}}},
        FilterCase{"Vacío|", {{"Vacío", {"*"}}}}, FilterCase{"", {{"*", {"*"}}}},
        FilterCase{"Sin pareja", {{"*", {"*"}}}},
        FilterCase{"Runas|*.Vrd|Huérfana", {{"Runas", {"*.Vrd"}}}}));

// What the user sees is the dialog's list of types, not the strings given to it.
TEST(DialogFilterDisplayTest, QtsOwnDialogListsEachDescriptionOnceAndFiltersByThePattern)
{
    QFileDialog dialog;
    // The non-native dialog is forced so its widgets, including the combo named fileTypeCombo,
    // exist to be found.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    platform::applyDialogFilter(
        dialog, QStringLiteral("Arquivos do Varendil(*.Vrd)|*.Vrd|Todos os arquivos (*.*)|*.*"));
    const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), QStringLiteral("Arquivos do Varendil(*.Vrd)"));
    EXPECT_EQ(types->itemText(1), QStringLiteral("Todos os arquivos (*.*)"));
    EXPECT_EQ(dialog.nameFilters().at(0), QStringLiteral("Arquivos do Varendil(*.Vrd) (*.Vrd)"));
    EXPECT_EQ(dialog.nameFilters().at(1), QStringLiteral("Todos os arquivos (*.*) (*)"));
}

}  // namespace
}  // namespace varendil::testing
