/*
 * Tests the report options from the bit mask to the written file. ReportChoicesFromOptions and
 * ReportOptionsFromChoices convert between the mask and the controls, CDlgReport shows the
 * choices, and its OK button stores the mask in the document and writes the report into the
 * project folder. The dialog tests run on a real document with a new project and look at the
 * dialog's result, the stored options, the messages and the file on disk. They also cover the ways
 * to end without a new report: Cancel, a path that cannot be written, and a fault in the model.
 */
#include "app/ReportDlg.h"
#include "app/ReportRules.h"

#include "model/parts/PartList.h"
#include "outputs/report/ReportFile.h"
#include "project/DocumentFixture.h"
#include "support/QtTestApplication.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <fmt/format.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using ::testing::HasSubstr;

// The REPORT_NO_ bits work in reverse: their control is on while the bit is clear. For the other
// bits the control is on while the bit is set.
TEST(ReportRules, EveryBitHasItsControl) {
    struct Case {
        int bit;
        bool ReportChoices::*choice;
    };
    const Case cases[] = {
        {REPORT_NO_BOARD_STATISTICS, &ReportChoices::board_statistics},
        {REPORT_NO_DRILL_LIST, &ReportChoices::drill_list},
        {REPORT_NO_PART_LIST, &ReportChoices::part_list},
        {REPORT_NO_CAM_SETTINGS, &ReportChoices::cam_settings},
        {REPORT_NO_DRC_SETTINGS, &ReportChoices::drc_settings},
        {REPORT_DRC_ERRORS, &ReportChoices::drc_errors},
        {REPORT_CONNECTIVITY_ERRORS, &ReportChoices::connectivity_errors},
        {REPORT_UNITS_MM, &ReportChoices::units_mm},
        {REPORT_ANGLES_CW, &ReportChoices::angles_cw},
        {REPORT_BOTTOM_VIEWED_TOP, &ReportChoices::bottom_viewed_top},
    };
    const ReportChoices none = ReportChoicesFromOptions(0);
    EXPECT_EQ(none, ReportChoices{});
    for (const Case& c : cases) {
        ReportChoices expected = none;
        // Flipping the choice from its state at mask 0 suits both kinds of bit. With drill_list it
        // goes from true to false, with units_mm from false to true.
        expected.*c.choice = !(none.*c.choice);
        EXPECT_EQ(ReportChoicesFromOptions(c.bit), expected) << c.bit;
        EXPECT_EQ(ReportOptionsFromChoices(expected), c.bit);
    }
    // Bits that no control shows are not kept.
    EXPECT_EQ(ReportOptionsFromChoices(ReportChoicesFromOptions(0x7fff)), 0x707f);
}

// The document exists from SetUp on. ReportPath asks it for the project folder at each call, so
// the path follows when a test opens another project.
class ReportDlgTest : public DocumentTest, UsesQApplication {
protected:
    void SetUp() override {
        MakeDocument();
        NewProject();
    }

    fs::path ReportPath() const { return fs::path(doc->ProjectFolder()) / REPORT_FILE_NAME; }

    static void Press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
        // Finds the button box by type, so the dialog must have one that holds the wanted button.
        dialog->findChild<QDialogButtonBox*>()->button(which)->click();
    }
    template <class T> static T* Child(QWidget* parent, const char* name) {
        T* child = parent->findChild<T*>(QString::fromLatin1(name));
        // EXPECT is used because ASSERT cannot return from a function that gives a value. A
        // missing child is reported by name, and the caller still receives null.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
};

TEST_F(ReportDlgTest, ShowsTheOptionsAndOkWritesTheReport) {
    CDlgReport dialog(nullptr);
    // A mask that mixes both kinds of bit: the first one clears its box, the other two select
    // their radio buttons.
    dialog.Initialize(*doc, REPORT_NO_DRILL_LIST | REPORT_UNITS_MM | REPORT_BOTTOM_VIEWED_TOP);
    EXPECT_FALSE(Child<QCheckBox>(&dialog, "drill_list")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(&dialog, "part_list")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(&dialog, "drc_errors")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(&dialog, "mm")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(&dialog, "mils")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(&dialog, "ccw")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(&dialog, "viewed_top")->isChecked());

    // Driven as the user does: clicks on the boxes, the space bar, then Return for OK.
    dialog.show();
    // The window has to be on screen before the focus is set and the mouse and keys are used.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCheckBox* cam_settings = Child<QCheckBox>(&dialog, "cam_settings");
    // On the box itself: a check box takes clicks only on its box and its label.
    QTest::mouseClick(cam_settings, Qt::LeftButton, {}, QPoint(6, cam_settings->height() / 2));
    // Space selects the radio button that has the focus, and selecting "cw" releases "ccw". Return
    // then reaches the dialog, which passes it to its default button.
    QRadioButton* cw = Child<QRadioButton>(&dialog, "cw");
    cw->setFocus();
    QTest::keyClick(cw, Qt::Key_Space);
    QTest::keyClick(&dialog, Qt::Key_Return);
    // The starting mask plus the two changes: unchecking cam_settings adds its REPORT_NO_ bit, and
    // "cw" adds REPORT_ANGLES_CW.
    const int expected = REPORT_NO_DRILL_LIST | REPORT_NO_CAM_SETTINGS | REPORT_UNITS_MM |
                         REPORT_ANGLES_CW | REPORT_BOTTOM_VIEWED_TOP;
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ReportOptions(), expected);
    EXPECT_EQ(doc->Options().report_options, expected);
    EXPECT_TRUE(doc->IsProjectModified());
    // Binary mode keeps the carriage returns, so the line ends can be compared as they were
    // written.
    std::ifstream in(ReportPath(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_THAT(text, HasSubstr("(default units = MM)\r\n"));
    EXPECT_THAT(text, HasSubstr("degrees CW, as viewed from the top\r\n"));
    EXPECT_THAT(text, ::testing::Not(HasSubstr("Drill list")));
}

// ReportOptions gives the state of the controls after Cancel too, so the caller can keep the
// choice. The dialog itself neither writes the file nor marks the project as modified.
TEST_F(ReportDlgTest, CancelWritesNothingAndHandsBackTheControls) {
    CDlgReport dialog(nullptr);
    dialog.Initialize(*doc, 0);
    Child<QCheckBox>(&dialog, "connectivity_errors")->setChecked(true);
    Press(&dialog, QDialogButtonBox::Cancel);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.ReportOptions(), REPORT_CONNECTIVITY_ERRORS);
    EXPECT_FALSE(fs::exists(ReportPath()));
    EXPECT_FALSE(doc->IsProjectModified());
}

