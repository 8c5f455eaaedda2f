#pragma once
// The board editor's view: the widget through which the user sees the open project's board.
// It splits its client area into the left pane (layer list, selection mask, legend), the
// function-key row and the drawing area, holds the cursor mode and the selection, maps the
// board with zoom and re-centring, writes the status-bar texts and prints itself. The
// document drives it through BoardViewHooks; the main window hears it by signal and passes
// the grid toolbar's choices in.
//
// The cursor mode is the state of one state machine: the view turns Qt's events into calls
// of the handler of the current mode, and everything a mode does on entry (function keys,
// status text, menu bar) comes from tables by mode (CursorModes.h, FunctionKeys.h,
// BoardStatusText.h).

#include "board_editor/BoardDialogs.h"
#include "board_editor/CursorModes.h"
#include "board_editor/FunctionKeys.h"
#include "foundation/ids/Id.h"
#include "foundation/text/Units.h"
#include "platform/Prompter.h"
#include "project/DocumentHooks.h"
#include "ui/DisplayCanvas.h"
#include "ui/HeldKeys.h"

#include <QString>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class CCorvaneDoc;
class CShape;
class CText;
class CUndoList;
struct DRError;
class QMenu;
class QPrinter;
class QRubberBand;
struct cnet;
struct cpart;

/// The eleven kinds the selection mask switches, bit 0 to bit 10.
enum SelectionMaskBit : int {
    SEL_MASK_PARTS = 0,
    SEL_MASK_REF,
    SEL_MASK_VALUE,
    SEL_MASK_PINS,
    SEL_MASK_CON,
    SEL_MASK_VIA,
    SEL_MASK_AREAS,
    SEL_MASK_TEXT,
    SEL_MASK_SM,
    SEL_MASK_BOARD,
    SEL_MASK_DRC,
    NUM_SEL_MASKS
};
inline constexpr int SEL_MASK_ALL = 0xFFFF;
/// The sub-index no element has: a kind whose mask bit is clear never matches.
inline constexpr int MASK_EXCLUDED = 0xFFFE;

/// The routing-layer keys in order: the first is the top layer, the key of the last copper
/// layer the bottom one, those between the inner layers. The left pane shows each beside its
/// layer and the keyboard-shortcut box names them.
inline constexpr std::string_view ROUTING_LAYER_KEYS = "12345678QWERTYUI";

/// The pane sizes of the board view, pixels.
inline constexpr int BOARD_LEFT_PANE_WIDTH = 140;
inline constexpr int BOARD_BOTTOM_PANE_HEIGHT = 44;

/// The board layer that row `row` of the layer list shows on a board with `layers` layers
/// (copper layers + 12): the copper rows read top, inner 1, inner 2 ..., bottom.
int BoardLayerOfRow(int row, int layers);
/// The name the user reads for board layer `layer` (the layer list's, translated).
QString BoardLayerDisplayName(int layer);

/// Status-bar panes the view writes.
enum StatusPane : int { STATUS_X = 1, STATUS_Y = 2, STATUS_SELECTION = 3, STATUS_LAYER = 4 };

/// The widths a new trace or via gets: the net's own where it has one, else the project's.
struct WidthDefaults {
    int trace_w = 0;
    int via_w = 0;
    int via_hole_w = 0;
};

