// The moves of the save footprints to library list: each case starts from rows 0..n-1 with
// some selected and names the order and the selection afterwards.

#include "footprint_editor/dialogs/SaveLibRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Move = void (*)(SaveLibRows&);

// Runs the list moves through one table, with two further cases for equal texts and for sorting.
// Rows builds the starting list and flags the chosen rows, a function pointer applies one move in
// place, and the loop walks the list once to collect order and selection. The data of a row is its
// starting index, so it names the row wherever a move has put it, and the expected lists are
// written in those indexes, not in positions.
struct MoveCase {
    const char* what;
    Move move;
    int rows;
    std::vector<int> selected;
    std::vector<int> order;
    /// The data of the rows selected afterwards, in row order.
    std::vector<int> selected_after;
};

// The indexes in selected must lie below count, since the subscript does no bounds check.
SaveLibRows Rows(int count, const std::vector<int>& selected) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("fp" + std::to_string(i));
    SaveLibRows rows = MakeSaveLibRows(names);
    for (int i : selected)
        rows[static_cast<std::size_t>(i)].selected = true;
    return rows;
}

TEST(SaveLibRulesTest, MovesGiveTheOrderAndKeepTheSelection) {
    // Rows already against the end stay there: with 0, 1 and 3 selected, up leaves 0 and 1 in
    // place and lets 3 pass 2, which gives 0 1 3 2 4.
    const MoveCase cases[] = {
        {"top with 2 and 5 of six", MoveSelectedToTop, 6, {2, 5}, {2, 5, 0, 1, 3, 4}, {2, 5}},
        {"up with 2 and 3 of six", MoveSelectedUp, 6, {2, 3}, {0, 2, 3, 1, 4, 5}, {2, 3}},
        {"down with 2 and 3 of six", MoveSelectedDown, 6, {2, 3}, {0, 1, 4, 2, 3, 5}, {2, 3}},
        {"bottom with 0 and 2 of five", MoveSelectedToBottom, 5, {0, 2}, {1, 3, 4, 0, 2}, {0, 2}},
        {"up with 0, 1 and 3", MoveSelectedUp, 5, {0, 1, 3}, {0, 1, 3, 2, 4}, {0, 1, 3}},
        {"up with the first row", MoveSelectedUp, 3, {0}, {0, 1, 2}, {0}},
        {"down with the last row", MoveSelectedDown, 3, {2}, {0, 1, 2}, {2}},
        {"down with the last two rows", MoveSelectedDown, 4, {2, 3}, {0, 1, 2, 3}, {2, 3}},
        {"top with none", MoveSelectedToTop, 3, {}, {0, 1, 2}, {}},
        {"up with none", MoveSelectedUp, 3, {}, {0, 1, 2}, {}},
        {"down with none", MoveSelectedDown, 3, {}, {0, 1, 2}, {}},
        {"bottom with none", MoveSelectedToBottom, 3, {}, {0, 1, 2}, {}},
        {"delete with none", DeleteSelected, 3, {}, {0, 1, 2}, {}},
        {"delete with 0 and 2", DeleteSelected, 4, {0, 2}, {1, 3}, {}},
        {"down with every row", MoveSelectedDown, 3, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},
        {"up on an empty list", MoveSelectedUp, 0, {}, {}, {}},
        {"down on an empty list", MoveSelectedDown, 0, {}, {}, {}},
        {"bottom on an empty list", MoveSelectedToBottom, 0, {}, {}, {}},
    };
    for (const MoveCase& c : cases) {
        SaveLibRows rows = Rows(c.rows, c.selected);
        c.move(rows);
        std::vector<int> order;
        std::vector<int> selected;
        for (const SaveLibRow& row : rows) {
            order.push_back(row.data);
            // Text and data must travel together. A move that carried the data without its text
            // would pass the order check and fail here.
            EXPECT_EQ(row.text, "fp" + std::to_string(row.data)) << c.what;
            if (row.selected)
                selected.push_back(row.data);
        }
        EXPECT_EQ(order, c.order) << c.what;
        EXPECT_EQ(selected, c.selected_after) << c.what;
    }
}

TEST(SaveLibRulesTest, RowsOfTheSameTextStayApartThroughMoves) {
    SaveLibRows rows = MakeSaveLibRows({"R", "C", "R", "U"});
    rows[2].selected = true;
    // The data now reads 2 0 1 3, so the two R rows are neighbours and their text cannot tell them
    // apart.
    MoveSelectedToTop(rows);
    ASSERT_EQ(rows[0].text, "R");
    EXPECT_EQ(rows[0].data, 2);
    EXPECT_TRUE(rows[0].selected);
    // The twin that did not move is not selected by the restore.
    EXPECT_EQ(rows[1].data, 0);
    EXPECT_FALSE(rows[1].selected);
    // Row 2 goes from first to last, giving 0 1 3 2, so the first row is again the unselected
    // twin.
    MoveSelectedToBottom(rows);
    EXPECT_EQ(rows.back().data, 2);
    EXPECT_TRUE(rows.back().selected);
    EXPECT_FALSE(rows[0].selected);
}

TEST(SaveLibRulesTest, SortOrdersByTextAndKeepsTwinsAndSelection) {
    SaveLibRows rows = MakeSaveLibRows({"SO8", "DIP8", "SO8", "BGA"});
    rows[2].selected = true;
    SortByText(rows);
    std::vector<int> order;
    for (const SaveLibRow& row : rows)
        order.push_back(row.data);
    // BGA and DIP8 come first, then the SO8 rows with 0 still before 2, which takes a stable sort.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 0, 2}));
    EXPECT_TRUE(rows[3].selected);
    EXPECT_FALSE(rows[2].selected);
}

} // namespace
