/*
 * Checks that an undo record of a part brings back the board as it was. The tests make a record,
 * change the board, take the event back and look at the result, mostly by comparing a text of the
 * whole board. A record of a change or deletion is made before the part is touched, because it has
 * to hold the old state; one of an addition carries a name alone. The undo list owns the records
 * and hands them to the part list's callback.
 */
#include "model/parts/PartUndo.h"

#include "ExchangeBoard.h"

#include "foundation/undo/UndoList.h"

#include <gmock/gmock.h>

namespace {

using namespace part_records;

using ::testing::HasSubstr;

/// U1, a three-pin part with long texts, on a net of a long name and on GND; its other pin is
/// on no net. The board is drawn.
struct UndoBoard : ExchangeBoard {
    UndoBoard() : ExchangeBoard(true) {
        const CShape& dip = AddFootprint("DIP3", 3);
        AddFootprint("SO2", 2);
        Net(LONG_NET, {{"U1", "1"}, {"R5", "1"}});
        Net("GND", {{"U1", "3"}});
        // `dip` is still valid after SO2 was added, since the cache holds its footprints through
        // pointers.
        cpart& u1 = *parts.AddPart(&dip, "U1", std::string(70, 'p'), 100, 200, 1, 90, true, true);
        parts.SetValue(u1, std::string(60, 'v'), 1, 2, 270, 30 * mil, 3 * mil, true);
        parts.ResizeRefText(u1, 44 * mil, 4 * mil, false);
        // The nets named U1's pins before the part existed, so the two are joined last.
        nets.LinkPartToNets(u1);
    }

    cpart& U1() { return *parts.FindPart("U1"); }

    // The element count catches a drawing element left over or lost where the texts of parts and
    // nets agree.
    std::string State() {
        return DescribeParts() + DescribeNets() + fmt::format("{} elements\n", ElementCount());
    }

    /// Records the part as one undo event.
    void Record(const cpart* part, int type, std::optional<std::string_view> name = {}) {
        undo.NewEvent();
        auto record = parts.MakePartUndoRecord(part, name);
        // Read before the call below: arguments are evaluated in no fixed order, and the move may
        // empty `record` first.
        const int size = record->SizeInBytes();
        undo.AddItem(type, std::move(record), &CPartList::PartUndoCallback, size);
    }

    void UndoEvent() {
        // Goes on until the list answers 0, so a test that recorded two events calls this twice.
        while (undo.UndoLastItem() != 0) {
        }
    }

    /// A new footprint object under an old name; the one it replaces is freed.
    void ReplaceInCache(const std::string& name, int pins) { AddFootprint(name, pins); }

