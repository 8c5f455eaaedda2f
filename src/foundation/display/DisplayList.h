#pragma once
// The display list: 32 layers of drawable elements that the model's objects create, update
// and remove as they change. It maps the board onto the window, paints itself with a
// QPainter, finds the element under the cursor and draws the image of whatever is being
// dragged. It knows no part or net: what the "Highlight" box keeps bright is asked of a
// predicate.
//
// Units: the public functions take and return board units (nanometres) unless they say
// otherwise; the elements keep world units (nanometres divided by the scale, truncated).

#include "foundation/display/BandPainting.h"
#include "foundation/display/DisplayElement.h"
#include "foundation/display/ElementPool.h"
#include "foundation/display/ScaleDivider.h"
#include "foundation/ids/Id.h"
#include "foundation/text/Units.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QTransform>

class QImage;
class QPainter;
class ElementGrid;

inline constexpr int MAX_LAYERS = 32;

/// Board layer numbers; the footprint editor's list uses its own numbering.
enum BoardLayer : int {
    LAY_SELECTION = 0,
    LAY_BACKGND = 1,
    LAY_VISIBLE_GRID = 2,
    LAY_HILITE = 3,
    LAY_DRC_ERROR = 4,
    LAY_BOARD_OUTLINE = 5,
    LAY_RAT_LINE = 6,
    LAY_SILK_TOP = 7,
    LAY_SILK_BOTTOM = 8,
    LAY_SM_TOP = 9,
    LAY_SM_BOTTOM = 10,
    LAY_PAD_THRU = 11,
    LAY_TOP_COPPER = 12,
    LAY_BOTTOM_COPPER = 13,
    LAY_INNER1 = 14, ///< inner copper 1; inner copper 16 is layer 29
    LAY_INNER16 = 29,
};

/// Whether an element's copper stays bright while a net is highlighted. The board editor
/// answers from its model (the element's owner and id); the display list never looks inside.
/// An empty predicate means that no net is highlighted.
using HighlightPredicate = std::function<bool(const dl_element&)>;

/// Drag modes: what the drag image shows besides the drag lines and ratlines.
enum DragMode : int {
    DRAG_LINES = 0,        ///< drag lines and ratlines only
    DRAG_VERTEX = 1,       ///< two segments meeting at the cursor
    DRAG_NEW_SEGMENT = 2,  ///< a new trace segment from P1 to the cursor
    DRAG_LINE = 3,         ///< a straight side from P1 to the cursor
    DRAG_ARC_CW = 4,       ///< a clockwise arc side
    DRAG_ARC_CCW = 5,      ///< a counter-clockwise arc side
    DRAG_SEGMENT_MOVE = 8, ///< the middle of three segments moved parallel
};

/// Styles of the dragged trace segments.
enum DragSegmentStyle : int {
    DSS_STRAIGHT = 100,
    DSS_ARC_CW = 101,
    DSS_ARC_CCW = 102,
    DSS_CURVE_CW = 103,
    DSS_CURVE_CCW = 104,
    DSS_NONE = 105, ///< in a segment move: there is no third segment
};

/// Cross-hair modes of the drags.
enum CrosshairMode : int { CROSSHAIR_OFF = 0, CROSSHAIR_PLUS = 1, CROSSHAIR_STAR = 2 };

/// The item that a click selects.
struct HitResult {
    void* owner = nullptr; ///< null when nothing is hit
    id m_id;               ///< all zero when nothing is hit
    int layer = 0;         ///< the real layer of the item
};

/// The ends of the segment moved by a segment-move drag, in nanometres.
struct SegmentEnds {
    Point first;
    Point second;
};

class CDisplayList;

/// Holds the filing of a display list's elements while it lives and files what waits when it
/// ends, however the scope is left.
class FilingHold {
public:
    explicit FilingHold(CDisplayList& dl);
    ~FilingHold();
    FilingHold(const FilingHold&) = delete;
    FilingHold& operator=(const FilingHold&) = delete;

private:
    CDisplayList& m_dl;
};

class CDisplayList {
public:
    /// scale: nanometres per world unit (2540 for the document's lists); at least 1.
    explicit CDisplayList(int scale);
    ~CDisplayList();
    CDisplayList(const CDisplayList&) = delete;
    CDisplayList& operator=(const CDisplayList&) = delete;

