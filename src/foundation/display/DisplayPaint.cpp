// Painting of the display list: background, visible grid, the layers in drawing order and
// the origin mark.

#include "foundation/display/DisplayList.h"

#include "foundation/display/BandPainting.h"
#include "foundation/display/ElementGrid.h"
#include "foundation/display/ElementShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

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
           a.xc == b.xc && a.yc == b.yc && a.w == b.w && a.holew == b.holew &&
           a.radius == b.radius;
}

std::size_t same_pixels_hash(const dl_element& el) {
    std::uint64_t h = 0x9e3779b97f4a7c15u;
    for (const std::int64_t v : {std::int64_t{el.gtype}, std::int64_t{el.x}, std::int64_t{el.y},
                                 std::int64_t{el.x2}, std::int64_t{el.y2}, std::int64_t{el.w}})
        h = (h ^ std::uint64_t(v)) * 0x100000001b3u;
    return std::size_t(h ^ (h >> 29));
}

} // namespace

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

void CDisplayList::BeginBoard(QPainter& painter, const QRect& client) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setWorldTransform(GetWorldTransform());
    const QColor background(m_color[LAY_BACKGND]);
    painter.fillRect(QRectF(QPointF(m_map.org_x + client.left(), m_map.org_y + client.top()),
                            QPointF(m_map.max_x + client.left(), m_map.max_y + client.top()))
                         .normalized(),
                     background);
    PaintGrid(painter);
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

CDisplayList::WorldRows CDisplayList::BandRows(const QRect& band) const {
    // A pixel row shows the shapes that cross it. Sizes halved in world units and a one-pixel
    // pen may each reach a pixel further out (two pixels suffice in the tests): one to spare.
    constexpr double MARGIN_PIXELS = 3.0;
    const QTransform t = GetWorldTransform();
    const double top = band.top() - MARGIN_PIXELS;
    const double bottom = band.top() + band.height() + MARGIN_PIXELS;
    const double y1 = (top - t.dy()) / t.m22();
    const double y2 = (bottom - t.dy()) / t.m22();
    return {std::min(y1, y2), std::max(y1, y2)};
}

void CDisplayList::DrawBoardUnderHighlight(QImage& image, const QRect& client, const QRect& clip,
                                           const HighlightPredicate& highlighted,
                                           bool highlight_box_checked, int bands) const {
    // The elements are found, and each one's bands worked out, once, on every thread; then
    // each band paints those whose ink reaches into it, in the layer's order.
    const int from = MAX_LAYERS - 1;
    const int to = std::max(m_position_of_layer[LAY_HILITE] + 1, 1);
    std::vector<int> layers;
    for (int pos = from; pos >= to; --pos) {
        const int layer = m_layer_at_position[pos];
        if (layer != LAY_SELECTION && m_visible[layer])
            layers.push_back(layer);
    }
    const std::vector<QRect> band_rects = paint_bands(image, clip, bands);
    std::vector<WorldRows> band_rows;
    for (const QRect& band : band_rects)
        band_rows.push_back(BandRows(band));
    std::array<BandedLayer, MAX_LAYERS> banded = FindBandedElements(layers, band_rows);
    LeaveOutCoveredTwins(banded, layers);
    paint_in_bands(image, clip, bands, [&](QPainter& painter, const QRect& band) {
        const auto found = std::find(band_rects.begin(), band_rects.end(), band);
        const auto index = std::uint16_t(found - band_rects.begin());
        BeginBoard(painter, client);
        std::vector<const dl_element*> in_band;
        for (const int layer : layers) {
            const BandedLayer& all = banded[std::size_t(layer)];
            in_band.clear();
            for (std::size_t i = 0; i < all.spans.size(); ++i)
                if (all.spans[i].Holds(index))
                    in_band.push_back(all.elements[i]);
            PaintElements(painter, layer, in_band, highlighted, highlight_box_checked);
        }
    });
}

void CDisplayList::LeaveOutCoveredTwins(std::array<BandedLayer, MAX_LAYERS>& banded,
                                        const std::vector<int>& layers) {
    // A shape sets the same pixels as another of the same kind and geometry, whatever their
    // colours: the earlier of two such is painted over whole by the later, and is left out.
    // A pad on both copper layers and a via on every layer are painted once each, not two or
    // four times. Lines are cheap to paint, and many: they are not looked at.
    struct Slot {
        BandSpan* span = nullptr;
        const dl_element* el = nullptr;
        std::uint32_t hash = 0;
    };
    std::size_t shapes = 0;
    for (const int layer : layers)
        shapes += banded[std::size_t(layer)].shapes.size();
    std::size_t size = 16;
    while (size < 2 * shapes)
        size *= 2;
    std::vector<Slot> table(size);
    for (const int layer : layers) {
        BandedLayer& all = banded[std::size_t(layer)];
        for (const auto& [i, hash] : all.shapes) {
            const dl_element* el = all.elements[i];
            for (std::size_t at = hash & (size - 1);; at = (at + 1) & (size - 1)) {
                Slot& slot = table[at];
                if (!slot.el) {
                    slot = {&all.spans[i], el, hash};
                    break;
                }
                if (slot.hash == hash && same_pixels(*slot.el, *el)) {
                    *slot.span = BandSpan{};
                    slot = {&all.spans[i], el, hash};
                    break;
                }
            }
        }
    }
}

