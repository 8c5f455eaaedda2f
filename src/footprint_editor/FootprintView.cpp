// The footprint view's life: construction, the start of an editing session, the selection and
// cursor modes, and what the shell and the board ask of it.

#include "footprint_editor/FootprintView.h"

#include "footprint_editor/FootprintCommandIds.h"
#include "footprint_editor/FootprintStatusText.h"
#include "model/footprints/FootLib.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <QColor>

namespace {

/// The mapping a session starts with: 127000 nm per pixel, the origin 100 mil in from the
/// lower left corner.
constexpr ViewMapping START_MAPPING{127000.0, -2540000.0, -2540000.0};
// Degrees; ResetViewState writes it into the document's options, replacing the angle chosen
// before.
constexpr int START_SNAP_ANGLE = 45;

} // namespace

// The document and the memory are held by reference, so both must outlive the view.
CFootprintView::CFootprintView(CCorvaneDoc& doc, FootprintEditorMemory& memory, QWidget* parent)
    : DisplayCanvas(FP_LEFT_PANE_WIDTH, FP_BOTTOM_PANE_HEIGHT, parent), m_doc(doc),
      m_memory(memory), m_dialogs(FootprintDialogs::Real(this, memory.new_text)) {
    // Called directly because the state already starts in this mode, and EnterCursorMode would
    // return without filling the key labels.
    AssignFunctionKeys(FP_NONE_SELECTED);
}

CFootprintView::~CFootprintView() {
    // The footprint takes its elements, and the view its drag image, off the document's list
    // before the list outlives them.
    m_fp.Undraw();
    if (CDisplayList* dlist = DisplayList())
        dlist->StopDragging();
}

// `footprint` is copied and stays the caller's; null starts a new footprint in the units of the
// document's options. It must not be the view's own footprint, which is cleared before the copy is
// made.
void CFootprintView::InitializeView(const CShape* footprint) {
    CDisplayList& dlist = m_doc.FootprintDisplayList();
    AttachDisplayList(&dlist);
    // The list is attached first, because cancelling the selection in here also cancels the
    // highlights on that list.
    ResetViewState();
    for (int layer = 0; layer < NUM_FOOTPRINT_LAYERS; ++layer) {
        const Rgb c = m_doc.GetFootprintLayerColor(layer);
        dlist.SetLayerColor(layer, QColor(c.r, c.g, c.b));
        dlist.SetLayerVisible(layer, m_doc.GetFootprintLayerVisible(layer));
    }
    m_fp.Clear();
    m_state.m_units = m_doc.Options().fp_units;
    if (footprint) {
        m_fp.Copy(*footprint);
        // A footprint stored in nanometres is edited in millimetres.
        m_state.m_units = footprint->units == MIL ? MIL : MM;
        emit unitsChanged(m_state.m_units);
    } else {
        m_fp.name = "untitled";
    }
    m_doc.SetFootprintEditorTitle(m_fp.name);
    CFootLibFolderMap& folders = m_doc.LibraryFolders();
    if (folders.GetDefaultFolder().empty())
        m_doc.SetLibraryFolder(m_doc.Options().full_library_folder);
    // A drag of an earlier session may still be drawn; it ends with the footprint it moved.
    dlist.StopDragging();
    dlist.RemoveAll();
    m_fp.Draw(dlist, m_doc.StrokeFont());
    // Fitted once drawn: the texts have their strokes, and so their extent, only then. An
    // empty footprint shows the square of its bounds, 0,0 to 100,100 mil.
    OnViewEntireFootprint();
    // Not forced, so the document is told only if its flag was still set from earlier edits.
    FootprintModified(false, false, true);
    // With the modified flag cleared too, CopyEditedFootprint returns null until the footprint is
    // changed or saved.
    m_doc.m_footprint_saved = false;
    ClearUndo();
    ClearRedo();
    AssignFunctionKeys(FP_NONE_SELECTED);
    UpdateSelectionStatus();
    ShowActiveLayer();
    InvalidateView();
}

void CFootprintView::ResetViewState() {
    CancelSelection();
    SetViewMapping(START_MAPPING);
    m_state.m_draggingNewItem = false;
    m_doc.Options().fp_snap_angle = START_SNAP_ANGLE;
    CancelSelection();
    m_state.m_leftPaneInvalid = true;
    // Only the signals are sent here; the snapshots themselves stay until InitializeView calls
    // ClearUndo and ClearRedo.
    emit undoEnabled(false);
    emit redoEnabled(false);
    InvalidateView();
}

