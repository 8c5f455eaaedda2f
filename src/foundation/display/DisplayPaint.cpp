// Painting of the display list: background, visible grid, the layers in drawing order and
// the origin mark.

#include "foundation/display/DisplayList.h"

#include "foundation/display/BandPainting.h"
#include "foundation/display/ElementGrid.h"
#include "foundation/display/ElementShapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QThread>

namespace {

/// The copper layers, which dim while a net is highlighted.
bool is_copper(int layer) {
    return layer >= LAY_TOP_COPPER && layer <= LAY_INNER16;
}

QColor quarter_color(QRgb c) {
    return QColor(qRed(c) >> 2, qGreen(c) >> 2, qBlue(c) >> 2);
}

/// A window is painted through the layer's index while it spans at most this share of the
/// cells that hold elements (a quarter); a wider one walks the whole layer, which is then
/// about as quick.
constexpr std::size_t INDEXED_PAINT_SHARE = 4;

/// The grid dots would be closer than this many pixels: no grid.
constexpr double MIN_GRID_PIXELS = 5.0;

/// The origin mark: ticks from 100 to 25 mil along the axes and a circle of 25 mil.
constexpr int ORIGIN_TICK_OUTER_NM = 2540000;
constexpr int ORIGIN_TICK_INNER_NM = 635000;

/// Consecutive lines of a layer that share a pen, given to the painter in one call: it strokes
/// them as it would one by one, without a pen of their own and a call for each.
class LineRun {
public:
    explicit LineRun(double world_per_pixel) : m_world_per_pixel(world_per_pixel) {}

    void Add(QPainter& painter, const dl_element& el, const QColor& color) {
        const std::int64_t width = PenWidth(el.w);
        if (!m_lines.empty() && (width != m_width || color != m_color))
            Flush(painter);
        m_width = width;
        m_color = color;
        m_lines.emplace_back(QPoint(el.x, el.y), QPoint(el.x2, el.y2));
    }

    void Flush(QPainter& painter) {
        if (m_lines.empty())
            return;
        painter.setPen(world_pen(m_color, double(m_width), m_world_per_pixel));
        painter.drawLines(m_lines.data(), int(m_lines.size()));
        m_lines.clear();
    }

private:
    /// The width that tells pens apart: world_pen draws every line of at most a pixel alike.
    std::int64_t PenWidth(std::int32_t w) const {
        const std::int64_t width = std::abs(std::int64_t{w});
        return world_pen_is_pixel(double(width), m_world_per_pixel) ? 0 : width;
    }

