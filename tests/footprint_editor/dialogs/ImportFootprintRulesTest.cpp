// What choosing a footprint in the import dialog's tree selects: the project's own version
// of a name before a library's, a footprint read from its library file, and nothing at all
// when that file no longer reads.

#include "footprint_editor/dialogs/ImportFootprintRules.h"

#include "LibraryDialogFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ImportFootprintRulesTest : public LibraryDialogFixture, public ::testing::Test {
protected:
    ImportFootprintRulesTest() {
        CopyLibrary("three.cvl");
        folder = &folders.GetFolder(Libraries().string(), log, prompter);
    }

    std::optional<ImportSelection> Choose(FootprintTreeItem item, std::string_view name = "") {
        return SelectImportFootprint(cache, folder, item, name, prompter);
    }

    CFootLibFolder* folder = nullptr;
};

TEST_F(ImportFootprintRulesTest, LibraryFootprintIsReadFromItsFile) {
    const auto chosen = Choose({1, 1}, "SO8W");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, "SO8W");
    EXPECT_EQ(chosen->library_file, "three.cvl");
    ASSERT_TRUE(chosen->footprint);
    EXPECT_EQ(chosen->footprint->name, "SO8W");
    EXPECT_EQ(chosen->footprint->GetNumPins(), 1);
    EXPECT_EQ(chosen->footprint->author, "Maker");
    EXPECT_THAT(prompter.messages, IsEmpty());
}

TEST_F(ImportFootprintRulesTest, ProjectsOwnFootprintOfTheNameIsChosenWhereverTheTreeListsIt) {
    Cache("SO8W", "project");
    Cache("A_FIRST", "first");
    // Under the library file: the project's version, and no library file to remember.
    auto chosen = Choose({1, 1}, "SO8W");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->footprint->author, "project");
    EXPECT_EQ(chosen->library_file, "");
    // Under "local cache" the name picks the footprint, not its place in the list.
    chosen = Choose({0, 0}, "SO8W");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, "SO8W");
    EXPECT_EQ(chosen->footprint->author, "project");
}

TEST_F(ImportFootprintRulesTest, FootprintThatNoLongerReadsIsToldAndSelectsNothing) {
    // The file was cut short after it was indexed: SO16's offset lies past its end.
    const fs::path three = Libraries() / "three.cvl";
    const std::string text = Bytes(three);
    std::ofstream(three, std::ios::binary | std::ios::trunc) << text.substr(0, text.find("name:"));
    const auto chosen = Choose({1, 2}, "SO16");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, "");
    EXPECT_EQ(chosen->footprint, nullptr);
    EXPECT_EQ(chosen->library_file, "");
    EXPECT_THAT(prompter.messages, ElementsAre(HasSubstr("SO16")));
}

TEST_F(ImportFootprintRulesTest, ItemsThatPointAtNothingChangeNothing) {
    for (const FootprintTreeItem item : {FootprintTreeItem{0, 0}, FootprintTreeItem{1, 3},
                                         FootprintTreeItem{2, 0}, FootprintTreeItem{1, -1}})
        EXPECT_FALSE(Choose(item, "NOT_CACHED"));
    EXPECT_FALSE(SelectImportFootprint(cache, nullptr, {1, 0}, "DIP8", prompter));
    EXPECT_THAT(prompter.messages, IsEmpty());
}

} // namespace