// Null means that nothing was edited or saved in this session. Otherwise the caller owns a
// separate copy, which later edits in the view do not touch.
std::unique_ptr<CShape> CFootprintView::CopyEditedFootprint() const {
    if (!m_doc.IsFootprintModified() && !m_doc.m_footprint_saved)
        return nullptr;
    auto copy = std::make_unique<CShape>();
    copy->Copy(m_fp);
    return copy;
}

LibraryContext CFootprintView::Libraries() {
    // Bound by reference, so `expanded` is the chosen flag itself: the add-part dialog's where one
    // is set, else the one in the view's library memory.
    bool& expanded =
        m_memory.cache_expanded ? *m_memory.cache_expanded : m_memory.library.cache_expanded;
    return {m_doc.Footprints(), m_doc.LibraryFolders(), m_memory.library,  expanded,
            m_doc.GetLog(),     m_doc.GetPrompter(),    m_doc.StrokeFont()};
}

void CFootprintView::Redraw() {
    if (CDisplayList* dlist = DisplayList())
        m_fp.Draw(*dlist, m_doc.StrokeFont());
    InvalidateView();
}

void CFootprintView::HighlightText(const CText& text) {
    CDisplayList* dlist = DisplayList();
    if (!dlist || !text.SelectionElement())
        return;
    const Point a = text.SelectionFirstCorner();
    const Point b = text.SelectionSecondCorner();
    dlist->Highlight(DL_HOLLOW_RECT, a.x, a.y, b.x, b.y, 1, 0);
    InvalidateHighlight();
}

void CFootprintView::CancelDraggingText(const CText& text) {
    CDisplayList* dlist = DisplayList();
    if (!dlist)
        return;
    dlist->StopDragging();
    // Each stroke is an element of its own, so each has to be made visible again; ending the drag
    // does not do it here.
    for (const stroke& st : text.Strokes())
        dlist->SetElementVisible(st.dl_el, true);
    InvalidateView();
}

// An index outside the outlines returns before the snapshot, so it adds no undo step and leaves
// the modified flag alone.
void CFootprintView::DeletePolyline(int index) {
    if (index < 0 || std::size_t(index) >= m_fp.outlines.size())
        return;
    PushUndo();
    // Taken off the display list while all outlines are still in place; Redraw then draws the ones
    // that remain.
    m_fp.Undraw();
    m_fp.outlines.erase(m_fp.outlines.begin() + index);
    // Erasing moves the later outlines down by one: after index 1 goes, the former 2 is 1. A
    // selection kept from before could name the wrong polyline.
    CancelSelection();
    Redraw();
    MarkModified();
}

// --- Cursor mode and selection ----------------------------------------------------------------

bool CFootprintView::IsNoSelection() const {
    return m_state.m_cursorMode == FP_NONE_SELECTED;
}

// Relies on the numbering of the modes: 1 to 8 select an item, while 0, no selection, does not
// count.
bool CFootprintView::IsSelectionMode() const {
    return m_state.m_cursorMode >= FP_PAD_SELECTED && m_state.m_cursorMode <= FP_ADHESIVE_SELECTED;
}

bool CFootprintView::IsDragMode() const {
    // Drag modes run from 10 upwards, so a mode added with a number above 9 is treated as a drag
    // by RestoreSnapshot.
    return m_state.m_cursorMode > 9;
}

// Set the selection before calling this: the keys and the status text are both worked out from it.
// Entering the current mode again does nothing, so moving the selection within one mode needs
// AssignFunctionKeys and UpdateSelectionStatus called separately.
void CFootprintView::EnterCursorMode(int mode) {
    if (mode == m_state.m_cursorMode)
        return;
    AssignFunctionKeys(mode);
    // Stored before the status update, which reads the mode from the state; AssignFunctionKeys
    // gets it as an argument instead.
    m_state.m_cursorMode = mode;
    UpdateSelectionStatus();
}

// The selection is emptied before the mode changes, so keys and status are built from the cleared
// state. A drag image is not removed here; callers that may be in a drag stop it themselves, as
// RestoreSnapshot does.
void CFootprintView::CancelSelection() {
    CancelHighlight();
    m_state.m_selId = id();
    m_state.m_selText = nullptr;
    m_state.m_draggingNewItem = false;
    EnterCursorMode(FP_NONE_SELECTED);
}

void CFootprintView::CancelHighlight() {
    if (CDisplayList* dlist = DisplayList())
        dlist->CancelHighlight();
    InvalidateHighlight();
}

