// The board view's state, cursor mode, selection, grid choices and what the document calls.

#include "board_editor/BoardViewFixture.h"

#include "board_editor/BoardStatusText.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

TEST_F(BoardViewTest, StartsAtTheResetState) {
    EXPECT_EQ(view->Mapping(), ViewMapping{});
    // 127000 nm is 5 mil, so 100 mil span 20 pixels before anything is fitted.
    EXPECT_EQ(view->Mapping().nm_per_pixel, 127000.0);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    EXPECT_EQ(doc->FindBoardView(), view.get());
    EXPECT_EQ(status[STATUS_SELECTION], "No selection");
    EXPECT_EQ(status[STATUS_LAYER], "Top");
    EXPECT_EQ(view->State().m_selMaskBits, SEL_MASK_ALL);
    EXPECT_EQ(doc->Options().snap_angle, 45);
    // Without a project no key is offered.
    for (const QString& label : view->State().m_fkeyLabels)
        EXPECT_TRUE(label.isEmpty());
}

TEST_F(BoardViewTest, EnteringTheCurrentModeRefreshesNothingForcingDoes) {
    OpenTwoParts();
    // Opening the project has already refreshed the status, so the count is compared with its
    // value here and not with 0.
    const int before = status_count;
    view->EnterCursorMode(CUR_NONE_SELECTED);
    EXPECT_EQ(status_count, before);
    view->ForceCursorMode(CUR_NONE_SELECTED);
    EXPECT_EQ(status_count, before + 1);
    // With a project the keys of mode 0 are offered.
    EXPECT_EQ(view->State().m_fkeyLabels[2], " Add");
    EXPECT_EQ(view->State().m_fkeyLabels[3], " Area");
    EXPECT_EQ(view->State().m_fkeyLabels[16], " Recalc.");
}

TEST_F(BoardViewTest, DragModesSwapTheMenuBarAndGroupModeEnablesTheGroupCommands) {
    OpenTwoParts();
    // The spies are attached after opening, which keeps signals sent while the project loads out
    // of the counts.
    QSignalSpy menus(view.get(), &CCorvaneView::mainMenuChanged);
    QSignalSpy group(view.get(), &CCorvaneView::groupCommandsEnabled);
    view->EnterCursorMode(CUR_DRAG_PART);
    EXPECT_TRUE(view->IsDragMode());
    ASSERT_EQ(menus.count(), 1);
    // takeLast also removes the signal, so a later takeLast cannot read this one again. The
    // argument is false for a drag and true once a selection mode returns.
    EXPECT_FALSE(menus.takeLast().at(0).toBool());
    view->EnterCursorMode(CUR_GROUP_SELECTED);
    EXPECT_TRUE(menus.takeLast().at(0).toBool());
    EXPECT_TRUE(group.takeLast().at(0).toBool());
    // Set by hand to tell the two transitions below apart: entering the net mode must leave it
    // alone, while returning to no selection must clear it.
    view->State().m_selNet = doc->NetList().FindNet("N1");
    view->EnterCursorMode(CUR_NET_SELECTED);
    EXPECT_NE(view->GetSelectedNet(), nullptr); // other modes keep the net
    EXPECT_FALSE(group.takeLast().at(0).toBool());
    view->EnterCursorMode(CUR_NONE_SELECTED);
    EXPECT_EQ(view->GetSelectedNet(), nullptr);
}

