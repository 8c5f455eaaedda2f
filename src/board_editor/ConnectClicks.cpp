// Drawing a ratline to a pin by click: from a pad or a vertex to another pin (mode 48), and
// moving one end of a ratline to another pin (mode 49). A pin of no net joins the net; pins
// of different nets are refused.

#include "board_editor/RouteClicks.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/NetPinCheck.h"
#include "board_editor/TraceCommands.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

namespace route_clicks {

namespace {

// A part without a footprint shape gives an empty name.
std::string PinName(const PadHit& pad) {
    return pad.part->shape ? pad.part->shape->GetPinNameByIndex(pad.pin) : std::string();
}

// Null means that the pin is on no net. The pin index is used unchecked, so the hit must name a
// real pin of the part.
cnet* NetOf(const PadHit& pad) {
    return pad.part->m_arrPartPins[std::size_t(pad.pin)].net;
}

/// From a vertex of the selected net to the pin.
void ConnectVertexToPin(CCorvaneView& view, const PadHit& pad) {
    BoardViewState& s = view.State();
    cnet& net = *s.m_selNet;
    const int ic = s.m_selId.i;
    const int iv = s.m_selId.ii;
    // A connection of n segments has n + 1 vertices, so iv may equal NumSegs(), whereas a segment
    // index may not.
    if (ic < 0 || ic >= net.NumCons() || iv < 0 || iv > net.connect[std::size_t(ic)].NumSegs())
        return;
    cnet* pin_net = NetOf(pad);
    // Refused without leaving the mode, so the user can go on to click another pin.
    if (pin_net && pin_net != &net) {
        Tell(view, QT_TRANSLATE_NOOP("RouteClicks",
                                     "You are trying to connect a trace to a pin on a different "
                                     "net\nYou must detach the pin from the net first"));
        return;
    }
    const std::string pin_name = PinName(pad);
    cconnect& c = net.connect[std::size_t(ic)];
    const int n = c.NumSegs();
    // Only the last vertex of a stub counts as free: on a stub of three segments that is vertex 3.
    // Vertex 0 sits on the start pin, and a connection that is no stub has a pin at both ends.
    const bool free_end = c.IsStub() && iv == n;
    if (!free_end && (iv == 0 || iv == n)) {
        view.Beep(); // a branch starts at a trace vertex, not at a pin
        return;
    }
    // A trace's free end led back to the pin it started from would join the pin to itself, so that
    // click is ignored.
    const cpin& start = net.pin.at(std::size_t(c.start_pin));
    if (free_end && start.part == pad.part && start.pin_name == pin_name)
        return;
    if (!pin_net && !PinCanJoinANet(view, *pad.part, pin_name))
        return;
    // Recorded after the last refusal and before the first change. The part goes in with the net
    // because the pin's net pointer is kept in the part.
    BoardUndo(view.Doc()).PushNetUndo(net).PushPartUndo(pad.part, UNDO_PART_MODIFY).Commit();
    CNetList& nets = view.Doc().NetList();
    if (!pin_net)
        nets.AddPinToNet(net, pad.part->ref_des, pin_name, true);
    const Point at = view.Doc().PartList().GetPinPointByName(*pad.part, pin_name);
    // Looked up only now, because a pin that has just joined has no index in the net before
    // AddPinToNet.
    const std::optional<int> net_pin = nets.FindNetPinIndex(net, pad.part->ref_des, pin_name);
    if (free_end) {
        // Lengthens the stub by a ratline from vertex n to the pin. On a stub of two segments,
        // vertex 2 becomes an inner vertex and the pin is at the new vertex 3, which vtx.back()
        // then names.
        nets.AppendStubSegment(net, ic, at.x, at.y, LAY_RAT_LINE, 0);
        // The old drawing is removed before the fields below change, and DrawConnection builds it
        // again once the via at n is up to date.
        nets.EraseConnection(net, ic);
        cconnect& stub = net.connect[std::size_t(ic)];
        stub.vtx[std::size_t(n)].force_via_flag = false;
        stub.end_pin = net_pin;
        stub.vtx.back().pad_layer = view.Doc().PartList().GetPinLayer(*pad.part, pad.pin);
        nets.UpdateVia(net, ic, n, false);
        nets.DrawConnection(net, ic);
    } else if (const std::optional<int> branch = nets.AddStubConnection(net, *net_pin)) {
        // The branch runs from the clicked pin to this vertex, and the two are tied by a shared
        // tee_ID. The reference is taken after AddStubConnection, since adding a connection can
        // move the others in memory.
        cvertex& joint = net.connect[std::size_t(ic)].vtx[std::size_t(iv)];
        if (!joint.tee_ID)
            joint.tee_ID = nets.NewTeeId();
        // Position and tee number are copied out, so nothing below depends on the reference to the
        // vertex.
        const Point to{joint.x, joint.y};
        const int tee = joint.tee_ID;
        nets.AppendStubSegment(net, *branch, to.x, to.y, LAY_RAT_LINE, 0);
        net.connect[std::size_t(*branch)].vtx.back().tee_ID = tee;
        nets.DrawConnection(net, *branch);
    }
    TraceCommands(view).ReoptimizeNet(net, std::nullopt);
    view.ClearSelection();
    view.Doc().BoardDisplayList().StopDragging();
    FinishEdit(view);
}

/// From the selected pad to another pin: both pins end on one net, joined by a ratline.
void ConnectPadToPin(CCorvaneView& view, const PadHit& pad) {
    BoardViewState& s = view.State();
    const PadHit source{s.m_selPart, s.m_selId.i};
    // For a selected pad, m_selId.i is the pin index within m_selPart.
    cnet* m = NetOf(source);
    cnet* n = NetOf(pad);
    CDisplayList& dlist = view.Doc().BoardDisplayList();
    // Two pins on the same net pass this test and simply get a ratline between them. Unlike the
    // vertex case, a refusal here also ends the drag and returns to the selected pad.
    if (m && n && m != n) {
        Tell(view, QT_TRANSLATE_NOOP("RouteClicks", "You are trying to connect pins on different "
                                                    "nets\nYou must detach one of them first"));
        dlist.StopDragging();
        view.EnterCursorMode(CUR_PAD_SELECTED);
        return;
    }
    if (source.part == pad.part && source.pin == pad.pin)
        return;
    const std::string source_name = PinName(source);
    const std::string pin_name = PinName(pad);
    // Only a pin without a net is checked, and the pin clicked is not checked once the source pin
    // has been refused.
    if ((!m && !PinCanJoinANet(view, *source.part, source_name)) ||
        (!n && !PinCanJoinANet(view, *pad.part, pin_name))) {
        dlist.StopDragging();
        view.EnterCursorMode(CUR_PAD_SELECTED);
        return;
    }
    CNetList& nets = view.Doc().NetList();
    BoardUndo undo(view.Doc());
    undo.PushPartUndo(source.part, UNDO_PART_MODIFY).PushPartUndo(pad.part, UNDO_PART_MODIFY);
    // The net of either pin serves for both. If neither has one, the user picks a name below and
    // both pins join.
    cnet* net = m ? m : n;
    bool add_source = !m;
    bool add_pin = !n;
    if (!net) {
        const auto& ask = view.Dialogs().assign_net;
        // A dialog that is not set up counts as cancelled. Cancelling returns before any Commit
        // and before the nets are touched.
        const std::optional<std::string> name = ask ? ask(nets) : std::nullopt;
        if (!name) {
            dlist.StopDragging();
            view.EnterCursorMode(CUR_PAD_SELECTED);
            return;
        }
        // An existing name means joining that net, so its present state is recorded. A new name is
        // recorded as a new net before AddNet creates it.
        net = nets.FindNet(*name);
        if (net) {
            undo.PushNetUndo(*net).Commit();
        } else {
            undo.PushNewNetUndo(*name).Commit();
            net = nets.AddNet(*name, 10, 0, 0, 0);
        }
    } else {
        undo.PushNetUndo(*net).Commit();
    }
    if (add_source)
        nets.AddPinToNet(*net, source.part->ref_des, source_name, true);
    if (add_pin)
        nets.AddPinToNet(*net, pad.part->ref_des, pin_name, true);
    const CPartList& parts = view.Doc().PartList();
    // The pair is sought by net index, so both pins must have joined the net first.
    if (const auto pins =
            net->FindPinPairIndices(parts, source.part, source.pin, pad.part, pad.pin))
        nets.AddPinToPinConnection(*net, pins->first, pins->second);
    dlist.StopDragging();
    view.EnterCursorMode(CUR_PAD_SELECTED);
    FinishEdit(view);
}

} // namespace

void ConnectClick(CCorvaneView& view) {
    const std::optional<PadHit> pad = PadUnderCursor(view);
    if (!pad)
        return;
    BoardViewState& s = view.State();
    // The selection tells where the ratline began: a part means a pad, otherwise the selected net
    // holds the vertex.
    if (s.m_selId.type == ID_PART && s.m_selPart)
        ConnectPadToPin(view, *pad);
    else if (s.m_selNet)
        ConnectVertexToPin(view, *pad);
}

void ConnectRightButton(CCorvaneView& view) {
    BoardViewState& s = view.State();
    view.Doc().BoardDisplayList().StopDragging();
    if (s.m_selId.type == ID_PART) {
        view.EnterCursorMode(CUR_PAD_SELECTED);
    } else {
        // The indices are checked before connect is read. The test matches free_end in
        // ConnectVertexToPin, so cancelling returns to the mode that fits the vertex.
        const bool free_end =
            s.m_selNet && s.m_selId.i >= 0 && s.m_selId.i < s.m_selNet->NumCons() &&
            s.m_selNet->connect[std::size_t(s.m_selId.i)].IsStub() &&
            s.m_selId.ii == s.m_selNet->connect[std::size_t(s.m_selId.i)].NumSegs();
        view.EnterCursorMode(free_end ? CUR_END_VTX_SELECTED : CUR_VTX_SELECTED);
    }
    view.InvalidateView();
}

namespace {

// Checks only that the selection still points at a segment of the net, not that the segment is a
// ratline. Segments run from 0 to NumSegs() - 1.
bool RatlineStillExists(const CCorvaneView& view) {
    const BoardViewState& s = view.State();
    return s.m_selNet && s.m_selId.i >= 0 && s.m_selId.i < s.m_selNet->NumCons() &&
           s.m_selId.ii >= 0 &&
           s.m_selId.ii < s.m_selNet->connect[std::size_t(s.m_selId.i)].NumSegs();
}

/// The ratline shown and selected again, in mode 10.
void BackToRatline(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CDisplayList& dlist = view.Doc().BoardDisplayList();
    dlist.StopDragging();
    if (!RatlineStillExists(view)) {
        view.ClearSelection();
        return;
    }
    cnet& net = *s.m_selNet;
    // The ratline's own element is made visible again before the highlight is drawn over it.
    dlist.SetElementVisible(
        net.connect[std::size_t(s.m_selId.i)].seg[std::size_t(s.m_selId.ii)].dl_el, true);
    dlist.CancelHighlight();
    view.EnterCursorMode(CUR_RAT_SELECTED);
    view.Doc().NetList().HighlightSegment(net, s.m_selId.i, s.m_selId.ii);
}

} // namespace

void ChangePinClick(CCorvaneView& view) {
    const std::optional<PadHit> pad = PadUnderCursor(view);
    if (!pad || !RatlineStillExists(view))
        return;
    BoardViewState& s = view.State();
    cnet& net = *s.m_selNet;
    cnet* pin_net = NetOf(*pad);
    if (pin_net && pin_net != &net) {
        Tell(view, QT_TRANSLATE_NOOP("RouteClicks",
                                     "You are trying to connect to a pin on a different net"));
        return;
    }
    const int ic = s.m_selId.i;
    // Segment 0 moves the start pin and a later segment the end pin. On a connection of one
    // segment the index is 0, so it would be the start that moves.
    const bool at_end = s.m_selId.ii != 0;
    const std::string pin_name = PinName(*pad);
    CNetList& nets = view.Doc().NetList();
    // The pin at the other end would make a connection from a pin to itself.
    const cconnect& c = net.connect[std::size_t(ic)];
    // This is the end that stays. A stub has no end pin, so the value can be empty when the start
    // is moved.
    const std::optional<int> other = at_end ? std::optional<int>(c.start_pin) : c.end_pin;
    // The first test is needed because two empty optionals compare equal: a stub's missing end pin
    // would otherwise match a pin that is not yet in the net.
    if (other && other == nets.FindNetPinIndex(net, pad->part->ref_des, pin_name)) {
        view.Beep();
        return;
    }
    if (!pin_net && !PinCanJoinANet(view, *pad->part, pin_name))
        return;
    BoardUndo undo(view.Doc());
    // The part changes only when the pin joins the net, so only then is it recorded.
    if (!pin_net)
        undo.PushPartUndo(pad->part, UNDO_PART_MODIFY);
    undo.PushNetUndo(net).Commit();
    if (!pin_net)
        nets.AddPinToNet(net, pad->part->ref_des, pin_name, true);
    nets.ChangeConnectionEndPin(net, ic, at_end, *pad->part, pin_name);
    // Runs after the pin change, so that the element shown and highlighted belongs to the
    // connection as it now stands.
    BackToRatline(view);
    nets.FindNetAreaContacts(&net);
    FinishEdit(view);
}

void ChangePinRightButton(CCorvaneView& view) {
    BackToRatline(view);
    view.InvalidateView();
}

} // namespace route_clicks
