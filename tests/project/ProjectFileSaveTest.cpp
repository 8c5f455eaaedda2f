// Saving never loses the old file: the backup, saves that fail for every reason there is, and
// a save killed at any moment.

#include "ProjectFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using ::testing::HasSubstr;

TEST_F(ProjectFileTest, SavingOverTheProjectKeepsThePreviousVersionAsBackup) {
    const fs::path path = OpenCopy("every_line.cvp");
    const std::string original = ReadBytes(path);
    WriteBytes(folder / "board.cvp.bak", "an older backup");

    doc.TextList().AddText(0, 0, 0, false, false, 7, 1000000, 100000, "added");
    doc.ProjectModified(true);
    ASSERT_TRUE(doc.OnFileSave()) << Messages();
    EXPECT_EQ(ReadBytes(folder / "board.cvp.bak"), original);
    EXPECT_THAT(ReadBytes(path), HasSubstr("text: \"added\""));
    EXPECT_FALSE(doc.IsProjectModified());
    EXPECT_FALSE(fs::exists(folder / ".board.cvp.saving"));

    // Save As to another name, like an autosave, makes no backup of either file.
    ASSERT_TRUE(doc.FileSave(folder.Path().string(), "copy.cvp", doc.ProjectFolder(),
                             doc.ProjectFileName(), true));
    EXPECT_FALSE(fs::exists(folder / "copy.cvp.bak"));
    EXPECT_EQ(ReadBytes(folder / "copy.cvp"), ReadBytes(path));
}

/// What a save that fails must leave: the old file and its backup byte for byte, a message,
/// and the project still modified.
class FailedSave : public ProjectFileTest {
protected:
    void SetUp() override {
        path = OpenCopy("every_line.cvp");
        WriteBytes(folder / "board.cvp.bak", "the backup");
        original = ReadBytes(path);
        doc.ProjectModified(true);
        prompter.messages.clear();
    }

    void ExpectNothingLost(std::string_view why) {
        EXPECT_FALSE(doc.OnFileSave());
        ASSERT_FALSE(prompter.messages.empty());
        EXPECT_THAT(prompter.messages.front(), HasSubstr("File save failed"));
        EXPECT_THAT(prompter.messages.front(), HasSubstr(std::string(why)));
        EXPECT_EQ(ReadBytes(path), original);
        EXPECT_EQ(ReadBytes(folder / "board.cvp.bak"), "the backup");
        EXPECT_FALSE(fs::exists(folder / ".board.cvp.saving"));
        EXPECT_TRUE(doc.IsProjectModified());
    }

    fs::path path;
    std::string original;
};

TEST_F(FailedSave, ACharacterThatCannotBeWritten) {
    doc.TextList().AddText(0, 0, 0, false, false, 7, 1000000, 100000, "arrow \u2192");
    ExpectNothingLost("arrow");
}

TEST_F(FailedSave, APartThatCannotBeWritten) {
    doc.PartList().FindPart("C1")->value = "say \"hi\"";
    ExpectNothingLost("[parts]");
}

TEST_F(FailedSave, ANetThatCannotBeWritten) {
    // Net pins are bare words: a reference with a blank would not read back.
    doc.PartList().RenamePart(*doc.PartList().FindPart("C1"), "C 1");
    doc.NetList().Nets().at("NC")->pin[0].ref_des = "C 1";
    ExpectNothingLost("[nets]");
}

TEST_F(FailedSave, AProjectFileThatIsReadOnly) {
    // The folder stays writable, so only a look at the file itself stops the rename; with no
    // write permission at all the file is protected even from the super-user.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ExpectNothingLost("Cannot write");
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(FailedSave, AFolderThatIsGone) {
    const fs::path gone = folder.Path().string() + "-gone";
    fs::rename(folder.Path(), gone);
    EXPECT_FALSE(doc.OnFileSave());
    fs::rename(gone, folder.Path());
    EXPECT_THAT(Messages(), HasSubstr("File save failed"));
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(ReadBytes(folder / "board.cvp.bak"), "the backup");
    EXPECT_TRUE(doc.IsProjectModified());
}

TEST_F(ProjectFileTest, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheWholeNewOne) {
    OpenCopy("every_line.cvp");
    // A large project, so that a save takes long enough to be killed half-way.
    for (int i = 0; i < 20000; ++i)
        doc.TextList().AddText(i * 1000, i * 1000, 0, false, false, 7, 1000000, 100000,
                               fmt::format("text number {}", i), false);
    ASSERT_TRUE(doc.FileSave(folder.Path().string(), "new.cvp", {}, {}, false));
    const std::string whole = ReadBytes(folder / "new.cvp");
    const std::string old = ReadBytes(ProjectData("every_line.cvp"));
    const fs::path target = folder / "board.cvp";

    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        WriteBytes(target, old);
        fs::remove(folder / "board.cvp.bak");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                doc.FileSave(folder.Path().string(), "board.cvp", folder.Path().string(),
                             "board.cvp", true);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 150000)(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string now = ReadBytes(target);
        EXPECT_TRUE(now == old || now == whole) << "round " << round << ": " << now.size();
        if (fs::exists(folder / "board.cvp.bak")) {
            const std::string backup = ReadBytes(folder / "board.cvp.bak");
            EXPECT_TRUE(backup == old || backup == whole) << "round " << round;
        }
    }
}
