// The undo record of a copper area and its callback.

#include "model/nets/AreaUndo.h"

#include "foundation/outlines/PolyLine.h"
#include "model/nets/NetList.h"

#include <algorithm>

namespace {

/// The number of corners in the outline's closed contours.
int closed_corner_count(const CPolyLine& poly) {
    for (int ic = poly.CountCorners() - 1; ic >= 0; --ic)
        if (poly.IsContourEnd(ic))
            return ic + 1;
    return 0;
}

/// Re-creates the recorded outline as a new area at the recorded index (at the end when the
/// net has fewer areas now), closing each contour as it was closed.
void restore_area(CNetList& nlist, cnet& net, const undo_area& record) {
    const std::vector<undo_area_corner>& corners = record.corner;
    if (corners.empty())
        return;
    const int ia = std::clamp(record.iarea, 0, net.NumAreas());
    nlist.InsertAreaAt(net, ia, record.layer, corners[0].x, corners[0].y, record.hatch);
    for (std::size_t k = 1; k < corners.size(); ++k) {
        nlist.AddAreaCorner(net, ia, corners[k].x, corners[k].y, corners[k - 1].side_style, false);
        // A contour too short to close takes the area with it; the area now at that index is
        // another one and must not receive the remaining corners.
        if (corners[k].end_contour && !nlist.CloseArea(net, ia, corners[k].side_style))
            break;
    }
    nlist.RenumberAreaIds(net);
}

void delete_area_if_present(CNetList& nlist, cnet& net, int ia) {
    if (ia >= 0 && ia < net.NumAreas())
        nlist.DeleteArea(net, ia);
}

} // namespace

int undo_area::SizeInBytes() const {
    return static_cast<int>(sizeof(undo_area) + net_name.size() +
                            corner.size() * sizeof(undo_area_corner));
}

std::unique_ptr<undo_area> CNetList::MakeAreaUndoRecord(const cnet& net, int ia,
                                                        int undo_type) const {
    const carea& a = net.area.at(ia);
    auto record = std::make_unique<undo_area>();
    // The callback edits the list through the record, as undoing any edit of it does.
    record->nlist = const_cast<CNetList*>(this);
    record->net_name = net.name;
    record->iarea = ia;
    if (undo_type != UNDO_AREA_MODIFY && undo_type != UNDO_AREA_DELETE)
        return record;
    const CPolyLine& poly = *a.poly;
    record->layer = poly.GetLayerNumber();
    record->hatch = poly.GetHatch();
    record->w = poly.GetLineWidth();
    record->sel_box = poly.GetSelectorSize();
    const int count = closed_corner_count(poly);
    record->corner.reserve(count);
    for (int ic = 0; ic < count; ++ic) {
        const CPolyPt& corner = poly.GetCorner(ic);
        record->corner.push_back(
            {corner.x, corner.y, corner.end_contour, static_cast<int>(poly.GetSideStyle(ic))});
    }
    return record;
}

void CNetList::AreaUndoCallback(int type, std::unique_ptr<UndoData> data, bool undo) {
    const auto* record = dynamic_cast<const undo_area*>(data.get());
    if (!undo || !record || !record->nlist)
        return;
    CNetList& nlist = *record->nlist;
    cnet* net = nlist.FindNet(record->net_name);
    if (!net)
        return;
    switch (type) {
    case UNDO_AREA_CLEAR_ALL:
        for (int ia = net->NumAreas() - 1; ia >= 0; --ia)
            nlist.DeleteArea(*net, ia);
        break;
    case UNDO_AREA_ADD:
        delete_area_if_present(nlist, *net, record->iarea);
        break;
    case UNDO_AREA_MODIFY:
        delete_area_if_present(nlist, *net, record->iarea);
        restore_area(nlist, *net, *record);
        break;
    case UNDO_AREA_DELETE:
        restore_area(nlist, *net, *record);
        break;
    default:
        break;
    }
}
