// The keys that take back a routed piece, measure, pan and zoom.

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/BoardViewKeyWork.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>
#include <QCursor>

namespace {

// The three take-back helpers return through this message before they push an undo record or touch
// the net, so a refused key leaves the drag as it was.
void TeeReached(CCorvaneView& view) {
    view.Doc().GetPrompter().Message(
        QCoreApplication::translate("CCorvaneView", "tee-vertex reached").toStdString());
}

/// The pointer goes to vertex `iv` of the selected connection, where routing goes on.
void PointerToVertex(CCorvaneView& view, const cconnect& c, int iv) {
    const cvertex& v = c.vtx[std::size_t(iv)];
    // Both remembered points are set directly, without waiting for a mouse event, so they already
    // stand on the vertex when RouteAgain runs its command.
    view.State().m_lastMousePoint = Point{v.x, v.y};
    view.State().m_lastCursorPoint = Point{v.x, v.y};
    if (const CDisplayList* dlist = view.DisplayList())
        QCursor::setPos(dlist->PcbToScreen(Point{v.x, v.y}));
}

/// Routing goes on from segment `is` on `layer`, as the command `command_id` starts it from
/// the selection of `mode`.
void RouteAgain(CCorvaneView& view, int mode, int is, int command_id, int layer) {
    BoardViewState& s = view.State();
    // Selection and mode come first because the command starts from them; the layer comes after
    // it, to apply to the routing just begun.
    s.m_selId.ii = is;
    view.EnterCursorMode(mode);
    view.RunCommand(command_id);
    if (CDisplayList* dlist = view.DisplayList())
        dlist->ChangeRoutingLayer(layer, layer, 0);
    s.m_activeLayer = layer;
    view.ShowActiveLayer();
}

// Routing with m_routeDir 0: segment `last_corner - 1`, which ends at vertex `last_corner`, is
// taken back. With last_corner 3, segment 2 is unrouted, the pointer goes to vertex 2 and routing
// restarts from segment 2. The caller makes sure that last_corner is above 0.
void TakeBackForward(CCorvaneView& view, cnet& net, int ic, int last_corner) {
    CNetList& nets = view.Doc().NetList();
    const cconnect& c = net.connect[std::size_t(ic)];
    if (c.vtx[std::size_t(last_corner)].tee_ID)
        return TeeReached(view);
    BoardUndo(view.Doc()).PushNetUndo(net).Commit();
    // Read before UnrouteSegment, so that routing can resume on the layer the piece was on.
    const int layer = c.seg[std::size_t(last_corner) - 1].layer;
    nets.AbortRouteRatline(net, ic, last_corner);
    nets.UnrouteSegment(net, ic, last_corner - 1);
    PointerToVertex(view, net.connect[std::size_t(ic)], last_corner - 1);
    RouteAgain(view, CUR_RAT_SELECTED, last_corner - 1, ID_RATLINE_ROUTE, layer);
}

// Routing with m_routeDir 1: the piece lies after the dragged segment. With `is` 2, vertex 3 is
// tested for a tee, segment 3 is unrouted, and routing restarts from segment 2 with the pointer on
// vertex 3.
void TakeBackBackward(CCorvaneView& view, cnet& net, int ic, int is) {
    CNetList& nets = view.Doc().NetList();
    const cconnect& c = net.connect[std::size_t(ic)];
    // With 5 segments `last` is 4: an `is` of 4 or more has no segment after it, and on a stub an
    // `is` of 3 returns too, which leaves the stub's last segment alone.
    const int last = c.NumSegs() - 1;
    if (is >= last || (is == last - 1 && c.IsStub()))
        return;
    if (c.vtx[std::size_t(is) + 1].tee_ID)
        return TeeReached(view);
    BoardUndo(view.Doc()).PushNetUndo(net).Commit();
    nets.AbortRouteRatline(net, ic, is);
    const int layer = c.seg[std::size_t(is) + 1].layer;
    nets.UnrouteSegment(net, ic, is + 1);
    PointerToVertex(view, net.connect[std::size_t(ic)], is + 1);
    RouteAgain(view, CUR_RAT_SELECTED, is, ID_RATLINE_ROUTE, layer);
}

// Above 1, `end` loses just segment `end - 1` and the stub goes on from its new end vertex; at 0
// or 1 the whole connection is removed and a stub is started afresh from its pin.
void TakeBackStubSegment(CCorvaneView& view, cnet& net, int ic, int end) {
    CCorvaneDoc& doc = view.Doc();
    CNetList& nets = doc.NetList();
    const cconnect& c = net.connect[std::size_t(ic)];
    if (c.vtx[std::size_t(end)].tee_ID)
        return TeeReached(view);
    if (end > 1) {
        BoardUndo(doc).PushNetUndo(net).Commit();
        nets.AbortDragStubTrace(net, ic, end);
        nets.DeleteSegment(net, ic, end - 1, false, true);
        const cconnect& after = net.connect[std::size_t(ic)];
        // A connection of n segments has vertices 0 to n, so the segment count is also the index
        // of the end vertex.
        const int remaining = after.NumSegs();
        PointerToVertex(view, after, remaining);
        RouteAgain(view, CUR_END_VTX_SELECTED, remaining, ID_END_VERTEX_ADD_SEGMENTS,
                   after.seg[std::size_t(remaining) - 1].layer);
        return;
    }
    // Nothing or one segment: the stub goes, and a new one starts from the same pin.
    nets.AbortDragStubTrace(net, ic, end);
    BoardUndo(doc).PushNetUndo(net).Commit();
    // The part and pin index are worked out while `c` and its start pin can still be read; after
    // RemoveConnection `c` must not be used.
    const cpin& start = net.pin[std::size_t(c.start_pin)];
    cpart* part = doc.PartList().FindPart(start.ref_des);
    const std::optional<int> pin =
        part && part->shape ? part->shape->GetPinIndexByName(start.pin_name) : std::nullopt;
    nets.EraseConnection(net, ic);
    nets.RemoveConnection(net, ic, true);
    view.ClearSelection();
    // Without a pad to start from, the removal still stands and is finished as an ordinary edit.
    if (!part || !pin) {
        FinishEdit(view);
        return;
    }
    BoardViewState& s = view.State();
    // ClearSelection left nothing selected, so the pad selection is built by hand before the
    // command that starts a stub from it.
    s.m_selNet = nullptr;
    s.m_selPart = part;
    s.m_selId = part->m_id;
    s.m_selId.st = PART_PAD;
    s.m_selId.i = *pin;
    doc.PartList().HighlightPad(*part, *pin);
    view.EnterCursorMode(CUR_PAD_SELECTED);
    view.RunCommand(ID_PAD_START_STUB_TRACE);
}

/// Re-centres the view on `p` with the mapping `m` and puts the pointer back on `p`.
void ShowAt(CCorvaneView& view, const ViewMapping& m, Point p) {
    // The mapping is set before the conversion below, so that `p` is turned into its screen place
    // in the new view.
    view.SetViewMapping(m);
    if (const CDisplayList* dlist = view.DisplayList())
        QCursor::setPos(dlist->PcbToScreen(p));
}

} // namespace