void CFootprintView::AssignFunctionKeys(int mode) {
    FootprintViewState& s = m_state;
    FootprintKeyFacts facts;
    facts.single_pin = s.m_dragPinCount == 1;
    // Outside side mode the side facts keep their default of true. In side mode an outline index
    // out of range leaves them so as well.
    if (mode == FP_SIDE_SELECTED && s.m_selId.i >= 0 &&
        std::size_t(s.m_selId.i) < m_fp.outlines.size()) {
        const CPolyLine& poly = m_fp.outlines[std::size_t(s.m_selId.i)];
        // A side number out of range makes both facts false, so neither the straight-side nor the
        // arc keys are offered, and the polyline is not asked about a side it lacks.
        const bool side = s.m_selId.ii >= 0 && s.m_selId.ii < poly.CountCorners();
        facts.straight_side = side && poly.GetSideStyle(s.m_selId.ii) == SideStyle::STRAIGHT;
        facts.arc_side = side && poly.CanBeArc(s.m_selId.ii);
    }
    s.m_fkeyOption = FootprintModeKeys(mode, facts);
    for (std::size_t k = 0; k < s.m_fkeyOption.size(); ++k) {
        const std::array<QString, 2> label = FootprintKeyLabel(s.m_fkeyOption[k]);
        // Two label lines per key, stored in sequence: F3 has k = 2 and fills entries 4 and 5.
        s.m_fkeyLabels[2 * k] = label[0];
        s.m_fkeyLabels[2 * k + 1] = label[1];
    }
    s.m_leftPaneInvalid = true;
    InvalidatePanes();
}

// Adds the highlight of the current selection without cancelling an earlier one; CancelHighlight
// does that.
void CFootprintView::HighlightSelection() {
    const FootprintViewState& s = m_state;
    const id& sel = s.m_selId;
    const auto outline = [&]() -> CPolyLine* {
        if (sel.i < 0 || std::size_t(sel.i) >= m_fp.outlines.size())
            return nullptr;
        return &m_fp.outlines[std::size_t(sel.i)];
    };
    switch (s.m_cursorMode) {
    case FP_PAD_SELECTED:
        // Tested against the pins drawn, not the pins the footprint has, as only a drawn pin can
        // be highlighted.
        if (sel.i >= 0 && sel.i < m_fp.CountDrawnPins())
            m_fp.HighlightPad(sel.i);
        break;
    case FP_REF_SELECTED:
        m_fp.HighlightRefText();
        break;
    case FP_VALUE_SELECTED:
        m_fp.HighlightValueText();
        break;
    case FP_CORNER_SELECTED:
        if (CPolyLine* poly = outline(); poly && sel.ii >= 0 && sel.ii < poly->CountCorners())
            poly->HighlightCornerBox(sel.ii);
        break;
    case FP_SIDE_SELECTED:
        if (CPolyLine* poly = outline())
            poly->HighlightSideLine(sel.ii);
        break;
    case FP_TEXT_SELECTED:
        if (s.m_selText)
            HighlightText(*s.m_selText);
        break;
    case FP_CENTROID_SELECTED:
        m_fp.HighlightCentroid();
        break;
    case FP_ADHESIVE_SELECTED:
        if (sel.i >= 0 && sel.i < m_fp.CountDrawnGlue())
            m_fp.HighlightGlue(sel.i);
        break;
    default:
        break;
    }
    InvalidateHighlight();
}

// Must run again whenever the selection, the units or the selected item changes, since the text is
// composed once from the state at this moment.
void CFootprintView::UpdateSelectionStatus() {
    SetStatus(FP_STATUS_SELECTION, FootprintSelectionStatus(m_state, m_fp));
}

void CFootprintView::SetStatus(int pane, const QString& text) {
    emit statusTextChanged(pane, text);
}

// --- The shell's commands ---------------------------------------------------------------------
// The document's File commands and the main window's close box arrive here while the editor
// is active, and run as the editor's own File menu runs them.

void CFootprintView::OnFootprintFileNew() {
    RunCommand(ID_FP_FILE_NEW);
}

void CFootprintView::OnFootprintFileImport() {
    RunCommand(ID_FP_FILE_IMPORT);
}

void CFootprintView::OnFootprintFileSaveAs() {
    RunCommand(ID_FP_FILE_SAVE_AS);
}

void CFootprintView::OnFootprintFileClose() {
    RunCommand(ID_FP_FILE_CLOSE);
}
