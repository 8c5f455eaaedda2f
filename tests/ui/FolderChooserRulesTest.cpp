/*
 * Checks the rules by which a folder typed into the chooser is accepted, without showing a window.
 * Names and whole paths are first tested as text. AcceptFolder is then run on real temporary
 * folders with a prompter that gives prepared answers and records each message, so a test can tell
 * from the messages whether the user was asked, warned or left alone.
 */
#include "ui/FolderChooserRules.h"

#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A name may begin with a dot but not end with one, and blanks are allowed inside but not at
// either end. The last row gives its length explicitly, because a view made from the bare literal
// would stop at the null character and test just "a".
TEST(FolderChooserRulesTest, FileNames) {
    const std::pair<std::string_view, bool> cases[] = {
        {"lib", true},    {"my lib", true}, {".config", true},
        {"a.b", true},    {"", false},      {".", false},
        {"..", false},    {" lead", false}, {"trail ", false},
        {"\ttab", false}, {"dot.", false},  {"a:b", false},
        {"a\\b", false},  {"a/b", false},   {"a*b", false},
        {"a?b", false},   {"a\"b", false},  {"a<b", false},
        {"a>b", false},   {"a|b", false},   {std::string_view("a\0b", 3), false},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(IsValidFileName(name), valid) << '"' << name << '"';
}

// Each name between slashes has to pass on its own, and the root alone is valid although it has no
// name at all.
TEST(FolderChooserRulesTest, FolderPathsAreAbsolutePosixPaths) {
    const std::pair<std::string, bool> cases[] = {
        {"/", true},
        {"/home/user/lib", true},
        {"/home/user/.local/lib", true},
        {"/home/user/a.", false}, // a name ending in a full stop
        {"/home/user/", false},   // closing slash
        {"/home//user", false},   // empty name
        {"/home/ user", false},   // leading blank
        {"/home/../etc", false},  // no climbing out
        {"home/user", false},     // relative
        {"C:\\lib", false},       // not a path of this system
        {"//server/share", false},
        {"", false},
        {"/" + std::string(MAX_FILE_NAME, 'a'), true},
        {"/" + std::string(MAX_FILE_NAME + 1, 'a'), false},
        {std::string(MAX_FOLDER_PATH + 1, '/'), false},
    };
    // The label is cut to 40 characters because the rows for the length limits are very long.
    for (const auto& [path, valid] : cases)
        EXPECT_EQ(IsValidFolderPath(path), valid) << path.substr(0, 40);

    // The length limit on its own: names of 200 bytes up to 4095 bytes in all.
    std::string path;
    // Each round adds a slash and 200 letters. With 4095 bytes, 20 rounds give 4020, and the line
    // after the loop fills the remaining 75 with a slash and 74 letters.
    while (path.size() + 201 <= MAX_FOLDER_PATH)
        path += "/" + std::string(200, 'n');
    path += "/" + std::string(MAX_FOLDER_PATH - path.size() - 1, 'n');
    ASSERT_EQ(path.size(), MAX_FOLDER_PATH);
    EXPECT_TRUE(IsValidFolderPath(path));
    // The last name is still far below the limit for a name, so the extra byte breaks only the
    // limit for the whole path.
    EXPECT_FALSE(IsValidFolderPath(path + "n"));
}

TEST(FolderChooserRulesTest, AnExistingFolderIsAcceptedWithoutAQuestion) {
    TempFolder folder;
    ScriptedPrompter prompter;
    EXPECT_TRUE(AcceptFolder(folder.Path().string(), prompter));
    EXPECT_TRUE(AcceptFolder("/", prompter));
    EXPECT_TRUE(prompter.messages.empty());
}

// Two levels are missing, yet one question covers both.
TEST(FolderChooserRulesTest, MissingLevelsAreMadeAfterOneQuestion) {
    TempFolder folder;
    const std::filesystem::path target = folder / "new" / "sub";
    ScriptedPrompter prompter({PromptAnswer::Yes});
    EXPECT_TRUE(AcceptFolder(target.string(), prompter));
    EXPECT_TRUE(std::filesystem::is_directory(target));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0],
              "The folder:\n\n" + target.string() +
                  "\n\ndoes not exist. Do you want the folder to be created?");
}

TEST(FolderChooserRulesTest, NoCreatesNothingAndKeepsTheChooserOpen) {
    TempFolder folder;
    ScriptedPrompter prompter({PromptAnswer::No});
    EXPECT_FALSE(AcceptFolder((folder / "new" / "sub").string(), prompter));
    // Looks at the upper of the two missing levels, so a half-made path would be noticed too.
    EXPECT_FALSE(std::filesystem::exists(folder / "new"));
    EXPECT_EQ(prompter.messages.size(), 1u);
}

// A Yes is at hand but must not be used: the single message is the refusal, not the offer to
// create the folder.
TEST(FolderChooserRulesTest, AnInvalidPathIsRefusedBeforeAnythingIsAsked) {
    ScriptedPrompter prompter({PromptAnswer::Yes});
    EXPECT_FALSE(AcceptFolder("relative/lib", prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "The folder:\n\nrelative/lib\n\nis invalid. Please reenter.");
}

TEST(FolderChooserRulesTest, AFolderThatCannotBeMadeIsReported) {
    TempFolder folder;
    // A plain file stands where a parent folder is needed, so creation fails whatever rights the
    // user running the test has.
    std::ofstream(folder / "file") << "not a folder";
    const std::string target = (folder / "file" / "sub").string();
    ScriptedPrompter prompter({PromptAnswer::Yes});
    EXPECT_FALSE(AcceptFolder(target, prompter));
    // The first message is the question, answered with Yes; the second reports the failure.
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1],
              "The folder:\n\n" + target + "\n\ncan not be created. Please double check.");
}

} // namespace
