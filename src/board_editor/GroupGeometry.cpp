// Moving and turning a group. Parts, texts and outline corners of the group go where the
// move takes them; in the traces, a segment of the group moves with both its ends, a segment
// outside the group that touches a moved vertex or pin becomes a ratline, a group segment
// whose far end is the pin of a part that stays keeps its routing up to the moved point and
// gets a new ratline from there to the pin, and stubs follow the tees they end on.
//
// The work marks the model's utility words: a part's (in the group); a net's first (touched)
// and second (already followed from the current part's pins); a connection's, a segment's
// (in the group), a vertex's first (to move) and second (moved); an outline's and its
// corners' (moved).

#include "board_editor/GroupCommands.h"

#include "board_editor/BoardSelection.h"
#include "board_editor/BoardView.h"
#include "board_editor/dialogs/PasteGroupRules.h"
#include "foundation/geometry/Geometry.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

/// The move: a shift by d, or a clockwise quarter turn about c.
struct GroupMove {
    Point d;
    bool quarter = false;
    std::int64_t cx = 0;
    std::int64_t cy = 0;

    /// In 64 bits: a move is checked to fit (CanOffsetGroup, CanTurnGroup) before it is
    /// made, and the sums and the offsets from the centre may span the whole range on the way.
    Point Apply(Length x, Length y) const {
        if (!quarter)
            return {Length(std::int64_t(x) + d.x), Length(std::int64_t(y) + d.y)};
        return {Length(cx + (std::int64_t(y) - cy)), Length(cy - (std::int64_t(x) - cx))};
    }
    int Turn(int angle) const { return quarter ? (angle + 90) % 360 : angle; }
};

void ClearNetMarks(CNetList& nets) {
    nets.MarkAllNetItems(0);
    for (const auto& [name, net] : nets.Nets()) {
        net->utility2 = 0;
        for (cconnect& c : net->connect)
            for (cvertex& v : c.vtx)
                v.utility2 = 0;
    }
}

void ClearOutlineMarks(std::vector<CPolyLine>& list) {
    for (CPolyLine& poly : list) {
        poly.SetUtility(0);
        for (int i = 0; i < poly.CountCorners(); ++i)
            poly.SetCornerUtility(i, 0);
    }
}

/// The outline a side item names, null when its index is out of range.
CPolyLine* SidePolyline(CCorvaneDoc& doc, const id& item, void* owner) {
    const auto at = [&](std::vector<CPolyLine>& list) -> CPolyLine* {
        return item.i >= 0 && std::size_t(item.i) < list.size() ? &list[std::size_t(item.i)]
                                                                : nullptr;
    };
    switch (item.type) {
    case ID_NET: {
        auto* net = static_cast<cnet*>(owner);
        if (item.st != ID_AREA || item.i < 0 || item.i >= net->NumAreas())
            return nullptr;
        return net->area[std::size_t(item.i)].poly.get();
    }
    case ID_SM_CUTOUT:
        return at(doc.SolderMaskCutouts());
    case ID_BOARD:
        return at(doc.BoardOutlines());
    default:
        return nullptr;
    }
}

bool IsPartOfGroup(const cpart* part) {
    return part && part->utility != 0;
}

class Mover {
public:
    Mover(CCorvaneView& view, const GroupMove& move)
        : m_view(view), m_s(view.State()), m_doc(view.Doc()), m_nets(view.Doc().NetList()),
          m_move(move) {}

    void Run() {
        MarkItems();
        MoveParts();
        for (const auto& [name, net] : m_nets.Nets())
            if (net->utility)
                MoveNetTraces(*net);
        std::vector<cnet*> changed = MergeTouchedConnections();
        for (const auto& [name, net] : m_nets.Nets())
            if (net->utility)
                m_partNets.push_back(net.get());
        for (cnet* net : m_partNets)
            if (std::find(changed.begin(), changed.end(), net) == changed.end())
                changed.push_back(net);
        // Only the nets the move touched have pins or copper that moved.
        for (cnet* net : changed) {
            m_nets.LinkNetToParts(*net);
            m_nets.FindNetAreaContacts(net);
        }
        RebuildTraceItems();
    }

private:
    /// Merges the ratlines of each connection whose pin ends followed, once, net by net
    /// under the net's tee index; returns those nets in the order they were first touched.
    std::vector<cnet*> MergeTouchedConnections() {
        std::vector<std::pair<cnet*, std::vector<int>>> by_net;
        std::unordered_map<const cnet*, std::size_t> slot;
        for (auto [net, ic] : m_touched) {
            const auto [at, added] = slot.try_emplace(net, by_net.size());
            if (added)
                by_net.emplace_back(net, std::vector<int>{});
            by_net[at->second].second.push_back(ic);
        }
        std::vector<cnet*> nets;
        for (auto& [net, ics] : by_net) {
            nets.push_back(net);
            const CNetList::TeeIndexScope tees(m_nets, *net);
            std::vector<bool> merged(std::size_t(net->NumCons()), false);
            for (const int ic : ics)
                if (ic < net->NumCons() && !merged[std::size_t(ic)]) {
                    merged[std::size_t(ic)] = true;
                    m_nets.MergeRatlineSegments(*net, ic);
                }
        }
        return nets;
    }

