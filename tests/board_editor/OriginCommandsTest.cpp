// Tools/Move origin through the board view: typed, undone to the same file and redone;
// dragged; and refused when the board would leave the range of coordinates.

#include "board_editor/BoardViewFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/OriginCommands.h"
#include "foundation/display/DisplayList.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"

namespace {

class OriginCommandsTest : public BoardViewTest {
protected:
    void SetUp() override {
        OpenTwoParts();
        view->Dialogs().move_origin = [this](Units units, Prompter&) {
            asked_units.push_back(units);
            return answer;
        };
    }

    std::string Saved() {
        TextFileWriter file(temp.Path() / "unused.cvp");
        doc->WriteProject(file);
        return file.Bytes();
    }

    Point R1() const {
        const cpart* part = doc->PartList().FindPart("R1");
        return {part->x, part->y};
    }

    std::optional<MoveOriginChoice> answer;
    std::vector<Units> asked_units;
};

TEST_F(OriginCommandsTest, ATypedOriginShiftsEverythingAndUndoesByteForByte) {
    const std::string before = Saved();
    const Length corner = doc->BoardOutlines()[0].GetCornerX(1);
    answer = MoveOriginChoice{false, 25400, 50800, MIL};
    ASSERT_TRUE(view->RunCommand(ID_TOOLS_MOVE_ORIGIN));
    EXPECT_EQ(asked_units, std::vector<Units>{MIL});
    EXPECT_EQ(R1(), (Point{10000000 - 25400, 10000000 - 50800}));
    EXPECT_EQ(doc->BoardOutlines()[0].GetCornerX(1), corner - 25400);
    const cconnect& trace = doc->NetList().FindNet("N1")->connect[0];
    EXPECT_EQ(trace.vtx[1].y, 10000000 - 50800);
    EXPECT_EQ(doc->TextList().Texts().begin()->m_x, 5000000 - 25400);
    EXPECT_TRUE(doc->IsProjectModified());
    const std::string moved = Saved();

    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);
    doc->OnEditRedo();
    EXPECT_EQ(Saved(), moved);
}

TEST_F(OriginCommandsTest, DragChosenOnlyStartsTheCrossHair) {
    const std::string before = Saved();
    answer = MoveOriginChoice{true, 0, 0, MIL};
    view->RunCommand(ID_TOOLS_MOVE_ORIGIN);
    EXPECT_EQ(view->CursorMode(), CUR_MOVE_ORIGIN);
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(doc->IsProjectModified());

    // The drop of the drag: the clicked point becomes the origin.
    view->EnterCursorMode(CUR_NONE_SELECTED);
    view->DisplayList()->StopDragging();
    ASSERT_TRUE(OriginCommands(*view).MoveOriginTo(10000000, 10000000));
    EXPECT_EQ(R1(), (Point{0, 0}));
}

TEST_F(OriginCommandsTest, CancelAndAShiftOutOfRangeChangeNothing) {
    const std::string before = Saved();
    answer = std::nullopt;
    view->RunCommand(ID_TOOLS_MOVE_ORIGIN);
    // The board reaches 50 mm to the right: an origin far to its left would push it past
    // the largest coordinate.
    answer = MoveOriginChoice{false, -2140000000, 0, MM};
    view->RunCommand(ID_TOOLS_MOVE_ORIGIN);
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(doc->IsProjectModified());
    EXPECT_EQ(doc->UndoList().ItemCount(), 0);
}

} // namespace
