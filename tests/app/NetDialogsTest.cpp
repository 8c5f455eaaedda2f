// Project/Nets... from the program's menu: the net list dialog with the Add/Edit Net and set
// trace widths dialogs it opens, driven as a user would, reaching the board and its file.

#include "app/CorvaneApp.h"
#include "app/MainFrame.h"
#include "app/NetListDlg.h"
#include "board_editor/dialogs/EditNetDlg.h"
#include "board_editor/dialogs/SetTraceWidthsDlg.h"
#include "model/nets/NetList.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "support/TestProgramFolder.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

// Runs the whole program on a private copy of a project, inside a temporary program folder with
// its own profile file, so saving changes neither the test data nor the user's settings. Tests
// queue their dialog actions with WhenModal, open the net list from the menu, then inspect the
// document and the saved text.
class NetDialogsTest : public ::testing::Test {
protected:
    NetDialogsTest() {
        TestApplication();
        const fs::path root = temp.Path();
        MakeTestProgramFolder(root);
        // The project is copied before the application opens it, and SavedNets later writes over
        // this copy.
        fs::copy_file(CORVANE_TEST_DATA "/board_editor/net_widths.cvp", Board());
        app = std::make_unique<CCorvaneApp>(
            root / "bin",
            std::make_unique<QSettings>(QString::fromStdString((root / "profile.ini").string()),
                                        QSettings::IniFormat),
            &prompter);
        EXPECT_TRUE(app->OpenProjectFile(Board().string()));
        // Forgets what was reported while the project opened, so that tests can compare the
        // messages with an exact list.
        prompter.messages.clear();
    }

    fs::path Board() const { return temp / "net_widths.cvp"; }

    void OpenNetList() {
        QAction* action = app->MainFrame().BoardMenus().Action(ID_PROJECT_NETS);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        // The trigger returns after the modal net list has closed. A test must therefore queue its
        // WhenModal before calling this, and can check the document right after.
        action->trigger();
    }