    double m_world_per_pixel;
    std::vector<QLine> m_lines;
    std::int64_t m_width = 0;
    QColor m_color;
};

/// Whether two elements set the same pixels, colours aside: the same kind and geometry.
bool same_pixels(const dl_element& a, const dl_element& b) {
    return a.gtype == b.gtype && a.x == b.x && a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.xc == b.xc && a.yc == b.yc && a.w == b.w && a.holew == b.holew && a.radius == b.radius;
}

std::size_t same_pixels_hash(const dl_element& el) {
    std::uint64_t h = 0x9e3779b97f4a7c15u;
    for (const std::int64_t v : {std::int64_t{el.gtype}, std::int64_t{el.x}, std::int64_t{el.y},
                                 std::int64_t{el.x2}, std::int64_t{el.y2}, std::int64_t{el.w}})
        h = (h ^ std::uint64_t(v)) * 0x100000001b3u;
    return std::size_t(h ^ (h >> 29));
}

/// A stretch of the world's x or y.
struct Range {
    double low, high;
};

/// Whether both ends of the ranges grow from each to the next.
bool rising(const std::vector<Range>& ranges) {
    for (std::size_t i = 1; i < ranges.size(); ++i)
        if (ranges[i].low < ranges[i - 1].low || ranges[i].high < ranges[i - 1].high)
            return false;
    return true;
}

/// The ranges first .. end - 1 that the stretch from `low` to `high` meets: found by halving
/// where the ranges rise, otherwise from the first to the last that it meets.
std::pair<std::size_t, std::size_t> ranges_met(const std::vector<Range>& ranges, bool rise,
                                               double low, double high) {
    const std::size_t n = ranges.size();
    if (rise) {
        // The first range from which on `past` holds, n when none.
        const auto first_past = [&](const auto& past) {
            std::size_t from = 0, to = n;
            while (from < to) {
                const std::size_t mid = (from + to) / 2;
                if (past(ranges[mid]))
                    to = mid;
                else
                    from = mid + 1;
            }
            return from;
        };
        const std::size_t first = first_past([&](const Range& r) { return !(low > r.high); });
        const std::size_t end = first_past([&](const Range& r) { return high < r.low; });
        return {first, std::max(first, end)};
    }
    std::size_t first = n, end = n;
    for (std::size_t i = 0; i < n; ++i)
        if (!(high < ranges[i].low || low > ranges[i].high)) {
            first = std::min(first, i);
            end = i + 1;
        }
    return {std::min(first, end), end};
}

/// Which of `shares` shares of the hashes a hash falls in: twins fall in one.
std::size_t twin_share(std::uint32_t hash, std::size_t shares) {
    return std::size_t((std::uint64_t{hash} * shares) >> 32);
}

/// The rows and columns of bands that an element's ink reaches.
struct Reach {
    std::uint16_t first_row = 0, end_row = 0, first_column = 0, end_column = 0;
};

/// The elements lie all over memory: a walk over many asks for each this many places ahead
/// of its turn, so that it has arrived from memory when its turn comes.
constexpr std::size_t AHEAD = 16;

/// Asks for the part of an element that finding and painting it reads.
void ask_for(const dl_element& el) {
    __builtin_prefetch(&el.visible);
    __builtin_prefetch(&el.visibility_layer);
}

} // namespace

template <typename Elements>
void CDisplayList::PaintElements(QPainter& painter, int layer, const Elements& elements,
                                 const HighlightPredicate& highlighted,
                                 bool highlight_box_checked) const {
    const QColor normal(m_color[layer]);
    const bool may_dim = highlight_box_checked && highlighted && is_copper(layer);
    const QColor dim = may_dim ? quarter_color(m_color[layer]) : normal;
    ShapePaint paint{dim, QColor(m_color[LAY_BACKGND]), m_map.world_per_pixel};
    LineRun lines(m_map.world_per_pixel);
    elements([&](const dl_element& el) {
        paint.color = may_dim && highlighted(el) ? normal : dim;
        if (el.gtype == DL_LINE) {
            lines.Add(painter, el, paint.color);
            return;
        }
        lines.Flush(painter);
        paint_element(painter, el, paint);
    });
    lines.Flush(painter);
}

void CDisplayList::Draw(QPainter& painter, const QRect& client,
                        const HighlightPredicate& highlighted, bool highlight_box_checked) const {
    DrawBoard(painter, client, highlighted, highlight_box_checked);
    DrawDragImage(painter);
}

void CDisplayList::DrawBoard(QPainter& painter, const QRect& client,
                             const HighlightPredicate& highlighted,
                             bool highlight_box_checked) const {
    DrawBoardUnderHighlight(painter, client, highlighted, highlight_box_checked);
    DrawHighlight(painter, highlighted, highlight_box_checked);
}

void CDisplayList::BeginBoard(QPainter& painter, const QRect& client,
                              const std::optional<WorldBox>& box) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setWorldTransform(GetWorldTransform());
    const QColor background(m_color[LAY_BACKGND]);
    painter.fillRect(QRectF(QPointF(m_map.org_x + client.left(), m_map.org_y + client.top()),
                            QPointF(m_map.max_x + client.left(), m_map.max_y + client.top()))
                         .normalized(),
                     background);
    PaintGrid(painter, box);
}

