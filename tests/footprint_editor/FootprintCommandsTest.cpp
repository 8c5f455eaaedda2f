// The footprint editor's item commands run through the real view, their dialogs answered by
// the hooks: each takes one snapshot that undo restores exactly and redo reapplies, a
// cancelled dialog changes nothing (Add and Edit Pin keep their rules), the drags of new
// items are taken back by the right button, and the corner, axis and origin rules.

#include "FootprintViewFixture.h"

#include "footprint_editor/FootprintCommandIds.h"
#include "footprint_editor/FootprintCommands.h"

#include <QCursor>

#include <cstring>
#include <functional>
#include <limits>
#include <optional>

namespace {

// Indices in these ids start at 0, so pin "2" has index 1 and the first corner has index 0. The
// stale cases further down use the index just past the end.
const id PIN_2(ID_PART, EDIT_PIN_SEL, 1);
const id CORNER_1(ID_PART, EDIT_OUTLINE, 0, ID_SEL_CORNER, 0);
const id ARC_SIDE(ID_PART, EDIT_OUTLINE, 0, ID_SEL_SIDE, 1);
const id SLANTED_SIDE(ID_PART, EDIT_OUTLINE, 0, ID_SEL_SIDE, 3);
const id SPOT(ID_GLUE, EDIT_MARK_SEL, 0);

class FootprintCommandsTest : public FootprintViewTest {
protected:
    // The coordinates where the tests place items are multiples of this 10 mil spacing, so
    // snapping to the grid leaves them as written.
    FootprintCommandsTest() {
        doc->Options().fp_placement_grid.spacing = Mil(10);
        OpenSmallWithoutDialogs();
    }

    /// The small footprint, with no dialog behind any hook: a test sets those it answers.
    void OpenSmallWithoutDialogs() {
        OpenSmall();
        // Replacing the whole set also drops the hooks of the previous pass through a loop, so a
        // case cannot be answered by another case's dialog.
        view->Dialogs() = FootprintDialogs{};
    }

    // Puts a selection in place without a mouse click. The id is stored without checking that the
    // item exists, which is what allows the stale cases to select missing pins, corners and spots.
    void Select(const id& item, int mode) {
        view->CancelSelection();
        State().m_selId = item;
        view->EnterCursorMode(mode);
    }
    // A text is selected by pointer rather than by id. The pointer refers into the footprint being
    // edited, so it has to be taken again after the footprint is reopened.
    void SelectText() {
        view->CancelSelection();
        State().m_selText = &Fp().texts->GetText(0);
        view->EnterCursorMode(FP_TEXT_SELECTED);
    }

    /// The pin dialog in add mode as it works: a pin "4" at (x, 0) mil, the footprint left
    /// undrawn.
    static std::optional<AddPinResult> AddPinAt(CEditShape& fp, double x_mil, bool drag) {
        padstack pin;
        pin.name = "4";
        pin.x = Mil(x_mil);
        pin.top = pad{PadShape::SQUARE, 0, 0, Mil(40)};
        fp.pins.push_back(pin);
        // The dialog hands the footprint back undrawn, and it is up to the command to draw it
        // again. The "add pin" case checks this by counting four drawn pins.
        fp.Undraw();
        // The result names the first new pin, the number of pins and whether to drag them. The
        // small footprint has three pins, so the added one is index 3.
        return AddPinResult{fp.GetNumPins() - 1, 1, drag};
    }

