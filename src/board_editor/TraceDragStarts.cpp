// The trace commands that start a drag: moving segments and vertices, inserting a vertex,
// routing a ratline, growing a stub trace and drawing a ratline to a pin. They change no
// model data; the click that ends the drag does (RouteClicks.cpp and the drops of moves).

#include "board_editor/TraceCommands.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

namespace {

constexpr int CROSSHAIR_ALL = 2;
constexpr int CROSSHAIR_AXES = 1;

/// The pin of the selected pad: its part and footprint pin name.
struct SelectedPin {
    cpart* part = nullptr;
    std::string name;
};

SelectedPin PinOfPad(CCorvaneView& view) {
    cpart* part = view.State().m_selPart;
    return {part, part->shape ? part->shape->GetPinNameByIndex(view.State().m_selId.i) : ""};
}

} // namespace

void TraceCommands::OnSegmentMove() {
    if (!m_view.CanMoveSegment()) {
        m_view.Beep();
        return;
    }
    BoardViewState& s = m_view.State();
    const cconnect& c = Connection();
    const int is = Ii();
    const cvertex& from = c.vtx[std::size_t(is)];
    const cvertex& to = c.vtx[std::size_t(is) + 1];
    const bool next_segment = is + 1 < c.NumSegs();
    if (is > 0)
        s.m_prevPoint = {c.vtx[std::size_t(is) - 1].x, c.vtx[std::size_t(is) - 1].y};
    s.m_fromPoint = {from.x, from.y};
    s.m_toPoint = {to.x, to.y};
    if (next_segment)
        s.m_nextPoint = {c.vtx[std::size_t(is) + 2].x, c.vtx[std::size_t(is) + 2].y};
    const Length mid_x = from.x + (to.x - from.x) / 2;
    const Length mid_y = from.y + (to.y - from.y) / 2;
    Nets().BeginMoveSegment(Net(), Ic(), is, mid_x, mid_y, CROSSHAIR_ALL, next_segment);
    m_view.EnterCursorMode(CUR_MOVE_SEGMENT);
    m_view.InvalidateView();
}

void TraceCommands::OnSegmentAddVertex() {
    const cseg& seg = Connection().seg[std::size_t(Ii())];
    const Point p = m_view.State().m_lastCursorPoint;
    m_view.EnterCursorMode(CUR_DRAG_VTX_INSERT);
    Nets().BeginInsertVertex(Net(), Ic(), Ii(), p.x, p.y, seg.layer, seg.width, CROSSHAIR_ALL);
}

void TraceCommands::OnRatlineRoute() {
    BoardViewState& s = m_view.State();
    const cconnect& c = Connection();
    const int is = Ii();
    if (!c.seg[std::size_t(is)].IsRatline()) {
        m_view.Beep();
        return;
    }
    const Point p = s.m_lastCursorPoint;
    const cvertex& a = c.vtx[std::size_t(is)];
    const cvertex& b = c.vtx[std::size_t(is) + 1];
    auto dist2 = [&](const cvertex& v) {
        const double dx = double(p.x) - v.x;
        const double dy = double(p.y) - v.y;
        return dx * dx + dy * dy;
    };
    const bool forward = dist2(b) > dist2(a);
    const int n = c.NumSegs();
    int previous_layer = 0;
    std::optional<int> pin_index;
    if (forward) {
        s.m_routeDir = 0;
        s.m_snapRefPoint = {a.x, a.y};
        if (is > 0)
            previous_layer = c.seg[std::size_t(is) - 1].layer;
        else
            pin_index = c.start_pin;
    } else {
        s.m_routeDir = 1;
        s.m_snapRefPoint = {b.x, b.y};
        if (is < n - 1)
            previous_layer = c.seg[std::size_t(is) + 1].layer;
        else
            pin_index = c.end_pin;
    }
    // From a surface pad the route can only start on the pad's own layer.
    if (pin_index) {
        const cpin& pin = Net().pin.at(std::size_t(*pin_index));
        if (pin.part) {
            const int pin_layer =
                m_view.Doc().PartList().GetPinLayerByName(*pin.part, pin.pin_name);
            if (pin_layer != LAY_PAD_THRU) {
                s.m_activeLayer = pin_layer;
                m_view.ShowActiveLayer();
            }
        }
    }
    const WidthDefaults w = m_view.GetWidthDefaults();
    Nets().BeginRouteRatline(
        Net(), Ic(), is, p.x, p.y, s.m_activeLayer, 0, w.trace_w, previous_layer, w.via_w,
        w.via_hole_w, forward ? RouteDirection::FromStart : RouteDirection::FromEnd, CROSSHAIR_ALL);
    m_view.EnterCursorMode(CUR_DRAG_RAT);
}

void TraceCommands::OnRatlineChangePin() {
    const cconnect& c = Connection();
    const int is = Ii();
    const int n = c.NumSegs();
    // Only a ratline that ends at a pin can move that end to another pin.
    const bool at_start = is == 0;
    const bool at_end = is == n - 1 && !c.IsStub();
    if (!c.seg[std::size_t(is)].IsRatline() || n < 2 || !(at_start || at_end)) {
        m_view.Beep();
        return;
    }
    CDisplayList& dlist = Dlist();
    dlist.CancelHighlight();
    dlist.SetElementVisible(c.seg[std::size_t(is)].dl_el, false);
    const cvertex& fixed = c.vtx[std::size_t(at_start ? 1 : is)];
    dlist.BeginDragRatline(0, 0, fixed.x, fixed.y, LAY_RAT_LINE, 1, CROSSHAIR_AXES);
    m_view.EnterCursorMode(CUR_DRAG_RAT_PIN);
    m_view.InvalidateView();
}

