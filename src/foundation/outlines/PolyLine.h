#pragma once
// The outline of the board, of solder-mask cutouts, copper areas and footprint outlines: corners
// grouped into contours (contour 0 the outer boundary, later contours holes), each side
// straight or a quarter ellipse (ArcSide.h). An outline may be open, as silk lines are: its
// last contour then has no closing side. It draws itself into a display list with optional
// selectors and hatch lines, and drags its corners there.

#include "foundation/display/DisplayList.h"
#include "foundation/geometry/ArcSide.h"
#include "foundation/ids/Id.h"
#include "foundation/outlines/GpcPolygon.h"
#include "foundation/text/Units.h"

#include <memory>
#include <optional>
#include <vector>

struct clip_polygon;

/// One corner of an outline.
struct CPolyPt {
    Length x = 0;
    Length y = 0;
    bool end_contour = false; ///< set on the last corner of every closed contour
    int utility = 0;          ///< free mark, 0 in a new corner; marks corners to delete
};

/// Invariants: corners and side styles have the same size; side style i belongs to the side
/// from corner i to the next corner, or to its contour's first corner after a flagged corner.
/// Element arrays hold pointers owned by the display list, valid while the outline is drawn.
/// Every index argument outside its array throws std::out_of_range.
class CPolyLine {
public:
    /// Hatch styles; the values are stored in project files.
    enum Hatch : int { NO_HATCH = 0, DIAGONAL_FULL = 1, DIAGONAL_EDGE = 2 };

    CPolyLine();
    explicit CPolyLine(CDisplayList* dlist);
    /// Removes the outline's elements from its display list.
    ~CPolyLine();
    CPolyLine(const CPolyLine&) = delete;
    CPolyLine& operator=(const CPolyLine&) = delete;
    CPolyLine(CPolyLine&& other) noexcept;
    CPolyLine& operator=(CPolyLine&& other) noexcept;

    // --- Building and editing; lengths in nm --------------------------------------------
    // Each of these first removes the outline from its display list. Those given draw = true,
    // and those without a draw flag, draw it again at the end.

    /// Starts a new outline with its first corner, dropping any earlier corners. With a
    /// selector size and a display list, adds corner 0's selector and marks the outline drawn.
    void BeginPolyline(int layer, Length width, Length selector_size, Length x, Length y, int hatch,
                       id owner_id = {}, void* owner = nullptr);
    /// Appends a corner; `style` is that of the side that leads to it (ignored when the
    /// corner before it closed a contour, i.e. the new corner starts a hole).
    void AddCorner(Length x, Length y, SideStyle style = SideStyle::STRAIGHT, bool draw = true);
    /// Closes the last contour with a closing side of the given style.
    void CloseContour(SideStyle style = SideStyle::STRAIGHT, bool draw = true);
    /// Inserts a corner before `index` (0 .. corner count). Inserted after a contour's last
    /// corner, it joins that contour's closing side and takes over its end flag. The side
    /// into it keeps the old side's style; the side out of it is straight.
    void InsertCorner(int index, Length x, Length y);
    void MoveCorner(int index, Length x, Length y);
    /// Removes a corner with one side style. A closed contour left with fewer than 3 corners
    /// is removed as a whole (except the only contour); an open last contour never is.
    void DeleteCorner(int index, bool draw = true);
    /// Removes contour k; refuses (only redraws) when it is the only contour.
    void DeleteContour(int contour);
    /// Stores the style, or STRAIGHT for an axis-parallel side.
    void SetSideStyle(int side, SideStyle style);
    /// Copies display list, owner, layer, width, selector size, hatch style, corners and the
    /// styles of the source's sides. The copy is left undrawn, without hatch lines and
    /// without a flattened polygon.
    void CopyFrom(const CPolyLine& source);
    void OffsetCorners(Length dx, Length dy);
    /// Set one coordinate without undrawing or redrawing.
    void SetCornerX(int index, Length x);
    void SetCornerY(int index, Length y);
    void SetCornerUtility(int index, int utility);
    /// Set the field only; callers redraw.
    void SetLayerNumber(int layer) { m_layer = layer; }
    void SetSelectorSize(Length size) { m_sel_box = size; }
    void SetHatch(int hatch) { m_hatch = hatch; }
    void SetOwnerPtr(void* owner) { m_ptr = owner; }
    void SetUtility(int utility) { m_utility = utility; }

