// Corners, contours, editing, extents and the inside test of an outline.

#include "foundation/outlines/PolyLine.h"

#include "foundation/geometry/Geometry.h"

#include <limits>
#include <stdexcept>
#include <utility>

CPolyLine::CPolyLine() = default;

CPolyLine::CPolyLine(CDisplayList* dlist) : m_dlist(dlist) {}

CPolyLine::~CPolyLine() {
    RemoveFromDisplayList();
}

CPolyLine::CPolyLine(CPolyLine&& other) noexcept {
    *this = std::move(other);
}

CPolyLine& CPolyLine::operator=(CPolyLine&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    // This outline's own elements have to leave the list they are drawn on before m_dlist and the
    // element vectors are overwritten.
    RemoveFromDisplayList();
    m_dlist = other.m_dlist;
    m_id = other.m_id;
    m_ptr = other.m_ptr;
    m_layer = other.m_layer;
    m_w = other.m_w;
    m_sel_box = other.m_sel_box;
    m_hatch = other.m_hatch;
    m_utility = other.m_utility;
    m_corner = std::move(other.m_corner);
    m_side_style = std::move(other.m_side_style);
    m_side_el = std::move(other.m_side_el);
    m_side_sel = std::move(other.m_side_sel);
    m_corner_sel = std::move(other.m_corner_sel);
    m_hatch_el = std::move(other.m_hatch_el);
    m_gpc_poly = std::move(other.m_gpc_poly);
    m_clipper_poly = std::move(other.m_clipper_poly);
    m_drawn = std::exchange(other.m_drawn, false);
    // The elements now belong to this outline; the source must not remove them.
    other.m_corner.clear();
    // A moved-from vector is only promised to be valid, not empty, so the clears leave the source
    // with no corners and no styles, two vectors that must keep the same length.
    other.m_side_style.clear();
    other.m_side_el.clear();
    other.m_side_sel.clear();
    other.m_corner_sel.clear();
    other.m_hatch_el.clear();
    return *this;
}

// On an empty outline every index fails, and CloseContour relies on that: its last corner is then
// -1.
void CPolyLine::CheckCornerIndex(int index) const {
    if (index < 0 || index >= CountCorners()) {
        throw std::out_of_range("outline corner index out of range");
    }
}

// The editing methods take the outline off the display list before they change it, so with `draw`
// false it stays off and a caller can chain several edits and show the result once.
void CPolyLine::Redraw(bool draw) {
    if (draw) {
        ShowOnDisplayList();
    }
}

// --- Building and editing --------------------------------------------------------------

void CPolyLine::BeginPolyline(int layer, Length width, Length selector_size, Length x, Length y,
                              int hatch, id owner_id, void* owner) {
    // The corners are replaced, so elements of the old ones would be lost in the list.
    RemoveFromDisplayList();
    m_layer = layer;
    m_w = width;
    m_sel_box = selector_size;
    m_hatch = hatch;
    m_id = owner_id;
    m_ptr = owner;
    // Room for two corners, a footprint's line, which most outlines are; more grow as they
    // come.
    m_corner.clear();
    m_side_style.clear();
    m_corner.reserve(2);
    m_side_style.reserve(2);
    m_corner.push_back(CPolyPt{x, y});
    m_side_style.push_back(SideStyle::STRAIGHT);
    // A lone corner has no side yet, so its selector is the one element added, and m_drawn is set
    // here because ShowOnDisplayList is not called.
    if (m_sel_box != 0 && m_dlist != nullptr) {
        m_corner_sel.assign(1, AddCornerSelector(0));
        m_drawn = true;
    }
}

void CPolyLine::AddCorner(Length x, Length y, SideStyle style, bool draw) {
    RemoveFromDisplayList();
    // A side's style is stored at its start corner, so `style` goes to the corner before the new
    // one. On an empty outline or after a closed contour no side leads here: the corner starts a
    // new contour and `style` is ignored.
    if (!m_corner.empty() && !m_corner.back().end_contour) {
        m_side_style.back() = style;
    }
    m_corner.push_back(CPolyPt{x, y});
    m_side_style.push_back(SideStyle::STRAIGHT);
    Redraw(draw);
}

void CPolyLine::CloseContour(SideStyle style, bool draw) {
    const int last = CountCorners() - 1;
    CheckCornerIndex(last);
    RemoveFromDisplayList();
    // The last corner's entry, a placeholder while the contour was open, now describes the side
    // back to the contour's first corner.
    m_side_style[last] = style;
    m_corner[last].end_contour = true;
    Redraw(draw);
}