void CDisplayList::DrawBoardUnderHighlight(QPainter& painter, const QRect& client,
                                           const HighlightPredicate& highlighted,
                                           bool highlight_box_checked) const {
    painter.save();
    BeginBoard(painter, client);
    PaintLayers(painter, MAX_LAYERS - 1, m_position_of_layer[LAY_HILITE] + 1, highlighted,
                highlight_box_checked);
    painter.restore();
}

CDisplayList::WorldBox CDisplayList::BandBox(const QRect& band) const {
    // A pixel shows the shapes that cross it. Sizes halved in world units and a one-pixel
    // pen may each reach a pixel further out (two pixels suffice in the tests): one to spare.
    constexpr double MARGIN_PIXELS = 3.0;
    const QTransform t = GetWorldTransform();
    const double left = band.left() - MARGIN_PIXELS;
    const double right = band.left() + band.width() + MARGIN_PIXELS;
    const double top = band.top() - MARGIN_PIXELS;
    const double bottom = band.top() + band.height() + MARGIN_PIXELS;
    const double x1 = (left - t.dx()) / t.m11();
    const double x2 = (right - t.dx()) / t.m11();
    const double y1 = (top - t.dy()) / t.m22();
    const double y2 = (bottom - t.dy()) / t.m22();
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void CDisplayList::DrawBoardUnderHighlight(QImage& image, const QRect& client, const QRect& clip,
                                           const HighlightPredicate& highlighted,
                                           bool highlight_box_checked, int bands) const {
    // The elements are found, and sorted into the bands their ink reaches, once, on every
    // thread; then each band paints its own, layer by layer in the layers' order.
    const int from = MAX_LAYERS - 1;
    const int to = std::max(m_position_of_layer[LAY_HILITE] + 1, 1);
    std::vector<int> layers;
    for (int pos = from; pos >= to; --pos) {
        const int layer = m_layer_at_position[pos];
        if (layer != LAY_SELECTION && m_visible[layer])
            layers.push_back(layer);
    }
    // The board is painted without antialiasing: its bands may be rectangles.
    const std::vector<QRect> band_rects = paint_bands(image, clip, bands, BandCut::Rectangles);
    std::vector<WorldBox> band_boxes;
    for (const QRect& band : band_rects)
        band_boxes.push_back(BandBox(band));
    const auto columns =
        std::size_t(std::count_if(band_rects.begin(), band_rects.end(), [&](const QRect& band) {
            return band.top() == band_rects.front().top();
        }));
    BandedElements found = FindBandedElements(layers, band_boxes, columns);
    LeaveOutCoveredTwins(found);
    const auto paint_band = [&](QPainter& painter, const QRect& band) {
        const auto at = std::find(band_rects.begin(), band_rects.end(), band);
        const auto index = std::size_t(at - band_rects.begin());
        BeginBoard(painter, client, band_boxes[index]);
        const std::vector<BandedPiece>& pieces = found.pieces;
        for (std::size_t p = 0; p < pieces.size();) {
            const int layer = pieces[p].layer;
            // The layer's pieces follow one another; p moves on past them.
            const auto each = [&](const auto& paint) {
                for (; p < pieces.size() && pieces[p].layer == layer; ++p) {
                    const BandedPiece& piece = pieces[p];
                    const std::uint16_t* const end =
                        piece.positions.data() + piece.band_begin[index + 1];
                    for (const std::uint16_t* k = piece.positions.data() + piece.band_begin[index];
                         k != end; ++k) {
                        if (end - k > std::ptrdiff_t(AHEAD))
                            ask_for(*piece.elements[k[AHEAD]]);
                        if (!piece.covered[*k])
                            paint(*piece.elements[*k]);
                    }
                }
            };
            PaintElements(painter, layer, each, highlighted, highlight_box_checked);
        }
    };
    // The busiest bands first, so that no thread starts on one of them when the others are
    // nearly done.
    std::vector<std::size_t> load(band_rects.size(), 0);
    for (const BandedPiece& piece : found.pieces)
        for (std::size_t b = 0; b < load.size(); ++b)
            load[b] += piece.band_begin[b + 1] - piece.band_begin[b];
    std::vector<std::size_t> order(band_rects.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return load[a] > load[b]; });
    paint_in_bands(image, clip, bands, BandCut::Rectangles, paint_band, order);
}