    // --- Queries ------------------------------------------------------------------------
    int CountCorners() const { return static_cast<int>(m_corner.size()); }
    int GetLayerNumber() const { return m_layer; }
    Length GetLineWidth() const { return m_w; }
    Length GetSelectorSize() const { return m_sel_box; }
    int GetHatch() const { return m_hatch; }
    id GetOwnerId() const { return m_id; }
    void* GetOwnerPtr() const { return m_ptr; }
    int GetUtility() const { return m_utility; }
    CDisplayList* GetDisplayList() const { return m_dlist; }
    bool IsDrawn() const { return m_drawn; }

    const CPolyPt& GetCorner(int index) const { return m_corner.at(index); }
    Length GetCornerX(int index) const { return GetCorner(index).x; }
    Length GetCornerY(int index) const { return GetCorner(index).y; }
    bool IsContourEnd(int index) const { return GetCorner(index).end_contour; }
    int GetCornerUtility(int index) const { return GetCorner(index).utility; }
    SideStyle GetSideStyle(int side) const { return m_side_style.at(side); }

    /// False with no corners, else whether the last corner closes its contour.
    bool IsClosed() const;
    /// Corner count, less one when the outline is open.
    int CountSides() const;
    /// Flagged corners, plus one for an open last contour.
    int CountContours() const;
    /// The number of closed contours before corner `index`.
    int FindContourOfCorner(int index) const;
    /// 0 for contour 0 and for a contour that does not exist.
    int GetContourFirstCorner(int contour) const;
    /// Corner count - 1 for the last contour; 0 for a contour below 0 or one that does not
    /// exist.
    int GetContourLastCorner(int contour) const;
    int CountContourCorners(int contour) const;
    /// The corner at the far end of side `side`: the next corner, or the contour's first
    /// corner for a contour's last corner.
    int GetSideEndCorner(int side) const;
    /// Whether side `side` can be an arc: its corners share neither x nor y.
    bool CanBeArc(int side) const;

    /// Least and greatest corner coordinates; with no corners left = bottom = INT32_MAX and
    /// right = top = INT32_MIN.
    Rect GetCornerExtent() const;
    /// The corner extent grown by half the line width; an outline without corners gets the
    /// empty corner extent unchanged.
    Rect GetExtent() const;
    Rect GetContourExtent(int contour) const;
    /// Inside contour 0 and outside the holes. A point on a corner or on a side crossing is
    /// outside.
    bool ContainsPoint(Length x, Length y) const;
    /// The same against one contour alone; false for a contour that does not exist.
    bool ContourContainsPoint(int contour, Length x, Length y) const;

    // --- Display (PolyLineDisplay.cpp) -------------------------------------------------
    /// Removes the drawing, adopts `dlist` when given, and draws sides, selectors and hatch.
    /// Without any display list it only marks the outline drawn.
    void ShowOnDisplayList(CDisplayList* dlist = nullptr);
    /// Removes every element of the outline; the outline is no longer drawn.
    void RemoveFromDisplayList();
    /// Undraws from the old list, adopts the new one and draws into it (when not null).
    void AttachDisplayList(CDisplayList* dlist);
    /// Stores the id and restamps every element with it, keeping their own sub-subtype
    /// (ID_SIDE, ID_SEL_SIDE, ID_SEL_CORNER, ID_HATCH) and sub-index.
    void SetOwnerId(id owner_id);
    /// (Re)makes the hatch lines of a closed outline with a display list.
    void DrawHatch();
    void SetSidesVisible(bool visible);
    /// Highlights one side or corner from its selector; ignored for a side that does not
    /// exist and for an outline drawn without selectors.
    void HighlightSideLine(int side);
    void HighlightCornerBox(int corner);
    int CountHatchLines() const { return static_cast<int>(m_hatch_el.size()); }
    const std::vector<dl_element*>& GetSideElements() const { return m_side_el; }
    const std::vector<dl_element*>& GetSideSelectorElements() const { return m_side_sel; }
    const std::vector<dl_element*>& GetCornerSelectorElements() const { return m_corner_sel; }
    const std::vector<dl_element*>& GetHatchElements() const { return m_hatch_el; }

