// The save footprint dialog's rules: the files it offers, the checks and questions of OK, and
// what ends up in the library files, including when the folder index is out of date and when
// the library cannot be written.

#include "footprint_editor/dialogs/SaveFootprintRules.h"

#include "LibraryDialogFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

// The rules are called directly, without any dialog, so unlike the dialog tests this fixture needs
// no UsesQApplication.
class SaveFootprintRulesTest : public LibraryDialogFixture, public ::testing::Test {
protected:
    // The texts are fixed so that tests can look for "an author" in the file and know that it came
    // from the form.
    SaveFootprintForm Form(const std::string& name, const std::string& file) const {
        return {name, "an author", "a source", "a description", Libraries().string(), file};
    }

    // Works on the shared fp, which a successful save changes: a second Save in the same test
    // starts from the texts and units the first one left.
    SaveFootprintOutcome Save(const SaveFootprintForm& form, Units units = MIL) {
        return SaveFootprint(form, units, *fp, context);
    }

    // Its author is "new" by default, so "an author" read back from a file cannot have come from
    // the footprint as it was made.
    std::unique_ptr<CShape> fp = Footprint("EDITED");
};

TEST_F(SaveFootprintRulesTest, FileComboOffersTheFolderFilesThenTheRememberedOneThenTheDefault) {
    CopyLibrary("three.cvl");
    CopyLibrary("name_last.cvl");
    CFootLibFolder& folder = folders.GetFolder(Libraries().string(), log, prompter);
    struct Case {
        const CFootLibFolder* folder;
        const char* last_file;
        Lines entries;
        int selected;
    };
    // The entries are the folder's files, then the remembered file if it is not among them, then
    // the default, with no name twice. The remembered file is selected, or the default when there
    // is none: "three.cvl" selects index 1, while "other.cvl" is inserted at index 2 and moves the
    // default to 3.
    const Case cases[] = {
        {&folder, "", {"name_last.cvl", "three.cvl", "user_created.cvl"}, 2},
        {&folder, "three.cvl", {"name_last.cvl", "three.cvl", "user_created.cvl"}, 1},
        {&folder, "other.cvl", {"name_last.cvl", "three.cvl", "other.cvl", "user_created.cvl"}, 2},
        {nullptr, "", {"user_created.cvl"}, 0},
        {nullptr, "user_created.cvl", {"user_created.cvl"}, 0},
    };
    for (const Case& c : cases) {
        const FileComboEntries combo = FillFileCombo(c.folder, c.last_file);
        EXPECT_EQ(combo.entries, c.entries) << c.last_file;
        EXPECT_EQ(combo.selected, c.selected) << c.last_file;
    }
}

TEST_F(SaveFootprintRulesTest, NameOfFiftyNineCharactersIsSavedAndSixtyIsRefused) {
    const fs::path path = CopyLibrary("three.cvl");
    const std::string before = Bytes(path);
    // The length is checked before anything is changed: both the footprint's name and the bytes of
    // the file must be as they were.
    const SaveFootprintOutcome refused = Save(Form(std::string(60, 'N'), "three.cvl"));
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.focus, SaveFootprintField::Name);
    EXPECT_THAT(prompter.messages, ElementsAre("Name too long, can't exceed 59 characters"));
    EXPECT_EQ(fp->name, "EDITED");
    EXPECT_EQ(Bytes(path), before);

    // The longest name allowed. It is saved with the same footprint, which shows that the refusal
    // left nothing behind that blocks a later save.
    const std::string longest(59, 'N');
    EXPECT_TRUE(Save(Form(longest, "three.cvl")).saved);
    EXPECT_EQ(Names(path), (Lines{longest, "DIP8", "SO8W", "SO16"}));
}

TEST_F(SaveFootprintRulesTest, QuotesBecomeSingleQuotesAndTheTextsGoIntoTheFootprint) {
    const fs::path path = CopyLibrary("three.cvl");
    // Library files put names between double quotes, so a double quote inside a name would end it
    // early; SO"8" has to become SO'8'.
    SaveFootprintForm form = Form("SO\"8\"", "three.cvl");
    // The spaces around the quoted name test trimming: the stored author is 'Ann' with nothing
    // before or after it.
    form.author = "  \"Ann\"  ";
    ASSERT_TRUE(Save(form, MM).saved);
    EXPECT_EQ(fp->name, "SO'8'");
    EXPECT_EQ(fp->author, "'Ann'");
    EXPECT_EQ(fp->source, "a source");
    EXPECT_EQ(fp->units, MM);
    EXPECT_EQ(Names(path), (Lines{"SO'8'", "DIP8", "SO8W", "SO16"}));
    EXPECT_EQ(AuthorIn(path, "SO'8'"), "'Ann'");
    EXPECT_EQ(memory.last_file, "three.cvl");
    // The quotes are replaced without a word to the user.
    EXPECT_THAT(prompter.messages, IsEmpty());
}

