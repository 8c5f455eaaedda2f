#pragma once
// The footprint that the footprint editor works on: a CShape that also keeps the display
// elements it shows on the editor's display list, so that it can remove them again, highlight
// one item and start or cancel the drag of a pad row, a text placeholder, the centroid or an
// adhesive spot. The editor applies a drag's result to the footprint and draws it again.
//
// Element ids, which the editor's hit test decodes (fields not named are 0):
//   pin i          pads and hole {ID_PART, EDIT_PIN, i}, selector {ID_PART, EDIT_PIN_SEL, i}
//   outline i      {ID_PART, EDIT_OUTLINE, i} with the outline's own sub-subtypes
//   reference      strokes {ID_PART}, selector {ID_PART, EDIT_REF_SEL}
//   value          strokes {ID_PART}, selector {ID_PART, EDIT_VALUE_SEL}
//   centroid       mark {ID_CENTROID, EDIT_MARK}, selector {ID_CENTROID, EDIT_MARK_SEL}
//   adhesive j     spot {ID_GLUE, EDIT_MARK, j}, selector {ID_GLUE, EDIT_MARK_SEL, j}
//   footprint text the ids that the texts give themselves ({ID_TEXT, ...})

#include "model/footprints/Shape.h"

#include "foundation/display/DisplayElement.h"

#include <string_view>
#include <vector>

class CDisplayList;
class CStrokeFont;

/// Layers of the footprint editor's display list.
enum FootprintLayer : int {
    FP_SELECTION = 0,
    FP_BACKGND = 1,
    FP_VISIBLE_GRID = 2,
    FP_HILITE = 3,
    FP_TOP_SILK = 4,
    FP_CENTROID = 5,
    FP_GLUE = 6,
    FP_THRU_PAD = 7, ///< holes and the pins' selectors
    FP_TOP_MASK = 8,
    FP_TOP_PASTE = 9,
    FP_BOTTOM_MASK = 10,
    FP_BOTTOM_PASTE = 11,
    FP_TOP_COPPER = 12,
    FP_INNER_COPPER = 13,
    FP_BOTTOM_COPPER = 14,
};

/// Subtypes of the footprint editor's ids.
enum EditShapeElement : int {
    EDIT_PIN = 1,        ///< with ID_PART: a pad or hole of pin `i`
    EDIT_PIN_SEL = 2,    ///< with ID_PART: the selector of pin `i`
    EDIT_OUTLINE = 3,    ///< with ID_PART: outline `i`
    EDIT_REF_SEL = 9,    ///< with ID_PART: the reference placeholder's selector
    EDIT_VALUE_SEL = 10, ///< with ID_PART: the value placeholder's selector
    EDIT_MARK = 1,       ///< with ID_CENTROID or ID_GLUE: the painted mark
    EDIT_MARK_SEL = 2,   ///< with ID_CENTROID or ID_GLUE: its selector
};

/// The display elements of one pin; null where the pin has nothing on that layer. The
/// display list owns them.
struct PinElements {
    dl_element* hole = nullptr;         ///< FP_THRU_PAD
    dl_element* top = nullptr;          ///< FP_TOP_COPPER
    dl_element* inner = nullptr;        ///< FP_INNER_COPPER
    dl_element* bottom = nullptr;       ///< FP_BOTTOM_COPPER
    dl_element* top_mask = nullptr;     ///< FP_TOP_MASK
    dl_element* top_paste = nullptr;    ///< FP_TOP_PASTE
    dl_element* bottom_mask = nullptr;  ///< FP_BOTTOM_MASK
    dl_element* bottom_paste = nullptr; ///< FP_BOTTOM_PASTE
    /// The selection rectangle; null for a pin without pads and hole, which cannot be picked.
    dl_element* selector = nullptr;
};

/// The strokes of a text placeholder and its selection rectangle.
struct PlaceholderElements {
    std::vector<dl_element*> strokes;
    dl_element* selector = nullptr; ///< null for a value text of size 0
};

/// An adhesive spot's filled circle and its selection rectangle.
struct GlueElements {
    dl_element* spot = nullptr;
    dl_element* selector = nullptr;
};

/// Spots of width 0 take the project's default size; the editor shows them this wide (nm).
inline constexpr Length DEFAULT_GLUE_WIDTH = 15 * NM_PER_MIL;

