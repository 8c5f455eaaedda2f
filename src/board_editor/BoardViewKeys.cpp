// The board view's keyboard: Shift, Ctrl and 'D' while held, the letter keys on the selected
// trace, vertex or net, the routing-layer keys, Esc, the function keys and Delete by cursor
// mode, the arrow keys that nudge the selection, and the keys that pan and zoom.

#include "board_editor/BoardView.h"

#include "board_editor/BoardSelection.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/BoardViewKeyWork.h"
#include "board_editor/FunctionKeyCommands.h"
#include "board_editor/ModeTable.h"
#include "model/drc/DRErrorList.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>

#include <string_view>

namespace {

std::optional<int> LayerOfKey(int key, int copper_layers) {
    if (key < 0 || key > 0x7F || copper_layers < 2)
        return std::nullopt;
    const std::size_t k = ROUTING_LAYER_KEYS.find(char(key));
    if (k == std::string_view::npos || int(k) >= copper_layers)
        return std::nullopt;
    if (k == 0)
        return LAY_TOP_COPPER;
    if (int(k) == copper_layers - 1)
        return LAY_BOTTOM_COPPER;
    return int(k) + LAY_BOTTOM_COPPER;
}

bool IsRoutingDrag(int mode) {
    return mode == CUR_DRAG_RAT || mode == CUR_DRAG_STUB;
}

/// Keys that act again while held; every other key acts once per press.
bool RepeatsWhileHeld(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

/// The texts of this file, in the translation context "CCorvaneView".
struct KeyText {
    Q_DECLARE_TR_FUNCTIONS(CCorvaneView)
};

/// The keys that act on the selected trace, vertex or net, and the routing-layer keys.
class SelectionKeys {
public:
    explicit SelectionKeys(CCorvaneView& view)
        : m_view(view), m_s(view.State()), m_doc(view.Doc()), m_nets(view.Doc().NetList()) {}

    /// 'F' and 'U' on a vertex: the via is forced, or no longer forced.
    void ForceVia(bool force) {
        cnet& net = *m_s.m_selNet;
        const int ic = m_s.m_selId.i;
        const int iv = m_s.m_selId.ii;
        BoardUndo(m_doc).PushNetUndo(net).Commit();
        if (force) {
            m_nets.SetForcedVia(net, ic, iv, false);
        } else {
            m_nets.ClearForcedVia(net, ic, iv, true);
            const cconnect& c = net.connect[std::size_t(ic)];
            const bool dangling = m_s.m_cursorMode == CUR_END_VTX_SELECTED && iv > 0 &&
                                  c.seg[std::size_t(iv) - 1].IsRatline() &&
                                  c.vtx[std::size_t(iv)].tee_ID == 0;
            if (dangling) {
                // The ratline that led to the end vertex leads nowhere now.
                m_nets.DeleteSegment(net, ic, iv - 1, false, true);
                m_view.ClearSelection();
                FinishEdit(m_view);
                return;
            }
            m_nets.MergeRatlineSegments(net, ic);
        }
        ReOptimize(net, ic);
        FinishEdit(m_view);
    }

    /// 'T' on a segment or vertex: its whole connection.
    void SelectConnection() {
        if (CDisplayList* dlist = m_view.DisplayList())
            dlist->CancelHighlight();
        m_s.m_selId.sst = 0;
        m_nets.HighlightConnection(*m_s.m_selNet, m_s.m_selId.i);
        m_view.EnterCursorMode(CUR_CONNECT_SELECTED);
        m_view.InvalidateHighlight();
    }

    /// 'N': the net of the selected trace, vertex, connection, area or pad.
    void SelectNet() {
        const int mode = m_s.m_cursorMode;
        if (mode == CUR_PAD_SELECTED) {
            cnet* net = m_doc.PartList().GetPinNetByIndex(*m_s.m_selPart, m_s.m_selId.i);
            if (!net)
                return;
            m_s.m_selNet = net;
            m_s.m_selId = net->m_id;
        } else if (mode != CUR_SEG_SELECTED && mode != CUR_VTX_SELECTED &&
                   mode != CUR_CONNECT_SELECTED && mode != CUR_AREA_CORNER_SELECTED &&
                   mode != CUR_AREA_SIDE_SELECTED) {
            return;
        }
        if (CDisplayList* dlist = m_view.DisplayList())
            dlist->CancelHighlight();
        m_s.m_selId.st = 0;
        m_nets.HighlightNet(*m_s.m_selNet);
        m_doc.PartList().HighlightNetPads(*m_s.m_selNet);
        m_view.EnterCursorMode(CUR_NET_SELECTED);
        m_view.InvalidateHighlight();
    }

    /// A routing-layer key with Shift: the selection moves to the layer.
    void MoveSelectionToLayer(int layer) {
        switch (m_s.m_cursorMode) {
        case CUR_SEG_SELECTED:
            MoveSegmentToLayer(layer);
            break;
        case CUR_CONNECT_SELECTED:
            MoveConnectionToLayer(layer);
            break;
        case CUR_AREA_CORNER_SELECTED:
        case CUR_AREA_SIDE_SELECTED:
            MoveAreaToLayer(layer);
            break;
        default:
            break;
        }
    }

    /// A routing-layer key without Shift: the layer routing goes on.
    void ChooseRoutingLayer(int layer) {
        if (!m_doc.GetLayerVisible(layer)) {
            m_view.Beep();
            m_doc.GetPrompter().Message(
                KeyText::tr("Can't route on invisible layer").toStdString());
            return;
        }
        if (IsRoutingDrag(m_s.m_cursorMode)) {
            if (RoutedPieceStartsOnSurfacePad()) {
                m_view.Beep();
                return;
            }
            if (CDisplayList* dlist = m_view.DisplayList())
                dlist->ChangeRoutingLayer(layer, layer, 0);
            m_view.UpdateDragImage();
        }
        m_s.m_activeLayer = layer;
        m_view.ShowActiveLayer();
    }

private:
    /// Ratlines afresh for the net while ratlines are shown, keeping connection `ic`
    /// selected under its new index.
    void ReOptimize(cnet& net, std::optional<int> ic) {
        if (!m_doc.GetLayerVisible(LAY_RAT_LINE))
            return;
        const ProjectOptions& o = m_doc.Options();
        const std::optional<int> moved = m_nets.OptimizeNetRatlines(
            net, ic, o.auto_ratline_disable != 0, o.auto_ratline_disable_min_pins, true);
        if (ic)
            m_view.ReselectConnection(moved);
    }

    void MoveSegmentToLayer(int layer) {
        cnet& net = *m_s.m_selNet;
        const int ic = m_s.m_selId.i;
        const int is = m_s.m_selId.ii;
        // A segment that ends on a surface pad keeps that pad's layer.
        if (!CNetList::SegmentEndsAllowLayer(net.connect[std::size_t(ic)], is, layer)) {
            m_view.Beep();
            return;
        }
        BoardUndo(m_doc).PushNetUndo(net).Commit();
        m_nets.ChangeSegmentLayer(net, ic, is, layer);
        m_nets.HighlightSegment(net, ic, is);
        FinishEdit(m_view);
    }

    void MoveConnectionToLayer(int layer) {
        cnet& net = *m_s.m_selNet;
        const int ic = m_s.m_selId.i;
        cconnect& c = net.connect[std::size_t(ic)];
        BoardUndo(m_doc).PushNetUndo(net).Commit();
        bool refused = false;
        for (int is = 0; is < c.NumSegs(); ++is) {
            if (c.seg[std::size_t(is)].IsRatline() || c.seg[std::size_t(is)].layer == layer)
                continue;
            // The pieces that reach a surface pad of another layer stay where they are.
            refused |= !m_nets.ChangeSegmentLayer(net, ic, is, layer);
        }
        if (refused)
            m_view.Beep();
        m_nets.HighlightConnection(net, ic);
        FinishEdit(m_view);
    }

    void MoveAreaToLayer(int layer) {
        cnet& net = *m_s.m_selNet;
        const int ia = m_s.m_selId.i;
        CPolyLine& poly = *net.area[std::size_t(ia)].poly;
        BoardUndo(m_doc).PushNetAreasUndo(net).Commit();
        poly.RemoveFromDisplayList();
        poly.SetLayerNumber(layer);
        poly.ShowOnDisplayList();
        const ClipResult result =
            m_nets.AreaOutlineChanged(net, ia, true, true, &m_doc.GetPrompter());
        if (result == ClipResult::ArcsCross) {
            m_doc.GetPrompter().Message(
                KeyText::tr("Error: Unable to clip polygon due to intersecting arc").toStdString());
            m_view.ClearSelection();
            m_doc.OnEditUndo();
            return;
        }
        ReOptimize(net, std::nullopt);
        m_view.ClearSelection();
        FinishEdit(m_view);
    }

    /// While routing: whether the piece being routed starts at a pin with a surface pad,
    /// whose layer the piece must keep.
    bool RoutedPieceStartsOnSurfacePad() const {
        const cnet* net = m_s.m_selNet;
        const int ic = m_s.m_selId.i;
        if (!net || ic < 0 || ic >= net->NumCons())
            return false;
        const cconnect& c = net->connect[std::size_t(ic)];
        const int ii = m_s.m_selId.ii;
        std::optional<int> pin;
        if (ii == 0 && m_s.m_routeDir == 0)
            pin = c.start_pin;
        else if (ii == c.NumSegs() - 1 && m_s.m_routeDir == 1 && c.end_pin)
            pin = c.end_pin;
        if (!pin)
            return false;
        const cvertex& end = m_s.m_routeDir == 0 ? c.vtx.front() : c.vtx.back();
        return end.pad_layer != LAY_PAD_THRU && end.pad_layer != 0;
    }

    CCorvaneView& m_view;
    BoardViewState& m_s;
    CCorvaneDoc& m_doc;
    CNetList& m_nets;
};

} // namespace

// --- Qt's key events ---------------------------------------------------------------------------

void CCorvaneView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The X server repeats a held key as releases and presses: a letter held down for a
    // click stays down, and a held command key runs once.
    if (event->isAutoRepeat() && !RepeatsWhileHeld(key)) {
        event->accept();
        return;
    }
    m_state.m_shiftHeld = key == Qt::Key_Shift || (event->modifiers() & Qt::ShiftModifier);
    OnKeyDown(key);
    event->accept();
}