void CPolyLine::InsertCorner(int index, Length x, Length y) {
    // Unlike in CheckCornerIndex, the corner count itself is accepted and appends. The side into
    // the new corner keeps the style of the side that was split; the side out of it is straight.
    if (index < 0 || index > CountCorners()) {
        throw std::out_of_range("outline corner index out of range");
    }
    RemoveFromDisplayList();
    m_corner.insert(m_corner.begin() + index, CPolyPt{x, y});
    m_side_style.insert(m_side_style.begin() + index, SideStyle::STRAIGHT);
    if (index > 0 && m_corner[index - 1].end_contour) {
        // Inserted into that contour's closing side: the new corner now ends the contour.
        m_corner[index - 1].end_contour = false;
        m_corner[index].end_contour = true;
    }
    ShowOnDisplayList();
}

void CPolyLine::MoveCorner(int index, Length x, Length y) {
    CheckCornerIndex(index);
    RemoveFromDisplayList();
    m_corner[index].x = x;
    m_corner[index].y = y;
    ShowOnDisplayList();
}

void CPolyLine::DeleteCorner(int index, bool draw) {
    CheckCornerIndex(index);
    RemoveFromDisplayList();
    // The contour and its bounds are counted from the end flags, so they are read before anything
    // is erased. Only the last contour can be open, as each earlier one ends at a flag.
    const int contour = FindContourOfCorner(index);
    const int first = GetContourFirstCorner(contour);
    const int last = GetContourLastCorner(contour);
    const bool open_contour = !IsClosed() && contour == CountContours() - 1;
    if (open_contour) {
        // The side that disappears: the one into the corner, or out of the first corner.
        const int gone_side = index == first ? index : index - 1;
        // With open corners 0, 1, 2, deleting corner 1 drops the style of side 0, so the new side
        // from 0 to 2 takes the style of the old side from 1 to 2.
        m_side_style.erase(m_side_style.begin() + gone_side);
        m_corner.erase(m_corner.begin() + index);
        Redraw(draw);
        return;
    }
    // Read before the erase, because afterwards `index` refers to the following corner or to none.
    const bool ended_contour = m_corner[index].end_contour;
    m_corner.erase(m_corner.begin() + index);
    // In a closed contour the side out of the corner goes instead, and the side into it keeps its
    // style and runs on to the next corner.
    m_side_style.erase(m_side_style.begin() + index);
    // The bounds are inclusive and predate the erase, so their difference is the number of corners
    // left: 3 for a square at 4 to 7.
    const int remaining = last - first;
    if (ended_contour && remaining > 0) {
        m_corner[index - 1].end_contour = true;
    }
    // One or two corners enclose no area, so the rest of the contour goes too; its number still
    // holds because the end flag was passed on above. A sole contour is kept by DeleteContourImpl,
    // which leaves a lone triangle with two corners. With none remaining, the contour has already
    // vanished with its flag.
    if (remaining > 0 && remaining < 3) {
        DeleteContourImpl(contour, draw);
        return;
    }
    Redraw(draw);
}

void CPolyLine::DeleteContour(int contour) {
    DeleteContourImpl(contour, true);
}

void CPolyLine::DeleteContourImpl(int contour, bool draw) {
    const int contours = CountContours();
    if (contour < 0 || contour >= contours) {
        throw std::out_of_range("outline contour index out of range");
    }
    RemoveFromDisplayList();
    if (contours == 1) {
        // The outer boundary stays; an outline needs one contour.
        Redraw(draw);
        return;
    }
    // Both bounds are needed before the first erase, which removes the flags they are found by.
    // Later contours move down by one number.
    const int first = GetContourFirstCorner(contour);
    const int last = GetContourLastCorner(contour);
    m_corner.erase(m_corner.begin() + first, m_corner.begin() + last + 1);
    m_side_style.erase(m_side_style.begin() + first, m_side_style.begin() + last + 1);
    Redraw(draw);
}

void CPolyLine::SetSideStyle(int side, SideStyle style) {
    // Looked up first, so that a bad side index throws while the outline is still on the display
    // list.
    const int end = GetSideEndCorner(side);
    RemoveFromDisplayList();
    const CPolyPt& a = m_corner[side];
    const CPolyPt& b = m_corner[end];
    // What is stored is the helper's answer for these two corners, which need not be the style
    // asked for.
    m_side_style[side] = effective_side_style(a.x, a.y, b.x, b.y, style);
    ShowOnDisplayList();
}

void CPolyLine::CopyFrom(const CPolyLine& source) {
    if (&source == this) {
        return;
    }
    RemoveFromDisplayList();
    // The display list pointer may change here, hence the removal above from the old list. The
    // copy itself is not drawn; that is left to the caller.
    m_dlist = source.m_dlist;
    m_id = source.m_id;
    m_ptr = source.m_ptr;
    m_layer = source.m_layer;
    m_w = source.m_w;
    m_sel_box = source.m_sel_box;
    m_hatch = source.m_hatch;
    m_corner = source.m_corner;
    m_side_style = source.m_side_style;
    if (!source.IsClosed() && !m_side_style.empty()) {
        // An open outline's last corner starts no side, so it has no style to copy.
        m_side_style.back() = SideStyle::STRAIGHT;
    }
    // The flattened polygon belonged to the corners just replaced.
    m_gpc_poly.Clear();
}

