// The outline dialogs: their rules without a screen, and each window driven once.

#include "board_editor/dialogs/AddAreaDlg.h"
#include "board_editor/dialogs/EditCornerDlg.h"
#include "board_editor/dialogs/OutlineStyleDlgs.h"
#include "foundation/outlines/PolyLine.h"
#include "support/QtTestApplication.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Takes the area, corner and style dialogs from their starting data to the result they hand back.
// The rule tests pass plain forms through opening, unit switching, checking and reading; the
// window tests then set widgets, mostly call accept() and look at Problem() and Result().
// Request() feeds the same nets, layers and hatch to the area rules and the area window. Each
// window test calls TestApplication() before it constructs a dialog, because Qt widgets need a
// QApplication. Many widgets are found by type and position among the children, so adding or
// reordering controls can change which one a test drives.
AddAreaRequest Request() {
    AddAreaRequest request;
    request.net_names = {"VCC", "GND", "N1"};
    request.layer_count = 16; // four copper layers
    request.layer = 13;
    request.hatch = CPolyLine::DIAGONAL_EDGE;
    return request;
}

TEST(AddAreaRulesTest, OffersTheCopperLayersAndAcceptsOnlyNetsOfTheList) {
    AddAreaForm form = OpenAddAreaForm(Request());
    EXPECT_EQ(form.net_names, (std::vector<std::string>{"GND", "N1", "VCC"}));
    EXPECT_EQ(form.layers, (std::vector<int>{12, 13, 14, 15}));
    // The row counts from the first copper layer, 12, so the requested layer 13 is row 1.
    EXPECT_EQ(form.layer_row, 1);
    EXPECT_EQ(form.net_name, "");
    EXPECT_EQ(CheckAddAreaForm(form), "Illegal net name.");
    // Names must match exactly: a change of case, a trailing space and an unlisted name are each
    // refused.
    for (const char* name : {"n1", "N1 ", "N3"}) {
        form.net_name = name;
        EXPECT_EQ(CheckAddAreaForm(form), "Illegal net name.") << name;
    }
    form.net_name = "GND";
    form.layer_row = 3;
    EXPECT_EQ(CheckAddAreaForm(form), std::nullopt);
    EXPECT_EQ(AcceptAddAreaForm(form), (AddAreaResult{"GND", 15, CPolyLine::DIAGONAL_EDGE}));
}

TEST(EditCornerRulesTest, ShowsSwitchesAndReadsCoordinates) {
    CornerForm form = OpenCornerForm(MM, {2540000, -1000000});
    EXPECT_EQ(form.x_text, "2.54");
    EXPECT_EQ(form.y_text, "-1");
    form = SwitchCornerUnits(form, MIL);
    EXPECT_EQ(form.x_text, "100");
    // Nanometres are not kept as the units of the boxes; the form opens in MM instead.
    EXPECT_EQ(OpenCornerForm(NM, {0, 0}).units, MM);

    struct Case {
        Units units;
        const char* x;
        std::optional<Point> point;
        // Compared only in the rows whose point is nullopt.
        CornerField bad;
    };
    // Truncation goes toward zero on both sides: -25401.27 gives -25401, where rounding down would
    // give -25402. 84550 mil is 2147570000 nm, above the largest 32-bit value of 2147483647.
    const Case cases[] = {
        {MIL, "1.00005", Point{25401, 0}, CornerField::X}, // 25401.27 truncated
        {MIL, "-1.00005", Point{-25401, 0}, CornerField::X},
        {MM, " 2.5", Point{2500000, 0}, CornerField::X},
        {MIL, "abc", std::nullopt, CornerField::X},
        {MIL, "84550", std::nullopt, CornerField::X}, // beyond 2^31 nm
        {MM, "-2148", std::nullopt, CornerField::X},
    };
    for (const Case& c : cases) {
        const CornerReading reading = ReadCornerForm({c.units, c.x, "0"});
        EXPECT_EQ(reading.point, c.point) << c.x;
        if (!c.point) {
            EXPECT_EQ(reading.bad_field, c.bad) << c.x;
            EXPECT_FALSE(reading.message.empty()) << c.x;
        }
    }
    const CornerReading y = ReadCornerForm({MIL, "1", "y"});
    EXPECT_FALSE(y.point);
    EXPECT_EQ(y.bad_field, CornerField::Y);
    // A box that does not read keeps its text when the units change.
    EXPECT_EQ(SwitchCornerUnits({MIL, "abc", "100"}, MM).x_text, "abc");
    // Each box converts on its own: y goes from 100 mil to 2540000 nm to 2.54 mm although x could
    // not be read.
    EXPECT_EQ(SwitchCornerUnits({MIL, "abc", "100"}, MM).y_text, "2.54");
}

