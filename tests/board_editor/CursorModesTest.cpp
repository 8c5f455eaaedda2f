// The groups of cursor modes and the grid each drag snaps to.

#include "board_editor/CursorModes.h"

#include <gtest/gtest.h>

// Checks the edges of the mode ranges, then the grid of each mode from 0 to 56. Modes 1 to 19 are
// selections and 21 to 55 are drags, while 20 is neither.
TEST(CursorModes, GroupsByRange) {
    EXPECT_TRUE(IsNoSelection(0));
    EXPECT_FALSE(IsSelectionMode(0));
    EXPECT_TRUE(IsSelectionMode(1));
    EXPECT_TRUE(IsSelectionMode(19));
    EXPECT_FALSE(IsSelectionMode(20));
    EXPECT_FALSE(IsDragMode(20));
    EXPECT_TRUE(IsDragMode(21));
    EXPECT_TRUE(IsDragMode(55));
    EXPECT_FALSE(IsDragMode(56));
    EXPECT_FALSE(IsDragMode(CUR_FORCE_REFRESH));
}

TEST(CursorModes, EachDragSnapsToItsGrid) {
    for (int mode = 0; mode <= 56; ++mode) {
        SCOPED_TRACE(mode);
        const bool placement =
            (mode >= 21 && mode <= 27) || mode == 33 || (mode >= 50 && mode <= 52);
        const bool routing = (mode >= 29 && mode <= 32) || (mode >= 34 && mode <= 47) || mode == 55;
        // With these five the three sets cover 21 to 55 without gap or overlap: 28 lies between
        // placement 27 and routing 29, for instance.
        const bool world = mode == 28 || mode == 48 || mode == 49 || mode == 53 || mode == 54;
        EXPECT_EQ(IsPlacementGridMode(mode), placement);
        EXPECT_EQ(IsRoutingGridMode(mode), routing);
        EXPECT_EQ(GridOfMode(mode) == ModeGrid::WorldUnit, world);
        // Holds both ways: a drag mode left without a grid fails here too.
        EXPECT_EQ(GridOfMode(mode) == ModeGrid::None, !IsDragMode(mode));
    }
}
