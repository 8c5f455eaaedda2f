// Routing by click: each click in mode 29 fixes a bend and a corner of the ratline being
// routed, until a click reaches its pin, its tee or the trace it branches to. The table of
// the routing modes is here too.

#include "board_editor/RouteClicks.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/ModeTable.h"
#include "foundation/geometry/Geometry.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

namespace route_clicks {

std::optional<PadHit> PadUnderCursor(CCorvaneView& view) {
    const Point q = view.State().m_lastMousePoint;
    static constexpr id PADS[] = {id(ID_PART, PART_SEL_PAD)};
    const HitResult hit =
        view.Doc().BoardDisplayList().HitTest(q.x, q.y, std::nullopt, nullptr, std::span(PADS));
    if (!hit.owner || hit.m_id.type != ID_PART || hit.m_id.st != PART_SEL_PAD)
        return std::nullopt;
    auto* part = static_cast<cpart*>(hit.owner);
    if (hit.m_id.i < 0 || hit.m_id.i >= int(part->m_arrPartPins.size()))
        return std::nullopt;
    return PadHit{part, hit.m_id.i};
}

void Tell(CCorvaneView& view, const char* text) {
    view.Doc().GetPrompter().Ask(QCoreApplication::translate("RouteClicks", text).toStdString(),
                                 PromptButtons::Ok);
}

namespace {

/// One route in progress: the connection and the segment being routed, which follows the
/// ratline that remains as corners are inserted.
struct Route {
    CCorvaneView& view;
    cnet& net;
    int ic;
    int is;
    RouteDirection dir;
    int layer;
    Point ref;
    Point cursor;
    Point bend;
    WidthDefaults w;

    CNetList& Nets() const { return view.Doc().NetList(); }
    cconnect& Connection() const { return net.connect.at(std::size_t(ic)); }
    bool Forward() const { return dir == RouteDirection::FromStart; }

    /// Splits the ratline at the bend (when there is one) and at the cursor, making the
    /// pieces copper; false when the ratline's far end was reached and it is routed whole.
    bool InsertStep() {
        if (bend != ref && !InsertAt(bend))
            return false;
        return InsertAt(cursor);
    }

    bool InsertAt(Point at) {
        if (!Nets().InsertSegment(net, ic, is, at.x, at.y, layer, w.trace_w, dir, true))
            return false;
        if (Forward())
            ++is;
        return true;
    }

    void RecordNet() const { BoardUndo(view.Doc()).PushNetUndo(net).Commit(); }

    void Finish() const {
        view.Doc().BoardDisplayList().StopDragging();
        view.ClearSelection();
        FinishEdit(view);
    }