    int GetScale() const { return m_scale; }

    // --- Membership; lengths in nanometres -------------------------------------------
    /// Appends an element to `layer`; null (nothing added) when the layer or the visibility
    /// layer is outside 0 to 31.
    dl_element* Add(id id, void* owner, int layer, int shape, bool visible, int w, int holew, int x,
                    int y, int x2, int y2, int xc, int yc, int radius = 0,
                    int visibility_layer = 0);
    /// A selection element on layer 0 that stands for an item on `real_layer`; the real layer
    /// is also its visibility layer. Move selection elements only through the setters below,
    /// which keep the hit test's index up to date.
    dl_element* AddSelector(id id, void* owner, int real_layer, int shape, bool visible, int w,
                            int holew, int x, int y, int x2, int y2, int xc, int yc,
                            int radius = 0);
    /// Removes and deletes the element; returns its id, or an all-zero id (nothing removed)
    /// for null or an element that this list does not hold.
    id Remove(dl_element* element);
    void RemoveAllFromLayer(int layer);
    /// Removes every element and frees the drag-line and drag-ratline storage.
    void RemoveAll();
    /// The elements of one layer in their painting order (empty for a layer out of range).
    std::vector<dl_element*> GetLayerElements(int layer) const;

    // --- Filing in the layers' indexes ---------------------------------------------------
    /// From now on elements added or moved wait to be filed in their layers' indexes, to be
    /// filed together (a whole board being read): each index counts its cells first, so that
    /// each cell makes its room once, and the layers are filed on several threads at once.
    /// Anything that asks an index meanwhile (a paint, a hit test) files what waits first, so
    /// that every answer stays what filing each element as it came gives.
    void HoldFiling() { m_filing_held = true; }
    /// Files what waits and ends the hold.
    void EndFilingHold();

    // --- Element accessors; setters ignore null, lengths in nanometres ----------------
    void SetElementShape(dl_element* el, int shape);
    void SetElementVisible(dl_element* el, bool visible);
    void SetElementOrientationFlag(dl_element* el, int flag);
    void SetElementWidth(dl_element* el, int w);
    void SetElementHoleWidth(dl_element* el, int holew);
    void SetElementX(dl_element* el, int x);
    void SetElementY(dl_element* el, int y);
    void SetElementX2(dl_element* el, int x2);
    void SetElementY2(dl_element* el, int y2);
    void SetElementId(dl_element* el, id id);
    int GetElementWidth(const dl_element* el) const;
    int GetElementHoleWidth(const dl_element* el) const;
    int GetElementXc(const dl_element* el) const;
    int GetElementYc(const dl_element* el) const;
    int GetElementX(const dl_element* el) const;
    int GetElementY(const dl_element* el) const;
    int GetElementX2(const dl_element* el) const;
    int GetElementY2(const dl_element* el) const;
    int GetElementRadius(const dl_element* el) const;
    int GetElementLayer(const dl_element* el) const;
    id GetElementId(const dl_element* el) const;

    // --- Layers: every operation refuses a layer outside 0 to 31 -----------------------
    /// False (nothing set) for a layer out of range.
    bool SetLayerColor(int layer, QColor color);
    /// White for a layer out of range.
    QColor GetLayerColor(int layer) const;
    void SetLayerVisible(int layer, bool visible);
    bool GetLayerVisible(int layer) const;
    /// Sets the drawing order (drawing position to layer) and its inverse. Painting runs from
    /// position 31 down to 1, so a lower position ends on top; hit tests prefer it. Refused
    /// (false) unless the table holds every layer exactly once.
    bool SetDrawingOrder(const std::array<int, MAX_LAYERS>& layer_at_position);
    const std::array<int, MAX_LAYERS>& GetDrawingOrder() const { return m_layer_at_position; }
    /// The drawing position of a layer, -1 for a layer out of range.
    int GetLayerDrawPosition(int layer) const;

