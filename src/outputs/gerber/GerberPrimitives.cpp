// The drawing primitives of a Gerber file: aperture selection, coordinate lines, arc sides as
// straight pieces, contours and regions.

#include "outputs/gerber/GerberPrimitives.h"

#include "foundation/outlines/PolyLine.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/compile.h>
#include <fmt/format.h>
#include <stdexcept>

namespace {

/// nm per straight piece of an arc side, and the fewest pieces an arc gets.
constexpr std::int64_t ARC_PIECE_LENGTH = 127000;
constexpr std::int64_t MIN_ARC_PIECES = 18;

/// nm to units of 0.0001 inch, truncated towards zero.
std::int64_t to_file_units(std::int64_t nm) {
    return nm * 10 / 25400;
}

/// What a comment cannot hold: its own end, the start of an extended command, and anything
/// but printable ASCII (a reader need not know any code page).
bool breaks_comment(char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '*' || c == '%' || u < 0x20 || u >= 0x7f;
}

/// Appends the decimal text of `v`, as "{}" formats it. A file holds a coordinate line per
/// point, so these are appended piece by piece rather than through a format string.
void append_number(std::string& out, std::int64_t v) {
    const fmt::format_int text(v);
    out.append(text.data(), text.size());
}

} // namespace

void GerberContext::Comment(std::string_view text) {
    if (!Writing())
        return;
    out.append("G04 ");
    for (char c : text)
        out.push_back(breaks_comment(c) ? '_' : c);
    out.append("*\n");
}

std::optional<int> GerberContext::FindAperture(const CAperture& aperture, bool add) {
    const std::optional<ApertureKey> key = ApertureKeyOf(aperture);
    if (!key) // equal to nothing, not even itself: the list decides as it always did
        return AddUniqueAperture(aperture, apertures, add);
    for (; m_indexed < apertures.size(); ++m_indexed)
        if (const std::optional<ApertureKey> k = ApertureKeyOf(apertures[m_indexed]))
            m_index.try_emplace(*k, static_cast<int>(m_indexed));
    if (const auto it = m_index.find(*key); it != m_index.end())
        return it->second;
    if (!add)
        return std::nullopt;
    apertures.push_back(aperture);
    return static_cast<int>(apertures.size() - 1);
}

void SelectAperture(GerberContext& ctx, const CAperture& aperture) {
    if (aperture.SameAs(ctx.current))
        return;
    if (!ctx.Writing()) {
        ctx.FindAperture(aperture, true);
        return;
    }
    // Both passes make the same selections, so the list holds every aperture by now; one
    // missing would be a fault of the writer, never to be written undefined.
    const std::optional<int> index = ctx.FindAperture(aperture, false);
    if (!index)
        throw std::logic_error("Gerber aperture selected only in the write pass");
    ctx.current = aperture;
    ctx.out += fmt::format(FMT_COMPILE("G54D{:2d}*\n"), FIRST_APERTURE_D_CODE + *index);
}

void GerberLineTo(GerberContext& ctx, std::int64_t x, std::int64_t y, GerberDCode d) {
    if (!ctx.Writing() || d == GerberDCode::NONE)
        return;
    ctx.drawn = ctx.drawn || d != GerberDCode::MOVE;
    // "G01X<x>Y<y>D0<d>*"
    std::string& out = ctx.out;
    out.append("G01X");
    append_number(out, to_file_units(x));
    out.push_back('Y');
    append_number(out, to_file_units(y));
    out.append("D0");
    out.push_back(static_cast<char>('0' + static_cast<int>(d)));
    out.append("*\n");
}

void GerberArcTo(GerberContext& ctx, Length x1, Length y1, Length x2, Length y2, SideStyle style,
                 GerberDCode d) {
    if (!ctx.Writing())
        return;
    // An axis-parallel side has no quarter ellipse: drawn as an arc it would run past its end.
    const std::optional<EllipseArc> arc = arc_side_sweep(x1, y1, x2, y2, style);
    if (!arc) {
        GerberLineTo(ctx, x2, y2, d);
        return;
    }
    const std::int64_t span = std::abs(std::int64_t{x2} - x1) + std::abs(std::int64_t{y2} - y1);
    const int n = static_cast<int>(std::max(span / ARC_PIECE_LENGTH, MIN_ARC_PIECES));
    for (int i = 1; i < n; ++i) {
        const PointD p = ellipse_arc_step_point(*arc, i, n);
        GerberLineTo(ctx, static_cast<std::int64_t>(p.x), static_cast<std::int64_t>(p.y), d);
    }
    GerberLineTo(ctx, x2, y2, d);
}

void GerberFlash(GerberContext& ctx, const CAperture& aperture, Length x, Length y) {
    SelectAperture(ctx, aperture);
    GerberLineTo(ctx, x, y, GerberDCode::FLASH);
}

void GerberStroke(GerberContext& ctx, Length width, Length x1, Length y1, Length x2, Length y2) {
    SelectAperture(ctx, CAperture(ApertureType::ROUND, width));
    GerberLineTo(ctx, x1, y1, GerberDCode::MOVE);
    GerberLineTo(ctx, x2, y2, GerberDCode::DRAW);
}

void GerberDrawContour(GerberContext& ctx, const CPolyLine& poly, int contour) {
    if (!ctx.Writing() || poly.CountCorners() == 0)
        return;
    const int first = poly.GetContourFirstCorner(contour);
    const int last = poly.GetContourLastCorner(contour);
    GerberLineTo(ctx, poly.GetCornerX(first), poly.GetCornerY(first), GerberDCode::MOVE);
    for (int i = first; i <= last; ++i) {
        const int next = i < last ? i + 1 : first;
        GerberArcTo(ctx, poly.GetCornerX(i), poly.GetCornerY(i), poly.GetCornerX(next),
                    poly.GetCornerY(next), poly.GetSideStyle(i), GerberDCode::DRAW);
    }
}

void GerberContourRegion(GerberContext& ctx, const CPolyLine& poly, int contour) {
    // Fewer than three corners enclose nothing; such a region is left out.
    if (poly.CountCorners() == 0 || poly.CountContourCorners(contour) < 3)
        return;
    ctx.Write("G36*\n");
    GerberDrawContour(ctx, poly, contour);
    ctx.Write("G37*\n");
}

void GerberPolygonRegion(GerberContext& ctx, const std::vector<Point>& points) {
    if (!ctx.Writing() || points.size() < 3)
        return;
    ctx.Write("G36*\n");
    GerberLineTo(ctx, points[0].x, points[0].y, GerberDCode::MOVE);
    for (std::size_t i = 1; i < points.size(); ++i)
        GerberLineTo(ctx, points[i].x, points[i].y, GerberDCode::DRAW);
    GerberLineTo(ctx, points[0].x, points[0].y, GerberDCode::DRAW);
    ctx.Write("G37*\n");
}