    /// Saves the project and returns its [nets] section.
    std::string SavedNets() {
        EXPECT_TRUE(app->Document().OnFileSave());
        std::ifstream file(Board(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::string all = text.str();
        // Relies on [texts] coming after [nets] in the file. If [nets] were absent, find would
        // give npos and substr would throw. The file is read in binary mode, so line ends arrive
        // unchanged.
        const std::size_t from = all.find("[nets]");
        return all.substr(from, all.find("[texts]") - from);
    }

    const cnet& Net(const char* name) {
        const cnet* net = app->Document().NetList().FindNet(name);
        EXPECT_NE(net, nullptr) << name;
        return *net;
    }

    TempFolder temp;
    ScriptedPrompter prompter;
    // Declared last so that it is destroyed first, while the prompter it points to and the folder
    // it works in still exist.
    std::unique_ptr<CCorvaneApp> app;
};

template <class T> T* Child(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Column 1 holds the net's name; column 0 carries the visibility box, 2 the pin count and 3 the
// trace width. The match is exact, so "N1" would not find "N10", and a name that is not listed
// gives a null pointer.
QTreeWidgetItem* Row(CDlgNetlist* dialog, const char* name) {
    QTreeWidget* list = Child<QTreeWidget>(dialog, "nets");
    const QList<QTreeWidgetItem*> found =
        list->findItems(QString::fromLatin1(name), Qt::MatchExactly, 1);
    EXPECT_EQ(found.size(), 1) << name;
    return found.value(0);
}

void Click(QWidget* dialog, const char* button) {
    // Looks for QAbstractButton so that push buttons, check boxes and radio buttons can be clicked
    // through the same helper.
    QTest::mouseClick(Child<QAbstractButton>(dialog, button), Qt::LeftButton);
}

// Lengths are stored in nanometres and shown in whole mils. 200000 / 25400 is 7.87 and shows as 7;
// reading the box back would give 7 * 25400 = 177800. Closing the dialog without touching the
// width must keep 200000, in the net and in its routed segments.
TEST_F(NetDialogsTest, AddingAPinKeepsTheNetsMetricWidths) {
    // Set inside the nested callback and checked after both dialogs close, so the test fails if
    // the edit dialog never opened.
    bool edited = false;
    WhenModal<CDlgNetlist>([&](CDlgNetlist* dialog) {
        EXPECT_THAT(dialog->RowNames(), ElementsAre("EMPTY", "N1", "N2"));
        Row(dialog, "N1")->setSelected(true);
        // Queued from within the outer callback, because the edit dialog opens while the net list
        // is still running.
        WhenModal<CDlgEditNet>([&](CDlgEditNet* edit) {
            // 0.2 mm shows as 7 mil; "Apply to already routed traces" is ticked.
            EXPECT_EQ(Child<QComboBox>(edit, "traceWidth")->currentText(), "7");
            EXPECT_TRUE(Child<QAbstractButton>(edit, "applyToRouted")->isChecked());
            QTest::keyClicks(Child<QLineEdit>(edit, "pinText"), "R1.1");
            // Return in the pin field adds the pin and leaves the dialog open, giving the two old
            // pins plus R1.1. Return in the name field, two lines on, is what closes it.
            QTest::keyClick(Child<QLineEdit>(edit, "pinText"), Qt::Key_Return);
            edited = edit->isVisible() && Child<QListWidget>(edit, "pins")->count() == 3;
            QTest::keyClick(Child<QLineEdit>(edit, "netName"), Qt::Key_Return);
        });
        Click(dialog, "edit");
        EXPECT_EQ(Row(dialog, "N1")->text(2), "3");
        dialog->accept();
    });
    OpenNetList();
    EXPECT_TRUE(edited);
    EXPECT_TRUE(prompter.messages.empty());

    const cnet& n1 = Net("N1");
    EXPECT_EQ(n1.NumPins(), 3);
    EXPECT_EQ(n1.def_w, 200000);
    EXPECT_EQ(n1.def_via_w, 700000);
    ASSERT_EQ(n1.NumCons(), 2);
    EXPECT_EQ(n1.connect[0].seg[0].width, 200000);
    EXPECT_EQ(n1.connect[0].seg[1].width, 200000);
    EXPECT_TRUE(app->Document().IsProjectModified());
    const std::string nets = SavedNets();
    // After the name come 3 pins and 2 connections; further on stand trace width, via width and
    // via hole in nanometres, then 1 for visible.
    EXPECT_THAT(nets, HasSubstr("net: \"N1\" 3 2 0 200000 700000 400000 1"));
    EXPECT_THAT(nets, HasSubstr("pin: 3 R1.1"));
    EXPECT_THAT(nets, HasSubstr("seg: 1 12 200000"));
}

TEST_F(NetDialogsTest, ChangeWidthsAddNetAndDeleteNetsWithNoPins) {
    WhenModal<CDlgNetlist>([&](CDlgNetlist* dialog) {
        // N2 hidden by its box; then N1 and N2 take 12 mil with the menu's via for it.
        Row(dialog, "N2")->setCheckState(0, Qt::Unchecked);
        Row(dialog, "N1")->setSelected(true);
        Row(dialog, "N2")->setSelected(true);
        // Edit works on a single net, so two selected rows disable it.
        EXPECT_FALSE(Child<QPushButton>(dialog, "edit")->isEnabled());
        WhenModal<CDlgSetTraceWidths>([](CDlgSetTraceWidths* widths) {
            QTest::mouseClick(Child<QRadioButton>(widths, "viaForTrace"), Qt::LeftButton);
            QTest::keyClicks(Child<QComboBox>(widths, "traceWidth")->lineEdit(), "12");
            // The via was not typed: with "viaForTrace" on, entering 12 fills in the pad that goes
            // with that trace width.
            EXPECT_EQ(Child<QLineEdit>(widths, "viaPad")->text(), "24");
            widths->accept();
        });
        Click(dialog, "changeWidths");
        EXPECT_EQ(Row(dialog, "N2")->text(3), "12");

        WhenModal<CDlgEditNet>([](CDlgEditNet* edit) {
            // Accepting without a name reports "Illegal net name." and keeps the dialog open, so
            // the typing below goes to the same dialog.
            edit->accept(); // no name yet
            QTest::keyClicks(Child<QLineEdit>(edit, "netName"), "NEW");
            QTest::keyClicks(Child<QLineEdit>(edit, "pinText"), "R1.1");
            Click(edit, "addPin");
            edit->accept();
        });
        Click(dialog, "addNewNet");
        // Removes EMPTY but not NEW, which was given a pin just before.
        Click(dialog, "deleteNetsWithNoPins");
        EXPECT_THAT(dialog->RowNames(), ElementsAre("N1", "N2", "NEW"));
        // The first call sorts by pin count upwards, the second turns it round. N1 has the most
        // pins and leads; N2 and NEW have one each and keep their order.
        dialog->SortByColumn(NetListColumn::Pins);
        dialog->SortByColumn(NetListColumn::Pins);
        EXPECT_THAT(dialog->RowNames(), ElementsAre("N1", "N2", "NEW"));
        EXPECT_EQ(Row(dialog, "N2")->checkState(0), Qt::Unchecked);
        dialog->accept();
    });
    OpenNetList();
    EXPECT_THAT(prompter.messages, ElementsAre("Illegal net name."));

    EXPECT_EQ(app->Document().NetList().FindNet("EMPTY"), nullptr);
    const cnet& n1 = Net("N1");
    // 12 mils * 25400 is 304800, the 24 mil pad is 609600 and a 15 mil hole is 381000. The routed
    // segment and the via at its vertex take the new sizes too, not just the net's defaults.
    EXPECT_EQ(n1.def_w, 304800);
    EXPECT_EQ(n1.def_via_w, 609600);
    EXPECT_EQ(n1.def_via_hole_w, 381000);
    EXPECT_EQ(n1.connect[0].seg[0].width, 304800);
    EXPECT_EQ(n1.connect[0].vtx[1].via_w, 609600);
    EXPECT_FALSE(Net("N2").visible);
    EXPECT_EQ(Net("NEW").NumPins(), 1);
    const std::string nets = SavedNets();
    // The last number is 0 because the net was hidden in the dialog, where N1 above was saved with
    // 1.
    EXPECT_THAT(nets, HasSubstr("net: \"N2\" 1 0 0 304800 609600 381000 0"));
    EXPECT_THAT(nets, HasSubstr("net: \"NEW\" 1 "));
    EXPECT_THAT(nets, Not(HasSubstr("EMPTY")));
}

TEST_F(NetDialogsTest, CancelLeavesTheNetsAlone) {
    WhenModal<CDlgNetlist>([](CDlgNetlist* dialog) {
        EXPECT_FALSE(Child<QPushButton>(dialog, "edit")->isEnabled());
        // The disabled button cannot be clicked, so the handlers are called directly to reach
        // their own check for an empty selection. Each reports a message and opens no further
        // dialog.
        dialog->OnEdit(); // nothing chosen
        dialog->OnChangeWidths();
        // Twice: everything invisible.
        Click(dialog, "makeAllVisible");
        Click(dialog, "makeAllVisible");
        EXPECT_EQ(Row(dialog, "N1")->checkState(0), Qt::Unchecked);
        Row(dialog, "EMPTY")->setSelected(true);
        Click(dialog, "deleteSingle");
        // The net has left the dialog's rows but not the document: the dialog edits its own
        // records, and rejecting it drops them along with the visibility changes.
        EXPECT_THAT(dialog->RowNames(), ElementsAre("N1", "N2"));
        dialog->reject();
    });
    OpenNetList();
    EXPECT_THAT(prompter.messages,
                ElementsAre("You have no net selected", "You have no net(s) selected"));
    EXPECT_NE(app->Document().NetList().FindNet("EMPTY"), nullptr);
    EXPECT_TRUE(Net("N1").visible);
    EXPECT_FALSE(app->Document().IsProjectModified());
}

} // namespace
