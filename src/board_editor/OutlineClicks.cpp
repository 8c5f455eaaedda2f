// Drawing board outlines, copper areas, area cutouts and solder-mask cutouts corner by corner.
// Each left click fixes a corner and starts a rubber band to the pointer; a click exactly on
// the contour's first corner closes the shape, and so does the right button, once the contour
// has three corners. With fewer, the right button abandons the shape and a click on the
// first corner is refused: a contour of two corners encloses nothing. The undo event is
// pushed when the shape is closed and records the board without it, so one undo removes it.

#include "board_editor/ModeTable.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/DragSteps.h"
#include "model/nets/NetList.h"
#include "project/CorvaneDoc.h"

namespace {

/// A closed contour has at least this many corners.
constexpr int MIN_CONTOUR_CORNERS = 3;

CDisplayList& Dlist(CCorvaneView& view) {
    return view.Doc().BoardDisplayList();
}

Point Cursor(const CCorvaneView& view) {
    return view.State().m_lastCursorPoint;
}

bool IsAt(const CPolyLine& poly, int corner, Point p) {
    return poly.GetCornerX(corner) == p.x && poly.GetCornerY(corner) == p.y;
}

SideStyle PolyStyle(const CCorvaneView& view) {
    return side_style_from_int(view.State().m_polyStyle);
}

/// The rubber-band side from the corner just placed to the pointer; the mode stays open.
void StartRubberBand(CCorvaneView& view, int next_mode) {
    BoardViewState& s = view.State();
    const Point p = Cursor(view);
    Dlist(view).BeginDragLine(s.m_polyStyle, p.x, p.y, p.x, p.y, LAY_SELECTION, 1, CROSSHAIR_STAR);
    s.m_snapRefPoint = p;
    view.EnterCursorMode(next_mode);
    FinishEdit(view);
}

/// Closing the shape ends the placing mode with nothing selected.
void EndPlacing(CCorvaneView& view) {
    Dlist(view).StopDragging();
    view.ClearSelection();
}

// --- Board outline: the sub-index is the index of the last corner placed -------------------

CPolyLine& NewBoardOutline(CCorvaneView& view) {
    return view.Doc().BoardOutlines().at(std::size_t(view.State().m_selId.i));
}

void BoardFirstCorner(CCorvaneView& view) {
    BoardViewState& s = view.State();
    std::vector<CPolyLine>& outlines = view.Doc().BoardOutlines();
    const int n = int(outlines.size());
    CPolyLine& outline = outlines.emplace_back();
    outline.AttachDisplayList(&Dlist(view));
    const Point p = Cursor(view);
    outline.BeginPolyline(LAY_BOARD_OUTLINE, BOARD_OUTLINE_LINE_WIDTH, BOARD_OUTLINE_SELECTOR_SIZE,
                          p.x, p.y, CPolyLine::NO_HATCH, id(ID_BOARD, BOARD_OUTLINE_SUBTYPE, n));
    s.m_selId = id(ID_BOARD, BOARD_OUTLINE_SUBTYPE, n, ID_SEL_CORNER, 0);
    StartRubberBand(view, CUR_DRAG_BOARD_1);
}

void BoardNextCorner(CCorvaneView& view) {
    const Point p = Cursor(view);
    NewBoardOutline(view).AddCorner(p.x, p.y, PolyStyle(view), true);
    ++view.State().m_selId.ii;
    StartRubberBand(view, CUR_DRAG_BOARD);
}

void CloseBoardOutline(CCorvaneView& view) {
    BoardUndo(view.Doc()).PushBoardOutlinesUndo().Commit();
    NewBoardOutline(view).CloseContour(PolyStyle(view), true);
    EndPlacing(view);
    FinishEdit(view);
}

void BoardFurtherCorner(CCorvaneView& view) {
    CPolyLine& outline = NewBoardOutline(view);
    if (!IsAt(outline, 0, Cursor(view))) {
        BoardNextCorner(view);
        return;
    }
    if (outline.CountCorners() < MIN_CONTOUR_CORNERS) {
        view.Beep();
        return;
    }
    CloseBoardOutline(view);
}

void AbandonBoardOutline(CCorvaneView& view) {
    Dlist(view).StopDragging();
    if (view.State().m_cursorMode != CUR_ADD_BOARD) {
        std::vector<CPolyLine>& outlines = view.Doc().BoardOutlines();
        outlines.erase(outlines.begin() + view.State().m_selId.i);
    }
    view.ClearSelection();
}

void BoardRightButton(CCorvaneView& view) {
    if (view.State().m_cursorMode == CUR_DRAG_BOARD &&
        NewBoardOutline(view).CountCorners() >= MIN_CONTOUR_CORNERS) {
        Dlist(view).StopDragging();
        CloseBoardOutline(view);
        return;
    }
    AbandonBoardOutline(view);
}

// --- Copper area and area cutout: the sub-index counts the contour's corners -----------------

CPolyLine& SelectedArea(CCorvaneView& view) {
    const BoardViewState& s = view.State();
    return *s.m_selNet->area.at(std::size_t(s.m_selId.i)).poly;
}

void AddAreaCorner(CCorvaneView& view) {
    BoardViewState& s = view.State();
    const Point p = Cursor(view);
    view.Doc().NetList().AddAreaCorner(*s.m_selNet, s.m_selId.i, p.x, p.y, s.m_polyStyle, true);
}

void AreaFirstCorner(CCorvaneView& view) {
    BoardViewState& s = view.State();
    const Point p = Cursor(view);
    const int ia =
        view.Doc().NetList().NewArea(*s.m_selNet, s.m_activeLayer, p.x, p.y, s.m_polyHatch);
    s.m_selId = id(ID_NET, ID_AREA, ia, ID_SEL_CORNER, 1);
    StartRubberBand(view, CUR_DRAG_AREA_1);
}

void AreaSecondCorner(CCorvaneView& view) {
    AddAreaCorner(view);
    view.State().m_selId.ii = 2;
    StartRubberBand(view, CUR_DRAG_AREA);
}

void CloseCopperArea(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CCorvaneDoc& doc = view.Doc();
    cnet& net = *s.m_selNet;
    const int ia = s.m_selId.i;
    Dlist(view).StopDragging();
    BoardUndo(doc).PushNetAreasUndo(net).Commit();
    doc.NetList().CloseArea(net, ia, s.m_polyStyle);
    // The net list tells its own clipping problems; the area stays as it is clipped.
    doc.NetList().AreaOutlineChanged(net, ia, true, true, &doc.GetPrompter());
    view.ClearSelection();
    ReoptimizeNet(view, net, std::nullopt);
    FinishEdit(view);
}

void AreaFurtherCorner(CCorvaneView& view) {
    BoardViewState& s = view.State();
    if (!IsAt(SelectedArea(view), 0, Cursor(view))) {
        AddAreaCorner(view);
        ++s.m_selId.ii;
        StartRubberBand(view, CUR_DRAG_AREA);
        return;
    }
    if (s.m_selId.ii < MIN_CONTOUR_CORNERS) {
        view.Beep();
        return;
    }
    CloseCopperArea(view);
}

void AreaRightButton(CCorvaneView& view) {
    BoardViewState& s = view.State();
    if (s.m_cursorMode == CUR_DRAG_AREA && s.m_selId.ii >= MIN_CONTOUR_CORNERS) {
        CloseCopperArea(view);
        return;
    }
    Dlist(view).StopDragging();
    if (s.m_cursorMode != CUR_ADD_AREA)
        view.Doc().NetList().DeleteArea(*s.m_selNet, s.m_selId.i);
    view.ClearSelection();
}

void CutoutFirstCorner(CCorvaneView& view) {
    BoardViewState& s = view.State();
    AddAreaCorner(view); // the closed outline gets a new contour
    s.m_selId =
        id(ID_NET, ID_AREA, s.m_selId.i, ID_SEL_CORNER, SelectedArea(view).CountCorners() - 1);
    StartRubberBand(view, CUR_DRAG_AREA_CUTOUT_1);
}

void CutoutSecondCorner(CCorvaneView& view) {
    AddAreaCorner(view);
    view.State().m_selId.ii = 2;
    StartRubberBand(view, CUR_DRAG_AREA_CUTOUT);
}

/// The first corner of the contour being drawn: the outline's last contour.
int CutoutFirstCornerIndex(const CPolyLine& poly) {
    return poly.GetContourFirstCorner(poly.FindContourOfCorner(poly.CountCorners() - 1));
}

/// Records the net with the area as it was before the cutout: an area's undo record keeps
/// closed contours only, so the open contour is taken out for the recording and put back.
void PushAreaWithoutNewContour(CCorvaneView& view, cnet& net, CPolyLine& poly) {
    struct Corner {
        Point p;
        SideStyle style; ///< of the side that starts at the corner
    };
    const int contour = poly.CountContours() - 1;
    std::vector<Corner> corners;
    for (int i = poly.GetContourFirstCorner(contour); i < poly.CountCorners(); ++i)
        corners.push_back({{poly.GetCornerX(i), poly.GetCornerY(i)}, poly.GetSideStyle(i)});
    poly.DeleteContour(contour);
    BoardUndo(view.Doc()).PushNetAreasUndo(net).Commit();
    for (std::size_t i = 0; i < corners.size(); ++i)
        poly.AddCorner(corners[i].p.x, corners[i].p.y,
                       i == 0 ? SideStyle::STRAIGHT : corners[i - 1].style,
                       i + 1 == corners.size());
}

/// Closes the cutout and clips the area; a cutout the clipper refuses is taken out again.
/// Returns whether the cutout stayed.
bool CloseAreaCutout(CCorvaneView& view) {
    BoardViewState& s = view.State();
    CCorvaneDoc& doc = view.Doc();
    cnet& net = *s.m_selNet;
    const int ia = s.m_selId.i;
    Dlist(view).StopDragging();
    PushAreaWithoutNewContour(view, net, SelectedArea(view));
    doc.NetList().CloseArea(net, ia, s.m_polyStyle);
    if (doc.NetList().AreaOutlineChanged(net, ia, false, false, &doc.GetPrompter()) ==
        ClipResult::ArcsCross) {
        UndoUnclippableAreaEdit(view);
        return false;
    }
    ReoptimizeNet(view, net, std::nullopt);
    return true;
}

void CutoutFurtherCorner(CCorvaneView& view) {
    BoardViewState& s = view.State();
    const CPolyLine& poly = SelectedArea(view);
    if (!IsAt(poly, CutoutFirstCornerIndex(poly), Cursor(view))) {
        AddAreaCorner(view);
        ++s.m_selId.ii;
        StartRubberBand(view, CUR_DRAG_AREA_CUTOUT);
        return;
    }
    if (s.m_selId.ii < MIN_CONTOUR_CORNERS) {
        view.Beep();
        return;
    }
    if (CloseAreaCutout(view))
        view.ClearSelection();
    FinishEdit(view);
}

void CutoutRightButton(CCorvaneView& view) {
    BoardViewState& s = view.State();
    if (s.m_cursorMode == CUR_DRAG_AREA_CUTOUT && s.m_selId.ii >= MIN_CONTOUR_CORNERS) {
        cnet* net = s.m_selNet;
        const CPolyLine& poly = SelectedArea(view);
        const int first = CutoutFirstCornerIndex(poly);
        const Point corner{poly.GetCornerX(first), poly.GetCornerY(first)};
        if (CloseAreaCutout(view)) {
            // The cutout's first corner, where clipping left it, is selected.
            s.m_selNet = net;
            view.SelectAreaCorner(corner.x, corner.y);
        }
        FinishEdit(view);
        return;
    }
    Dlist(view).StopDragging();
    if (s.m_cursorMode != CUR_ADD_AREA_CUTOUT) {
        CPolyLine& poly = SelectedArea(view);
        poly.DeleteContour(poly.CountContours() - 1);
    }
    view.ClearSelection();
}

// --- Solder-mask cutout: the sub-index counts the corners ---------------------------------

CPolyLine& NewMaskCutout(CCorvaneView& view) {
    return view.Doc().SolderMaskCutouts().at(std::size_t(view.State().m_selId.i));
}

void MaskFirstCorner(CCorvaneView& view) {
    BoardViewState& s = view.State();
    std::vector<CPolyLine>& cutouts = view.Doc().SolderMaskCutouts();
    const int n = int(cutouts.size());
    CPolyLine& cutout = cutouts.emplace_back();
    cutout.AttachDisplayList(&Dlist(view));
    const Point p = Cursor(view);
    cutout.BeginPolyline(s.m_polyLayer, SM_CUTOUT_LINE_WIDTH, SM_CUTOUT_SELECTOR_SIZE, p.x, p.y,
                         s.m_polyHatch, id(ID_SM_CUTOUT, SM_CUTOUT_SUBTYPE, n));
    s.m_selId = id(ID_SM_CUTOUT, SM_CUTOUT_SUBTYPE, n, ID_SEL_CORNER, 1);
    StartRubberBand(view, CUR_DRAG_SMCUTOUT_1);
}

void MaskNextCorner(CCorvaneView& view, int next_mode) {
    const Point p = Cursor(view);
    NewMaskCutout(view).AddCorner(p.x, p.y, PolyStyle(view), true);
    ++view.State().m_selId.ii;
    StartRubberBand(view, next_mode);
}

void MaskSecondCorner(CCorvaneView& view) {
    MaskNextCorner(view, CUR_DRAG_SMCUTOUT);
}

void CloseMaskCutout(CCorvaneView& view) {
    Dlist(view).StopDragging();
    BoardUndo(view.Doc()).PushMaskCutoutsUndo().Commit();
    NewMaskCutout(view).CloseContour(PolyStyle(view), true);
    view.ClearSelection();
    FinishEdit(view);
}

void MaskFurtherCorner(CCorvaneView& view) {
    if (!IsAt(NewMaskCutout(view), 0, Cursor(view))) {
        MaskNextCorner(view, CUR_DRAG_SMCUTOUT);
        return;
    }
    if (view.State().m_selId.ii < MIN_CONTOUR_CORNERS) {
        view.Beep();
        return;
    }
    CloseMaskCutout(view);
}

void MaskRightButton(CCorvaneView& view) {
    BoardViewState& s = view.State();
    if (s.m_cursorMode == CUR_DRAG_SMCUTOUT && s.m_selId.ii >= MIN_CONTOUR_CORNERS) {
        CloseMaskCutout(view);
        return;
    }
    Dlist(view).StopDragging();
    if (s.m_cursorMode != CUR_ADD_SMCUTOUT) {
        std::vector<CPolyLine>& cutouts = view.Doc().SolderMaskCutouts();
        cutouts.erase(cutouts.begin() + s.m_selId.i);
    }
    view.ClearSelection();
}

constexpr ModeRow ROWS[] = {
    {CUR_ADD_BOARD, &BoardFirstCorner, &BoardRightButton},
    {CUR_DRAG_BOARD_1, &BoardNextCorner, &BoardRightButton},
    {CUR_DRAG_BOARD, &BoardFurtherCorner, &BoardRightButton},
    {CUR_ADD_AREA, &AreaFirstCorner, &AreaRightButton},
    {CUR_DRAG_AREA_1, &AreaSecondCorner, &AreaRightButton},
    {CUR_DRAG_AREA, &AreaFurtherCorner, &AreaRightButton},
    {CUR_ADD_AREA_CUTOUT, &CutoutFirstCorner, &CutoutRightButton},
    {CUR_DRAG_AREA_CUTOUT_1, &CutoutSecondCorner, &CutoutRightButton},
    {CUR_DRAG_AREA_CUTOUT, &CutoutFurtherCorner, &CutoutRightButton},
    {CUR_ADD_SMCUTOUT, &MaskFirstCorner, &MaskRightButton},
    {CUR_DRAG_SMCUTOUT_1, &MaskSecondCorner, &MaskRightButton},
    {CUR_DRAG_SMCUTOUT, &MaskFurtherCorner, &MaskRightButton},
};

} // namespace

std::span<const ModeRow> OutlineClickModes() {
    return ROWS;
}
