/*
 * Checks that undo records bring a text list and its drawing back to an earlier state. A test adds
 * a text, records it as an addition, modification or deletion, changes the board and then undoes
 * one event. It then compares the values, the guids and the number of display elements, which is
 * the stroke count plus one selection rectangle per text.
 */
#include "model/texts/TextList.h"

#include "model/texts/TestFont.h"

#include "foundation/display/DisplayList.h"
#include "foundation/undo/UndoList.h"

#include <gtest/gtest.h>

namespace {

// The undo list is declared last and so destroyed first, which lets its records go while the board
// and the display list still exist.
class TextUndo : public ::testing::Test {
protected:
    /// Records the text as one undo event of the given type.
    void Record(const CText& text, int type) {
        // Opens an event of its own for each record, so that UndoEvent takes back one record at a
        // time.
        undo.NewEvent();
        auto record = board.CreateUndoRecord(text);
        // Read in a statement of its own, because the record is moved away in the call below and
        // the order in which arguments are evaluated is not fixed.
        const int size = record->SizeInBytes();
        undo.AddItem(type, std::move(record), &CTextList::TextUndoCallback, size);
    }
    void UndoEvent() {
        // UndoLastItem does the work in the condition, and 0 ends the event. Two calls of this
        // helper therefore step back through two events.
        while (undo.UndoLastItem() != 0) {
        }
    }
    /// Every element of the board's display list, selection elements included.
    std::size_t ElementCount() const {
        std::size_t n = 0;
        for (int layer = 0; layer < MAX_LAYERS; ++layer)
            n += dlist.GetLayerElements(layer).size();
        return n;
    }

    TestFont test_font;
    CDisplayList dlist{1};
    CTextList board{&dlist, test_font.font.get()};
    CUndoList undo{100};
};

TEST_F(TextUndo, UndoingAnAdditionRemovesTheText) {
    board.AddText(0, 0, 0, false, false, 7, 22000, 2000, "B");
    CText& added = board.AddText(1, 2, 90, true, false, 8, 22000, 2000, "AB");
    // An addition is recorded after it is done, while a modification or deletion has to be
    // recorded before, as long as the old values are there.
    Record(added, UNDO_TEXT_ADD);
    UndoEvent();
    ASSERT_EQ(board.GetNumTexts(), 1u);
    EXPECT_EQ(board.GetText(0).m_str, "B");
    // One stroke of B and its selection rectangle.
    EXPECT_EQ(ElementCount(), 2u);
}

TEST_F(TextUndo, UndoingAModificationRestoresEveryValueAndTheDrawing) {
    CText& text = board.AddText(100, 200, 90, false, false, 7, 22000, 2000, "AB");
    const QUuid guid = text.m_guid;
    // Copied by value because the redraws below rebuild the strokes. Only coordinates are compared
    // later, as the copied element pointers belong to the old drawing.
    const std::vector<stroke> strokes_before = text.Strokes();
    Record(text, UNDO_TEXT_MODIFY);

    // Change every value; the negative flag alone is changed too in its own event.
    board.MoveText(text, -5, 6, 270, true, false, 8);
    text.m_font_size = 44000;
    text.m_stroke_width = 10;
    text.m_str = "A";
    // The three fields above were set directly, which redraws nothing, so the text is drawn here
    // by hand.
    text.Draw(text.DisplayList(), text.StrokeFont());
    Record(text, UNDO_TEXT_MODIFY);
    board.MoveText(text, -5, 6, 270, true, true, 8);

    // Takes back the second event, in which only the negative flag changed. The string stays "A"
    // until the first event is undone too.
    UndoEvent();
    EXPECT_FALSE(text.m_negative);
    EXPECT_EQ(text.m_str, "A");

    UndoEvent();
    ASSERT_EQ(board.GetNumTexts(), 1u);
    // The text is restored in place, so references to it stay valid.
    EXPECT_EQ(&board.GetText(0), &text);
    EXPECT_EQ(text.m_guid, guid);
    const CText expected(nullptr, 100, 200, 90, false, false, 7, 22000, 2000, nullptr, "AB");
    EXPECT_TRUE(text.HasSameValues(expected));
    ASSERT_EQ(text.Strokes().size(), strokes_before.size());
    for (std::size_t i = 0; i < strokes_before.size(); ++i) {
        EXPECT_EQ(text.Strokes()[i].x1, strokes_before[i].x1);
        EXPECT_EQ(text.Strokes()[i].y2, strokes_before[i].y2);
    }
    EXPECT_EQ(dlist.GetLayerElements(7).size(), strokes_before.size());
    EXPECT_EQ(ElementCount(), strokes_before.size() + 1);
}

TEST_F(TextUndo, UndoingADeletionRecreatesTheTextWithItsGuid) {
    CText& text = board.AddText(100, 200, 180, true, true, 12, 22000, 2000, "BA");
    // A stand-alone text with the same values, since the recorded one no longer exists when they
    // are compared.
    const CText copy(nullptr, 100, 200, 180, true, true, 12, 22000, 2000, nullptr, "BA");
    const QUuid guid = text.m_guid;
    Record(text, UNDO_TEXT_DELETE);
    board.RemoveText(&text);
    ASSERT_EQ(ElementCount(), 0u);

    UndoEvent();
    ASSERT_EQ(board.GetNumTexts(), 1u);
    const CText& back = board.GetText(0);
    EXPECT_EQ(back.m_guid, guid);
    EXPECT_TRUE(back.HasSameValues(copy));
    // The text is a new object, but whoever kept the guid can still find it.
    EXPECT_EQ(board.GetTextByGuid(guid), &back);
    EXPECT_EQ(ElementCount(), back.Strokes().size() + 1);
}

TEST_F(TextUndo, DroppedRecordsAndUnknownTypesChangeNothing) {
    CText& text = board.AddText(100, 200, 0, false, false, 7, 22000, 2000, "A");
    Record(text, UNDO_TEXT_ADD);
    // Clearing must not run the callback: for a record of type UNDO_TEXT_ADD that would remove the
    // text.
    undo.Clear(); // the record is let go unused
    Record(text, 4);
    UndoEvent();
    ASSERT_EQ(board.GetNumTexts(), 1u);
    EXPECT_EQ(ElementCount(), 3u); // two strokes and the selection rectangle
    // A record whose text has gone since changes nothing either.
    Record(text, UNDO_TEXT_MODIFY);
    board.RemoveAllTexts();
    UndoEvent();
    EXPECT_EQ(board.GetNumTexts(), 0u);

    CText& again = board.AddText(1, 1, 0, false, false, 7, 22000, 2000, "B");
    // Undoing an addition whose text is already gone finds nothing to remove and must not fail.
    Record(again, UNDO_TEXT_ADD);
    board.RemoveText(&again);
    UndoEvent();
    EXPECT_EQ(board.GetNumTexts(), 0u);
}

} // namespace
