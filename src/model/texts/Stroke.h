#pragma once
// One drawn line piece of a text, a part's reference or value, or a part's outline. The
// model keeps its strokes in board nanometres whether or not they are shown, so that the
// design rule check and the photoplotter see exactly what the screen shows.

#include "foundation/display/DisplayElement.h"
#include "foundation/text/Units.h"

struct stroke {
    Length w = 0;                ///< line width
    Length x1 = 0, y1 = 0;       ///< start
    Length x2 = 0, y2 = 0;       ///< end
    int shape = DL_LINE;         ///< DisplayShape: DL_LINE, DL_ARC_CW or DL_ARC_CCW
    dl_element* dl_el = nullptr; ///< its element in a display list; null when not shown

    friend bool operator==(const stroke&, const stroke&) = default;
};
