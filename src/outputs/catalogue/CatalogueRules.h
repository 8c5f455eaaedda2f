#pragma once
// The rules by which the footprint catalogue lays out a footprint's block, kept apart from the
// drawing so that each can be checked on its own: page sizes, the pad table's rows, wrapping
// of the free texts, the block's height, the drawing scale and the texts of lengths.

#include "foundation/geometry/Clearance.h"
#include "foundation/text/Units.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CShape;

/// The catalogue's page sizes; the values are those of the page-size choice.
enum class CataloguePageSize : int { Letter = 0, A4 = 1 };

/// How lengths are shown; the values are those of the units choice.
enum class CatalogueUnits : int {
    Native = 0, ///< each footprint in its own units, NM shown as MM
    MM = 1,
    MIL = 2,
    MmAndMil = 3, ///< millimetres, then mils in brackets
};

struct PageGeometry {
    double width = 0.0;  ///< inches
    double height = 0.0; ///< inches
    double width_points = 0.0;
    double height_points = 0.0;
};

PageGeometry GetPageGeometry(CataloguePageSize size);

/// Inches from every edge of the page to the text and drawings.
inline constexpr double kPageMargin = 0.75;

/// One row of the pad table: pins in a row with the same top pad and hole.
struct PadGroup {
    int first_pin = 1; ///< 1-based position in the footprint's pins
    int count = 1;
    PadShape shape = PadShape::NONE;
    Length width = 0;
    /// Both extents together for rectangles, rounded rectangles and ovals; else 0.
    Length length = 0;
    Length hole = 0;
};

/// Runs of pins whose top pad (shape, width, length) and hole agree, in pin order, without
/// those that have neither a top pad nor a hole.
std::vector<PadGroup> MakePadGroups(const CShape& shape);

/// A free text (author, source, description) on at most two lines.
struct WrappedText {
    std::string first;
    std::string second;
    friend bool operator==(const WrappedText&, const WrappedText&) = default;
};

/// A text that fits `available` stays whole on the first line. A longer one breaks at the last
/// blank before which the text is still narrower than `available`; the rest, however long, is
/// the second line. A text with no such blank stays whole on the first line. `width` measures
/// a text in the units of `available`.
WrappedText WrapText(std::string_view text, double available,
                     const std::function<double(std::string_view)>& width);

/// Inches that a footprint's block needs: name, size line, the two heading rows and a row per
/// pad group, and a line for each non-empty line of the wrapped texts.
double BlockHeight(int pad_groups, const std::array<WrappedText, 3>& texts);

/// How many pad table rows fit between the lower rule of the table's heading at `heading_bottom`
/// (inches) and the bottom margin; none when not even one does.
int PadRowsThatFit(double heading_bottom);

struct DrawingScale {
    double factor = 1.0;
    std::string_view label;
    friend bool operator==(const DrawingScale&, const DrawingScale&) = default;
};

/// The scale when no footprint has fitted the drawing area yet.
inline constexpr DrawingScale kSmallestScale{1.0 / 64, "Scale 1:64"};

/// The largest of 2:1, 1:1, 1:2 ... 1:64 that is strictly below both factors (the drawing
/// area's size over the footprint's); none when even 1:64 is too large.
std::optional<DrawingScale> ChooseScale(double sx, double sy);

/// The units a footprint is shown in: Native resolved to the footprint's own (NM as MM).
CatalogueUnits ResolveUnits(CatalogueUnits mode, Units footprint_units);

// Texts of lengths in nm, for units already resolved (MM, MIL or MmAndMil).
std::string SizeText(Length width, Length height, CatalogueUnits units);
std::string PinSpacingText(Length distance, CatalogueUnits units);
/// The SIZE cell, in lower case; "---" for a group without a top pad.
std::string PadSizeText(const PadGroup& group, CatalogueUnits units);
/// The HOLE cell; "---" for no hole.
std::string HoleText(Length hole, CatalogueUnits units);
/// "3" or "1-16".
std::string PinsText(const PadGroup& group);
/// "None", "Round" ... "Octagon"; empty for any other shape.
std::string_view ShapeName(PadShape shape);

/// The distance between the pins of a two-pin footprint whose first pin has a hole, in whole
/// nm; none for other footprints.
std::optional<Length> PinSpacing(const CShape& shape);
