// The board view's commands on trace vertices, vias and the free ends of stub traces.

#include "board_editor/TraceCommands.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

namespace {

/// What a vertex keeps while the segments on both sides of it are rebuilt.
struct VertexLook {
    Length via_w = 0;
    Length via_hole_w = 0;
    bool force_via = false;
    int tee_id = 0;
};

VertexLook LookOf(const cvertex& v) {
    return {v.via_w, v.via_hole_w, v.force_via_flag, v.tee_ID};
}

void GiveLook(cvertex& v, const VertexLook& look) {
    v.via_w = look.via_w;
    v.via_hole_w = look.via_hole_w;
    v.force_via_flag = look.force_via;
    v.tee_ID = look.tee_id;
}

/// Layer 11 and width 1 keep a segment out of the ratline merge for a moment.
constexpr int PARKED_LAYER = LAY_PAD_THRU;

/// Replaces segments k - 1 and k of connection ic by one routed segment on `layer` from
/// vertex k - 1 to vertex k + 1, keeping the vias, tees and the neighbouring segments.
void JoinSegmentsAt(CNetList& nets, cnet& net, int ic, int k, int layer) {
    cconnect& c = net.connect[std::size_t(ic)];
    const int n = c.NumSegs();
    struct Kept {
        int is;
        int layer;
        Length width;
    };
    std::vector<Kept> kept;
    for (int is : {k - 2, k + 1})
        if (is >= 0 && is < n) {
            kept.push_back({is, c.seg[std::size_t(is)].layer, c.seg[std::size_t(is)].width});
            c.seg[std::size_t(is)].layer = PARKED_LAYER;
            c.seg[std::size_t(is)].width = 1;
        }
    const VertexLook before = LookOf(c.vtx[std::size_t(k) - 1]);
    const VertexLook after = LookOf(c.vtx[std::size_t(k) + 1]);
    // The wider of the two, so that the joined trace carries what both carried.
    const Length width = std::max(c.seg[std::size_t(k) - 1].width, c.seg[std::size_t(k)].width);
    nets.UnrouteSegmentOnly(net, ic, k);
    nets.UnrouteSegment(net, ic, k - 1);
    if (CDisplayList* dlist = nets.GetDisplayList())
        dlist->CancelHighlight();
    nets.RouteSegment(net, ic, k - 1, layer, width);
    cconnect& joined = net.connect[std::size_t(ic)];
    for (const Kept& seg : kept) {
        // The segment after the join moved down by one.
        const int is = seg.is > k ? seg.is - 1 : seg.is;
        joined.seg[std::size_t(is)].layer = seg.layer;
        joined.seg[std::size_t(is)].width = seg.width;
    }
    // The vias are decided once the neighbours have their own layers again.
    GiveLook(joined.vtx[std::size_t(k) - 1], before);
    GiveLook(joined.vtx[std::size_t(k)], after);
    nets.UpdateVia(net, ic, k - 1, true);
    nets.UpdateVia(net, ic, k, true);
    nets.MergeRatlineSegments(net, ic);
}

} // namespace

