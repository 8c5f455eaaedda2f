/*
 * Drives the library conversion dialog with real key presses and clicks, and checks the rules
 * behind it by direct calls. A scripted prompter answers the file question and collects the
 * messages, and a temporary folder holds the input and the converted file. The dialog tests find
 * the widgets by object name and follow a value or a path from its box to the written file or to
 * Options. The rule tests need neither a dialog nor a folder.
 */
#include "app/IvexDlg.h"

#include "app/BoardCommandTable.h"

#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Uses EXPECT because ASSERT cannot stand in a function that returns a value; a missing or renamed
// widget is reported by its name.
template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Opened as binary so that CR LF reaches the comparison unchanged. A file that cannot be opened
// gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One pad stack and one part that uses it. NAME is on the fifth line, the number that the expected
// message reports, so a line added above it changes that text.
constexpr std::string_view LIBRARY = "PAD STACK S 0 {\n"
                                     "RECT 1 40 20 0 0 T\n"
                                     "}\n"
                                     "BEGIN\n"
                                     "NAME SOT\n"
                                     "PAD DEF 0 0 0 S 1\n"
                                     "END\n";

class IvexDlgTest : public ::testing::Test, UsesQApplication {
protected:
    ScriptedPrompter prompter;
    TempFolder folder;
};

TEST_F(IvexDlgTest, BrowsingPicksBothFilesAndConvertReportsIntoTheMessageBox) {
    const fs::path input = folder / "lib.mod";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // dialog reads it.
    std::ofstream(input, std::ios::binary) << LIBRARY;
    CivexDlg dialog(nullptr, prompter);
    dialog.show();
    auto* input_box = Child<QLineEdit>(&dialog, "input");
    auto* output_box = Child<QLineEdit>(&dialog, "output");
    auto* convert = Child<QPushButton>(&dialog, "convert");

    // The answer must be in place before the click, which asks for the file at once.
    prompter.file_answers = {input.string()};
    QTest::mouseClick(Child<QPushButton>(&dialog, "browseInput"), Qt::LeftButton);
    ASSERT_EQ(prompter.file_questions.size(), 1u);
    EXPECT_EQ(prompter.file_questions[0].initial_name, "*.mod");
    EXPECT_EQ(input_box->text().toStdString(), input.string());
    // Picking the input also fills in the output: same folder and name, with the extension .cvl.
    EXPECT_EQ(output_box->text().toStdString(), (folder / "lib.cvl").string());

    QTest::mouseClick(convert, Qt::LeftButton);
    EXPECT_EQ(Child<QPlainTextEdit>(&dialog, "messages")->toPlainText().toStdString(),
              "Converting Ivex file " + input.string() +
                  "...\nLine:5,  start converting part \"SOT\" \ndone\n");
    EXPECT_TRUE(ReadBytes(folder / "lib.cvl").starts_with("name: \"SOT\"\r\n"));
    EXPECT_TRUE(prompter.messages.empty());

    // The output typed over with the input's own name is refused, and the input kept.
    output_box->clear();
    // The extra "." spells the path differently from the input box, so comparing the two texts
    // would not notice that both name one file.
    QTest::keyClicks(output_box, QString::fromStdString((folder / "." / "lib.mod").string()));
    QTest::mouseClick(convert, Qt::LeftButton);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "Unable to open output file " +
                                        (folder / "." / "lib.mod").string() +
                                        ": it is the input file");
    EXPECT_EQ(ReadBytes(input), LIBRARY);
    // Only the file made is handed back, for the library folder index.
    EXPECT_EQ(dialog.Written(), std::vector<std::string>{(folder / "lib.cvl").string()});
}

TEST_F(IvexDlgTest, TheValuesFollowTheUnitAndAnEmptyBoxKeepsItsValue) {
    CivexDlg dialog(nullptr, prompter);
    dialog.show();
    auto* unit = Child<QComboBox>(&dialog, "unit");
    auto* height = Child<QLineEdit>(&dialog, "textHeight");
    auto* width = Child<QLineEdit>(&dialog, "strokeWidth");
    EXPECT_EQ(unit->currentText(), "MIL");
    EXPECT_EQ(height->text(), "40");
    EXPECT_EQ(width->text(), "7");

    QTest::keyClick(unit, Qt::Key_Down);
    EXPECT_EQ(unit->currentText(), "MM");
    // 40 mil is 40 x 0.0254 = 1.016 mm, and 7 mil is 0.1778 mm.
    EXPECT_EQ(height->text(), "1.016");
    EXPECT_EQ(width->text(), "0.1778");

    height->clear();
    QTest::keyClicks(height, "2");
    width->clear();
    QTest::keyClick(unit, Qt::Key_Up);
    // 2 mm is 78.7402 mil when rounded for display. Reading that text back would give about
    // 2000001, so the 2000000 expected below shows that the typed value itself is kept.
    EXPECT_EQ(height->text(), "78.7402");
    // The box was empty when the unit changed, so the last value, 7 mil, comes back.
    EXPECT_EQ(width->text(), "7");
    EXPECT_EQ(dialog.Options().text_height, 2000000);
    EXPECT_EQ(dialog.Options().units, MIL);
}

TEST(IvexRulesTest, ConvertLibraryIsOnTheFileMenuAlsoWithoutAProject) {
    const CommandTable table = BoardCommandTable();
    const auto row = std::ranges::find(table.commands, ID_FILE_CONVERT_LIBRARY, &CommandRow::id);
    ASSERT_NE(row, table.commands.end());
    EXPECT_EQ(row->menu, MenuName::File);
    // A default CommandState stands for the program with no project open.
    EXPECT_TRUE(IsCommandEnabled(*row, CommandState{}));
}

TEST(IvexRulesTest, TheOutputNameReplacesAnExtensionOrAddsOne) {
    // Any extension is replaced whatever its case, and a dot in a folder name, as in /lib.d/parts,
    // does not count as one.
    const std::pair<const char*, const char*> cases[] = {
        {"/lib/parts.mod", "/lib/parts.cvl"},
        {"/lib/PARTS.MOD", "/lib/PARTS.cvl"},
        {"/lib.d/parts", "/lib.d/parts.cvl"},
        {"a", "a.cvl"},
    };
    for (const auto& [input, output] : cases)
        EXPECT_EQ(IvexOutputForInput(input), output) << input;
}

TEST(IvexRulesTest, TypedValuesAreNumbersWithinALength) {
    // Spaces around a number and a minus sign are accepted, but letters after it are not. 1.5 mil
    // is 1.5 x 25400 = 38100. 2200 mm would be 2200000000, above the 2147483647 that a signed
    // 32-bit number holds, and gives no value.
    const std::tuple<const char*, Units, std::optional<Length>> cases[] = {
        {"1.5", MIL, 38100},        {" 3 ", MIL, 76200},       {"-2", MM, -2000000},
        {"", MIL, std::nullopt},    {"abc", MM, std::nullopt}, {"3x", MIL, std::nullopt},
        {"2200", MM, std::nullopt},
    };
    for (const auto& [text, units, value] : cases)
        EXPECT_EQ(ReadIvexValue(text, units), value) << text;
}

} // namespace
