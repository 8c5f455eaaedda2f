// The footprint editor's undo: whole copies of the footprint on two stacks, and the modified
// flag that every change, undo and redo sets.

#include "footprint_editor/FootprintView.h"

#include "project/CorvaneDoc.h"

namespace {

using Stack = std::vector<std::unique_ptr<CShape>>;

/// Appends a copy of `fp`, dropping the oldest snapshot once the stack is full.
void PushCopy(Stack& stack, const CShape& fp) {
    if (int(stack.size()) >= FP_MAX_UNDO)
        stack.erase(stack.begin());
    auto copy = std::make_unique<CShape>();
    copy->Copy(fp);
    stack.push_back(std::move(copy));
}

} // namespace

void CFootprintView::PushUndo() {
    PushCopy(m_undoStack, m_fp);
    emit undoEnabled(true);
}

void CFootprintView::PushRedo() {
    PushCopy(m_redoStack, m_fp);
    emit redoEnabled(true);
}

void CFootprintView::ClearUndo() {
    m_undoStack.clear();
    emit undoEnabled(false);
}

void CFootprintView::ClearRedo() {
    m_redoStack.clear();
    emit redoEnabled(false);
}

void CFootprintView::RestoreSnapshot(const CShape& snapshot) {
    // A drag still under way would go on showing an item that the snapshot replaces.
    if (IsDragMode())
        if (CDisplayList* dlist = DisplayList())
            dlist->StopDragging();
    CancelSelection();
    m_fp.Clear();
    m_fp.Copy(snapshot);
    Redraw();
}

void CFootprintView::PopUndo() {
    if (!m_undoStack.empty()) {
        RestoreSnapshot(*m_undoStack.back());
        m_undoStack.pop_back();
    }
    emit undoEnabled(!m_undoStack.empty());
    FootprintModified(true, false, false);
    InvalidateView();
}

void CFootprintView::OnEditUndo() {
    PushRedo();
    PopUndo();
}

void CFootprintView::OnEditRedo() {
    PushUndo();
    if (!m_redoStack.empty()) {
        RestoreSnapshot(*m_redoStack.back());
        m_redoStack.pop_back();
    }
    emit redoEnabled(!m_redoStack.empty());
    FootprintModified(true, false, false);
    InvalidateView();
}

void CFootprintView::FootprintModified(bool modified, bool force, bool empty_redo) {
    if (empty_redo)
        ClearRedo();
    if (modified != m_doc.IsFootprintModified() || force)
        m_doc.FootprintModified(modified);
}