void CDisplayList::LeaveOutCoveredTwins(BandedElements& found) {
    // A shape sets the same pixels as another of the same kind and geometry, whatever their
    // colours: the earlier of two such is painted over whole by the later, and is left out.
    // A pad on both copper layers and a via on every layer are painted once each, not two or
    // four times. Lines are cheap to paint, and many: they are not looked at. Twins share
    // their hash, so each thread finds those of its share of the hashes, in painting order.
    struct Slot {
        std::uint8_t* covered = nullptr;
        const dl_element* el = nullptr;
        std::uint32_t hash = 0;
    };
    std::vector<BandedPiece>& pieces = found.pieces;
    run_on_threads(found.shares, [&](std::size_t share) {
        std::size_t shapes = 0;
        for (const BandedPiece& piece : pieces)
            shapes += piece.share_begin[share + 1] - piece.share_begin[share];
        std::size_t size = 16;
        while (size < 2 * shapes)
            size *= 2;
        std::vector<Slot> table(size);
        for (BandedPiece& piece : pieces)
            for (std::uint32_t k = piece.share_begin[share]; k < piece.share_begin[share + 1];
                 ++k) {
                const auto [pos, hash] = piece.shapes[k];
                const dl_element* el = piece.elements[pos];
                for (std::size_t at = hash & (size - 1);; at = (at + 1) & (size - 1)) {
                    Slot& slot = table[at];
                    if (!slot.el) {
                        slot = {&piece.covered[pos], el, hash};
                        break;
                    }
                    if (slot.hash == hash && same_pixels(*slot.el, *el)) {
                        *slot.covered = 1;
                        slot = {&piece.covered[pos], el, hash};
                        break;
                    }
                }
            }
    });
}