void TraceCommands::OnVertexDelete() {
    cnet& net = Net();
    const int ic = Ic();
    const int k = Ii();
    {
        // Only a vertex between two segments, or a stub's free end, can go.
        const cconnect& c = Connection();
        const bool free_end = c.IsStub() && k == c.NumSegs() && k > 0;
        if (!free_end && (k <= 0 || k >= c.NumSegs())) {
            m_view.Beep();
            return;
        }
    }
    const int tee = Connection().vtx.at(std::size_t(k)).tee_ID;
    if (tee) {
        const std::string question =
            QCoreApplication::translate("TraceCommands",
                                        "You are deleting a tee-vertex\nContinue ?")
                .toStdString();
        if (m_view.Doc().GetPrompter().Ask(question, PromptButtons::OkCancel) != PromptAnswer::Ok)
            return;
    }
    RecordNet();
    CNetList& nets = Nets();
    cconnect& c = Connection();
    const int n = c.NumSegs();
    c.vtx[std::size_t(k)].tee_ID = 0;
    c.vtx[std::size_t(k)].force_via_flag = false;
    if (c.IsStub() && k == n) {
        nets.DeleteSegment(net, ic, k - 1, true, true);
        nets.FindNetAreaContacts(&net);
    } else if (k > 0 && k < n && c.seg[std::size_t(k) - 1].layer == c.seg[std::size_t(k)].layer &&
               c.seg[std::size_t(k)].layer != LAY_RAT_LINE) {
        JoinSegmentsAt(nets, net, ic, k, c.seg[std::size_t(k)].layer);
    } else if (k > 0 && k < n) {
        nets.UnrouteSegmentOnly(net, ic, k - 1);
        nets.UnrouteSegmentOnly(net, ic, k);
        nets.MergeRatlineSegments(net, ic);
        nets.FindNetAreaContacts(&net);
    }
    if (tee) {
        nets.ClearTee(net, tee);
        nets.ResolveOrphanBranches(net, tee, true);
    }
    ReoptimizeNet(net, std::nullopt);
    m_view.ClearSelection();
    FinishEdit(m_view);
}

void TraceCommands::OnEndVertexDelete() {
    const cconnect& c = Connection();
    if (!c.IsStub() || Ii() != c.NumSegs() || Ii() == 0) {
        m_view.Beep();
        return;
    }
    RecordNet();
    cnet& net = Net();
    Nets().DeleteSegment(net, Ic(), Ii() - 1, true, true);
    ReoptimizeNet(net, std::nullopt);
    m_view.ClearSelection();
    FinishEdit(m_view);
}

void TraceCommands::OnEndVertexAddVia() {
    RecordNet();
    cnet& net = Net();
    Nets().SetForcedVia(net, Ic(), Ii(), true);
    m_view.AssignFunctionKeys(m_view.CursorMode());
    if (m_view.Doc().GetLayerVisible(LAY_RAT_LINE))
        m_view.ReselectConnection(ReoptimizeNet(net, Ic()));
    FinishEdit(m_view);
}

void TraceCommands::OnEndVertexRemoveVia() {
    RecordNet();
    cnet& net = Net();
    const int ic = Ic();
    const int iv = Ii();
    Nets().ClearForcedVia(net, ic, iv, false);
    if (iv > 0 && Connection().seg.at(std::size_t(iv) - 1).IsRatline()) {
        Nets().DeleteSegment(net, ic, iv - 1, true, true);
        m_view.ClearSelection();
    }
    m_view.AssignFunctionKeys(m_view.CursorMode());
    if (m_view.CursorMode() != CUR_NONE_SELECTED && m_view.Doc().GetLayerVisible(LAY_RAT_LINE))
        m_view.ReselectConnection(ReoptimizeNet(net, ic));
    FinishEdit(m_view);
}

void TraceCommands::OnVertexSetPosition() {
    SetVertexPosition(false);
}

void TraceCommands::OnEndVertexSetPosition() {
    SetVertexPosition(true);
}

void TraceCommands::SetVertexPosition(bool end_vertex) {
    const auto& ask = m_view.Dialogs().vertex_position;
    if (!ask)
        return;
    const cvertex& v = Connection().vtx.at(std::size_t(Ii()));
    const QString caption =
        end_vertex ? QCoreApplication::translate("TraceCommands", "Edit End Vertex Position")
                   : QCoreApplication::translate("TraceCommands", "Vertex Position");
    const std::optional<Point> to = ask(caption, m_view.Doc().Options().units, Point{v.x, v.y});
    if (!to)
        return;
    RecordNet();
    cnet& net = Net();
    if (end_vertex) {
        Nets().MoveEndVertex(net, Ic(), Ii(), to->x, to->y);
    } else {
        Dlist().CancelHighlight();
        Nets().MoveVertex(net, Ic(), Ii(), to->x, to->y);
    }
    Dlist().CancelHighlight();
    Nets().HighlightVertex(net, Ic(), Ii());
    FinishEdit(m_view);
}
