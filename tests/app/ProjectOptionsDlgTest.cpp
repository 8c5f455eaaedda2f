/*
 * Drives the project options dialog and its small width dialog through their widgets, and checks
 * the form, the options and the messages. Tests either build the dialog on the stack and read
 * Form(), or call RunProjectOptionsDialog, where a WhenModal callback registered beforehand works
 * the modal dialog. Initialize comes first in each directly built dialog, and its first argument
 * tells a new project from an open one. A scripted prompter records refusals and supplies file
 * answers, so no message box or file chooser waits for a user. Lengths are nanometres in the
 * options and whole mils in the dialog, at 25400 to the mil.
 */
#include "app/ProjectOptionsDlg.h"

#include "project/DocumentHooks.h"
#include "project/ProjectOptions.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Finds a widget by type and Qt object name; a failure prints the name that was not found.
template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Looks through the button boxes until one has the wanted button, so it also works for a dialog
// with more than one box. click() needs no visible window, unlike a simulated mouse click.
void Press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        if (QPushButton* button = box->button(which)) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no such button";
}

// Joins the three columns of each row with spaces, in display order, so one comparison covers both
// the values and the sorting: "6 24 15".
QStringList RowTexts(QTreeWidget* menu) {
    QStringList rows;
    for (int i = 0; i < menu->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = menu->topLevelItem(i);
        rows << item->text(0) + " " + item->text(1) + " " + item->text(2);
    }
    return rows;
}

// The options start with their defaults, and each test sets just the fields it depends on.
class ProjectOptionsDlgTest : public ::testing::Test, UsesQApplication {
protected:
    ProjectOptions options;
    ScriptedPrompter prompter;
};

TEST_F(ProjectOptionsDlgTest, ANewProjectsFolderFollowsTheNameUntilTheUserTypesInIt) {
    CDlgProjectOptions dialog(nullptr, prompter);
    dialog.Initialize(true, {"", "/home/u/projects/", "/home/u/lib"}, options);
    dialog.show();
    auto* name = Child<QLineEdit>(&dialog, "name");
    auto* folder = Child<QLineEdit>(&dialog, "projectFolder");
    EXPECT_EQ(folder->text(), "/home/u/projects/");

    // The folder ends in a slash, so the name is appended to it: "/home/u/projects/" and "abc"
    // give "/home/u/projects/abc".
    QTest::keyClicks(name, "abc");
    EXPECT_EQ(folder->text(), "/home/u/projects/abc");
    // Typing in the folder box ends the link to the name. The "d" typed next changes the name to
    // "abcd" and leaves the folder alone.
    QTest::keyClicks(folder, "_x");
    QTest::keyClicks(name, "d");
    EXPECT_EQ(folder->text(), "/home/u/projects/abc_x");
    EXPECT_EQ(dialog.Form().name, "abcd");
}

TEST_F(ProjectOptionsDlgTest, TheButtonsAreOkCancelAndHelp) {
    CDlgProjectOptions dialog(nullptr, prompter);
    dialog.Initialize(false, {"a", "/p/a", "/p/lib"}, options);
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        EXPECT_EQ(box->standardButtons(),
                  QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
        // The flags above cover standard buttons only; the count also rules out an extra custom
        // one.
        EXPECT_EQ(box->buttons().size(), 3);
        EXPECT_NE(box->findChild<QPushButton*>("help"), nullptr);
    }
}

TEST_F(ProjectOptionsDlgTest, AnOpenProjectsFolderCannotBeChangedNorFollowsTheName) {
    CDlgProjectOptions dialog(nullptr, prompter);
    dialog.Initialize(false, {"board", "/home/u/board", "/home/u/lib"}, options);
    dialog.show();
    EXPECT_FALSE(Child<QLineEdit>(&dialog, "projectFolder")->isEnabled());
    // The cursor stands at the end of the preset text, so "board" becomes "board2". The folder
    // must stay, because the project already lives there.
    QTest::keyClicks(Child<QLineEdit>(&dialog, "name"), "2");
    EXPECT_EQ(dialog.Form().project_folder, "/home/u/board");
    EXPECT_EQ(dialog.Form().name, "board2");
}