TEST(OutlineDialogsTest, TheCornerDialogKeepsItselfOpenOnTextThatIsNoNumber) {
    TestApplication();
    DlgEditBoardCorner dialog(nullptr);
    dialog.Initialize({"Vertex Position", MIL, {254000, 0}});
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Vertex Position");
    auto* x = dialog.findChildren<QLineEdit*>().at(0);
    EXPECT_EQ(x->text(), "10");
    auto* y = dialog.findChildren<QLineEdit*>().at(1);
    x->clear();
    QTest::keyClicks(x, "O1"); // a letter O for a zero
    // Focus is moved away first, so that finding it on x after accept() shows the dialog put it
    // there. focusWidget() answers with the child last given focus, even when the window is not
    // active.
    y->setFocus();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.Problem().toStdString().find("O1"), std::string::npos);
    EXPECT_EQ(dialog.focusWidget(), x);
    // The units change before the new text is set, so that 2.54 is entered as millimetres.
    dialog.findChild<QComboBox*>()->setCurrentIndex(1); // MM
    x->setText("2.54");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result(), (Point{2540000, 0}));
}

TEST(OutlineDialogsTest, TheAreaDialogRefusesAnUnknownNet) {
    TestApplication();
    CDlgAddArea dialog(nullptr);
    dialog.Initialize(Request());
    dialog.show();
    auto* net = dialog.findChild<QComboBox*>();
    // The combo box is editable, so a name that is not in its list can be entered.
    net->setEditText("N3");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Problem(), "Illegal net name.");
    net->setEditText("VCC");
    // Row 2 counted from layer 12 gives layer 14; the hatch is untouched and comes back as the
    // request set it.
    dialog.findChild<QListWidget*>()->setCurrentRow(2);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result(), (AddAreaResult{"VCC", 14, CPolyLine::DIAGONAL_EDGE}));
}

TEST(OutlineDialogsTest, TheStyleDialogsHandBackTheButtonChosen) {
    TestApplication();
    CDlgAddMaskCutout mask(nullptr);
    // The choice can be read without accept(), and starts as the top mask with no hatch.
    EXPECT_EQ(mask.Choice(), (MaskCutoutChoice{LAY_SM_TOP, CPolyLine::NO_HATCH}));
    mask.findChild<QComboBox*>()->setCurrentIndex(1);
    mask.findChildren<QRadioButton*>().at(2)->setChecked(true); // "&Full "
    EXPECT_EQ(mask.Choice(), (MaskCutoutChoice{LAY_SM_BOTTOM, CPolyLine::DIAGONAL_FULL}));
    CDlgSideStyle side(nullptr);
    side.Initialize(2);
    EXPECT_EQ(side.Style(), 2);
    CDlgSetAreaHatch hatch(nullptr);
    hatch.Initialize(CPolyLine::DIAGONAL_EDGE);
    EXPECT_EQ(hatch.Hatch(), CPolyLine::DIAGONAL_EDGE);
    // The first button stands for no hatch, and clicking it replaces the hatch given to
    // Initialize.
    hatch.findChildren<QRadioButton*>().at(0)->click();
    EXPECT_EQ(hatch.Hatch(), CPolyLine::NO_HATCH);
}

} // namespace