TEST_F(BoardViewTest, ASelectionWhoseIndexIsGoneIsClearedNotRead) {
    OpenTwoParts();
    cnet* net = doc->NetList().FindNet("N1");
    ASSERT_NE(net, nullptr);
    struct Case {
        int mode;
        id sel;
        bool stays;
    };
    // An index is valid up to one less than the count. The connection of N1 has two segments and
    // so three vertices: segment 1 and vertex 2 are the last that stay, segment 2 is gone. The
    // outline's corners run from 0 to 3, so 4 is refused. The remaining refused cases name a
    // connection, area, cutout or pad that the small board does not have.
    const Case cases[] = {
        {CUR_SEG_SELECTED, id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 1), true},
        {CUR_SEG_SELECTED, id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 2), false},
        {CUR_VTX_SELECTED, id(ID_NET, ID_CONNECT, 0, ID_SEL_VERTEX, 2), true},
        {CUR_VTX_SELECTED, id(ID_NET, ID_CONNECT, 3, ID_SEL_VERTEX, 0), false},
        {CUR_AREA_CORNER_SELECTED, id(ID_NET, ID_AREA, 0, ID_SEL_CORNER, 0), false},
        {CUR_BOARD_CORNER_SELECTED, id(ID_BOARD, 1, 0, ID_SEL_CORNER, 3), true},
        {CUR_BOARD_CORNER_SELECTED, id(ID_BOARD, 1, 0, ID_SEL_CORNER, 4), false},
        {CUR_SMCUTOUT_SIDE_SELECTED, id(ID_SM_CUTOUT, 6, 0, ID_SEL_SIDE, 0), false},
        {CUR_PAD_SELECTED, id(ID_PART, PART_SEL_PAD, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Some neighbouring cases use the same mode, and entering the current mode does nothing.
        // Leaving it first makes the view check the new selection.
        view->ClearSelection();
        // Net and part are valid in each case, so a refusal can come only from the index in the
        // selection.
        view->State().m_selNet = net;
        view->State().m_selPart = doc->PartList().FindPart("R1");
        view->State().m_selId = c.sel;
        // The selection must be in place before this call, because entering the mode is what
        // checks it. A failed check ends in the mode of no selection and not in the one asked for.
        view->EnterCursorMode(c.mode);
        EXPECT_EQ(view->CursorMode(), c.stays ? c.mode : CUR_NONE_SELECTED);
        EXPECT_EQ(view->SelectedId() == id(), !c.stays);
        if (!c.stays)
            EXPECT_EQ(status[STATUS_SELECTION], "No selection");
    }
}

TEST_F(BoardViewTest, SelectPartHighlightsItAndOffersItsKeys) {
    OpenTwoParts();
    cpart* part = doc->PartList().FindPart("R1");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(view->SelectPart(part), 0);
    EXPECT_EQ(view->CursorMode(), CUR_PART_SELECTED);
    EXPECT_EQ(view->SelectedPart(), part);
    EXPECT_EQ(view->SelectedId().st, PART_SEL);
    EXPECT_FALSE(doc->BoardDisplayList().GetLayerElements(LAY_HILITE).empty());
    // The part stands at 10 mm: 10000000 nm / 25400 nm per mil = 393.7.
    EXPECT_EQ(status[STATUS_SELECTION], "part R1 \"R 0603\", x 393.7, y 393.7, angle 0, top");
    EXPECT_EQ(view->State().m_fkeyLabels[4], " Glue");
    // During a drag the selection stays as it is.
    cpart* other = doc->PartList().FindPart("R2");
    // Selecting another part now would change what is being dragged, so the call for R2 must leave
    // R1 selected.
    view->EnterCursorMode(CUR_DRAG_PART);
    view->SelectPart(other);
    EXPECT_EQ(view->SelectedPart(), part);
    // Besides removing the highlight this ends the drag, without which the next SelectPart would
    // be ignored as well.
    view->ClearSelection();
    EXPECT_TRUE(doc->BoardDisplayList().GetLayerElements(LAY_HILITE).empty());
    // The label is chosen when the part is selected, so the flag is set before SelectPart.
    other->glued = true;
    view->SelectPart(other);
    EXPECT_EQ(view->State().m_fkeyLabels[4], " Unglue");
}

TEST_F(BoardViewTest, GridChoicesTakeTheAbsoluteEntryAndIgnoreIndicesOutsideTheList) {
    OpenTwoParts();
    ProjectOptions& o = doc->Options();
    // Grid lists may hold negative entries; the spacing takes their size without the sign, so
    // -1000000 gives 1000000. Added at the end, each one is reached below as the size of its list
    // minus 1.
    o.visible_grid.items.push_back(-1000000);
    o.placement_grid.items.push_back(-500000);
    o.routing_grid.items.push_back(-100000);
    // Copied after the entries are added, so a difference can come only from the handlers.
    const ProjectOptions before = o;
    // One index below the list and one past its end; neither may change an option or mark the
    // project modified.
    for (int bad : {-1, 100}) {
        view->OnChangeVisibleGrid(bad);
        view->OnChangePlacementGrid(bad);
        view->OnChangeRoutingGrid(bad);
    }
    EXPECT_EQ(o, before);
    EXPECT_FALSE(doc->IsProjectModified());
    view->OnChangeVisibleGrid(int(o.visible_grid.items.size()) - 1);
    view->OnChangePlacementGrid(int(o.placement_grid.items.size()) - 1);
    view->OnChangeRoutingGrid(int(o.routing_grid.items.size()) - 1);
    EXPECT_EQ(o.visible_grid.spacing, 1000000);
    EXPECT_EQ(o.placement_grid.spacing, 500000);
    EXPECT_EQ(o.routing_grid.spacing, 100000);
    EXPECT_TRUE(doc->IsProjectModified());
}

