// Painting the footprint view's panes (the layer list with its key hints and the function-key
// row), the status panes of the cursor and the active layer, and the drawing order that puts
// the active layer's copper on top.

#include "footprint_editor/FootprintView.h"

#include "footprint_editor/FootprintStatusText.h"
#include "project/CorvaneDoc.h"
#include "ui/FunctionKeyRow.h"
#include "ui/LeftPane.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("FootprintLayers", text);
}

/// The names the layer list shows, by footprint layer; the hole layer is named for what it
/// shows.
constexpr std::array<const char*, NUM_FOOTPRINT_LAYERS> LAYER_NAMES{
    QT_TRANSLATE_NOOP("FootprintLayers", "selection"),
    QT_TRANSLATE_NOOP("FootprintLayers", "background"),
    QT_TRANSLATE_NOOP("FootprintLayers", "visible grid"),
    QT_TRANSLATE_NOOP("FootprintLayers", "highlight"),
    QT_TRANSLATE_NOOP("FootprintLayers", "top silk"),
    QT_TRANSLATE_NOOP("FootprintLayers", "centroid"),
    QT_TRANSLATE_NOOP("FootprintLayers", "adhesive"),
    QT_TRANSLATE_NOOP("FootprintLayers", "drilled hole"),
    QT_TRANSLATE_NOOP("FootprintLayers", "top mask"),
    QT_TRANSLATE_NOOP("FootprintLayers", "top paste"),
    QT_TRANSLATE_NOOP("FootprintLayers", "bottom mask"),
    QT_TRANSLATE_NOOP("FootprintLayers", "bottom paste"),
    QT_TRANSLATE_NOOP("FootprintLayers", "top copper"),
    QT_TRANSLATE_NOOP("FootprintLayers", "inner"),
    QT_TRANSLATE_NOOP("FootprintLayers", "bottom"),
};

constexpr std::array<const char*, 3> LEGEND{
    QT_TRANSLATE_NOOP("FootprintLayers", "* Use numeric"),
    QT_TRANSLATE_NOOP("FootprintLayers", "keys to display"),
    QT_TRANSLATE_NOOP("FootprintLayers", "layer on top"),
};
/// The legend's first line, pixels from the top; the lines are a pane row apart.
constexpr int LEGEND_TOP = 220;

/// The function-key row shows F1 to F8.
constexpr int SHOWN_FUNCTION_KEYS = 8;

/// The layers at drawing positions 8 to 14 for each active copper layer: the active layer's
/// copper is painted last of the copper, and for the bottom its mask and paste come before
/// the top's.
struct LayerOrder {
    int active;
    std::array<int, 7> layers;
};
constexpr std::array<LayerOrder, 3> LAYER_ORDERS{{
    {FP_TOP_COPPER,
     {FP_TOP_MASK, FP_TOP_PASTE, FP_BOTTOM_MASK, FP_BOTTOM_PASTE, FP_TOP_COPPER, FP_INNER_COPPER,
      FP_BOTTOM_COPPER}},
    {FP_INNER_COPPER,
     {FP_TOP_MASK, FP_TOP_PASTE, FP_BOTTOM_MASK, FP_BOTTOM_PASTE, FP_INNER_COPPER, FP_TOP_COPPER,
      FP_BOTTOM_COPPER}},
    {FP_BOTTOM_COPPER,
     {FP_BOTTOM_MASK, FP_BOTTOM_PASTE, FP_TOP_MASK, FP_TOP_PASTE, FP_BOTTOM_COPPER, FP_TOP_COPPER,
      FP_INNER_COPPER}},
}};
constexpr int FIRST_ORDERED_POSITION = 8;

} // namespace

void CFootprintView::PaintPanes(QPainter& painter, bool clear) {
    FootprintViewState& s = m_state;
    LeftPaneContent pane;
    pane.width = LeftPaneWidth();
    for (int layer = 0; layer < NUM_FOOTPRINT_LAYERS; ++layer) {
        LeftPaneLayerRow row;
        const Rgb c = m_doc.GetFootprintLayerColor(layer);
        row.color = QColor(c.r, c.g, c.b);
        row.visible = m_doc.GetFootprintLayerVisible(layer);
        row.name = Tr(LAYER_NAMES[std::size_t(layer)]);
        if (layer >= FP_TOP_COPPER)
            row.key_hint = QStringLiteral("[%1*]").arg(layer - (FP_TOP_COPPER - 1));
        row.active = layer == s.m_activeLayer;
        pane.layers.push_back(row);
    }
    for (const char* line : LEGEND)
        pane.legend.push_back(Tr(line));
    pane.legend_top = LEGEND_TOP;
    const bool fill = clear || s.m_leftPaneInvalid;
    const int bottom_pane_top = height() - BottomPaneHeight();
    if (fill)
        painter.fillRect(QRect(0, bottom_pane_top, width(), BottomPaneHeight()), Qt::white);
    PaintLeftPane(painter, pane, bottom_pane_top, fill);
    s.m_leftPaneInvalid = false;
    DrawFunctionKeyRow(painter, height(), s.m_fkeyLabels, SHOWN_FUNCTION_KEYS);
}

void CFootprintView::ShowCursorPosition() {
    const Point p = m_state.m_lastCursorPoint;
    SetStatus(FP_STATUS_X, FootprintCursorText('X', p.x, m_state.m_units));
    SetStatus(FP_STATUS_Y, FootprintCursorText('Y', p.y, m_state.m_units));
}

void CFootprintView::SetActiveLayer(int layer) {
    if (layer < FP_TOP_COPPER || layer > FP_BOTTOM_COPPER)
        return;
    m_state.m_activeLayer = layer;
    m_state.m_leftPaneInvalid = true;
    ShowActiveLayer();
}

void CFootprintView::ShowActiveLayer() {
    SetStatus(FP_STATUS_LAYER, FootprintActiveLayerText(m_state.m_activeLayer));
    if (CDisplayList* dlist = DisplayList()) {
        const auto order =
            std::ranges::find(LAYER_ORDERS, m_state.m_activeLayer, &LayerOrder::active);
        if (order != LAYER_ORDERS.end()) {
            std::array<int, MAX_LAYERS> positions = dlist->GetDrawingOrder();
            // Each wanted layer is swapped into its position, so the table keeps every layer once.
            for (std::size_t k = 0; k < order->layers.size(); ++k) {
                const auto target = positions.begin() + FIRST_ORDERED_POSITION + std::ptrdiff_t(k);
                std::iter_swap(target, std::ranges::find(positions, order->layers[k]));
            }
            dlist->SetDrawingOrder(positions);
        }
    }
    InvalidateView();
}