CDisplayList::BandedElements
CDisplayList::FindBandedElements(const std::vector<int>& layers,
                                 const std::vector<WorldBox>& band_boxes,
                                 std::size_t columns) const {
    // The layers' elements are taken in pieces of this many, spread over the threads; each
    // piece keeps what it finds apart, and the bands read the pieces in order.
    constexpr std::size_t PIECE = 4096;
    const WorldArea area{m_map.org_x, m_map.org_y, m_map.max_x, m_map.max_y};
    const ElementBox window{std::min(area.left, area.right), std::min(area.bottom, area.top),
                            std::max(area.left, area.right), std::max(area.bottom, area.top)};
    // Where the window is small the layer's index gives the elements near it; otherwise the
    // whole layer is walked.
    FileWaitingElements();
    BandedElements out;
    out.shares = std::size_t(std::max(QThread::idealThreadCount(), 1));
    for (const int layer : layers) {
        const ElementGrid& grid = *m_grids[layer];
        auto& near = out.near[std::size_t(layer)];
        near = grid.Query(window, std::int64_t(grid.OccupiedCells() / INDEXED_PAINT_SHARE));
        const std::span<const dl_element* const> candidates =
            near ? std::span<const dl_element* const>(*near)
                 : std::span<const dl_element* const>(m_layers[layer].elements.data(),
                                                      m_layers[layer].elements.size());
        for (std::size_t i = 0; i < candidates.size(); i += PIECE) {
            BandedPiece& piece = out.pieces.emplace_back();
            piece.layer = layer;
            piece.elements = candidates.subspan(i, std::min(PIECE, candidates.size() - i));
        }
    }
    // The bands' rows go down the image, and so down the board, as the world's y grows
    // upward; their columns go right.
    const std::size_t bands = band_boxes.size();
    const std::size_t rows = columns ? bands / columns : 0;
    std::vector<Range> ys(rows), xs(columns);
    for (std::size_t r = 0; r < rows; ++r)
        ys[rows - 1 - r] = {band_boxes[r * columns].bottom, band_boxes[r * columns].top};
    for (std::size_t c = 0; c < columns; ++c)
        xs[c] = {band_boxes[c].left, band_boxes[c].right};
    const bool ys_rise = rising(ys), xs_rise = rising(xs);
    run_on_threads(out.pieces.size(), [&](std::size_t n) {
        BandedPiece& piece = out.pieces[n];
        std::vector<Reach> reach(piece.elements.size());
        piece.band_begin.assign(bands + 1, 0);
        for (std::size_t pos = 0; pos < piece.elements.size(); ++pos) {
            if (pos + AHEAD < piece.elements.size())
                if (const dl_element* later = piece.elements[pos + AHEAD])
                    ask_for(*later);
            const dl_element* el = piece.elements[pos];
            if (!el || !el->visible || !GetLayerVisible(el->visibility_layer) ||
                !element_in_view(*el, area))
                continue;
            const std::optional<ElementBox> box = element_ink_box(*el);
            if (!box)
                continue;
            const auto [low_row, high_row] =
                ranges_met(ys, ys_rise, double(box->bottom), double(box->top));
            const auto [first_column, end_column] =
                ranges_met(xs, xs_rise, double(box->left), double(box->right));
            if (low_row == high_row || first_column == end_column)
                continue;
            const Reach r{std::uint16_t(rows - high_row), std::uint16_t(rows - low_row),
                          std::uint16_t(first_column), std::uint16_t(end_column)};
            reach[pos] = r;
            for (std::size_t row = r.first_row; row < r.end_row; ++row)
                for (std::size_t c = r.first_column; c < r.end_column; ++c)
                    ++piece.band_begin[row * columns + c + 1];
            if (el->gtype != DL_LINE)
                piece.shapes.emplace_back(std::uint16_t(pos), std::uint32_t(same_pixels_hash(*el)));
        }
        for (std::size_t b = 0; b < bands; ++b)
            piece.band_begin[b + 1] += piece.band_begin[b];
        piece.positions.resize(piece.band_begin[bands]);
        std::vector<std::uint32_t> next(piece.band_begin.begin(), piece.band_begin.end() - 1);
        for (std::size_t pos = 0; pos < reach.size(); ++pos)
            for (std::size_t row = reach[pos].first_row; row < reach[pos].end_row; ++row)
                for (std::size_t c = reach[pos].first_column; c < reach[pos].end_column; ++c)
                    piece.positions[next[row * columns + c]++] = std::uint16_t(pos);
        piece.covered.assign(piece.elements.size(), 0);
        // The shapes by share of their hashes, in order within each.
        piece.share_begin.assign(out.shares + 1, 0);
        for (const auto& [pos, hash] : piece.shapes)
            ++piece.share_begin[twin_share(hash, out.shares) + 1];
        for (std::size_t k = 0; k < out.shares; ++k)
            piece.share_begin[k + 1] += piece.share_begin[k];
        std::vector<std::pair<std::uint16_t, std::uint32_t>> by_share(piece.shapes.size());
        std::vector<std::uint32_t> at(piece.share_begin.begin(), piece.share_begin.end() - 1);
        for (const auto& shape : piece.shapes)
            by_share[at[twin_share(shape.second, out.shares)]++] = shape;
        piece.shapes = std::move(by_share);
    });
    return out;
}

void CDisplayList::DrawBoard(QImage& image, const QRect& client, const QRect& clip,
                             const HighlightPredicate& highlighted, bool highlight_box_checked,
                             int bands) const {
    DrawBoardUnderHighlight(image, client, clip, highlighted, highlight_box_checked, bands);
    QPainter painter(&image);
    painter.setClipRect(clip);
    DrawHighlight(painter, highlighted, highlight_box_checked);
}

void CDisplayList::DrawHighlight(QPainter& painter, const HighlightPredicate& highlighted,
                                 bool highlight_box_checked) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setWorldTransform(GetWorldTransform());
    PaintLayers(painter, m_position_of_layer[LAY_HILITE], 1, highlighted, highlight_box_checked);
    PaintOriginMark(painter);
    painter.restore();
}

