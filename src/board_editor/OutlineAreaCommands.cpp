// The commands on copper areas: corner drags, corner positions, deleting corners, cutouts and
// areas, side styles, the area's net, layer and hatch, and clearances.

#include "board_editor/OutlineCommands.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/DragSteps.h"
#include "model/nets/NetList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

namespace {

// Changes the copper area that is currently selected. A handler first lets HasSelected check the
// selection, then asks its dialog if it has one, commits an undo event, edits the area's CPolyLine
// directly or through the net list, and ends in FinishEdit. The view's state supplies the target:
// m_selNet is the net, m_selId.i the area's index in it and m_selId.ii the corner or side. The
// undo event has to be committed before the first change, because it records the net's areas as
// they stand. The two corner drags differ: they start a drag, set a cursor mode and push no undo
// event here.
constexpr int MIN_CONTOUR_CORNERS = 3;

} // namespace

// m_fromPoint keeps the corner's own position, while the drag begins at the last cursor point,
// which need not lie exactly on the corner.
void OutlineCommands::OnAreaCornerMove() {
    if (!HasSelected(ID_NET, ID_AREA))
        return;
    BoardViewState& s = m_view.State();
    const Point p = s.m_lastCursorPoint;
    s.m_fromPoint =
        m_view.Doc().NetList().GetAreaCornerPoint(SelectedNet(), s.m_selId.i, s.m_selId.ii);
    m_view.Doc().NetList().BeginMoveAreaCorner(SelectedNet(), s.m_selId.i, s.m_selId.ii, p.x, p.y,
                                               CROSSHAIR_STAR);
    m_view.EnterCursorMode(CUR_DRAG_AREA_MOVE);
    m_view.InvalidateView();
}

// Here m_selId.ii is the side that receives the corner. m_fromPoint is left alone, since a new
// corner has no earlier position.
void OutlineCommands::OnAreaInsertCorner() {
    if (!HasSelected(ID_NET, ID_AREA))
        return;
    BoardViewState& s = m_view.State();
    const Point p = s.m_lastCursorPoint;
    m_view.Doc().NetList().BeginInsertAreaCorner(SelectedNet(), s.m_selId.i, s.m_selId.ii, p.x, p.y,
                                                 CROSSHAIR_STAR);
    m_view.EnterCursorMode(CUR_DRAG_AREA_INSERT);
    m_view.InvalidateView();
}

void OutlineCommands::OnAreaCornerSetPosition() {
    if (!HasSelected(ID_NET, ID_AREA) || !m_view.Dialogs().edit_corner)
        return;
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    cnet& net = SelectedNet();
    const int ia = s.m_selId.i;
    const int ic = s.m_selId.ii;
    // The dialog starts from the corner's present position in the project's units. Cancelling it
    // returns before the undo event is pushed, so nothing is recorded.
    const std::optional<Point> p = m_view.Dialogs().edit_corner(
        {QCoreApplication::translate("BoardCommands", "Corner Position").toStdString(),
         doc.Options().units, doc.NetList().GetAreaCornerPoint(net, ia, ic)});
    if (!p)
        return;
    BoardUndo(doc).PushNetAreasUndo(net).Commit();
    doc.NetList().MoveAreaCorner(net, ia, ic, p->x, p->y);
    doc.NetList().FindAreaContacts(net, ia);
    ReoptimizeNet(m_view, net, std::nullopt);
    // Moving a corner leaves the number of corners alone, so the same corner is highlighted again
    // and stays selected, where the deleting commands clear the selection.
    doc.NetList().HighlightAreaCorner(net, ia, ic);
    m_view.EnterCursorMode(CUR_AREA_CORNER_SELECTED);
    FinishEdit(m_view);
}

