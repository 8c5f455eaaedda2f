// Moving the board's origin.

#include "board_editor/OriginCommands.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/dialogs/MoveOriginRules.h"
#include "foundation/display/DisplayList.h"
#include "foundation/geometry/Geometry.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "platform/Prompter.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

namespace {

/// The cross-hair of the origin drag: horizontal, vertical and both diagonals.
constexpr int ORIGIN_CROSSHAIR = 2;

// The handler builds an OriginCommands for the one call, so nothing may be kept in it between
// commands.
constexpr ViewCommandRow ROWS[] = {
    {ID_TOOLS_MOVE_ORIGIN, QT_TRANSLATE_NOOP("BoardCommands", "Move origin"),
     [](CCorvaneView& v) { OriginCommands(v).OnToolsMoveOrigin(); }},
};

} // namespace

std::span<const ViewCommandRow> OriginCommandRows() {
    return ROWS;
}

// Does nothing without an open project or a dialog to ask with. A cancelled dialog gives no choice
// and ends here too; otherwise the origin is dragged or set to the typed point.
void OriginCommands::OnToolsMoveOrigin() {
    CCorvaneDoc& doc = m_view.Doc();
    if (!doc.IsProjectOpen() || !m_view.Dialogs().move_origin)
        return;
    const std::optional<MoveOriginChoice> choice =
        m_view.Dialogs().move_origin(doc.Options().units, doc.GetPrompter());
    if (!choice)
        return;
    if (choice->drag)
        StartOriginDrag();
    else
        MoveOriginTo(choice->x, choice->y);
}

// Only begins the drag; the click that ends it reaches DropOrigin through the row of
// CUR_MOVE_ORIGIN, and that calls MoveOriginTo.
void OriginCommands::StartOriginDrag() {
    CDisplayList* dlist = m_view.DisplayList();
    if (!dlist)
        return;
    m_view.ClearSelection();
    m_view.EnterCursorMode(CUR_MOVE_ORIGIN);
    const Point p = m_view.State().m_lastCursorPoint;
    dlist->BeginDrag(p.x, p.y, 0, 0, ORIGIN_CROSSHAIR);
    m_view.InvalidateView();
}

// Makes (x, y) the new (0, 0) by shifting everything the other way: for (100, 50) the shift is
// (-100, -50). The most negative Length is refused before it is negated, as its opposite does not
// fit the type. Returns false, with a message and nothing changed, when the shift is refused.
bool OriginCommands::MoveOriginTo(Length x, Length y) {
    CCorvaneDoc& doc = m_view.Doc();
    // The typed origin never is the most negative Length; a dropped point may be.
    if (x == std::numeric_limits<Length>::min() || y == std::numeric_limits<Length>::min() ||
        !OriginShiftFits(BoardExtent(), -x, -y)) {
        doc.GetPrompter().Message(
            QCoreApplication::translate("OriginCommands",
                                        "The board cannot be moved that far: part of it would "
                                        "leave the range of coordinates.")
                .toStdString());
        return false;
    }
    // The record takes the same shift as the move below and is committed before it.
    BoardUndo(doc).PushMoveOriginUndo(-x, -y).Commit();
    doc.ShiftAllByOffset(-x, -y);
    // The contents now have other coordinates, so the old view could show an empty place.
    m_view.OnViewShowAll();
    FinishEdit(m_view);
    return true;
}

// Joins the extents of outlines, cutouts, parts, nets and texts. The result stays empty when none
// of them has one, and outlines without corners are passed over.
std::optional<Rect> OriginCommands::BoardExtent() const {
    const CCorvaneDoc& doc = m_view.Doc();
    std::optional<Rect> extent;
    for (const auto* outlines : {&doc.BoardOutlines(), &doc.SolderMaskCutouts()})
        for (const CPolyLine& outline : *outlines)
            if (outline.CountCorners() > 0)
                grow_extent(extent, outline.GetExtent());
    if (std::optional<Rect> parts = doc.PartList().GetPartBoundaries())
        grow_extent(extent, *parts);
    if (std::optional<Rect> nets = doc.NetList().GetNetsExtent())
        grow_extent(extent, *nets);
    if (std::optional<Rect> texts = doc.TextList().GetTextBoundaries())
        grow_extent(extent, *texts);
    return extent;
}