    // --- Window mapping ---------------------------------------------------------------
    /// Maps the drawing area of the window to the board. Rectangles are in pixels with
    /// right and bottom exclusive (left + width, top + height). nm_per_pixel > 0; the origin
    /// (nanometres) is the board point at the bottom left of the drawing area. While the
    /// client rectangle is empty (a minimised window) the previous mapping is kept.
    void SetMapping(const QRect& client, const QRect& screen, int left_pane_width,
                    int bottom_pane_height, double nm_per_pixel, int org_x, int org_y);
    /// The visible grid: dots every `spacing` nanometres while on.
    void SetVisibleGrid(bool on, double spacing);
    Point WindowToPcb(QPoint client_point) const;
    Point ScreenToPcb(QPoint screen_point) const;
    QPoint PcbToScreen(Point board_point) const;
    /// World units to client pixels: the transform that painting sets on its painter.
    QTransform GetWorldTransform() const;
    /// World units per pixel along x.
    double GetWorldPerPixel() const { return m_map.world_per_pixel; }
    /// Visible world area: view origin (left, bottom) to visible maximum (right, top).
    Rect GetVisibleWorldRect() const;

    // --- Painting ---------------------------------------------------------------------
    /// Paints the board (DrawBoard) and then the drag image (DrawDragImage).
    void Draw(QPainter& painter, const QRect& client, const HighlightPredicate& highlighted = {},
              bool highlight_box_checked = false) const;
    /// Background, visible grid, every visible layer in drawing order and the origin mark.
    /// With a predicate and the Highlight box checked, copper that the predicate does not
    /// keep bright is drawn at a quarter of its colour. The same as DrawBoardUnderHighlight
    /// followed by DrawHighlight.
    void DrawBoard(QPainter& painter, const QRect& client,
                   const HighlightPredicate& highlighted = {},
                   bool highlight_box_checked = false) const;
    /// The board as DrawBoard paints it, without the highlight layer and what is painted
    /// after it: background, grid and the layers drawn before the highlight. A view keeps
    /// this in an image while BoardRevision (and its own dimming) stays the same.
    void DrawBoardUnderHighlight(QPainter& painter, const QRect& client,
                                 const HighlightPredicate& highlighted = {},
                                 bool highlight_box_checked = false) const;
    /// DrawBoardUnderHighlight onto an image, inside `clip` (pixels of the image), painted in
    /// up to `bands` bands on several threads at once (paint_in_bands): the same pixels,
    /// sooner. The predicate is called on all of those threads.
    void DrawBoardUnderHighlight(QImage& image, const QRect& client, const QRect& clip,
                                 const HighlightPredicate& highlighted = {},
                                 bool highlight_box_checked = false,
                                 int bands = default_paint_bands()) const;
    /// DrawBoard onto an image, its part under the highlight painted in bands as above.
    void DrawBoard(QImage& image, const QRect& client, const QRect& clip,
                   const HighlightPredicate& highlighted = {}, bool highlight_box_checked = false,
                   int bands = default_paint_bands()) const;
    /// The rest of DrawBoard over what DrawBoardUnderHighlight painted: the highlight layer,
    /// the layers drawn after it and the origin mark.
    void DrawHighlight(QPainter& painter, const HighlightPredicate& highlighted = {},
                       bool highlight_box_checked = false) const;
    /// A number that changes whenever what DrawBoardUnderHighlight paints may change: an
    /// element of a layer painted under the highlight added, removed or changed through this
    /// list, a layer's colour, visibility or drawing position, the mapping or the grid.
    /// Changes of the highlight layer, of the layers drawn after it and of the selection
    /// layer (never painted) leave it. Elements are changed only through this list, so that
    /// the number can be trusted.
    std::uint64_t BoardRevision() const { return m_board_revision; }
    /// The image of the drag in progress and the cross-hair at the current position, drawn
    /// by exclusive-or over the painted board (on a raster image) as the view's cursor moves.
    /// A view keeps the painted board in an image and paints this on a copy of it after
    /// every Drag, RotateDrag90, FlipDragSide and ChangeRoutingLayer.
    void DrawDragImage(QPainter& painter) const;
    /// Whether DrawDragImage draws anything: a drag or a cross-hair is shown.
    bool HasDragImage() const;
    /// The elements that painting draws on a layer in the visible world area, in painting
    /// order: those that are visible, whose visibility layer is visible and that can show in
    /// the area. A window that shows a small part of the layer finds them through the
    /// layer's index; the others walk the whole layer. Empty for a layer out of range.
    std::vector<const dl_element*> GetPaintedElements(int layer) const;

