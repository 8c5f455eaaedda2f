// The board view's commands on a selected part: moving, turning, flipping, gluing, deleting
// it, re-optimising its ratlines, showing it and opening the footprint editor; and the table
// of every part, text and pad command by id.

#include "board_editor/PartCommands.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"
#include "ui/Viewport.h"

#include <QCoreApplication>
#include <QCursor>

#include <fmt/format.h>

namespace {

/// The texts of this file, in the translation context "PartCommands".
struct PartCommandText {
    // Gives the free code in this file a static tr() without needing a QObject; the class is never
    // instantiated.
    Q_DECLARE_TR_FUNCTIONS(PartCommands)
};

// The lambda captures nothing and builds a PartCommands for the one call, so a command can't leave
// anything behind in that object. What must outlive the call belongs in the view's state or the
// document.
#define PART_ROW(id, text, handler)                                                                \
    ViewCommandRow {                                                                               \
        id, text, [](CCorvaneView& v) { PartCommands(v).handler(); }                               \
    }

// QT_TRANSLATE_NOOP only marks a text and leaves it in the source language, so whoever displays a
// row has to translate it in the context "BoardCommands", not the "PartCommands" of the messages
// below. Ids may share a handler: the part's own Ref Size entry and the reference text's Edit
// properties both run OnRefTextProperties.
constexpr ViewCommandRow ROWS[] = {
    PART_ROW(ID_VIEW_SHOW_PART, QT_TRANSLATE_NOOP("BoardCommands", "Show part..."), OnViewShowPart),
    PART_ROW(ID_PART_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move"), OnPartMove),
    PART_ROW(ID_PART_CHANGE_SIDE, QT_TRANSLATE_NOOP("BoardCommands", "Change Side"),
             OnPartChangeSide),
    PART_ROW(ID_PART_ROTATE_CW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CW"), OnPartRotateCW),
    PART_ROW(ID_PART_ROTATE_CCW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CCW"), OnPartRotateCCW),
    PART_ROW(ID_PART_GLUE, QT_TRANSLATE_NOOP("BoardCommands", "Glue"), OnPartGlue),
    PART_ROW(ID_PART_UNGLUE, QT_TRANSLATE_NOOP("BoardCommands", "Unglue"), OnPartUnglue),
    PART_ROW(ID_PART_OPTIMIZE_RATLINES, QT_TRANSLATE_NOOP("BoardCommands", "Optimize Ratlines"),
             OnPartOptimizeRatlines),
    PART_ROW(ID_PART_EDIT_FOOTPRINT, QT_TRANSLATE_NOOP("BoardCommands", "Edit Footprint"),
             OnPartEditFootprint),
    PART_ROW(ID_PART_SET_REF_SIZE_AND_VISIBLITY,
             QT_TRANSLATE_NOOP("BoardCommands", "Set Ref Size and Visiblity"), OnRefTextProperties),
    PART_ROW(ID_PART_SET_VALUE_SIZE_AND_VISIBILITY,
             QT_TRANSLATE_NOOP("BoardCommands", "Set Value Size and Visibility"),
             OnValueProperties),
    PART_ROW(ID_PART_DELETE, QT_TRANSLATE_NOOP("BoardCommands", "Delete"), OnPartDelete),
    PART_ROW(ID_REF_TEXT_EDIT_PROPERTIES, QT_TRANSLATE_NOOP("BoardCommands", "Edit properties"),
             OnRefTextProperties),
    PART_ROW(ID_REF_TEXT_ROTATE_CW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CW"),
             OnRefTextRotateCW),
    PART_ROW(ID_REF_TEXT_ROTATE_CCW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CCW"),
             OnRefTextRotateCCW),
    PART_ROW(ID_REF_TEXT_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move"), OnRefTextMove),
    PART_ROW(ID_REF_TEXT_SHOW_PART, QT_TRANSLATE_NOOP("BoardCommands", "Show Part"),
             OnShowSelectedPart),
    PART_ROW(ID_VALUE_EDIT_PROPERTIES, QT_TRANSLATE_NOOP("BoardCommands", "Edit properties"),
             OnValueProperties),
    PART_ROW(ID_VALUE_ROTATE_CW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CW"), OnValueRotateCW),
    PART_ROW(ID_VALUE_ROTATE_CCW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CCW"),
             OnValueRotateCCW),
    PART_ROW(ID_VALUE_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move"), OnValueMove),
    PART_ROW(ID_VALUE_SHOW_PART, QT_TRANSLATE_NOOP("BoardCommands", "Show Part"),
             OnShowSelectedPart),
    PART_ROW(ID_PAD_ATTACH_TO_NET, QT_TRANSLATE_NOOP("BoardCommands", "Attach to Net"),
             OnPadAttachToNet),
    PART_ROW(ID_PAD_DETACH_FROM_NET, QT_TRANSLATE_NOOP("BoardCommands", "Detach from Net"),
             OnPadDetachFromNet),
    PART_ROW(ID_PAD_OPTIMIZE_RATLINES, QT_TRANSLATE_NOOP("BoardCommands", "Optimize Ratlines"),
             OnPadOptimizeRatlines),
    PART_ROW(ID_NONE_FOOTPRINT_EDITOR, QT_TRANSLATE_NOOP("BoardCommands", "Footprint Editor"),
             OnFootprintEditor),
};

#undef PART_ROW

} // namespace

// The span points into a constant array with static storage, so callers may keep it without
// copying the rows.
std::span<const ViewCommandRow> PartCommandRows() {
    return ROWS;
}

// --- Shared steps -------------------------------------------------------------------------

cpart* PartCommands::SelectedPart() const {
    return m_view.State().m_selPart;
}

// Hidden ratlines are left uncomputed. Otherwise the project's switch and its pin limit go to the
// net list together, unlike OnPartOptimizeRatlines, which passes false and -1 and so ignores both.
void PartCommands::ReoptimizePart(cpart& part) {
    CCorvaneDoc& doc = m_view.Doc();
    if (!doc.GetLayerVisible(LAY_RAT_LINE))
        return;
    const ProjectOptions& o = doc.Options();
    doc.NetList().OptimizePartNets(part, o.auto_ratline_disable != 0,
                                   o.auto_ratline_disable_min_pins, true);
}

// The same visibility test and pin limit as ReoptimizePart, for a single net.
// AttachSelectedPadToNet runs it once the pin has joined, so the new pin is counted in.
void PartCommands::ReoptimizeNet(cnet& net) {
    CCorvaneDoc& doc = m_view.Doc();
    if (!doc.GetLayerVisible(LAY_RAT_LINE))
        return;
    const ProjectOptions& o = doc.Options();
    doc.NetList().OptimizeNetRatlines(net, std::nullopt, o.auto_ratline_disable != 0,
                                      o.auto_ratline_disable_min_pins, true);
}

// Does nothing without a display list or while the view is hidden. QCursor::setPos takes global
// screen coordinates, so the point has to go through the display list's current mapping.
void PartCommands::PutCursorAt(long long x, long long y) {
    if (const CDisplayList* dlist = m_view.DisplayList(); dlist && m_view.isVisible())
        QCursor::setPos(dlist->PcbToScreen({static_cast<Length>(x), static_cast<Length>(y)}));
}

// --- Moving, turning, flipping --------------------------------------------------------------

void PartCommands::OnPartMove() {
    cpart* part = SelectedPart();
    CCorvaneDoc& doc = m_view.Doc();
    if (!part)
        return;
    // The question comes before any drag state is written: an answer other than Yes leaves the
    // part, the cursor and the mode as they were.
    if (part->glued &&
        doc.GetPrompter().Ask(
            PartCommandText::tr("This part is glued, do you want to unglue it ?").toStdString(),
            PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    BoardViewState& s = m_view.State();
    // The part's own position is the start of the drag, and the cursor is moved onto it, so part
    // and cursor set off from the same point.
    s.m_fromPoint = {part->x, part->y};
    PutCursorAt(part->x, part->y);
    // Tells this drag of an existing part from the one MoveNewPart starts, which sets the flag to
    // true; the drop treats the two differently for undo.
    s.m_draggingNewItem = false;
    StartDraggingPart(*part);
}

void PartCommands::MoveNewPart() {
    cpart* part = SelectedPart();
    if (!part)
        return;
    CCorvaneDoc& doc = m_view.Doc();
    BoardViewState& s = m_view.State();
    const Point at = m_view.CursorBoardPoint();
    // The part is moved in the model first and the nets are told afterwards, since OnPartMoved is
    // handed the part at its new place. Angle and side are passed back unchanged.
    doc.PartList().MovePart(*part, at.x, at.y, part->angle, part->side);
    doc.NetList().OnPartMoved(*part, false);
    // Start point and last cursor point are both the new position, so the drag begins with no
    // displacement left over from an earlier one.
    s.m_fromPoint = at;
    s.m_lastCursorPoint = at;
    s.m_draggingNewItem = true;
    StartDraggingPart(*part);
    // On the grid at once, as the next mouse move would put it.
    m_view.SnapToGridAndAngle(at, std::nullopt);
}

// Shared end of OnPartMove and MoveNewPart. Both must have set m_fromPoint and m_draggingNewItem
// before the call, because the drag mode is entered here.
void PartCommands::StartDraggingPart(cpart& part) {
    CCorvaneDoc& doc = m_view.Doc();
    const ProjectOptions& o = doc.Options();
    doc.PartList().StartDraggingPart(part, doc.GetLayerVisible(LAY_RAT_LINE),
                                     o.auto_ratline_disable != 0, o.auto_ratline_disable_min_pins);
    m_view.EnterCursorMode(CUR_DRAG_PART);
    m_view.InvalidateView();
}

// Turn and flip share one sequence: record the part and its nets, drop the highlight, move the
// part, let the nets follow, redo the ratlines, then highlight again. The undo record has to come
// first because it must hold the old position and connections.
void PartCommands::TurnPart(int quarters, bool flip) {
    cpart* part = SelectedPart();
    if (!part)
        return;
    CCorvaneDoc& doc = m_view.Doc();
    BoardUndo(doc).PushPartAndNetsUndo(*part, UNDO_PART_MODIFY).Commit();
    doc.BoardDisplayList().CancelHighlight();
    // Sides are numbered 0 and 1, so subtracting from 1 swaps them: 0 becomes 1 and 1 becomes 0.
    const int side = flip ? 1 - part->side : part->side;
    // Wraps a full turn back to zero: a part at 270 turned one quarter gives 360, stored as 0.
    const int angle = (part->angle + 90 * quarters) % 360;
    doc.PartList().MovePart(*part, part->x, part->y, angle, side);
    // A flipped part's pads change layer: its traces never stay attached.
    doc.NetList().OnPartMoved(*part, !flip && m_view.State().m_keepTraces);
    ReoptimizePart(*part);
    doc.PartList().HighlightPart(*part);
    FinishEdit(m_view);
}

// With zero quarters the angle stays as it is and only the side changes.
void PartCommands::OnPartChangeSide() {
    TurnPart(0, true);
}

void PartCommands::OnPartRotateCW() {
    TurnPart(1, false);
}

// Three quarters clockwise make one counter-clockwise, so the sum never goes negative before the
// remainder is taken: 90 + 270 = 360 gives 0, and 0 + 270 gives 270.
void PartCommands::OnPartRotateCCW() {
    TurnPart(3, false);
}

// --- Glue, delete, ratlines -----------------------------------------------------------------

void PartCommands::OnPartGlue() {
    cpart* part = SelectedPart();
    if (!part)
        return;
    // Glue touches no net, so the undo event holds the part alone.
    BoardUndo(m_view.Doc()).PushPartUndo(part, UNDO_PART_MODIFY).Commit();
    part->glued = true;
    // The function keys offer Unglue now; the board itself looks the same.
    m_view.AssignFunctionKeys(m_view.CursorMode());
    m_view.Doc().ProjectModified(true, true);
}

// The mirror of OnPartGlue, with the same part-only undo event and the same refresh of the
// function keys.
void PartCommands::OnPartUnglue() {
    cpart* part = SelectedPart();
    if (!part)
        return;
    BoardUndo(m_view.Doc()).PushPartUndo(part, UNDO_PART_MODIFY).Commit();
    part->glued = false;
    m_view.AssignFunctionKeys(m_view.CursorMode());
    m_view.Doc().ProjectModified(true, true);
}

void PartCommands::OnPartDelete() {
    cpart* part = SelectedPart();
    if (!part)
        return;
    CCorvaneDoc& doc = m_view.Doc();
    // The text is built while the part still exists, as it needs the reference.
    const QString question =
        PartCommandText::tr("Deleting part %1\nDo you wish to remove all references\nto "
                            "this part from netlist ?")
            .arg(QString::fromStdString(part->ref_des));
    const PromptAnswer answer =
        doc.GetPrompter().Ask(question.toStdString(), PromptButtons::YesNoCancel);
    // Cancel leaves before the undo event is recorded, so a cancelled delete adds no empty step to
    // the undo list.
    if (answer == PromptAnswer::Cancel)
        return;
    // Recorded while the part is still on the board and its pins are still on their nets; taken
    // any later, undo could not bring the connections back.
    BoardUndo(doc).PushPartAndNetsUndo(*part, UNDO_PART_DELETE).Commit();
    // The project file holds no net pin of a part that is not on the board: kept, the pins
    // would make the next save a file that does not open. So they go whichever the answer.
    doc.NetList().RemovePartFromNets(*part, true);
    // The selection holds a plain pointer to the part, so it is cleared before RemovePart;
    // otherwise the view would go on pointing at a part that has left the list.
    m_view.ClearSelection();
    doc.PartList().RemovePart(*part);
    FinishEdit(m_view);
}

void PartCommands::OnPartOptimizeRatlines() {
    cpart* part = SelectedPart();
    if (!part)
        return;
    CCorvaneDoc& doc = m_view.Doc();
    BoardUndo(doc).PushPartAndNetsUndo(*part, UNDO_PART_MODIFY).Commit();
    // An explicit request: it runs even when ratlines are hidden, and false with -1 turns the pin
    // limit off.
    doc.NetList().OptimizePartNets(*part, false, -1, true);
    FinishEdit(m_view);
}

// --- The footprint editor -------------------------------------------------------------------

void PartCommands::OnPartEditFootprint() {
    CCorvaneDoc& doc = m_view.Doc();
    // Set before the editor is opened, so that it is already in place when the shell switches
    // over. OnFootprintEditor opens the same editor without setting it.
    doc.m_edit_footprint = true;
    if (ShellHooks* shell = doc.Shell())
        shell->OpenFootprintEditor();
}

void PartCommands::OnFootprintEditor() {
    if (ShellHooks* shell = m_view.Doc().Shell())
        shell->OpenFootprintEditor();
}

// --- Showing a part -------------------------------------------------------------------------

void PartCommands::CentreOnPart(cpart& part) {
    // A part without a bounding box skips the centring but is still selected below.
    const std::optional<Rect> box = m_view.Doc().PartList().GetPartBoundingRect(part);
    if (box) {
        // The edges are added as long long so that two large coordinates cannot overflow Length
        // before the halving: 1000 and 4000 give 2500.
        const Point c{static_cast<Length>((static_cast<long long>(box->left) + box->right) / 2),
                      static_cast<Length>((static_cast<long long>(box->bottom) + box->top) / 2)};
        // The new mapping must be in place before PcbToScreen is asked for the cursor position, or
        // the cursor would land where the part was shown before. It is put 4 pixels above the
        // centre.
        m_view.SetViewMapping(CentreOn(m_view.Mapping(), c, m_view.DrawingArea()));
        if (const CDisplayList* dlist = m_view.DisplayList(); dlist && m_view.isVisible())
            QCursor::setPos(dlist->PcbToScreen(c) - QPoint(0, 4));
    }
    m_view.SelectPart(&part);
}

// Both refusals return before the view is touched, so a mistyped reference keeps the current
// selection and position.
void PartCommands::ShowPart(const std::string& ref_des) {
    CCorvaneDoc& doc = m_view.Doc();
    cpart* part = doc.PartList().FindPart(ref_des);
    if (!part) {
        doc.GetPrompter().Message(
            PartCommandText::tr("Sorry, this part doesn't exist").toStdString());
        return;
    }
    if (!part->shape) {
        doc.GetPrompter().Message(
            PartCommandText::tr("Sorry, this part doesn't have a footprint").toStdString());
        return;
    }
    CentreOnPart(*part);
    m_view.InvalidateView();
}

void PartCommands::OnViewShowPart() {
    const BoardDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.find_part)
        return;
    // An empty result from the dialog changes nothing; a reference is checked by ShowPart, not
    // here.
    if (const std::optional<std::string> ref_des = dialogs.find_part(m_view.Doc().PartList()))
        ShowPart(*ref_des);
}

void PartCommands::OnShowSelectedPart() {
    cpart* part = SelectedPart();
    if (!part)
        return;
    // The part was fetched beforehand because clearing the selection may reset the pointer it came
    // from. CentreOnPart then selects the part itself in place of its reference or value text.
    m_view.ClearSelection();
    CentreOnPart(*part);
}