void CPolyLine::OffsetCorners(Length dx, Length dy) {
    RemoveFromDisplayList();
    for (CPolyPt& corner : m_corner) {
        corner.x += dx;
        corner.y += dy;
    }
    ShowOnDisplayList();
}

// Leaves the display list alone, unlike MoveCorner, so redrawing is up to the caller.
void CPolyLine::SetCornerX(int index, Length x) {
    CheckCornerIndex(index);
    m_corner[index].x = x;
}

void CPolyLine::SetCornerY(int index, Length y) {
    CheckCornerIndex(index);
    m_corner[index].y = y;
}

void CPolyLine::SetCornerUtility(int index, int utility) {
    CheckCornerIndex(index);
    m_corner[index].utility = utility;
}

// --- Contours ------------------------------------------------------------------------

bool CPolyLine::IsClosed() const {
    return !m_corner.empty() && m_corner.back().end_contour;
}

int CPolyLine::CountSides() const {
    // A closed outline has one side per corner; an open one lacks the side out of its last corner.
    // A closed square followed by three open corners has 7 corners and 6 sides. The max turns the
    // -1 of an empty outline into 0.
    return IsClosed() ? CountCorners() : std::max(CountCorners() - 1, 0);
}

int CPolyLine::CountContours() const {
    if (m_corner.empty()) {
        return 0;
    }
    const int flagged = static_cast<int>(std::count_if(
        m_corner.begin(), m_corner.end(), [](const CPolyPt& c) { return c.end_contour; }));
    // An open last contour carries no flag, so it is added: a closed square followed by two loose
    // corners has one flag and two contours.
    return IsClosed() ? flagged : flagged + 1;
}

int CPolyLine::FindContourOfCorner(int index) const {
    CheckCornerIndex(index);
    // The corner's own flag is left out, since the corner that ends a contour still belongs to it.
    // With two closed squares, corner 3 is in contour 0 and corner 4 in contour 1.
    return static_cast<int>(std::count_if(m_corner.begin(), m_corner.begin() + index,
                                          [](const CPolyPt& c) { return c.end_contour; }));
}

int CPolyLine::GetContourFirstCorner(int contour) const {
    if (contour <= 0) {
        return 0;
    }
    int flagged = 0;
    for (int i = 0; i < CountCorners(); ++i) {
        // Contour k starts just after the k-th flag; the increment runs only on flagged corners.
        // With squares at 0 to 3 and 4 to 7, contour 1 finds the flag at 3 and returns 4. A number
        // past the last contour gives 0.
        if (m_corner[i].end_contour && ++flagged == contour) {
            return i + 1 < CountCorners() ? i + 1 : 0;
        }
    }
    return 0;
}

int CPolyLine::GetContourLastCorner(int contour) const {
    if (contour < 0) {
        return 0;
    }
    // Answered from the corner count because the last contour may be open and have no flag to
    // find.
    if (contour == CountContours() - 1) {
        return CountCorners() - 1;
    }
    int flagged = 0;
    for (int i = 0; i < CountCorners(); ++i) {
        // The old count is compared here, as contour 0 ends at the first flag, while
        // GetContourFirstCorner compares the new one.
        if (m_corner[i].end_contour && flagged++ == contour) {
            return i;
        }
    }
    return 0;
}

int CPolyLine::CountContourCorners(int contour) const {
    return GetContourLastCorner(contour) - GetContourFirstCorner(contour) + 1;
}

bool CPolyLine::CanBeArc(int side) const {
    const CPolyPt& a = GetCorner(side);
    const CPolyPt& b = m_corner[GetSideEndCorner(side)];
    // The side is tested as if it were a clockwise arc; its present style is not read.
    return is_arc_side(a.x, a.y, b.x, b.y, SideStyle::ARC_CW);
}

int CPolyLine::GetSideEndCorner(int side) const {
    CheckCornerIndex(side);
    // The side out of a contour's last corner runs back to its first. This holds for the last
    // corner of an open outline too, although CountSides does not count that side.
    if (m_corner[side].end_contour || side == CountCorners() - 1) {
        return GetContourFirstCorner(FindContourOfCorner(side));
    }
    return side + 1;
}

// --- Extents -------------------------------------------------------------------------

