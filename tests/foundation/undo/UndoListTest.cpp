#include "foundation/undo/UndoList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Tagged : UndoData {
    explicit Tagged(int t) : tag(t) {}
    int tag;
};

/// Records every callback as "u<tag>" (undone) or "d<tag>" (dropped).
struct Journal {
    std::vector<std::string> calls;

    void Add(CUndoList& list, int tag, int size = 10) {
        list.AddItem(
            7, std::make_unique<Tagged>(tag),
            [this](int type, std::unique_ptr<UndoData> data, bool undo) {
                EXPECT_EQ(type, 7);
                auto& record = dynamic_cast<Tagged&>(*data);
                calls.push_back(std::string(undo ? "u" : "d").append(std::to_string(record.tag)));
            },
            size);
    }
};

using Calls = std::vector<std::string>;

TEST(UndoList, UndoesOneEventNewestFirstAndStopsAtItsMarker) {
    Journal journal; // outlives the list, whose destructor still calls back
    CUndoList list(100);
    list.NewEvent();
    journal.Add(list, 1);
    list.NewEvent();
    journal.Add(list, 2);
    journal.Add(list, 3);
    EXPECT_EQ(list.ItemCount(), 5);
    EXPECT_EQ(list.TotalSize(), 30);

    while (list.UndoLastItem() != 0) {
    }
    EXPECT_EQ(journal.calls, (Calls{"u3", "u2"}));
    EXPECT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.TotalSize(), 10);

    CUndoList empty(10);
    EXPECT_EQ(empty.UndoLastItem(), 0);
}

TEST(UndoList, FullListDropsItsOldestEventWhole) {
    Journal journal;
    CUndoList list(4);
    list.NewEvent();
    journal.Add(list, 1);
    journal.Add(list, 2);
    list.NewEvent();
    journal.Add(list, 3); // the list is full: this record first drops the oldest event
    list.NewEvent();
    journal.Add(list, 4);
    EXPECT_EQ(journal.calls, (Calls{"d1", "d2"}));
    EXPECT_EQ(list.ItemCount(), 4);

    while (list.UndoLastItem() != 0) {
    }
    EXPECT_EQ(journal.calls, (Calls{"d1", "d2", "u4"}));
    while (list.UndoLastItem() != 0) {
    }
    EXPECT_EQ(journal.calls, (Calls{"d1", "d2", "u4", "u3"}));
    EXPECT_EQ(list.ItemCount(), 0);
}

// An edit larger than the whole list can hold is not undone at all: undoing its last few
// records alone would leave the board half restored.
TEST(UndoList, EventLargerThanTheListIsDroppedWhole) {
    Journal journal;
    CUndoList list(3);
    list.NewEvent();
    for (int tag = 1; tag <= 5; ++tag)
        journal.Add(list, tag);
    EXPECT_EQ(journal.calls, (Calls{"d1", "d2", "d3", "d4", "d5"}));
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_EQ(list.UndoLastItem(), 0);

    // The next edit is recorded normally again.
    list.NewEvent();
    journal.Add(list, 6);
    EXPECT_EQ(list.UndoLastItem(), 1);
    EXPECT_EQ(journal.calls.back(), "u6");
}

TEST(UndoList, ClearAndDestructorDropEveryRecordOnce) {
    Journal journal;
    {
        CUndoList list(100);
        journal.Add(list, 1); // records before any marker form one event
        journal.Add(list, 2);
        list.NewEvent();
        journal.Add(list, 3);
        list.DropOldestEvent();
        EXPECT_EQ(journal.calls, (Calls{"d1", "d2"}));
        EXPECT_EQ(list.ItemCount(), 2);
        list.Clear();
        EXPECT_EQ(list.ItemCount(), 0);
        EXPECT_EQ(list.TotalSize(), 0);
        list.NewEvent();
        journal.Add(list, 4);
    }
    EXPECT_EQ(journal.calls, (Calls{"d1", "d2", "d3", "d4"}));
}

TEST(UndoList, CallbackMayRecordIntoTheListBeingUndone) {
    Journal journal; // outlives the list, whose destructor still calls back
    CUndoList list(100);
    list.NewEvent();
    list.AddItem(
        1, std::make_unique<Tagged>(1),
        [&](int, std::unique_ptr<UndoData>, bool undo) {
            if (undo)
                journal.Add(list, 99);
        },
        4);
    EXPECT_EQ(list.UndoLastItem(), 1);
    EXPECT_EQ(list.ItemCount(), 2); // the marker and the record the callback made
    EXPECT_EQ(list.UndoLastItem(), 1);
    EXPECT_EQ(journal.calls, (Calls{"u99"}));
}

} // namespace
