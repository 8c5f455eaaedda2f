#pragma once
// A string of the stroke font laid out at a placement of the footprint: the "REF" and
// "VALUE" placeholders that the footprint editor shows, and the texts of the preview picture.
// The layout is the texts' own (unmirrored), turned clockwise by whole quarter turns about
// the anchor and moved to it.

#include "model/texts/TextLayout.h"

#include "foundation/text/Units.h"

#include <string_view>
#include <vector>

class CStrokeFont;

struct PlacedText {
    std::vector<TextLayout::Line> strokes; ///< nanometres, turned and placed
    double cursor = 0.0;                   ///< advance after the last character, nm, unturned
    double scale = 0.0;                    ///< nm per font unit: the size / 22
};

/// `str` at capital height `size` with its anchor (the left end of the baseline) at (x, y),
/// turned clockwise about the anchor by angle / 90 quarter turns.
PlacedText PlaceText(const CStrokeFont& font, std::string_view str, Length size, Length x, Length y,
                     int angle);

/// The point turned clockwise about the origin by angle / 90 quarter turns and moved by
/// (x, y); the sum is kept inside the range of a Length.
Point TurnAndPlace(Point p, int angle, Length x, Length y);