TEST_F(SaveFootprintRulesTest, MissingFolderIsMadeOnlyAfterTheQuestion) {
    // Two levels are absent, new and libs, so making the folder has to create its parent as well.
    const fs::path missing = root / "new" / "libs";
    SaveFootprintForm form = Form("SO8", "user_created.cvl");
    form.folder = missing.string();

    prompter.Script({PromptAnswer::No});
    EXPECT_FALSE(Save(form).saved);
    EXPECT_FALSE(fs::exists(missing));

    prompter.Script({PromptAnswer::Yes});
    const SaveFootprintOutcome outcome = Save(form);
    ASSERT_TRUE(outcome.saved);
    // Script sets new answers but keeps the messages, so the list holds one question from each
    // attempt. The refusal is not remembered: the second save asks again.
    EXPECT_THAT(prompter.messages, ElementsAre(HasSubstr("doesn't exist\nCreate it ?"),
                                               HasSubstr("doesn't exist\nCreate it ?")));
    const fs::path file = missing / "user_created.cvl";
    EXPECT_EQ(Names(file), (Lines{"SO8"}));
    // The new folder was indexed, and the new file in it after the save.
    ASSERT_NE(outcome.folder, nullptr);
    // The returned folder already knows the new file, so a caller can use it without indexing
    // again.
    EXPECT_EQ(outcome.folder->GetNumLibs(), 1);
    EXPECT_EQ(outcome.folder->GetFootprintName(0, 0), "SO8");
    EXPECT_EQ(folders.GetLastFolder(), missing.string());
}

TEST_F(SaveFootprintRulesTest, TypedFileNameMakesANewLibraryOfJustThisFootprint) {
    CopyLibrary("three.cvl");
    // A name typed without an extension gets .cvl.
    ASSERT_TRUE(Save(Form("SO8", "mine")).saved);
    EXPECT_EQ(Names(Libraries() / "mine.cvl"), (Lines{"SO8"}));
    EXPECT_EQ(memory.last_file, "mine.cvl");
    CFootLibFolder& folder = folders.GetFolder(Libraries().string(), log, prompter);
    // The new file has to be in the index at once, or later checks for an existing name would not
    // see it.
    EXPECT_TRUE(folder.GetLibIndexByPath((Libraries() / "mine.cvl").string()));
}

TEST_F(SaveFootprintRulesTest, SameNameInTheFileAsksToOverwriteAndInAnotherToRename) {
    const fs::path three = CopyLibrary("three.cvl");
    const fs::path other = CopyLibrary("name_last.cvl");
    const std::string before = Bytes(three);

    prompter.Script({PromptAnswer::Cancel});
    EXPECT_FALSE(Save(Form("SO8W", "three.cvl")).saved);
    EXPECT_EQ(Bytes(three), before);
    // The newest message is the one to check, as messages pile up over the saves of this test.
    EXPECT_THAT(prompter.messages.back(), HasSubstr("Footprint \"SO8W\" already exists in file \"" +
                                                    three.string() + "\"\nOverwrite ?"));

    prompter.Script({PromptAnswer::Ok});
    ASSERT_TRUE(Save(Form("SO8W", "three.cvl")).saved);
    // An overwritten footprint keeps its place between DIP8 and SO16; only a new name goes to the
    // front.
    EXPECT_EQ(Names(three), (Lines{"DIP8", "SO8W", "SO16"}));
    EXPECT_EQ(AuthorIn(three, "SO8W"), "an author");

    // TAIL is only in the other file: Yes goes back to the name, No saves it here too.
    prompter.Script({PromptAnswer::Yes});
    const SaveFootprintOutcome renamed = Save(Form("TAIL", "three.cvl"));
    EXPECT_FALSE(renamed.saved);
    EXPECT_EQ(renamed.focus, SaveFootprintField::Name);
    EXPECT_THAT(prompter.messages.back(),
                HasSubstr("already exists in another library file \"" + other.string() + "\""));
    prompter.Script({PromptAnswer::No});
    ASSERT_TRUE(Save(Form("TAIL", "three.cvl")).saved);
    EXPECT_EQ(Names(three), (Lines{"TAIL", "DIP8", "SO8W", "SO16"}));
    // The file that already had TAIL is not touched: answering No leaves the name in both
    // libraries.
    EXPECT_EQ(Names(other), (Lines{"DIP8", "TAIL"}));
}

