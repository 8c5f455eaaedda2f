/*
 * Supplies the row labels of the layers dialog and copies colours and visibility between the layer
 * table and the form. OpenLayersForm takes both values for every row, and ApplyLayersForm writes
 * them back with one exception, the visibility of rows without a box.
 */
#include "app/LayersRules.h"

#include <QtGlobal>

#include <fmt/format.h>

namespace {

constexpr int FIRST_INNER_LAYER = 14;

// The position is the layer number, and the array's size ties the table to the first inner layer.
constexpr std::array<const char*, FIRST_INNER_LAYER> FIXED_ROW_LABELS{
    QT_TRANSLATE_NOOP("CDlgLayers", "Selection"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Background"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Visible Grid"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Highlight"),
    QT_TRANSLATE_NOOP("CDlgLayers", "DRC error"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Board Outline"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Ratline"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Top Silkscreen"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Bottom Silkscreen"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Top solder mask opening"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Bottom solder mask opening"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Drilled hole"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Top Copper"),
    QT_TRANSLATE_NOOP("CDlgLayers", "Bottom Copper"),
};

} // namespace

std::string LayerRowLabel(int layer) {
    if (layer >= 0 && layer < FIRST_INNER_LAYER)
        return FIXED_ROW_LABELS[static_cast<std::size_t>(layer)];
    // Counts the inner layers from 1: layer 20 gives 20 - 14 + 1, "Inner 7".
    return fmt::format("Inner {}", layer - FIRST_INNER_LAYER + 1);
}

LayersForm OpenLayersForm(const LayerTable& layers) {
    LayersForm form;
    for (int layer = 0; layer < NUM_LAYER_DIALOG_ROWS; ++layer) {
        form.colors[layer] = layers[layer].color;
        form.visible[layer] = layers[layer].visible;
    }
    return form;
}

void ApplyLayersForm(const LayersForm& form, LayerTable& layers) {
    for (int layer = 0; layer < NUM_LAYER_DIALOG_ROWS; ++layer) {
        // Layers 0 and 1 keep the visibility the table already has, though their colours below are
        // written like the others.
        if (HasVisibilityBox(layer))
            layers[layer].visible = form.visible[layer];
        layers[layer].color = form.colors[layer];
    }
}
