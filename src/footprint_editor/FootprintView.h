#pragma once
// The footprint editor's view: the second view of the main window, in which the user edits
// one footprint. Like the board view it splits its client area into the layer list on the
// left, the function-key row at the bottom and the drawing area, keeps a cursor mode (one
// state machine: selecting, then dragging what a command picked up until a click places it
// or the right button cancels it), maps the footprint with zoom and re-centring and writes
// the status-bar texts. It never uses the document's undo list: before each change it keeps
// a copy of the whole footprint, and undo restores such a copy.
//
// The commands themselves are FootprintCommands'; the view holds the state they share and the
// drags they start. The shell calls the public slots while the view is active.

#include "footprint_editor/FootprintDialogs.h"
#include "footprint_editor/FootprintModes.h"
#include "footprint_editor/dialogs/FpTextRules.h"
#include "foundation/ids/Id.h"
#include "foundation/text/Units.h"
#include "model/footprints/EditShape.h"
#include "project/EditedFootprintSource.h"
#include "ui/DisplayCanvas.h"

#include <QString>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class CCorvaneDoc;
class CText;
class QMenu;
class QPrinter;

/// The pane sizes of the footprint view, pixels.
inline constexpr int FP_LEFT_PANE_WIDTH = 110;
inline constexpr int FP_BOTTOM_PANE_HEIGHT = 44;
/// The undo stack keeps this many snapshots at most.
inline constexpr int FP_MAX_UNDO = 101;

/// Status-bar panes the view writes.
enum FootprintStatusPane : int {
    FP_STATUS_X = 1,
    FP_STATUS_Y = 2,
    FP_STATUS_SELECTION = 3,
    FP_STATUS_LAYER = 4
};

/// What the view keeps for the whole run of the program and shares with the shell's other
/// dialogs; the application owns it.
struct FootprintEditorMemory {
    LibraryFileMemory library;
    bool* cache_expanded = nullptr; ///< the add-part dialog's flag; null: the view's own
    /// What the last new free text was given; the text dialog proposes it for the next.
    std::shared_ptr<FpTextMemory> new_text = std::make_shared<FpTextMemory>();
};

/// Everything the view remembers between events. Lengths are nm, pixels client pixels.
struct FootprintViewState {
    int m_cursorMode = FP_NONE_SELECTED;
    bool m_draggingNewItem = false; ///< cancelling the drag takes the new item back
    int m_dragPinCount = 1;
    bool m_polyClosed = false;
    int m_polyStyle = 0; ///< 0 straight, 1 arc clockwise, 2 arc counter-clockwise
    Length m_polyWidth = 0;
    bool m_skipContextMenu = false;
    id m_selId; ///< all zero when nothing is selected
    CText* m_selText = nullptr;
    Point m_lastCorner;
    Point m_lastMousePoint;  ///< before snapping
    Point m_lastCursorPoint; ///< snapped; every placing command uses it
    FootprintKeyCodes m_fkeyOption{};
    std::array<QString, 2 * FP_NUM_FUNCTION_KEYS> m_fkeyLabels;
    bool m_leftPaneInvalid = true;
    Units m_units = MIL;
    int m_activeLayer = FP_TOP_COPPER;
};

class CFootprintView : public DisplayCanvas, public EditedFootprintSource {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    CFootprintView(CCorvaneDoc& doc, FootprintEditorMemory& memory, QWidget* parent = nullptr);
    ~CFootprintView() override;

    /// Prepares the editor for a copy of `footprint`, or for a new "untitled" one.
    void InitializeView(const CShape* footprint);
    void ResetViewState();

    // --- EditedFootprintSource --------------------------------------------------------------
    std::unique_ptr<CShape> CopyEditedFootprint() const override;

    // --- What the commands share ------------------------------------------------------------
    CCorvaneDoc& Doc() { return m_doc; }
    CEditShape& Footprint() { return m_fp; }
    const CEditShape& Footprint() const { return m_fp; }
    FootprintViewState& State() { return m_state; }
    const FootprintViewState& State() const { return m_state; }
    FootprintDialogs& Dialogs() { return m_dialogs; }
    /// The library dialogs' context: the document's cache and folders, the run's memory.
    LibraryContext Libraries();
    Units EditorUnits() const { return m_state.m_units; }
    /// Draws the footprint afresh into the display list (removing what it drew before).
    void Redraw();
    /// Outlines a footprint text's selection rectangle on the highlight layer.
    void HighlightText(const CText& text);
    /// Ends the drag of a footprint text and shows its strokes again.
    void CancelDraggingText(const CText& text);
    /// Outline `index` goes, after a snapshot: the selection is cancelled, the footprint
    /// redrawn and marked modified (Delete Polyline, and the cancel of a polyline being drawn).
    void DeletePolyline(int index);

    // --- Cursor mode and selection ----------------------------------------------------------
    int CursorMode() const { return m_state.m_cursorMode; }
    bool IsNoSelection() const;
    bool IsSelectionMode() const;
    bool IsDragMode() const;
    void EnterCursorMode(int mode);
    /// Cancels the highlights, clears the selection and the new-item flag, enters mode 0.
    void CancelSelection();
    /// Cancels the display list's highlights only.
    void CancelHighlight();
    void AssignFunctionKeys(int mode);
    /// Highlights what `m_selId` (or `m_selText`) names, as its selection mode shows it.
    void HighlightSelection();
    void UpdateSelectionStatus();
    /// Runs the command `id` (FootprintCommandIds.h); false when no command has it.
    bool RunCommand(int id);
    /// The key handler (a Qt::Key), also reached by clicks on the function keys and layer
    /// names. `keypad`: the key is one of the numeric keypad's, whose digits choose no layer.
    void OnKeyPressed(int key, bool keypad = false);
    void OnContextMenu(QPoint screen_point);
    /// The pop-up of the cursor mode with the items the selection does not allow greyed, or
    /// null for a mode without one. Each action's data is its command id.
    std::unique_ptr<QMenu> BuildContextMenu();