void CCorvaneView::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    OnKeyUp(event->key());
    event->accept();
}

void CCorvaneView::OnKeyDown(int key) {
    BoardViewState& s = m_state;
    CDisplayList* dlist = DisplayList();
    switch (key) {
    case Qt::Key_Shift:
        s.m_shiftHeld = true;
        if (IsRoutingDrag(s.m_cursorMode) && m_doc.Options().snap_angle == 45)
            s.m_inflectionMode = 2;
        if (dlist)
            dlist->SetInflectionMode(s.m_inflectionMode);
        UpdateDragImage();
        return;
    case Qt::Key_Control:
        if (IsRoutingDrag(s.m_cursorMode))
            s.m_ctrlAngleSnap = true;
        if (dlist)
            dlist->SetInflectionMode(s.m_inflectionMode);
        UpdateDragImage();
        return;
    case Qt::Key_D:
        m_doc.DrcErrors().ShowMarkersEnlarged();
        InvalidateView();
        return;
    default:
        DoKeyCommand(key);
    }
}

void CCorvaneView::OnKeyUp(int key) {
    BoardViewState& s = m_state;
    CDisplayList* dlist = DisplayList();
    switch (key) {
    case Qt::Key_Shift:
        s.m_shiftHeld = false;
        if (IsRoutingDrag(s.m_cursorMode) && m_doc.Options().snap_angle == 45)
            s.m_inflectionMode = 1;
        if (dlist)
            dlist->SetInflectionMode(s.m_inflectionMode);
        UpdateDragImage();
        break;
    case Qt::Key_Control:
        if (IsRoutingDrag(s.m_cursorMode))
            s.m_ctrlAngleSnap = false;
        if (dlist)
            dlist->SetInflectionMode(s.m_inflectionMode);
        UpdateDragImage();
        break;
    case Qt::Key_D:
        m_doc.DrcErrors().ShowMarkersNormal();
        InvalidateView();
        break;
    default:
        break;
    }
}

