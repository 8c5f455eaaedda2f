// The rules of the change-layer dialog.

#include "board_editor/dialogs/ChangeLayerRules.h"

#include "foundation/display/DisplayList.h"

// A count of zero or less gives an empty list.
std::vector<int> ChangeLayerChoices(int copper_layers) {
    std::vector<int> layers;
    for (int i = 0; i < copper_layers; ++i)
        layers.push_back(LAY_TOP_COPPER + i);
    return layers;
}

// With four copper layers, layer 14 opens at entry 2; with two it lies past the end and opens at
// entry 0.
int InitialLayerEntry(const ChangeLayerInput& input) {
    const int entry = input.current_layer - LAY_TOP_COPPER;
    return entry >= 0 && entry < input.copper_layers ? entry : 0;
}

// Comparing numbers works because LayerScope is numbered from the narrowest scope to the widest.
bool ScopeOffered(LayerScope target, LayerScope scope) {
    return static_cast<int>(scope) >= static_cast<int>(target);
}

bool IsChangeLayerChoiceValid(const ChangeLayerInput& input, const ChangeLayerChoice& choice) {
    return choice.layer >= LAY_TOP_COPPER && choice.layer < LAY_TOP_COPPER + input.copper_layers &&
           ScopeOffered(input.target, choice.scope);
}
