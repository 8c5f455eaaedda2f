#pragma once
// What the selection offers, read from the model once: the function keys of a cursor mode
// and the greyed items of its context menu both depend on these facts (is the part glued,
// is the segment the end of a stub, is the side straight, ...).

#include "board_editor/FunctionKeys.h"
#include "foundation/geometry/ArcSide.h"

class CCorvaneView;

struct SelectionFacts : FunctionKeyFacts {
    /// Modes 1 and 3: the corners of the selected corner's contour.
    int contour_corners = 0;
    /// Modes 2 and 4: the selected side's style.
    SideStyle side_style = SideStyle::STRAIGHT;
    /// Mode 4: the side's ends share x or y.
    bool side_axis_aligned = false;
    /// Mode 13: the selected connection is a stub.
    bool connection_stub = false;
    /// The document can ask for a new part.
    bool add_part_dialog = false;
};

/// The facts of the view's selection in cursor mode `mode` (the mode being entered, or the
/// current one). A selection whose indices the model no longer has, or that is not of the
/// kind the mode selects, gives the facts of no selection.
SelectionFacts ReadSelectionFacts(const CCorvaneView& view, int mode);
SelectionFacts ReadSelectionFacts(const CCorvaneView& view);