std::array<CDisplayList::BandedLayer, MAX_LAYERS>
CDisplayList::FindBandedElements(const std::vector<int>& layers,
                                 const std::vector<WorldRows>& band_rows) const {
    // The layers' elements are taken in pieces of this many, spread over the threads; each
    // piece keeps what it finds apart, and the pieces are joined in order.
    constexpr std::size_t PIECE = 4096;
    const WorldArea area{m_map.org_x, m_map.org_y, m_map.max_x, m_map.max_y};
    const ElementBox window{std::min(area.left, area.right), std::min(area.bottom, area.top),
                            std::max(area.left, area.right), std::max(area.bottom, area.top)};
    // Where the window is small the layer's index gives the elements near it; otherwise the
    // whole layer is walked.
    std::array<std::optional<std::vector<const dl_element*>>, MAX_LAYERS> near;
    struct Piece {
        int layer;
        std::size_t begin, end;
        BandedLayer found;
    };
    std::vector<Piece> pieces;
    for (const int layer : layers) {
        const ElementGrid& grid = *m_grids[layer];
        near[std::size_t(layer)] =
            grid.Query(window, std::int64_t(grid.OccupiedCells() / INDEXED_PAINT_SHARE));
        const std::size_t count = near[std::size_t(layer)] ? near[std::size_t(layer)]->size()
                                                           : m_layers[layer].elements.size();
        for (std::size_t i = 0; i < count; i += PIECE)
            pieces.push_back({layer, i, std::min(i + PIECE, count), {}});
    }
    run_on_threads(pieces.size(), [&](std::size_t n) {
        Piece& piece = pieces[n];
        const auto& candidates = near[std::size_t(piece.layer)];
        for (std::size_t i = piece.begin; i < piece.end; ++i) {
            const dl_element* el =
                candidates ? (*candidates)[i] : m_layers[piece.layer].elements[i];
            if (!el || !el->visible || !GetLayerVisible(el->visibility_layer) ||
                !element_in_view(*el, area))
                continue;
            BandSpan span;
            if (const std::optional<ElementBox> box = element_ink_box(*el))
                for (std::size_t b = 0; b < band_rows.size(); ++b) {
                    if (double(box->top) < band_rows[b].bottom ||
                        double(box->bottom) > band_rows[b].top)
                        continue;
                    if (span.first > span.last)
                        span.first = std::uint16_t(b);
                    span.last = std::uint16_t(b);
                }
            if (el->gtype != DL_LINE && span.first <= span.last)
                piece.found.shapes.emplace_back(std::uint32_t(piece.found.elements.size()),
                                                std::uint32_t(same_pixels_hash(*el)));
            piece.found.elements.push_back(el);
            piece.found.spans.push_back(span);
        }
    });
    std::array<BandedLayer, MAX_LAYERS> out;
    for (Piece& piece : pieces) {
        BandedLayer& layer = out[std::size_t(piece.layer)];
        const auto offset = std::uint32_t(layer.elements.size());
        for (const auto& [i, hash] : piece.found.shapes)
            layer.shapes.emplace_back(offset + i, hash);
        layer.elements.insert(layer.elements.end(), piece.found.elements.begin(),
                              piece.found.elements.end());
        layer.spans.insert(layer.spans.end(), piece.found.spans.begin(), piece.found.spans.end());
    }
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

void CDisplayList::PaintGrid(QPainter& painter) const {
    const double spacing = m_grid_spacing;
    if (!m_grid_on || !(spacing > 0.0) || spacing / m_map.world_per_pixel <= MIN_GRID_PIXELS ||
        !m_visible[LAY_VISIBLE_GRID])
        return;
    QPolygonF dots;
    const double x0 = std::trunc(m_map.org_x / spacing) * spacing;
    const double y0 = std::trunc(m_map.org_y / spacing) * spacing;
    for (int i = 0; x0 + i * spacing < m_map.max_x; ++i)
        for (int j = 0; y0 + j * spacing < m_map.max_y; ++j)
            dots << QPointF(std::trunc(x0 + i * spacing), std::trunc(y0 + j * spacing));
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
    PaintElements(painter, layer, GetPaintedElements(layer), highlighted, highlight_box_checked);
}

void CDisplayList::PaintElements(QPainter& painter, int layer,
                                 const std::vector<const dl_element*>& elements,
                                 const HighlightPredicate& highlighted,
                                 bool highlight_box_checked) const {
    const QColor normal(m_color[layer]);
    const bool may_dim = highlight_box_checked && highlighted && is_copper(layer);
    const QColor dim = may_dim ? quarter_color(m_color[layer]) : normal;
    ShapePaint paint{dim, QColor(m_color[LAY_BACKGND]), m_map.world_per_pixel};
    LineRun lines(m_map.world_per_pixel);
    for (const dl_element* el : elements) {
        paint.color = may_dim && highlighted(*el) ? normal : dim;
        if (el->gtype == DL_LINE) {
            lines.Add(painter, *el, paint.color);
            continue;
        }
        lines.Flush(painter);
        paint_element(painter, *el, paint);
    }
    lines.Flush(painter);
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