    // --- Drags the commands start -------------------------------------------------------------
    void StartDraggingPad(int first, int count);
    void OnPadMove();
    void OnRefMove();
    void OnValueMove();
    void OnTextMove();
    void OnCentroidMove();
    void StartDraggingAdhesive();
    void OnAdhesiveMove();
    void OnCornerMove();
    void OnSideInsertCorner();
    /// After Add Polyline's dialog: the cross-hair, mode 13.
    void BeginPolyline(bool closed, Length width);
    /// After Move Origin's dialog with drag chosen: the full cross-hair, mode 19.
    void BeginMoveOrigin();

    // --- Snapshot undo ----------------------------------------------------------------------
    void PushUndo();
    void PushRedo();
    void ClearUndo();
    void ClearRedo();
    /// Restores the top undo snapshot and drops it; marks modified without emptying redo.
    void PopUndo();
    int UndoCount() const { return static_cast<int>(m_undoStack.size()); }
    int RedoCount() const { return static_cast<int>(m_redoStack.size()); }
    /// Stores the modified flag in the document when it changes (or when forced); empties
    /// the redo stack first when asked.
    void FootprintModified(bool modified, bool force = false, bool empty_redo = true);
    /// The footprint was changed: FootprintModified(true, false, true).
    void MarkModified() { FootprintModified(true, false, true); }

    // --- Coordinates and zoom -----------------------------------------------------------------
    Point WindowToPcb(QPoint client_point) const;
    Point ScreenToPcb(QPoint screen_point) const;
    QPoint PcbToScreen(Point p) const;
    void OnViewEntireFootprint();
    void OnMouseWheel(int delta, QPoint client_point, Clock::time_point now);
    /// The snapped pointer from an unsnapped footprint point (moves the drag image).
    void SnapCursorPoint(Point p);
    void ShowCursorPosition();
    void ShowActiveLayer();
    /// The footprint layer whose copper is painted on top: FP_TOP_COPPER, FP_INNER_COPPER or
    /// FP_BOTTOM_COPPER.
    void SetActiveLayer(int layer);

    // --- Printing -----------------------------------------------------------------------------
    // The printer is the program's, shared with the board view, so that Print Setup and the
    // print dialog choose for both.
    /// The whole view (layer list, keys and footprint) to scale on one page of `printer`.
    void PrintView(QPrinter& printer);
    /// File/Print: the print dialog, then the view on one page.
    void OnFilePrint(QPrinter& printer);
    /// The print command without the dialog: `printer` as it is set.
    void OnFilePrintDirect(QPrinter& printer);
    void OnFilePrintPreview(QPrinter& printer);

public slots:
    // --- Reached through the shell while the view is active ------------------------------------
    void OnFootprintFileNew();
    void OnFootprintFileImport();
    void OnFootprintFileSaveAs();
    void OnFootprintFileClose();
    void OnEditUndo();
    void OnEditRedo();
    void OnChangeVisibleGrid(int index);
    void OnChangePlacementGrid(int index);
    void OnChangeSnapAngle(int index);
    void OnChangeUnits(int index);

signals:
    void statusTextChanged(int pane, const QString& text);
    void undoEnabled(bool enabled);
    void redoEnabled(bool enabled);
    /// The footprint's units changed (import, wizard): the grid toolbar follows.
    void unitsChanged(Units units);

protected:
    void PaintPanes(QPainter& painter, bool clear) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// A double click is its first click only (Qt would press a second time).
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnLButtonDown(QPoint client_point);
    void OnRButtonDown();
    /// The function-key boxes and the layer list.
    void OnPaneClick(QPoint client_point);
    void SelectItemAt(QPoint client_point);
    /// The placing click of the drag mode at the snapped cursor.
    void PlaceDraggedItem();
    /// The right button or Esc in a drag mode.
    void CancelDrag();
    /// A drag still under way is cancelled as the right button cancels it.
    void EndDrag();
    /// Restores a snapshot into the footprint and draws it.
    void RestoreSnapshot(const CShape& snapshot);
    /// The keys of the drag modes: turning the image and the style of the next side.
    void OnDragKey(int code);
    /// Space, Page Up, Page Down and Home about the pointer's point `p`.
    void OnViewKey(int key, Point p);
    /// The mapping centred on `p` (nm); the pointer follows, 4 pixels above it.
    void MoveViewTo(const ViewMapping& mapping, Point p);
    void SetStatus(int pane, const QString& text);
    /// Moves the mouse pointer to a footprint point.
    void WarpPointerTo(Point p);
    /// Hides the system cursor over the drawing area while the cross-hair stands for it.
    void FollowCursorHiding(QPoint client_point);

    CCorvaneDoc& m_doc;
    FootprintEditorMemory& m_memory;
    FootprintDialogs m_dialogs;
    FootprintViewState m_state;
    CEditShape m_fp;
    std::vector<std::unique_ptr<CShape>> m_undoStack; ///< oldest first
    std::vector<std::unique_ptr<CShape>> m_redoStack;
    std::optional<Clock::time_point> m_last_wheel;
    /// Fit again at the first size the shown view gets (until the user zooms or pans).
    bool m_fit_pending = false;
};
