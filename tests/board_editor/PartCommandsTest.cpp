// The part, pad and text commands run by id on a selection of the edit board: each changes
// the model as it should, undo gives back the saved file byte for byte, and redo the edited
// one.

#include "EditBoardFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/PartCommands.h"
#include "board_editor/TextCommands.h"

#include <functional>

namespace {

/// The dialogs answer with fixed choices, and record that they were asked.
void AnswerDialogs(CCorvaneView& view, int& asked) {
    // The lambdas hold asked by reference, so the caller's counter must live as long as a command
    // may open one of these dialogs. RunCase keeps it in a local and installs fresh answers for
    // each case.
    BoardDialogs& d = view.Dialogs();
    d.part_text = [&asked](const PartTextValues& start, bool, const PartTextFits&, Prompter&) {
        ++asked;
        PartTextValues v = start;
        v.height = 1270000;
        v.width = 200000;
        v.set_width = true;
        // Flipping the flag, instead of setting it, makes the answer a change whatever the text
        // showed before.
        v.visible = !start.visible;
        return std::optional(v);
    };
    // One dialog serves both adding and editing; new_text tells which. A new text gets every value
    // fixed here, while an edited one keeps what it had except for the changes below, so "REV A"
    // becomes "REV A-2".
    d.add_text = [&asked](const AddTextSetup& setup, Prompter&) {
        ++asked;
        AddTextValues v = setup.values;
        if (setup.new_text) {
            v.str = "NEW";
            v.height = 2540000;
            v.width = 254000;
            v.layer = 8;
            v.x = 12700000;
            v.y = 25400000;
        } else {
            v.str += "-2";
            v.x += 2540000;
            v.angle = 180;
            v.mirror = true;
        }
        // Without dragging, the text goes in at the given position and the command is complete
        // when RunCommand returns.
        v.drag = false;
        return std::optional(v);
    };
    d.assign_net = [&asked](const CNetList&) {
        ++asked;
        return std::optional<std::string>("DIS");
    };
}

// One row of the table. The functions get the fixture as an argument and reach its members through
// EditBoardTest&, so the helpers they use have to be public there.
struct CommandCase {
    const char* name;
    std::function<void(EditBoardTest&)> select;
    int command;
    std::vector<PromptAnswer> answers;
    /// The model after the command.
    std::function<void(EditBoardTest&)> check;
};

} // namespace

class PartCommandsTest : public EditBoardTest {
protected:
    // Runs one row on a fresh board: select, command, check, then undo, redo and undo again. An
    // ASSERT that fails here leaves only this function, so the remaining rows still run.
    void RunCase(const CommandCase& c) {
        SCOPED_TRACE(c.name);
        OpenEditBoard();
        int asked = 0;
        AnswerDialogs(*view, asked);
        // Taken before the selection, so the undo is measured against the board as opened.
        const std::string before = Saved();
        c.select(*this);
        // The answers are queued in the order the prompts will come, and before the command, which
        // asks while it runs.
        for (PromptAnswer answer : c.answers)
            prompter.Script({answer});
        ASSERT_TRUE(view->RunCommand(c.command));
        c.check(*this);
        const std::string after = Saved();
        // Guards against a command that does nothing, for which the comparisons after undo and
        // redo would hold anyway.
        EXPECT_NE(after, before);
        EXPECT_TRUE(doc->IsProjectModified());
        doc->OnEditUndo();
        EXPECT_EQ(Saved(), before);
        doc->OnEditRedo();
        EXPECT_EQ(Saved(), after);
        // The second undo shows that redo left an event that can itself be undone.
        doc->OnEditUndo();
        EXPECT_EQ(Saved(), before);
        // Every command may leave one event only: with two, this undo would still leave one in the
        // list.
        EXPECT_EQ(doc->UndoList().ItemCount(), 0);
    }
};

