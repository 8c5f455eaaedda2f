#pragma once
// The display list: 32 layers of drawable elements that the model's objects create, update
// and remove as they change. It maps the board onto the window, paints itself into a QImage,
// finds the element under the cursor and draws the image of whatever is being dragged.
// It knows no part or net: what the "Highlight" box keeps bright is asked of a predicate.

#include "foundation/display/DisplayElement.h"
#include "foundation/ids/Id.h"
#include "foundation/text/Units.h"

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;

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
using HighlightPredicate = std::function<bool(const dl_element&)>;

class CDisplayList {
public:
    /// scale: nanometres per world unit (2540 for the document's lists).
    explicit CDisplayList(int scale);
    ~CDisplayList();
    CDisplayList(const CDisplayList&) = delete;
    CDisplayList& operator=(const CDisplayList&) = delete;

    int GetScale() const { return m_scale; }

    // --- Membership; lengths in nanometres -------------------------------------------
    dl_element* Add(id id, void* owner, int layer, int shape, bool visible, int w, int holew,
                    int x, int y, int x2, int y2, int xc, int yc, int radius = 0,
                    int visibility_layer = 0);
    /// A selection element on layer 0 that stands for an item on `real_layer`.
    dl_element* AddSelector(id id, void* owner, int real_layer, int shape, bool visible, int w,
                            int holew, int x, int y, int x2, int y2, int xc, int yc,
                            int radius = 0);
    /// Removes and deletes the element; returns its id, or an all-zero id for null.
    id Remove(dl_element* element);
    void RemoveAllFromLayer(int layer);
    void RemoveAll();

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

    // --- Highlight (layer 3) ----------------------------------------------------------
    int Highlight(int shape, int x, int y, int x2, int y2, int w, int visibility_layer = 0);
    int CancelHighlight();

    // --- Drag image; coordinates in nanometres ----------------------------------------
    int MakeDragLineArray(int n);
    int AddDragLine(int x1, int y1, int x2, int y2);
    int MakeDragRatlineArray(int n, int width);
    int AddDragRatline(int fixed_x, int fixed_y, int offset_x, int offset_y);
    int BeginDrag(int x, int y, int orientation_flag, int drag_layer, int crosshair_mode);
    int BeginDragLine(int type, int x, int y, int x0, int y0, int layer, int width,
                      int crosshair_mode);
    int BeginDragVertex(int x, int y, int xa, int ya, int xb, int yb, int layer1, int layer2,
                        int width1, int width2, int style1, int style2, int start_layer,
                        int via_w, int via_holew, bool reversed, int crosshair_mode);
    int StopDragging();
};
