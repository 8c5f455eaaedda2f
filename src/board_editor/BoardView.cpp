// The board view's life, cursor mode and selection.

#include "board_editor/BoardView.h"

#include "board_editor/BoardSelection.h"
#include "board_editor/BoardStatusFacts.h"
#include "board_editor/BoardStatusText.h"
#include "board_editor/PartCommands.h"
#include "board_editor/SelectionFacts.h"
#include "foundation/text/NumberText.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPrinter>

// The document clears a selected error by the mode number it knows.
static_assert(CUR_DRE_SELECTED == CUR_MODE_DRC_ERROR_SELECTED);

namespace {

/// The include ids of the selection mask, in bit order; the fifth word is the enable word.
constexpr std::array<id, NUM_SEL_MASKS> MASK_IDS{{
    id(ID_PART, PART_SEL),
    id(ID_PART, PART_SEL_REF),
    id(ID_PART, PART_SEL_VALUE),
    id(ID_PART, PART_SEL_PAD),
    id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG),
    id(ID_NET, ID_CONNECT, 0, ID_SEL_VERTEX),
    id(ID_NET, ID_AREA),
    id(ID_TEXT),
    id(ID_SM_CUTOUT),
    id(ID_BOARD),
    id(ID_DRC),
}};

} // namespace

CCorvaneView::CCorvaneView(CCorvaneDoc& doc, QWidget* parent)
    : DisplayCanvas(BOARD_LEFT_PANE_WIDTH, BOARD_BOTTOM_PANE_HEIGHT, parent), m_doc(doc),
      m_dialogs(BoardDialogs::Real(this)) {
    QFont pane_font = font();
    pane_font.setPointSize(8);
    setFont(pane_font);
    // SetSelectionMask writes just the ii word of each entry, so the kinds themselves have to be
    // in the array before a mask is applied.
    m_state.m_maskIds = MASK_IDS;
}

CCorvaneView::~CCorvaneView() {
    // The document is released only while it still points at this view; if another view has
    // registered in the meantime, that registration stays.
    if (m_doc.FindBoardView() == this)
        m_doc.SetBoardView(nullptr);
}

void CCorvaneView::OnInitialUpdate() {
    AttachDisplayList(&m_doc.BoardDisplayList());
    ResetViewState();
    m_doc.ApplyLayersToDisplayList();
    UpdateSelectionStatus();
    ShowActiveLayer();
    m_doc.SetBoardView(this);
    // Qt::UniqueConnection keeps a repeated call from connecting the slot twice, which would paste
    // the group twice for one signal.
    connect(&m_doc, &CCorvaneDoc::groupReadyToPaste, this, &CCorvaneView::PasteClipboardGroup,
            Qt::UniqueConnection);
    m_state.m_maskIds = MASK_IDS;
    ResetViewState();
}

void CCorvaneView::ResetViewState() {
    // Leaving another mode this way also drops m_selNet, which is why the net is not among the
    // fields reset below.
    EnterCursorMode(CUR_NONE_SELECTED);
    BoardViewState& s = m_state;
    s.m_selId = id();
    s.m_selLayer = 0;
    s.m_routeDir = 0;
    s.m_draggingNewItem = false;
    s.m_activeLayer = LAY_TOP_COPPER;
    s.m_rubberBandActive = false;
    s.m_leftButtonDown = false;
    s.m_selMaskBits = SEL_MASK_ALL;
    // The mask is held in two forms, the bits in m_selMaskBits and the enable words in m_maskIds.
    // SetSelectionMask leaves the bits alone, so both are set here to agree.
    SetSelectionMask(SEL_MASK_ALL);
    s.m_inflectionMode = 1;
    s.m_ctrlAngleSnap = false;
    // The angle lives in the document's options, while the bend is view state. 45 degrees with
    // bend 1 is the same pair that OnChangeSnapAngle sets for entry 0.
    m_doc.Options().snap_angle = 45;
    s.m_leftPaneInvalid = true;
    SetViewMapping(ViewMapping{});
}

// --- The document's calls -----------------------------------------------------------------

void CCorvaneView::EnterCursorMode(int mode) {
    BoardViewState& s = m_state;
    // Entering the current mode again does nothing: no new key labels, status text or signals. A
    // caller that needs them refreshed in the same mode uses ForceCursorMode.
    if (mode == s.m_cursorMode)
        return;
    // Labels and status text are computed from the selection, so a caller stores the selected item
    // in the state before it enters the mode.
    AssignFunctionKeys(mode);
    s.m_cursorMode = mode;
    if (mode == CUR_NONE_SELECTED)
        s.m_selNet = nullptr;
    UpdateSelectionStatus();
    emit groupCommandsEnabled(mode == CUR_GROUP_SELECTED);
    // A drag always gets the reduced menu. The full one comes back only with a project open;
    // otherwise the menu bar stays as it is.
    if (::IsDragMode(mode))
        SetMainMenu(false);
    else if (m_doc.IsProjectOpen())
        SetMainMenu(true);
}

void CCorvaneView::ForceCursorMode(int mode) {
    // Overwriting the stored mode defeats the early return in EnterCursorMode, so the entry work
    // runs even when the mode is the one already active.
    m_state.m_cursorMode = CUR_FORCE_REFRESH;
    EnterCursorMode(mode);
}

void CCorvaneView::SetMainMenu(bool full_menu) {
    emit mainMenuChanged(full_menu);
    // The new menu bar takes the title and the undo states afresh.
    if (full_menu && m_doc.IsProjectModified())
        m_doc.ProjectModified(true, false);
}

