// The selection's indices against the model.

#include "board_editor/BoardSelection.h"

#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <vector>

namespace {

// Nothing is in range of an empty list, and a negative index is refused before the conversion to
// unsigned.
bool InRange(int i, std::size_t size) {
    return i >= 0 && std::size_t(i) < size;
}

/// An outline of a list, and its corner or side when the id names one.
bool OutlineItemExists(const std::vector<CPolyLine>& outlines, const id& sel) {
    if (!InRange(sel.i, outlines.size()))
        return false;
    // A side is numbered by its start corner, so the corner count bounds sides and corners alike.
    // Other ids mean the outline as a whole.
    if (sel.sst == ID_SIDE || sel.sst == ID_SEL_SIDE || sel.sst == ID_SEL_CORNER)
        return InRange(sel.ii, std::size_t(outlines[std::size_t(sel.i)].CountCorners()));
    return true;
}

bool PartItemExists(const cpart* part, const id& sel) {
    if (!part)
        return false;
    // For a pad, `i` is the pin's index; other part selections need only the part.
    if (sel.st == PART_PAD || sel.st == PART_SEL_PAD)
        return InRange(sel.i, part->m_arrPartPins.size());
    return true;
}

// `i` picks the connection or area and `ii` the item within it, each checked before it is used.
// With 3 segments and 4 vertices, `ii` = 3 is valid for a vertex but not for a segment.
bool NetItemExists(const cnet* net, const id& sel) {
    if (!net)
        return false;
    if (sel.st == ID_CONNECT) {
        if (!InRange(sel.i, net->connect.size()))
            return false;
        const cconnect& c = net->connect[std::size_t(sel.i)];
        if (sel.sst == ID_SEG || sel.sst == ID_SEL_SEG)
            return InRange(sel.ii, c.seg.size());
        if (sel.sst == ID_VIA || sel.sst == ID_SEL_VERTEX)
            return InRange(sel.ii, c.vtx.size());
        return true;
    }
    if (sel.st == ID_AREA) {
        if (!InRange(sel.i, net->area.size()))
            return false;
        const carea& a = net->area[std::size_t(sel.i)];
        if (sel.sst == ID_SIDE || sel.sst == ID_SEL_SIDE || sel.sst == ID_SEL_CORNER)
            return a.poly && InRange(sel.ii, std::size_t(a.poly->CountCorners()));
        return true;
    }
    return true;
}

} // namespace

// Pointers are tested only for null, so whoever deletes a selected object must reset its pointer
// before calling this.
bool SelectionStillExists(const BoardViewState& s, const CCorvaneDoc& doc) {
    const id& sel = s.m_selId;
    switch (sel.type) {
    case ID_NONE:
        return true;
    case ID_PART:
        return PartItemExists(s.m_selPart, sel);
    case ID_NET:
        return NetItemExists(s.m_selNet, sel);
    case ID_BOARD:
        return OutlineItemExists(doc.BoardOutlines(), sel);
    case ID_SM_CUTOUT:
        return OutlineItemExists(doc.SolderMaskCutouts(), sel);
    case ID_TEXT:
        return s.m_selText != nullptr;
    case ID_DRC:
        return s.m_selError != nullptr;
    // Other types, a group among them, are reported as existing without a look at their members.
    default:
        return true;
    }
}
