// Deleting a group as one undo event. A part goes with its pins in the nets; a segment
// becomes a ratline of its connection (and goes when it was the unrouted free end of a stub);
// a vertex item removes only a forced via; the branches that end on a deleted tee go; a
// copper area, cutout or board outline goes only when all its sides are in the group, and an
// inner contour of an area when all of its sides are.

#include "board_editor/GroupCommands.h"

#include "board_editor/BoardSelection.h"
#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <algorithm>
#include <vector>

namespace {

/// Connection marks of the deletion.
enum : int { KEEP = 0, TIDY = 1, REMOVE = 2 };

/// Marks for removal every stub of the net ending on the tee, and the stubs ending on tees of
/// their interior vertices.
void MarkTeeBranches(cnet& net, int tee) {
    for (cconnect& c : net.connect) {
        if (!c.IsStub() || c.vtx.back().tee_ID != tee || c.utility == REMOVE)
            continue;
        c.utility = REMOVE;
        net.utility = 1;
        for (std::size_t iv = 1; iv + 1 < c.vtx.size(); ++iv)
            if (c.vtx[iv].tee_ID)
                MarkTeeBranches(net, c.vtx[iv].tee_ID);
    }
}

bool AllCornersMarked(const CPolyLine& poly) {
    for (int i = 0; i < poly.CountCorners(); ++i)
        if (!poly.GetCornerUtility(i))
            return false;
    return poly.CountCorners() > 0;
}

bool AllCornersMarked(const CPolyLine& poly, int contour) {
    for (int i = poly.GetContourFirstCorner(contour); i <= poly.GetContourLastCorner(contour); ++i)
        if (!poly.GetCornerUtility(i))
            return false;
    return true;
}

/// Removes every outline all of whose sides are in the group (their start corners marked)
/// and numbers the others by their new places.
void RemoveMarkedOutlines(std::vector<CPolyLine>& list) {
    for (std::size_t k = list.size(); k-- > 0;)
        if (AllCornersMarked(list[k]))
            list.erase(list.begin() + std::ptrdiff_t(k));
    for (std::size_t k = 0; k < list.size(); ++k) {
        id owner = list[k].GetOwnerId();
        owner.i = int(k);
        list[k].SetOwnerId(owner);
    }
}

void ClearCornerMarks(std::vector<CPolyLine>& list) {
    for (CPolyLine& poly : list)
        for (int i = 0; i < poly.CountCorners(); ++i)
            poly.SetCornerUtility(i, 0);
}

} // namespace