void ToggleMeasurement(CCorvaneView& view) {
    const int mode = view.CursorMode();
    CDisplayList* dlist = view.DisplayList();
    // The measuring modes are tested before IsDragMode, so the key ends a measurement but is
    // ignored during other drags.
    if (mode == CUR_DRAG_MEASURE_1 || mode == CUR_DRAG_MEASURE_2) {
        dlist->StopDragging();
        view.EnterCursorMode(CUR_NONE_SELECTED);
        view.InvalidateView();
        return;
    }
    if (IsDragMode(mode))
        return;
    view.ClearSelection();
    view.EnterCursorMode(CUR_DRAG_MEASURE_1);
    const Point p = view.State().m_lastMousePoint;
    // No line is stretched until the first point is clicked; StartMeasuring in MoveDrops.cpp adds
    // it then.
    dlist->MakeDragLineArray(0);
    dlist->BeginDrag(int(p.x), int(p.y), 0, 0, 1);
    view.InvalidateView();
}

void TakeBackRoutedPiece(CCorvaneView& view) {
    BoardViewState& s = view.State();
    cnet* net = s.m_selNet;
    const int ic = s.m_selId.i;
    const int ii = s.m_selId.ii;
    // `ii` may equal the segment count because forward and stub routing use it as a vertex index:
    // 4 segments allow 0 to 4.
    if (!net || ic < 0 || ic >= net->NumCons() || ii < 0 ||
        ii > net->connect[std::size_t(ic)].NumSegs())
        return;
    if (s.m_cursorMode == CUR_DRAG_RAT && s.m_routeDir == 0 && ii > 0)
        TakeBackForward(view, *net, ic, ii);
    else if (s.m_cursorMode == CUR_DRAG_RAT && s.m_routeDir == 1)
        TakeBackBackward(view, *net, ic, ii);
    else if (s.m_cursorMode == CUR_DRAG_STUB)
        TakeBackStubSegment(view, *net, ic, ii);
}

void PanOrZoomKey(CCorvaneView& view, int key) {
    const CDisplayList* dlist = view.DisplayList();
    if (!dlist)
        return;
    // Taken under the old mapping and kept in board coordinates, so the same board point can be
    // found again after the view changes.
    const Point p = view.WindowToPcb(view.mapFromGlobal(QCursor::pos()));
    const QSize area = view.DrawingArea();
    std::optional<ViewMapping> m;
    switch (key) {
    case Qt::Key_Space:
        m = CentreOn(view.Mapping(), p, area);
        break;
    case Qt::Key_Home:
        view.OnViewShowAll();
        return;
    case Qt::Key_PageUp:
        m = ZoomInAt(view.Mapping(), p, area);
        break;
    case Qt::Key_PageDown:
        m = ZoomOutAt(view.Mapping(), p, area);
        break;
    default:
        return;
    }
    // When no mapping comes back, both the view and the pointer stay where they are.
    if (m)
        ShowAt(view, *m, p);
}
