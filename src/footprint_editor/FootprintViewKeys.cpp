// The footprint view's keyboard: the function keys and the Delete key run the commands of the
// selection mode, the drag modes turn their image or change the next side, and Esc, Space,
// Page Up, Page Down and Home work in every mode. Clicks on the function-key boxes and on
// the layer names arrive here as the keys they stand for.

#include "footprint_editor/FootprintView.h"

#include "footprint_editor/FootprintCommands.h"
#include "footprint_editor/FootprintDragCommands.h"
#include "project/CorvaneDoc.h"

#include <QCursor>
#include <QKeyEvent>

namespace {

/// Page Up zooms in only while the scale is above this, nm per pixel.
constexpr double PAGE_UP_MIN_NM_PER_PIXEL = 254.0;

/// The function key's index (F1 is 0), or none for another key.
std::optional<std::size_t> FunctionKeyIndex(int key) {
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + FP_NUM_FUNCTION_KEYS)
        return std::size_t(key - Qt::Key_F1);
    return std::nullopt;
}

/// Whether a command cancels the drag under way before it runs: every one but zooming to the
/// footprint, which keeps the drag, and undo and redo, which replace the footprint and the
/// dragged item with it (cancelling first would take a new item back as a further step).
bool EndsDrag(int id) {
    return id != ID_FP_VIEW_ENTIRE_FOOTPRINT && id != ID_FP_EDIT_UNDO && id != ID_FP_EDIT_REDO;
}

} // namespace

void CFootprintView::keyPressEvent(QKeyEvent* event) {
    // A held key repeats as presses: a command key runs once.
    if (!event->isAutoRepeat() || event->key() == Qt::Key_PageUp ||
        event->key() == Qt::Key_PageDown)
        OnKeyPressed(event->key(), event->modifiers().testFlag(Qt::KeypadModifier));
    event->accept();
}

bool CFootprintView::RunCommand(int id) {
    const FootprintCommandRow* row = FindFootprintDragCommand(id);
    if (!row)
        row = FindFootprintCommand(id);
    if (!row || !row->handler)
        return false;
    if (EndsDrag(id))
        EndDrag();
    row->handler(*this);
    return true;
}

void CFootprintView::OnKeyPressed(int key, bool keypad) {
    FootprintViewState& s = m_state;
    int code = FK_FP_NONE;
    if (const std::optional<std::size_t> k = FunctionKeyIndex(key))
        code = s.m_fkeyOption[*k];
    if (!keypad && key >= Qt::Key_1 && key <= Qt::Key_3)
        SetActiveLayer(FP_TOP_COPPER + (key - Qt::Key_1));
    if (!DisplayList())
        return;
    const Point pointer = ScreenToPcb(QCursor::pos());
    if (IsDragMode()) {
        OnDragKey(code);
    } else if (const std::optional<int> command = FootprintKeyCommand(s.m_cursorMode, code, key)) {
        RunCommand(*command);
    }
    if (key == Qt::Key_Escape)
        OnRButtonDown();
    else
        OnViewKey(key, pointer);
    UpdateSelectionStatus();
}

void CFootprintView::OnDragKey(int code) {
    FootprintViewState& s = m_state;
    CDisplayList& dlist = *DisplayList();
    const int mode = s.m_cursorMode;
    const bool turns = (mode == FP_DRAG_PAD && code == FK_FP_ROTATE_PAD) ||
                       (mode == FP_DRAG_REF && code == FK_FP_ROTATE_REF) ||
                       (mode == FP_DRAG_VALUE && code == FK_FP_ROTATE_VALUE) ||
                       (mode == FP_DRAG_TEXT && code == FK_FP_ROTATE_TEXT);
    if (turns) {
        dlist.RotateDrag90();
        UpdateDragImage();
        return;
    }
    const bool drawing = mode == FP_DRAG_POLY_2 || mode == FP_DRAG_POLY;
    if (drawing && code >= FK_FP_SIDE_STRAIGHT && code <= FK_FP_SIDE_ARC_CCW) {
        s.m_polyStyle = code - FK_FP_SIDE_STRAIGHT;
        dlist.SetDragLineStyle(s.m_polyStyle);
        dlist.Drag(s.m_lastCursorPoint.x, s.m_lastCursorPoint.y);
        UpdateDragImage();
    }
}

void CFootprintView::OnViewKey(int key, Point p) {
    const QSize area = DrawingArea();
    std::optional<ViewMapping> m;
    switch (key) {
    case Qt::Key_Space:
        m = CentreOn(Mapping(), p, area);
        break;
    case Qt::Key_PageUp:
        if (Mapping().nm_per_pixel > PAGE_UP_MIN_NM_PER_PIXEL)
            m = ZoomInAt(Mapping(), p, area);
        break;
    case Qt::Key_PageDown:
        m = ZoomOutAt(Mapping(), p, area);
        break;
    case Qt::Key_Home:
        OnViewEntireFootprint();
        return;
    default:
        return;
    }
    if (m)
        MoveViewTo(*m, p);
}
