// The undo events of board edits against what they must record: a net made by the edit, a
// part renamed in it, an area whose cutout is still being drawn, board outlines after the
// last closed one, and a full undo list that drops its oldest event.

#include "EditBoardFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/PartCommands.h"

#include "foundation/outlines/PolyLine.h"

// The redo of an attachment that made its net finds no net of that name: every record of
// the event makes or skips the net, so the redone board is the edited one.
TEST_F(EditBoardTest, AttachingToANewNetIsUndoneAndRedoneWithTheNet) {
    OpenEditBoard();
    const std::string before = Saved();
    SelectPad("R3", 1);
    PartCommands(*view).AttachSelectedPadToNet("  SENSE ");
    cnet* made = doc->NetList().FindNet("SENSE");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Part("R3").m_arrPartPins[1].net, made);
    EXPECT_EQ(made->def_w, 0); // the project's widths
    const std::string after = Saved();
    for (int round = 0; round < 2; ++round) {
        doc->OnEditUndo();
        EXPECT_EQ(doc->NetList().FindNet("SENSE"), nullptr);
        EXPECT_EQ(Part("R3").m_arrPartPins[1].net, nullptr);
        EXPECT_EQ(Saved(), before);
        doc->OnEditRedo();
        ASSERT_NE(doc->NetList().FindNet("SENSE"), nullptr);
        EXPECT_EQ(Part("R3").m_arrPartPins[1].net, doc->NetList().FindNet("SENSE"));
        EXPECT_EQ(Saved(), after);
    }
}

TEST_F(EditBoardTest, ANetNameOfBlanksIsRefusedWithNothingRecorded) {
    OpenEditBoard();
    SelectPad("R3", 0);
    PartCommands(*view).AttachSelectedPadToNet("   ");
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Illegal net name."});
    EXPECT_EQ(doc->UndoList().ItemCount(), 0);
    EXPECT_EQ(Part("R3").m_arrPartPins[0].net, nullptr);
}

TEST_F(EditBoardTest, APartRenamedInTheEditIsFoundUnderEachNameInTurn) {
    OpenEditBoard();
    const std::string before = Saved();
    cpart& part = Part("R2");
    BoardUndo(*doc).PushPartAndNetsUndo(part, UNDO_PART_MODIFY, "R9").Commit();
    doc->NetList().RenamePartInNets("R2", "R9");
    doc->PartList().RenamePart(part, "R9");
    doc->PartList().MovePart(part, part.x + 2540000, part.y, part.angle, part.side);
    doc->NetList().OnPartMoved(part, false);
    FinishEdit(*view);
    const std::string after = Saved();
    for (int round = 0; round < 2; ++round) {
        doc->OnEditUndo();
        EXPECT_NE(doc->PartList().FindPart("R2"), nullptr);
        EXPECT_EQ(Saved(), before);
        doc->OnEditRedo();
        EXPECT_NE(doc->PartList().FindPart("R9"), nullptr);
        EXPECT_EQ(Saved(), after);
    }
}

// Closing a cutout records the area while the cutout is still open: undoing gives back the
// area with its closed outline, not no area at all.
TEST_F(EditBoardTest, AnAreaWithACutoutBeingDrawnIsRecordedWithItsClosedOutline) {
    OpenEditBoard();
    CNetList& nets = doc->NetList();
    cnet& gnd = *nets.FindNet("GND");
    ASSERT_EQ(gnd.NumAreas(), 1);
    const std::string before = Saved();
    const int outer_corners = gnd.area[0].poly->CountCorners();
    // A cutout being drawn: three corners of an open second contour.
    for (const auto& [x, y] : {std::pair{5080000, 5080000}, {7620000, 5080000}, {7620000, 7620000}})
        nets.AddAreaCorner(gnd, 0, x, y, 0, true);
    ASSERT_EQ(gnd.area[0].poly->CountContours(), 2);
    BoardUndo(*doc).PushNetAreasUndo(gnd).Commit();
    nets.CloseArea(gnd, 0, 0);
    FinishEdit(*view);
    doc->OnEditUndo();
    ASSERT_EQ(nets.FindNet("GND")->NumAreas(), 1);
    EXPECT_EQ(nets.FindNet("GND")->area[0].poly->CountCorners(), outer_corners);
    EXPECT_EQ(Saved(), before);
}

TEST_F(EditBoardTest, BoardOutlinesAreRecordedUpToTheLastClosedOne) {
    OpenEditBoard();
    auto& outlines = doc->BoardOutlines();
    ASSERT_EQ(outlines.size(), 1u);
    const Length x0 = outlines[0].GetCornerX(0);
    // An outline being drawn after the closed one.
    CPolyLine& open = outlines.emplace_back(&doc->BoardDisplayList());
    open.BeginPolyline(LAY_BOARD_OUTLINE, BOARD_OUTLINE_LINE_WIDTH, BOARD_OUTLINE_SELECTOR_SIZE, 0,
                       0, CPolyLine::NO_HATCH, id(ID_BOARD, 1, 1));
    open.AddCorner(2540000, 0);
    BoardUndo(*doc).PushBoardOutlinesUndo().Commit();
    outlines[0].MoveCorner(0, x0 + 254000, outlines[0].GetCornerY(0));
    FinishEdit(*view);
    doc->OnEditUndo();
    ASSERT_EQ(doc->BoardOutlines().size(), 1u);
    EXPECT_EQ(doc->BoardOutlines()[0].GetCornerX(0), x0);
    doc->OnEditRedo();
    ASSERT_EQ(doc->BoardOutlines().size(), 1u);
    EXPECT_EQ(doc->BoardOutlines()[0].GetCornerX(0), x0 + 254000);
}

// A full undo list drops its oldest events, freeing them unapplied; what is left undoes and
// redoes as before.
TEST_F(EditBoardTest, AFullUndoListDropsItsOldestEvents) {
    OpenEditBoard();
    SelectPart("R2");
    const int max = doc->UndoList().MaxItemCount();
    int edits = 0;
    for (; doc->UndoList().ItemCount() + 8 < max || edits < 3; ++edits)
        view->RunCommand(edits % 2 == 0 ? ID_PART_GLUE : ID_PART_UNGLUE);
    // A few more: each drops the oldest events to make room.
    for (int more = 0; more < 6; ++more, ++edits)
        view->RunCommand(edits % 2 == 0 ? ID_PART_GLUE : ID_PART_UNGLUE);
    EXPECT_LE(doc->UndoList().ItemCount(), max);
    const std::string edited = Saved();
    int undone = 0;
    while (doc->UndoList().ItemCount() > 0) {
        doc->OnEditUndo();
        ++undone;
    }
    EXPECT_LT(undone, edits);
    while (doc->RedoList().ItemCount() > 0)
        doc->OnEditRedo();
    EXPECT_EQ(Saved(), edited);
}