void CDisplayList::PaintLayers(QPainter& painter, int from, int to,
                               const HighlightPredicate& highlighted,
                               bool highlight_box_checked) const {
    // Position 0 is never painted.
    for (int pos = from; pos >= std::max(to, 1); --pos) {
        const int layer = m_layer_at_position[pos];
        if (layer != LAY_SELECTION && m_visible[layer])
            PaintLayer(painter, layer, highlighted, highlight_box_checked);
    }
}

void CDisplayList::PaintGrid(QPainter& painter, const std::optional<WorldBox>& box) const {
    const double spacing = m_grid_spacing;
    if (!m_grid_on || !(spacing > 0.0) || spacing / m_map.world_per_pixel <= MIN_GRID_PIXELS ||
        !m_visible[LAY_VISIBLE_GRID])
        return;
    QPolygonF dots;
    const double x0 = std::trunc(m_map.org_x / spacing) * spacing;
    const double y0 = std::trunc(m_map.org_y / spacing) * spacing;
    for (int i = 0; x0 + i * spacing < m_map.max_x; ++i) {
        const double x = std::trunc(x0 + i * spacing);
        if (box && (x < box->left || x > box->right))
            continue;
        for (int j = 0; y0 + j * spacing < m_map.max_y; ++j) {
            const double y = std::trunc(y0 + j * spacing);
            if (!box || (y >= box->bottom && y <= box->top))
                dots << QPointF(x, y);
        }
    }
    painter.setPen(QPen(QColor(m_color[LAY_VISIBLE_GRID]), 0));
    painter.drawPoints(dots);
}

std::vector<const dl_element*> CDisplayList::GetPaintedElements(int layer) const {
    std::vector<const dl_element*> out;
    if (layer < 0 || layer >= MAX_LAYERS)
        return out;
    const WorldArea area{m_map.org_x, m_map.org_y, m_map.max_x, m_map.max_y};
    auto painted = [&](const dl_element& el) {
        return el.visible && GetLayerVisible(el.visibility_layer) && element_in_view(el, area);
    };
    FileWaitingElements();
    const ElementGrid& grid = *m_grids[layer];
    const ElementBox window{std::min(area.left, area.right), std::min(area.bottom, area.top),
                            std::max(area.left, area.right), std::max(area.bottom, area.top)};
    if (auto near = grid.Query(window, std::int64_t(grid.OccupiedCells() / INDEXED_PAINT_SHARE))) {
        for (const dl_element* el : *near)
            if (painted(*el))
                out.push_back(el);
        return out;
    }
    for (const dl_element* el : m_layers[layer].elements)
        if (el && painted(*el))
            out.push_back(el);
    return out;
}

void CDisplayList::PaintLayer(QPainter& painter, int layer, const HighlightPredicate& highlighted,
                              bool highlight_box_checked) const {
    const std::vector<const dl_element*> elements = GetPaintedElements(layer);
    const auto each = [&](const auto& paint) {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (i + AHEAD < elements.size())
                ask_for(*elements[i + AHEAD]);
            paint(*elements[i]);
        }
    };
    PaintElements(painter, layer, each, highlighted, highlight_box_checked);
}

void CDisplayList::PaintOriginMark(QPainter& painter) const {
    const int outer = ORIGIN_TICK_OUTER_NM / m_scale;
    const int inner = ORIGIN_TICK_INNER_NM / m_scale;
    painter.setPen(QPen(QColor(m_color[LAY_VISIBLE_GRID]), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPoint(-outer, 0), QPoint(-inner, 0));
    painter.drawLine(QPoint(outer, 0), QPoint(inner, 0));
    painter.drawLine(QPoint(0, -outer), QPoint(0, -inner));
    painter.drawLine(QPoint(0, outer), QPoint(0, inner));
    painter.drawEllipse(QPointF(0, 0), inner, inner);
}
