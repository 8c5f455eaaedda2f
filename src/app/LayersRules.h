#pragma once
// The rules of the layers dialog, apart from its window: one row for each of the board
// layers 0 to 27 with its colour, and a visibility box from layer 2 on; the boxes of layers
// the project does not use are greyed. OK writes the boxes and colours back.

#include "project/ProjectOptions.h"

#include <array>

/// The dialog shows the layers 0 to 27: the fixed ones and all fourteen inner layers.
inline constexpr int NUM_LAYER_DIALOG_ROWS = 28;

/// The label of a row: "Selection", "Background", ..., "Bottom Copper", then "Inner 1" to
/// "Inner 14" (untranslated; the dialog translates it).
std::string LayerRowLabel(int layer);

/// Selection and background are always shown and have no visibility box.
inline bool HasVisibilityBox(int layer) {
    return layer >= 2;
}
/// A box can be changed only for a layer the project uses.
inline bool IsVisibilityBoxEnabled(int layer, int layers_in_use) {
    return HasVisibilityBox(layer) && layer < layers_in_use;
}

/// The dialog's working copy of the table.
struct LayersForm {
    std::array<Rgb, NUM_LAYER_DIALOG_ROWS> colors{};
    std::array<bool, NUM_LAYER_DIALOG_ROWS> visible{};
};

LayersForm OpenLayersForm(const LayerTable& layers);
/// OK: the visibility of layers 2 to 27 and the colours of layers 0 to 27 go back.
void ApplyLayersForm(const LayersForm& form, LayerTable& layers);