// --- What a key does -------------------------------------------------------------------------

void CCorvaneView::DoKeyCommand(int key) {
    BoardViewState& s = m_state;
    if (s.m_rubberBandActive || !DisplayList())
        return;
    const int mode = s.m_cursorMode;
    // An item removed under the selection (by undo, say) leaves nothing for a key to act on.
    if (::IsSelectionMode(mode) && !SelectionStillExists(s, m_doc)) {
        ClearSelection();
        return;
    }
    // Any key but an arrow ends a run of nudges: the next arrow records a new undo event.
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (!arrow)
        s.m_arrowMoveUndo = false;
    SelectionKeys keys(*this);
    const bool on_vertex = mode == CUR_VTX_SELECTED || mode == CUR_END_VTX_SELECTED;
    if (on_vertex && (key == Qt::Key_F || key == Qt::Key_U)) {
        keys.ForceVia(key == Qt::Key_F);
        return;
    }
    // 'T' goes on: on a board of many layers it is a routing-layer key as well.
    if (key == Qt::Key_T && (mode == CUR_SEG_SELECTED || mode == CUR_VTX_SELECTED))
        keys.SelectConnection();

    if (key == Qt::Key_M)
        ToggleMeasurement(*this);
    else if (const std::optional<int> layer = LayerOfKey(key, m_doc.Options().num_copper_layers)) {
        if (s.m_shiftHeld)
            keys.MoveSelectionToLayer(*layer);
        else
            keys.ChooseRoutingLayer(*layer);
        return;
    }
    if (key == Qt::Key_N)
        keys.SelectNet();

    switch (key) {
    case Qt::Key_Escape:
        if (::IsSelectionMode(s.m_cursorMode))
            ClearSelection();
        else if (const ModeRow* row = FindModeRow(s.m_cursorMode); row && row->right_button) {
            row->right_button(*this);
            // No right press is waiting for its menu to be skipped.
            s.m_skipContextMenu = false;
            InvalidateView();
            UpdateSelectionStatus();
        }
        return;
    case Qt::Key_Backspace:
        TakeBackRoutedPiece(*this);
        return;
    default:
        break;
    }

    RunFunctionOrArrowKey(*this, key);
    PanOrZoomKey(*this, key);
    if (!s.m_arrowMoveUndo && !s.m_rotateUndo)
        UpdateSelectionStatus();
}
