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
    auto dialog = std::make_unique<QDialog>(parent);
    QDialog* inner = dialog.get();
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
    std::filesystem::remove(guides.launcher.GuidePath(UserGuide::Router));
    EXPECT_TRUE(guides.PressHelp(*dialog).empty());
    ASSERT_EQ(guides.prompter.messages.size(), 1u);
    EXPECT_EQ(guides.prompter.messages[0],
              guides.launcher.GuidePath(UserGuide::Router).lexically_normal().string() +
                  "\n\nThe specified file was not found.");

    guides.launcher.SetUrlOpener([](const QUrl&) { return false; });
    auto board = DialogWithHelp(guides.window.get(), UserGuide::Board);
    guides.PressHelp(*board);
    ASSERT_EQ(guides.prompter.messages.size(), 2u);
    EXPECT_NE(guides.prompter.messages[1].find("There is no application associated"),
              std::string::npos);
}

TEST(HelpButtonTest, TheLogWindowsHelpOpensTheUserGuideOnceItsWindowIsServed) {
    GuideWindow guides;
    CDlgLog log;
    ServeHelpButtons(log, guides.launcher);
    EXPECT_EQ(guides.PressHelp(log), std::vector<QUrl>{guides.Url(UserGuide::Board)});
}

TEST(HelpButtonTest, OutsideAServedWindowNoLauncherIsFound) {
    GuideWindow guides;
    QWidget elsewhere;
    auto dialog = DialogWithHelp(&elsewhere, UserGuide::Board);
    EXPECT_EQ(ServingLauncher(*dialog), nullptr);
    EXPECT_TRUE(guides.PressHelp(*dialog).empty());
    EXPECT_EQ(ServingLauncher(*guides.window), &guides.launcher);
}

} // namespace