/// Half the side of the centroid mark's square, and the length of its axis (nm).
inline constexpr Length CENTROID_HALF_SIZE = 20 * NM_PER_MIL;
inline constexpr Length CENTROID_AXIS_LENGTH = 40 * NM_PER_MIL;

/// Where the centroid's axis ends relative to the centroid: CENTROID_AXIS_LENGTH along the
/// counter-clockwise angle 0, 90, 180 or 270; (0, 0) for any other angle.
Point CentroidAxisEnd(int angle);

/// Invariant: while drawn, the element arrays describe what this footprint put on the list
/// at the last Draw; footprint edits show only after the next Draw.
class CEditShape : public CShape {
public:
    CEditShape();
    /// Removes the elements, then the footprint goes.
    ~CEditShape() override;

    /// Undraws, then resets the footprint.
    void Clear() override;
    /// Undraws, then takes the footprint of `src`; the editor draws afterwards.
    void Copy(const CShape& src) override;

    /// Removes what is drawn and draws everything on `dlist`, laying the placeholders and the
    /// footprint texts out with `font`. Both must outlive the drawing (until Undraw).
    void Draw(CDisplayList& dlist, const CStrokeFont& font);
    /// Removes every element and forgets the display list; nothing when not drawn.
    void Undraw();

    CDisplayList* GetDisplayList() const { return m_dlist; }
    bool IsDrawn() const { return m_dlist != nullptr; }

    // --- What is drawn; indices outside the arrays throw std::out_of_range ---------------
    int CountDrawnPins() const { return static_cast<int>(m_pin_el.size()); }
    const PinElements& GetPinElements(int pin) const { return m_pin_el.at(pin); }
    const PlaceholderElements& GetRefElements() const { return m_ref_el; }
    const PlaceholderElements& GetValueElements() const { return m_value_el; }
    dl_element* GetCentroidElement() const { return m_centroid_el; }
    dl_element* GetCentroidSelector() const { return m_centroid_sel; }
    int CountDrawnGlue() const { return static_cast<int>(m_glue_el.size()); }
    const GlueElements& GetGlueElements(int spot) const { return m_glue_el.at(spot); }

    // --- Highlights: the item's selection rectangle on the highlight layer --------------
    // Nothing happens when the footprint is not drawn or the item has no selector.
    void HighlightPad(int pin);
    void HighlightCentroid();
    void HighlightRefText();
    void HighlightValueText();
    void HighlightGlue(int spot);

    // --- Drags: each start hides the item, cancels the highlight and starts the display
    // list's drag image; each cancel ends the image and shows the item again. A start
    // returns false (and does nothing) when the footprint is not drawn or the item has no
    // selector (a value text of size 0). The position read when the drag ends is the pin's,
    // the text's anchor, the centroid or the spot.

    /// Pins first .. first + count - 1 (their copper and holes; mask and paste stay shown),
    /// dragged as the box of their pads relative to the first pin. False for a count below 1.
    bool StartDraggingPadRow(int first, int count);
    void CancelDraggingPad(int pin);
    bool StartDraggingRefText();
    void CancelDraggingRefText();
    bool StartDraggingValueText();
    void CancelDraggingValueText();
    /// The square of the spot's width (DEFAULT_GLUE_WIDTH for width 0) about the spot.
    bool StartDraggingGlue(int spot);
    void CancelDraggingGlue(int spot);
    /// The mark's square and its axis line pointing the way the drawn mark points.
    bool StartDraggingCentroid();
    void CancelDraggingCentroid();

private:
    void DrawPin(int index);
    PlaceholderElements DrawPlaceholder(const CStrokeFont& font, std::string_view str,
                                        const TextPlacement& placement, int selector_subtype);
    void DrawOutlinesAndTexts(const CStrokeFont& font);
    void DrawCentroid();
    void DrawGlue();
    void HighlightSelector(const dl_element* selector, int shape);
    void SetCopperAndHoleVisible(int pin, bool visible);
    void SetVisible(const std::vector<dl_element*>& elements, bool visible);
    bool StartDraggingPlaceholder(const PlaceholderElements& text);
    void CancelDraggingPlaceholder(const PlaceholderElements& text);

    CDisplayList* m_dlist = nullptr; ///< not owned; null when not drawn
    std::vector<PinElements> m_pin_el;
    PlaceholderElements m_ref_el;
    PlaceholderElements m_value_el;
    dl_element* m_centroid_el = nullptr;
    dl_element* m_centroid_sel = nullptr;
    std::vector<GlueElements> m_glue_el;
};
