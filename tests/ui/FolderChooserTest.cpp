/*
 * Drives the folder dialog as a user would, with text in its edit field and key presses, and
 * checks its result, the path it returns and the folders on disk. Since exec blocks until the
 * dialog closes, each test hands its actions to WhenModal first and calls exec afterwards.
 */
#include "ui/FolderChooser.h"

#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(FolderChooserTest, ATypedNewFolderIsMadeOnOkAndCancelGivesNothing) {
    TestApplication();
    TempFolder folder;
    const std::filesystem::path target = folder / "libs" / "mine";
    ScriptedPrompter prompter({PromptAnswer::Yes});
    CPathDialog dialog("Library Folder", "Select default library folder", folder.Path().string(),
                       nullptr, &prompter);
    WhenModal<CPathDialog>([&](CPathDialog* shown) {
        auto* edit = shown->findChild<QLineEdit*>("fileNameEdit");
        edit->setText(QString::fromStdString(target.string()));
        // Return in the edit field has to work like OK, including the question about the missing
        // folder.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetPathName(), target.string());
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(dialog.windowTitle(), "Library Folder");

    CPathDialog cancelled("Library Folder", "", folder.Path().string(), nullptr, &prompter);
    WhenModal<CPathDialog>([](CPathDialog* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
    // The start folder passed to the constructor must not come back as a choice after Escape.
    EXPECT_EQ(cancelled.GetPathName(), "");
}

TEST(FolderChooserTest, NoToTheQuestionKeepsTheChooserOpen) {
    TestApplication();
    TempFolder folder;
    ScriptedPrompter prompter({PromptAnswer::No});
    CPathDialog dialog("", "", folder.Path().string(), nullptr, &prompter);
    bool still_open = false;
    WhenModal<CPathDialog>([&](CPathDialog* shown) {
        shown->findChild<QLineEdit*>("fileNameEdit")
            ->setText(QString::fromStdString((folder / "absent").string()));
        // Calls accept directly; after the answer No it must return with the dialog still shown.
        shown->accept();
        // Has to be read at this point, because the dialog is hidden once exec has returned.
        still_open = shown->isVisible();
        // Closes the dialog, as exec would otherwise never return.
        shown->reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(still_open);
    EXPECT_FALSE(std::filesystem::exists(folder / "absent"));
}

} // namespace
