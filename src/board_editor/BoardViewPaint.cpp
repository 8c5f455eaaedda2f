// Painting the board view: the left pane (layers, selection mask, legend), the function-key
// row and the board through the display list.

#include "board_editor/BoardView.h"

#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"
#include "ui/FunctionKeyRow.h"
#include "ui/LeftPane.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

/// The texts of this file, in the translation context "BoardLayers".
struct PaintText {
    Q_DECLARE_TR_FUNCTIONS(BoardLayers)
};

/// The names the layer list shows, by board layer.
constexpr std::array<const char*, 14> FIXED_LAYER_NAMES{
    QT_TRANSLATE_NOOP("BoardLayers", "selection"),
    QT_TRANSLATE_NOOP("BoardLayers", "background"),
    QT_TRANSLATE_NOOP("BoardLayers", "visible grid"),
    QT_TRANSLATE_NOOP("BoardLayers", "highlight"),
    QT_TRANSLATE_NOOP("BoardLayers", "DRC error"),
    QT_TRANSLATE_NOOP("BoardLayers", "board outline"),
    QT_TRANSLATE_NOOP("BoardLayers", "rat line"),
    QT_TRANSLATE_NOOP("BoardLayers", "top silk"),
    QT_TRANSLATE_NOOP("BoardLayers", "bottom silk"),
    QT_TRANSLATE_NOOP("BoardLayers", "top sm cutout"),
    QT_TRANSLATE_NOOP("BoardLayers", "bot sm cutout"),
    QT_TRANSLATE_NOOP("BoardLayers", "drilled hole"),
    QT_TRANSLATE_NOOP("BoardLayers", "top copper"),
    QT_TRANSLATE_NOOP("BoardLayers", "bottom"),
};

// Indexed by bit number of m_selMaskBits, so the order is fixed: a click on mask row i toggles bit
// 1 << i, and PaintPanes reads the same bit to draw the row.
constexpr std::array<const char*, NUM_SEL_MASKS> MASK_NAMES{
    QT_TRANSLATE_NOOP("BoardLayers", "parts"),
    QT_TRANSLATE_NOOP("BoardLayers", "ref des"),
    QT_TRANSLATE_NOOP("BoardLayers", "value"),
    QT_TRANSLATE_NOOP("BoardLayers", "pins"),
    QT_TRANSLATE_NOOP("BoardLayers", "traces/ratlines"),
    QT_TRANSLATE_NOOP("BoardLayers", "vertices/vias"),
    QT_TRANSLATE_NOOP("BoardLayers", "copper areas"),
    QT_TRANSLATE_NOOP("BoardLayers", "text"),
    QT_TRANSLATE_NOOP("BoardLayers", "sm cutouts"),
    QT_TRANSLATE_NOOP("BoardLayers", "board outline"),
    QT_TRANSLATE_NOOP("BoardLayers", "DRC errors"),
};

// Numbers past the end of the table are inner copper layers, counted from LAY_BOTTOM_COPPER: one
// above it reads "inner 1", the layer that LayerOfKey gives for the second routing key.
QString LayerDisplayName(int layer) {
    if (layer >= 0 && layer < int(FIXED_LAYER_NAMES.size()))
        return PaintText::tr(FIXED_LAYER_NAMES[std::size_t(layer)]);
    return PaintText::tr("inner %1").arg(layer - LAY_BOTTOM_COPPER);
}

} // namespace

QString BoardLayerDisplayName(int layer) {
    return LayerDisplayName(layer);
}

// Rows follow the copper from top to bottom, while layer numbers put bottom copper right after top
// copper. The last row therefore maps to bottom copper and the rows between skip over its number:
// with four copper layers the rows read top copper, inner 1, inner 2, bottom. With a single copper
// layer the last row stays top copper.
int BoardLayerOfRow(int r, int layers) {
    const bool several_copper = layers - NUM_FIXED_BOARD_LAYERS > 1;
    if (several_copper && r == layers - 1)
        return LAY_BOTTOM_COPPER;
    return r <= LAY_TOP_COPPER ? r : r + 1;
}

void CCorvaneView::PaintPanes(QPainter& painter, bool clear) {
    BoardViewState& s = m_state;
    const int rows = m_doc.Options().NumBoardLayers();
    LeftPaneContent pane;
    pane.width = LeftPaneWidth();
    for (int r = 0; r < rows; ++r) {
        const int layer = BoardLayerOfRow(r, rows);
        LeftPaneLayerRow row;
        const Rgb c = m_doc.GetLayerColor(layer);
        row.color = QColor(c.r, c.g, c.b);
        row.visible = m_doc.GetLayerVisible(layer);
        row.name = LayerDisplayName(layer);
        // The key is picked by row, not by layer number, so the bottom layer shows the last key in
        // use, just as LayerOfKey reads it. The star points to the legend below the mask.
        if (layer >= LAY_TOP_COPPER)
            row.key_hint = QStringLiteral("[%1*]").arg(
                QChar(ROUTING_LAYER_KEYS[std::size_t(r - LAY_TOP_COPPER)]));
        row.active = layer == s.m_activeLayer;
        pane.layers.push_back(row);
    }
    pane.mask_caption = PaintText::tr("SELECTION MASK");
    for (int i = 0; i < NUM_SEL_MASKS; ++i)
        pane.mask.push_back(
            {PaintText::tr(MASK_NAMES[std::size_t(i)]), (s.m_selMaskBits & (1 << i)) != 0});
    pane.legend = {PaintText::tr("* Use these"), PaintText::tr("keys to change"),
                   PaintText::tr("routing layer")};

    const int bottom_pane_top = height() - BottomPaneHeight();
    // The flag is set when a click changes a layer's visibility or the mask. Both this fill and
    // PaintLeftPane need it, so it is cleared only after them.
    if (clear || s.m_leftPaneInvalid)
        painter.fillRect(QRect(0, bottom_pane_top, width(), BottomPaneHeight()), Qt::white);
    PaintLeftPane(painter, pane, bottom_pane_top, clear || s.m_leftPaneInvalid);
    s.m_leftPaneInvalid = false;
    DrawFunctionKeyRow(painter, height(), s.m_fkeyLabels, NUM_SHOWN_FUNCTION_KEYS);
}

bool CCorvaneView::ShowsBoard() const {
    return DisplayList() != nullptr && m_doc.IsProjectOpen();
}

// With no net selected, bright stays empty. Otherwise the test captures the net's pointer, and the
// same pointer serves as the key that tells one selection from another.
DisplayCanvas::BoardDimming CCorvaneView::Dimming() const {
    const cnet* net = m_state.m_selNet;
    BoardDimming dimming{.highlight_box_checked = m_highlight_box, .key = net};
    if (net)
        dimming.bright = [net](const dl_element& el) {
            if (el.m_id.type == ID_NET)
                return el.ptr == net;
            // A pad's element points to its part, not to a net, so the net is found through the
            // pin index, which is checked against the part's pin list first.
            if (el.m_id.type == ID_PART && el.m_id.st == PART_PAD && el.ptr) {
                const auto* part = static_cast<const cpart*>(el.ptr);
                const int pin = el.m_id.i;
                return pin >= 0 && std::size_t(pin) < part->m_arrPartPins.size() &&
                       part->m_arrPartPins[std::size_t(pin)].net == net;
            }
            return false;
        };
    return dimming;
}

// Dimming reads this flag when asked, so the view must be repainted for a change to show.
void CCorvaneView::SetHighlightBoxChecked(bool checked) {
    m_highlight_box = checked;
    InvalidateView();
}