    void MarkItems() {
        for (std::size_t k = 0; k < m_s.m_groupIds.size(); ++k)
            if (m_s.m_groupIds[k].type == ID_PART)
                static_cast<cpart*>(m_s.m_groupPtrs[k])->glued = false;
        ClearNetMarks(m_nets);
        m_doc.PartList().MarkAllParts(0);
        ClearOutlineMarks(m_doc.BoardOutlines());
        ClearOutlineMarks(m_doc.SolderMaskCutouts());
        std::vector<CPolyLine*> polys;
        for (std::size_t k = 0; k < m_s.m_groupIds.size(); ++k) {
            const id& item = m_s.m_groupIds[k];
            if (item.type == ID_NET)
                static_cast<cnet*>(m_s.m_groupPtrs[k])->utility = 1;
            if (CPolyLine* poly = SidePolyline(m_doc, item, m_s.m_groupPtrs[k]);
                poly && !poly->GetUtility()) {
                poly->SetUtility(1);
                poly->RemoveFromDisplayList();
                polys.push_back(poly);
            }
        }
        for (std::size_t k = 0; k < m_s.m_groupIds.size(); ++k)
            MarkItem(m_s.m_groupIds[k], m_s.m_groupPtrs[k]);
        for (CPolyLine* poly : polys) {
            poly->ShowOnDisplayList();
            poly->SetUtility(0);
        }
    }

    void MarkItem(const id& item, void* owner) {
        switch (item.type) {
        case ID_PART:
            static_cast<cpart*>(owner)->utility = 1;
            return;
        case ID_TEXT: {
            auto& text = *static_cast<CText*>(owner);
            const Point p = m_move.Apply(text.m_x, text.m_y);
            m_doc.TextList().MoveText(text, p.x, p.y, m_move.Turn(text.m_angle), text.m_mirror,
                                      text.m_negative, text.m_layer);
            return;
        }
        case ID_NET:
            if (item.st == ID_CONNECT)
                MarkTraceItem(*static_cast<cnet*>(owner), item);
            break;
        default:
            break;
        }
        CPolyLine* poly = SidePolyline(m_doc, item, owner);
        if (!poly || item.ii < 0 || item.ii >= poly->CountSides())
            return;
        for (int corner : {item.ii, poly->GetSideEndCorner(item.ii)}) {
            if (poly->GetCornerUtility(corner))
                continue;
            const Point p = m_move.Apply(poly->GetCornerX(corner), poly->GetCornerY(corner));
            poly->SetCornerX(corner, p.x);
            poly->SetCornerY(corner, p.y);
            poly->SetCornerUtility(corner, 1);
        }
    }

    void MarkTraceItem(cnet& net, const id& item) {
        if (item.i < 0 || item.i >= net.NumCons())
            return;
        cconnect& c = net.connect[std::size_t(item.i)];
        if (item.sst == ID_SEL_SEG && item.ii >= 0 && item.ii < c.NumSegs()) {
            c.utility = 1;
            c.seg[std::size_t(item.ii)].utility = 1;
            c.vtx[std::size_t(item.ii)].utility = 1;
            c.vtx[std::size_t(item.ii) + 1].utility = 1;
        } else if (item.sst == ID_SEL_VERTEX && item.ii >= 0 && item.ii <= c.NumSegs()) {
            c.utility = 1;
            c.vtx[std::size_t(item.ii)].utility = 1;
        }
    }