void OutlineCommands::OnAreaCornerDelete() {
    if (!HasSelected(ID_NET, ID_AREA))
        return;
    BoardViewState& s = m_view.State();
    CPolyLine& poly = SelectedArea();
    // The corner's own contour counts: a cutout of 3 corners goes whole, the outer contour of
    // 3 corners takes the area with it.
    const int contour = poly.FindContourOfCorner(s.m_selId.ii);
    // Deleting one of 3 corners would leave two, which enclose nothing, so the whole contour goes;
    // with 4 corners the deletion goes ahead and 3 remain. The handlers called here push their own
    // undo event, so this one returns before pushing a second.
    if (poly.CountContourCorners(contour) <= MIN_CONTOUR_CORNERS) {
        if (contour == 0)
            OnAreaCornerDeleteArea();
        else
            OnAreaDeleteCutout();
        return;
    }
    CCorvaneDoc& doc = m_view.Doc();
    cnet& net = SelectedNet();
    const int ia = s.m_selId.i;
    BoardUndo(doc).PushNetAreasUndo(net).Commit();
    poly.DeleteCorner(s.m_selId.ii, true);
    doc.BoardDisplayList().CancelHighlight();
    // The outline has changed, so the area's contacts are found again before the net is
    // reoptimized.
    doc.NetList().FindAreaContacts(net, ia);
    ReoptimizeNet(m_view, net, std::nullopt);
    m_view.ClearSelection();
    FinishEdit(m_view);
}

void OutlineCommands::OnAreaDeleteCutout() {
    if (!HasSelected(ID_NET, ID_AREA))
        return;
    BoardViewState& s = m_view.State();
    CPolyLine& poly = SelectedArea();
    const int contour = poly.FindContourOfCorner(s.m_selId.ii);
    if (contour == 0) {
        m_view.Beep(); // the outer contour is no cutout
        return;
    }
    CCorvaneDoc& doc = m_view.Doc();
    // The net is held in a local reference because ReoptimizeNet still needs it after
    // ClearSelection has dropped the selection.
    cnet& net = SelectedNet();
    const int ia = s.m_selId.i;
    BoardUndo(doc).PushNetAreasUndo(net).Commit();
    poly.DeleteContour(contour);
    doc.NetList().FindAreaContacts(net, ia);
    m_view.ClearSelection();
    ReoptimizeNet(m_view, net, std::nullopt);
    FinishEdit(m_view);
}

void OutlineCommands::DeleteAreaCommand() {
    if (!HasSelected(ID_NET, ID_AREA))
        return;
    CCorvaneDoc& doc = m_view.Doc();
    cnet& net = SelectedNet();
    BoardUndo(doc).PushNetAreasUndo(net).Commit();
    doc.NetList().DeleteArea(net, m_view.State().m_selId.i);
    ReoptimizeNet(m_view, net, std::nullopt);
    m_view.ClearSelection();
    FinishEdit(m_view);
}

void OutlineCommands::OnAreaDelete() {
    DeleteAreaCommand();
}

void OutlineCommands::OnAreaCornerDeleteArea() {
    DeleteAreaCommand();
}

void OutlineCommands::OnAreaSetSideStyle() {
    if (!HasSelected(ID_NET, ID_AREA) || !m_view.Dialogs().side_style)
        return;
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    cnet& net = SelectedNet();
    const int ia = s.m_selId.i;
    const int is = s.m_selId.ii;
    CPolyLine& poly = SelectedArea();
    const std::optional<int> style = m_view.Dialogs().side_style(int(poly.GetSideStyle(is)));
    if (!style) {
        // Cancel records nothing but reports the project modified, as Set Width does.
        FinishEdit(m_view);
        return;
    }
    // The event is pushed for any confirmed choice, even when it equals the side's present style.
    BoardUndo(doc).PushNetAreasUndo(net).Commit();
    doc.BoardDisplayList().CancelHighlight();
    poly.SetSideStyle(is, side_style_from_int(*style)); // axis-parallel sides stay straight
    // The highlight was cancelled before the style changed, so the side is selected anew; its
    // index is still the same.
    doc.NetList().SelectAreaSide(net, ia, is);
    doc.NetList().FindAreaContacts(net, ia);
    ReoptimizeNet(m_view, net, std::nullopt);
    FinishEdit(m_view);
}

