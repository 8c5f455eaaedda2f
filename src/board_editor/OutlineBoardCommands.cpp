// The commands on board outlines and solder-mask cutouts: corner drags, corner positions,
// deleting corners and whole outlines, side styles and the cutout's hatch. Both are lists
// of the document, recorded whole for undo.

#include "board_editor/OutlineCommands.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/DragSteps.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

namespace {

// Edits board outlines and solder-mask cutouts through one set of helpers, as both are vectors of
// CPolyLine in the document. The public handlers check the selection with HasSelected and pass on
// the selected outline together with ID_BOARD or ID_SM_CUTOUT, which tells PushOutlines which list
// to record and ListOf which one to change. The edits that go through PushOutlines call it before
// they touch the outline, so undo brings back the whole list as it was. Corner drags just start
// here and record nothing yet.
constexpr int MIN_CONTOUR_CORNERS = 3;

/// The texts of this file, in the translation context "BoardCommands".
struct OutlineText {
    // The macro gives the struct a static tr(), which the free functions here can call without
    // belonging to a QObject class.
    Q_DECLARE_TR_FUNCTIONS(BoardCommands)
};

// An id_type other than ID_BOARD means the mask cutouts, here and in ListOf. The two must agree,
// or undo would record one list while the other is changed.
void PushOutlines(CCorvaneView& view, int id_type) {
    BoardUndo undo(view.Doc());
    if (id_type == ID_BOARD)
        undo.PushBoardOutlinesUndo();
    else
        undo.PushMaskCutoutsUndo();
    undo.Commit();
}

std::vector<CPolyLine>& ListOf(CCorvaneView& view, int id_type) {
    return id_type == ID_BOARD ? view.Doc().BoardOutlines() : view.Doc().SolderMaskCutouts();
}

/// Starts the drag of the selected corner (move) or of a new corner on the selected side.
void BeginCornerDrag(CCorvaneView& view, CPolyLine& outline, bool insert, int mode) {
    BoardViewState& s = view.State();
    const Point p = s.m_lastCursorPoint;
    if (insert) {
        // For an insertion m_selId.ii is the index of a side, for a move that of a corner. Just
        // the move has an old position to keep in m_fromPoint.
        outline.BeginInsertCornerDrag(s.m_selId.ii, p.x, p.y, CROSSHAIR_STAR);
    } else {
        s.m_fromPoint = {outline.GetCornerX(s.m_selId.ii), outline.GetCornerY(s.m_selId.ii)};
        outline.BeginMoveCornerDrag(s.m_selId.ii, p.x, p.y, CROSSHAIR_STAR);
    }
    view.EnterCursorMode(mode);
    view.InvalidateView();
}

void SetCornerPosition(CCorvaneView& view, CPolyLine& outline, int id_type) {
    if (!view.Dialogs().edit_corner)
        return;
    const int ic = view.State().m_selId.ii;
    const std::optional<Point> p = view.Dialogs().edit_corner(
        {OutlineText::tr("Corner Position").toStdString(), view.Doc().Options().units,
         Point{outline.GetCornerX(ic), outline.GetCornerY(ic)}});
    // Cancelling leaves before PushOutlines, so no undo event is made for an unchanged outline.
    if (!p)
        return;
    PushOutlines(view, id_type);
    outline.MoveCorner(ic, p->x, p->y);
    view.ClearSelection();
    FinishEdit(view);
}

// The refusal arrives as untranslated source text, marked with QT_TRANSLATE_NOOP by the caller,
// and is translated here when it is shown. An outline of 3 corners is refused with this message,
// where a copper area's contour would be deleted whole; one of 4 loses the corner and keeps 3.
void DeleteCorner(CCorvaneView& view, CPolyLine& outline, int id_type, const char* refusal) {
    if (outline.CountCorners() <= MIN_CONTOUR_CORNERS) {
        view.Doc().GetPrompter().Ask(OutlineText::tr(refusal).toStdString(), PromptButtons::Ok);
        return;
    }
    PushOutlines(view, id_type);
    outline.DeleteCorner(view.State().m_selId.ii, true);
    view.ClearSelection();
    FinishEdit(view);
}

/// Removes the selected outline; those behind it move down and take their new index.
void DeleteOutline(CCorvaneView& view, int id_type) {
    PushOutlines(view, id_type);
    std::vector<CPolyLine>& list = ListOf(view, id_type);
    // The index comes from the selection, which the callers have checked with HasSelected; erase
    // needs it to be within the list.
    const int removed = view.State().m_selId.i;
    list.erase(list.begin() + removed);
    // An outline's owner id holds its index in the list, so it must follow the shift. With
    // outlines 0 to 3 and 1 removed, the former 2 and 3 now stand at 1 and 2 and get those
    // numbers. Removing the last one leaves nothing to renumber.
    for (int i = removed; i < int(list.size()); ++i) {
        id owner = list[std::size_t(i)].GetOwnerId();
        owner.i = i;
        list[std::size_t(i)].SetOwnerId(owner);
    }
    view.ClearSelection();
    FinishEdit(view);
}

} // namespace

