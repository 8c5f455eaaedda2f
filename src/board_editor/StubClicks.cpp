// Growing a stub trace by click (mode 47): each click adds a bend and a corner at the
// cursor, until a click ends the stub on a pin (it becomes a trace between two pins) or on
// a vertex of its net (it becomes a branch of that trace). The right button ends the stub
// where it is, with a via at its free end.

#include "board_editor/RouteClicks.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/NetPinCheck.h"
#include "board_editor/TraceCommands.h"
#include "foundation/geometry/Geometry.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

namespace route_clicks {

namespace {

struct Stub {
    CCorvaneView& view;
    cnet& net;
    int ic;
    int segments; ///< the stub's segments so far; its free end is this vertex
    int layer;
    Point ref;
    Point cursor;
    Point bend;
    WidthDefaults w;

    CNetList& Nets() const { return view.Doc().NetList(); }
    cconnect& Connection() const { return net.connect.at(std::size_t(ic)); }

    /// Appends the pieces to the bend (when there is one) and to the cursor.
    void AppendToCursor() const {
        if (bend != ref)
            Nets().AppendStubSegment(net, ic, bend.x, bend.y, layer, w.trace_w);
        Nets().AppendStubSegment(net, ic, cursor.x, cursor.y, layer, w.trace_w);
    }
    /// ... and one more to `target` when it is not at the cursor.
    void AppendTo(Point target) const {
        AppendToCursor();
        if (target != cursor)
            Nets().AppendStubSegment(net, ic, target.x, target.y, layer, w.trace_w);
    }
};

Stub StubOfView(CCorvaneView& view) {
    BoardViewState& s = view.State();
    const Point r = s.m_snapRefPoint;
    const Point p = s.m_lastCursorPoint;
    return Stub{view,
                *s.m_selNet,
                s.m_selId.i,
                s.m_selId.ii,
                s.m_activeLayer,
                r,
                p,
                bend_point_45(r.x, r.y, p.x, p.y, BendMode(s.m_inflectionMode)),
                view.GetWidthDefaults()};
}

bool StubStillExists(const CCorvaneView& view) {
    const BoardViewState& s = view.State();
    if (!s.m_selNet || s.m_selId.i < 0 || s.m_selId.i >= s.m_selNet->NumCons())
        return false;
    const cconnect& c = s.m_selNet->connect[std::size_t(s.m_selId.i)];
    return c.IsStub() && s.m_selId.ii == c.NumSegs();
}

/// Records the net (and a part whose pin joins it) as one step. The first click after
/// Start Stub Trace belongs to that command's step, unless it adds a pin to the net.
void Record(const Stub& stub, const cpart* joining) {
    if (stub.segments == 0 && !joining)
        return;
    BoardUndo undo(stub.view.Doc());
    undo.PushNetUndo(stub.net);
    if (joining)
        undo.PushPartUndo(joining, UNDO_PART_MODIFY);
    undo.Commit();
}

/// The click on a pad of the active layer other than the stub's start pin: true when the
/// stub ended there or the click was refused.
bool EndOnPad(Stub& stub) {
    const std::optional<PadHit> pad = PadUnderCursor(stub.view);
    if (!pad || !pad->part->shape)
        return false;
    cpart& part = *pad->part;
    const std::string pin_name = part.shape->GetPinNameByIndex(pad->pin);
    const CPartList& parts = stub.view.Doc().PartList();
    const Point q = stub.view.State().m_lastMousePoint;
    if (!parts.TestHitOnPad(part, pin_name, q.x, q.y, stub.layer))
        return false;
    const cpin& start = stub.net.pin.at(std::size_t(stub.Connection().start_pin));
    if (start.part == &part && start.pin_name == pin_name)
        return false;
    cnet* pin_net = part.m_arrPartPins[std::size_t(pad->pin)].net;
    if (pin_net && pin_net != &stub.net) {
        Tell(stub.view, QT_TRANSLATE_NOOP("RouteClicks",
                                          "You are trying to connect to a pin on a different net"));
        return true;
    }
    if (!pin_net && !PinCanJoinANet(stub.view, part, pin_name))
        return true;
    Record(stub, pin_net ? nullptr : &part);
    if (!pin_net)
        stub.Nets().AddPinToNet(stub.net, part.ref_des, pin_name, true);
    stub.AppendTo(parts.GetPinPointByName(part, pin_name));
    stub.Nets().ChangeConnectionEndPin(stub.net, stub.ic, true, part, pin_name);
    stub.view.Doc().BoardDisplayList().StopDragging();
    stub.Nets().FindNetAreaContacts(&stub.net);
    stub.view.ClearSelection();
    FinishEdit(stub.view);
    return true;
}

/// The click on a trace vertex of the net on the active layer: the stub becomes a branch.
bool EndOnVertex(Stub& stub) {
    const std::optional<VertexRef> hit =
        stub.Nets().HitTestVertices(stub.net, stub.layer, stub.cursor.x, stub.cursor.y);
    // A stub cannot branch off itself.
    if (!hit || hit->ic == stub.ic)
        return false;
    Tell(stub.view, QT_TRANSLATE_NOOP("RouteClicks", "Branch created"));
    Record(stub, nullptr);
    CNetList& nets = stub.Nets();
    cvertex& joint = stub.net.connect.at(std::size_t(hit->ic)).vtx.at(std::size_t(hit->iv));
    if (!joint.tee_ID)
        joint.tee_ID = nets.NewTeeId();
    const int tee = joint.tee_ID;
    stub.AppendTo({joint.x, joint.y});
    stub.Connection().vtx.back().tee_ID = tee;
    nets.UpdateVia(stub.net, hit->ic, hit->iv, true);
    stub.view.Doc().BoardDisplayList().StopDragging();
    TraceCommands(stub.view).ReoptimizeNet(stub.net, std::nullopt);
    stub.view.ClearSelection();
    FinishEdit(stub.view);
    return true;
}

} // namespace

void StubClick(CCorvaneView& view) {
    if (!StubStillExists(view)) {
        view.Doc().BoardDisplayList().StopDragging();
        view.ClearSelection();
        return;
    }
    Stub stub = StubOfView(view);
    if (EndOnPad(stub) || EndOnVertex(stub))
        return;
    if (stub.cursor == stub.ref)
        return;
    Record(stub, nullptr);
    stub.Connection().vtx.back().force_via_flag = false;
    stub.AppendToCursor();
    view.Doc().BoardDisplayList().StopDragging();
    BoardViewState& s = view.State();
    const int end = stub.Connection().NumSegs();
    s.m_selId.ii = end;
    stub.Nets().BeginDragStubTrace(stub.net, stub.ic, end, stub.cursor.x, stub.cursor.y, stub.layer,
                                   stub.w.trace_w, stub.layer, stub.w.via_w, stub.w.via_hole_w, 2,
                                   s.m_inflectionMode);
    s.m_snapRefPoint = stub.cursor;
    FinishEdit(view);
}

void StubRightButton(CCorvaneView& view) {
    CDisplayList& dlist = view.Doc().BoardDisplayList();
    dlist.StopDragging();
    if (!StubStillExists(view)) {
        view.ClearSelection();
        return;
    }
    BoardViewState& s = view.State();
    cnet& net = *s.m_selNet;
    const int ic = s.m_selId.i;
    const int end = s.m_selId.ii;
    CNetList& nets = view.Doc().NetList();
    if (end == 0) {
        // Nothing was drawn since Start Stub Trace: the empty stub goes again.
        nets.RemoveConnection(net, ic, true);
        view.ClearSelection();
        FinishEdit(view);
        return;
    }
    nets.AbortDragStubTrace(net, ic, end);
    // The free end stays selected.
    s.m_selId = connection_element_id(ic, ID_SEL_VERTEX, end);
    view.EnterCursorMode(CUR_END_VTX_SELECTED);
    const cvertex& v = net.connect[std::size_t(ic)].vtx[std::size_t(end)];
    if (!nets.FindAreaAtPoint(net, v.x, v.y, s.m_activeLayer)) {
        view.RunCommand(ID_END_VERTEX_ADD_VIA);
    } else {
        view.ReselectConnection(TraceCommands(view).ReoptimizeNet(net, ic));
        view.InvalidateView();
    }
    if (view.CursorMode() == CUR_END_VTX_SELECTED && s.m_selNet) {
        dlist.CancelHighlight();
        nets.HighlightVertex(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    }
    view.UpdateSelectionStatus();
}

} // namespace route_clicks
