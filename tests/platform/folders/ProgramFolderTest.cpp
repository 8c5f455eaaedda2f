#include "platform/folders/ProgramFolder.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

/// The installed layout relative to the commands' folder, as the tests lay it out.
const fs::path INSTALLED = "../share/corvane/bin";

void Mark(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / PROGRAM_FOLDER_MARK) << "[options]\n[end]\n";
}

struct FolderCase {
    const char* name;
    bool build_mark;     ///< "default.cfg" beside the program
    bool installed_mark; ///< "default.cfg" in the installed program folder
    bool expect_installed;
};

const FolderCase FOLDER_CASES[] = {
    {"build_folder", true, false, false},
    {"installed", false, true, true},
    {"both_the_own_folder_wins", true, true, false},
    // Nothing anywhere: the program's own folder, where the missing files are then reported.
    {"neither", false, false, false},
};

TEST(ProgramFolderTest, TheOwnFolderWithItsFilesElseTheInstalledOneElseTheOwn) {
    for (const FolderCase& c : FOLDER_CASES) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const fs::path commands = temp / "usr/bin";
        const fs::path installed = temp / "usr/share/corvane/bin";
        fs::create_directories(commands);
        if (c.build_mark)
            Mark(commands);
        if (c.installed_mark)
            Mark(installed);
        EXPECT_EQ(FindProgramFolder(commands, INSTALLED),
                  c.expect_installed ? installed : commands);
    }
}

TEST(ProgramFolderTest, ARelativeFolderComesBackAbsoluteAndNormalised) {
    TempFolder temp;
    Mark(temp / "share/corvane/bin");
    fs::create_directories(temp / "bin");
    const fs::path before = fs::current_path();
    fs::current_path(temp.Path());
    const fs::path found = FindProgramFolder("./bin/", INSTALLED);
    fs::current_path(before);
    EXPECT_EQ(found, temp / "share/corvane/bin");
}

TEST(ProgramFolderTest, TheBuildsOwnProgramFolderIsFoundWhereItIs) {
    EXPECT_EQ(FindProgramFolder(CORVANE_PROGRAM_FOLDER), fs::path(CORVANE_PROGRAM_FOLDER));
}

} // namespace