    // --- Hit testing and highlight ----------------------------------------------------
    /// The selection element under (x, y) (nanometres) that is admitted and weighs most:
    /// not the excluded one (same id and owner), matching an include entry when a list is
    /// given (same type; further fields 0 or equal), then the lowest drawing position of
    /// its real layer, a bonus for text, outline-corner and area-corner selectors, and of
    /// equal weights the one added last.
    HitResult HitTest(int x, int y, const std::optional<id>& exclude_id = std::nullopt,
                      const void* exclude_owner = nullptr,
                      std::optional<std::span<const id>> include = std::nullopt) const;
    /// Adds an outline of a selected item to layer 3; returns 0.
    int Highlight(int shape, int x, int y, int x2, int y2, int w, int visibility_layer = 0);
    /// Removes every element of layer 3; returns 0.
    int CancelHighlight();

    // --- Drag image; coordinates in nanometres ----------------------------------------
    /// Room for n drag lines (count 0); 1 when the storage cannot be had, else 0.
    int MakeDragLineArray(int n);
    /// A line relative to the drag origin; 1 (not added) when the room is used up, else 0.
    int AddDragLine(int x1, int y1, int x2, int y2);
    /// Room for n ratlines drawn with a pen `width` world units wide (0 and 1: one pixel).
    int MakeDragRatlineArray(int n, int width);
    /// A ratline from a fixed point to the cursor plus an offset; 1 when full, else 0.
    int AddDragRatline(int fixed_x, int fixed_y, int offset_x, int offset_y);
    /// Starts dragging the prepared lines and ratlines from (x, y); clears angle and side.
    int BeginDrag(int x, int y, int orientation_flag, int drag_layer, int crosshair_mode);
    int BeginDragRectangle(int x, int y, int x1, int y1, int x2, int y2, int orientation_flag,
                           int drag_layer);
    int BeginDragRatline(int offset_x, int offset_y, int fixed_x, int fixed_y, int drag_layer,
                         int width, int crosshair_mode);
    /// type 0 straight, 1 arc clockwise, 2 arc counter-clockwise, from (x0, y0) to the cursor.
    int BeginDragLine(int type, int x, int y, int x0, int y0, int layer, int width,
                      int crosshair_mode);
    int BeginDragTraceSegment(int x, int y, int x0, int y0, int layer, int width, int start_layer,
                              int via_w, int via_holew, int crosshair_mode, int style,
                              int inflection_mode);
    /// The caller repaints the whole view right after it (the dragged segments are hidden).
    int BeginDragVertex(int x, int y, int xa, int ya, int xb, int yb, int layer1, int layer2,
                        int width1, int width2, int style1, int style2, int start_layer, int via_w,
                        int via_holew, bool reversed, int crosshair_mode);
    /// Segment 1 from P1 to P2 is moved between P0-P1 and P2-P3 (style2 DSS_NONE: no P2-P3).
    /// The caller repaints the whole view right after it.
    int BeginDragSegmentMove(int x, int y, int p0x, int p0y, int p1x, int p1y, int p2x, int p2y,
                             int p3x, int p3y, int layer0, int layer1, int layer2, int width0,
                             int width1, int width2, int style0, int style1, int style2,
                             int start_layer, int via_w, int via_holew, int crosshair_mode);
    /// Moves the image to the cursor (nanometres).
    void Drag(int x, int y);
    /// Turns the drag lines and ratline offsets a quarter turn clockwise about the cursor.
    void RotateDrag90();
    /// Mirrors the drag lines and ratline offsets; toggles the side.
    void FlipDragSide();
    /// Vertex and new-segment drags: new layers (and width, 0 keeps it) of the segments.
    void ChangeRoutingLayer(int layer1, int layer2, int width);
    /// 0, 1, 2: the line drag becomes straight, clockwise or counter-clockwise arc.
    void SetDragLineStyle(int type);
    /// The bend of the new-segment drag: 0 none, 1 and 2 a 45-degree bend of either sense,
    /// 3 a right angle (bend_point_45's modes).
    void SetInflectionMode(int mode) { m_drag.inflection_mode = mode; }
    int GetInflectionMode() const { return m_drag.inflection_mode; }
    int GetDragAngle() const { return m_drag.angle; }
    int GetDragSide() const { return m_drag.side; }
    int GetDragMode() const { return m_drag.mode; }
    bool IsViaShown() const { return m_drag.via_shown; }
    SegmentEnds GetDraggedSegmentEnds() const;
    /// Ends any drag; the caller repaints. Returns 0.
    int StopDragging();

private:
    /// The elements of one layer in painting order. A removed element leaves an empty slot
    /// behind, so that the others keep their places (their filing's index); the slots are
    /// closed up once they are as many as the elements. The elements live in the list's pool.
    struct LayerTable {
        std::vector<dl_element*> elements;
        std::size_t empty = 0;
    };
    struct Mapping {
        QRect client;
        QRect screen;
        int left_pane = 0;
        int bottom_pane = 0;
        int viewport_org_y = 0;
        double world_per_pixel = 1.0;
        int org_x = 0, org_y = 0; ///< world units
        int max_x = 0, max_y = 0; ///< visible maximum, world units
        std::int64_t window_ext_x = 1, window_ext_y = 1;
        std::int64_t viewport_ext_x = 1, viewport_ext_y = -1;
        double wpp_x = 1.0, wpp_y = -1.0; ///< world units per pixel; y negative
        double bpp_x = 1.0, bpp_y = -1.0; ///< board units per pixel; y negative
        bool operator==(const Mapping&) const = default;
    };
    struct LineRel {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    struct Ratline {
        QPoint fixed;
        QPoint offset;
    };
    struct Segment {
        int layer = 0, width = 0, style = DSS_STRAIGHT;
    };
    struct DragState {
        int angle = 0, side = 0, orientation = 0;
        bool line_drag = false;
        int mode = DRAG_LINES;
        int last_drawn_mode = 0;
        QPoint last;                  ///< where the image is drawn now
        QPoint p0, p1, p2, p3;        ///< segment points
        std::array<Segment, 3> seg{}; ///< segment 1 is the dragged or new one
        int inflection_mode = 0;
        int image_inflection = 0; ///< the bend used for the image now drawn
        int start_layer = 0, via_w = 0, via_holew = 0;
        bool via_shown = false;
        int drag_layer = 0;
        std::vector<LineRel> lines;
        std::size_t line_capacity = 0;
        std::vector<Ratline> ratlines;
        std::size_t ratline_capacity = 0;
        int ratline_width = 0;
        int crosshair_mode = CROSSHAIR_OFF;
        QPoint crosshair; ///< the point the cross-hair goes through
    };