TEST_F(PartCommandsTest, EachCommandIsUndoneAndRedoneByteForByte) {
    // These helpers make the select function of a row. They capture the pointer by value, which is
    // enough because each row passes a string literal; a reference to the parameter would dangle
    // once the helper returns.
    const auto part = [](const char* ref) {
        return [ref](EditBoardTest& t) { t.SelectPart(ref); };
    };
    // value picks the text: true for the part's value, false for its reference.
    const auto ref_text = [](const char* ref, bool value) {
        return [ref, value](EditBoardTest& t) { t.SelectPartText(ref, value); };
    };
    // pin is the index in the part's pin array, counted from 0, so 4 on U1 is the pin named "5".
    const auto pad = [](const char* ref, int pin) {
        return [ref, pin](EditBoardTest& t) { t.SelectPad(ref, pin); };
    };
    const auto text = [](std::size_t i) { return [i](EditBoardTest& t) { t.SelectText(i); }; };
    const auto nothing = [](EditBoardTest& t) { t.view->ClearSelection(); };
    // Part angles turn by 90 and stay from 0 to 270: clockwise takes 0 to 90, while
    // counterclockwise takes 90 to 0 and 0 round to 270.
    const CommandCase cases[] = {
        {"rotate cw",
         part("U1"),
         ID_PART_ROTATE_CW,
         {},
         [](EditBoardTest& t) { EXPECT_EQ(t.Part("U1").angle, 90); }},
        {"rotate ccw",
         part("R1"),
         ID_PART_ROTATE_CCW,
         {},
         [](EditBoardTest& t) { EXPECT_EQ(t.Part("R1").angle, 0); }},
        {"rotate ccw from 0",
         part("U1"),
         ID_PART_ROTATE_CCW,
         {},
         [](EditBoardTest& t) { EXPECT_EQ(t.Part("U1").angle, 270); }},
        {"change side",
         part("C1"),
         ID_PART_CHANGE_SIDE,
         {},
         [](EditBoardTest& t) { EXPECT_EQ(t.Part("C1").side, 1); }},
        {"glue",
         part("R2"),
         ID_PART_GLUE,
         {},
         [](EditBoardTest& t) { EXPECT_TRUE(t.Part("R2").glued); }},
        {"unglue",
         part("R3"),
         ID_PART_UNGLUE,
         {},
         [](EditBoardTest& t) { EXPECT_FALSE(t.Part("R3").glued); }},
        {"delete, pins leave the nets",
         part("R1"),
         ID_PART_DELETE,
         {PromptAnswer::Yes},
         [](EditBoardTest& t) {
             EXPECT_EQ(t.doc->PartList().FindPart("R1"), nullptr);
             // The net is looked up and dereferenced, so DIS itself must outlive the removal of
             // the pin.
             EXPECT_FALSE(
                 t.doc->NetList().FindNetPinIndex(*t.doc->NetList().FindNet("DIS"), "R1", "2"));
         }},
        // A pin of a part that is not on the board cannot be saved: it goes with the part.
        {"delete keeping the references, pins leave the nets too",
         part("U1"),
         ID_PART_DELETE,
         {PromptAnswer::No},
         [](EditBoardTest& t) {
             EXPECT_EQ(t.doc->PartList().FindPart("U1"), nullptr);
             EXPECT_FALSE(
                 t.doc->NetList().FindNetPinIndex(*t.doc->NetList().FindNet("GND"), "U1", "1"));
         }},
        {"reference rotate cw",
         ref_text("R1", false),
         ID_REF_TEXT_ROTATE_CW,
         {},
         [](EditBoardTest& t) {
             // Only the reference may turn; the value stays at 270 and the part at 90.
             EXPECT_EQ(t.Part("R1").m_ref.angle, 0);
             EXPECT_EQ(t.Part("R1").m_value.angle, 270);
             EXPECT_EQ(t.Part("R1").angle, 90);
         }},
        {"reference rotate ccw",
         ref_text("U1", false),
         ID_REF_TEXT_ROTATE_CCW,
         {},
         [](EditBoardTest& t) { EXPECT_EQ(t.Part("U1").m_ref.angle, 270); }},
        {"value rotate cw",
         ref_text("C1", true),
         ID_VALUE_ROTATE_CW,
         {},
         [](EditBoardTest& t) { EXPECT_EQ(t.Part("C1").m_value.angle, 0); }},
        {"value rotate ccw",
         ref_text("U1", true),
         ID_VALUE_ROTATE_CCW,
         {},
         [](EditBoardTest& t) { EXPECT_EQ(t.Part("U1").m_value.angle, 270); }},
        {"reference properties",
         ref_text("U1", false),
         ID_REF_TEXT_EDIT_PROPERTIES,
         {},
         [](EditBoardTest& t) {
             EXPECT_EQ(t.Part("U1").m_ref.size, 1270000);
             EXPECT_EQ(t.Part("U1").m_ref.w, 200000);
             EXPECT_FALSE(t.Part("U1").m_ref.visible);
             // An invisible reference is not highlighted: nothing stays selected.
             EXPECT_EQ(t.view->CursorMode(), CUR_NONE_SELECTED);
         }},
        {"value size from the part",
         part("R2"),
         ID_PART_SET_VALUE_SIZE_AND_VISIBILITY,
         {},
         [](EditBoardTest& t) {
             EXPECT_EQ(t.Part("R2").m_value.size, 1270000);
             // Size and visibility come from the dialog, but the value's own string must stay as
             // it was.
             EXPECT_EQ(t.Part("R2").value, "47k");
             EXPECT_EQ(t.view->CursorMode(), CUR_PART_SELECTED);
         }},
        {"detach pad",
         pad("U1", 4),
         ID_PAD_DETACH_FROM_NET,
         {},
         [](EditBoardTest& t) {
             // Both ends of the link must go: the net pointer held by the part's pin and the pin's
             // entry in the net.
             EXPECT_EQ(t.Part("U1").m_arrPartPins[4].net, nullptr);
             EXPECT_FALSE(
                 t.doc->NetList().FindNetPinIndex(*t.doc->NetList().FindNet("CTRL"), "U1", "5"));
         }},
        {"attach pad to a net",
         pad("R3", 0),
         ID_PAD_ATTACH_TO_NET,
         {},
         [](EditBoardTest& t) {
             // Compares pointers: the pin must refer to the net in the list, not to a copy of it.
             EXPECT_EQ(t.Part("R3").m_arrPartPins[0].net, t.doc->NetList().FindNet("DIS"));
         }},
        {"text properties",
         text(1),
         ID_TEXT_EDIT_PROPERTIES,
         {},
         [](EditBoardTest& t) {
             const CText& edited = t.doc->TextList().GetText(1);
             EXPECT_EQ(edited.m_str, "REV A-2");
             EXPECT_EQ(edited.m_angle, 180);
             EXPECT_TRUE(edited.m_mirror);
         }},
        {"text delete",
         text(1),
         ID_TEXT_DELETE,
         {},
         [](EditBoardTest& t) { EXPECT_EQ(t.doc->TextList().GetNumTexts(), 2u); }},
        {"text added at its position",
         nothing,
         ID_NONE_ADD_TEXT,
         {},
         [](EditBoardTest& t) {
             // The board has three texts, so the new one is the fourth, at index 3. The count is
             // asserted first because the next lines use that index.
             ASSERT_EQ(t.doc->TextList().GetNumTexts(), 4u);
             EXPECT_EQ(t.doc->TextList().GetText(3).m_str, "NEW");
             // The new text ends up selected, and the selection points at the text stored in the
             // list.
             EXPECT_EQ(t.view->State().m_selText, &t.doc->TextList().GetText(3));
         }},
    };
    for (const CommandCase& c : cases)
        RunCase(c);
}

