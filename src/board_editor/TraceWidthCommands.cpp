// The trace commands that go through a dialog: trace and via widths, the layer of segments,
// the size of one via, and the net's own settings.

#include "board_editor/TraceCommands.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "model/nets/NetInfo.h"
#include "model/nets/NetList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Carries out the trace edits whose values come from a dialog. The handlers take a dialog callback
// from the view, ask it for a choice, and then change the selected net through the net list.
// Net(), Connection(), Ic() and Ii() tell which net, connection and segment or vertex is meant.
// Width, layer and via edits call RecordNet() after the choice is known and before the first
// change, and end with FinishEdit(). Editing the net's settings resets the undo state instead of
// recording the net.
void Tell(CCorvaneView& view, const char* text) {
    view.Doc().GetPrompter().Ask(QCoreApplication::translate("TraceCommands", text).toStdString(),
                                 PromptButtons::Ok);
}

} // namespace

// --- Widths
// ---------------------------------------------------------------------------------------

void TraceCommands::SetWidth(WidthTarget target) {
    // The target sets what the dialog starts from, while the scope in the returned choice decides
    // what is changed. A cancelled dialog records and changes nothing, yet FinishEdit() still
    // runs; only a missing dialog callback returns before it.
    const auto& ask = m_view.Dialogs().segment_width;
    if (!ask)
        return;
    const ProjectOptions& options = m_view.Doc().Options();
    cnet& net = Net();
    SegmentWidthInput input;
    input.target = target;
    input.widths = options.width_menu;
    // A zero def_w means the net has no width of its own, so the project's width is offered. For a
    // segment, its own nonzero width wins over both: with def_w 0, a project width of 10 and a
    // segment width of 8, the dialog opens with 8.
    input.trace_w = net.def_w ? net.def_w : options.trace_w;
    if (target == WidthTarget::Segment)
        if (const Length w = Connection().seg.at(std::size_t(Ii())).width)
            input.trace_w = w;
    input.via_w = options.via_w;
    input.via_hole_w = options.via_hole_w;
    const std::optional<SegmentWidthChoice> choice = ask(input);
    if (choice) {
        const WidthChange w = WidthsToApply(*choice);
        // The record must come before the defaults below, because they are written straight into
        // the net.
        RecordNet();
        if (choice->set_net_default) {
            // A zero width leaves that default as it was. The hole width has no test of its own
            // and is stored only along with a via width.
            if (w.trace_w)
                net.def_w = w.trace_w;
            if (w.via_w) {
                net.def_via_w = w.via_w;
                net.def_via_hole_w = w.via_hole_w;
            }
        }
        switch (choice->scope) {
        case WidthScope::Net:
            Nets().SetNetWidths(net, w.trace_w, w.via_w, w.via_hole_w);
            break;
        case WidthScope::Trace:
            Nets().SetConnectionWidths(net, Ic(), w.trace_w, w.via_w, w.via_hole_w);
            break;
        case WidthScope::Segment:
            Nets().SetSegmentWidths(net, Ic(), Ii(), w.trace_w, w.via_w, w.via_hole_w);
            break;
        // No trace or via is touched here; at most the net's defaults above have changed.
        case WidthScope::None:
            break;
        }
    }
    FinishEdit(m_view);
}

// The highlight is rebuilt after a cancelled dialog too, since SetWidth() does not report whether
// anything changed.
void TraceCommands::OnSegmentSetWidth() {
    SetWidth(WidthTarget::Segment);
    Dlist().CancelHighlight();
    Nets().HighlightSegment(Net(), Ic(), Ii());
}

void TraceCommands::OnConnectSetWidth() {
    SetWidth(WidthTarget::Trace);
    Dlist().CancelHighlight();
    Nets().HighlightConnection(Net(), Ic());
}

void TraceCommands::OnNetSetWidth() {
    SetWidth(WidthTarget::Net);
    Dlist().CancelHighlight();
    Nets().HighlightNet(Net());
}

void TraceCommands::OnRatlineSetWidth() {
    // When the ratline is the connection's single segment, the dialog targets the whole net;
    // otherwise it targets the trace. In neither case is the segment's own width read as the
    // starting value.
    SetWidth(Connection().NumSegs() == 1 ? WidthTarget::Net : WidthTarget::Trace);
}

// --- Layers -------------------------------------------------------------------------------------