TEST_F(ProjectOptionsDlgTest, OkAppliesTheFieldsAndCancelLeavesTheProjectAsItWas) {
    options.autosave_interval = 300;
    // Kept to compare the whole structure after Cancel, which catches a leak in any compared
    // field. Both halves of the test make the same edits and differ only in the button pressed.
    const ProjectOptions before = options;
    // Goes in with the starting names and comes back with the edited ones after OK.
    NewProjectChoice names{"board", "/home/u/board", "/home/u/lib"};

    WhenModal<CDlgProjectOptions>([](CDlgProjectOptions* dialog) {
        Child<QSpinBox>(dialog, "traceWidth")->setValue(12);
        Child<QSpinBox>(dialog, "copperLayers")->setValue(2);
        Child<QCheckBox>(dialog, "autosaveEnabled")->setChecked(false);
        Child<QLineEdit>(dialog, "libraryFolder")->setText("/opt/lib");
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(RunProjectOptionsDialog(nullptr, false, names, options));
    EXPECT_EQ(options, before);
    EXPECT_EQ(names.library_folder, "/home/u/lib");

    WhenModal<CDlgProjectOptions>([](CDlgProjectOptions* dialog) {
        Child<QSpinBox>(dialog, "traceWidth")->setValue(12);
        Child<QSpinBox>(dialog, "copperLayers")->setValue(2);
        Child<QCheckBox>(dialog, "autosaveEnabled")->setChecked(false);
        Child<QLineEdit>(dialog, "libraryFolder")->setText("/opt/lib");
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(RunProjectOptionsDialog(nullptr, false, names, options));
    // The box holds mils: 12 * 25400 = 304800 nm.
    EXPECT_EQ(options.trace_w, 12 * 25400);
    EXPECT_EQ(options.num_copper_layers, 2);
    // Switching autosave off is stored as an interval of 0, replacing the 300 set above.
    EXPECT_EQ(options.autosave_interval, 0);
    EXPECT_EQ(names.library_folder, "/opt/lib");
    // The untouched menu must survive the trip through the dialog unchanged.
    EXPECT_EQ(options.width_menu, before.width_menu);
}

TEST_F(ProjectOptionsDlgTest, ARefusedFieldKeepsTheDialogOpenWithAMessageAndTheFocusOnIt) {
    CDlgProjectOptions dialog(nullptr, prompter);
    dialog.Initialize(true, {"board", "/p/board", "/lib"}, options);
    dialog.show();
    auto* layers = Child<QSpinBox>(&dialog, "copperLayers");
    // The spin box has to accept 17, beyond the limit of 16. If its range ended at 16 it would
    // clamp the value, and the refusal on OK would never be reached.
    layers->setValue(17);
    Press(&dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "Please enter an integer between 1 and 16.");
    QWidget* focus = dialog.focusWidget();
    // Focus may rest on the spin box or on the line edit inside it, so both are accepted.
    EXPECT_TRUE(focus == layers || layers->isAncestorOf(focus));

    // Made valid again so that the next refusal can come only from the empty name.
    layers->setValue(4);
    Child<QLineEdit>(&dialog, "name")->clear();
    Press(&dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(prompter.messages.back(), "Please enter name for project");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ProjectOptionsDlgTest, TheWidthMenuIsEditedThroughItsButtons) {
    // In mils these are 6, 8 and 10 for the first column, with 24 and 15 beside each: 152400 /
    // 25400 = 6.
    options.width_menu = {
        {152400, 609600, 381000}, {203200, 609600, 381000}, {254000, 609600, 381000}};
    CDlgProjectOptions dialog(nullptr, prompter);
    dialog.Initialize(false, {"board", "/p", "/lib"}, options);
    dialog.show();
    auto* menu = Child<QTreeWidget>(&dialog, "widthMenu");
    EXPECT_EQ(RowTexts(menu), (QStringList{"6 24 15", "8 24 15", "10 24 15"}));

    // Nothing is selected yet, so Edit reports that and opens no dialog.
    Child<QPushButton>(&dialog, "edit")->click();
    EXPECT_EQ(prompter.messages.back(), "no menu item selected");

    // Add: a trace width of 0 is refused in the small dialog, then 12 mil is taken.
    WhenModal<CDlgAddWidth>([this](CDlgAddWidth* add) {
        // A new line starts as zeros, while editing starts from the selected row, as checked
        // further down.
        EXPECT_EQ(add->Row(), (WidthRow{0, 0, 0}));
        add->SetRow({0, 30, 18});
        Press(add, QDialogButtonBox::Ok);
        EXPECT_TRUE(add->isVisible());
        EXPECT_EQ(prompter.messages.back(), "Please enter an integer between 1 and 1000.");
        add->SetRow({12, 30, 18});
        Press(add, QDialogButtonBox::Ok);
    });
    Child<QPushButton>(&dialog, "add")->click();
    EXPECT_EQ(RowTexts(menu), (QStringList{"6 24 15", "8 24 15", "10 24 15", "12 30 18"}));

    // Edit the first line into a 9-mil one; it moves to its place.
    menu->topLevelItem(0)->setSelected(true);
    WhenModal<CDlgAddWidth>([](CDlgAddWidth* edit) {
        EXPECT_EQ(edit->Row(), (WidthRow{6, 24, 15}));
        // Changing 6 to 9 must move the line between 8 and 10, since the menu stays sorted by
        // trace width.
        edit->SetRow({9, 24, 15});
        Press(edit, QDialogButtonBox::Ok);
    });
    Child<QPushButton>(&dialog, "edit")->click();
    EXPECT_EQ(RowTexts(menu), (QStringList{"8 24 15", "9 24 15", "10 24 15", "12 30 18"}));

    // After the edit re-sorted the menu, row 2 is the 10 mil line.
    menu->topLevelItem(2)->setSelected(true);
    Child<QPushButton>(&dialog, "delete")->click();
    EXPECT_EQ(RowTexts(menu), (QStringList{"8 24 15", "9 24 15", "12 30 18"}));
    EXPECT_EQ(dialog.Form().width_menu.size(), 3u);
}

TEST_F(ProjectOptionsDlgTest, TheBrowseButtonsFillTheNameFolderAndLibraryBoxes) {
    std::string asked_from;
    // The folder chooser is passed in as a function, so the test can record where it starts and
    // answer at once.
    CDlgProjectOptions dialog(nullptr, prompter, [&](QWidget*, const std::string& start) {
        asked_from = start;
        return std::optional<std::string>("/opt/footprints");
    });
    dialog.Initialize(true, {"", "/home/u/projects/", "/home/u/lib"}, options);
    dialog.show();

    // Queued before the click, because the prompter has to answer while the click is being
    // handled.
    prompter.file_answers.push_back("/home/u/work/amp.cvp");
    Child<QPushButton>(&dialog, "browseName")->click();
    ASSERT_EQ(prompter.file_questions.size(), 1u);
    EXPECT_EQ(prompter.file_questions[0].initial_name, "*.cvp");
    EXPECT_EQ(prompter.file_questions[0].initial_folder, "/home/u/projects/");
    // The chosen path is split: "/home/u/work/amp.cvp" gives the folder "/home/u/work" and the
    // name "amp" without its extension.
    EXPECT_EQ(dialog.Form().name, "amp");
    EXPECT_EQ(dialog.Form().project_folder, "/home/u/work");
    // A folder picked by browsing no longer follows the name, although this is a new project.
    QTest::keyClicks(Child<QLineEdit>(&dialog, "name"), "2");
    EXPECT_EQ(dialog.Form().project_folder, "/home/u/work");

    Child<QPushButton>(&dialog, "browseLibrary")->click();
    EXPECT_EQ(asked_from, "/home/u/lib");
    EXPECT_EQ(dialog.Form().library_folder, "/opt/footprints");
}

TEST_F(ProjectOptionsDlgTest, TheCheckBoxesEnableTheirBoxes) {
    // Zero means switched off for both settings, so their number boxes must start disabled.
    options.autosave_interval = 0;
    options.auto_ratline_disable = 0;
    CDlgProjectOptions dialog(nullptr, prompter);
    dialog.Initialize(false, {"b", "/p", "/l"}, options);
    auto* minutes = Child<QSpinBox>(&dialog, "autosaveMinutes");
    auto* pins = Child<QSpinBox>(&dialog, "ratlinePins");
    EXPECT_FALSE(minutes->isEnabled());
    EXPECT_FALSE(pins->isEnabled());

    // setChecked emits toggled just as a click does, so the dialog's handlers run without the
    // dialog being shown.
    Child<QCheckBox>(&dialog, "autosaveEnabled")->setChecked(true);
    Child<QCheckBox>(&dialog, "ratlineDisable")->setChecked(true);
    EXPECT_TRUE(minutes->isEnabled());
    EXPECT_TRUE(pins->isEnabled());
    minutes->setValue(5);
    EXPECT_EQ(dialog.Form().autosave_minutes, 5);
    Child<QCheckBox>(&dialog, "autosaveEnabled")->setChecked(false);
    // Unchecking throws away the 5 and returns the box to 0, the value that stands for no
    // autosave.
    EXPECT_EQ(minutes->value(), 0);
    EXPECT_FALSE(minutes->isEnabled());
}

} // namespace