void OutlineCommands::OnBoardCornerMove() {
    if (HasSelected(ID_BOARD, BOARD_OUTLINE_SUBTYPE))
        BeginCornerDrag(m_view, SelectedBoardOutline(), false, CUR_DRAG_BOARD_MOVE);
}

void OutlineCommands::OnBoardSideInsertCorner() {
    if (HasSelected(ID_BOARD, BOARD_OUTLINE_SUBTYPE))
        BeginCornerDrag(m_view, SelectedBoardOutline(), true, CUR_DRAG_BOARD_INSERT);
}

void OutlineCommands::OnBoardCornerSetPosition() {
    if (HasSelected(ID_BOARD, BOARD_OUTLINE_SUBTYPE))
        SetCornerPosition(m_view, SelectedBoardOutline(), ID_BOARD);
}

void OutlineCommands::OnBoardCornerDelete() {
    if (HasSelected(ID_BOARD, BOARD_OUTLINE_SUBTYPE))
        DeleteCorner(m_view, SelectedBoardOutline(), ID_BOARD,
                     QT_TRANSLATE_NOOP("BoardCommands", "Board outline has too few corners"));
}

void OutlineCommands::OnBoardOutlineDelete() {
    if (HasSelected(ID_BOARD, BOARD_OUTLINE_SUBTYPE))
        DeleteOutline(m_view, ID_BOARD);
}

// The style is the number from the command table: 0 for straight, 1 for a clockwise arc, 2 for a
// counterclockwise one.
void OutlineCommands::OnBoardSideStyle(int style) {
    if (!HasSelected(ID_BOARD, BOARD_OUTLINE_SUBTYPE))
        return;
    // Recorded like every other outline edit, so that Undo takes a converted side back.
    PushOutlines(m_view, ID_BOARD);
    CPolyLine& outline = SelectedBoardOutline();
    const int side = m_view.State().m_selId.ii;
    outline.SetSideStyle(side, side_style_from_int(style));
    // The side stays selected, so it is highlighted again. The cursor mode does not change either,
    // so the function keys are reassigned explicitly for the current mode.
    outline.HighlightSideLine(side);
    m_view.AssignFunctionKeys(m_view.CursorMode());
    FinishEdit(m_view);
}

void OutlineCommands::OnMaskCornerMove() {
    if (HasSelected(ID_SM_CUTOUT, SM_CUTOUT_SUBTYPE))
        BeginCornerDrag(m_view, SelectedMaskCutout(), false, CUR_DRAG_SMCUTOUT_MOVE);
}

void OutlineCommands::OnMaskSideInsertCorner() {
    if (HasSelected(ID_SM_CUTOUT, SM_CUTOUT_SUBTYPE))
        BeginCornerDrag(m_view, SelectedMaskCutout(), true, CUR_DRAG_SMCUTOUT_INSERT);
}

void OutlineCommands::OnMaskCornerSetPosition() {
    if (HasSelected(ID_SM_CUTOUT, SM_CUTOUT_SUBTYPE))
        SetCornerPosition(m_view, SelectedMaskCutout(), ID_SM_CUTOUT);
}

void OutlineCommands::OnMaskCornerDelete() {
    if (HasSelected(ID_SM_CUTOUT, SM_CUTOUT_SUBTYPE))
        DeleteCorner(m_view, SelectedMaskCutout(), ID_SM_CUTOUT,
                     QT_TRANSLATE_NOOP("BoardCommands", "Solder mask cutout has too few corners"));
}

void OutlineCommands::OnMaskCutoutDelete() {
    if (HasSelected(ID_SM_CUTOUT, SM_CUTOUT_SUBTYPE))
        DeleteOutline(m_view, ID_SM_CUTOUT);
}

void OutlineCommands::OnMaskHatchStyle() {
    if (!HasSelected(ID_SM_CUTOUT, SM_CUTOUT_SUBTYPE) || !m_view.Dialogs().area_hatch)
        return;
    CPolyLine& cutout = SelectedMaskCutout();
    const std::optional<int> hatch = m_view.Dialogs().area_hatch(cutout.GetHatch());
    if (!hatch)
        return;
    // Recorded after the dialog, so that cancelling leaves no undo event, and before the cutout
    // changes.
    PushOutlines(m_view, ID_SM_CUTOUT);
    // Taking the cutout off the display list and showing it again around the change makes it
    // appear with the new hatch.
    cutout.RemoveFromDisplayList();
    cutout.SetHatch(*hatch);
    cutout.ShowOnDisplayList();
    FinishEdit(m_view);
}