void TraceCommands::ChangeLayer(LayerScope target, int current_layer) {
    const auto& ask = m_view.Dialogs().change_layer;
    if (!ask)
        return;
    const ChangeLayerInput input{target, current_layer, m_view.Doc().Options().num_copper_layers};
    const std::optional<ChangeLayerChoice> choice = ask(input);
    if (!choice)
        return;
    // The dialog checks this too; a layer the board lacks never reaches the traces.
    if (!IsChangeLayerChoiceValid(input, *choice)) {
        m_view.Beep();
        return;
    }
    RecordNet();
    cnet& net = Net();
    CNetList& nets = Nets();
    // The branch follows the scope chosen in the dialog, which need not be the target the command
    // opened it with.
    if (choice->scope == LayerScope::Segment) {
        if (!nets.ChangeSegmentLayer(net, Ic(), Ii(), choice->layer))
            Tell(m_view,
                 QT_TRANSLATE_NOOP("TraceCommands", "Unable to change layer for this segment"));
    } else {
        bool refused = false;
        // Trace scope makes both ends Ic(), so the loop runs once. Net scope covers 0 to NumCons()
        // - 1; a net without connections gives last = -1 and the loop does not run.
        const int first = choice->scope == LayerScope::Trace ? Ic() : 0;
        const int last = choice->scope == LayerScope::Trace ? Ic() : net.NumCons() - 1;
        // Segments on LAY_PAD_THRU or a lower layer number are skipped and do not count as
        // refusals. A refused segment does not stop the loop: the others keep their new layer, and
        // the user gets one message at the end.
        for (int ic = first; ic <= last; ++ic)
            for (int is = 0; is < net.connect[std::size_t(ic)].NumSegs(); ++is)
                if (net.connect[std::size_t(ic)].seg[std::size_t(is)].layer > LAY_PAD_THRU &&
                    !nets.ChangeSegmentLayer(net, ic, is, choice->layer))
                    refused = true;
        if (refused)
            Tell(m_view,
                 QT_TRANSLATE_NOOP("TraceCommands", "Unable to change layer for all segments"));
    }
    FinishEdit(m_view);
}

void TraceCommands::OnSegmentChangeLayer() {
    ChangeLayer(LayerScope::Segment, Connection().seg.at(std::size_t(Ii())).layer);
}

void TraceCommands::OnConnectChangeLayer() {
    // The segments of a trace may lie on different layers, so 0 is passed instead of the layer of
    // any one of them.
    ChangeLayer(LayerScope::Trace, 0);
}

void TraceCommands::OnNetChangeLayer() {
    ChangeLayer(LayerScope::Net, 0);
}

// --- One via
// ---------------------------------------------------------------------------------------

void TraceCommands::OnSetViaSize() {
    const auto& ask = m_view.Dialogs().via_size;
    cvertex& v = Connection().vtx.at(std::size_t(Ii()));
    if (!ask || !v.HasVia()) {
        m_view.Beep();
        return;
    }
    const std::optional<ViaSize> size = ask(ViaSize{v.via_w, v.via_hole_w});
    if (!size) {
        m_view.InvalidateView();
        return;
    }
    // Recorded once the size is known, so that a cancelled dialog leaves no empty step.
    RecordNet();
    // The vertex is looked up again after the dialog and RecordNet(), so the write does not depend
    // on the earlier reference still being valid.
    cvertex& via = Connection().vtx.at(std::size_t(Ii()));
    via.via_w = size->pad_w;
    via.via_hole_w = size->hole_w;
    Dlist().CancelHighlight();
    Nets().DrawVia(Net(), Ic(), Ii());
    Nets().HighlightVertex(Net(), Ic(), Ii());
    FinishEdit(m_view);
}

// --- The net's own settings
// -----------------------------------------------------------------------

void TraceCommands::OnNetEditNet() {
    const auto& edit = m_view.Dialogs().edit_net;
    if (!edit)
        return;
    // The dialog edits this list, not the nets themselves, so a cancel needs no undoing. The index
    // tells it which entry is the current net: the third entry gives 2, and -1 means the net was
    // not found.
    std::vector<net_info> list;
    Nets().FillNetInfoList(list);
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const net_info& info) { return info.net == &Net(); });
    const int index = found == list.end() ? -1 : int(found - list.begin());
    if (!edit(list, index))
        return;
    CCorvaneDoc& doc = m_view.Doc();
    // Applying the list can affect any net in it, not just the selected one, so no single net is
    // recorded. The selection is dropped before the nets change, and Net() is not used after that.
    doc.ResetUndoState();
    m_view.ClearSelection();
    const ProjectOptions& options = doc.Options();
    Nets().ApplyNetInfoList(list, 0, nullptr, options.trace_w, options.via_w, options.via_hole_w);
    FinishEdit(m_view);
}
