/*
 * Draws one footprint into a rectangle of a PDF page under a label naming the scale. A Mapping
 * built once from the scale and the footprint's bounds turns nanometres into page inches, and the
 * drawing helpers place their points through it. Outlines come first, then texts, then pads, so
 * that pads lie on top. Line width and colour stay set in the document from one step to the next,
 * so the steps set what they need.
 */
#include "outputs/catalogue/FootprintDrawing.h"

#include "model/footprints/Shape.h"
#include "model/texts/TextList.h"
#include "outputs/catalogue/PdfWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kNmPerInch = 25400000.0;
/// Control points of a quarter ellipse as one cubic curve, as a fraction of the side's extent.
constexpr double kQuarterEllipse = 2 * 0.2761423749154;
constexpr double kPadLineWidth = 0.3; ///< points

struct Rgb {
    double r, g, b;
};
constexpr Rgb kBlack{0, 0, 0};
// A pin with a hole shows its top pad in red and its bottom pad in blue; one without a hole shows
// its top pad in green.
constexpr Rgb kTopOfHole{1, 0, 0};
constexpr Rgb kBottomOfHole{0, 0, 1};
constexpr Rgb kSurfacePad{0, 1, 0};

/// Footprint nanometres to page inches.
struct Mapping {
    double scale = 1.0;
    double x0 = 0.0;
    double y0 = 0.0;

    PointD operator()(Length x, Length y) const {
        return {x * scale / kNmPerInch + x0, y * scale / kNmPerInch + y0};
    }
    double Inches(double nm) const { return nm * scale / kNmPerInch; }
    double Points(double nm) const { return Inches(nm) * 72.0; }
};

void SetColour(PdfDocument& pdf, Rgb c) {
    pdf.SetRgb(c.r, c.g, c.b);
}

/// One side from p1 to p2: a line, or a quarter ellipse as one cubic curve.
void AddSide(PdfDocument& pdf, const Mapping& map, Point p1, Point p2, SideStyle style) {
    const PointD a = map(p1.x, p1.y);
    const PointD b = map(p2.x, p2.y);
    style = effective_side_style(p1.x, p1.y, p2.x, p2.y, style);
    if (style == SideStyle::STRAIGHT) {
        pdf.LineTo(b);
        return;
    }
    const double kx = kQuarterEllipse * (b.x - a.x);
    const double ky = kQuarterEllipse * (b.y - a.y);
    // A clockwise quarter that goes right and up starts vertically; reversing the turn or one axis
    // swaps this. Clockwise from (0, 0) to (1, 1) inches, the control points are (0, 0.552) and
    // (0.448, 1).
    const bool same_way = (p2.x > p1.x) == (p2.y > p1.y);
    const bool leaves_horizontally = (style == SideStyle::ARC_CW) != same_way;
    if (leaves_horizontally)
        pdf.CurveTo({a.x + kx, a.y}, {b.x, b.y - ky}, b);
    else
        pdf.CurveTo({a.x, a.y + ky}, {b.x - kx, b.y}, b);
}

void DrawOutline(PdfDocument& pdf, const Mapping& map, const CPolyLine& poly) {
    const int sides = poly.CountSides();
    if (sides <= 0)
        return;
    auto corner = [&](int i) { return Point{poly.GetCornerX(i), poly.GetCornerY(i)}; };
    // The outline's width follows the scale, unlike the fixed kPadLineWidth.
    pdf.SetLineWidth(map.Points(poly.GetLineWidth()));
    for (int side = 0; side < sides; ++side) {
        // Side i starts at corner i. A new contour needs its own MoveTo, or a line would join it
        // to the one before.
        if (side == 0 || poly.IsContourEnd(side - 1))
            pdf.MoveTo(map(corner(side).x, corner(side).y));
        AddSide(pdf, map, corner(side), corner(poly.GetSideEndCorner(side)),
                poly.GetSideStyle(side));
    }
    pdf.Stroke();
}

