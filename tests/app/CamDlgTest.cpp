/*
 * Drives the CAM dialog as a user would, with mouse and key events on widgets found by object
 * name, and checks the files, log lines, messages and settings that result. The fixture's board
 * supplies the job, prompter and log, and recording functions stand in for the folder chooser and
 * the folder opener. Initialize comes before the dialog is shown or run, since it takes the job
 * and the settings that the boxes start from. Where a modal window will block the test, the code
 * that answers it is registered first. The last fixture runs the same dialog through the
 * document's command.
 */
#include "app/CamDlg.h"

#include "outputs/cam/CamFixture.h"
#include "support/QtTestApplication.h"
#include "ui/QtPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace cam_test;

// The search goes through all levels below parent, so the layout may change as long as object
// names stay. A missing name, or one on a widget of another type, records a failure and returns
// null; ASSERT_NE cannot be used here because it needs a function that returns void.
template <class T> T* Child(QWidget* parent, const QString& name) {
    T* child = parent->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

void Click(QWidget* dialog, const char* button) {
    QTest::mouseClick(Child<QPushButton>(dialog, QString::fromLatin1(button)), Qt::LeftButton);
}

// Typing replaces the selection. With an empty text no key is pressed, so the old content would
// stay.
void Retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The object name is "length" followed by the control number, so the fill clearance box is
// "length2006".
QLineEdit* Length(QWidget* dialog, int control) {
    return Child<QLineEdit>(dialog, QStringLiteral("length%1").arg(control));
}

constexpr int FILL_CLEARANCE = 2006;
constexpr int HOLE_CLEARANCE = 2261;
constexpr int PILOT_DIAMETER = 2245;

// UsesQApplication is a base class, so it is constructed before the members and before any dialog
// a test creates.
class CamDlgTest : public ::testing::Test, UsesQApplication {
protected:
    // The functions capture this and write to the fixture's members, so a dialog must not outlive
    // the fixture. The dialogs here are locals of a test body or of the command's hook.
    CamDialogServices Services() {
        return CamDialogServices{board.prompter, board.log, nullptr,
                                 [this](QWidget*, const std::string& start) {
                                     chooser_starts.push_back(start);
                                     return chosen_folder;
                                 },
                                 [this](const std::string& folder) {
                                     opened.push_back(folder);
                                     return true;
                                 }};
    }

    CamBoard board;
    TempFolder out;
    // What the folder chooser answers; it holds no folder until a test sets one.
    std::optional<std::string> chosen_folder;
    std::vector<std::string> chooser_starts;
    std::vector<std::string> opened;
};

TEST_F(CamDlgTest, CreateFilesRunsTheJobWithWhatIsTypedAndShowsWhatTheJobChanged) {
    CDlgCAD dialog(nullptr, Services());
    dialog.Initialize(*board.job, DefaultSettings(out.Path()));
    dialog.show();
    Retype(Length(&dialog, FILL_CLEARANCE), "20");
    Retype(Length(&dialog, HOLE_CLEARANCE), "5");
    Click(&dialog, "createFiles");

    // Creating files does not close the dialog, unlike "done" and "cancel".
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(fs::exists(out / "drill_file.drl"));
    EXPECT_TRUE(fs::exists(out / "inner_copper_2.grb"));
    EXPECT_NE(board.log.Text().find(CAM_SUCCESS_LINE), std::string::npos);
    // The hole clearance was raised to the fill clearance, and the box shows it.
    EXPECT_EQ(dialog.Settings().fill_clearance, 508000);
    // 20 mil is 20 * 25400 = 508000 nm; the 5 mil typed for the holes was below that.
    EXPECT_EQ(dialog.Settings().hole_clearance, 508000);
    EXPECT_EQ(Length(&dialog, HOLE_CLEARANCE)->text(), "20");
}

TEST_F(CamDlgTest, AFileThatCannotBeWrittenIsSaidInAMessageToo) {
    // A folder under the drill file's name makes opening that file for writing fail, without
    // relying on access rights.
    fs::create_directory(out / "drill_file.drl");
    CDlgCAD dialog(nullptr, Services());
    dialog.Initialize(*board.job, DefaultSettings(out.Path()));
    dialog.show();
    QTest::mouseClick(Child<QCheckBox>(&dialog, "noConfirm"), Qt::LeftButton);
    Click(&dialog, "createFiles");
    // The whole list is compared, so the failure gives exactly one message.
    EXPECT_EQ(board.prompter.messages,
              std::vector<std::string>{
                  "Some files could not be written: the log window says which and why."});
    EXPECT_NE(board.log.Text().find(CAM_ERRORS_LINE), std::string::npos);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CamDlgTest, EnterAtTheOverwriteQuestionSkipsThatFileAndTheJobGoesOn) {
    { std::ofstream(out / "drill_file.drl") << "kept\n"; }
    // A prompter with real message boxes, because the test is about which button Enter presses.
    // The recording one would show no box.
    QtPrompter boxes;
    CDlgCAD dialog(nullptr, CamDialogServices{boxes, board.log, nullptr, {}, {}});
    dialog.Initialize(*board.job, DefaultSettings(out.Path()));
    dialog.show();
    QString asked;
    // Registered before the click, which does not return until the box is closed. By then the text
    // has been copied into asked, as the box itself may be gone.
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        asked = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Click(&dialog, "createFiles");

    EXPECT_TRUE(asked.endsWith("File alreay exist. Overwrite it?")) << asked.toStdString();
    // The old content shows that Enter took the answer that keeps the file. The checks below show
    // that the other files were still written and that a skipped file does not count as an error.
    EXPECT_EQ(ReadBytes(out / "drill_file.drl"), "kept\n");
    EXPECT_NE(board.log.Text().find("drill_file.drl> Output skipped!"), std::string::npos);
    EXPECT_TRUE(fs::exists(out / "top_copper.grb"));
    EXPECT_TRUE(fs::exists(out / "board_outline.grb"));
    EXPECT_NE(board.log.Text().find(CAM_SUCCESS_LINE), std::string::npos);
}

TEST_F(CamDlgTest, ALengthThatDoesNotFitIsRefusedAndTheDialogStaysOpen) {
    CDlgCAD dialog(nullptr, Services());
    const CamSettings settings = DefaultSettings(out.Path());
    dialog.Initialize(*board.job, settings);
    dialog.show();
    QLineEdit* fill = Length(&dialog, FILL_CLEARANCE);
    // 100000 mil would be 2540000000 nm, more than the 2147483647 that a Length can hold.
    Retype(fill, "100000");
    Click(&dialog, "done");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(board.prompter.messages.size(), 1u);
    EXPECT_EQ(board.prompter.messages[0],
              "Please enter a length between -84546.6002 and 84546.6002 MIL.");
    // The refused box gets the focus. QWidget::focusWidget answers within the dialog, so the
    // window need not be the active one.
    EXPECT_EQ(dialog.focusWidget(), fill);

    // The same check guards this button: with one bad length no file is written, and the settings
    // stay as they were given.
    Click(&dialog, "createFiles");
    EXPECT_TRUE(fs::is_empty(out.Path()));
    EXPECT_EQ(dialog.Settings(), settings);
}

TEST_F(CamDlgTest, SwitchingUnitsShowsTheSameLengthsInTheOther) {
    CDlgCAD dialog(nullptr, Services());
    dialog.Initialize(*board.job, DefaultSettings(out.Path()));
    dialog.show();
    Retype(Length(&dialog, FILL_CLEARANCE), "12.5");
    auto* units = Child<QComboBox>(&dialog, "units");
    units->setCurrentIndex(1);
    // 12.5 mil is 317500 nm, which is 0.3175 mm. The typed text is read in the old units before it
    // is shown in the new ones.
    EXPECT_EQ(Length(&dialog, FILL_CLEARANCE)->text(), "0.3175");
    EXPECT_EQ(dialog.Settings().cam_units, MM);

    // A refused length keeps the old units, and what was typed.
    Retype(Length(&dialog, FILL_CLEARANCE), "x");
    units->setCurrentIndex(0);
    EXPECT_EQ(units->currentIndex(), 1);
    EXPECT_EQ(Length(&dialog, FILL_CLEARANCE)->text(), "x");
    // One message for one refusal: putting the units box back to index 1 must not start the check
    // a second time.
    EXPECT_EQ(board.prompter.messages, std::vector<std::string>{"Please enter a number."});
}

TEST_F(CamDlgTest, BoxesAreEnabledAsTheirRulesSay) {
    // A copy, so that the board's own job keeps its layer count.
    CamJob two_layers = *board.job;
    two_layers.copper_layers = 2;
    CDlgCAD dialog(nullptr, Services());
    dialog.Initialize(two_layers, DefaultSettings(out.Path()));
    dialog.show();
    // Box 6 is the first inner layer, which a two-layer board lacks; box 5 belongs to its second
    // copper layer.
    EXPECT_FALSE(Child<QCheckBox>(&dialog, "layer6")->isEnabled());
    EXPECT_TRUE(Child<QCheckBox>(&dialog, "layer5")->isEnabled());
    EXPECT_FALSE(Length(&dialog, PILOT_DIAMETER)->isEnabled());
    // A click toggles the box, so this relies on the default settings leaving it off, as the
    // disabled diameter box shows. The same holds for option2331 and option2333 below.
    QTest::mouseClick(Child<QCheckBox>(&dialog, "option2244"), Qt::LeftButton);
    EXPECT_TRUE(Length(&dialog, PILOT_DIAMETER)->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(&dialog, "option2333")->isEnabled());
    QTest::mouseClick(Child<QCheckBox>(&dialog, "option2331"), Qt::LeftButton);
    EXPECT_TRUE(Child<QCheckBox>(&dialog, "option2333")->isEnabled());
}

TEST_F(CamDlgTest, TheFolderButtons) {
    CDlgCAD dialog(nullptr, Services());
    CamSettings settings = DefaultSettings(out.Path());
    settings.cam_folder.clear();
    dialog.Initialize(*board.job, settings);
    dialog.show();
    auto* folder = Child<QLineEdit>(&dialog, "camFolder");
    const QString project_cam = QString::fromStdString((board.ProjectFolder() / "CAM").string());

    Click(&dialog, "openFolder");
    EXPECT_EQ(board.prompter.messages,
              std::vector<std::string>{"OutputFolderPath is not specified!"});
    EXPECT_TRUE(opened.empty());

    // Browse starts in the default folder when there is none; its choice is taken.
    chosen_folder = out.Path().string();
    Click(&dialog, "browse");
    EXPECT_EQ(chooser_starts, std::vector<std::string>{project_cam.toStdString()});
    EXPECT_EQ(folder->text().toStdString(), out.Path().string());
    Click(&dialog, "openFolder");
    // The opener gets the canonical path, with links resolved, while the box keeps the path as
    // chosen.
    EXPECT_EQ(opened, std::vector<std::string>{fs::canonical(out.Path()).string()});

    Click(&dialog, "defaultFolder");
    EXPECT_EQ(folder->text(), project_cam);
    Click(&dialog, "openFolder"); // not made yet: not opened
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(board.prompter.messages.size(), 2u);
}

/// The document's command with the real dialog behind its hook, answered from the test.
class CamCommandTest : public CamDlgTest {
protected:
    // Puts the dialog where the command asks for settings. The hook's settings argument goes both
    // ways: it fills the dialog, and it is overwritten only after Accepted. On false it is left
    // alone, which is how cancel keeps the project unchanged.
    CamCommandTest() {
        board.doc->Options().CAM_folder = out.Path().string();
        board.doc->Dialogs().cam = [this](const CamJob& job, CamSettings& settings) {
            CDlgCAD dialog(nullptr, Services());
            dialog.Initialize(job, settings);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            settings = dialog.Settings();
            return true;
        };
    }
};

TEST_F(CamCommandTest, DoneHandsTheSettingsBackAndCancelKeepsTheProject) {
    const ProjectOptions before = board.doc->Options();
    WhenModal<CDlgCAD>([](CDlgCAD* dialog) {
        Retype(Child<QLineEdit>(dialog, "panelCountX"), "3");
        Retype(Length(dialog, FILL_CLEARANCE), "7");
        // Files are made from the typed values at once, and cancel does not remove them; it only
        // drops the settings.
        Click(dialog, "createFiles");
        Click(dialog, "cancel");
    });
    board.doc->OnFileGenerateCamFiles();
    EXPECT_EQ(board.doc->Options(), before);
    EXPECT_FALSE(board.doc->IsProjectModified());
    EXPECT_TRUE(fs::exists(out / "top_copper.grb"));

    WhenModal<CDlgCAD>([](CDlgCAD* dialog) {
        Retype(Child<QLineEdit>(dialog, "panelCountX"), "3");
        Click(dialog, "done");
    });
    board.doc->OnFileGenerateCamFiles();
    EXPECT_EQ(board.doc->Options().cam_n_x, 3);
    // A panel count alone does not mark the project modified.
    EXPECT_FALSE(board.doc->IsProjectModified());

    // The project is still unmodified at this point, so the modified mark checked below comes from
    // the fill clearance.
    WhenModal<CDlgCAD>([](CDlgCAD* dialog) {
        Retype(Length(dialog, FILL_CLEARANCE), "7");
        Click(dialog, "done");
    });
    board.doc->OnFileGenerateCamFiles();
    EXPECT_EQ(board.doc->Options().fill_clearance, 7 * 25400);
    EXPECT_TRUE(board.doc->IsProjectModified());
}

} // namespace
