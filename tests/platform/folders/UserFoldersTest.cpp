#include "platform/folders/UserFolders.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(UserFoldersTest, TheProgramsNeighbourWhereTheUserMayWriteElseTheUsersDataFolder) {
    struct Case {
        const char* name;
        bool may_write;
        bool expect_beside;
    };
    const Case cases[] = {{"writable", true, true}, {"the system's", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const fs::path program = temp / "share/corvane/bin";
        const fs::path data = temp / "home/data";
        fs::path asked;
        const fs::path lib = UserFolder(program, "lib", data, [&](const fs::path& folder) {
            asked = folder;
            return c.may_write;
        });
        EXPECT_EQ(asked, temp / "share/corvane/lib");
        if (c.expect_beside) {
            EXPECT_EQ(lib, temp / "share/corvane/lib");
            EXPECT_FALSE(fs::exists(data)); // nothing is made beside the program
        } else {
            EXPECT_EQ(lib, data / "lib");
            EXPECT_TRUE(fs::is_directory(lib)); // made on first use
            EXPECT_EQ(UserFolder(program, "lib", data, [](const fs::path&) { return false; }), lib);
        }
    }
}

TEST(UserFoldersTest, AFolderMayBeWrittenWhereItOrItsNearestParentIsAWritableFolder) {
    TempFolder temp;
    fs::create_directories(temp / "there");
    std::ofstream(temp / "a_file") << "not a folder\n";
    EXPECT_TRUE(MayWriteFolder(temp / "there"));
    EXPECT_TRUE(MayWriteFolder(temp / "missing/deeper/lib"));
    // A file where the folder or one of its parents should be: it cannot be made.
    EXPECT_FALSE(MayWriteFolder(temp / "a_file"));
    EXPECT_FALSE(MayWriteFolder(temp / "a_file/lib"));
    // Where the user has no right to write, for a user who is not the superuser.
    if (::geteuid() != 0)
        EXPECT_FALSE(MayWriteFolder("/proc/lib"));
}

} // namespace