    /// Moves the group's parts; connection ends on their pins follow, the segments there
    /// becoming ratlines unless they are in the group.
    void MoveParts() {
        CPartList& parts = m_doc.PartList();
        for (cpart& part : parts.Parts()) {
            if (!part.utility)
                continue;
            const Point p = m_move.Apply(part.x, part.y);
            parts.MovePart(part, p.x, p.y, m_move.Turn(part.angle), part.side);
            for (const part_pin& pin : part.m_arrPartPins)
                if (pin.net)
                    pin.net->utility2 = 0;
            for (const part_pin& pin : part.m_arrPartPins) {
                if (!pin.net || pin.net->utility2)
                    continue;
                pin.net->utility2 = 1;
                m_partNets.push_back(pin.net);
                FollowPart(*pin.net, part);
            }
        }
    }

    void FollowPart(cnet& net, const cpart& part) {
        CPartList& parts = m_doc.PartList();
        for (int ic = 0; ic < net.NumCons(); ++ic) {
            cconnect& c = net.connect[std::size_t(ic)];
            if (c.seg.empty())
                continue;
            for (const bool at_end : {false, true}) {
                if (at_end && !c.end_pin)
                    break;
                const cpin& pin = net.pin.at(std::size_t(at_end ? *c.end_pin : c.start_pin));
                if (pin.part != &part)
                    continue;
                const int is = at_end ? c.NumSegs() - 1 : 0;
                const int iv = at_end ? c.NumSegs() : 0;
                if (!c.seg[std::size_t(is)].IsRatline() && !c.seg[std::size_t(is)].utility)
                    m_nets.UnrouteSegmentOnly(net, ic, is);
                if (!c.vtx[std::size_t(iv)].utility) {
                    const Point p = parts.GetPinPointByName(part, pin.pin_name);
                    m_nets.MoveVertex(net, ic, iv, p.x, p.y);
                    net.connect[std::size_t(ic)].vtx[std::size_t(iv)].utility2 = 1;
                }
                m_touched.push_back({&net, ic});
            }
        }
    }

    void MoveNetTraces(cnet& net) {
        const CNetList::TeeIndexScope tees(m_nets, net);
        for (int ic = 0; ic < net.NumCons(); ++ic)
            if (net.connect[std::size_t(ic)].utility)
                MoveConnection(net, ic);
        FollowTees(net);
    }

    void Unroute(cnet& net, int ic, int is) {
        const cconnect& c = net.connect[std::size_t(ic)];
        if (is >= 0 && is < c.NumSegs() && !c.seg[std::size_t(is)].utility &&
            !c.seg[std::size_t(is)].IsRatline())
            m_nets.UnrouteSegmentOnly(net, ic, is);
    }

    void MoveConnection(cnet& net, int ic) {
        m_nets.EraseConnection(net, ic);
        cconnect& c = net.connect[std::size_t(ic)];
        const int n = c.NumSegs();
        for (int s = 0; s < n; ++s)
            if (c.seg[std::size_t(s)].utility) {
                Unroute(net, ic, s - 1);
                const cpin* end = c.end_pin ? &net.pin.at(std::size_t(*c.end_pin)) : nullptr;
                if (end && end->part ? true : s < n - 2)
                    Unroute(net, ic, s + 1);
            }
        for (int v = 0; v <= n; ++v) {
            cvertex& vtx = c.vtx[std::size_t(v)];
            if (!vtx.utility || vtx.utility2)
                continue;
            const Point p = m_move.Apply(vtx.x, vtx.y);
            vtx.x = p.x;
            vtx.y = p.y;
            vtx.utility2 = 1;
            Unroute(net, ic, v - 1);
            Unroute(net, ic, v);
        }
        KeepPinEnds(net, ic);
        m_nets.MergeRatlineSegments(net, ic); // which draws the connection again
    }

