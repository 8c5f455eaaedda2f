// The table of the outline commands, and the commands that start drawing a new outline.

#include "board_editor/OutlineCommands.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardSelection.h"
#include "board_editor/BoardView.h"
#include "board_editor/DragSteps.h"
#include "model/nets/NetList.h"
#include "project/CorvaneDoc.h"

#include <QtGlobal>

namespace {

// Connects menu commands to OutlineCommands and prepares the drawing of new outlines. A table row
// pairs a command id and a menu text with a plain function; Run builds a short-lived
// OutlineCommands on the view and calls one handler, so whatever must outlast a command lives in
// the view's state or the document. The handlers that add a shape store its net, layer or hatch in
// that state and call StartPlacing, which enters a placing mode; the clicks that follow read those
// values to build the shape. The selection helpers at the end serve the editing handlers too:
// HasSelected comes first, then the accessors.
template <void (OutlineCommands::*Command)()> void Run(CCorvaneView& view) {
    (OutlineCommands(view).*Command)();
}

// A table row holds a function that takes just the view, so the style has to be fixed at compile
// time as a template argument.
template <int Style> void RunBoardSideStyle(CCorvaneView& view) {
    OutlineCommands(view).OnBoardSideStyle(Style);
}

using C = OutlineCommands;

// Corner and side menus have separate ids for the same action, so several rows share a handler.
// QT_TRANSLATE_NOOP merely marks the texts for translation and leaves them untranslated in the
// table; whoever shows them has to translate them in the context "BoardCommands".
constexpr ViewCommandRow ROWS[] = {
    {ID_ADD_COPPER_AREA, QT_TRANSLATE_NOOP("BoardCommands", "Copper Area"),
     &Run<&C::OnAddCopperArea>},
    {ID_NONE_ADD_COPPER_AREA, QT_TRANSLATE_NOOP("BoardCommands", "Add Copper Area"),
     &Run<&C::OnAddCopperArea>},
    {ID_AREA_CORNER_ADD_SIMILAR_AREA, QT_TRANSLATE_NOOP("BoardCommands", "Add Similar Area"),
     &Run<&C::OnAddSimilarArea>},
    {ID_AREA_EDGE_ADD_SIMILAR_AREA, QT_TRANSLATE_NOOP("BoardCommands", "Add Similar Area"),
     &Run<&C::OnAddSimilarArea>},
    {ID_AREA_CORNER_ADD_AREA_CUTOUT, QT_TRANSLATE_NOOP("BoardCommands", "Add Area Cutout"),
     &Run<&C::OnAddAreaCutout>},
    {ID_AREA_EDGE_ADD_AREA_CUTOUT, QT_TRANSLATE_NOOP("BoardCommands", "Add Area Cutout"),
     &Run<&C::OnAddAreaCutout>},
    {ID_AREA_CORNER_MOVE_CORNER, QT_TRANSLATE_NOOP("BoardCommands", "Move Corner"),
     &Run<&C::OnAreaCornerMove>},
    {ID_AREA_CORNER_SET_CORNER_POSITION, QT_TRANSLATE_NOOP("BoardCommands", "Set Corner Position"),
     &Run<&C::OnAreaCornerSetPosition>},
    {ID_AREA_CORNER_DELETE_CORNER, QT_TRANSLATE_NOOP("BoardCommands", "Delete Corner"),
     &Run<&C::OnAreaCornerDelete>},
    {ID_AREA_CORNER_DELETE_CUTOUT, QT_TRANSLATE_NOOP("BoardCommands", "Delete Cutout"),
     &Run<&C::OnAreaDeleteCutout>},
    {ID_AREA_EDGE_DELETE_CUTOUT, QT_TRANSLATE_NOOP("BoardCommands", "Delete Cutout"),
     &Run<&C::OnAreaDeleteCutout>},
    {ID_AREA_CORNER_DELETE_AREA, QT_TRANSLATE_NOOP("BoardCommands", "Delete Area"),
     &Run<&C::OnAreaCornerDeleteArea>},
    {ID_AREA_EDGE_DELETE_AREA, QT_TRANSLATE_NOOP("BoardCommands", "Delete Area"),
     &Run<&C::OnAreaDelete>},
    {ID_AREA_EDGE_INSERT_CORNER, QT_TRANSLATE_NOOP("BoardCommands", "Insert Corner"),
     &Run<&C::OnAreaInsertCorner>},
    {ID_AREA_EDGE_SET_SIDE_STYLE, QT_TRANSLATE_NOOP("BoardCommands", "Set Side Style"),
     &Run<&C::OnAreaSetSideStyle>},
    {ID_AREA_CORNER_EDIT_AREA_PARAMS, QT_TRANSLATE_NOOP("BoardCommands", "Edit Area Params"),
     &Run<&C::OnEditAreaParams>},
    {ID_AREA_EDGE_EDIT_AREA_PARAMS, QT_TRANSLATE_NOOP("BoardCommands", "Edit Area Params"),
     &Run<&C::OnEditAreaParams>},
    {ID_AREA_EDGE_APPLY_CLEARANCES, QT_TRANSLATE_NOOP("BoardCommands", "Apply Clearances"),
     &Run<&C::OnApplyClearances>},
    {ID_ADD_BOARD_OUTLINE, QT_TRANSLATE_NOOP("BoardCommands", "Board Outline"),
     &Run<&C::OnAddBoardOutline>},
    {ID_NONE_ADD_BOARD_OUTLINE, QT_TRANSLATE_NOOP("BoardCommands", "Add Board Outline"),
     &Run<&C::OnAddBoardOutline>},
    {ID_BOARD_CORNER_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move"), &Run<&C::OnBoardCornerMove>},
    {ID_BOARD_CORNER_SET_POSITION, QT_TRANSLATE_NOOP("BoardCommands", "Set Position"),
     &Run<&C::OnBoardCornerSetPosition>},
    {ID_BOARD_CORNER_DELETE_CORNER, QT_TRANSLATE_NOOP("BoardCommands", "Delete Corner"),
     &Run<&C::OnBoardCornerDelete>},
    {ID_BOARD_CORNER_DELETE_OUTLINE, QT_TRANSLATE_NOOP("BoardCommands", "Delete Outline"),
     &Run<&C::OnBoardOutlineDelete>},
    {ID_BOARD_SIDE_DELETE_OUTLINE, QT_TRANSLATE_NOOP("BoardCommands", "Delete Outline"),
     &Run<&C::OnBoardOutlineDelete>},
    {ID_BOARD_SIDE_INSERT_CORNER, QT_TRANSLATE_NOOP("BoardCommands", "Insert Corner"),
     &Run<&C::OnBoardSideInsertCorner>},
    {ID_BOARD_SIDE_CONVERT_TO_STRAIGHT, QT_TRANSLATE_NOOP("BoardCommands", "Convert to Straight"),
     &RunBoardSideStyle<0>},
    {ID_BOARD_SIDE_CONVERT_TO_ARCCW, QT_TRANSLATE_NOOP("BoardCommands", "Convert to Arc(cw)"),
     &RunBoardSideStyle<1>},
    {ID_BOARD_SIDE_CONVERT_TO_ARCCCW, QT_TRANSLATE_NOOP("BoardCommands", "Convert to Arc(ccw)"),
     &RunBoardSideStyle<2>},
    {ID_ADD_SOLDER_MASK_CUTOUT, QT_TRANSLATE_NOOP("BoardCommands", "Solder Mask Cutout"),
     &Run<&C::OnAddMaskCutout>},
    {ID_SM_CORNER_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move"), &Run<&C::OnMaskCornerMove>},
    {ID_SM_CORNER_SET_POSITION, QT_TRANSLATE_NOOP("BoardCommands", "Set Position"),
     &Run<&C::OnMaskCornerSetPosition>},
    {ID_SM_CORNER_DELETE_CORNER, QT_TRANSLATE_NOOP("BoardCommands", "Delete Corner"),
     &Run<&C::OnMaskCornerDelete>},
    {ID_SM_CORNER_DELETE_CUTOUT, QT_TRANSLATE_NOOP("BoardCommands", "Delete Cutout"),
     &Run<&C::OnMaskCutoutDelete>},
    {ID_SM_SIDE_DELETE_CUTOUT, QT_TRANSLATE_NOOP("BoardCommands", "Delete Cutout"),
     &Run<&C::OnMaskCutoutDelete>},
    {ID_SM_SIDE_INSERT_CORNER, QT_TRANSLATE_NOOP("BoardCommands", "Insert Corner"),
     &Run<&C::OnMaskSideInsertCorner>},
    {ID_SM_SIDE_HATCH_STYLE, QT_TRANSLATE_NOOP("BoardCommands", "Hatch style"),
     &Run<&C::OnMaskHatchStyle>},
};

} // namespace

// The span refers to a constant array with static lifetime, so callers may keep it.
std::span<const ViewCommandRow> OutlineCommandRows() {
    return ROWS;
}

// Common start of placing a shape. It creates nothing yet: the first click in the given mode does
// that, and needs the net, hatch or layer its caller has stored in the state. The selection is
// kept, as just the highlight is cancelled; a cutout needs it to find its area.
void OutlineCommands::StartPlacing(int layer, int mode) {
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    CDisplayList& dlist = doc.BoardDisplayList();
    dlist.CancelHighlight();
    // Visibility is kept both in the document and in the display list, so both are set. Otherwise
    // a shape drawn on a hidden layer could not be seen.
    doc.SetLayerVisible(layer, true);
    dlist.SetLayerVisible(layer, true);
    dlist.BeginDrag(s.m_lastCursorPoint.x, s.m_lastCursorPoint.y, 0, layer, CROSSHAIR_STAR);
    // Style 0 is straight, so a new shape starts with straight sides whatever style was used last.
    s.m_polyStyle = 0;
    m_view.EnterCursorMode(mode);
    m_view.InvalidateView();
}

// The new area's net, layer and hatch come from the dialog. The state is changed after all the
// checks, so cancelling or choosing a net that is not found leaves it as it was.
void OutlineCommands::OnAddCopperArea() {
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    if (!doc.IsProjectOpen() || doc.IsPendingFirstSave() || !m_view.Dialogs().add_area)
        return;
    AddAreaRequest request;
    for (const auto& [name, net] : doc.NetList().Nets())
        request.net_names.push_back(name);
    // Layer numbers below LAY_TOP_COPPER are counted too: a board with 2 copper layers gives
    // LAY_TOP_COPPER + 2.
    request.layer_count = doc.Options().num_copper_layers + LAY_TOP_COPPER;
    request.layer = s.m_activeLayer;
    request.hatch = s.m_lastNewAreaHatch;
    const std::optional<AddAreaResult> choice = m_view.Dialogs().add_area(request);
    if (!choice)
        return;
    cnet* net = doc.NetList().FindNet(choice->net_name);
    if (!net)
        return;
    // Kept separately from m_polyHatch, so that the next Add Copper Area offers this hatch even if
    // a similar area or a mask cutout has set m_polyHatch in between.
    s.m_lastNewAreaHatch = choice->hatch;
    s.m_activeLayer = choice->layer;
    m_view.ShowActiveLayer();
    // The first click creates the area in m_selNet and sets m_selId to it, so the net is enough
    // here.
    s.m_selNet = net;
    s.m_polyHatch = choice->hatch;
    StartPlacing(choice->layer, CUR_ADD_AREA);
}

// Needs no dialog: the net stays the selected one, and layer and hatch are taken from the selected
// area. The hatch offered by Add Copper Area is not changed.
void OutlineCommands::OnAddSimilarArea() {
    BoardViewState& s = m_view.State();
    if (!HasSelected(ID_NET, ID_AREA))
        return;
    const CPolyLine& area = SelectedArea();
    s.m_activeLayer = area.GetLayerNumber();
    m_view.ShowActiveLayer();
    s.m_polyHatch = area.GetHatch();
    StartPlacing(s.m_activeLayer, CUR_ADD_AREA);
}

// The selected net and area index must stay as they are until the first click, which adds the
// cutout's first corner to that area as a new contour.
void OutlineCommands::OnAddAreaCutout() {
    BoardViewState& s = m_view.State();
    if (!HasSelected(ID_NET, ID_AREA))
        return;
    s.m_activeLayer = SelectedArea().GetLayerNumber();
    m_view.ShowActiveLayer();
    StartPlacing(s.m_activeLayer, CUR_ADD_AREA_CUTOUT);
}

void OutlineCommands::OnAddBoardOutline() {
    if (!m_view.Doc().IsProjectOpen())
        return;
    // The index of the last existing outline, or -1 when there is none. The first click replaces
    // it with the new outline's own index: with two outlines this is 1, and the new one becomes 2.
    const int last = int(m_view.Doc().BoardOutlines().size()) - 1;
    m_view.State().m_selId = id(ID_BOARD, BOARD_OUTLINE_SUBTYPE, last, ID_SEL_CORNER, 0);
    StartPlacing(LAY_BOARD_OUTLINE, CUR_ADD_BOARD);
}

void OutlineCommands::OnAddMaskCutout() {
    if (!m_view.Doc().IsProjectOpen() || !m_view.Dialogs().add_mask_cutout)
        return;
    const std::optional<MaskCutoutChoice> choice = m_view.Dialogs().add_mask_cutout();
    if (!choice)
        return;
    // The first click reads layer and hatch from here. Unlike a copper area, the cutout does not
    // change the active layer.
    m_view.State().m_polyLayer = choice->layer;
    m_view.State().m_polyHatch = choice->hatch;
    StartPlacing(choice->layer, CUR_ADD_SMCUTOUT);
}

// The type and subtype must match and the selected item must still exist in the document. On
// failure it beeps, so callers can simply return. It has to come before the accessors below, which
// do not check what kind of item is selected.
bool OutlineCommands::HasSelected(int type, int subtype) {
    const BoardViewState& s = m_view.State();
    if (s.m_selId.type == type && s.m_selId.st == subtype && SelectionStillExists(s, m_view.Doc()))
        return true;
    m_view.Beep();
    return false;
}

// Turns a missing net into an exception instead of dereferencing null. It is the same type that
// at() throws for a bad index in the accessors below.
cnet& OutlineCommands::SelectedNet() {
    cnet* net = m_view.State().m_selNet;
    if (!net)
        throw std::out_of_range("no net is selected");
    return *net;
}

// Goes through SelectedNet, so both a missing net and an area index out of range throw.
CPolyLine& OutlineCommands::SelectedArea() {
    return *SelectedNet().area.at(std::size_t(m_view.State().m_selId.i)).poly;
}

// The reference points into the document's vector, so it must not be used after an outline has
// been added to or erased from that list.
CPolyLine& OutlineCommands::SelectedBoardOutline() {
    return m_view.Doc().BoardOutlines().at(std::size_t(m_view.State().m_selId.i));
}

// The same m_selId.i serves as index into the cutouts here, which is why the selected type must be
// checked first.
CPolyLine& OutlineCommands::SelectedMaskCutout() {
    return m_view.Doc().SolderMaskCutouts().at(std::size_t(m_view.State().m_selId.i));
}