    /// Files the elements waiting in the layers' indexes. It changes no answer of the list, so
    /// that the queries, const as they are, call it before they ask an index; they are asked
    /// only on the calling thread, and before the paint's threads start.
    void FileWaitingElements() const {
        if (m_elements_waiting)
            FileInBulk();
    }
    void FileInBulk() const;
    /// Files an element just made in a place of the pool at the end of `list_layer`.
    dl_element* AddElement(int list_layer, dl_element* el);
    /// Whether the element is one of this list's; looks only at where it says it is kept.
    bool Holds(const dl_element* el) const;
    void CloseUpSlots(LayerTable& table);
    void ElementMoved(dl_element* el);
    /// Counts a change of an element or of a whole layer in the board revision when the
    /// layer is painted under the highlight.
    void ElementChanged(const dl_element* el);
    void LayerChanged(int list_layer) {
        if (PaintedUnderHighlight(list_layer))
            ++m_board_revision;
    }
    bool PaintedUnderHighlight(int layer) const {
        // A layer out of range cannot be told apart: count it as painted.
        if (layer < 0 || layer >= MAX_LAYERS)
            return true;
        return layer != LAY_SELECTION &&
               m_position_of_layer[layer] > m_position_of_layer[LAY_HILITE];
    }
    /// The layers at drawing positions `from` down to `to` (both included), as DrawBoard
    /// paints them.
    void PaintLayers(QPainter& painter, int from, int to, const HighlightPredicate& highlighted,
                     bool highlight_box_checked) const;
    int ToWorld(int nm) const { return m_to_world(nm); }
    int ToBoard(int wu) const { return wu * m_scale; }
    void PaintLayer(QPainter& painter, int layer, const HighlightPredicate& highlighted,
                    bool highlight_box_checked) const;
    /// The world area, x from `left` to `right` and y from `bottom` up to `top`, that a band
    /// of the image shows, with a margin.
    struct WorldBox {
        double left, bottom, right, top;
    };
    WorldBox BandBox(const QRect& band) const;
    /// A run of at most 65536 consecutive elements of one layer, as a banded paint finds them
    /// on one thread: which of them each band shows, and which a later twin paints over.
    struct BandedPiece {
        int layer = 0;
        std::span<const dl_element* const> elements; ///< the run, in painting order
        /// Band b shows the elements at positions[band_begin[b]] up to (not including)
        /// positions[band_begin[b + 1]], positions in the run, in order.
        std::vector<std::uint32_t> band_begin;
        std::vector<std::uint16_t> positions;
        /// The shapes (all but lines) that some band shows, position and hash of geometry: of
        /// share s those from shapes[share_begin[s]] up to shapes[share_begin[s + 1]], in order.
        std::vector<std::pair<std::uint16_t, std::uint32_t>> shapes;
        std::vector<std::uint32_t> share_begin;
        /// By position: painted over whole by a later shape of the same geometry.
        std::vector<std::uint8_t> covered;
    };
    /// The pieces of the layers a banded paint shows, layer by layer in painting order, and
    /// the elements that the layers' indexes gave for the window.
    struct BandedElements {
        std::array<std::optional<std::vector<const dl_element*>>, MAX_LAYERS> near;
        std::vector<BandedPiece> pieces;
        std::size_t shares = 1; ///< the shares of hashes into which the shapes are sorted
    };
    /// The elements of `layers` that the window shows (as GetPaintedElements finds them),
    /// sorted into the bands that their ink reaches, found on every thread. The bands show
    /// `band_boxes`, rows of `columns` bands each (as paint_bands cuts them).
    BandedElements FindBandedElements(const std::vector<int>& layers,
                                      const std::vector<WorldBox>& band_boxes,
                                      std::size_t columns) const;
    /// Marks as covered the shapes that a later one of the pieces paints over whole, each
    /// thread looking at a share of the geometries.
    static void LeaveOutCoveredTwins(BandedElements& found);
    /// Paints the elements of the layer that `elements` hands over, in their order:
    /// `elements(paint)` calls `paint(el)` for each.
    template <typename Elements>
    void PaintElements(QPainter& painter, int layer, const Elements& elements,
                       const HighlightPredicate& highlighted, bool highlight_box_checked) const;
    /// Sets up the painter for the board and paints the background and the grid; with
    /// `box`, only the grid dots within it (a band's, which shows no other).
    void BeginBoard(QPainter& painter, const QRect& client,
                    const std::optional<WorldBox>& box = std::nullopt) const;
    void PaintGrid(QPainter& painter, const std::optional<WorldBox>& box) const;
    void PaintOriginMark(QPainter& painter) const;
    void PaintDragSegment(QPainter& painter, const Segment& seg, QPoint from, QPoint to,
                          int inflection) const;
    void PaintDragModeImage(QPainter& painter) const;
    void PaintCrosshair(QPainter& painter) const;
    void UpdateViaShown();
    bool MoveSegment(QPoint n);
    std::vector<const dl_element*> SelectionCandidates(QPoint p, int p4) const;
    void SetCrosshair(int mode, int x, int y);
    void BeginLineDrag(int mode, int x, int y, int crosshair_mode);

    int m_scale;
    ScaleDivider m_to_world; ///< nanometres to world units: division by the scale
    ElementPool m_pool;      ///< every element of the layer tables
    std::array<LayerTable, MAX_LAYERS> m_layers;
    std::uint64_t m_next_seq = 0;
    std::array<std::unique_ptr<ElementGrid>, MAX_LAYERS> m_grids; ///< one index per layer
    bool m_filing_held = false;
    /// Some element is in its layer's table but not yet filed in its index.
    mutable bool m_elements_waiting = false;
    std::array<QRgb, MAX_LAYERS> m_color{};
    std::array<bool, MAX_LAYERS> m_visible{};
    std::array<int, MAX_LAYERS> m_layer_at_position{};
    std::array<int, MAX_LAYERS> m_position_of_layer{};
    Mapping m_map;
    bool m_grid_on = false;
    double m_grid_spacing = 0.0; ///< world units
    DragState m_drag;
    std::uint64_t m_board_revision = 0;
};