TEST_F(ReportDlgTest, AReportThatCannotBeWrittenIsToldAndCancelsTheDialog) {
    // Puts a folder that is not empty where the report file belongs, so the path can be neither
    // opened as a file nor simply replaced.
    fs::create_directories(ReportPath() / "in the way");
    CDlgReport dialog(nullptr);
    dialog.Initialize(*doc, 0);
    Press(&dialog, QDialogButtonBox::Ok);
    // OK was pressed, yet the dialog ends as rejected, so a caller can tell that no report was
    // written.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].starts_with(
        fmt::format("Unable to open file \" {}\"\n", ReportPath().string())))
        << prompter.messages[0];
    EXPECT_TRUE(fs::is_directory(ReportPath() / "in the way"));
}

// The project is copied into a folder of its own. After FileOpen the report path points there, and
// the count of files at the end can be exact.
TEST_F(ReportDlgTest, AModelFaultIsToldAndNothingIsWrittenAndTheProgramGoesOn) {
    const fs::path project = ProjectsFolder() / "faulty" / "two_parts.cvp";
    fs::create_directories(project.parent_path());
    fs::copy_file(CORVANE_TEST_DATA "/board_editor/two_parts.cvp", project);
    ASSERT_TRUE(doc->FileOpen(project.string()));
    // Drops what opening may have reported, so the count below covers WriteReportFile alone.
    prompter.messages.clear();
    WriteTextFile(ReportPath(), "old report\n");
    // A part that has lost its pins: the rule check meets an index outside them.
    cpart* part = doc->PartList().FindPart("R1");
    ASSERT_NE(part, nullptr);
    // The pins are kept aside and put back after the call, so the document is whole again when the
    // fixture ends. The clear() is needed because a vector that was moved from is valid but not
    // guaranteed to be empty.
    std::vector<part_pin> pins = std::move(part->m_arrPartPins);
    part->m_arrPartPins.clear();
    EXPECT_FALSE(WriteReportFile(*doc, REPORT_DRC_ERRORS));
    part->m_arrPartPins = std::move(pins);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].starts_with(fmt::format(
        "The report could not be made, \"{}\" was not written:\n", ReportPath().string())))
        << prompter.messages[0];
    std::ifstream in(ReportPath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old report\r\n");
    // Just the project file and the old report may be there, so a half-written helper file would
    // show up as a third entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(ReportPath().parent_path()), {}), 2);
}

// Goes through the document's report hook, which passes the stored options in and returns the mask
// to keep. The handler is set before RunReportDialog because that call does not return until the
// dialog has closed.
TEST_F(ReportDlgTest, TheDocumentKeepsTheOptionsTheDialogEndsWith) {
    doc->Dialogs().report = [this](const CCorvaneDoc&, int options) {
        WhenModal<CDlgReport>([](CDlgReport* dialog) {
            Child<QCheckBox>(dialog, "drc_settings")->setChecked(false);
            Press(dialog, QDialogButtonBox::Cancel);
        });
        return RunReportDialog(nullptr, *doc, options);
    };
    doc->Options().report_options = REPORT_UNITS_MM;
    doc->OnFileGenerateReportFile();
    // Cancel was pressed, yet the cleared box is kept as REPORT_NO_DRC_SETTINGS beside the units
    // bit, and no file appears.
    EXPECT_EQ(doc->Options().report_options, REPORT_UNITS_MM | REPORT_NO_DRC_SETTINGS);
    EXPECT_FALSE(fs::exists(ReportPath()));
}

} // namespace
