// The profile's values and the recent-file list, read from and written to a settings file of
// the test's own.

#include "app/AppSettings.h"
#include "app/RecentFiles.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so every test starts with its own empty
// profile and log.
class ProfileTest : public ::testing::Test {
protected:
    TempFolder temp;
    // Must stay below temp: the initialiser needs temp's path, and destruction in reverse order
    // lets QSettings write its pending changes while temp still exists.
    QSettings settings{QString::fromStdString((temp / "profile.ini").string()),
                       QSettings::IniFormat};
    StringLog log;
};

TEST_F(ProfileTest, GoodValuesAreReadAndAMissingProfileGivesTheDefaults) {
    AppSettings defaults = ReadAppSettings(settings, log);
    EXPECT_EQ(defaults.show_cmd, SHOW_CMD_NORMAL);
    EXPECT_EQ(defaults.enabled_help, 0);
    EXPECT_TRUE(defaults.project_root_path.empty());
    EXPECT_FALSE(ReadWindowPlacement(settings, log).normal);

    settings.setValue("Settings/ProjectRootPath", "/boards");
    settings.setValue("Settings/ShowCmd", 3);
    settings.setValue("Settings/EnabledHelp", 1);
    WriteWindowPlacement(settings, QRect(10, 20, 800, 600), QByteArray("geometry"), true);
    const AppSettings read = ReadAppSettings(settings, log);
    EXPECT_EQ(read.project_root_path, "/boards");
    EXPECT_EQ(read.show_cmd, SHOW_CMD_MAXIMIZED);
    EXPECT_EQ(read.enabled_help, 1);
    const WindowPlacement placement = ReadWindowPlacement(settings, log);
    EXPECT_EQ(placement.normal, QRect(10, 20, 800, 600));
    EXPECT_EQ(placement.geometry, QByteArray("geometry"));
    // The log has not been cleared since the first read, so this also shows that missing keys give
    // the defaults without a log line.
    EXPECT_EQ(log.Text(), "");
}

TEST_F(ProfileTest, BadValuesFallBackToTheDefaultsWithALogLine) {
    struct Case {
        const char* key;
        const char* value;
    };
    // "abc" is no number, "5x" has a tail after its number, and the others are whole numbers
    // outside the accepted values.
    const Case cases[] = {{"ShowCmd", "abc"},
                          {"ShowCmd", "12"},
                          {"ShowCmd", "-1"},
                          {"ShowCmd", "5x"},
                          {"EnabledHelp", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        log.Clear();
        // Leaves one bad key per case; without it the "5x" of ShowCmd would still be stored when
        // EnabledHelp is tried.
        settings.clear();
        settings.setValue(QStringLiteral("Settings/") + c.key, c.value);
        const AppSettings read = ReadAppSettings(settings, log);
        EXPECT_EQ(read.show_cmd, SHOW_CMD_NORMAL);
        EXPECT_EQ(read.enabled_help, 0);
        EXPECT_NE(log.Text().find(c.key), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find(c.value), std::string::npos);
    }
}

TEST_F(ProfileTest, AWindowSizeBelowOnePixelIsRefused) {
    // The other three values stay the same in each round, and the log must name WinHeight as the
    // reason for the refusal.
    for (const char* height : {"-600", "0", "tall"}) {
        SCOPED_TRACE(height);
        log.Clear();
        settings.setValue("Settings/LeftWinCoord", -8);
        settings.setValue("Settings/TopWinCoord", 0);
        settings.setValue("Settings/WinWidth", 800);
        settings.setValue("Settings/WinHeight", height);
        EXPECT_FALSE(ReadWindowPlacement(settings, log).normal);
        EXPECT_NE(log.Text().find("WinHeight"), std::string::npos);
    }
}

TEST_F(ProfileTest, RecentFilesKeepFourNewestFirstAndADuplicateMovesUp) {
    RecentFileList list(settings);
    EXPECT_FALSE(list.Entry(0));
    for (const char* path : {"/p/a.cvp", "/p/b.cvp", "/p/c.cvp", "/p/d.cvp", "/p/e.cvp"})
        list.Add(path);
    // Five paths went in, so the oldest, a.cvp, has dropped off the end.
    EXPECT_EQ(list.Entries(),
              (std::vector<std::string>{"/p/e.cvp", "/p/d.cvp", "/p/c.cvp", "/p/b.cvp"}));

    list.Add("/p/x/../c.cvp"); // the same file, named another way
    // The path is normalised before it is compared and stored: c.cvp moves from third to first,
    // and b.cvp stays because nothing was added.
    EXPECT_EQ(list.Entries(),
              (std::vector<std::string>{"/p/c.cvp", "/p/e.cvp", "/p/d.cvp", "/p/b.cvp"}));
    EXPECT_FALSE(list.Entry(4));

    // The list is in the profile: the next start reads it back.
    RecentFileList next(settings);
    // The first list is still alive here, so Add itself must have stored the entries; a destructor
    // that saves them would be too late.
    EXPECT_EQ(next.Entries(), list.Entries());
}

} // namespace
