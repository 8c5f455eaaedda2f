// The dialogs' Help buttons: the guide each opens through the launcher that serves its
// window, the messages when the guide is missing or no program opens it, and a Help button
// outside any served window.

#include "ui/HelpButton.h"

#include "support/GuideWindow.h"
#include "ui/LogWindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

/// A dialog with a Help button for `guide`, `depth` dialogs below `parent`.
std::unique_ptr<QDialog> DialogWithHelp(QWidget* parent, UserGuide guide, int depth = 1) {
    // The caller owns the outermost dialog, and deeper ones go with it as its children. The result
    // must be destroyed before `parent`, which would otherwise delete the dialog a second time;
    // the tests declare it after the parent for that reason.
    auto dialog = std::make_unique<QDialog>(parent);
    QDialog* inner = dialog.get();
    // A depth of 1 adds no dialog and puts the button in the outermost one; a depth of 3 nests two
    // more and puts it in the last.
    for (int level = 1; level < depth; ++level)
        inner = new QDialog(inner);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, inner);
    AddHelpButton(*buttons, guide);
    (new QVBoxLayout(inner))->addWidget(buttons);
    inner->show();
    return dialog;
}

TEST(HelpButtonTest, EachHelpButtonOpensItsGuideFromAnyDepthOfAServedWindow) {
    GuideWindow guides;
    for (UserGuide guide : {UserGuide::Board, UserGuide::Router}) {
        for (int depth : {1, 3}) {
            SCOPED_TRACE(depth);
            auto dialog = DialogWithHelp(guides.window.get(), guide, depth);
            EXPECT_EQ(guides.PressHelp(*dialog), std::vector<QUrl>{guides.Url(guide)});
        }
    }
    EXPECT_TRUE(guides.prompter.messages.empty());
}

TEST(HelpButtonTest, AMissingGuideOrNoProgramForPdfFilesIsToldAndNothingElseHappens) {
    GuideWindow guides;
    auto dialog = DialogWithHelp(guides.window.get(), UserGuide::Router);
    // The file goes after the button was made, so the message depends on the guide being looked
    // for at the press.
    std::filesystem::remove(guides.launcher.GuidePath(UserGuide::Router));
    EXPECT_TRUE(guides.PressHelp(*dialog).empty());
    ASSERT_EQ(guides.prompter.messages.size(), 1u);
    EXPECT_EQ(guides.prompter.messages[0],
              guides.launcher.GuidePath(UserGuide::Router).lexically_normal().string() +
                  "\n\nThe specified file was not found.");

    // An opener that returns false plays a desktop that cannot show the file. The Board guide is
    // used now because its file is still there, so the missing-file message cannot come first.
    guides.launcher.SetUrlOpener([](const QUrl&) { return false; });
    auto board = DialogWithHelp(guides.window.get(), UserGuide::Board);
    guides.PressHelp(*board);
    ASSERT_EQ(guides.prompter.messages.size(), 2u);
    EXPECT_NE(guides.prompter.messages[1].find("There is no application associated"),
              std::string::npos);
}

TEST(HelpButtonTest, AGuideIsOpenedOnlyWhenTheDesktopHasAProgramForPdfFiles) {
    GuideWindow guides;
    std::vector<QString> asked;
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered);
        // Messages pile up in the prompter, so they are cleared to let the count below speak for
        // this pass alone.
        guides.prompter.messages.clear();
        // The query holds references to `asked` and to this pass's `registered`; the next pass
        // installs a new one before it presses Help.
        guides.launcher.SetProgramQuery([&](const QString& type) {
            asked.push_back(type);
            return registered;
        });
        auto dialog = DialogWithHelp(guides.window.get(), UserGuide::Board);
        const std::vector<QUrl> opened = guides.PressHelp(*dialog);
        EXPECT_EQ(asked.back(), QStringLiteral("application/pdf"));
        if (registered) {
            EXPECT_EQ(opened, std::vector<QUrl>{guides.Url(UserGuide::Board)});
            EXPECT_TRUE(guides.prompter.messages.empty());
        } else {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(guides.prompter.messages.size(), 1u);
            // A reverse search that starts at position 0 can match only there, so this checks how
            // the message begins and leaves its ending open.
            EXPECT_EQ(guides.prompter.messages[0].rfind(
                          guides.launcher.GuidePath(UserGuide::Board).lexically_normal().string() +
                              "\n\nThere is no application associated",
                          0),
                      0u);
        }
    }
}

// The desktop's own registry is asked through its command line tool: a tool that names no
// program, and no tool at all, both mean nothing can show the guide.
TEST(HelpButtonTest, TheDesktopsRegistryWithoutAPdfProgramIsTold) {
    TestApplication();
    TempFolder tools;
    ScriptedPrompter prompter;
    // The folders come before the guide is written, since an ofstream creates a file but no
    // folders and fails without a word.
    std::filesystem::create_directories(tools / "bin");
    std::filesystem::create_directories(tools / "doc");
    DesktopLauncher launcher(tools.Path() / "bin", prompter);
    std::ofstream(launcher.GuidePath(UserGuide::Board)) << "%PDF-1.4\n";
    // PATH belongs to the whole process, so its value is kept to be put back after each call.
    const QByteArray path = qgetenv("PATH");
    const char* const answers[] = {"", nullptr};
    // Only whether the entry is null matters: null leaves the folder without a tool, the other
    // entry puts a script there that succeeds and prints nothing.
    for (const char* answer : answers) {
        SCOPED_TRACE(answer ? "empty answer" : "no tool");
        const std::filesystem::path folder = tools / (answer ? "empty" : "none");
        std::filesystem::create_directories(folder);
        if (answer) {
            const std::filesystem::path tool = folder / "xdg-mime";
            std::ofstream(tool) << "#!/bin/sh\nexit 0\n";
            // Without the execute permission the script could not be started, and this pass would
            // test the same thing as the one with no tool.
            std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
        }
        // PATH now names this one folder, which keeps an xdg-mime installed on the machine from
        // answering. The script still runs, as it names its shell by full path.
        qputenv("PATH", QByteArray::fromStdString(folder.string()));
        prompter.messages.clear();
        EXPECT_FALSE(launcher.OpenGuide(UserGuide::Board));
        // PATH is restored before the ASSERT below, which leaves the test at once when it fails.
        qputenv("PATH", path);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_NE(prompter.messages[0].find("There is no application associated"),
                  std::string::npos);
    }
}

TEST(HelpButtonTest, TheLogWindowsHelpOpensTheUserGuideOnceItsWindowIsServed) {
    GuideWindow guides;
    CDlgLog log;
    // The log is not a child of the fixture's window, so it has to be tied to the launcher by this
    // call before its Help button is pressed.
    ServeHelpButtons(log, guides.launcher);
    EXPECT_EQ(guides.PressHelp(log), std::vector<QUrl>{guides.Url(UserGuide::Board)});
}

TEST(HelpButtonTest, OutsideAServedWindowNoLauncherIsFound) {
    GuideWindow guides;
    QWidget elsewhere;
    auto dialog = DialogWithHelp(&elsewhere, UserGuide::Board);
    EXPECT_EQ(ServingLauncher(*dialog), nullptr);
    EXPECT_TRUE(guides.PressHelp(*dialog).empty());
    // The search takes in the widget it is given, so a served window finds its own launcher.
    EXPECT_EQ(ServingLauncher(*guides.window), &guides.launcher);
}

} // namespace