    /// A moved group segment that ends on the pin of a part outside the group: the pin end
    /// stays on its pin and a new ratline joins it to the moved point.
    void KeepPinEnds(cnet& net, int ic) {
        CPartList& parts = m_doc.PartList();
        cconnect* c = &net.connect[std::size_t(ic)];
        const cpin& start = net.pin.at(std::size_t(c->start_pin));
        if (c->seg.front().utility && start.part && !IsPartOfGroup(start.part)) {
            const Point moved{c->vtx[0].x, c->vtx[0].y};
            const Point pin = parts.GetPinPointByName(*start.part, start.pin_name);
            if (moved != pin) {
                m_nets.MoveVertex(net, ic, 0, pin.x, pin.y);
                m_nets.InsertSegment(net, ic, 0, moved.x, moved.y, LAY_RAT_LINE, 0,
                                     RouteDirection::FromStart, false);
                c = &net.connect[std::size_t(ic)];
                c->seg[0].utility = 0;
                c->vtx[0].utility = 0;
            }
        }
        const int n = c->NumSegs();
        if (!c->end_pin || !c->seg.back().utility)
            return;
        const cpin& end = net.pin.at(std::size_t(*c->end_pin));
        if (!end.part || IsPartOfGroup(end.part))
            return;
        const Point moved{c->vtx.back().x, c->vtx.back().y};
        const Point pin = parts.GetPinPointByName(*end.part, end.pin_name);
        if (moved == pin)
            return;
        const int layer = c->seg.back().layer;
        const Length width = c->seg.back().width;
        m_nets.UnrouteSegmentOnly(net, ic, n - 1);
        m_nets.MoveVertex(net, ic, n, pin.x, pin.y);
        m_nets.InsertSegment(net, ic, n - 1, moved.x, moved.y, layer, width,
                             RouteDirection::FromStart, false);
        c = &net.connect[std::size_t(ic)];
        if (c->NumSegs() > n) {
            c->seg[std::size_t(n - 1)].utility = 1;
            c->seg[std::size_t(n)].utility = 0;
        }
    }

    /// Stubs whose free end lies on a tee that moved follow it.
    void FollowTees(cnet& net) {
        for (int ic = 0; ic < net.NumCons(); ++ic) {
            cconnect& c = net.connect[std::size_t(ic)];
            if (!c.IsStub() || c.seg.empty() || !c.vtx.back().tee_ID)
                continue;
            const std::optional<std::pair<int, int>> tee =
                m_nets.FindTeeVertexInNet(net, c.vtx.back().tee_ID);
            if (!tee) {
                c.vtx.back().tee_ID = 0;
                continue;
            }
            const cvertex& t = net.connect[std::size_t(tee->first)].vtx[std::size_t(tee->second)];
            if (!t.utility2)
                continue;
            m_nets.EraseConnection(net, ic);
            cconnect& stub = net.connect[std::size_t(ic)];
            stub.vtx.back().x = t.x;
            stub.vtx.back().y = t.y;
            if (!stub.seg.back().utility)
                m_nets.UnrouteSegmentOnly(net, ic, stub.NumSegs() - 1);
            m_nets.MergeRatlineSegments(net, ic);
        }
    }

    /// The trace items' indices may have changed: they are made again from the marks.
    void RebuildTraceItems() {
        std::vector<id>& ids = m_s.m_groupIds;
        std::vector<void*>& ptrs = m_s.m_groupPtrs;
        // The other members keep their order.
        std::size_t kept = 0;
        for (std::size_t k = 0; k < ids.size(); ++k)
            if (ids[k].type != ID_NET || ids[k].st != ID_CONNECT) {
                ids[kept] = ids[k];
                ptrs[kept] = ptrs[k];
                ++kept;
            }
        ids.resize(kept);
        ptrs.resize(kept);
        for (const auto& [name, net] : m_nets.Nets()) {
            if (!net->utility)
                continue;
            for (int ic = 0; ic < net->NumCons(); ++ic) {
                const cconnect& c = net->connect[std::size_t(ic)];
                if (!c.utility)
                    continue;
                for (int is = 0; is < c.NumSegs(); ++is)
                    if (c.seg[std::size_t(is)].utility) {
                        ids.push_back(id(ID_NET, ID_CONNECT, ic, ID_SEL_SEG, is));
                        ptrs.push_back(net.get());
                    }
                for (int iv = 0; iv <= c.NumSegs(); ++iv) {
                    const cvertex& v = c.vtx[std::size_t(iv)];
                    if (v.utility && (v.HasVia() || v.tee_ID)) {
                        ids.push_back(id(ID_NET, ID_CONNECT, ic, ID_SEL_VERTEX, iv));
                        ptrs.push_back(net.get());
                    }
                }
            }
        }
    }

    CCorvaneView& m_view;
    BoardViewState& m_s;
    CCorvaneDoc& m_doc;
    CNetList& m_nets;
    GroupMove m_move;
    std::vector<std::pair<cnet*, int>> m_touched; ///< connections whose pin ends followed
    std::vector<cnet*> m_partNets;                ///< nets on the moved parts' pins
};

} // namespace

