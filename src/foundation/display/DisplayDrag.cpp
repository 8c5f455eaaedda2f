// The drag state of the display list: what follows the cursor while the user drags, how
// turns and mirrors change it, and what the owner reads back when the drag ends.

#include "foundation/display/DisplayList.h"

#include "foundation/geometry/Geometry.h"
#include "foundation/text/NumberText.h"

#include <cmath>
#include <new>

namespace {

/// The crossing of the line through a1 and a2 with the line through b1 and b2; none when
/// they are parallel.
std::optional<PointD> intersect_lines(QPoint a1, QPoint a2, QPoint b1, QPoint b2) {
    // The two point pairs stand for endless lines, so a crossing beyond the ends of a pair counts
    // as well; only the parallel case gives nothing. MoveSegment needs this, since a neighbour may
    // have to grow to meet the moved segment.
    const SegmentLinesCrossing c =
        intersect_segments(a1.x(), a1.y(), a2.x(), a2.y(), b1.x(), b1.y(), b2.x(), b2.y());
    if (c.kind == LinesCrossing::PARALLEL)
        return std::nullopt;
    return c.point;
}

/// A quarter turn clockwise about the drag origin.
QPoint rotate_90_cw(QPoint p) {
    const Point r = rotate_point_90({p.x(), p.y()}, 90, 0, 0);
    return {r.x, r.y};
}

// Halves go up on both sides of zero (2.5 becomes 3, -2.5 becomes -2), where a plain cast to int
// would pull negative values towards zero.
QPoint rounded(const PointD& p) {
    return QPoint(int(std::floor(p.x + 0.5)), int(std::floor(p.y + 0.5)));
}

/// The signs of the x and y steps of a path of points.
std::array<int, 6> step_signs(QPoint a, QPoint b, QPoint c, QPoint d) {
    // The difference is formed in 64 bits, because two int coordinates far apart can overflow an
    // int. The result holds x and y in turn for a-b, b-c and c-d, so places 4 and 5 belong to the
    // last step.
    auto sx = [](QPoint from, QPoint to) { return sign_of(std::int64_t(to.x()) - from.x()); };
    auto sy = [](QPoint from, QPoint to) { return sign_of(std::int64_t(to.y()) - from.y()); };
    return {sx(a, b), sy(a, b), sx(b, c), sy(b, c), sx(c, d), sy(c, d)};
}

/// Empties a drag array and makes room for n entries; false when that cannot be had.
template <typename T> bool make_room(std::vector<T>& items, std::size_t& capacity, int n) {
    // Emptied before anything can fail: after a false return the capacity is 0 and the add methods
    // refuse their entries instead of writing into an old array.
    items = {};
    capacity = 0;
    // Must come before the cast to size_t, which would turn a negative count into a huge one.
    if (n < 0)
        return false;
    try {
        items.reserve(std::size_t(n));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    // The count asked for, not the vector's own capacity, which may be larger. The add methods
    // stop at this number, so their push_back never has to reallocate.
    capacity = std::size_t(n);
    return true;
}

} // namespace

// --- Preparing lines and ratlines ------------------------------------------------------

int CDisplayList::MakeDragLineArray(int n) {
    // 0 means success and 1 failure, as in the other int methods that prepare the arrays.
    return make_room(m_drag.lines, m_drag.line_capacity, n) ? 0 : 1;
}

// The ends are offsets from the drag origin rather than board positions: RotateDrag90 and
// FlipDragSide turn and mirror them about (0, 0). Returns 1 and drops the line once the prepared
// room is used up.
int CDisplayList::AddDragLine(int x1, int y1, int x2, int y2) {
    if (m_drag.lines.size() >= m_drag.line_capacity)
        return 1;
    m_drag.lines.push_back({ToWorld(x1), ToWorld(y1), ToWorld(x2), ToWorld(y2)});
    return 0;
}

int CDisplayList::MakeDragRatlineArray(int n, int width) {
    m_drag.ratline_width = width;
    return make_room(m_drag.ratlines, m_drag.ratline_capacity, n) ? 0 : 1;
}

int CDisplayList::AddDragRatline(int fixed_x, int fixed_y, int offset_x, int offset_y) {
    if (m_drag.ratlines.size() >= m_drag.ratline_capacity)
        return 1;
    // The first point stays put on the board; only the second is an offset that turns and mirrors
    // with the dragged item.
    m_drag.ratlines.push_back(
        {QPoint(ToWorld(fixed_x), ToWorld(fixed_y)), QPoint(ToWorld(offset_x), ToWorld(offset_y))});
    return 0;
}

// --- Starting --------------------------------------------------------------------------

void CDisplayList::SetCrosshair(int mode, int x, int y) {
    m_drag.crosshair_mode = mode;
    m_drag.crosshair = QPoint(x, y);
}

// Lines and ratlines have to be added beforehand, since this leaves both arrays as they are. With
// line_drag false, Drag skips its switch on the mode and only moves the position and the
// crosshair.
int CDisplayList::BeginDrag(int x, int y, int orientation_flag, int drag_layer,
                            int crosshair_mode) {
    m_drag.last = QPoint(ToWorld(x), ToWorld(y));
    m_drag.mode = DRAG_LINES;
    m_drag.line_drag = false;
    m_drag.angle = 0;
    m_drag.side = 0;
    m_drag.orientation = orientation_flag;
    m_drag.drag_layer = drag_layer;
    SetCrosshair(crosshair_mode, m_drag.last.x(), m_drag.last.y());
    return 0;
}

int CDisplayList::BeginDragRectangle(int x, int y, int x1, int y1, int x2, int y2,
                                     int orientation_flag, int drag_layer) {
    // The results are not checked: if there is no room the capacity is 0, the four adds do nothing
    // and the drag starts without an outline. The edges run corner to corner, from (x1, y1) round
    // and back to it.
    MakeDragLineArray(4);
    AddDragLine(x1, y1, x2, y1);
    AddDragLine(x2, y1, x2, y2);
    AddDragLine(x2, y2, x1, y2);
    AddDragLine(x1, y2, x1, y1);
    return BeginDrag(x, y, orientation_flag, drag_layer, CROSSHAIR_PLUS);
}

int CDisplayList::BeginDragRatline(int offset_x, int offset_y, int fixed_x, int fixed_y,
                                   int drag_layer, int width, int crosshair_mode) {
    MakeDragRatlineArray(1, width);
    // The fixed end goes first here, while this method's own parameters begin with the offset.
    AddDragRatline(fixed_x, fixed_y, offset_x, offset_y);
    return BeginDrag(fixed_x, fixed_y, 0, drag_layer, crosshair_mode);
}

void CDisplayList::BeginLineDrag(int mode, int x, int y, int crosshair_mode) {
    m_drag.mode = mode;
    m_drag.line_drag = true;
    m_drag.last = QPoint(ToWorld(x), ToWorld(y));
    m_drag.side = 0;
    SetCrosshair(crosshair_mode, m_drag.last.x(), m_drag.last.y());
}

int CDisplayList::BeginDragLine(int type, int x, int y, int x0, int y0, int layer, int width,
                                int crosshair_mode) {
    m_drag.p1 = QPoint(ToWorld(x0), ToWorld(y0));
    m_drag.seg[1].layer = layer;
    m_drag.seg[1].width = ToWorld(width);
    // The type is counted from DRAG_LINE, in the same numbering as SetDragLineStyle, where 0 is
    // the straight line.
    BeginLineDrag(DRAG_LINE + type, x, y, crosshair_mode);
    return 0;
}

int CDisplayList::BeginDragTraceSegment(int x, int y, int x0, int y0, int layer, int width,
                                        int start_layer, int via_w, int via_holew,
                                        int crosshair_mode, int style, int inflection_mode) {
    m_drag.p1 = QPoint(ToWorld(x0), ToWorld(y0));
    m_drag.seg[1] = Segment{layer, ToWorld(width), style};
    m_drag.start_layer = start_layer;
    m_drag.via_w = ToWorld(via_w);
    m_drag.via_holew = ToWorld(via_holew);
    // Via and bend start out as not shown; the first Drag works out the via and takes over
    // inflection_mode.
    m_drag.via_shown = false;
    m_drag.inflection_mode = inflection_mode;
    m_drag.image_inflection = 0;
    BeginLineDrag(DRAG_NEW_SEGMENT, x, y, crosshair_mode);
    return 0;
}

int CDisplayList::BeginDragVertex(int x, int y, int xa, int ya, int xb, int yb, int layer1,
                                  int layer2, int width1, int width2, int style1, int style2,
                                  int start_layer, int via_w, int via_holew, bool reversed,
                                  int crosshair_mode) {
    m_drag.p1 = QPoint(ToWorld(xa), ToWorld(ya));
    m_drag.p2 = QPoint(ToWorld(xb), ToWorld(yb));
    // Only the end points change places; layers, widths and styles stay in seg[1] and seg[2] as
    // they were passed.
    if (reversed)
        std::swap(m_drag.p1, m_drag.p2);
    m_drag.seg[1] = Segment{layer1, ToWorld(width1), style1};
    m_drag.seg[2] = Segment{layer2, ToWorld(width2), style2};
    m_drag.start_layer = start_layer;
    m_drag.via_w = ToWorld(via_w);
    m_drag.via_holew = ToWorld(via_holew);
    m_drag.via_shown = false;
    BeginLineDrag(DRAG_VERTEX, x, y, crosshair_mode);
    return 0;
}

int CDisplayList::BeginDragSegmentMove(int x, int y, int p0x, int p0y, int p1x, int p1y, int p2x,
                                       int p2y, int p3x, int p3y, int layer0, int layer1,
                                       int layer2, int width0, int width1, int width2, int style0,
                                       int style1, int style2, int start_layer, int via_w,
                                       int via_holew, int crosshair_mode) {
    // The path runs P0-P1-P2-P3, with seg[0], seg[1] and seg[2] joining the points in that order;
    // the middle one, seg[1], is what moves. If style2 is not DSS_STRAIGHT there is no third
    // segment and MoveSegment ignores P3's part of the path.
    m_drag.p0 = QPoint(ToWorld(p0x), ToWorld(p0y));
    m_drag.p1 = QPoint(ToWorld(p1x), ToWorld(p1y));
    m_drag.p2 = QPoint(ToWorld(p2x), ToWorld(p2y));
    m_drag.p3 = QPoint(ToWorld(p3x), ToWorld(p3y));
    m_drag.seg[0] = Segment{layer0, ToWorld(width0), style0};
    m_drag.seg[1] = Segment{layer1, ToWorld(width1), style1};
    m_drag.seg[2] = Segment{layer2, ToWorld(width2), style2};
    m_drag.start_layer = start_layer;
    m_drag.via_w = ToWorld(via_w);
    m_drag.via_holew = ToWorld(via_holew);
    m_drag.via_shown = false;
    BeginLineDrag(DRAG_SEGMENT_MOVE, x, y, crosshair_mode);
    return 0;
}

// --- During the drag -------------------------------------------------------------------

void CDisplayList::UpdateViaShown() {
    // A start layer of 0 means there is nothing to connect to. Otherwise a change of layer calls
    // for a via: start layer 12 with seg[1] on 13 shows it, 12 with 12 does not.
    m_drag.via_shown = m_drag.start_layer != 0 && m_drag.seg[1].layer != m_drag.start_layer;
}

/// Moves the middle segment parallel to itself so that its ends stay on the lines of its
/// neighbours; refused when a segment would turn round or vanish, or when a neighbour is
/// parallel to it (its end would have nowhere to go).
bool CDisplayList::MoveSegment(QPoint n) {
    DragState& d = m_drag;
    // Measured from the last accepted position, the one P1 and P2 belong to. Drag keeps `last`
    // unchanged after a refusal, so the next shift covers the whole distance and the segment does
    // not lag behind the cursor.
    const QPoint shift = n - d.last;
    const QPoint q1 = d.p1 + shift;
    const QPoint q2 = d.p2 + shift;
    // Example: P0 (0, 0), P1 (10, 10), P2 (30, 10), P3 (40, 0) and a shift of (3, 5). The moved
    // line is y = 15, which meets the neighbours' lines at (15, 15) and (25, 15), so the sideways
    // part of the shift has no effect.
    const auto c1 = intersect_lines(d.p0, d.p1, q1, q2);
    if (!c1)
        return false;
    const bool has_third = d.seg[2].style == DSS_STRAIGHT;
    // Without a third segment nothing ties P2 to a line, so it takes the full shift while P1 still
    // slides along the first segment.
    QPoint new_p2 = q2;
    if (has_third) {
        const auto c2 = intersect_lines(q1, q2, d.p2, d.p3);
        if (!c2)
            return false;
        new_p2 = rounded(*c2);
    }
    const QPoint new_p1 = rounded(*c1);
    auto before = step_signs(d.p0, d.p1, d.p2, d.p3);
    auto after = step_signs(d.p0, new_p1, new_p2, d.p3);
    if (!has_third) {
        // Without a third segment P3 is no point of the trace: its steps do not count.
        before[4] = before[5] = after[4] = after[5] = 0;
    }
    // The signs must match exactly, 0 included. In the example above a shift of 10 upwards brings
    // both ends to (20, 20), and one of 15 puts them at (25, 25) and (15, 25), reversed; both are
    // refused.
    if (before != after)
        return false;
    // Written only after the last check, so a refused move leaves both points as they were.
    d.p1 = new_p1;
    d.p2 = new_p2;
    return true;
}

void CDisplayList::Drag(int x, int y) {
    const QPoint n(ToWorld(x), ToWorld(y));
    bool take_position = true;
    if (m_drag.line_drag) {
        switch (m_drag.mode) {
        case DRAG_VERTEX:
        case DRAG_NEW_SEGMENT:
            m_drag.image_inflection = m_drag.inflection_mode;
            UpdateViaShown();
            break;
        case DRAG_LINE:
        case DRAG_ARC_CW:
        case DRAG_ARC_CCW:
            m_drag.last_drawn_mode = m_drag.mode;
            break;
        case DRAG_SEGMENT_MOVE:
            take_position = MoveSegment(n);
            break;
        default:
            break;
        }
    }
    // The crosshair follows the cursor even when the segment refuses to move.
    if (m_drag.crosshair_mode != CROSSHAIR_OFF)
        SetCrosshair(m_drag.crosshair_mode, n.x(), n.y());
    // Must come after MoveSegment, which takes its shift from the old value.
    if (take_position)
        m_drag.last = n;
}

void CDisplayList::RotateDrag90() {
    m_drag.angle = (m_drag.angle + 90) % 360;
    for (LineRel& l : m_drag.lines) {
        const QPoint a = rotate_90_cw({l.x1, l.y1});
        const QPoint b = rotate_90_cw({l.x2, l.y2});
        l = {a.x(), a.y(), b.x(), b.y()};
    }
    for (Ratline& r : m_drag.ratlines)
        r.offset = rotate_90_cw(r.offset);
    // Kept in step with the angle, as a quarter turn swaps the two orientations; FlipDragSide
    // chooses its mirror axis by this flag.
    m_drag.orientation = m_drag.orientation ? 0 : 1;
}

void CDisplayList::FlipDragSide() {
    m_drag.side = 1 - m_drag.side;
    const bool mirror_x = m_drag.orientation == 0;
    auto flip = [mirror_x](int& x, int& y) { (mirror_x ? x : y) = -(mirror_x ? x : y); };
    for (LineRel& l : m_drag.lines) {
        flip(l.x1, l.y1);
        flip(l.x2, l.y2);
    }
    for (Ratline& r : m_drag.ratlines)
        flip(r.offset.rx(), r.offset.ry());
    // Mirroring y and then turning by a half gives the same points as mirroring x: (3, 5) becomes
    // (3, -5), then (-3, 5). What differs is the angle, which grows by 180, while the orientation
    // flag toggles twice and ends as it was.
    if (!mirror_x) {
        RotateDrag90();
        RotateDrag90();
    }
}

void CDisplayList::ChangeRoutingLayer(int layer1, int layer2, int width) {
    if (m_drag.mode != DRAG_VERTEX && m_drag.mode != DRAG_NEW_SEGMENT)
        return;
    m_drag.seg[1].layer = layer1;
    // A width of 0 keeps the present one.
    if (width != 0)
        m_drag.seg[1].width = ToWorld(width);
    if (m_drag.mode == DRAG_VERTEX)
        m_drag.seg[2].layer = layer2;
    // Done at once, so that the via appears or goes without waiting for the next cursor move.
    UpdateViaShown();
}

void CDisplayList::SetDragLineStyle(int type) {
    // Other types are ignored and the mode stays as it is.
    if (type >= 0 && type <= 2)
        m_drag.mode = DRAG_LINE + type;
}

SegmentEnds CDisplayList::GetDraggedSegmentEnds() const {
    // StopDragging does not touch P1 and P2, so they can still be read after the drag has ended.
    return {Point{ToBoard(m_drag.p1.x()), ToBoard(m_drag.p1.y())},
            Point{ToBoard(m_drag.p2.x()), ToBoard(m_drag.p2.y())}};
}

// --- Ending ----------------------------------------------------------------------------

int CDisplayList::StopDragging() {
    m_drag.line_drag = false;
    // The prepared capacities, the angle, the side and the last position stay as they are; a later
    // drag with lines of its own prepares its array anew.
    m_drag.lines.clear();
    m_drag.ratlines.clear();
    m_drag.crosshair_mode = CROSSHAIR_OFF;
    m_drag.last_drawn_mode = 0;
    return 0;
}
