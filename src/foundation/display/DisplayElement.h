#pragma once
// One drawable element of a display list layer: a line, pad, circle, rectangle, arc or mark,
// stamped with the id of the model item that made it. Lengths are world units, that is
// nanometres divided by the list's scale.

#include "foundation/ids/Id.h"

#include <cstdint>

class CDisplayList;

/// Shape numbers of display elements; the values are those the painting and hit tests use.
enum DisplayShape : int {
    DL_NONE = 0,
    DL_LINE = 1,
    DL_CIRC = 2,  ///< round pad
    DL_DONUT = 3, ///< annulus
    DL_SQUARE = 4,
    DL_RECT = 5,
    DL_RRECT = 6, ///< rounded rectangle
    DL_OVAL = 7,
    DL_OCTAGON = 8,
    DL_HOLE = 9,
    DL_HOLLOW_CIRC = 10,
    DL_HOLLOW_RECT = 11,
    DL_HOLLOW_RRECT = 12,
    DL_HOLLOW_OVAL = 13,
    DL_HOLLOW_OCTAGON = 14,
    DL_RECT_X = 15, ///< crossed rectangle
    DL_ARC_CW = 17,
    DL_ARC_CCW = 18,
    DL_CURVE_CW = 19,
    DL_CURVE_CCW = 20,
    DL_CENTROID = 21,
    DL_X = 22,
};

/// Where a display list keeps one of its elements and where its index of the layer filed it.
/// Only the list reads or writes it; a copy of an element is never taken for the original.
struct dl_filing {
    std::uint64_t seq = 0;       ///< order of addition: the painting and hit test order
    std::uint32_t index = 0;     ///< position in the table of its layer
    std::int32_t list_layer = 0; ///< the layer whose table holds it (0 for a selector)
    bool filed = false;          ///< whether the layer's index holds it
    bool wide = false;           ///< held in the index's list of wide elements, not in cells
    std::int32_t cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0; ///< the cells it is filed under
    /// Where in its one cell (or in the list of wide elements) it stands, so that taking it
    /// out costs the same however many elements share the cell. For an element filed under
    /// several cells: where the index keeps its places, one per cell, row by row.
    std::uint32_t place = 0;
};

struct dl_element {
    CDisplayList* dlist = nullptr; ///< the list that owns the element
    id m_id;
    bool visible = true;
    int gtype = DL_NONE;         ///< DisplayShape
    void* ptr = nullptr;         ///< owner: the model object that made the element
    int orig_layer_flag = 0;     ///< orientation flag, free for the owner's use
    std::int32_t w = 0;          ///< width
    std::int32_t holew = 0;      ///< hole width
    std::int32_t xc = 0, yc = 0; ///< centre
    std::int32_t x = 0, y = 0;   ///< first point
    std::int32_t x2 = 0, y2 = 0; ///< second point
    std::int32_t radius = 0;     ///< corner radius
    int layer = 0;               ///< the layer that holds it; for a selector, the real layer
    int visibility_layer = 0;    ///< painted only while this layer is visible too
    dl_filing filing;            ///< the owning list's bookkeeping
};
