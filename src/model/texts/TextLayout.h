#pragma once
// Laying a string out in strokes of the stroke font, in the text's own frame: nanometres, the
// anchor at (0, 0), the baseline along +x, y upward, before the text is turned and placed.
// A character without a glyph (or with an empty one) leaves a gap of 16 font units.

#include "foundation/text/Units.h"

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
};

/// The strokes of `str` (UTF-8) at capital height `font_size`. A mirrored text is the mirror
/// image about a vertical axis: its characters run in reverse order, each flipped within its
/// own glyph box, so that it still starts at the anchor and runs along +x.
TextLayout LayOutText(const CStrokeFont& font, std::string_view str, Length font_size, bool mirror);
