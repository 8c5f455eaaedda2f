#pragma once
// The board view's cursor modes: what is selected (1 to 19) or being placed or dragged (21 to
// 55), and the groups of modes that decide the grid, the menu bar and the function keys. The
// numbers are kept as they are; the table below is the one place that says which mode snaps
// to which grid.

#include <array>

enum CursorMode : int {
    CUR_NONE_SELECTED = 0,
    CUR_SMCUTOUT_CORNER_SELECTED = 1,
    CUR_SMCUTOUT_SIDE_SELECTED = 2,
    CUR_BOARD_CORNER_SELECTED = 3,
    CUR_BOARD_SIDE_SELECTED = 4,
    CUR_PART_SELECTED = 5,
    CUR_REF_SELECTED = 6,
    CUR_VALUE_SELECTED = 7,
    CUR_PAD_SELECTED = 8,
    CUR_SEG_SELECTED = 9,
    CUR_RAT_SELECTED = 10,
    CUR_VTX_SELECTED = 11,
    CUR_END_VTX_SELECTED = 12,
    CUR_CONNECT_SELECTED = 13,
    CUR_NET_SELECTED = 14,
    CUR_TEXT_SELECTED = 15,
    CUR_AREA_CORNER_SELECTED = 16,
    CUR_AREA_SIDE_SELECTED = 17,
    CUR_DRE_SELECTED = 18,
    CUR_GROUP_SELECTED = 19,
    CUR_NUM_SELECTED_MODES = 20, ///< never entered
    CUR_ADD_BOARD = 21,
    CUR_DRAG_BOARD_1 = 22,
    CUR_DRAG_BOARD = 23,
    CUR_DRAG_BOARD_INSERT = 24,
    CUR_DRAG_BOARD_MOVE = 25,
    CUR_DRAG_PART = 26,
    CUR_DRAG_REF = 27,
    CUR_DRAG_VALUE = 28,
    CUR_DRAG_RAT = 29,
    CUR_DRAG_VTX = 30,
    CUR_DRAG_VTX_INSERT = 31,
    CUR_DRAG_END_VTX = 32,
    CUR_DRAG_TEXT = 33,
    CUR_ADD_AREA = 34,
    CUR_DRAG_AREA_1 = 35,
    CUR_DRAG_AREA = 36,
    CUR_DRAG_AREA_INSERT = 37,
    CUR_DRAG_AREA_MOVE = 38,
    CUR_ADD_AREA_CUTOUT = 39,
    CUR_DRAG_AREA_CUTOUT_1 = 40,
    CUR_DRAG_AREA_CUTOUT = 41,
    CUR_ADD_SMCUTOUT = 42,
    CUR_DRAG_SMCUTOUT_1 = 43,
    CUR_DRAG_SMCUTOUT = 44,
    CUR_DRAG_SMCUTOUT_INSERT = 45,
    CUR_DRAG_SMCUTOUT_MOVE = 46,
    CUR_DRAG_STUB = 47,
    CUR_DRAG_CONNECT = 48,
    CUR_DRAG_RAT_PIN = 49,
    CUR_MOVE_ORIGIN = 50,
    CUR_DRAG_GROUP = 51,
    CUR_DRAG_GROUP_ADD = 52,
    CUR_DRAG_MEASURE_1 = 53,
    CUR_DRAG_MEASURE_2 = 54,
    CUR_MOVE_SEGMENT = 55,
    CUR_NUM_MODES = 56,
    /// Written before entering mode 0 so that the entry is never skipped as a repeat.
    CUR_FORCE_REFRESH = 999,
};

/// The grid a placing or dragging mode snaps the cursor to.
enum class ModeGrid { None, Placement, Routing, WorldUnit };

constexpr bool IsNoSelection(int mode) {
    return mode == CUR_NONE_SELECTED;
}
constexpr bool IsSelectionMode(int mode) {
    return mode > CUR_NONE_SELECTED && mode < CUR_NUM_SELECTED_MODES;
}
constexpr bool IsDragMode(int mode) {
    return mode > CUR_NUM_SELECTED_MODES && mode < CUR_NUM_MODES;
}

/// The grid of each mode: none for the selection modes, and for the drags the placement
/// grid, the routing grid or the display list's world unit.
ModeGrid GridOfMode(int mode);

inline bool IsPlacementGridMode(int mode) {
    return GridOfMode(mode) == ModeGrid::Placement;
}
inline bool IsRoutingGridMode(int mode) {
    return GridOfMode(mode) == ModeGrid::Routing;
}
