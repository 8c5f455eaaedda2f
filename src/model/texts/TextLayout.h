#pragma once
// Laying a string out in strokes of the stroke font, in the text's own frame: nanometres, the
// anchor at (0, 0), the baseline along +x, y upward, before the text is turned and placed.
// A character without a glyph (or with an empty one) leaves a gap of 16 font units.

#include "foundation/geometry/Geometry.h"
#include "foundation/text/Units.h"

#include <optional>
#include <string_view>
#include <vector>

class CStrokeFont;

/// The font number that every text of the program is drawn with.
inline constexpr int TEXT_FONT_NUMBER = 2;

/// The font units of the capital height; a text of size s draws with s / 22 nm per unit.
inline constexpr double FONT_UNITS_PER_HEIGHT = 22.0;

struct TextLayout {
    struct Line {
        Point p1, p2;
    };
    std::vector<Line> strokes; ///< in drawing order
    double cursor = 0.0;       ///< the advance after the last character (nm)
    double scale = 0.0;        ///< nm per font unit
    /// The box of every stroke end as it would lie before it is narrowed to a Length (the
    /// points of `strokes` stop at the edge of that range); (0, 0) when there is no stroke.
    BoxD stroke_box;
};

/// The strokes of `str` (UTF-8) at capital height `font_size`. A mirrored text is the mirror
/// image about a vertical axis: its characters run in reverse order, each flipped within its
/// own glyph box, so that it still starts at the anchor and runs along +x.
TextLayout LayOutText(const CStrokeFont& font, std::string_view str, Length font_size, bool mirror);

/// What a text covers in its own frame, however far that is: its strokes, the anchor, the
/// baseline to the end of its advance and the capital height, with half the stroke width
/// around. Turned and moved with the text, it tells whether the text fits the board's range.
BoxD TextReach(const TextLayout& layout, Length font_size, Length stroke_width);

/// A box that holds TextReach of the text laid out unmirrored, found from the boxes of its
/// characters' glyphs without laying their strokes out; none for a size below zero. A text
/// whose bound fits the range fits it; one whose bound does not must be laid out to tell.
std::optional<BoxD> TextReachBound(const CStrokeFont& font, std::string_view str,
                                   Length font_size, Length stroke_width);

/// Whether a board text drawn so (turned by the angle's quarter turns about its anchor, then
/// put at `at`) lies within the range of a Length; readers and dialogs refuse one that does
/// not, since its sums would overflow.
bool text_fits_at(const CStrokeFont& font, std::string_view str, Length font_size,
                  Length stroke_width, int angle, bool mirror, Point at);