    inline static const std::string LONG_NET = std::string(45, 'n');
    // As a member of the derived struct it is destroyed before the base's lists, so records left
    // in it go first.
    CUndoList undo{100};
};

TEST(PartUndo, UndoingAChangeRestoresThePartInTheNetsToo) {
    UndoBoard b;
    const std::string before = b.State();
    const std::string new_name(48, 'U');
    // The record gets the name the part will bear after the change: undo finds it under the 48
    // letters and gives it back "U1".
    b.Record(&b.U1(), UNDO_PART_MODIFY, new_name);
    cpart& u1 = b.U1();
    b.nets.RenamePartInNets("U1", new_name);
    b.parts.RenamePart(u1, new_name);
    b.parts.PartFootprintChanged(u1, b.cache["SO2"].get());
    b.parts.MovePart(u1, -7, -8, 180, 0);
    b.parts.SetValue(u1, "other", 0, 0, 0, 0, 0, false);
    b.parts.ResizeRefText(u1, 1, 1, true);
    u1.glued = false;
    u1.visible = false;
    u1.package = "SO2";
    b.parts.SetPinNet(u1, 1, b.nets.FindNet("GND"));
    // Without this the comparison after the undo would also pass if nothing had been changed.
    ASSERT_NE(b.State(), before);

    b.UndoEvent();
    EXPECT_EQ(b.State(), before);
}

// The record names its footprint; a footprint the cache dropped is not reached through a
// stale pointer.
TEST(PartUndo, TheFootprintIsFoundAgainByName) {
    for (const bool re_added : {true, false}) {
        SCOPED_TRACE(re_added);
        UndoBoard b;
        const std::string before = b.State();
        b.Record(&b.U1(), UNDO_PART_MODIFY);
        b.parts.PartFootprintChanged(b.U1(), b.cache["SO2"].get());
        if (re_added)
            b.ReplaceInCache("DIP3", 3);
        else
            b.cache.erase("DIP3");

        b.UndoEvent();
        if (re_added) {
            EXPECT_EQ(b.U1().shape, b.cache["DIP3"].get());
            EXPECT_EQ(b.State(), before);
        } else {
            // The part does not keep SO2 either, the footprint it had when the undo ran.
            EXPECT_EQ(b.U1().shape, nullptr);
            EXPECT_TRUE(b.U1().m_arrPartPins.empty());
        }
    }
}

TEST(PartUndo, UndoingADeletionMakesThePartAgain) {
    for (const bool in_cache : {true, false}) {
        SCOPED_TRACE(in_cache);
        UndoBoard b;
        const std::string before = b.State();
        b.Record(&b.U1(), UNDO_PART_DELETE);
        // The nets let go first, while the part they are asked about still exists.
        b.nets.DisconnectPartFromNets(b.U1(), true);
        b.parts.RemovePart(b.U1());
        if (in_cache)
            b.ReplaceInCache("DIP3", 3);
        else
            b.cache.erase("DIP3");

        b.UndoEvent();
        ASSERT_EQ(b.parts.GetNumParts(), 1);
        if (in_cache) {
            EXPECT_EQ(b.State(), before);
        } else {
            // Without its footprint the part keeps everything but its pins.
            const cpart& u1 = b.U1();
            EXPECT_EQ(u1.shape, nullptr);
            EXPECT_EQ(u1.value, std::string(60, 'v'));
            EXPECT_EQ(u1.package, std::string(70, 'p'));
            EXPECT_EQ((std::tuple{u1.x, u1.y, u1.side, u1.angle, u1.glued}),
                      (std::tuple{100, 200, 1, 90, true}));
            EXPECT_EQ(u1.m_ref.size, 44 * mil);
        }
    }
}

TEST(PartUndo, UndoingAnAdditionRemovesThePartAndItsNetPins) {
    UndoBoard b;
    b.Net("N9", {{"U9", "1"}, {"U1", "2"}});
    cpart& u9 = *b.parts.AddPart(b.cache["SO2"].get(), "U9", "SO2", 0, 0, 0, 0, true, false);
    b.nets.LinkPartToNets(u9);
    // An added part has no earlier state, so the part is null and the name tells which one to
    // remove.
    b.Record(nullptr, UNDO_PART_ADD, "U9");

    b.UndoEvent();
    EXPECT_EQ(b.parts.FindPart("U9"), nullptr);
    EXPECT_EQ(b.parts.GetNumParts(), 1);
    EXPECT_THAT(b.DescribeNets(), HasSubstr("N9: U1.2->U1\n"));
}

TEST(PartUndo, ARecordWhosePartIsGoneOrThatIsDroppedChangesNothing) {
    UndoBoard b;
    const std::string before = b.State();
    b.Record(nullptr, UNDO_PART_ADD, "NOT_THERE");
    // U1 exists, but undo looks for the name given here and must not fall back on the part
    // recorded.
    b.Record(&b.U1(), UNDO_PART_MODIFY, "NOT_THERE");
    b.UndoEvent();
    b.UndoEvent();
    EXPECT_EQ(b.State(), before);

    b.Record(&b.U1(), UNDO_PART_DELETE);
    b.Record(nullptr, UNDO_PART_ADD, "U1");
    // Dropping records must not run them: undoing the second would remove U1.
    b.undo.Clear();
    EXPECT_EQ(b.State(), before);
}

} // namespace
