// The router exchange dialogs: the export dialog's boxes for every design-file flag and its
// From-To box driven with clicks, and the import dialog's session path and verbose box.

#include "app/RouterDialogs.h"

#include "support/QtTestApplication.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A missing child is reported by its name but null is still returned, because ASSERT cannot be
// used in a function that gives a value.
template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Looks for the button box by type and clicks the real button, so the dialog's own connections
// decide what happens.
void Press(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

TEST(RouterDialogRules, TheControlsShowTheFlagsAndMakeThemBack) {
    // The values 0 to 15 are all combinations of the four lowest bits. Each one must come back
    // unchanged from the controls, and the From-To box is on exactly when a bit of the mask is
    // set.
    for (int flags = 0; flags < 16; ++flags) {
        const DsnDialogControls c = DsnControlsFromChoice({"", 2, 1, 0, flags});
        EXPECT_EQ(c.from_to, (flags & DSN_FROM_TO_MASK) != 0) << flags;
        EXPECT_EQ(DsnFlagsFromControls(c), flags) << flags;
    }
    // Without the From-To box no radio button counts.
    DsnDialogControls c = DsnControlsFromChoice({"", 0, 0, 0, DSN_FROM_TO_LOCKED});
    // With no outline on the board the lists still get one entry, so there is something to select.
    EXPECT_EQ(c.outline_entries, 1);
    // The radio choice made from DSN_FROM_TO_LOCKED is still in the controls here. Clearing the
    // box alone has to bring the flags down to 0.
    c.from_to = false;
    EXPECT_EQ(DsnFlagsFromControls(c), 0);
    // A session path that is already there wins. When it is empty the path comes from the project
    // file with its extension exchanged, so /b/amp.cvp gives /b/amp.ses.
    EXPECT_EQ(InitialSessionPath({"", "/b/amp.cvp", false}), "/b/amp.ses");
    EXPECT_EQ(InitialSessionPath({"/s/x.ses", "/b/amp.cvp", false}), "/s/x.ses");
}

// Needs no members of its own. The second base is there for the application object, without which
// Qt cannot create widgets.
class RouterDialogsTest : public ::testing::Test, UsesQApplication {};

TEST_F(RouterDialogsTest, ExportDialogIsDrivenByClicksAndReturnsTheChoice) {
    // After the path come the number of outlines, the outline chosen for the bounds, the one for
    // the signals, and the flags. The handler below finds them again as three list entries with
    // index 2 selected.
    DsnExportChoice choice{"/b/amp.dsn", 3, 2, 1, DSN_FROM_TO_LOCKED};
    // The handler is set up before RunExportDsnDialog, which returns after the dialog has closed.
    // What the handler leaves in the controls is what the later checks read from the choice.
    WhenModal<CDlgExportDsn>([](CDlgExportDsn* dialog) {
        auto* from_to = Child<QCheckBox>(dialog, "from_to");
        auto* locked = Child<QRadioButton>(dialog, "locked_ratlines");
        auto* all = Child<QRadioButton>(dialog, "all_ratlines");
        EXPECT_EQ(Child<QLineEdit>(dialog, "design_path")->text(), "/b/amp.dsn");
        EXPECT_EQ(Child<QComboBox>(dialog, "bounds_outline")->count(), 3);
        EXPECT_EQ(Child<QComboBox>(dialog, "bounds_outline")->currentIndex(), 2);
        EXPECT_TRUE(locked->isChecked());
        // Off: the radio buttons go grey; on again: "All ratlines" is chosen.
        QTest::mouseClick(from_to, Qt::LeftButton, {}, QPoint(6, from_to->height() / 2));
        EXPECT_FALSE(all->isEnabled());
        // The point lies 6 pixels from the left edge, on the box itself, where a click is sure to
        // count. This second click does not bring back the earlier "locked" choice.
        QTest::mouseClick(from_to, Qt::LeftButton, {}, QPoint(6, from_to->height() / 2));
        EXPECT_TRUE(all->isEnabled());
        EXPECT_TRUE(all->isChecked());
        // Verbose was not among the flags given, so one press of the space bar switches it on.
        QTest::keyClick(Child<QCheckBox>(dialog, "verbose"), Qt::Key_Space);
        Child<QComboBox>(dialog, "signals_outline")->setCurrentIndex(0);
        Press(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(RunExportDsnDialog(nullptr, choice));
    // DSN_FROM_TO_LOCKED has been replaced as a whole by the new From-To value, and the bounds
    // outline, which nobody touched, keeps its index.
    EXPECT_EQ(choice.flags, DSN_FROM_TO_ALL | DSN_VERBOSE);
    EXPECT_EQ(choice.bounds_poly, 2);
    EXPECT_EQ(choice.signals_poly, 0);
}

// With no From-To bit set, none of the three buttons may look chosen, although a group of radio
// buttons normally has one checked. Choice() can be read without pressing OK, and it returns the
// flags as they were given.
TEST_F(RouterDialogsTest, ExportDialogWithFromToOffShowsNoRadioButtonChecked) {
    CDlgExportDsn dialog(nullptr);
    dialog.Initialize({"/b/amp.dsn", 0, 0, 0, DSN_INFO_ONLY});
    for (const char* name : {"all_ratlines", "locked_ratlines", "locked_nets"}) {
        EXPECT_FALSE(Child<QRadioButton>(&dialog, name)->isChecked()) << name;
        EXPECT_FALSE(Child<QRadioButton>(&dialog, name)->isEnabled()) << name;
    }
    EXPECT_TRUE(Child<QCheckBox>(&dialog, "info_only")->isChecked());
    EXPECT_EQ(Child<QCheckBox>(&dialog, "info_only")->text(),
              "Just display PCB info,don't create file");
    EXPECT_EQ(Child<QComboBox>(&dialog, "signals_outline")->count(), 1);
    EXPECT_EQ(dialog.Choice().flags, DSN_INFO_ONLY);
}

TEST_F(RouterDialogsTest, ImportDialogTakesTheTypedPathAndCancelChangesNothing) {
    SesImportChoice choice{"", "/b/amp.cvp", true};
    WhenModal<CDlgImportSes>([](CDlgImportSes* dialog) {
        auto* path = Child<QLineEdit>(dialog, "session_path");
        EXPECT_EQ(path->text(), "/b/amp.ses");
        EXPECT_TRUE(Child<QCheckBox>(dialog, "verbose")->isChecked());
        // Typed keys are inserted at the cursor, so the suggested path has to go first.
        path->clear();
        QTest::keyClicks(path, "/r/routed (1).ses");
        // Verbose starts checked here, so the same key switches it off.
        QTest::keyClick(Child<QCheckBox>(dialog, "verbose"), Qt::Key_Space);
        Press(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(RunImportSesDialog(nullptr, choice));
    EXPECT_EQ(choice.session_path, "/r/routed (1).ses");
    EXPECT_FALSE(choice.verbose);

    // The second run starts from the path stored by the first. The "default" button puts back the
    // path made from the project file, and Cancel then has to leave the stored path alone.
    WhenModal<CDlgImportSes>([](CDlgImportSes* dialog) {
        auto* path = Child<QLineEdit>(dialog, "session_path");
        Child<QPushButton>(dialog, "default")->click();
        EXPECT_EQ(path->text(), "/b/amp.ses");
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(RunImportSesDialog(nullptr, choice));
    EXPECT_EQ(choice.session_path, "/r/routed (1).ses");
}

TEST_F(RouterDialogsTest, ImportDialogBrowsesForASessionFileInTheFolderOfThePath) {
    TempFolder folder;
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the chooser opens.
    std::ofstream(folder / "routed.ses") << "(session routed)\n";
    // No file old.ses is created. Just the folder of this path matters, as the place where the
    // chooser starts.
    SesImportChoice choice{(folder / "old.ses").string(), "/b/amp.cvp", false};
    QString started_in;
    WhenModal<CDlgImportSes>([&](CDlgImportSes* dialog) {
        // A name typed without extension is taken as the session file.
        WhenModal<QFileDialog>([&](QFileDialog* chooser) {
            // Copied out for a check after the dialog has closed. The inner handler is set before
            // "browse" is clicked, because that click does not return while the chooser is open.
            started_in = chooser->directory().absolutePath();
            EXPECT_EQ(chooser->defaultSuffix(), "ses");
            // This is the object name of the name field in Qt's own chooser. A native file dialog
            // has no such child, so the test relies on the Qt one being used.
            chooser->findChild<QLineEdit*>("fileNameEdit")->setText("routed");
            static_cast<QDialog*>(chooser)->accept(); // protected in the chooser
        });
        Child<QPushButton>(dialog, "browse")->click();
        Press(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(RunImportSesDialog(nullptr, choice));
    EXPECT_EQ(started_in.toStdString(), folder.Path().string());
    EXPECT_EQ(choice.session_path, (folder / "routed.ses").string());

    // Cancelling the chooser keeps the path.
    WhenModal<CDlgImportSes>([&](CDlgImportSes* dialog) {
        // Here the chooser is rejected but the dialog around it is accepted, so the path passes
        // through OK unchanged.
        WhenModal<QFileDialog>([](QFileDialog* chooser) { chooser->reject(); });
        Child<QPushButton>(dialog, "browse")->click();
        Press(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(RunImportSesDialog(nullptr, choice));
    EXPECT_EQ(choice.session_path, (folder / "routed.ses").string());
}

} // namespace