    // --- Corner drags (PolyLineDrag.cpp); the display list draws the image -------------
    /// Drags a new corner on `side` with two straight rubber bands; hides that side and the
    /// hatch. The caller completes it with InsertCorner.
    void BeginInsertCornerDrag(int side, Length x, Length y, int crosshair_mode);
    void CancelInsertCornerDrag(int side);
    /// Drags a corner with the sides at it following; hides them and the hatch. The caller
    /// completes it with MoveCorner.
    void BeginMoveCornerDrag(int corner, Length x, Length y, int crosshair_mode);
    void CancelMoveCornerDrag(int corner);

    // --- Clipping (PolyLineClipping.cpp) ----------------------------------------------
    /// Flattens contour k, or all contours for -1 (contour 0 united, later ones cut out),
    /// into the gpc polygon. Returns the arc sides it flattened, or nullopt when it refused
    /// (the outline is open and its open contour was asked for).
    std::optional<std::vector<CArc>> BuildGpcPolygon(int contour = -1);
    void ReleaseGpcPolygon();
    const GpcPolygon& GetGpcPolygon() const { return m_gpc_poly; }
    GpcPolygon& GetGpcPolygon() { return m_gpc_poly; }
    /// Cleans the outline through the clipper: the first outer contour replaces it, further
    /// ones are appended to `new_outlines` (dropped when null), holes go to the outline that
    /// holds them. Returns the number of outer contours.
    int RebuildWithGpc(std::vector<std::unique_ptr<CPolyLine>>* new_outlines = nullptr,
                       bool keep_arcs = true);
    /// Restores the arc sides of `arcs` found among the corners of this outline and of
    /// `outlines`, deleting the corners that approximated them.
    void RecoverArcSides(std::vector<CArc>& arcs,
                         std::vector<std::unique_ptr<CPolyLine>>* outlines = nullptr);
    /// Contour 0 in whole mils, straight edges, into the clipper polygon.
    void BuildClipperPolygon();
    void ReleaseClipperPolygon();
    /// Replaces contour 0 by its combination with the other outline's contour 0 (whole mils,
    /// straight): `operation` 0 union, 1 intersection, 2 this minus other, 3 other minus
    /// this. Holes and arcs are lost.
    void CombineByClipper(int operation, CPolyLine& other);

private:
    void Redraw(bool draw);
    void DeleteContourImpl(int contour, bool draw);
    void CheckCornerIndex(int index) const;
    bool CrossingsContain(int first_contour, int last_contour, Length x, Length y) const;
    /// The crossings of a line with the sides of a contour, counted as they are found.
    struct LineCrossingCount {
        int all = 0;
        int beyond = 0;       ///< of them, right of the point tested
        bool through = false; ///< one of them is the point itself
    };
    void CountLineCrossings(int contour, double intercept, double slope, Length x, Length y,
                            LineCrossingCount& count) const;
    id ElementId(int sub_type, int sub_index) const;
    dl_element* AddSideElement(int side, int end, SideStyle style, bool selector);
    dl_element* AddCornerSelector(int corner);
    void RemoveHatch();
    void AddHatchPair(Point a, Point b);
    void SetSideAndHatchVisible(const std::vector<int>& sides, bool visible);
    std::vector<int> MovingSides(int corner) const;
    // Arc recovery (PolyLineClipping.cpp)
    bool RestoreArc(const CArc& arc);
    void DeleteMarkedCorners();

    CDisplayList* m_dlist = nullptr; ///< not owned
    id m_id;                         ///< the owner's id; elements add their own sst and ii
    void* m_ptr = nullptr;           ///< the owner, stamped on every element; not owned
    int m_layer = 0;
    Length m_w = 0;       ///< line width of the sides
    Length m_sel_box = 0; ///< half-side of the corner selectors; 0: no selectors
    int m_hatch = NO_HATCH;
    int m_utility = 0;
    std::vector<CPolyPt> m_corner;
    std::vector<SideStyle> m_side_style;
    std::vector<dl_element*> m_side_el;    ///< one slot per corner while drawn
    std::vector<dl_element*> m_side_sel;   ///< one slot per corner with selectors, else empty
    std::vector<dl_element*> m_corner_sel; ///< likewise
    std::vector<dl_element*> m_hatch_el;
    GpcPolygon m_gpc_poly; ///< empty except between BuildGpcPolygon and its release
    /// The clipper's ring, empty between uses. Shared only so that this header needs no
    /// definition of clip_polygon; never shared in fact.
    std::shared_ptr<clip_polygon> m_clipper_poly;
    bool m_drawn = false;
};
