#pragma once
// The undo record of one copper area: enough to delete the area again, or to re-create its
// outline contour by contour at its former place in the net's array.

#include "foundation/text/Units.h"
#include "foundation/undo/UndoList.h"

#include <string>
#include <vector>

class CNetList;

/// One corner of a recorded outline.
struct undo_area_corner {
    Length x = 0;
    Length y = 0;
    bool end_contour = false;
    int side_style = 0; ///< of the side that starts at this corner
};

/// Records of UNDO_AREA_CLEAR_ALL and UNDO_AREA_ADD hold the net list, the net's name and the
/// area index alone; records of UNDO_AREA_MODIFY and UNDO_AREA_DELETE also the outline's
/// parameters and the corners of its closed contours (an open last contour is left out).
struct undo_area : UndoData {
    CNetList* nlist = nullptr; ///< the list that made the record; not owned
    std::string net_name;
    int iarea = 0;
    int layer = 0;
    int hatch = 0;
    Length w = 0;       ///< line width of the outline, nm
    Length sel_box = 0; ///< half-side of its corner selectors, nm
    std::vector<undo_area_corner> corner;

    /// What the record weighs, for the undo list's size.
    int SizeInBytes() const;
};
