// Which grid each placing or dragging mode snaps to.

#include "board_editor/CursorModes.h"

namespace {

struct ModeRange {
    int first;
    int last;
    ModeGrid grid;
};

/// The drag modes by grid; a drag mode in no row snaps to the world unit.
constexpr std::array<ModeRange, 6> GRID_RANGES{{
    {CUR_ADD_BOARD, CUR_DRAG_REF, ModeGrid::Placement},
    {CUR_DRAG_TEXT, CUR_DRAG_TEXT, ModeGrid::Placement},
    {CUR_MOVE_ORIGIN, CUR_DRAG_GROUP_ADD, ModeGrid::Placement},
    {CUR_DRAG_RAT, CUR_DRAG_END_VTX, ModeGrid::Routing},
    {CUR_ADD_AREA, CUR_DRAG_STUB, ModeGrid::Routing},
    {CUR_MOVE_SEGMENT, CUR_MOVE_SEGMENT, ModeGrid::Routing},
}};

} // namespace

ModeGrid GridOfMode(int mode) {
    if (!IsDragMode(mode))
        return ModeGrid::None;
    for (const ModeRange& r : GRID_RANGES)
        if (mode >= r.first && mode <= r.last)
            return r.grid;
    return ModeGrid::WorldUnit;
}
