/*
 * Tests three dialogs: layer visibility and colours, the reassignment of copper layers, and the
 * keyboard shortcuts. For the first two, plain functions turn the data into a form or into lists
 * and back, and are checked without a window; the dialogs are then run modally. A modal run blocks
 * its caller, so each test hands WhenModal a callback beforehand, which works the widgets and
 * presses a button to end the run. Results count only after OK: a cancelled run must leave the
 * table alone or return no value.
 */
#include "app/LayersDlg.h"
#include "app/ReassignLayersDlg.h"
#include "app/ShortcutsDlg.h"
#include "board_editor/BoardView.h"

#include "support/QtTestApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Finds the button box by type alone, so it suits dialogs with a single one. The click is handled
// before this returns, so whatever the dialog should take over must be set first.
void Press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
    dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

// Reports a missing widget by name; EXPECT is used because the function returns a value.
template <class T> T* Child(QWidget* parent, const QString& name) {
    T* child = parent->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// --- Layers ------------------------------------------------------------------------------------

TEST(LayersRulesTest, BoxesOfUnusedLayersAreGreyedAndOkWritesOnlyTheDialogsLayers) {
    // 4 copper layers: 16 layers in use, Inner 3 (layer 16) to Inner 14 greyed.
    const int in_use = 16;
    // Rows 0 and 1 have no visibility box, so they count as not enabled although they are in use.
    // With 16 layers in use the enabled boxes run from 2 to 15.
    EXPECT_FALSE(IsVisibilityBoxEnabled(1, in_use));
    EXPECT_TRUE(IsVisibilityBoxEnabled(2, in_use));
    EXPECT_TRUE(IsVisibilityBoxEnabled(15, in_use));
    EXPECT_FALSE(IsVisibilityBoxEnabled(16, in_use));
    EXPECT_FALSE(HasVisibilityBox(0));
    // Copper starts at row 12, after "Drilled hole", and the inner layers at row 14: four copper
    // layers fill rows 12 to 15, which makes 16 in use.
    EXPECT_EQ(LayerRowLabel(11), "Drilled hole");
    EXPECT_EQ(LayerRowLabel(14), "Inner 1");
    EXPECT_EQ(LayerRowLabel(27), "Inner 14");

    LayerTable table = DefaultBoardLayers(4);
    // Hidden beforehand, so that the inverted form value would show if it were written to a layer
    // without a box.
    table[0].visible = false;
    // Row 30 lies past the rows of the dialog; its colour marks whether the form writes too far.
    table[30].color = {1, 2, 3};
    LayersForm form = OpenLayersForm(table);
    for (int layer = 0; layer < NUM_LAYER_DIALOG_ROWS; ++layer) {
        form.visible[layer] = !form.visible[layer];
        form.colors[layer] = {static_cast<std::uint8_t>(layer), 9, 9};
    }
    ApplyLayersForm(form, table);
    EXPECT_FALSE(table[0].visible); // no box: unchanged
    EXPECT_TRUE(table[1].visible);  // no box: unchanged
    EXPECT_FALSE(table[2].visible);
    // Layer 27 is not in use and its box is greyed, yet its inverted value is written: greying
    // stops the user, not ApplyLayersForm.
    EXPECT_TRUE(table[27].visible);
    // Colours have no such exception: row 0 has no visibility box but takes its new colour.
    EXPECT_EQ(table[0].color, (Rgb{0, 9, 9}));
    EXPECT_EQ(table[27].color, (Rgb{27, 9, 9}));
    EXPECT_EQ(table[30].color, (Rgb{1, 2, 3})); // beyond the dialog
}

TEST(LayersDlgTest, OkTakesTheChangedBoxesAndColoursAndCancelLeavesThemAsTheyWere) {
    TestApplication();
    const LayerTable before = DefaultBoardLayers(4);
    LayerTable table = before;
    // Makes the same two changes in both runs, one box and one colour, so that only the button
    // pressed makes the difference. The colour must show in the frame at once, before OK.
    const auto change = [](CDlgLayers* dialog) {
        EXPECT_FALSE(Child<QCheckBox>(dialog, "visible16")->isEnabled());
        EXPECT_TRUE(Child<QCheckBox>(dialog, "visible15")->isEnabled());
        Child<QCheckBox>(dialog, "visible7")->setChecked(false);
        Child<QPushButton>(dialog, "edit12")->click();
        EXPECT_EQ(Child<QFrame>(dialog, "color12")->palette().color(QPalette::Window),
                  QColor(10, 20, 30));
    };
    // Stands in for the colour dialog and answers with a fixed colour at once, so no second modal
    // window opens.
    const ColorChooser chooser = [](QWidget*, Rgb) { return std::optional<Rgb>(Rgb{10, 20, 30}); };

    {
        CDlgLayers dialog(nullptr, chooser);
        dialog.Initialize(16, table);
        // Must come before exec, which does not return until the dialog is closed.
        WhenModal<CDlgLayers>([&](CDlgLayers* shown) {
            change(shown);
            Press(shown, QDialogButtonBox::Cancel);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        // What the caller does with a cancelled dialog: nothing.
        EXPECT_EQ(table, before);
    }
    {
        CDlgLayers dialog(nullptr, chooser);
        dialog.Initialize(16, table);
        WhenModal<CDlgLayers>([&](CDlgLayers* shown) {
            change(shown);
            Press(shown, QDialogButtonBox::Ok);
        });
        ASSERT_EQ(dialog.exec(), QDialog::Accepted);
        // OK by itself does not touch the table; the caller applies the form.
        ApplyLayersForm(dialog.Form(), table);
    }
    EXPECT_FALSE(table[7].visible);
    EXPECT_EQ(table[12].color, (Rgb{10, 20, 30}));
    // With the two changed rows put back, the whole table must equal the old one, which proves
    // that no other layer was touched.
    LayerTable rest = table;
    rest[7] = before[7];
    rest[12] = before[12];
    EXPECT_EQ(rest, before);
}

TEST(LayersDlgTest, TheButtonsAreOkCancelAndHelp) {
    TestApplication();
    CDlgLayers dialog(nullptr);
    const QList<QDialogButtonBox*> boxes = dialog.findChildren<QDialogButtonBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->standardButtons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    // Counts the buttons as well, since one added beside the standard ones would not show in
    // standardButtons.
    ASSERT_EQ(boxes[0]->buttons().size(), 3);
    EXPECT_EQ(boxes[0]->buttonRole(boxes[0]->findChild<QPushButton*>("help")),
              QDialogButtonBox::HelpRole);
}

TEST(LayersDlgTest, RunLayersDialogWritesTheTableOnlyOnOk) {
    TestApplication();
    LayerTable table = DefaultBoardLayers(2);
    const LayerTable before = table;
    WhenModal<CDlgLayers>([](CDlgLayers* shown) {
        Child<QCheckBox>(shown, "visible6")->setChecked(false);
        Press(shown, QDialogButtonBox::Cancel);
    });
    // Two copper layers make 12 + 2 = 14 layers in use. Here the function applies the form itself,
    // and its return value tells whether OK was pressed.
    EXPECT_FALSE(RunLayersDialog(nullptr, 14, table));
    EXPECT_EQ(table, before);
    WhenModal<CDlgLayers>([](CDlgLayers* shown) {
        Child<QCheckBox>(shown, "visible6")->setChecked(false);
        Press(shown, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(RunLayersDialog(nullptr, 14, table));
    EXPECT_FALSE(table[6].visible);
}

// --- Reassigning copper layers -----------------------------------------------------------------

TEST(ReassignLayersRulesTest, LayersThatStayKeepTheirPlaceAndTheOthersAreProposedForDeletion) {
    // Each old layer has a list whose index is the new layer, and the index just past the new
    // layers means "delete". From 4 to 2 layers, old 0 and 1 keep 0 and 1, while old 2 and 3 start
    // at index 2.
    const ReassignLists four_to_two = OpenReassignLists(4, 2);
    EXPECT_EQ(four_to_two[0], (ReassignList{true, 0}));
    EXPECT_EQ(four_to_two[1], (ReassignList{true, 1}));
    EXPECT_EQ(four_to_two[2], (ReassignList{true, 2})); // item 2 of 2 new layers: "delete"
    EXPECT_EQ(four_to_two[3], (ReassignList{true, 2}));
    // Lists past the old layer count stay disabled and are left out of the result.
    EXPECT_EQ(four_to_two[4], (ReassignList{}));
    // The result has one number for each old layer, with -1 for a deleted one.
    EXPECT_EQ(ReassignResult(four_to_two, 4, 2), (std::vector<int>{0, 1, -1, -1}));

    const ReassignLists two_to_four = OpenReassignLists(2, 4);
    EXPECT_EQ(two_to_four[0], (ReassignList{true, 0}));
    EXPECT_EQ(two_to_four[1], (ReassignList{true, 1}));
    EXPECT_FALSE(two_to_four[2].enabled);
    EXPECT_EQ(ReassignResult(two_to_four, 2, 4), (std::vector<int>{0, 1}));

    // With three new layers "delete" is index 3, so old layers 4 and 5, left as proposed, give -1.
    // Two old layers may go to the same new one, as 0 and 1 both go to 0 here.
    ReassignLists chosen = OpenReassignLists(6, 3);
    chosen[3].selected = 2; // inner 2 onto inner 1
    chosen[1].selected = 0; // bottom onto top
    EXPECT_EQ(ReassignResult(chosen, 6, 3), (std::vector<int>{0, 0, 2, 2, -1, -1}));
    EXPECT_EQ(OldCopperLayerLabel(0), "Top copper");
    // Top and bottom take indices 0 and 1, so inner layer n has index n + 1.
    EXPECT_EQ(OldCopperLayerLabel(15), "Inner 14");
}

TEST(ReassignLayersDlgTest, TheListsOfferTheNewLayersAndOkReturnsTheChoice) {
    TestApplication();
    WhenModal<CDlgReassignLayers>([](CDlgReassignLayers* dialog) {
        QComboBox* inner1 = Child<QComboBox>(dialog, "layer2");
        EXPECT_TRUE(inner1->isEnabled());
        ASSERT_EQ(inner1->count(), 3);
        EXPECT_EQ(inner1->itemText(0), "top copper");
        EXPECT_EQ(inner1->itemText(1), "bottom copper");
        EXPECT_EQ(inner1->itemText(2), "delete");
        EXPECT_EQ(inner1->currentIndex(), 2);
        // Only the old layers 0 to 3 exist, so the list for index 4 cannot be used.
        EXPECT_FALSE(Child<QComboBox>(dialog, "layer4")->isEnabled());
        inner1->setCurrentIndex(1);
        Press(dialog, QDialogButtonBox::Ok);
    });
    // Inner 1 was moved to the bottom copper, index 1; the list of old layer 3 was not touched and
    // keeps its proposed deletion.
    EXPECT_EQ(RunReassignLayersDialog(nullptr, 4, 2), (std::vector<int>{0, 1, 1, -1}));

    WhenModal<CDlgReassignLayers>(
        [](CDlgReassignLayers* dialog) { Press(dialog, QDialogButtonBox::Cancel); });
    // Cancel gives no list at all, which the caller can tell apart from a list of deletions.
    EXPECT_EQ(RunReassignLayersDialog(nullptr, 4, 2), std::nullopt);
}

// --- Keyboard shortcuts ------------------------------------------------------------------------

TEST(ShortcutsDlgTest, CancelClosesTheBoxThatShowsTheTextsAsTheyStand) {
    TestApplication();
    // Set inside the callback, so the test fails if the box never opens and the checks in there
    // never run.
    bool shown = false;
    WhenModal<CDlgShortcuts>([&](CDlgShortcuts* dialog) {
        shown = dialog->windowTitle() == "Keyboard Shortcuts";
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        // Whole label texts are compared letter by letter, so a change of wording in the dialog
        // has to be made here too.
        EXPECT_TRUE(texts.contains("- hold down to magnify DRC erors"));
        // The routing-layer keys named are those the board view answers.
        const QString keys = QString::fromLatin1(ROUTING_LAYER_KEYS);
        EXPECT_TRUE(texts.contains(keys)) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains("SHIFT-" + keys));
        Press(dialog, QDialogButtonBox::Cancel);
    });
    RunKeyboardShortcutsDialog(nullptr);
    EXPECT_TRUE(shown);
}

} // namespace
