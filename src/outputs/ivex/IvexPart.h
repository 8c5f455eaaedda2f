#pragma once
// One part of an Ivex library as it is built into a footprint: its outlines, texts, pins,
// mounting holes, adhesive dots and grip point, and the extent that becomes its selection
// rectangle. Coordinates arrive in nm with the y axis already pointing up. The converter
// reuses one part for the whole file, as the name, value text and author carry over.

#include "foundation/text/Units.h"
#include "model/footprints/Shape.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// How far from the origin a coordinate or length of a part may lie (nm): a metre. Within
/// it, every sum and difference the conversion forms (a corner plus a radius, a point less
/// the grip) stays inside a Length.
inline constexpr std::int64_t IVEX_COORDINATE_LIMIT = 1'000'000'000;

/// The value as a Length; throws CorvaneError naming it when it lies beyond the limit.
Length ivex_fit_length(std::int64_t value);

/// The extent of a part's pins, holes and outlines, kept in 64 bits.
class IvexExtent {
public:
    void Add(std::int64_t x, std::int64_t y);
    /// The square of half-size `half` around (x, y).
    void AddAround(std::int64_t x, std::int64_t y, std::int64_t half);
    bool IsEmpty() const { return !m_box; }
    /// The extent widened by 8 mil on every side; a part with nothing in it has the extent
    /// (0, 0, 0, 0). Throws CorvaneError when it reaches beyond the coordinate limit.
    Rect SelectionRect() const;

private:
    struct Box {
        std::int64_t min_x, min_y, max_x, max_y;
    };
    std::optional<Box> m_box;
};

/// The shape word of a MOUNTING line; the values are the pad shape codes it gives.
enum class MountingShape : int { EMPTY = 0, ROUND = 1, SQUARE = 2 };

struct mtg_hole {
    MountingShape shape = MountingShape::EMPTY;
    Length x = 0;
    Length y = 0;
    Length hole = 0; ///< drill diameter
    Length pad = 0;  ///< pad size
};

/// What a TEXT line gives: the text's anchor, angle in whole degrees, height and stroke
/// width (0 for the default), and its string.
struct IvexText {
    Length x = 0;
    Length y = 0;
    int angle = 0;
    Length height = 0;
    Length stroke_width = 0;
    std::string text;
};

/// The outline and text stroke width when a line gives none: 7 mil.
inline constexpr Length IVEX_LINE_WIDTH = 177800;

class IvexPart {
public:
    IvexPart();

    /// Starts a part in `units`: no pins, holes, outlines, texts or adhesive spots, a
    /// reference text at (50, 50) mil, 50 mil high, centroid and grip at the origin.
    void Begin(Units units);

    void SetName(std::string name) { m_shape.name = std::move(name); }
    const std::string& Name() const { return m_shape.name; }
    /// Source and description hold until the next part has been written.
    void SetSource(std::string source) { m_shape.source = std::move(source); }
    void SetDescription(std::string description) { m_shape.description = std::move(description); }

    /// A closed rectangle with the corners a and b opposite.
    void AddBox(Point a, Point b);
    /// An open straight line.
    void AddLine(Point a, Point b);
    /// A quarter circle by its Ivex code (1 to 8); false for another code, which adds no
    /// outline. The extent grows by the whole circle either way.
    bool AddArc(Point centre, Length r, int code);
    /// A closed circle of four counter-clockwise arcs.
    void AddCircle(Point centre, Length r);

    /// "REF" and "VAL" place the reference and value texts; other strings become texts of
    /// the footprint; an empty string adds nothing.
    void AddText(const IvexText& text);

    /// A pin at its position; the extent grows by half its top pad at the end.
    void AddPin(padstack pin) { m_shape.pins.push_back(std::move(pin)); }
    void AddMountingHole(const mtg_hole& hole);
    void AddAdhesiveDot(Point at, Length width);
    void SetGrip(Point grip) { m_grip = grip; }

    /// Completes the part: the mounting holes become pins "MH1", "MH2"..., the selection
    /// rectangle is set, and the grip becomes the origin. Throws CorvaneError when the part
    /// reaches beyond the coordinate limit.
    const CShape& Finish();
    /// After the part was written: its source, description and texts go.
    void Written();

private:
    void AddOutline(const std::vector<Point>& corners, SideStyle style, bool closed);

    CShape m_shape;
    std::vector<mtg_hole> m_holes;
    IvexExtent m_extent;
    Point m_grip;
    /// The value text as the file placed it. It carries over to the parts after it, each
    /// time from the file's own origin rather than from the previous part's grip.
    TextPlacement m_value_text;
};
