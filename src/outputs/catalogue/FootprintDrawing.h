#pragma once
// The drawing of one footprint in its catalogue block: silkscreen outlines and texts in black,
// through-hole pads in red under blue (top, bottom), surface-mount pads in green, every hole
// open, at the largest fixed scale that fits the area, with the scale written above it.

#include "outputs/catalogue/CatalogueRules.h"

class CShape;
class PdfDocument;

/// Inches on the page.
struct DrawingArea {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

/// Draws `shape` centred across `area`, its top at the area's top, and its scale label 0.2 inch
/// above. Texts show with the strokes they were last laid out with. When even the smallest
/// scale does not fit, `previous` is used. Returns the scale drawn with.
DrawingScale DrawFootprint(PdfDocument& pdf, const CShape& shape, const DrawingArea& area,
                           DrawingScale previous);