TEST_F(BoardViewTest, SnapAngleAndUnitChoices) {
    OpenTwoParts();
    struct Case {
        int index;
        int angle;
        int inflection;
    };
    // The angle 90 comes first, so that the following 45 is a real change. Index -1 follows index
    // 2 and must leave the same pair, 0 and 0.
    for (const Case c : {Case{1, 90, 3}, Case{0, 45, 1}, Case{2, 0, 0}, Case{-1, 0, 0}}) {
        view->OnChangeSnapAngle(c.index);
        EXPECT_EQ(doc->Options().snap_angle, c.angle) << c.index;
        EXPECT_EQ(view->State().m_inflectionMode, c.inflection) << c.index;
    }
    view->SelectPart(doc->PartList().FindPart("R1"));
    // Changing units rewrites the status text of the selection at once: the same position reads
    // 393.7 in mil and 10 in mm, and the part itself does not move.
    view->OnChangeUnits(1);
    EXPECT_EQ(doc->Options().units, MM);
    EXPECT_EQ(status[STATUS_SELECTION], "part R1 \"R 0603\", x 10, y 10, angle 0, top");
    view->OnChangeUnits(0);
    EXPECT_EQ(doc->Options().units, MIL);
}

TEST_F(BoardViewTest, ShowAllAndShowBoardOutlineFitTheBoard) {
    OpenTwoParts();
    // Opening fitted everything; the outline is its largest part.
    const Rect visible = doc->BoardDisplayList().GetVisibleWorldRect();
    // The display list works in coarser units than the document; multiplying by the scale brings
    // its rectangle back to nanometres.
    const int s = doc->BoardDisplayList().GetScale();
    EXPECT_LE(visible.left * s, 0);
    EXPECT_GE(visible.right * s, 50000000);
    // The board is 50 mm wide and the drawing area 860 pixels, so the limit is 60000000 / 860,
    // about 69767 nm per pixel. That leaves a fifth of the width for margins.
    EXPECT_LT(view->Mapping().nm_per_pixel, 50000000 * 1.2 / 860);
    view->OnViewShowBoardOutline();
    // Top is the larger number because board y grows upwards. The width decides the scale:
    // 50000000 / 860 is about 58140 nm per pixel, 30000000 / 600 only 50000.
    EXPECT_EQ(view->Mapping(), *FitExtent(Rect{0, 30000000, 50000000, 0}, QSize(860, 600)));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(BoardViewTest, FittingKeepsTheMappingWithNothingToFitInto) {
    OpenTwoParts();
    const ViewMapping fitted = view->Mapping();
    // A window no wider than the left pane has no drawing area.
    view->resize(140, 400);
    view->OnViewShowAll();
    view->OnViewShowBoardOutline();
    EXPECT_EQ(view->Mapping(), fitted);
    // An outline that is a single point has no size to fit.
    view->resize(1000, 644);
    doc->BoardOutlines().clear();
    CPolyLine& dot = doc->BoardOutlines().emplace_back(&doc->BoardDisplayList());
    // A single corner gives an extent of 0 by 0. A scale computed from it would be 0, and later
    // conversions from board to window would divide by it.
    dot.BeginPolyline(LAY_BOARD_OUTLINE, 0, 0, 1000000, 1000000, 0);
    view->OnViewShowBoardOutline();
    EXPECT_EQ(view->Mapping(), fitted);
    EXPECT_GT(view->Mapping().nm_per_pixel, 0.0);
}

TEST_F(BoardViewTest, ShowBoardOutlineWithoutOutlineSaysSo) {
    OpenTwoParts();
    doc->BoardOutlines().clear();
    const ViewMapping before = view->Mapping();
    view->OnViewShowBoardOutline();
    EXPECT_EQ(view->Mapping(), before);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "Board outline does not exist");
}

