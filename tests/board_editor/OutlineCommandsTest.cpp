// The outline commands through the view's command table: each edit is one undo event that
// restores the saved file byte for byte and redoes to the edited file; refusals change
// nothing.

#include "board_editor/DragTestFixture.h"

#include "board_editor/BoardDialogs.h"
#include "board_editor/dialogs/OutlineStyleDlgs.h"
#include "model/nets/NetList.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <functional>

namespace {

// Fixture whose dialogs answer at once with fixed values, so a command run by its id goes through
// to the end without a window. The corner and area dialogs also keep the request they were given,
// which lets a test check what the command offered the user. A test that needs another answer
// replaces an entry of the dialog table, or sets area_net, before it runs the command.
class OutlineCommandsTest : public DragTest {
protected:
    void SetUp() override {
        OpenOutlines();
        view->Dialogs().edit_corner = [this](const CornerRequest& request) {
            corner_requests.push_back(request);
            return std::optional<Point>(Point{Mm(21), Mm(29)});
        };
        // The answer 1 is what the "area side style" case reads back as one side of style ARC_CW.
        view->Dialogs().side_style = [](int) { return std::optional<int>(1); };
        view->Dialogs().area_hatch = [](int) {
            return std::optional<int>(CPolyLine::DIAGONAL_FULL);
        };
        // area_net is read through this when the dialog is asked, not when the lambda is made, so
        // a test can still change it after SetUp. Layer 13 differs from the 12 of the area on the
        // board, so the edit shows.
        view->Dialogs().add_area = [this](const AddAreaRequest& request) {
            area_requests.push_back(request);
            return std::optional<AddAreaResult>({area_net, 13, CPolyLine::DIAGONAL_EDGE});
        };
    }

    // The side is picked through the corner found at x, y; the cursor mode then makes the
    // selection count as a side, which the area edge commands start from.
    void SelectAreaSideAt(double x, double y) {
        SelectAreaCornerAt("N1", x, y);
        view->EnterCursorMode(CUR_AREA_SIDE_SELECTED);
    }