void TraceCommands::OnVertexMove() {
    const cconnect& c = Connection();
    const int iv = Ii();
    if (iv <= 0 || iv >= c.NumSegs()) {
        m_view.Beep();
        return;
    }
    BoardViewState& s = m_view.State();
    s.m_fromPoint = {c.vtx[std::size_t(iv)].x, c.vtx[std::size_t(iv)].y};
    const Point p = s.m_lastCursorPoint;
    Nets().BeginDragVertex(Net(), Ic(), iv, p.x, p.y, CROSSHAIR_ALL);
    m_view.EnterCursorMode(CUR_DRAG_VTX);
    m_view.InvalidateView();
}

void TraceCommands::OnEndVertexMove() {
    const cconnect& c = Connection();
    if (!c.IsStub() || Ii() != c.NumSegs()) {
        m_view.Beep();
        return;
    }
    m_view.EnterCursorMode(CUR_DRAG_END_VTX);
    Nets().BeginDragEndVertex(Net(), Ic(), Ii(), CROSSHAIR_ALL);
    m_view.InvalidateView();
}

void TraceCommands::OnVertexConnectToPin() {
    const cvertex& v = Connection().vtx[std::size_t(Ii())];
    Dlist().BeginDragRatline(0, 0, v.x, v.y, LAY_RAT_LINE, 1, CROSSHAIR_AXES);
    m_view.EnterCursorMode(CUR_DRAG_CONNECT);
    m_view.InvalidateView();
}

void TraceCommands::OnPadConnectToPin() {
    const cpart& part = *m_view.State().m_selPart;
    const part_pin& pin = part.m_arrPartPins[std::size_t(m_view.State().m_selId.i)];
    Dlist().BeginDragRatline(0, 0, pin.x, pin.y, LAY_RAT_LINE, 1, CROSSHAIR_AXES);
    m_view.EnterCursorMode(CUR_DRAG_CONNECT);
    m_view.InvalidateView();
}

void TraceCommands::OnEndVertexAddSegments() {
    const cconnect& c = Connection();
    if (!c.IsStub() || Ii() != c.NumSegs()) {
        m_view.Beep();
        return;
    }
    BoardViewState& s = m_view.State();
    s.m_selId.sst = ID_SEL_SEG;
    const cvertex& v = c.vtx[std::size_t(Ii())];
    s.m_snapRefPoint = {v.x, v.y};
    const WidthDefaults w = m_view.GetWidthDefaults();
    const Point p = s.m_lastCursorPoint;
    Nets().BeginDragStubTrace(Net(), Ic(), Ii(), p.x, p.y, s.m_activeLayer, w.trace_w,
                              s.m_activeLayer, w.via_w, w.via_hole_w, CROSSHAIR_ALL,
                              s.m_inflectionMode);
    m_view.EnterCursorMode(CUR_DRAG_STUB);
    m_view.InvalidateView();
}

void TraceCommands::OnPadStartStubTrace() {
    BoardViewState& s = m_view.State();
    const SelectedPin pin = PinOfPad(m_view);
    CPartList& parts = m_view.Doc().PartList();
    cnet* net = parts.GetPinNetByIndex(*pin.part, s.m_selId.i);
    if (!net) {
        const std::string text =
            QCoreApplication::translate("TraceCommands",
                                        "Pad must be assigned to a net before adding trace")
                .toStdString();
        m_view.Doc().GetPrompter().Ask(text, PromptButtons::Ok);
        return;
    }
    std::optional<int> net_pin;
    for (int p = 0; p < net->NumPins(); ++p)
        if (net->pin[std::size_t(p)].part == pin.part &&
            net->pin[std::size_t(p)].pin_name == pin.name)
            net_pin = p;
    if (!net_pin) {
        m_view.Beep();
        return;
    }
    const Point at = parts.GetPinPointByName(*pin.part, pin.name);
    const int pin_layer = parts.GetPinLayerByName(*pin.part, pin.name);
    if (pin_layer != LAY_PAD_THRU) {
        s.m_activeLayer = pin_layer;
        m_view.ShowActiveLayer();
    }
    BoardUndo(m_view.Doc()).PushNetUndo(*net).Commit();
    const std::optional<int> ic = Nets().AddStubConnection(*net, *net_pin);
    if (!ic) {
        m_view.Beep();
        return;
    }
    s.m_selNet = net;
    s.m_selId = connection_element_id(*ic, ID_SEL_SEG, 0);
    const WidthDefaults w = m_view.GetWidthDefaults();
    const Point p = s.m_lastCursorPoint;
    Nets().BeginDragStubTrace(*net, *ic, 0, p.x, p.y, s.m_activeLayer, w.trace_w, s.m_activeLayer,
                              w.via_w, w.via_hole_w, CROSSHAIR_ALL, s.m_inflectionMode);
    s.m_snapRefPoint = at;
    m_view.EnterCursorMode(CUR_DRAG_STUB);
    Dlist().CancelHighlight();
    FinishEdit(m_view);
}
