// A footprint back from the footprint editor replaces the selected part's footprint: a new
// name goes into the cache, a name other parts use goes through the duplicate-name dialog,
// and a replacement empties the undo list.

#include "EditBoardFixture.h"

#include "board_editor/BoardDialogs.h"
#include "model/footprints/Shape.h"

#include "board_editor/BoardCommandIds.h"
#include "foundation/undo/UndoList.h"

namespace {

// Runs footprint replacements on the edit board, where R1 and R2 both start with footprint 0805,
// so a change to one part can be told from a change to the shared shape.
class FootprintReplaceTest : public EditBoardTest {
protected:
    /// A copy of R1's footprint under `name`, as the footprint editor hands it back.
    std::unique_ptr<CShape> Edited(const std::string& name) {
        auto shape = std::make_unique<CShape>();
        shape->Copy(*Part("R1").shape);
        shape->name = name;
        return shape;
    }

    // Rotates C2 to put something on the undo list, so that finding it empty later proves
    // something. R1 is selected last because the replacement works on the selected part.
    void MakeUndoable() {
        SelectPart("C2");
        view->RunCommand(ID_PART_ROTATE_CW);
        ASSERT_GT(doc->UndoList().ItemCount(), 0);
        SelectPart("R1");
    }
};

TEST_F(FootprintReplaceTest, ANewNameEntersTheCacheAndEmptiesUndo) {
    OpenEditBoard();
    MakeUndoable();
    // One answer for each of the two calls below: the refusal must leave both footprint and undo
    // list alone.
    prompter.Script({PromptAnswer::No, PromptAnswer::Yes});
    view->ReplaceSelectedPartFootprint(*Edited("0805X"));
    EXPECT_EQ(Part("R1").shape->name, "0805");
    EXPECT_GT(doc->UndoList().ItemCount(), 0);

    view->ReplaceSelectedPartFootprint(*Edited("0805X"));
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1],
              "Do you wish to replace the footprint of part \"R1\"\nwith the new footprint "
              "\"0805X\" ?");
    // Compares pointers: the part must use the cache's own shape, since the one passed in is
    // destroyed at the end of its statement.
    EXPECT_EQ(Part("R1").shape, doc->Footprints().at("0805X").get());
    EXPECT_EQ(Part("R2").shape->name, "0805");
    EXPECT_EQ(doc->UndoList().ItemCount(), 0);
    EXPECT_TRUE(doc->IsProjectModified());
    EXPECT_EQ(view->CursorMode(), CUR_PART_SELECTED);
}

TEST_F(FootprintReplaceTest, ANameOtherPartsUseGoesThroughTheDialog) {
    OpenEditBoard();
    std::vector<std::string> explanations;
    std::optional<DuplicateFootprintChoice> answer;
    // Captures `answer` by reference, so each assignment below changes the next reply. It starts
    // empty, which cancels the first replacement even though the question was answered Yes.
    view->Dialogs().duplicate_footprint = [&](const std::string& text, const FootprintCache&,
                                              Prompter&) {
        explanations.push_back(text);
        return answer;
    };
    prompter.Script({PromptAnswer::Yes, PromptAnswer::Yes, PromptAnswer::Yes});
    CShape* cached = doc->Footprints().at("0805").get();
    SelectPart("R1");

    view->ReplaceSelectedPartFootprint(*Edited("0805")); // cancelled
    EXPECT_EQ(Part("R1").shape, cached);

    // With false and a new name, the shape is cached as 0805B for R1 alone, and R2 keeps the old
    // one.
    answer = DuplicateFootprintChoice{false, "0805B"};
    view->ReplaceSelectedPartFootprint(*Edited("0805"));
    EXPECT_EQ(Part("R1").shape, doc->Footprints().at("0805B").get());
    EXPECT_EQ(Part("R2").shape, cached);

    answer = DuplicateFootprintChoice{true, ""};
    SelectPart("R2");
    auto wider = Edited("0805");
    // Marks the copy, so that the overwrite shows in the cached shape.
    wider->author = "edited";
    view->ReplaceSelectedPartFootprint(*wider);
    // Overwriting changes the contents of the cached shape in place; its address stays the same,
    // so pointers held by parts remain good.
    EXPECT_EQ(Part("R2").shape, cached);
    EXPECT_EQ(cached->author, "edited");
    ASSERT_EQ(explanations.size(), 3u);
    EXPECT_EQ(explanations[0], "Warning: A footprint named \"0805\"\r\nis already in use by other "
                               "parts.\r\nLoading this new footprint will overwrite the old "
                               "one\r\nunless you change its name\r\n");
}

} // namespace