TEST_F(EditBoardTest, ShowPartCentresOnTheNamedPartOrSaysWhyNot) {
    OpenEditBoard();
    std::string answer = "U1";
    // answer is captured by reference, so assigning it later changes which part the next run looks
    // for.
    view->Dialogs().find_part = [&answer](const CPartList&) { return std::optional(answer); };
    ASSERT_TRUE(view->RunCommand(ID_VIEW_SHOW_PART));
    EXPECT_EQ(view->CursorMode(), CUR_PART_SELECTED);
    ASSERT_NE(view->SelectedPart(), nullptr);
    EXPECT_EQ(view->SelectedPart()->ref_des, "U1");
    EXPECT_TRUE(prompter.messages.empty());

    // Drops U1 first; otherwise the selection left by the first search could be taken for a result
    // of the second.
    view->ClearSelection();
    answer = "NOSUCH";
    view->RunCommand(ID_VIEW_SHOW_PART);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "Sorry, this part doesn't exist");
}

TEST_F(EditBoardTest, TextDialogsAreToldWhichTextsStayWithinTheRangeOfCoordinates) {
    // The commands hand their dialogs the test of the drawn text: a height or a place that
    // would take the strokes beyond the range of a Length is refused there.
    OpenEditBoard();
    // Collects the verdicts of all three dialogs in the order they are opened, two from each.
    std::vector<bool> answers;
    view->Dialogs().part_text = [&](const PartTextValues& start, bool, const PartTextFits& fits,
                                    Prompter&) -> std::optional<PartTextValues> {
        PartTextValues v = start;
        // The unchanged values must fit, which shows that the test does not simply refuse
        // everything.
        answers.push_back(fits(v));
        v.height = 2000000000;
        answers.push_back(fits(v));
        // Returning nothing cancels the dialog, so the oversized height does not reach the model
        // and the next command starts from the same text.
        return std::nullopt;
    };
    view->Dialogs().add_text = [&](const AddTextSetup& setup,
                                   Prompter&) -> std::optional<AddTextValues> {
        AddTextValues v = setup.values;
        v.str = "TEXT";
        answers.push_back(setup.fits(v));
        // This x is 483647 below the largest signed 32-bit number, so the place alone would still
        // fit such a number; it is the width of the drawn text that goes beyond the range.
        v.x = 2147000000;
        answers.push_back(setup.fits(v));
        return std::nullopt;
    };
    SelectPartText("R1", false);
    ASSERT_TRUE(view->RunCommand(ID_REF_TEXT_EDIT_PROPERTIES));
    SelectPartText("R1", true);
    ASSERT_TRUE(view->RunCommand(ID_VALUE_EDIT_PROPERTIES));
    SelectText(0);
    ASSERT_TRUE(view->RunCommand(ID_TEXT_EDIT_PROPERTIES));
    // Each dialog gives true and then false. The six entries also show that each of the three
    // commands opened its dialog once.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, false, true, false}));
}