/// Everything the view remembers between events. Lengths are nm, pixels client pixels.
struct BoardViewState {
    int m_cursorMode = CUR_NONE_SELECTED;
    bool m_draggingNewItem = false; ///< cancelling the drag removes the item
    bool m_leftButtonDown = false;
    bool m_rubberBandActive = false;
    QPoint m_pressPoint;
    QRect m_rubberBandRect;
    int m_polyStyle = 0; ///< side style of the next outline side: 0 straight, 1 cw, 2 ccw
    int m_polyHatch = 0;
    int m_polyLayer = 0;
    bool m_skipContextMenu = false;
    int m_selMaskBits = SEL_MASK_ALL;
    std::array<id, NUM_SEL_MASKS> m_maskIds{};
    id m_selId; ///< all zero exactly when nothing is selected
    cpart* m_selPart = nullptr;
    cnet* m_selNet = nullptr; ///< null in mode 0
    CText* m_selText = nullptr;
    DRError* m_selError = nullptr;
    int m_selLayer = 0;
    std::vector<id> m_groupIds; ///< empty unless a group is selected or dragged
    std::vector<void*> m_groupPtrs;
    int m_routeDir = 0; ///< 0 forward from the connection's start, 1 backward from its end
    Point m_snapRefPoint;
    bool m_ctrlAngleSnap = false;
    int m_inflectionMode = 1; ///< 0 none, 1 and 2 a 45-degree bend, 3 a right angle
    int m_activeLayer = 12;   ///< the active routing layer
    Point m_lastMousePoint;   ///< before snapping
    Point m_lastCursorPoint;  ///< snapped
    Point m_fromPoint;
    Point m_toPoint;
    Point m_prevPoint;
    Point m_nextPoint;
    FunctionKeyCodes m_fkeyOption{};
    std::array<QString, 2 * NUM_FUNCTION_KEYS> m_fkeyLabels;
    bool m_leftPaneInvalid = true;
    // Keyboard (BoardViewKeys.cpp)
    bool m_shiftHeld = false;
    bool m_arrowMoveUndo = false; ///< an arrow-key run has recorded its undo event
    bool m_rotateUndo = false;    ///< a run of group turns has recorded its undo event
    Point m_arrowOffset;          ///< the offset of the arrow-key run so far, nm
    bool m_keepTraces = false;    ///< the toolbar's Keep Trace: a nudged part keeps its traces
    // Pointer: clicks and the rubber band.
    HeldKeys m_heldKeys;                      ///< letter keys down now ('N' and 'S' change a click)
    MessageSwitch m_ratlineNotice;            ///< the notice when ratlines are shown again
    QRubberBand* m_rubberBandShown = nullptr; ///< the view's child, made at the first rectangle
    // Outlines: the hatch last chosen for a new copper area (offered again for the next).
    int m_lastNewAreaHatch = 0;
    // Groups (GroupCommands.h)
    std::int64_t m_groupCenterX = 0; ///< the point a group turns about, nm
    std::int64_t m_groupCenterY = 0;
    Point m_groupDragOrigin; ///< where a group drag started, snapped
};

class CCorvaneView : public DisplayCanvas, public BoardViewHooks {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    /// A view of the document's board; nothing of the document is touched until
    /// OnInitialUpdate.
    explicit CCorvaneView(CCorvaneDoc& doc, QWidget* parent = nullptr);
    ~CCorvaneView() override;

    /// Once, when the view is first shown: binds the board display list, resets the view
    /// state, gives the display list the layer colours, registers with the document.
    void OnInitialUpdate();
    /// The start-up state: mode 0, nothing selected, top copper active, every kind
    /// selectable, 127000 nm per pixel with (-2540000, -2540000) at the lower left, snap 45.
    void ResetViewState();

    // --- BoardViewHooks ------------------------------------------------------------------
    void ClearSelection() override;
    void EnterCursorMode(int mode) override;
    void ForceCursorMode(int mode) override;
    bool IsDragMode() const override;
    void OnViewShowAll() override;
    void RequestFullRepaint() override;
    void PaintNow() override;
    bool IsActiveView() const override { return m_active; }
    void RequestRepaint() override { InvalidateView(); }
    /// The main window tells the view whether it is the active editor.
    void SetActiveView(bool active) { m_active = active; }