void GroupCommands::TransformGroup(Point d, bool quarter) {
    const BoardViewState& s = m_view.State();
    Mover(m_view, GroupMove{d, quarter, s.m_groupCenterX, s.m_groupCenterY}).Run();
}

void GroupCommands::OffsetGroup(Length dx, Length dy) {
    TransformGroup({dx, dy}, false);
    m_view.State().m_groupCenterX += dx;
    m_view.State().m_groupCenterY += dy;
}

void GroupCommands::TurnGroupClockwise() {
    TransformGroup({}, true);
}

// --- Whether a move fits ------------------------------------------------------------------

void GrowExtentByPart(std::optional<Rect>& extent, const cpart& part) {
    std::int64_t reach = 0;
    if (part.shape)
        for (const Rect& r : {part.shape->sel_rect, part.shape->GetBounds()})
            for (const Length v : {r.left, r.right, r.bottom, r.top})
                reach = std::max<std::int64_t>(reach, std::llabs(v));
    // The reference and value texts may lie anywhere beside the footprint: their offset and
    // a generous length of their strokes (each character no wider than two heights).
    const auto text_reach = [](const PartText& text, const std::string& str) {
        return std::max(std::llabs(text.x), std::llabs(text.y)) +
               (2 * static_cast<std::int64_t>(str.size()) + 2) * std::llabs(text.size) +
               std::llabs(text.w);
    };
    reach = std::max<std::int64_t>(
        {reach, text_reach(part.m_ref, part.ref_des), text_reach(part.m_value, part.value)});
    constexpr std::int64_t low = std::numeric_limits<Length>::min();
    constexpr std::int64_t high = std::numeric_limits<Length>::max();
    const auto clamped = [&](std::int64_t v) { return Length(std::clamp(v, low, high)); };
    grow_extent(extent, Rect{clamped(part.x - reach), clamped(part.y + reach),
                             clamped(part.x + reach), clamped(part.y - reach)});
}

std::optional<Rect> GroupCommands::GroupExtent() const {
    const BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    std::optional<Rect> extent;
    const auto add = [&extent](Length x, Length y) { grow_extent(extent, Rect{x, y, x, y}); };
    for (std::size_t k = 0; k < s.m_groupIds.size(); ++k) {
        const id& item = s.m_groupIds[k];
        void* owner = s.m_groupPtrs[k];
        if (item.type == ID_PART) {
            GrowExtentByPart(extent, *static_cast<const cpart*>(owner));
        } else if (item.type == ID_TEXT) {
            grow_extent(extent, CTextList::GetTextRectOnPCB(*static_cast<const CText*>(owner)));
        } else if (item.type == ID_NET && item.st == ID_CONNECT) {
            const auto& net = *static_cast<const cnet*>(owner);
            if (item.i < 0 || item.i >= net.NumCons())
                continue;
            const cconnect& c = net.connect[std::size_t(item.i)];
            const int last = item.sst == ID_SEL_SEG ? item.ii + 1 : item.ii;
            if (item.ii < 0 || last > c.NumSegs())
                continue;
            for (int iv = item.ii; iv <= last; ++iv)
                add(c.vtx[std::size_t(iv)].x, c.vtx[std::size_t(iv)].y);
        } else if (const CPolyLine* poly = SidePolyline(doc, item, owner);
                   poly && item.ii >= 0 && item.ii < poly->CountSides()) {
            for (const int corner : {item.ii, poly->GetSideEndCorner(item.ii)})
                add(poly->GetCornerX(corner), poly->GetCornerY(corner));
        }
    }
    return extent;
}

bool GroupCommands::CanOffsetGroup(std::int64_t dx, std::int64_t dy) const {
    return OffsetFits(GroupOffsetLimits(GroupExtent()), dx, dy);
}

bool GroupCommands::CanTurnGroup() const {
    const std::optional<Rect> e = GroupExtent();
    if (!e)
        return true;
    const BoardViewState& s = m_view.State();
    const std::int64_t cx = s.m_groupCenterX;
    const std::int64_t cy = s.m_groupCenterY;
    // A quarter turn maps the extent onto the rectangle of its turned corners.
    const auto fits = [](std::int64_t v) { return v >= GROUP_RANGE_LOW && v <= GROUP_RANGE_HIGH; };
    return fits(cx + (e->bottom - cy)) && fits(cx + (e->top - cy)) && fits(cy - (e->right - cx)) &&
           fits(cy - (e->left - cx));
}