void GroupCommands::RemoveGroupItems() {
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    CNetList& nets = doc.NetList();
    PushGroupUndo(true);
    nets.MarkAllNetItems(0);
    ClearCornerMarks(doc.SolderMaskCutouts());
    ClearCornerMarks(doc.BoardOutlines());
    const std::vector<id> ids = s.m_groupIds;
    const std::vector<void*> ptrs = s.m_groupPtrs;

    const auto connection = [&](std::size_t k) -> cconnect* {
        const id& item = ids[k];
        auto* net = static_cast<cnet*>(ptrs[k]);
        if (item.type != ID_NET || item.st != ID_CONNECT || item.i < 0 || item.i >= net->NumCons())
            return nullptr;
        return &net->connect[std::size_t(item.i)];
    };
    // Branches on deleted tees first, while every index is as the group has it.
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (cconnect* c = connection(k); c && ids[k].sst == ID_SEL_VERTEX && ids[k].ii >= 0 &&
                                         ids[k].ii < c->NumSegs() &&
                                         c->vtx[std::size_t(ids[k].ii)].tee_ID)
            MarkTeeBranches(*static_cast<cnet*>(ptrs[k]), c->vtx[std::size_t(ids[k].ii)].tee_ID);
    for (std::size_t k = 0; k < ids.size(); ++k) {
        cconnect* c = connection(k);
        auto* net = static_cast<cnet*>(ptrs[k]);
        if (!c || ids[k].ii < 0)
            continue;
        if (ids[k].sst == ID_SEL_SEG && ids[k].ii < c->NumSegs()) {
            nets.UnrouteSegmentOnly(*net, ids[k].i, ids[k].ii);
        } else if (ids[k].sst == ID_SEL_VERTEX && ids[k].ii <= c->NumSegs() &&
                   c->vtx[std::size_t(ids[k].ii)].force_via_flag) {
            nets.ClearForcedVia(*net, ids[k].i, ids[k].ii, false);
        } else {
            continue;
        }
        net->utility = 1;
        if (c->utility == KEEP)
            c->utility = TIDY;
    }
    for (const auto& [name, net] : nets.Nets()) {
        if (!net->utility)
            continue;
        // The unrouted free end of a stub goes.
        for (int ic = net->NumCons() - 1; ic >= 0; --ic) {
            cconnect& c = net->connect[std::size_t(ic)];
            if (c.utility != TIDY || !c.IsStub() || c.seg.empty())
                continue;
            const cvertex& last = c.vtx.back();
            if (c.seg.back().IsRatline() && !last.force_via_flag && !last.tee_ID) {
                if (c.NumSegs() == 1)
                    c.utility = REMOVE;
                else
                    nets.DeleteSegment(*net, ic, c.NumSegs() - 1, false, false);
            }
        }
        for (int ic = net->NumCons() - 1; ic >= 0; --ic) {
            const int mark = net->connect[std::size_t(ic)].utility;
            if (mark == REMOVE)
                nets.RemoveConnection(*net, ic, false);
            else if (mark == TIDY)
                nets.MergeRatlineSegments(*net, ic);
        }
    }
    // Parts, texts and outline sides; the areas whose sides are marked follow.
    std::vector<cnet*> area_nets;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const id& item = ids[k];
        if (item.type == ID_PART) {
            auto& part = *static_cast<cpart*>(ptrs[k]);
            nets.RemovePartFromNets(part, false);
            doc.PartList().RemovePart(part);
        } else if (item.type == ID_TEXT) {
            doc.TextList().RemoveText(static_cast<const CText*>(ptrs[k]));
        } else if (item.type == ID_NET && item.st == ID_AREA) {
            auto* net = static_cast<cnet*>(ptrs[k]);
            if (item.i < 0 || item.i >= net->NumAreas())
                continue;
            CPolyLine& poly = *net->area[std::size_t(item.i)].poly;
            if (item.ii >= 0 && item.ii < poly.CountCorners())
                poly.SetCornerUtility(item.ii, 1);
            poly.SetUtility(1);
            area_nets.push_back(net);
        } else if (item.type == ID_SM_CUTOUT || item.type == ID_BOARD) {
            std::vector<CPolyLine>& list =
                item.type == ID_BOARD ? doc.BoardOutlines() : doc.SolderMaskCutouts();
            if (item.i >= 0 && std::size_t(item.i) < list.size() && item.ii >= 0 &&
                item.ii < list[std::size_t(item.i)].CountCorners())
                list[std::size_t(item.i)].SetCornerUtility(item.ii, 1);
        }
    }
    RemoveMarkedOutlines(doc.SolderMaskCutouts());
    RemoveMarkedOutlines(doc.BoardOutlines());
    for (const auto& [name, net] : nets.Nets()) {
        if (std::find(area_nets.begin(), area_nets.end(), net.get()) == area_nets.end())
            continue;
        for (int ia = net->NumAreas() - 1; ia >= 0; --ia) {
            CPolyLine& poly = *net->area[std::size_t(ia)].poly;
            if (!poly.GetUtility())
                continue;
            if (poly.GetContourLastCorner(0) < 1 || AllCornersMarked(poly, 0)) {
                nets.DeleteArea(*net, ia);
                continue;
            }
            bool changed = false;
            for (int contour = poly.CountContours() - 1; contour >= 1; --contour)
                if (AllCornersMarked(poly, contour)) {
                    poly.DeleteContour(contour);
                    changed = true;
                }
            if (changed)
                poly.ShowOnDisplayList();
        }
        nets.FindNetAreaContacts(net.get());
    }
    // The display list's copies of the outline lists follow their new order.
    for (CPolyLine& poly : doc.SolderMaskCutouts())
        poly.ShowOnDisplayList();
    for (CPolyLine& poly : doc.BoardOutlines())
        poly.ShowOnDisplayList();
}