    // Returns a reference, so assigning to a member sets the hook that the view itself will call.
    FootprintDialogs& D() { return view->Dialogs(); }
};

struct CommandCase {
    const char* name;
    int command;
    // Runs after the footprint is reopened and before its text is recorded, so nothing done here
    // is mistaken for the command's effect.
    std::function<void()> prepare; ///< selects and answers the dialog
    std::function<void(const CEditShape&)> check;
};

TEST_F(FootprintCommandsTest, EveryEditTakesOneSnapshotThatUndoRestoresAndRedoReapplies) {
    // The table is built once, but its lambdas run later, one case at a time. They capture by
    // reference and therefore act on the footprint that is open when the loop reaches them.
    const CommandCase cases[] = {
        {"add pin", ID_FP_ADD_PIN,
         [&] {
             D().add_pin = [](CEditShape& fp, const AddPinRequest& request, Prompter&) {
                 EXPECT_EQ(request.mode, AddPinMode::Add);
                 return AddPinAt(fp, 300, false);
             };
         },
         [](const CEditShape& fp) {
             EXPECT_EQ(fp.GetNumPins(), 4);
             EXPECT_EQ(fp.CountDrawnPins(), 4); // drawn again after the dialog
         }},
        {"edit pin", ID_FP_PAD_EDIT,
         [&] {
             Select(PIN_2, FP_PAD_SELECTED);
             D().add_pin = [](CEditShape& fp, const AddPinRequest& request, Prompter&) {
                 EXPECT_EQ(request.mode, AddPinMode::Edit);
                 EXPECT_EQ(request.pin, 1);
                 fp.pins[1].hole = Mil(20);
                 fp.Undraw();
                 return std::optional(AddPinResult{1, 1, false});
             };
         },
         [](const CEditShape& fp) {
             EXPECT_EQ(fp.pins[1].hole, Mil(20));
             EXPECT_TRUE(fp.IsDrawn());
         }},
        {"delete pin", ID_FP_PAD_DELETE, [&] { Select(PIN_2, FP_PAD_SELECTED); },
         [](const CEditShape& fp) {
             // Removing index 1 moves pin "3" down into its place, which shows that the right pin
             // went and the order was kept.
             ASSERT_EQ(fp.GetNumPins(), 2);
             EXPECT_EQ(fp.pins[1].name, "3");
         }},
        {"arc side to straight", ID_FP_SIDE_CONVERT_TO_STRAIGHT,
         [&] { Select(ARC_SIDE, FP_SIDE_SELECTED); },
         [](const CEditShape& fp) {
             // The side has to start as an arc. On a side that is already straight the written
             // text would not change, and the loop's comparison of before and after would fail.
             EXPECT_EQ(fp.outlines[0].GetSideStyle(1), SideStyle::STRAIGHT);
         }},
        {"side to arc cw", ID_FP_SIDE_CONVERT_TO_ARC_CW,
         [&] { Select(SLANTED_SIDE, FP_SIDE_SELECTED); },
         [](const CEditShape& fp) {
             EXPECT_EQ(fp.outlines[0].GetSideStyle(3), SideStyle::ARC_CW);
         }},
        {"side to arc ccw", ID_FP_SIDE_CONVERT_TO_ARC_CCW,
         [&] { Select(SLANTED_SIDE, FP_SIDE_SELECTED); },
         [](const CEditShape& fp) {
             EXPECT_EQ(fp.outlines[0].GetSideStyle(3), SideStyle::ARC_CCW);
         }},
        {"delete polyline from a corner", ID_FP_CORNER_DELETE_POLYLINE,
         [&] { Select(CORNER_1, FP_CORNER_SELECTED); },
         [](const CEditShape& fp) { EXPECT_TRUE(fp.outlines.empty()); }},
        {"corner position", ID_FP_CORNER_SET_POSITION,
         [&] {
             Select(CORNER_1, FP_CORNER_SELECTED);
             // The hook checks what the dialog is offered: its caption, the editor's units and the
             // corner's present place.
             D().corner_position = [](const QString& caption, Units units, Point now) {
                 EXPECT_EQ(caption, "Corner Position");
                 EXPECT_EQ(units, MIL);
                 EXPECT_EQ(now, (Point{Mil(-100), Mil(-100)}));
                 // The typed point is an absolute position, not an offset: the corner goes from
                 // (-100, -100) to (-120, -130), not to (-220, -230).
                 return std::optional(Point{Mil(-120), Mil(-130)});
             };
         },
         [](const CEditShape& fp) {
             EXPECT_EQ(fp.outlines[0].GetCornerX(0), Mil(-120));
             EXPECT_EQ(fp.outlines[0].GetCornerY(0), Mil(-130));
         }},
        {"delete corner", ID_FP_CORNER_DELETE, [&] { Select(CORNER_1, FP_CORNER_SELECTED); },
         [](const CEditShape& fp) { EXPECT_EQ(fp.outlines[0].CountCorners(), 3); }},
        {"reference text", ID_FP_REF_EDIT,
         [&] {
             D().ref_text = [](const RefTextValues& start, Units) {
                 EXPECT_EQ(start, (RefTextValues{Mil(50), Mil(5)}));
                 return std::optional(RefTextValues{Mil(60), Mil(6)});
             };
         },
         [](const CEditShape& fp) {
             EXPECT_EQ(fp.ref_text.size, Mil(60));
             EXPECT_EQ(fp.ref_text.stroke_width, Mil(6));
             // The reference dialog handles just size and stroke width, so the text must stay at
             // its height of 200 mil.
             EXPECT_EQ(fp.ref_text.y, Mil(200));
         }},
        {"value text", ID_FP_VALUE_EDIT,
         [&] {
             D().fp_text = [](const FpTextSetup& setup, Prompter&) {
                 // One dialog serves free texts and the value, and these flags tell it which. An
                 // existing value arrives with its string, while a new free text arrives without
                 // one.
                 EXPECT_TRUE(setup.is_value && setup.has_string && !setup.is_new);
                 EXPECT_EQ(setup.text, "VALUE");
                 EXPECT_EQ(setup.y, Mil(-200));
                 EXPECT_EQ(setup.height, Mil(40));
                 return std::optional(
                     FpTextValues{false, Mil(10), Mil(-250), Mil(3), Mil(30), 90, "VALUE"});
             };
         },
         [](const CEditShape& fp) {
             // The two structures order their fields differently. The dialog returns drag, x, y,
             // stroke, height, angle and string; the placement holds size, x, y, angle and stroke.
             // Distinct numbers make a swapped pair show up.
             EXPECT_EQ(fp.value_text, (TextPlacement{Mil(30), Mil(10), Mil(-250), 90, Mil(3)}));
         }},
        {"free text", ID_FP_TEXT_EDIT,
         [&] {
             SelectText();
             D().fp_text = [](const FpTextSetup& setup, Prompter&) {
                 EXPECT_EQ(setup.text, "T1");
                 EXPECT_EQ(setup.x, Mil(100));
                 return std::optional(
                     FpTextValues{false, Mil(120), Mil(320), Mil(5), Mil(50), 180, "T2"});
             };
         },
         [](const CEditShape& fp) {
             // An edit replaces the text in place, so the count must still be one.
             ASSERT_EQ(fp.texts->GetNumTexts(), 1u);
             const CText& text = fp.texts->GetText(0);
             EXPECT_EQ(text.m_str, "T2");
             EXPECT_EQ(text.m_angle, 180);
             EXPECT_EQ(text.m_x, Mil(120));
         }},
        {"delete text", ID_FP_TEXT_DELETE, [&] { SelectText(); },
         [](const CEditShape& fp) { EXPECT_EQ(fp.texts->GetNumTexts(), 0u); }},
        {"add text", ID_FP_ADD_TEXT,
         [&] {
             D().fp_text = [](const FpTextSetup& setup, Prompter&) {
                 EXPECT_TRUE(setup.is_new && !setup.has_string && !setup.is_value);
                 return std::optional(
                     FpTextValues{false, Mil(0), Mil(400), Mil(4), Mil(40), 0, "NEW"});
             };
         },
         [](const CEditShape& fp) {
             // A new text goes to the end of the list, which leaves "T1" at index 0, and it gets
             // the footprint text layer without the dialog asking for one.
             ASSERT_EQ(fp.texts->GetNumTexts(), 2u);
             EXPECT_EQ(fp.texts->GetText(1).m_str, "NEW");
             EXPECT_EQ(fp.texts->GetText(1).m_layer, FOOTPRINT_TEXT_LAYER);
         }},
        {"add value", ID_FP_ADD_VALUE,
         [&] {
             D().fp_text = [](const FpTextSetup& setup, Prompter&) {
                 // The command counts as new even though the small footprint already has a value
                 // text, and its result overwrites that placement.
                 EXPECT_TRUE(setup.is_new && setup.is_value);
                 return std::optional(
                     FpTextValues{false, Mil(0), Mil(-300), Mil(5), Mil(45), 270, "VALUE"});
             };
         },
         [](const CEditShape& fp) {
             EXPECT_EQ(fp.value_text, (TextPlacement{Mil(45), 0, Mil(-300), 270, Mil(5)}));
         }},
        {"add spot at a set place", ID_FP_ADD_ADHESIVE,
         [&] {
             D().glue = [](const GlueValues& start, Units) {
                 // The fields are position type, width, x, y and drag. A new spot is offered at
                 // the centroid, (100, 60) mil, with type 0 and no width yet.
                 EXPECT_EQ(start, (GlueValues{0, 0, Mil(100), Mil(60), false}));
                 return std::optional(GlueValues{1, Mil(30), Mil(-50), Mil(70), false});
             };
         },
         [](const CEditShape& fp) {
             ASSERT_EQ(fp.adhesive_spots.size(), 2u);
             EXPECT_EQ(fp.adhesive_spots[1], (glue{GluePosition::Set, Mil(30), Mil(-50), Mil(70)}));
         }},
        {"spot moved onto the centroid", ID_FP_ADHESIVE_EDIT,
         [&] {
             Select(SPOT, FP_ADHESIVE_SELECTED);
             D().glue = [](const GlueValues& start, Units) {
                 EXPECT_EQ(start, (GlueValues{1, Mil(20), Mil(250), Mil(60), false}));
                 // Type 0 ties the spot to the centroid. The typed 999s are therefore ignored in
                 // favour of (100, 60), while the new width of 25 mil is taken.
                 return std::optional(GlueValues{0, Mil(25), Mil(999), Mil(999), false});
             };
         },
         [](const CEditShape& fp) {
             EXPECT_EQ(fp.adhesive_spots[0],
                       (glue{GluePosition::AtCentroid, Mil(25), Mil(100), Mil(60)}));
         }},
        {"delete spot", ID_FP_ADHESIVE_DELETE, [&] { Select(SPOT, FP_ADHESIVE_SELECTED); },
         [](const CEditShape& fp) { EXPECT_TRUE(fp.adhesive_spots.empty()); }},
        {"centroid back to the pads' centre", ID_FP_CENTROID_EDIT,
         [&] {
             D().centroid = [](const CentroidValues& start, Units) {
                 EXPECT_EQ(start, (CentroidValues{1, Mil(100), Mil(60), 0}));
                 // Type 0 asks for the default place, the centre of the pads at (100, 0) mil. The
                 // typed 7s are dropped, but the angle of 180 is kept.
                 return std::optional(CentroidValues{0, Mil(7), Mil(7), 180});
             };
         },
         [](const CEditShape& fp) {
             EXPECT_EQ(fp.centroid, (Centroid{CentroidType::Default, Mil(100), 0, 180}));
         }},
        {"rotate axis", ID_FP_CENTROID_ROTATE_AXIS, [] {},
         [](const CEditShape& fp) { EXPECT_EQ(fp.centroid.angle, 90); }},
        {"typed origin", ID_FP_NONE_MOVE_ORIGIN,
         [&] {
             doc->Options().units = MM;
             D().move_origin = [](Units units, Prompter&) {
                 EXPECT_EQ(units, MM); // the board's units, not the editor's
                 return std::optional(OriginChoice{false, Mil(100), Mil(-50)});
             };
         },
         [](const CEditShape& fp) {
             // Moving the origin to (100, -50) subtracts that point from the coordinates. Pin 0
             // goes from (0, 0) to (-100, 50), the corner from -100 to -200 in x, and the text and
             // the centroid from 100 to 0.
             EXPECT_EQ(fp.pins[0].x, Mil(-100));
             EXPECT_EQ(fp.pins[0].y, Mil(50));
             EXPECT_EQ(fp.outlines[0].GetCornerX(0), Mil(-200));
             EXPECT_EQ(fp.texts->GetText(0).m_x, 0);
             EXPECT_EQ(fp.centroid.x, 0);
         }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening gives the case a fresh footprint and an empty undo history, without which the
        // count of exactly one snapshot below would not hold.
        OpenSmallWithoutDialogs();
        c.prepare();
        const std::string before = Written();
        ASSERT_TRUE(view->RunCommand(c.command));
        c.check(Fp());
        const std::string after = Written();
        // Guards against a command that takes a snapshot and then does nothing, for which undo and
        // redo would pass trivially.
        EXPECT_NE(after, before);
        EXPECT_EQ(view->UndoCount(), 1);
        EXPECT_TRUE(doc->IsFootprintModified());
        // Undo and redo are compared by the whole written footprint, so a change to a field that
        // the case's own check does not look at is found as well.
        view->OnEditUndo();
        EXPECT_EQ(Written(), before);
        view->OnEditRedo();
        EXPECT_EQ(Written(), after);
    }
}

TEST_F(FootprintCommandsTest, ACancelledDialogChangesNothingButAddAndEditPinKeepTheirSnapshot) {
    const struct {
        const char* name;
        int command;
        std::function<void()> prepare;
    } cancelled[] = {
        {"add text", ID_FP_NONE_ADD_TEXT,
         [&] { D().fp_text = [](const FpTextSetup&, Prompter&) { return std::nullopt; }; }},
        {"value", ID_FP_VALUE_EDIT,
         [&] { D().fp_text = [](const FpTextSetup&, Prompter&) { return std::nullopt; }; }},
        {"reference", ID_FP_REF_EDIT,
         [&] { D().ref_text = [](const RefTextValues&, Units) { return std::nullopt; }; }},
        {"corner", ID_FP_CORNER_SET_POSITION,
         [&] {
             Select(CORNER_1, FP_CORNER_SELECTED);
             D().corner_position = [](const QString&, Units, Point) { return std::nullopt; };
         }},
        {"centroid", ID_FP_CENTROID_EDIT,
         [&] { D().centroid = [](const CentroidValues&, Units) { return std::nullopt; }; }},
        {"spot", ID_FP_ADHESIVE_EDIT,
         [&] {
             Select(SPOT, FP_ADHESIVE_SELECTED);
             D().glue = [](const GlueValues&, Units) { return std::nullopt; };
         }},
        {"origin", ID_FP_TOOLS_MOVE_ORIGIN,
         [&] { D().move_origin = [](Units, Prompter&) { return std::nullopt; }; }},
        // Nothing to edit: the selection names no item of the footprint.
        {"stale pin", ID_FP_PAD_DELETE,
         [&] {
             // The small footprint has pins 0 to 2, so index 3 is the first that does not exist.
             Select({ID_PART, EDIT_PIN_SEL, 3}, 1);
         }},
        {"stale corner", ID_FP_CORNER_DELETE,
         [&] {
             // The outline has four corners, and index 4 is one past the last.
             Select({ID_PART, EDIT_OUTLINE, 0, ID_SEL_CORNER, 4}, FP_CORNER_SELECTED);
         }},
        {"stale spot", ID_FP_ADHESIVE_DELETE,
         [&] {
             Select({ID_GLUE, EDIT_MARK_SEL, 1}, 8);
         }},
    };
    for (const auto& c : cancelled) {
        SCOPED_TRACE(c.name);
        OpenSmallWithoutDialogs();
        c.prepare();
        // The command is still reported as handled. A cancelled dialog or a stale selection is a
        // normal end, not an unknown command.
        ASSERT_TRUE(view->RunCommand(c.command));
        EXPECT_EQ(Written(), Written(small));
        EXPECT_EQ(view->UndoCount(), 0);
        EXPECT_FALSE(doc->IsFootprintModified());
    }

    // Add Pin takes its snapshot before its dialog, and a cancel leaves it there.
    OpenSmallWithoutDialogs();
    D().add_pin = [](CEditShape&, const AddPinRequest&, Prompter&) { return std::nullopt; };
    view->RunCommand(ID_FP_NONE_ADD_PIN);
    EXPECT_EQ(view->UndoCount(), 1);
    EXPECT_EQ(Written(), Written(small));
    // The snapshot left behind equals the current state, so undoing it uses up a step without a
    // visible change.
    view->OnEditUndo();
    EXPECT_EQ(Written(), Written(small));

    // Edit Pin's Cancel is an undo: the footprint as it was, kept for redo, the pin selected.
    OpenSmallWithoutDialogs();
    Select(PIN_2, FP_PAD_SELECTED);
    D().add_pin = [](CEditShape& fp, const AddPinRequest&, Prompter&) {
        // Changes the pin before cancelling, to prove that the command restores the footprint
        // itself and does not rely on the dialog having left it alone.
        fp.pins[1].name = "changed while open";
        return std::optional<AddPinResult>();
    };
    view->RunCommand(ID_FP_PAD_EDIT);
    EXPECT_EQ(Written(), Written(small));
    EXPECT_EQ(view->UndoCount(), 0);
    EXPECT_EQ(view->RedoCount(), 1);
    EXPECT_EQ(Mode(), FP_PAD_SELECTED);
    // The restored footprint must get its selection back too, with the highlight drawn; otherwise
    // the next pin command would have nothing to act on.
    EXPECT_EQ(State().m_selId, PIN_2);
    EXPECT_FALSE(Dlist().GetLayerElements(FP_HILITE).empty());
}

TEST_F(FootprintCommandsTest, ANewItemDraggedToItsPlaceIsTakenBackByTheRightButton) {
    const struct {
        const char* name;
        int command;
        std::function<void()> prepare;
        int drag_mode;
        // The text is the exception with 1: its cancelled drag removes the text but leaves the
        // command's snapshot. The pin and the spots give theirs back.
        int undo_after_cancel; ///< snapshots left once the drag is cancelled
    } cases[] = {
        {"pin", ID_FP_ADD_PIN,
         [&] {
             D().add_pin = [](CEditShape& fp, const AddPinRequest&, Prompter&) {
                 return AddPinAt(fp, 300, true);
             };
         },
         FP_DRAG_PAD, 0},
        {"text", ID_FP_ADD_TEXT,
         [&] {
             D().fp_text = [](const FpTextSetup&, Prompter&) {
                 return std::optional(FpTextValues{true, 0, 0, Mil(4), Mil(40), 0, "NEW"});
             };
         },
         FP_DRAG_TEXT, 1},
        {"spot", ID_FP_ADD_ADHESIVE,
         [&] {
             D().glue = [](const GlueValues&, Units) {
                 return std::optional(GlueValues{1, Mil(30), 0, 0, true});
             };
         },
         FP_DRAG_ADHESIVE, 0},
        {"edited spot", ID_FP_ADHESIVE_EDIT,
         [&] {
             Select(SPOT, FP_ADHESIVE_SELECTED);
             D().glue = [](const GlueValues&, Units) {
                 // The dialog widens the spot from 20 to 40 mil as well as starting the drag.
                 // Cancelling must undo that width too, because the whole footprint is compared
                 // afterwards.
                 return std::optional(GlueValues{1, Mil(40), Mil(250), Mil(60), true});
             };
         },
         FP_DRAG_ADHESIVE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSmallWithoutDialogs();
        c.prepare();
        view->RunCommand(c.command);
        // A right click means something else outside a drag, so the case stops here if the drag
        // did not start.
        ASSERT_EQ(Mode(), c.drag_mode);
        EXPECT_TRUE(Dlist().HasDragImage());
        Click(Px(50, 50), Qt::RightButton);
        EXPECT_FALSE(Dlist().HasDragImage());
        EXPECT_EQ(Written(), Written(small));
        EXPECT_EQ(view->UndoCount(), c.undo_after_cancel);
    }

    // Placed instead, the new pin lands at the click with the one snapshot of the command.
    OpenSmallWithoutDialogs();
    // Reuses the pin's hook from the first entry, so the pin case must stay at the head of the
    // table.
    cases[0].prepare();
    view->RunCommand(ID_FP_ADD_PIN);
    Click(Px(300, 200));
    EXPECT_EQ(Mode(), FP_PAD_SELECTED);
    ASSERT_EQ(Fp().GetNumPins(), 4);
    // The dialog made the pin at (300, 0) mil, and the click at (300, 200) decides where it ends
    // up.
    EXPECT_EQ(Fp().pins[3].x, Mil(300));
    EXPECT_EQ(Fp().pins[3].y, Mil(200));
    EXPECT_EQ(view->UndoCount(), 1);
    view->OnEditUndo();
    EXPECT_EQ(Written(), Written(small));
}

TEST_F(FootprintCommandsTest, ARowBroughtToThePointerStopsAtTheEdgeOfTheCoordinateRange) {
    D().add_pin = [](CEditShape& fp, const AddPinRequest&, Prompter&) {
        // Both coordinates fit a Length, but the distance between them, 4,000,000,000 nm, does
        // not. Arithmetic on the row's spacing in plain Length would overflow.
        for (const Length x : {-2'000'000'000, 2'000'000'000}) {
            padstack& pin = fp.pins.emplace_back();
            pin.name = std::to_string(fp.GetNumPins());
            pin.x = x;
            pin.top = pad{PadShape::ROUND, 0, 0, Mil(50)};
        }
        fp.Undraw();
        // The row starts at index 3, after the three existing pins, and has two pins to drag
        // together.
        return std::optional(AddPinResult{3, 2, true});
    };
    // Read before the command runs, because the command brings the row's first pin to the
    // pointer's position and the check below needs that same point.
    const Point pointer = view->ScreenToPcb(QCursor::pos());
    view->RunCommand(ID_FP_ADD_PIN);
    ASSERT_EQ(Mode(), FP_DRAG_PAD);
    ASSERT_EQ(Fp().GetNumPins(), 5);
    EXPECT_EQ(Fp().pins[3].x, pointer.x);
    // The second pin, 4e9 nm to the right of the first, is kept at the range's end.
    EXPECT_EQ(Fp().pins[4].x, std::numeric_limits<Length>::max());
    Click(Px(50, 50), Qt::RightButton);
    // Cancelling has to remove the whole row, not just the pin that was brought to the pointer.
    EXPECT_EQ(Written(), Written(small));
}

TEST_F(FootprintCommandsTest, AValueOfHeightZeroHasNothingToDragAndStaysAsTyped) {
    // Drag is requested, but text of height 0 has no strokes to show as a drag image. The command
    // then finishes as if drag had not been ticked, with the typed place kept and one snapshot
    // taken.
    D().fp_text = [](const FpTextSetup&, Prompter&) {
        return std::optional(FpTextValues{true, Mil(10), Mil(-300), 0, 0, 0, "VALUE"});
    };
    view->RunCommand(ID_FP_ADD_VALUE);
    EXPECT_EQ(Mode(), FP_NONE_SELECTED);
    EXPECT_FALSE(Dlist().HasDragImage());
    EXPECT_EQ(Fp().value_text, (TextPlacement{0, Mil(10), Mil(-300), 0, 0}));
    EXPECT_TRUE(doc->IsFootprintModified());
    EXPECT_EQ(view->UndoCount(), 1);
    view->OnEditUndo();
    EXPECT_EQ(Written(), Written(small));
}

TEST_F(FootprintCommandsTest, EditPinWithDragMovesThePinFromWhereItStood) {
    Select(PIN_2, FP_PAD_SELECTED);
    D().add_pin = [](CEditShape& fp, const AddPinRequest&, Prompter&) {
        // The dialog may place the pin elsewhere; the drag starts from its old place.
        fp.pins[1].x = Mil(900);
        fp.pins[1].angle = 90;
        fp.pins[1].hole = Mil(20);
        fp.Undraw();
        return std::optional(AddPinResult{1, 1, true});
    };
    view->RunCommand(ID_FP_PAD_EDIT);
    ASSERT_EQ(Mode(), FP_DRAG_PAD);
    // The 900 mil and the 90 degrees typed in the dialog are dropped, and the pin is back at 100
    // mil, unrotated. Changes to the pin itself, such as the 20 mil hole, stay.
    EXPECT_EQ(Fp().pins[1].x, Mil(100));
    EXPECT_EQ(Fp().pins[1].angle, 0);
    Click(Px(100, 150));
    EXPECT_EQ(Fp().pins[1].y, Mil(150));
    EXPECT_EQ(Fp().pins[1].hole, Mil(20));
    // The dialog's snapshot and the placing click's.
    EXPECT_EQ(view->UndoCount(), 2);
    // The first undo takes back the placing click and the second the dialog's changes; stopping
    // after one would leave the new hole size.
    view->OnEditUndo();
    view->OnEditUndo();
    EXPECT_EQ(Written(), Written(small));
}

TEST_F(FootprintCommandsTest, EditPinWithDragCancelledKeepsTheDialogsChangesMarkedModified) {
    // Runs with and without a real change in the dialog, since the cancelled drag must leave the
    // modified mark according to what the dialog did.
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        OpenSmallWithoutDialogs();
        Select(PIN_2, FP_PAD_SELECTED);
        D().add_pin = [changed](CEditShape& fp, const AddPinRequest&, Prompter&) {
            if (changed) {
                // The position is reset by the drag, but the pad width of 70 mil outlives the
                // cancel. That width is what makes the footprint count as modified.
                fp.pins[1].x = Mil(900);
                fp.pins[1].top.width = Mil(70);
            }
            fp.Undraw();
            return std::optional(AddPinResult{1, 1, true});
        };
        view->RunCommand(ID_FP_PAD_EDIT);
        ASSERT_EQ(Mode(), FP_DRAG_PAD);
        Click(Px(100, 150), Qt::RightButton);
        EXPECT_EQ(Mode(), FP_PAD_SELECTED);
        EXPECT_EQ(Fp().pins[1].x, Mil(100));
        EXPECT_EQ(Fp().pins[1].y, 0);
        EXPECT_EQ(doc->IsFootprintModified(), changed);
        // What the board is handed back is what the editor shows.
        const std::unique_ptr<CShape> handed = view->CopyEditedFootprint();
        // An unmodified footprint is handed back as null, so the test must stop on a mismatch
        // before it reads through the pointer.
        ASSERT_EQ(handed != nullptr, changed);
        if (!changed)
            continue;
        EXPECT_EQ(handed->pins[1].top.width, Mil(70));
        // Compares the complete text, so the copy given to the board cannot differ from the
        // footprint on screen in some field not checked above.
        EXPECT_EQ(Written(*handed), Written());
        ASSERT_EQ(view->UndoCount(), 1);
        view->OnEditUndo();
        EXPECT_EQ(Written(), Written(small));
    }
}

/// The small footprint with its outline replaced by one of `corners` corners.
void ReplaceOutline(CShape& fp, int corners, bool closed) {
    CPolyLine& outline = fp.outlines[0];
    // This call places the first corner at (0, 0), so the loop below starts at 1 and adds one
    // corner fewer than asked for.
    outline.BeginPolyline(FP_TOP_SILK, Mil(7), Mil(10), 0, 0, 0);
    // The corners zigzag: (100, 100), (200, 0), (300, 100) mil. Neighbouring corners therefore
    // never share a point.
    for (int k = 1; k < corners; ++k)
        outline.AddCorner(Mil(100 * k), Mil(k % 2 == 0 ? 0 : 100), SideStyle::STRAIGHT, false);
    if (closed)
        outline.CloseContour(SideStyle::STRAIGHT, false);
}

TEST_F(FootprintCommandsTest, DeleteCornerKeepsAClosedOutlineTriangularAndAnOpenOneTwoSided) {
    // The smallest allowed outline is three corners when closed and two when open. Deleting from
    // exactly that size is refused, and one corner more is enough to let it through.
    const struct {
        int corners;
        bool closed;
        bool refused;
    } cases[] = {{3, true, true}, {4, true, false}, {2, false, true}, {3, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.corners << (c.closed ? " closed" : " open"));
        // Changes the source footprint before it is opened, so the new outline is part of the
        // starting state and adds no undo step.
        ReplaceOutline(small, c.corners, c.closed);
        OpenSmallWithoutDialogs();
        const std::string before = Written();
        Select(CORNER_1, FP_CORNER_SELECTED);
        view->RunCommand(ID_FP_CORNER_DELETE);
        EXPECT_EQ(view->UndoCount(), 1); // the snapshot stays even when refused
        if (c.refused) {
            // Matching the full list shows that the refusal is reported once, and it relies on the
            // messages being empty at the start of the pass.
            EXPECT_EQ(prompter.messages, std::vector<std::string>{"Polyline has too few corners"});
            EXPECT_EQ(Written(), before);
            EXPECT_EQ(Mode(), FP_CORNER_SELECTED);
        } else {
            EXPECT_TRUE(prompter.messages.empty());
            EXPECT_EQ(Fp().outlines[0].CountCorners(), c.corners - 1);
            // The deleted corner can no longer be selected, so success ends with no selection,
            // while a refusal above keeps the corner selected.
            EXPECT_EQ(Mode(), FP_NONE_SELECTED);
        }
    }
}

TEST_F(FootprintCommandsTest, TheAxisTurnsByQuarterTurnsBackToZero) {
    std::vector<int> angles;
    for (int k = 0; k < 4; ++k) {
        view->RunCommand(ID_FP_CENTROID_ROTATE_AXIS);
        angles.push_back(Fp().centroid.angle);
    }
    // The fourth turn wraps from 270 to 0 instead of reaching 360. It still takes its own
    // snapshot, although the footprint is then back where it began.
    EXPECT_EQ(angles, (std::vector<int>{90, 180, 270, 0}));
    EXPECT_EQ(view->UndoCount(), 4);
}

TEST_F(FootprintCommandsTest, MoveOriginDragsTheCrossHairOrKeeps101SnapshotsOfTypedMoves) {
    // With drag set, the typed coordinates are left at their defaults, as the place comes from the
    // click.
    D().move_origin = [](Units, Prompter&) { return std::optional(OriginChoice{true}); };
    view->RunCommand(ID_FP_TOOLS_MOVE_ORIGIN);
    EXPECT_EQ(Mode(), FP_DRAG_MOVE_ORIGIN);
    EXPECT_EQ(view->UndoCount(), 0); // the placing click takes the snapshot
    Click(Px(100, 0));
    // The click falls on pin "2" at (100, 0) mil, so that pin becomes the new origin.
    EXPECT_EQ(Fp().pins[1].x, 0);
    EXPECT_EQ(view->UndoCount(), 1);

    // 150 typed moves of 1 mil each; undoing 101 of them reaches the one before the 50th.
    OpenSmallWithoutDialogs();
    D().move_origin = [](Units, Prompter&) {
        return std::optional(OriginChoice{false, Mil(1), 0});
    };
    for (int k = 0; k < 150; ++k)
        view->RunCommand(ID_FP_TOOLS_MOVE_ORIGIN);
    EXPECT_EQ(Fp().pins[0].x, Mil(-150));
    // The history is capped, and the oldest snapshots are the ones dropped: of 150 moves, the
    // first 49 can no longer be undone.
    EXPECT_EQ(view->UndoCount(), FP_MAX_UNDO);
    for (int k = 0; k < FP_MAX_UNDO; ++k)
        view->OnEditUndo();
    // Undoing 101 of the 150 moves leaves 49 in force, hence -49 mil.
    EXPECT_EQ(Fp().pins[0].x, Mil(-49));
    // With the history used up, the undo command must be switched off as well.
    EXPECT_FALSE(undo_enabled);
}

TEST_F(FootprintCommandsTest, AnOriginMoveThatWouldOverflowACoordinateChangesNothing) {
    // 1000 nm short of the limit, which is less than one mil. Moving the origin by 1 mil shifts
    // coordinates 25400 nm the other way, enough to push a value at FAR or -FAR out of range.
    constexpr Length FAR = std::numeric_limits<Length>::max() - 1000;
    // With the origin's y at this value, a corner at y = -100 mil would need a coordinate below
    // the least one.
    constexpr Length MOST = std::numeric_limits<Length>::max();
    // The least value has no positive counterpart in Length, so an offset made by negating it
    // cannot be represented.
    constexpr Length LEAST = std::numeric_limits<Length>::min();
    struct Case {
        const char* name;
        std::function<void(CEditShape&)> place; ///< puts one coordinate near the edge
        Point origin;                           ///< the typed new origin
    };
    // One case for each kind of item that moves with the origin, including the selection
    // rectangle. A range check that skips one of them fails under that item's name.
    const Case cases[] = {
        {"pin", [&](CEditShape& fp) { fp.pins[2].x = FAR; }, {Mil(-1), 0}},
        {"outline corner",
         [&](CEditShape& fp) { fp.outlines[0].SetCornerY(2, -FAR); },
         {0, Mil(1)}},
        {"free text", [&](CEditShape& fp) { fp.texts->GetText(0).m_y = FAR; }, {0, Mil(-1)}},
        {"adhesive spot", [&](CEditShape& fp) { fp.adhesive_spots[0].x = -FAR; }, {Mil(1), 0}},
        {"centroid", [&](CEditShape& fp) { fp.centroid.y = FAR; }, {0, Mil(-1)}},
        {"value text", [&](CEditShape& fp) { fp.value_text.x = FAR; }, {Mil(-1), 0}},
        {"selection rectangle", [&](CEditShape& fp) { fp.sel_rect.right = FAR; }, {Mil(-1), 0}},
        // The typed point itself at the ends of the range.
        {"least x", [](CEditShape&) {}, {LEAST, 0}},
        {"most y", [](CEditShape&) {}, {0, MOST}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSmallWithoutDialogs();
        c.place(Fp());
        // The coordinate was changed behind the view's back, so the drawing has to be rebuilt to
        // match before the command runs.
        view->Redraw();
        const std::string before = Written();
        D().move_origin = [&c](Units, Prompter&) {
            return std::optional(OriginChoice{false, c.origin.x, c.origin.y});
        };
        view->RunCommand(ID_FP_TOOLS_MOVE_ORIGIN);
        EXPECT_EQ(prompter.messages.size(), 1u);
        // The refusal must come before the first item is moved; a footprint shifted in part would
        // differ here.
        EXPECT_EQ(Written(), before);
        EXPECT_EQ(view->UndoCount(), 0);
        EXPECT_FALSE(doc->IsFootprintModified());
    }

    // The drag's placing click: a point too far is refused and the cross-hair stays; a
    // nearer one is taken.
    OpenSmallWithoutDialogs();
    // This pin has 100 mil of room on the left. An origin at x = 200 would push it 100 mil past
    // the limit, while one at -100 moves it to the right, away from it.
    Fp().pins[0].x = LEAST + Mil(100);
    view->Redraw();
    const std::string before = Written();
    D().move_origin = [](Units, Prompter&) { return std::optional(OriginChoice{true}); };
    view->RunCommand(ID_FP_TOOLS_MOVE_ORIGIN);
    Click(200, 0);
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(view->UndoCount(), 0);
    // A refused click does not end the drag, so the user can choose a nearer point without
    // starting the command again.
    EXPECT_EQ(Mode(), FP_DRAG_MOVE_ORIGIN);
    Click(-100, 0);
    EXPECT_EQ(Mode(), FP_NONE_SELECTED);
    // Pin "2" was at 100 mil, and an origin at -100 puts it at 200.
    EXPECT_EQ(Fp().pins[1].x, Mil(200));
    EXPECT_EQ(view->UndoCount(), 1);
    // Still the one message from the refused click: the accepted one adds none.
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(FootprintCommandsTest, HoleAndSlotOnlyShowTheirDialogs) {
    // These stay empty unless the hooks run, so the check further down proves that both dialogs
    // were really shown.
    std::optional<HoleValues> hole_start;
    std::optional<SlotValues> slot_start;
    D().hole = [&](const HoleValues& start, Units) {
        hole_start = start;
        // Returns an accepted result with real sizes, so the unchanged footprint below cannot be
        // put down to a cancel.
        return std::optional(HoleValues{true, false, Mil(30), Mil(5), Mil(5)});
    };
    D().slot = [&](const SlotValues& start, Units) {
        slot_start = start;
        return std::optional(SlotValues{true, false, 90, Mil(30), Mil(100), 0, 0});
    };
    view->RunCommand(ID_FP_ADD_HOLE);
    view->RunCommand(ID_FP_ADD_SLOT);
    ASSERT_TRUE(hole_start && slot_start);
    EXPECT_EQ(hole_start->diameter, 0);
    EXPECT_FALSE(slot_start->plated);
    EXPECT_TRUE(slot_start->drag);
    EXPECT_EQ(Written(), Written(small));
    EXPECT_EQ(view->UndoCount(), 0);
}

TEST(FootprintCommandTable, EveryCommandIdHasItsTextAndHandler) {
    // Adding a command means extending this list as well as the command table.
    const int ids[] = {ID_FP_ADD_PIN,
                       ID_FP_NONE_ADD_PIN,
                       ID_FP_ADD_POLYLINE,
                       ID_FP_NONE_ADD_POLYLINE,
                       ID_FP_ADD_TEXT,
                       ID_FP_NONE_ADD_TEXT,
                       ID_FP_ADD_VALUE,
                       ID_FP_ADD_ADHESIVE,
                       ID_FP_ADD_HOLE,
                       ID_FP_ADD_SLOT,
                       ID_FP_PAD_MOVE,
                       ID_FP_PAD_EDIT,
                       ID_FP_PAD_DELETE,
                       ID_FP_SIDE_INSERT_CORNER,
                       ID_FP_SIDE_CONVERT_TO_STRAIGHT,
                       ID_FP_SIDE_CONVERT_TO_ARC_CW,
                       ID_FP_SIDE_CONVERT_TO_ARC_CCW,
                       ID_FP_SIDE_DELETE_POLYLINE,
                       ID_FP_CORNER_MOVE,
                       ID_FP_CORNER_SET_POSITION,
                       ID_FP_CORNER_DELETE,
                       ID_FP_CORNER_DELETE_POLYLINE,
                       ID_FP_REF_MOVE,
                       ID_FP_REF_EDIT,
                       ID_FP_TEXT_DELETE,
                       ID_FP_TEXT_MOVE,
                       ID_FP_TEXT_EDIT,
                       ID_FP_CENTROID_EDIT,
                       ID_FP_CENTROID_MOVE,
                       ID_FP_CENTROID_ROTATE_AXIS,
                       ID_FP_ADHESIVE_EDIT,
                       ID_FP_ADHESIVE_MOVE,
                       ID_FP_ADHESIVE_DELETE,
                       ID_FP_VALUE_EDIT,
                       ID_FP_VALUE_MOVE,
                       ID_FP_TOOLS_MOVE_ORIGIN,
                       ID_FP_NONE_MOVE_ORIGIN,
                       ID_FP_TOOLS_FOOTPRINT_WIZARD,
                       ID_FP_TOOLS_MAKE_PDF,
                       ID_FP_VIEW_ENTIRE_FOOTPRINT,
                       ID_FP_FILE_IMPORT,
                       ID_FP_FILE_SAVE_AS,
                       ID_FP_FILE_NEW,
                       ID_FP_FILE_CLOSE,
                       ID_FP_FILE_RETURN,
                       ID_FP_NONE_RETURN_TO_PCB,
                       ID_FP_EDIT_UNDO,
                       ID_FP_EDIT_REDO};
    // Equal sizes, together with a row found for each id below, mean that the table has no row
    // beyond the ones listed here.
    EXPECT_EQ(FootprintCommandRows().size(), std::size(ids));
    for (const int command : ids) {
        const FootprintCommandRow* row = FindFootprintCommand(command);
        // Has to stop the test, since the next lines read through the row.
        ASSERT_NE(row, nullptr) << command;
        EXPECT_NE(row->handler, nullptr) << command;
        EXPECT_GT(std::strlen(row->text), 0u) << command;
    }
    EXPECT_EQ(FindFootprintCommand(0), nullptr);
    EXPECT_STREQ(FindFootprintCommand(ID_FP_CORNER_SET_POSITION)->text, "Set Position");
    // The ampersand marks the menu's access key, and the text after the tab is shown as the
    // shortcut.
    EXPECT_STREQ(FindFootprintCommand(ID_FP_EDIT_UNDO)->text, "&Undo\tCtrl+Z");
}

} // namespace