namespace {

// The order is left, top, right, bottom, each at the extreme that a corner's coordinates replace,
// so the first corner sets all four. An outline without corners returns it unchanged, with left
// greater than right.
Rect EmptyExtent() {
    return Rect{std::numeric_limits<Length>::max(), std::numeric_limits<Length>::min(),
                std::numeric_limits<Length>::min(), std::numeric_limits<Length>::max()};
}

Rect ExtentOf(const std::vector<CPolyPt>& corners, int first, int last) {
    Rect r = EmptyExtent();
    for (int i = first; i <= last; ++i) {
        r.left = std::min(r.left, corners[i].x);
        r.right = std::max(r.right, corners[i].x);
        r.bottom = std::min(r.bottom, corners[i].y);
        r.top = std::max(r.top, corners[i].y);
    }
    return r;
}

} // namespace

Rect CPolyLine::GetCornerExtent() const {
    return ExtentOf(m_corner, 0, CountCorners() - 1);
}

Rect CPolyLine::GetExtent() const {
    Rect r = GetCornerExtent();
    if (m_corner.empty()) {
        return r; // growing the empty extent would overflow
    }
    // Half the line width is added on each side, rounded down: a width of 255 grows the extent by
    // 127.
    const Length half = m_w / 2;
    return Rect{r.left - half, r.top + half, r.right + half, r.bottom - half};
}

Rect CPolyLine::GetContourExtent(int contour) const {
    if (contour < 0 || contour >= CountContours()) {
        throw std::out_of_range("outline contour index out of range");
    }
    return ExtentOf(m_corner, GetContourFirstCorner(contour), GetContourLastCorner(contour));
}

// --- Inside test ---------------------------------------------------------------------

void CPolyLine::CountLineCrossings(int contour, double intercept, double slope, Length x, Length y,
                                   LineCrossingCount& count) const {
    const int first = GetContourFirstCorner(contour);
    const int last = GetContourLastCorner(contour);
    for (int i = first; i <= last; ++i) {
        // The closing side counts even for an open contour.
        const CPolyPt& a = m_corner[i];
        // The contour's last corner pairs with its first, never with the first corner of the next
        // contour.
        const CPolyPt& b = m_corner[i == last ? first : i + 1];
        const Crossings found =
            line_side_intersections(intercept, slope, a.x, a.y, b.x, b.y, m_side_style[i]);
        for (int k = 0; k < std::min(found.count, 2); ++k) {
            // The cast drops the fraction, so a crossing at 100.7 counts as 100. The point is
            // therefore compared in whole units, and a crossing less than one unit away can mark
            // it as lying on the side.
            const auto px = static_cast<Length>(found.points[k].x);
            const auto py = static_cast<Length>(found.points[k].y);
            ++count.all;
            // Only crossings to the right of the point count as beyond; those on both sides go
            // into `all`, whose parity tells the caller whether the line met a corner.
            count.beyond += px > x ? 1 : 0;
            count.through |= px == x && py == y;
        }
    }
}

bool CPolyLine::CrossingsContain(int first_contour, int last_contour, Length x, Length y) const {
    // A line of slope 2/3 through the point rarely meets a corner exactly; when the count of
    // crossings is odd it did, and the line is shifted a little and tried again.
    constexpr double slope = 0.6666666666666666;
    constexpr int max_tries = 3;
    constexpr double retry_shift = 254.0;
    // Solves y = intercept + slope * x for the point: (300, 500) gives 500 - 200 = 300.
    double intercept = static_cast<double>(y) - slope * static_cast<double>(x);
    LineCrossingCount count;
    for (int attempt = 0; attempt < max_tries; ++attempt) {
        // Each try counts afresh, or crossings of the rejected line would be mixed in.
        count = {};
        for (int k = first_contour; k <= last_contour; ++k) {
            CountLineCrossings(k, intercept, slope, x, y, count);
        }
        // Used only if another try follows. Raising the line by 254 moves its crossing of a level
        // side 381 to the left. If all three tries give odd counts, the last one is used as it is.
        intercept += retry_shift;
        if (count.all % 2 == 0) {
            break;
        }
    }
    // A point found on a side is outside. Otherwise parity over all the contours takes care of
    // holes: for a square from 0 to 300 with a hole from 100 to 200, the line from (150, 150)
    // crosses the hole's edge at x = 200 and the outer edge at x = 300, so the count is 2 and the
    // point is outside.
    return !count.through && count.beyond % 2 == 1;
}

bool CPolyLine::ContainsPoint(Length x, Length y) const {
    const int contours = CountContours();
    return contours > 0 && CrossingsContain(0, contours - 1, x, y);
}

bool CPolyLine::ContourContainsPoint(int contour, Length x, Length y) const {
    if (contour < 0 || contour >= CountContours()) {
        return false;
    }
    // Only this contour's sides are counted, so a point within a hole is inside that contour even
    // where ContainsPoint calls it outside. A bad contour number gives false here, while
    // GetContourExtent throws.
    return CrossingsContain(contour, contour, x, y);
}
