// The status-bar texts of the board view in both units.

#include "board_editor/BoardStatusText.h"

#include "board_editor/CursorModes.h"

#include <gtest/gtest.h>

// Lengths go in as nanometres and the unit only decides how they print: 25400 nm make a mil. So
// 254000 prints as 10.0 mils and -1500000 as -1.500 mm, padded on the left so that both texts come
// out equally long.
TEST(BoardStatusText, CursorPositionAndOffsets) {
    EXPECT_EQ(CursorPositionText('X', 254000, MIL), "X:     10.0");
    EXPECT_EQ(CursorPositionText('Y', -1500000, MM), "Y:   -1.500");
    // The distance is the straight line of a 3-4-5 triangle; in mils it carries one decimal more
    // than dx and dy.
    EXPECT_EQ(CursorDistanceText(76200, 101600, MIL), "dx = 3.0, dy = 4.0, d = 5.00");
    EXPECT_EQ(CursorDistanceText(3000000, 4000000, MM), "dx = 3.000, dy = 4.000, d = 5.000");
    EXPECT_EQ(PositionOffsetText(254000, 0, 76200, -101600, MIL),
              "x = 10.0, y = 0.0, dx = 3.0, dy = -4.0, d = 5.00");
}

TEST(BoardStatusText, ActiveLayer) {
    EXPECT_EQ(ActiveLayerText(12), "Top");
    EXPECT_EQ(ActiveLayerText(13), "Bottom");
    // Inner layers are numbered from the layer after the bottom one: 14 - 13 = 1 and 29 - 13 = 16.
    EXPECT_EQ(ActiveLayerText(14), "Inner 1");
    EXPECT_EQ(ActiveLayerText(29), "Inner 16");
    EXPECT_EQ(ActiveLayerText(11), "");
}

TEST(BoardStatusText, SelectionTexts) {
    SelectionStatusFacts f;
    f.part_ref = "R1";
    f.part_footprint = "0603";
    f.part_position = {254000, 2540000};
    f.part_reported_angle = 270;
    f.part_bottom = true;
    f.sel_id = id(ID_BOARD, 1, 0, ID_SEL_CORNER, 2);
    EXPECT_EQ(SelectionStatusText(CUR_NONE_SELECTED, f), "No selection");
    // The units are still the default, mils: 2540000 / 25400 = 100, printed without trailing
    // zeros, unlike the cursor texts.
    EXPECT_EQ(SelectionStatusText(CUR_PART_SELECTED, f),
              "part R1 \"0603\", x 10, y 100, angle 270, bottom");
    f.units = MM;
    EXPECT_EQ(SelectionStatusText(CUR_PART_SELECTED, f),
              "part R1 \"0603\", x 0.254, y 2.54, angle 270, bottom");
    EXPECT_EQ(SelectionStatusText(CUR_DRAG_PART, f), "Moving part R1");
    // Corners of board outlines count from the sub-index + 2, those of areas + 1.
    EXPECT_EQ(SelectionStatusText(CUR_DRAG_BOARD, f), "Placing corner 4 of board outline");
    EXPECT_EQ(SelectionStatusText(CUR_DRAG_AREA, f), "Placing corner 3 of copper area");
    EXPECT_EQ(SelectionStatusText(CUR_GROUP_SELECTED, f), "Group selected");
    // These modes give an empty text even though the facts are filled in.
    for (int mode : {28, 31, 39, 46, 49, 52, 54, 55})
        EXPECT_EQ(SelectionStatusText(mode, f), "") << mode;
}