    std::vector<CornerRequest> corner_requests;
    std::vector<AddAreaRequest> area_requests;
    std::string area_net = "N1";
};

// One row of the table. select runs on a freshly opened board, and check reads the model after the
// command and before the undo. An ASSERT that fails inside check leaves only that lambda, so the
// undo steps still run.
struct CommandCase {
    const char* name;
    std::function<void()> select;
    int command;
    std::function<void()> check; ///< what the edit did
};

// The area of N1 starts with four outer corners and a cutout of three, seven in all, and the
// counts below follow from that: deleting one outer corner leaves 6.
TEST_F(OutlineCommandsTest, EachEditIsOneUndoEventThatRedoes) {
    const CommandCase cases[] = {
        {"area corner position", [this] { SelectAreaCornerAt("N1", 18, 28); },
         ID_AREA_CORNER_SET_CORNER_POSITION,
         [this] {
             EXPECT_EQ(doc->NetList().GetAreaCornerPoint(Net("N1"), 0, 2), (Point{Mm(21), Mm(29)}));
             EXPECT_EQ(view->CursorMode(), CUR_AREA_CORNER_SELECTED);
         }},
        {"area corner delete", [this] { SelectAreaCornerAt("N1", 18, 28); },
         ID_AREA_CORNER_DELETE_CORNER, [this] { EXPECT_EQ(Area("N1").CountCorners(), 6); }},
        {"corner of a 3-corner cutout deletes the cutout",
         [this] { SelectAreaCornerAt("N1", 14, 18); }, ID_AREA_CORNER_DELETE_CORNER,
         [this] {
             // A cutout of three corners cannot lose one and stay a contour, so all of it goes:
             // two contours become one, and 7 - 3 = 4 corners remain.
             EXPECT_EQ(Area("N1").CountContours(), 1);
             EXPECT_EQ(Area("N1").CountCorners(), 4);
         }},
        {"delete cutout", [this] { SelectAreaSideAt(8, 18); }, ID_AREA_EDGE_DELETE_CUTOUT,
         [this] { EXPECT_EQ(Area("N1").CountContours(), 1); }},
        {"delete area", [this] { SelectAreaSideAt(2, 15); }, ID_AREA_EDGE_DELETE_AREA,
         [this] { EXPECT_EQ(Net("N1").NumAreas(), 0); }},
        {"area side style", [this] { SelectAreaSideAt(20, 15); }, ID_AREA_EDGE_SET_SIDE_STYLE,
         [this] {
             int arcs = 0;
             // Goes over the cutout's sides too, so a second side turned into an arc by mistake
             // would give 2.
             for (int i = 0; i < Area("N1").CountCorners(); ++i)
                 arcs += Area("N1").GetSideStyle(i) == SideStyle::ARC_CW ? 1 : 0;
             EXPECT_EQ(arcs, 1);
         }},
        {"area params", [this] { SelectAreaCornerAt("N1", 2, 15); },
         ID_AREA_CORNER_EDIT_AREA_PARAMS,
         [this] {
             EXPECT_EQ(Area("N1").GetLayerNumber(), 13);
             EXPECT_EQ(Area("N1").GetHatch(), CPolyLine::DIAGONAL_EDGE);
         }},
        {"board corner position",
         [this] { SelectOutlineItem(ID_BOARD, 0, 2, CUR_BOARD_CORNER_SELECTED); },
         ID_BOARD_CORNER_SET_POSITION,
         [this] { EXPECT_EQ(doc->BoardOutlines()[0].GetCornerX(2), Mm(21)); }},
        {"board corner delete",
         [this] { SelectOutlineItem(ID_BOARD, 0, 2, CUR_BOARD_CORNER_SELECTED); },
         ID_BOARD_CORNER_DELETE_CORNER,
         [this] { EXPECT_EQ(doc->BoardOutlines()[0].CountCorners(), 3); }},
        {"board outline delete renumbers the others",
         [this] { SelectOutlineItem(ID_BOARD, 0, 1, CUR_BOARD_SIDE_SELECTED); },
         ID_BOARD_SIDE_DELETE_OUTLINE,
         [this] {
             // Stops here if the count is wrong, because the next lines index both remaining
             // outlines.
             ASSERT_EQ(doc->BoardOutlines().size(), 2u);
             // Each id has to match the place in the vector: former outline 1 moves to place 0 and
             // must take id 0.
             EXPECT_EQ(doc->BoardOutlines()[0].GetOwnerId().i, 0);
             EXPECT_EQ(doc->BoardOutlines()[1].GetOwnerId().i, 1);
             // Three corners show that this is former outline 1, since the deleted outline had
             // four.
             EXPECT_EQ(doc->BoardOutlines()[0].CountCorners(), 3);
         }},
        {"board side to arc",
         [this] { SelectOutlineItem(ID_BOARD, 1, 1, CUR_BOARD_SIDE_SELECTED); },
         ID_BOARD_SIDE_CONVERT_TO_ARCCW,
         [this] { EXPECT_EQ(doc->BoardOutlines()[1].GetSideStyle(1), SideStyle::ARC_CW); }},
        {"mask corner position",
         [this] { SelectOutlineItem(ID_SM_CUTOUT, 0, 1, CUR_SMCUTOUT_CORNER_SELECTED); },
         ID_SM_CORNER_SET_POSITION,
         [this] { EXPECT_EQ(doc->SolderMaskCutouts()[0].GetCornerY(1), Mm(29)); }},
        {"mask corner delete",
         [this] { SelectOutlineItem(ID_SM_CUTOUT, 0, 1, CUR_SMCUTOUT_CORNER_SELECTED); },
         ID_SM_CORNER_DELETE_CORNER,
         [this] { EXPECT_EQ(doc->SolderMaskCutouts()[0].CountCorners(), 3); }},
        {"mask cutout delete",
         [this] { SelectOutlineItem(ID_SM_CUTOUT, 0, 1, CUR_SMCUTOUT_SIDE_SELECTED); },
         ID_SM_SIDE_DELETE_CUTOUT,
         [this] {
             ASSERT_EQ(doc->SolderMaskCutouts().size(), 1u);
             EXPECT_EQ(doc->SolderMaskCutouts()[0].GetOwnerId().i, 0);
         }},
        {"mask hatch",
         [this] { SelectOutlineItem(ID_SM_CUTOUT, 1, 1, CUR_SMCUTOUT_SIDE_SELECTED); },
         ID_SM_SIDE_HATCH_STYLE,
         [this] { EXPECT_EQ(doc->SolderMaskCutouts()[1].GetHatch(), CPolyLine::DIAGONAL_FULL); }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the board as stored, so no row depends on the edits of the one
        // before.
        OpenOutlines();
        const std::string before = Saved();
        c.select();
        ASSERT_TRUE(view->RunCommand(c.command));
        c.check();
        const std::string edited = Saved();
        // Without this a command that does nothing would pass, as undo and redo would then compare
        // equal files.
        EXPECT_NE(edited, before);
        // One undo has to be enough; an edit recorded as two events would come back only in part.
        Undo();
        EXPECT_EQ(Saved(), before);
        Redo();
        EXPECT_EQ(Saved(), edited);
    }
    // The first request comes from the first row, the area corner position.
    EXPECT_EQ(corner_requests.front().caption, "Corner Position");
    EXPECT_EQ(corner_requests.front().units, MIL);
}

TEST_F(OutlineCommandsTest, RefusedCommandsChangeNothing) {
    const std::string before = Saved();
    // Outline 1 and mask cutout 1 have three corners each. Unlike an area contour, which is
    // deleted when it would drop below three, these refuse to lose one.
    SelectOutlineItem(ID_BOARD, 1, 0, CUR_BOARD_CORNER_SELECTED);
    view->RunCommand(ID_BOARD_CORNER_DELETE_CORNER);
    SelectOutlineItem(ID_SM_CUTOUT, 1, 0, CUR_SMCUTOUT_CORNER_SELECTED);
    view->RunCommand(ID_SM_CORNER_DELETE_CORNER);
    EXPECT_EQ(prompter.messages,
              (std::vector<std::string>{"Board outline has too few corners",
                                        "Solder mask cutout has too few corners"}));
    // The outer contour is no cutout; a selection the model lost is refused with a beep.
    SelectAreaCornerAt("N1", 2, 15);
    view->RunCommand(ID_AREA_CORNER_DELETE_CUTOUT);
    // Index 99 is beyond the seven corners of the area, so the selection names nothing in the
    // model.
    view->State().m_selId.ii = 99;
    view->RunCommand(ID_AREA_CORNER_DELETE_CORNER);
    EXPECT_EQ(prompter.beeps, 2);
    // Cancelled dialogs.
    view->Dialogs().edit_corner = [](const CornerRequest&) { return std::optional<Point>(); };
    SelectOutlineItem(ID_BOARD, 0, 0, CUR_BOARD_CORNER_SELECTED);
    view->RunCommand(ID_BOARD_CORNER_SET_POSITION);
    // One comparison at the end covers all the refusals above, as any change would still be in the
    // file.
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(doc->IsProjectModified());
}

TEST_F(OutlineCommandsTest, CancelInTheSideStyleDialogChangesNoSideYetMarksTheProjectModified) {
    // Puts the real dialog back in place of the fixed answer from SetUp, so that its Cancel button
    // can be pressed.
    view->Dialogs().side_style = BoardDialogs::Real(view.get()).side_style;
    const std::string before = Saved();
    SelectAreaSideAt(20, 15);
    // Has to be set up before RunCommand, which does not return until the modal dialog closes.
    WhenModal<CDlgSideStyle>([](CDlgSideStyle* dialog) {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    ASSERT_TRUE(view->RunCommand(ID_AREA_EDGE_SET_SIDE_STYLE));
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(doc->IsProjectModified());
    EXPECT_EQ(doc->UndoList().ItemCount(), 0);
}

TEST_F(OutlineCommandsTest, DeletingTheLastCornersOfTheOuterContourDeletesTheArea) {
    view->RunCommand(ID_AREA_CORNER_DELETE_CUTOUT); // nothing selected: refused
    SelectAreaCornerAt("N1", 18, 28);
    view->RunCommand(ID_AREA_CORNER_DELETE_CORNER);
    // The first delete takes the outer contour from four corners to three; the next would leave
    // two, so the whole area goes, its cutout included.
    ASSERT_EQ(Area("N1").CountContourCorners(0), 3);
    SelectAreaCornerAt("N1", 20, 15);
    view->RunCommand(ID_AREA_CORNER_DELETE_CORNER);
    EXPECT_EQ(Net("N1").NumAreas(), 0);
}

TEST_F(OutlineCommandsTest, AnAreaMovedToAnotherNetIsOneUndoForBothNets) {
    const std::string before = Saved();
    area_net = "N2";
    SelectAreaCornerAt("N1", 2, 15);
    view->RunCommand(ID_AREA_EDGE_EDIT_AREA_PARAMS);
    ASSERT_EQ(area_requests.size(), 1u);
    // The dialog is offered the area's present net and layer; the answer then names N2 and layer
    // 13.
    EXPECT_EQ(area_requests[0].net, "N1");
    EXPECT_EQ(area_requests[0].layer, 12);
    EXPECT_EQ(Net("N1").NumAreas(), 0);
    ASSERT_EQ(Net("N2").NumAreas(), 1);
    EXPECT_EQ(Area("N2").GetLayerNumber(), 13);
    // The area must point to its new net, not to the one it came from.
    EXPECT_EQ(Area("N2").GetOwnerPtr(), &Net("N2"));
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    // A single undo must take the area off N2 and put it back on N1.
    Undo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(OutlineCommandsTest, TheAddCommandsStartTheirPlacingModes) {
    view->Dialogs().add_mask_cutout = [] {
        return std::optional<MaskCutoutChoice>({LAY_SM_BOTTOM, CPolyLine::DIAGONAL_EDGE});
    };
    view->RunCommand(ID_ADD_SOLDER_MASK_CUTOUT);
    EXPECT_EQ(view->CursorMode(), CUR_ADD_SMCUTOUT);
    EXPECT_EQ(view->State().m_polyLayer, LAY_SM_BOTTOM);
    // Leaves the placing mode before any corner is placed, so the next command starts clear and
    // the project stays unmodified.
    RightButton();
    // A new area offers the hatch chosen for the last new one.
    view->RunCommand(ID_NONE_ADD_COPPER_AREA);
    EXPECT_EQ(view->CursorMode(), CUR_ADD_AREA);
    EXPECT_EQ(view->State().m_activeLayer, 13);
    RightButton();
    view->RunCommand(ID_ADD_COPPER_AREA);
    ASSERT_EQ(area_requests.size(), 2u);
    // No net is proposed for a new area, while the hatch comes from the answer to the first
    // request.
    EXPECT_FALSE(area_requests[1].net);
    EXPECT_EQ(area_requests[1].hatch, CPolyLine::DIAGONAL_EDGE);
    RightButton();
    SelectAreaCornerAt("N1", 2, 15);
    view->RunCommand(ID_AREA_CORNER_ADD_SIMILAR_AREA);
    EXPECT_EQ(view->CursorMode(), CUR_ADD_AREA);
    // The layer is that of the selected area, 12, and not the 13 the dialog answered before.
    EXPECT_EQ(view->State().m_activeLayer, 12);
    RightButton();
    view->RunCommand(ID_NONE_ADD_BOARD_OUTLINE);
    EXPECT_EQ(view->CursorMode(), CUR_ADD_BOARD);
    RightButton();
    EXPECT_FALSE(doc->IsProjectModified());
}

} // namespace
