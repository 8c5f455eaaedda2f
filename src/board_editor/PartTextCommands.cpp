// The board view's commands on a part's reference and value texts: their size and
// visibility through the text dialogs, quarter turns, and the start of their drags.

#include "board_editor/PartCommands.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

// Edits, turns or starts dragging one of the selected part's two texts; a bool picks which, true
// for the value and false for the reference. The dialog and rotation paths record the part for
// undo first, then change the text and rebuild the highlight from the cursor mode or the text
// turned. The move commands record nothing here: they place the cursor, start the drag in the part
// list and enter the matching drag mode. Without a selected part a command returns with nothing
// changed.
void PartCommands::EditPartText(bool value) {
    cpart* part = SelectedPart();
    BoardDialogs& dialogs = m_view.Dialogs();
    if (!part || !dialogs.part_text)
        return;
    CCorvaneDoc& doc = m_view.Doc();
    const PartText& text = value ? part->m_value : part->m_ref;
    // A part without a shape has no units of its own, so the dialog starts in MIL.
    const PartTextValues start =
        InitialPartTextValues(part->ref_des, part->value, part->shape ? part->shape->units : MIL,
                              text.visible, text.size, text.w);
    const CStrokeFont* font = doc.PartList().GetStrokeFont();
    const std::string_view drawn = value ? std::string_view(part->value) : part->ref_des;
    const PartTextFits fits = [&](const PartTextValues& v) {
        // Only height and width come from the dialog; angle and position are the text's present
        // ones. With no stroke font nothing can be measured, so any size passes.
        return !font || part_text_fits(drawn, v.height, text.angle, {text.x, text.y}, v.width,
                                       part->Placement(), *font);
    };
    const std::optional<PartTextValues> chosen =
        dialogs.part_text(start, value, fits, doc.GetPrompter());
    if (!chosen)
        return;
    // Recorded after the dialog is accepted, so cancelling leaves no undo step, and before the
    // size changes, so the step holds the old text.
    BoardUndo(doc).PushPartUndo(part, UNDO_PART_MODIFY).Commit();
    CPartList& parts = doc.PartList();
    if (value)
        parts.SetValue(*part, part->value, part->m_value.x, part->m_value.y, part->m_value.angle,
                       chosen->height, chosen->width, chosen->visible);
    else
        parts.ResizeRefText(*part, chosen->height, chosen->width, chosen->visible);
    doc.ProjectModified(true, true);
    doc.BoardDisplayList().CancelHighlight();
    // Read again after the edit, because the new size or visibility decides whether there is still
    // something to highlight. Hiding the value while it is the selected item ends in
    // ClearSelection.
    const PartText& now = value ? part->m_value : part->m_ref;
    const int mode = m_view.CursorMode();
    if (mode == CUR_PART_SELECTED)
        parts.HighlightPartAndTexts(*part);
    else if (mode == (value ? CUR_VALUE_SELECTED : CUR_REF_SELECTED) && now.size != 0 &&
             now.visible)
        value ? parts.HighlightValue(*part) : parts.HighlightRefText(*part);
    else
        m_view.ClearSelection();
    m_view.UpdateSelectionStatus();
    m_view.InvalidateView();
}

void PartCommands::OnRefTextProperties() {
    EditPartText(false);
}

void PartCommands::OnValueProperties() {
    EditPartText(true);
}

void PartCommands::RotatePartText(bool value, int quarters) {
    cpart* part = SelectedPart();
    if (!part)
        return;
    CCorvaneDoc& doc = m_view.Doc();
    CPartList& parts = doc.PartList();
    BoardUndo(doc).PushPartUndo(part, UNDO_PART_MODIFY).Commit();
    doc.BoardDisplayList().CancelHighlight();
    parts.RemovePartFromDisplay(*part);
    PartText& text = value ? part->m_value : part->m_ref;
    // Adding 270 stands in for a turn back by 90, which keeps the angle from going negative: 0
    // with three quarters gives 270, and 270 with one quarter wraps from 360 to 0.
    text.angle = (text.angle + 90 * quarters) % 360;
    parts.AddPartToDisplay(*part);
    value ? parts.HighlightValue(*part) : parts.HighlightRefText(*part);
    FinishEdit(m_view);
}

void PartCommands::OnRefTextRotateCW() {
    RotatePartText(false, 1);
}

void PartCommands::OnRefTextRotateCCW() {
    RotatePartText(false, 3);
}

void PartCommands::OnValueRotateCW() {
    RotatePartText(true, 1);
}

void PartCommands::OnValueRotateCCW() {
    RotatePartText(true, 3);
}

void PartCommands::OnRefTextMove() {
    cpart* part = SelectedPart();
    // Dragging needs the part's shape, unlike the size dialog, which accepts a part without one.
    if (!part || !part->shape)
        return;
    BoardViewState& s = m_view.State();
    PutCursorAt(s.m_lastCursorPoint.x, s.m_lastCursorPoint.y);
    s.m_draggingNewItem = false;
    m_view.Doc().PartList().StartDraggingRefText(*part);
    m_view.EnterCursorMode(CUR_DRAG_REF);
    m_view.InvalidateView();
}

void PartCommands::OnValueMove() {
    cpart* part = SelectedPart();
    if (!part || !part->shape)
        return;
    BoardViewState& s = m_view.State();
    PutCursorAt(s.m_lastCursorPoint.x, s.m_lastCursorPoint.y);
    s.m_draggingNewItem = false;
    m_view.Doc().PartList().StartDraggingValue(*part);
    m_view.EnterCursorMode(CUR_DRAG_VALUE);
    m_view.InvalidateView();
}