void DrawTexts(PdfDocument& pdf, const Mapping& map, const CTextList& texts) {
    for (const CText& text : texts.Texts()) {
        if (text.Strokes().empty())
            continue;
        pdf.SetLineWidth(map.Points(text.m_stroke_width));
        for (const stroke& s : text.Strokes()) {
            pdf.MoveTo(map(s.x1, s.y1));
            pdf.LineTo(map(s.x2, s.y2));
        }
        pdf.Stroke();
    }
}

/// The pad's rectangle in nm: its true extents for the shapes with a length (turned by the
/// pin angle, clockwise), else a square of its width, around the pin.
Rect PadBox(const padstack& ps, const pad& p) {
    const std::int64_t half = p.width / 2;
    std::int64_t to_left = half, to_right = half, down = half, up = half;
    if (p.shape == PadShape::RECT || p.shape == PadShape::RRECT || p.shape == PadShape::OVAL) {
        // Turning by 90 carries the left end up and the right end down, with half the width to
        // either side. Extents of 1,000,000 left and 500,000 right and a width of 600,000 around
        // (0, 0) give x from -300,000 to 300,000 and y from -500,000 to 1,000,000. Other angles
        // count as unturned.
        switch (ps.angle) {
        case 90:
            up = p.left_extent, down = p.right_extent;
            break;
        case 180:
            to_right = p.left_extent, to_left = p.right_extent;
            break;
        case 270:
            down = p.left_extent, up = p.right_extent;
            break;
        default:
            to_left = p.left_extent, to_right = p.right_extent;
            break;
        }
    }
    // The edges are worked out in 64 bits and held to the 32-bit range, so a pad near its limit is
    // cut off there instead of wrapping round.
    auto clamp = [](std::int64_t v) {
        return static_cast<Length>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return Rect{.left = clamp(ps.x - to_left),
                .top = clamp(ps.y + up),
                .right = clamp(ps.x + to_right),
                .bottom = clamp(ps.y - down)};
}

/// A closed subpath around the box with corner radius `r` (inches), clockwise from the upper
/// end of its left side.
void AddRoundedBox(PdfDocument& pdf, PointD lower_left, PointD upper_right, double r) {
    const double left = lower_left.x, bottom = lower_left.y;
    const double right = upper_right.x, top = upper_right.y;
    // At most half the shorter side, or opposite corners would overlap: a 0.2 by 0.1 inch box
    // turns a radius of 0.08 into 0.05.
    r = std::clamp(r, 0.0, std::min(right - left, top - bottom) / 2);
    pdf.Arc({left + r, top - r}, r, 180, 90, true);
    pdf.Arc({right - r, top - r}, r, 90, 0, false);
    pdf.Arc({right - r, bottom + r}, r, 360, 270, false);
    pdf.Arc({left + r, bottom + r}, r, 270, 180, false);
    pdf.ClosePath();
}

/// Adds the pad's outline as a subpath; false for shapes that draw nothing.
bool AddPadOutline(PdfDocument& pdf, const Mapping& map, const padstack& ps, const pad& p) {
    const PointD centre = map(ps.x, ps.y);
    const Rect box = PadBox(ps, p);
    const PointD lower_left = map(box.left, box.bottom);
    const PointD upper_right = map(box.right, box.top);
    const double w = map.Inches(p.width);
    switch (p.shape) {
    case PadShape::ROUND:
        pdf.Arc(centre, w / 2, 0, 360, true);
        pdf.ClosePath();
        return true;
    case PadShape::SQUARE:
    case PadShape::RECT:
        pdf.Rectangle(lower_left, upper_right.x - lower_left.x, upper_right.y - lower_left.y);
        return true;
    case PadShape::RRECT:
        AddRoundedBox(pdf, lower_left, upper_right, map.Inches(p.corner_radius));
        return true;
    case PadShape::OVAL:
        AddRoundedBox(pdf, lower_left, upper_right,
                      std::min(upper_right.x - lower_left.x, upper_right.y - lower_left.y) / 2);
        return true;
    case PadShape::OCTAGON:
        for (int k = 0; k < 8; ++k) {
            // Starting at 22.5 degrees gives sides parallel to the axes. The corners lie on a
            // circle as wide as the pad, so opposite sides are 0.924 of the width apart.
            const double a = (22.5 + 45.0 * k) * std::numbers::pi / 180.0;
            const PointD corner{centre.x + w / 2 * std::cos(a), centre.y + w / 2 * std::sin(a)};
            if (k == 0)
                pdf.MoveTo(corner);
            else
                pdf.LineTo(corner);
        }
        pdf.ClosePath();
        return true;
    default:
        return false;
    }
}

void DrawPad(PdfDocument& pdf, const Mapping& map, const padstack& ps, const pad& p, Rgb colour) {
    SetColour(pdf, colour);
    const PointD centre = map(ps.x, ps.y);
    const double hole_radius = map.Inches(ps.hole) / 2;
    // A side without a pad still shows its hole, as a circle line in that side's colour.
    if (p.shape == PadShape::NONE) {
        pdf.Arc(centre, hole_radius, 0, 360, true);
        pdf.ClosePath();
        pdf.Stroke();
        return;
    }
    if (!AddPadOutline(pdf, map, ps, p))
        return;
    if (ps.hole > 0) {
        // The hole is a second subpath of the same fill; the even-odd rule leaves it unpainted, so
        // what lies beneath shows through.
        pdf.Arc(centre, hole_radius, 360, 0, true);
        pdf.ClosePath();
    }
    pdf.FillEvenOdd();
}

void DrawPads(PdfDocument& pdf, const Mapping& map, const CShape& shape) {
    pdf.SetRoundLineCap();
    pdf.SetLineWidth(kPadLineWidth);
    for (const padstack& ps : shape.pins) {
        if (ps.hole > 0) {
            DrawPad(pdf, map, ps, ps.top, kTopOfHole);
            // Painted second, so it covers the red where the two pads overlap.
            DrawPad(pdf, map, ps, ps.bottom, kBottomOfHole);
        } else {
            DrawPad(pdf, map, ps, ps.top, kSurfacePad);
        }
    }
}

} // namespace