TEST_F(BoardViewTest, WheelNotchesWithinASecondZoomOthersOnlyCentre) {
    OpenTwoParts();
    const QPoint at(300, 200);
    // Taken before the first notch, since centring moves the board and the same window position
    // then shows another point.
    const Point p = view->WindowToPcb(at);
    const double scale = view->Mapping().nm_per_pixel;
    // The time of each notch is passed in, so the one-second limit is tested exactly and without
    // waiting.
    auto t = CCorvaneView::Clock::now();
    view->OnMouseWheel(120, at, t);
    EXPECT_DOUBLE_EQ(view->Mapping().nm_per_pixel, scale);
    // The point goes to the middle of the drawing area, 860 / 2 = 430 pixels from its left edge.
    EXPECT_DOUBLE_EQ(view->Mapping().org_x, p.x - scale * 430);
    view->OnMouseWheel(120, at, t += std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(view->Mapping().nm_per_pixel, scale / 1.4);
    // Exactly 1000 ms still counts as within the second, so this notch undoes the zoom by 1.4; at
    // 1001 ms the next one only centres. The scale is compared with a tolerance because dividing
    // and multiplying by 1.4 may round.
    view->OnMouseWheel(-120, at, t += std::chrono::milliseconds(1000));
    EXPECT_NEAR(view->Mapping().nm_per_pixel, scale, 1e-6);
    view->OnMouseWheel(-120, at, t += std::chrono::milliseconds(1001));
    EXPECT_NEAR(view->Mapping().nm_per_pixel, scale, 1e-6);
    // A selection rectangle in progress takes no wheel.
    view->State().m_rubberBandActive = true;
    const ViewMapping before = view->Mapping();
    view->OnMouseWheel(120, at, t += std::chrono::milliseconds(100));
    EXPECT_EQ(view->Mapping(), before);
}

TEST_F(BoardViewTest, TheActiveLayerIsPaintedOverTheOtherCopper) {
    OpenTwoParts();
    CDisplayList& dlist = doc->BoardDisplayList();
    view->State().m_activeLayer = LAY_BOTTOM_COPPER;
    view->ShowActiveLayer();
    EXPECT_EQ(status[STATUS_LAYER], "Bottom");
    // The active copper layer takes place 12, the other moves to 13, and places 0 to 11 keep their
    // own layers.
    EXPECT_EQ(dlist.GetDrawingOrder()[12], LAY_BOTTOM_COPPER);
    EXPECT_EQ(dlist.GetDrawingOrder()[13], LAY_TOP_COPPER);
    for (int pos = 0; pos < 12; ++pos)
        EXPECT_EQ(dlist.GetDrawingOrder()[std::size_t(pos)], pos);
    view->State().m_activeLayer = LAY_TOP_COPPER;
    view->ShowActiveLayer();
    EXPECT_EQ(dlist.GetDrawingOrder()[12], LAY_TOP_COPPER);
    EXPECT_EQ(status[STATUS_LAYER], "Top");
}

TEST_F(BoardViewTest, TheCursorPositionOutsideDragsIsThePointUnderItAndNoneWithoutAProject) {
    const QPoint at(400, 300);
    // Sent straight to the view, the event needs no real pointer, and the same one serves before
    // and after the project is opened.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &move);
    EXPECT_FALSE(status.contains(STATUS_X));

    OpenTwoParts();
    QApplication::sendEvent(view.get(), &move);
    // Converted after opening, because the fit has changed the mapping and with it the point under
    // the same window position.
    const Point p = view->WindowToPcb(at);
    EXPECT_EQ(view->State().m_lastCursorPoint, p);
    EXPECT_EQ(status[STATUS_X], CursorPositionText('X', p.x, MIL));
    EXPECT_EQ(status[STATUS_Y], CursorPositionText('Y', p.y, MIL));
}

TEST_F(BoardViewTest, WidthDefaultsPreferTheSelectedNetsOwn) {
    OpenTwoParts();
    const ProjectOptions& o = doc->Options();
    WidthDefaults w = view->GetWidthDefaults();
    EXPECT_EQ(w.trace_w, o.trace_w);
    EXPECT_EQ(w.via_w, o.via_w);
    cnet* net = doc->NetList().FindNet("N1");
    // 508000 nm is 20 mil. The net overrides the trace width alone; the hole width is still taken
    // from the project's options.
    net->def_w = 508000;
    view->State().m_selNet = net;
    w = view->GetWidthDefaults();
    EXPECT_EQ(w.trace_w, 508000);
    EXPECT_EQ(w.via_hole_w, o.via_hole_w);
}

TEST_F(BoardViewTest, PushAllNetsUndoRecordsEveryConnectionThenItsNet) {
    OpenTwoParts();
    CUndoList& undo = doc->UndoList();
    // Drops whatever opening recorded, so that the count below is exact.
    undo.Clear();
    view->PushAllNetsUndo(true, undo);
    EXPECT_EQ(undo.ItemCount(), 3); // marker, the connection of N1, N1
    cnet* net = doc->NetList().FindNet("N1");
    // Taken out behind the undo list's back, so that only the recorded state can bring the
    // connection back.
    doc->NetList().RemoveConnection(*net, 0, false);
    ASSERT_EQ(net->NumCons(), 0);
    // Undo runs backwards: the net, recorded last, is restored before the connection that belongs
    // to it. The loop ends when nothing is left to undo.
    while (undo.UndoLastItem())
        ;
    // Looked up by name again, as the old pointer need not be the net that undo leaves in the
    // list.
    EXPECT_EQ(doc->NetList().FindNet("N1")->NumCons(), 1);
}
