// The click targets of the panes and the double-click commands by mode.

#include "board_editor/BoardPointer.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardView.h"
#include "board_editor/CursorModes.h"
#include "ui/FunctionKeyRow.h"
#include "ui/LeftPane.h"

#include <QRect>

// Works out what a pointer action means without changing anything: one function maps a click to a
// pane target, the other maps a cursor mode and a few facts to a command id. Both depend only on
// their arguments, so the caller must pass the current sizes, row count and mode, then act on the
// answer.
PaneHit PaneHitAt(QPoint p, QSize client, int left_pane_width, int bottom_pane_height,
                  int layer_rows) {
    using Kind = PaneHit::Kind;
    // The bottom strip is tested first and so takes the corner under the left pane. With height
    // 600 and a strip of 40, y = 561 is in the strip and y = 560 is not.
    if (p.y() > client.height() - bottom_pane_height) {
        if (const std::optional<int> k = FunctionKeyAt(p, client.height(), NUM_SHOWN_FUNCTION_KEYS))
            return {Kind::FunctionKey, *k};
        return {};
    }
    if (p.x() >= left_pane_width)
        return {Kind::Board, 0};
    for (int r = 0; r < layer_rows; ++r) {
        if (LayerBoxRect(r).contains(p))
            return {Kind::LayerBox, r};
        if (LayerNameRect(r, left_pane_width).contains(p))
            return {Kind::LayerName, r};
    }
    // The mask rows' place depends on the number of layer rows, so the count must match what is
    // drawn.
    for (int k = 0; k < NUM_SEL_MASKS; ++k)
        if (MaskRowRect(layer_rows, k, left_pane_width).contains(p))
            return {Kind::MaskRow, k};
    return {};
}

std::optional<int> DoubleClickCommand(int mode, const DoubleClickFacts& f) {
    switch (mode) {
    case CUR_BOARD_CORNER_SELECTED:
        return f.shift ? ID_BOARD_CORNER_SET_POSITION : ID_BOARD_CORNER_MOVE;
    case CUR_BOARD_SIDE_SELECTED:
        return ID_BOARD_SIDE_INSERT_CORNER;
    case CUR_PART_SELECTED:
        return f.shift ? ID_PART_EDIT_PART_PROPERTIES : ID_PART_MOVE;
    case CUR_REF_SELECTED:
        return f.shift ? ID_REF_TEXT_EDIT_PROPERTIES : ID_REF_TEXT_MOVE;
    case CUR_PAD_SELECTED:
        // A pin without a net runs no command at all.
        return f.pin_has_net ? std::optional<int>(ID_PAD_START_STUB_TRACE) : std::nullopt;
    case CUR_SEG_SELECTED:
        // Shift moves the segment only if it can move; otherwise the double click adds a vertex,
        // as it does without shift.
        return f.shift && f.can_move_segment ? ID_SEGMENT_MOVE : ID_SEGMENT_ADD_VERTEX;
    case CUR_RAT_SELECTED:
        return ID_RATLINE_COMPLETE;
    case CUR_VTX_SELECTED:
        return f.shift ? ID_VERTEX_SET_POSITION : ID_VERTEX_MOVE;
    case CUR_END_VTX_SELECTED:
        return ID_END_VERTEX_ADD_SEGMENTS;
    case CUR_TEXT_SELECTED:
        return f.shift ? ID_TEXT_EDIT_PROPERTIES : ID_TEXT_MOVE;
    case CUR_AREA_SIDE_SELECTED:
        return ID_AREA_EDGE_EDIT_AREA_PARAMS;
    default:
        return std::nullopt;
    }
}