    /// The rest of the ratline routed onto its target, then the route ends.
    void RouteRestAndFinish() {
        if (InsertStep())
            Nets().RouteSegment(net, ic, is, layer, w.trace_w);
        Finish();
    }
};

Route RouteOfView(CCorvaneView& view) {
    BoardViewState& s = view.State();
    const Point r = s.m_snapRefPoint;
    const Point p = s.m_lastCursorPoint;
    return Route{view,
                 *s.m_selNet,
                 s.m_selId.i,
                 s.m_selId.ii,
                 s.m_routeDir == 0 ? RouteDirection::FromStart : RouteDirection::FromEnd,
                 s.m_activeLayer,
                 r,
                 p,
                 bend_point_45(r.x, r.y, p.x, p.y, BendMode(s.m_inflectionMode)),
                 view.GetWidthDefaults()};
}

bool RouteStillExists(const CCorvaneView& view) {
    const BoardViewState& s = view.State();
    return s.m_selNet && s.m_selId.i >= 0 && s.m_selId.i < s.m_selNet->NumCons() &&
           s.m_selId.ii >= 0 &&
           s.m_selId.ii < s.m_selNet->connect[std::size_t(s.m_selId.i)].NumSegs();
}

/// A branch being routed toward its tee: true when the click was on the tee and ended it.
bool CloseBranchOnTee(Route& route, int tee) {
    const std::optional<VertexRef> hit =
        route.Nets().HitTestVertices(route.net, 0, route.cursor.x, route.cursor.y);
    const auto tee_vertex = route.Nets().FindTeeVertexInNet(route.net, tee);
    if (!hit || !tee_vertex || hit->ic != tee_vertex->first || hit->iv != tee_vertex->second)
        return false;
    route.RecordNet();
    if (route.InsertStep())
        route.Nets().RouteSegment(route.net, route.ic, route.is, route.layer, route.w.trace_w);
    route.Nets().UpdateVia(route.net, tee_vertex->first, tee_vertex->second, true);
    route.Finish();
    return true;
}

/// The ratline's far end is a tee: true when the click was on it and ended the route.
bool ReachTee(Route& route, int far_vertex) {
    const std::optional<VertexRef> hit =
        route.Nets().HitTestVertices(route.net, 0, route.cursor.x, route.cursor.y);
    if (!hit || hit->ic != route.ic || hit->iv != far_vertex)
        return false;
    route.RecordNet();
    route.RouteRestAndFinish();
    return true;
}

/// The ratline ends at a pin: true when the click was on a pin of the net and ended there.
bool ReachPin(Route& route) {
    const cconnect& c = route.Connection();
    const std::optional<int> hit =
        route.Nets().HitTestNetPads(route.cursor.x, route.cursor.y, route.layer, route.net);
    if (!hit)
        return false;
    const std::optional<int> other_end =
        route.Forward() ? std::optional<int>(c.start_pin) : c.end_pin;
    // On a short connection the pin at the other end is more likely a slip of the hand.
    if (c.NumSegs() < 3 && hit == other_end)
        return false;
    route.RecordNet();
    const std::optional<int> this_end =
        route.Forward() ? c.end_pin : std::optional<int>(c.start_pin);
    if (hit != this_end) {
        const cpin& pin = route.net.pin.at(std::size_t(*hit));
        route.Nets().ChangeConnectionEndPin(route.net, route.ic, route.Forward(), *pin.part,
                                            pin.pin_name);
    }
    route.RouteRestAndFinish();
    return true;
}

/// A corner: the route goes on from the cursor.
void AddCorner(Route& route) {
    // A second click on the last corner adds nothing.
    if (route.cursor == route.ref)
        return;
    route.RecordNet();
    if (!route.InsertStep()) {
        route.Finish();
        return;
    }
    BoardViewState& s = route.view.State();
    s.m_selId.ii = route.is;
    route.Nets().BeginRouteRatline(route.net, route.ic, route.is, route.cursor.x, route.cursor.y,
                                   route.layer, 0, route.w.trace_w, route.layer, route.w.via_w,
                                   route.w.via_hole_w, route.dir, 2);
    s.m_snapRefPoint = route.cursor;
    FinishEdit(route.view);
}

} // namespace

void RatlineClick(CCorvaneView& view) {
    if (!RouteStillExists(view)) {
        view.Doc().BoardDisplayList().StopDragging();
        view.ClearSelection();
        return;
    }
    Route route = RouteOfView(view);
    const cconnect& c = route.Connection();
    const int n = c.NumSegs();
    const int tee = c.vtx.back().tee_ID;
    if (c.IsStub() && route.is == n - 1 && route.Forward() && tee) {
        if (!CloseBranchOnTee(route, tee))
            AddCorner(route);
        return;
    }
    const int far_vertex = route.Forward() ? route.is + 1 : route.is;
    if (c.vtx[std::size_t(far_vertex)].tee_ID) {
        if (!ReachTee(route, far_vertex))
            AddCorner(route);
        return;
    }
    const bool ends_at_pin = route.Forward() ? route.is == n - 1 : route.is == 0;
    if (ends_at_pin && ReachPin(route))
        return;
    AddCorner(route);
}

void RatlineRightButton(CCorvaneView& view) {
    BoardViewState& s = view.State();
    if (!RouteStillExists(view)) {
        view.Doc().BoardDisplayList().StopDragging();
        view.ClearSelection();
        return;
    }
    CNetList& nets = view.Doc().NetList();
    nets.AbortRouteRatline(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    view.EnterCursorMode(CUR_RAT_SELECTED);
    nets.HighlightSegment(*s.m_selNet, s.m_selId.i, s.m_selId.ii);
    view.UpdateSelectionStatus();
    view.InvalidateView();
}

} // namespace route_clicks

namespace {

using namespace route_clicks;

constexpr ModeRow ROWS[] = {
    {CUR_DRAG_RAT, &RatlineClick, &RatlineRightButton},
    {CUR_DRAG_STUB, &StubClick, &StubRightButton},
    {CUR_DRAG_CONNECT, &ConnectClick, &ConnectRightButton},
    {CUR_DRAG_RAT_PIN, &ChangePinClick, &ChangePinRightButton},
};

} // namespace

std::span<const ModeRow> RouteClickModes() {
    return ROWS;
}