TEST_F(SaveFootprintRulesTest, FileChangedSinceItWasIndexedIsReadAgainFirst) {
    const fs::path three = CopyLibrary("three.cvl");
    // Called only to build the index now, before the file changes; the result is not needed.
    folders.GetFolder(Libraries().string(), log, prompter);
    // Another program puts a footprint in front of the others after the index was made, so
    // that every recorded offset now points into the wrong lines.
    const std::string late = "name: \"LATE\"\r\n  n_pins: 0\r\n\r\n";
    const std::string text = Bytes(three);
    // The text goes in before the first footprint, so whatever heads the file stays on top. It is
    // 29 bytes long, which moves every footprint after it by 29.
    const std::size_t first = text.find("name:");
    std::ofstream(three, std::ios::binary) << text.substr(0, first) + late + text.substr(first);

    prompter.Script({PromptAnswer::Ok});
    ASSERT_TRUE(Save(Form("SO8W", "three.cvl")).saved);
    EXPECT_EQ(Names(three), (Lines{"LATE", "DIP8", "SO8W", "SO16"}));
    EXPECT_EQ(AuthorIn(three, "SO8W"), "an author");
    // The neighbour still has its own empty author. Cutting at the old offsets would have damaged
    // it, so this checks more than the list of names.
    EXPECT_EQ(AuthorIn(three, "DIP8"), "");
    // The footprint that came in later is known: saving it asks before overwriting it.
    prompter.Script({PromptAnswer::Ok});
    ASSERT_TRUE(Save(Form("LATE", "three.cvl")).saved);
    EXPECT_THAT(prompter.messages.back(), HasSubstr("\"LATE\" already exists in file"));
    EXPECT_EQ(Names(three), (Lines{"LATE", "DIP8", "SO8W", "SO16"}));
}

TEST_F(SaveFootprintRulesTest, ReadOnlyLibraryIsRefusedAndLeftAsItWas) {
    const fs::path three = CopyLibrary("three.cvl");
    const std::string before = Bytes(three);
    ::chmod(three.c_str(), 0444);
    const SaveFootprintOutcome outcome = Save(Form("SO8", "three.cvl"));
    ::chmod(three.c_str(), 0644);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.focus, SaveFootprintField::File);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_THAT(prompter.messages[0],
                HasSubstr("File system error: Unable to modify library file\n"));
    EXPECT_THAT(prompter.messages[0], HasSubstr("has not been changed"));
    EXPECT_EQ(Bytes(three), before);
    // Listing the folder shows that the failed save left no extra file beside the library.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(Libraries()))
        files.push_back(entry.path().filename().string());
    EXPECT_THAT(files, ElementsAre("three.cvl"));
}

TEST_F(SaveFootprintRulesTest, SavingIntoAStarterLibraryAddsToTheUsersCopyOfIt) {
    // The starter library lies where the program keeps it, read-only.
    const fs::path installed = root / "installed";
    fs::create_directories(installed);
    const fs::path starter = installed / "starter.cvl";
    fs::copy_file(DATA / "three.cvl", starter);
    fs::permissions(starter,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Kept to show later that saving never reaches the installed file.
    const std::string installed_bytes = Bytes(starter);
    // Ties the installed folder to the user's library folder, whose index then also lists the
    // starter files.
    folders.SetStarterFolder(Libraries().string(), installed.string());
    const FileComboEntries combo =
        FillFileCombo(&folders.GetFolder(Libraries().string(), log, prompter), "");
    // The starter is offered like one of the user's files, although the library folder itself is
    // still empty.
    EXPECT_EQ(combo.entries, (Lines{"starter.cvl", "user_created.cvl"}));

    ASSERT_TRUE(Save(Form("SO8", "starter.cvl")).saved)
        << ::testing::PrintToString(prompter.messages);
    const fs::path copy = Libraries() / "starter.cvl";
    EXPECT_EQ(Names(copy), (Lines{"SO8", "DIP8", "SO8W", "SO16"}));
    EXPECT_EQ(Bytes(starter), installed_bytes);
    const CFootLibFolder& index = folders.GetFolder(Libraries().string(), log, prompter);
    // The copy takes the starter's place in the index; listing both would show the same library
    // twice. Its footprint count is the starter's three plus the saved one.
    ASSERT_EQ(index.GetNumLibs(), 1);
    EXPECT_EQ(index.GetFullPath(0), copy.string());
    EXPECT_EQ(index.GetNumFootprints(0), 4);
    // The copy is the user's: the next save goes into it again.
    fp = Footprint("SO20");
    ASSERT_TRUE(Save(Form("SO20", "starter.cvl")).saved);
    // SO8 from the first save is still there, so the copy was extended and not made afresh from
    // the starter.
    EXPECT_EQ(Names(copy), (Lines{"SO20", "SO8", "DIP8", "SO8W", "SO16"}));
}

} // namespace