void CCorvaneView::ClearSelection() {
    BoardViewState& s = m_state;
    // There is no display list until OnInitialUpdate has attached one, and the state is cleared in
    // either case.
    if (CDisplayList* dlist = DisplayList())
        dlist->CancelHighlight();
    s.m_groupIds.clear();
    s.m_groupPtrs.clear();
    s.m_selId = id();
    s.m_selPart = nullptr;
    // The status text reads the text; one removed or closed with the board must not linger.
    s.m_selText = nullptr;
    EnterCursorMode(CUR_NONE_SELECTED);
    // Needed even when the mode was already CUR_NONE_SELECTED and EnterCursorMode returned at
    // once, because the highlight was cancelled above.
    InvalidateHighlight();
}

bool CCorvaneView::IsDragMode() const {
    // The leading :: selects the free function that takes a mode; inside the class the member of
    // the same name would hide it.
    return ::IsDragMode(m_state.m_cursorMode);
}
bool CCorvaneView::IsSelectionMode() const {
    return ::IsSelectionMode(m_state.m_cursorMode);
}
bool CCorvaneView::IsNoSelection() const {
    return ::IsNoSelection(m_state.m_cursorMode);
}
bool CCorvaneView::IsPlacementGridMode() const {
    return ::IsPlacementGridMode(m_state.m_cursorMode);
}
bool CCorvaneView::IsRoutingGridMode() const {
    return ::IsRoutingGridMode(m_state.m_cursorMode);
}

void CCorvaneView::RequestFullRepaint() {
    m_state.m_leftPaneInvalid = true;
    InvalidateView();
}

void CCorvaneView::PaintNow() {
    InvalidateView();
    // repaint() paints at once instead of waiting for the event loop, so the change shows even
    // while a long operation keeps control.
    repaint();
}

int CCorvaneView::SelectPart(cpart* part) {
    BoardViewState& s = m_state;
    // With a null part or during a drag the selection stays untouched, yet the undo flags below
    // are still reset.
    if (part && !IsDragMode()) {
        // Going through CUR_NONE_SELECTED matters when one part replaces another: the mode then
        // really changes, and EnterCursorMode below renews the keys and status text for the new
        // part.
        if (!IsNoSelection())
            ClearSelection();
        s.m_selPart = part;
        s.m_selId = part->m_id;
        // The part's own id is copied and narrowed to PART_SEL, the sub-type that stands for the
        // part itself in the selection mask, as opposed to its reference, value or pads.
        s.m_selId.st = PART_SEL;
        m_doc.PartList().HighlightPartAndTexts(*part);
        EnterCursorMode(CUR_PART_SELECTED);
    }
    // The next arrow key starts a new undo event.
    s.m_arrowMoveUndo = false;
    s.m_rotateUndo = false;
    InvalidateHighlight();
    return 0;
}

void CCorvaneView::MoveSelectedPart(bool new_part) {
    PartCommands commands(*this);
    if (new_part)
        commands.MoveNewPart();
    else
        commands.OnPartMove();
}

Point CCorvaneView::CursorBoardPoint() const {
    const CDisplayList* dlist = DisplayList();
    // The hit test needs widget coordinates, hence mapFromGlobal, whereas ScreenToPcb is given the
    // global screen position.
    if (dlist && isVisible() && rect().contains(mapFromGlobal(QCursor::pos())))
        return dlist->ScreenToPcb(QCursor::pos());
    return m_state.m_lastCursorPoint;
}

void CCorvaneView::SetSelectionMask(int bits) {
    // A set bit enables its kind. With bits = 5, entries 0 and 2 get 0 and the other nine get
    // MASK_EXCLUDED; bits above 10 are ignored, so SEL_MASK_ALL enables everything.
    for (int i = 0; i < NUM_SEL_MASKS; ++i)
        m_state.m_maskIds[std::size_t(i)].ii = (bits & (1 << i)) ? 0 : MASK_EXCLUDED;
}

// --- Function keys ----------------------------------------------------------------------

void CCorvaneView::AssignFunctionKeys(int mode) {
    BoardViewState& s = m_state;
    // The keys of the mode being entered, which is not yet the view's mode.
    s.m_fkeyOption = AssignFunctionKeyCodes(mode, ReadSelectionFacts(*this, mode));
    // Each key owns two neighbouring labels, upper line first: key index 3 fills entries 6 and 7.
    for (std::size_t k = 0; k < s.m_fkeyOption.size(); ++k) {
        const FunctionKeyLabel label = FunctionKeyLabelOf(s.m_fkeyOption[k]);
        s.m_fkeyLabels[2 * k] = QCoreApplication::translate("FunctionKeys", label.line1);
        s.m_fkeyLabels[2 * k + 1] = QCoreApplication::translate("FunctionKeys", label.line2);
    }
    s.m_leftPaneInvalid = true;
    InvalidatePanes();
}

// --- Status text of the selection ------------------------------------------------------------

void CCorvaneView::ShowNoProject() {
    ResetViewState();
    // If the view was already in CUR_NONE_SELECTED, the reset sends no status text, so it is sent
    // explicitly.
    UpdateSelectionStatus();
    ShowActiveLayer();
}

void CCorvaneView::UpdateSelectionStatus() {
    BoardViewState& s = m_state;
    // A selected index that the model no longer has would be read past its end below.
    if (::IsSelectionMode(s.m_cursorMode) && !SelectionStillExists(s, m_doc)) {
        // This enters CUR_NONE_SELECTED, which calls this function again; the nested call emits
        // the text, so the outer one returns without gathering facts about the vanished item.
        ClearSelection();
        return;
    }
    const SelectionStatusFacts f = GatherSelectionFacts(s, m_doc);
    emit statusTextChanged(STATUS_SELECTION, SelectionStatusText(s.m_cursorMode, f));
}