    // --- Cursor mode and selection -------------------------------------------------------
    int CursorMode() const override { return m_state.m_cursorMode; }
    bool IsSelectionMode() const;
    bool IsNoSelection() const;
    bool IsPlacementGridMode() const;
    bool IsRoutingGridMode() const;
    /// Selects the part (unless a drag is under way) and enters mode 5; repaints. Returns 0.
    int SelectPart(cpart* part) override;
    void MoveSelectedPart(bool new_part) override;
    cpart* SelectedPart() const override { return m_state.m_selPart; }
    cnet* GetSelectedNet() const { return m_state.m_selNet; }
    const id& SelectedId() const { return m_state.m_selId; }
    /// Writes the enable words of the mask ids; the bits themselves are the caller's.
    void SetSelectionMask(int bits);
    /// Codes and labels of the function keys for the mode; repaints the panes.
    void AssignFunctionKeys(int mode);
    /// The state, for the handlers of the cursor modes and for tests.
    BoardViewState& State() { return m_state; }
    const BoardViewState& State() const { return m_state; }
    /// The document whose board the view shows; the commands work on it.
    CCorvaneDoc& Doc() { return m_doc; }
    const CCorvaneDoc& Doc() const { return m_doc; }
    /// The dialogs the commands open; tests replace them.
    BoardDialogs& Dialogs() { return m_dialogs; }
    /// Runs the board-view command `command_id` (ViewCommands.h): the context menus, the
    /// view's main-menu items and the function keys all come here. False when no topic has
    /// the command.
    bool RunCommand(int command_id);
    /// The refusal of a click, key or command that does not fit: the system's beep.
    void Beep();
    /// Selects the corner of an area of the selected net that lies exactly at (x, y), the
    /// first found in area and corner order, and enters mode 16; with none, clears the
    /// selection.
    void SelectAreaCorner(Length x, Length y);
    /// After the selected net's connections were renumbered: selects connection `ic` again
    /// in modes 9 to 14 (segment, vertex, connection or net highlight as the mode has it);
    /// clears the selection in any other mode or when `ic` is not a connection of the net.
    void ReselectConnection(std::optional<int> ic);
    /// Whether the selected segment may be moved with its neighbours: neither end may lie on
    /// the pad of the connection's pin on the segment's layer or carry a tee id.
    bool CanMoveSegment() const;
    /// Runs what the key `key` (a Qt::Key: F1 to F12 or Delete) does in the current cursor
    /// mode; a click on a button of the function-key row comes here as its key
    /// (BoardViewKeys.cpp).
    void DoKeyCommand(int key);

    // --- Status bar ------------------------------------------------------------------------
    /// With the project closed: the start-up state, and panes 3 and 4 as it shows them.
    void ShowNoProject();
    /// Pane 3: what the cursor mode or the selection is.
    void UpdateSelectionStatus();
    /// Pane 4: the active routing layer; it also goes to the front of the copper layers.
    void ShowActiveLayer();
    /// Panes 1 and 2 from the snapped cursor point.
    void ShowCursorPosition();
    void ShowCursorDistance(int dx, int dy);
    void ShowPositionOffset(int x, int y, int dx, int dy);

    // --- Zoom --------------------------------------------------------------------------------
    /// View/Show board outline: fits the board outlines; a message when there is none.
    void OnViewShowBoardOutline();
    /// The context menu's View All: the same as Show All.
    void OnViewAll() { OnViewShowAll(); }
    /// One wheel notch at a client point at time `now`: a notch within a second of the last
    /// zooms about the point by 1.4, any other only centres the view on it.
    void OnMouseWheel(int delta, QPoint client_point, Clock::time_point now);
    /// Moves the view by drawing-area pixels (x right, y down).
    void PanView(int dx, int dy);

    // --- Grid toolbar: the index chosen in its list --------------------------------------
    void OnChangeVisibleGrid(int index);
    void OnChangePlacementGrid(int index);
    void OnChangeRoutingGrid(int index);
    /// 0: 45 degrees, 1: 90 degrees, anything else: no snapping.
    void OnChangeSnapAngle(int index);
    /// 0: mil, anything else: mm.
    void OnChangeUnits(int index);
    /// The toolbar's Highlight box: copper of other nets dims while a net is selected.
    void SetHighlightBoxChecked(bool checked);

    // --- Services for the commands -----------------------------------------------------
    /// The board point under the system cursor while it is over the view, else the last
    /// point the cursor passed there.
    Point CursorBoardPoint() const;
    WidthDefaults GetWidthDefaults() const;
    /// Records every connection and net of the net list, opening a new event when asked.
    void PushAllNetsUndo(bool new_event, CUndoList& undo_list);
    /// Pastes a copy of the document's clipboard group at its own place: parts whose
    /// references the project uses take the next free number of their prefix, nets whose
    /// names it uses get a "_$G" suffix. One undo event; the project is marked modified,
    /// nothing is selected and the board repainted. Nothing without an open project.
    void PasteClipboardGroup();

    // --- Printing ------------------------------------------------------------------------
    /// The printer every print of the view goes to: the choices of Print Setup and of the
    /// print dialog hold for the next print, until the program ends.
    QPrinter& Printer();
    /// File/Print Setup: the page setup dialog over the view's printer.
    void OnFilePrintSetup();
    /// File/Print: the print dialog, then the view on one page.
    void OnFilePrint();
    /// The print command without the dialog: the view's printer as it is set.
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    /// The whole view (panes, keys and board) to scale on one page, with a margin of four
    /// characters on the left and two lines at the top.
    void PrintView(QPrinter& printer);

