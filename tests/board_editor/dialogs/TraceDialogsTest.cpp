// The trace width, via, change-layer and assign-net dialogs driven once each: what they show,
// that a refused OK keeps them open with its message, and what OK returns.

#include "board_editor/dialogs/AssignNetDlg.h"
#include "board_editor/dialogs/ChangeLayerDlg.h"
#include "board_editor/dialogs/SegmentWidthDlg.h"
#include "board_editor/dialogs/ViaDlg.h"
#include "foundation/display/DisplayList.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr Length MIL_NM = 25400;

// Qt needs its application object before a widget is built, so the fixture's constructor asks for
// it before the test body makes a dialog. The prompter belongs to the fixture and therefore
// outlives the dialogs that hold on to it during a test.
class TraceDialogsTest : public ::testing::Test {
protected:
    TraceDialogsTest() { TestApplication(); }
    ScriptedPrompter prompter;
};

} // namespace

TEST_F(TraceDialogsTest, TheWidthDialogFollowsTheMenuAndRefusesAnIllegalWidth) {
    const std::vector<WidthMenuItem> menu = {{10 * MIL_NM, 24 * MIL_NM, 12 * MIL_NM},
                                             {20 * MIL_NM, 40 * MIL_NM, 20 * MIL_NM}};
    // The dialog opens for a whole trace, so the narrower segment scope is disabled.
    DlgSetSegmentWidth dialog(nullptr, prompter, {WidthTarget::Trace, menu, 10 * MIL_NM, 0, 0});
    EXPECT_FALSE(dialog.ScopeButton(WidthScope::Segment)->isEnabled());
    EXPECT_TRUE(dialog.ScopeButton(WidthScope::Trace)->isChecked());
    EXPECT_FALSE(dialog.PadBox()->isEnabled());
    // 12 mil is not in the menu; the next wider line is 20 mil, which brings a 40 mil pad and a 20
    // mil hole into the via boxes.
    dialog.TraceBox()->setEditText("12");
    EXPECT_EQ(dialog.PadBox()->text(), "40");
    EXPECT_EQ(dialog.HoleBox()->text(), "20");

    dialog.TraceBox()->setEditText("-4");
    dialog.accept();
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"illegal trace width"});
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // The illegal "-4" is still in the trace box. ViasOnly leaves that box out of the check, so
    // the OK below succeeds without correcting it.
    QTest::mouseClick(dialog.ModifyButton(WidthModify::ViasOnly), Qt::LeftButton);
    EXPECT_FALSE(dialog.TraceBox()->isEnabled());
    EXPECT_TRUE(dialog.PadBox()->isEnabled());
    dialog.PadBox()->setText("30");
    dialog.HoleBox()->setText("15");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const SegmentWidthChoice& c = dialog.Choice();
    EXPECT_EQ(c.modify, WidthModify::ViasOnly);
    EXPECT_EQ(WidthsToApply(c), (WidthChange{0, 30 * MIL_NM, 15 * MIL_NM}));
    EXPECT_EQ(c.scope, WidthScope::Trace);
}

TEST_F(TraceDialogsTest, TheViaDialogKeepsAHoleLargerThanItsPadOut) {
    CDlgVia dialog(nullptr, prompter, {711200, 355600});
    EXPECT_EQ(dialog.PadBox()->text(), "28");
    // A 30 mil hole does not fit the 28 mil pad. The refusal leaves the dialog usable, and the
    // same object accepts 12 afterwards.
    dialog.HoleBox()->setText("30");
    dialog.accept();
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.HoleBox()->setText("12");
    dialog.accept();
    EXPECT_EQ(dialog.Size(), (ViaSize{28 * MIL_NM, 12 * MIL_NM}));
}

TEST_F(TraceDialogsTest, TheLayerDialogListsTheCopperLayersAndTheWiderScopes) {
    // The rat-line layer is not copper, so the list starts at its first entry. Entry 3 of four
    // copper layers is layer 12 + 3 = 15, the number expected in the choice.
    CDlgChangeLayer dialog(nullptr, prompter, {LayerScope::Trace, LAY_RAT_LINE, 4});
    ASSERT_EQ(dialog.LayerBox()->count(), 4);
    EXPECT_EQ(dialog.LayerBox()->currentIndex(), 0);
    EXPECT_FALSE(dialog.ScopeButton(LayerScope::Segment)->isEnabled());
    dialog.LayerBox()->setCurrentIndex(3);
    QTest::mouseClick(dialog.ScopeButton(LayerScope::Net), Qt::LeftButton);
    dialog.accept();
    EXPECT_EQ(dialog.Choice(), (ChangeLayerChoice{15, LayerScope::Net}));
}

TEST_F(TraceDialogsTest, TheNetDialogMakesANameAndAsksBeforeANetOfAnotherName) {
    DlgAssignNet dialog(nullptr, prompter, {"N00001", "N00002"});
    // The name box is still empty here, so OK is refused with a message and without a question.
    dialog.accept();
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Illegal net name."});
    dialog.OnNewNetName();
    EXPECT_EQ(dialog.NameBox()->currentText(), "N00003");
    dialog.NameBox()->setEditText("VCC");
    // Answering No to the question counts as a refusal: the dialog stays open with "VCC" in the
    // box, so a second OK asks again and can be answered Yes.
    prompter.Script({PromptAnswer::No});
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.messages.back(), "Net \"VCC\" not found in netlist\nCreate it ?");
    prompter.Script({PromptAnswer::Yes});
    dialog.accept();
    EXPECT_EQ(dialog.NetName(), "VCC");
}
