// Reading what the selection offers from the model.

#include "board_editor/SelectionFacts.h"

#include "board_editor/BoardSelection.h"
#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

namespace {

/// The facts of a corner or side of an outline.
void ReadOutlineFacts(const CPolyLine& poly, int ii, SelectionFacts& f) {
    // Only the contour that holds corner ii is counted, not the whole outline.
    f.contour_corners = poly.CountContourCorners(poly.FindContourOfCorner(ii));
    f.on_outer_contour = poly.FindContourOfCorner(ii) == 0;
    f.side_style = poly.GetSideStyle(ii);
    f.side_straight = f.side_style == SideStyle::STRAIGHT;
    // Side ii starts at corner ii. Its end is asked of the outline, not taken as ii + 1, since the
    // side that closes a contour ends at that contour's first corner.
    const int end = poly.GetSideEndCorner(ii);
    // The comparison is exact: a side from (100, 50) to (400, 50) is aligned, one to (400, 51) is
    // not.
    f.side_axis_aligned =
        poly.GetCornerX(ii) == poly.GetCornerX(end) || poly.GetCornerY(ii) == poly.GetCornerY(end);
}

void ReadConnectionFacts(const cconnect& c, int ii, SelectionFacts& f) {
    f.stub = f.connection_stub = c.IsStub();
    f.connection_locked = c.locked;
    f.first_segment = ii == 0;
    // A connection of three segments has its last at ii = 2. In the vertex modes ii counts
    // vertices instead, so the segment facts describe the segment that starts there.
    f.last_segment = ii == c.NumSegs() - 1;
    f.single_segment = c.NumSegs() == 1;
    const cvertex& end = c.vtx.back();
    // The forced flag and the presence of a via are kept apart, as an end can have a via without
    // it being forced. A tee_ID of 0 means no tee.
    f.stub_end_forced_via_or_tee = end.force_via_flag || end.tee_ID != 0;
    f.stub_end_via_or_tee = end.HasVia() || end.tee_ID != 0;
    // There is one vertex more than there are segments, so ii may equal NumSegs(). An index
    // outside the vertices leaves the fact at its default.
    if (ii >= 0 && ii < int(c.vtx.size()))
        f.vertex_has_via = c.vtx[std::size_t(ii)].HasVia();
}

/// The kind of item each selection mode selects.
int SelectedType(int mode) {
    switch (mode) {
    case CUR_SMCUTOUT_CORNER_SELECTED:
    case CUR_SMCUTOUT_SIDE_SELECTED:
        return ID_SM_CUTOUT;
    case CUR_BOARD_CORNER_SELECTED:
    case CUR_BOARD_SIDE_SELECTED:
        return ID_BOARD;
    case CUR_PART_SELECTED:
    case CUR_REF_SELECTED:
    case CUR_VALUE_SELECTED:
    case CUR_PAD_SELECTED:
        return ID_PART;
    case CUR_TEXT_SELECTED:
        return ID_TEXT;
    case CUR_DRE_SELECTED:
        return ID_DRC;
    case CUR_GROUP_SELECTED:
        return ID_NONE;
    // Modes not named above count as net items, so the result means something only for a mode that
    // IsSelectionMode accepts.
    default:
        return ID_NET;
    }
}

} // namespace

SelectionFacts ReadSelectionFacts(const CCorvaneView& view) {
    return ReadSelectionFacts(view, view.CursorMode());
}

SelectionFacts ReadSelectionFacts(const CCorvaneView& view, int mode) {
    SelectionFacts f;
    const CCorvaneDoc& doc = view.Doc();
    const BoardViewState& s = view.State();
    // The document's facts are set before the selection is checked, so they hold even when nothing
    // usable is selected.
    f.project_open = doc.IsProjectOpen();
    f.add_commands = !doc.IsPendingFirstSave();
    f.add_part_dialog = static_cast<bool>(doc.Dialogs().add_part);
    const id& sel = s.m_selId;
    // This check guards the unchecked indexing and pointers below. The type has to match because
    // sel.i means an outline, a pin, a connection or an area depending on the mode.
    if (!IsSelectionMode(mode) || sel.type != SelectedType(mode) || !SelectionStillExists(s, doc))
        return f;
    switch (mode) {
    case CUR_SMCUTOUT_CORNER_SELECTED:
    case CUR_SMCUTOUT_SIDE_SELECTED:
        ReadOutlineFacts(doc.SolderMaskCutouts()[std::size_t(sel.i)], sel.ii, f);
        break;
    case CUR_BOARD_CORNER_SELECTED:
    case CUR_BOARD_SIDE_SELECTED:
        ReadOutlineFacts(doc.BoardOutlines()[std::size_t(sel.i)], sel.ii, f);
        break;
    case CUR_PART_SELECTED:
        f.part_glued = s.m_selPart->glued;
        break;
    case CUR_PAD_SELECTED:
        f.pin_has_net = s.m_selPart->m_arrPartPins[std::size_t(sel.i)].net != nullptr;
        break;
    case CUR_SEG_SELECTED:
    case CUR_RAT_SELECTED:
    case CUR_VTX_SELECTED:
    case CUR_END_VTX_SELECTED:
    case CUR_CONNECT_SELECTED:
        ReadConnectionFacts(s.m_selNet->connect[std::size_t(sel.i)], sel.ii, f);
        // The view is asked only for a selected segment; for a ratline, vertex or whole connection
        // the fact is false.
        f.can_move_segment = mode == CUR_SEG_SELECTED && view.CanMoveSegment();
        break;
    case CUR_AREA_CORNER_SELECTED:
    case CUR_AREA_SIDE_SELECTED:
        // An area without a polygon keeps the default facts.
        if (const CPolyLine* poly = s.m_selNet->area[std::size_t(sel.i)].poly.get())
            ReadOutlineFacts(*poly, sel.ii, f);
        break;
    default:
        break;
    }
    return f;
}
