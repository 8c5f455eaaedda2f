// The Add/Edit Part, duplicate footprint name and part list dialogs driven with QtTest: each
// through the document's command over a copy of the two-part board with a small library
// folder, checking the part list and the saved file.

#include "app/AddPartDlg.h"
#include "app/PartListDlg.h"
#include "board_editor/dialogs/DupFootprintNameDlg.h"

#include "model/footprints/FootLib.h"
#include "model/parts/PartList.h"
#include "project/DocumentFixture.h"
#include "support/QtTestApplication.h"
#include "ui/FootprintTree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The lookup needs both the widget's type and its Qt object name, so renaming a widget in a dialog
// shows up here as a failure that prints the name.
template <class T> T* Child(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void ClickOk(QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// Selecting the old text first makes the keys replace it. An empty text sends no keys and would
// leave the old content in place. Key clicks also raise textEdited, which setText does not.
void Type(QWidget* dialog, const char* box, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(dialog, box);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

/// Selects the tree item labelled `name` under the top-level item `parent`.
void ChooseInTree(QWidget* dialog, const QString& parent, const QString& name) {
    // Setting the current item emits the tree's selection signals, so the dialog reacts as it
    // would to a user's choice. The search goes two levels deep: library file, then footprint.
    auto* tree = Child<FootprintTree>(dialog, "footprint_tree");
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        if (top->text(0) != parent)
            continue;
        for (int j = 0; j < top->childCount(); ++j)
            if (top->child(j)->text(0) == name) {
                tree->setCurrentItem(top->child(j));
                return;
            }
    }
    // Reached when no child matched, because a match returns from inside the loop.
    ADD_FAILURE() << "no " << name.toStdString() << " under " << parent.toStdString();
}

// A file that cannot be opened gives an empty string, so the HasSubstr checks on the result then
// fail.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// GoogleTest builds a new fixture for each test, so document, project folder setup and memory
// start afresh. The constructor routes the document's dialog hooks to the real dialogs, and the
// tests then start most of them through document commands.
class PartDialogs : public DocumentTest, public UsesQApplication {
protected:
    PartDialogs() {
        MakeDocument();
        // Comes before the copies because copy_file does not create folders. It makes the projects
        // folder too, as the parent of "lib".
        fs::create_directories(ProjectsFolder() / "lib");
        // The tests save over this copy, which keeps the shared test data unchanged.
        fs::copy_file(CORVANE_TEST_DATA "/board_editor/two_parts.cvp", Board());
        fs::copy_file(CORVANE_TEST_DATA "/footprints/library.cvl",
                      ProjectsFolder() / "lib" / "library.cvl");
        EXPECT_TRUE(doc->FileOpen(Board().string()));
        doc->LibraryFolders().SetLastFolder((ProjectsFolder() / "lib").string());
        DialogHooks& dialogs = doc->Dialogs();
        // The hooks capture this and build a new context on each call, so they may run only while
        // the fixture lives. The index picks the record to edit.
        dialogs.add_part = [this](std::vector<part_info>& parts, std::optional<int> index,
                                  FootprintCache& footprints, CFootLibFolderMap& libraries,
                                  Units units) {
            return RunAddPartDialog(nullptr, Context(), parts, {index, true, false, 0}, footprints,
                                    libraries, units);
        };
        dialogs.part_list = [this](std::vector<part_info>& parts, FootprintCache& footprints,
                                   CFootLibFolderMap& libraries, Units units) {
            return RunPartListDialog(nullptr, Context(), parts, footprints, libraries, units);
        };
        // Drops whatever the setup reported, so that the exact message lists checked in the tests
        // hold just what the test itself caused.
        prompter.messages.clear();
    }

    fs::path Board() const { return ProjectsFolder() / "two_parts.cvp"; }

    // The context is a temporary, but it refers to the fixture's memory: what a dialog remembers
    // can be read there after it has closed.
    AddPartContext Context() {
        return {prompter, log, [] {}, doc->StrokeFont(), memory, {}, {}};
    }

    // Keeps the part list's own order, which the ElementsAre checks depend on.
    std::vector<std::string> References() const {
        std::vector<std::string> refs;
        for (const cpart& part : doc->PartList().Parts())
            refs.push_back(part.ref_des);
        return refs;
    }

    // Reads back the same path that was opened, so the text checks see what the save command
    // wrote.
    std::string Saved() {
        EXPECT_TRUE(doc->OnFileSave());
        return ReadFile(Board());
    }

    // Carries the last reference and footprint from one dialog to the next. A test can fill it
    // beforehand to steer what Add proposes.
    AddPartMemory memory;
};

TEST_F(PartDialogs, AddPartPutsALibraryFootprintOffTheBoardAndSavesIt) {
    // Proves that the callback ran. Without it, a dialog that never opened would skip the checks
    // inside unnoticed.
    bool opened = false;
    // Must be registered before the command, which does not return until the modal dialog closes.
    WhenModal<CDlgAddPart>([&](CDlgAddPart* dialog) {
        opened = true;
        EXPECT_TRUE(Child<QRadioButton>(dialog, "drag_to_position")->isChecked());
        EXPECT_FALSE(Child<QLineEdit>(dialog, "x")->isEnabled());
        ChooseInTree(dialog, "library.cvl", "MM_UNITS");
        EXPECT_EQ(Child<QLineEdit>(dialog, "footprint")->text(), "MM_UNITS");
        EXPECT_EQ(dialog->Preview().name, "MM_UNITS");
        // The reference is refused first, then accepted.
        Type(dialog, "reference", "R1");
        ClickOk(dialog);
        EXPECT_TRUE(dialog->isVisible());
        Type(dialog, "reference", "R3");
        Type(dialog, "value", "4k7");
        QTest::mouseClick(Child<QRadioButton>(dialog, "off_board"), Qt::LeftButton);
        ClickOk(dialog);
    });
    doc->OnAddPart();
    ASSERT_TRUE(opened);
    EXPECT_THAT(prompter.messages, ElementsAre("Duplicate reference: R1 already used"));
    EXPECT_THAT(References(), ElementsAre("R1", "R2", "R3"));
    const cpart* added = doc->PartList().FindPart("R3");
    // Fatal checks, because the lines below dereference both pointers.
    ASSERT_NE(added, nullptr);
    ASSERT_NE(added->shape, nullptr);
    EXPECT_EQ(added->shape->name, "MM_UNITS");
    // The library footprint must also land in the document's cache, not just on the part.
    EXPECT_TRUE(doc->Footprints().contains("MM_UNITS"));
    EXPECT_EQ(memory.last_reference, "R3");
    const std::string saved = Saved();
    EXPECT_THAT(saved, HasSubstr("name: \"MM_UNITS\""));
    EXPECT_THAT(saved, HasSubstr("part: R3"));
    EXPECT_THAT(saved, HasSubstr("value: \"4k7\""));
}

TEST_F(PartDialogs, EditingKeepsAnUntouchedPositionAndConvertsUnits) {
    std::vector<part_info> records;
    // The dialog edits this list of records, not the board's parts, so the results are checked in
    // records.
    doc->PartList().FillPartInfoList(records, nullptr);
    records[0].x = 10000013; // no whole number of either unit
    CDlgAddPart dialog(nullptr, Context());
    dialog.Initialize(records, {0, true, false, 0}, doc->Footprints(), doc->LibraryFolders(), MIL);
    dialog.show();
    QLineEdit* x = Child<QLineEdit>(&dialog, "x");
    // Positions count nanometres and a mil is 25400 of them: 10000013 / 25400 = 393.70130, shown
    // with four decimals. In mm the same value is 10.000013, shown below as 10.
    EXPECT_EQ(x->text(), "393.7013");
    EXPECT_FALSE(Child<QRadioButton>(&dialog, "off_board")->isEnabled());
    QComboBox* units = Child<QComboBox>(&dialog, "units");
    Type(&dialog, "y", "100");
    units->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test
    // emits it by hand to trigger the conversion.
    emit units->activated(1);
    EXPECT_EQ(x->text(), "10");
    EXPECT_EQ(Child<QLineEdit>(&dialog, "y")->text(), "2.54");
    // A value beyond any length is refused and the dialog stays.
    Type(&dialog, "x", "1e9");
    dialog.accept();
    EXPECT_EQ(prompter.messages.size(), 1u);
    // Rejected is also a QDialog's result before it finishes, so this shows that the refused
    // accept did not close it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Typed in mm, shown in mil, stored as typed.
    Type(&dialog, "x", "10.5");
    units->setCurrentIndex(0);
    emit units->activated(0);
    EXPECT_EQ(x->text(), "413.3858");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The mil text alone would not give this: 413.3858 * 25400 = 10499999.32. The typed 10.5 mm
    // has to survive the change of units.
    EXPECT_EQ(records[0].x, 10500000);
    EXPECT_EQ(records[0].y, 2540000);
    // The part's own reference must not count as a duplicate when it is edited.
    EXPECT_EQ(records[0].ref_des, "R1");
}

TEST_F(PartDialogs, TheDuplicateNameDialogRefusesAnEmptyOrUsedName) {
    auto shape = std::make_unique<CShape>();
    // The key in the cache is what makes the name taken; a default shape is enough.
    doc->Footprints().emplace("TAKEN", std::move(shape));
    int refusals = 0;
    WhenModal<CDlgDupFootprintName>([&](CDlgDupFootprintName* dialog) {
        EXPECT_THAT(Child<QPlainTextEdit>(dialog, "explanation")->toPlainText().toStdString(),
                    HasSubstr("is already in use by other parts."));
        QLineEdit* name = Child<QLineEdit>(dialog, "new_name");
        // The name box opens only once the choice for this part alone is made.
        EXPECT_FALSE(name->isEnabled());
        QTest::mouseClick(Child<QRadioButton>(dialog, "this_part"), Qt::LeftButton);
        EXPECT_TRUE(name->isEnabled());
        // The first two are refused and leave the dialog visible. The third closes it, because the
        // leading space is kept and makes a different name, so refusals ends at 2.
        for (const char* typed : {"", "TAKEN", " TAKEN"}) {
            name->setText(typed);
            ClickOk(dialog);
            refusals += dialog->isVisible() ? 1 : 0;
        }
    });
    const std::optional<DuplicateFootprintChoice> choice = RunDupFootprintNameDialog(
        nullptr, prompter, DuplicateFootprintExplanation("X"), doc->Footprints());
    EXPECT_EQ(refusals, 2);
    EXPECT_THAT(prompter.messages, ElementsAre("You must enter a new footprint name",
                                               "New footprint name is already in use"));
    EXPECT_EQ(choice, (DuplicateFootprintChoice{false, " TAKEN"}));
}

TEST_F(PartDialogs, ThePartListDeletesAddsAndHidesValuesAppliedOnce) {
    memory.last_reference = "R2";
    memory.last_footprint = "R 0603";
    bool opened = false;
    WhenModal<CDlgPartlist>([&](CDlgPartlist* dialog) {
        opened = true;
        auto* list = Child<QTreeWidget>(dialog, "parts");
        EXPECT_THAT(dialog->RowRecords(), ElementsAre(0, 1));
        // Clicks five pixels inside section 1, the Reference heading. The list opens in ascending
        // order, so one click turns it to descending.
        QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                          QPoint(list->header()->sectionPosition(1) + 5, 5));
        EXPECT_EQ(dialog->SortCode(), SORT_REF_DOWN);
        EXPECT_THAT(dialog->RowRecords(), ElementsAre(1, 0));

        // R1's value goes invisible by its check box; R2 is deleted.
        list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        // Rows follow the view, not the records: in descending order row 0 is record 1, R2, and
        // row 1 is record 0, R1.
        list->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(Child<QPushButton>(dialog, "delete"), Qt::LeftButton);
        EXPECT_THAT(dialog->RowRecords(), ElementsAre(0));

        // Edit without a selection is refused; Add proposes R3 with the last footprint.
        list->clearSelection();
        QTest::mouseClick(Child<QPushButton>(dialog, "edit"), Qt::LeftButton);
        // Registered after the Edit click, which must open no dialog, and right before the Add
        // click, whose dialog runs nested inside the part list.
        WhenModal<CDlgAddPart>([](CDlgAddPart* add) {
            EXPECT_EQ(Child<QLineEdit>(add, "reference")->text(), "R3");
            EXPECT_EQ(Child<QLineEdit>(add, "footprint")->text(), "R 0603");
            EXPECT_TRUE(Child<QRadioButton>(add, "off_board")->isChecked());
            EXPECT_FALSE(Child<QRadioButton>(add, "drag_to_position")->isEnabled());
            ClickOk(add);
        });
        QTest::mouseClick(Child<QPushButton>(dialog, "add"), Qt::LeftButton);
        // The deleted R2 keeps its slot as record 1, so the new part becomes record 2. Descending
        // order puts R3 above R1.
        EXPECT_THAT(dialog->RowRecords(), ElementsAre(2, 0));
        ClickOk(dialog);
    });
    doc->OnProjectParts();
    ASSERT_TRUE(opened);
    EXPECT_THAT(prompter.messages, ElementsAre("You have no part selected"));
    EXPECT_THAT(References(), ElementsAre("R1", "R3"));
    EXPECT_FALSE(doc->PartList().FindPart("R1")->m_value.visible);
    // Compares pointers: the part must share the cached footprint, not hold a copy of it.
    EXPECT_EQ(doc->PartList().FindPart("R3")->shape, doc->Footprints().at("R 0603").get());
    const std::string saved = Saved();
    EXPECT_THAT(saved, HasSubstr("part: R3"));
    // Means something only because the check above has shown that the file was read.
    EXPECT_THAT(saved, Not(HasSubstr("part: R2")));
}

TEST_F(PartDialogs, CancellingThePartListLeavesThePartsAlone) {
    WhenModal<CDlgPartlist>([](CDlgPartlist* dialog) {
        auto* list = Child<QTreeWidget>(dialog, "parts");
        list->selectAll();
        // The deletion touches the dialog's own records, and rejecting must drop it before it
        // reaches the document.
        QTest::mouseClick(Child<QPushButton>(dialog, "delete"), Qt::LeftButton);
        dialog->reject();
    });
    doc->OnProjectParts();
    EXPECT_THAT(References(), ElementsAre("R1", "R2"));
}

} // namespace