DrawingScale DrawFootprint(PdfDocument& pdf, const CShape& shape, const DrawingArea& area,
                           DrawingScale previous) {
    const Rect bounds = shape.GetBounds(true);
    const double xmin = bounds.left / kNmPerInch, xmax = bounds.right / kNmPerInch;
    const double ymin = bounds.bottom / kNmPerInch, ymax = bounds.top / kNmPerInch;
    const double width = area.right - area.left;
    // On Letter the catalogue's area is 2.3 inches wide: a footprint 2 inches wide has the factor
    // 1.15 and is drawn 1:1 if its height allows. When no scale fits, the one passed in is used.
    const DrawingScale scale =
        ChooseScale(width / (xmax - xmin), (area.top - area.bottom) / (ymax - ymin))
            .value_or(previous);
    const double s = scale.factor;

    pdf.SetFont(PdfFont::TimesRoman, 10);
    // CatalogueLayout lowers the area's top by this same 0.2, which puts the label on the baseline
    // of the footprint's name.
    pdf.AlignedText({(area.left + area.right) / 2, area.top + 0.2}, 1, scale.label);

    // Centres the footprint across the area and puts its top edge at the area's top. For an area
    // from 5.45 to 7.75 and a footprint from -0.5 to 1.5 inches at 1:1, 0.3 is left over, so x0 is
    // 7.75 - 0.15 - 1.5 = 6.1 and the left edge falls at 5.6.
    const Mapping map{s, area.right - (width - s * (xmax - xmin)) / 2 - s * xmax,
                      area.top - s * ymax};
    SetColour(pdf, kBlack);
    for (const CPolyLine& poly : shape.outlines)
        DrawOutline(pdf, map, poly);
    DrawTexts(pdf, map, *shape.texts);
    DrawPads(pdf, map, shape);
    SetColour(pdf, kBlack);
    return scale;
}