    // --- Keyboard and context menus (BoardViewKeys.cpp, ContextMenus.cpp) ------------------
    /// A key (Qt::Key) went down or up; Shift, Ctrl and 'D' act while held, every other key
    /// runs DoKeyCommand.
    void OnKeyDown(int key);
    void OnKeyUp(int key);
    /// Opens the context menu of the cursor mode at a screen point and runs the item chosen;
    /// nothing right after the right button ended a drag, without a project or in a mode
    /// without a pop-up.
    void OnContextMenu(QPoint screen_point);
    /// The pop-up of the cursor mode with the items the selection does not allow greyed, or
    /// null for a mode without one. Each action's data is its command id.
    std::unique_ptr<QMenu> BuildContextMenu();

    // --- Pointer: snapping and clicks (BoardViewMouse.cpp, BoardSelection.h) ---------------
    /// Snaps the board point `p` as the cursor mode says (grid, directions from
    /// m_snapRefPoint, the bend of a route), moves the drag image to it and shows it in the
    /// status bar; the result is m_lastCursorPoint. `modifiers` are the keys held with the
    /// pointer; none (a caller without a pointer event) leaves the bend as it is.
    void SnapToGridAndAngle(Point p, std::optional<Qt::KeyboardModifiers> modifiers);
    /// The grid a drag snaps to in `mode`, nm; 0 outside the drag modes.
    double SnapGridOfMode(int mode) const;
    /// Whether the key (a Qt::Key) is held down now, auto-repeat aside.
    bool IsKeyHeld(int key) const { return m_state.m_heldKeys.IsHeld(key); }

    // --- Moves and outlines ------------------------------------------------------------------
    /// The grid toolbar's Keep Trace box: a dropped part keeps the traces at its pins routed.
    void SetKeepTraceChecked(bool checked) { m_state.m_keepTraces = checked; }

    // --- Back from the footprint editor -------------------------------------------------------
    /// Offers `footprint` (the edited copy, kept by the caller) to the selected part.
    void ReplaceSelectedPartFootprint(const CShape& footprint);

signals:
    /// A status-bar pane (StatusPane) has a new text.
    void statusTextChanged(int pane, const QString& text);
    /// The full board menu bar (true) or the drag-time one, all greyed (false).
    void mainMenuChanged(bool full_menu);
    /// Edit/Copy, Cut and Save group to file are usable (mode 19 only).
    void groupCommandsEnabled(bool enabled);
    /// A copy filled the clipboard (Edit/Paste usable) or found nothing to copy.
    void clipboardFilled(bool filled);

protected:
    void PaintPanes(QPainter& painter, bool clear) override;
    BoardDimming Dimming() const override;
    bool ShowsBoard() const override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // --- Pointer (BoardViewMouse.cpp) ------------------------------------------------------
    /// A second press of a double click is no press: the first click has selected, the
    /// double click only runs the mode's command.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /// Keeps which letter keys are down, whoever handles the keys themselves.
    bool event(QEvent* event) override;
    void OnLButtonUp(QPoint client_point, Qt::KeyboardModifiers modifiers);
    void OnRButtonDown();
    void EndRubberBand(Qt::KeyboardModifiers modifiers);
    void TrackRubberBand(QPoint client_point);
    void OnFunctionKeyRowClick(QPoint client_point);
    void OnLeftPaneClick(QPoint client_point);
    void ToggleLayerVisible(int layer);
    void FollowCursorHiding(QPoint client_point);

    // --- Keys (BoardViewKeys.cpp) ----------------------------------------------------------
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    // --- Context menu (ContextMenus.cpp) ---------------------------------------------------
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetMainMenu(bool full_menu);
    void FitToExtent(const Rect& extent);
    void ApplyDrawingOrder();
    FunctionKeyFacts CurrentFunctionKeyFacts() const;

    CCorvaneDoc& m_doc;
    BoardDialogs m_dialogs;
    BoardViewState m_state;
    bool m_active = true;
    bool m_highlight_box = false;
    std::optional<Clock::time_point> m_last_wheel; ///< none before the first notch
    std::unique_ptr<QPrinter> m_printer;           ///< made at the first print command
};