// Layer and hatch are changed in place, but a change of net is done by copying the area to the
// other net and deleting the original. The code after that branch then treats both cases alike.
void OutlineCommands::OnEditAreaParams() {
    if (!HasSelected(ID_NET, ID_AREA) || !m_view.Dialogs().add_area)
        return;
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    CNetList& nets = doc.NetList();
    cnet* net = &SelectedNet();
    int ia = s.m_selId.i;
    AddAreaRequest request;
    for (const auto& [name, n] : nets.Nets())
        request.net_names.push_back(name);
    // The count includes the layer numbers below LAY_TOP_COPPER: with 4 copper layers it is
    // LAY_TOP_COPPER + 4.
    request.layer_count = doc.Options().num_copper_layers + LAY_TOP_COPPER;
    request.net = net->name;
    request.layer = SelectedArea().GetLayerNumber();
    request.hatch = SelectedArea().GetHatch();
    const std::optional<AddAreaResult> choice = m_view.Dialogs().add_area(request);
    if (!choice)
        return;
    cnet* target = nets.FindNet(choice->net_name);
    if (!target)
        return;
    if (target == net) {
        BoardUndo(doc).PushNetAreasUndo(*net).Commit();
    } else {
        // Both nets go into one event, so a single undo restores the area to its old net and
        // removes the copy from the other.
        BoardUndo(doc).PushNetAreasUndo(*net).PushNetAreasUndo(*target).Commit();
        // The area moves to the other net: a copy there, the original gone.
        const int d = nets.NewArea(*target, choice->layer, 0, 0, CPolyLine::NO_HATCH);
        CPolyLine& copy = *target->area[std::size_t(d)].poly;
        // The new area was made with a placeholder corner at (0, 0) and no hatch; CopyFrom gives
        // it the original's outline. The owner pointer and index are then set to the target net
        // and d, so that the copy names its new place.
        copy.CopyFrom(*net->area[std::size_t(ia)].poly);
        copy.SetOwnerPtr(target);
        id owner = copy.GetOwnerId();
        owner.i = d;
        copy.SetOwnerId(owner);
        // The original can go only now, because CopyFrom reads from it.
        nets.DeleteArea(*net, ia);
        nets.FindAreaContacts(*target, d);
        ReoptimizeNet(m_view, *target, std::nullopt);
        m_view.ClearSelection();
        // From here on net and ia mean the moved area, so the layer and hatch are applied to the
        // copy.
        net = target;
        ia = d;
    }
    CPolyLine& poly = *net->area[std::size_t(ia)].poly;
    // The area is taken off the display list before its layer and hatch change and shown again
    // afterwards, so that it is drawn with the new values.
    poly.RemoveFromDisplayList();
    poly.SetLayerNumber(choice->layer);
    poly.SetHatch(choice->hatch);
    poly.ShowOnDisplayList();
    // If the clipper reports crossing arcs, the edit is withdrawn and the command ends before the
    // final reoptimizing.
    if (nets.AreaOutlineChanged(*net, ia, false, true, &doc.GetPrompter()) ==
        ClipResult::ArcsCross) {
        UndoUnclippableAreaEdit(m_view);
        FinishEdit(m_view);
        return;
    }
    ReoptimizeNet(m_view, *net, std::nullopt);
    m_view.ClearSelection();
    FinishEdit(m_view);
}

void OutlineCommands::OnApplyClearances() {
    if (!HasSelected(ID_NET, ID_AREA))
        return;
    CCorvaneDoc& doc = m_view.Doc();
    // This event covers all nets, where the other area commands record just the areas of the nets
    // they touch.
    BoardUndo(doc).PushAllNetsUndo().Commit();
    doc.NetList().ApplyClearancesToArea(SelectedNet(), m_view.State().m_selId.i);
    m_view.ClearSelection();
    FinishEdit(m_view);
}
