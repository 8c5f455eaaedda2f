#pragma once
// The rules of the change-layer dialog, apart from its window: which copper layers it
// offers, which it shows first, which scopes the opener allows, and the check that the
// chosen layer is one the board has.

#include <optional>
#include <vector>

/// Which segments take the layer; the values are those the dialog has always returned.
enum class LayerScope : int { Segment = 0, Trace = 1, Net = 2 };

struct ChangeLayerInput {
    LayerScope target = LayerScope::Segment; ///< what the dialog was opened for
    int current_layer = 0;                   ///< below 12 (a ratline): the first copper layer
    int copper_layers = 2;
};

struct ChangeLayerChoice {
    int layer = 0; ///< a copper layer, 12 and up
    LayerScope scope = LayerScope::Segment;
    friend bool operator==(const ChangeLayerChoice&, const ChangeLayerChoice&) = default;
};

/// The board layers offered, in list order: 12 to 12 + copper layers - 1.
std::vector<int> ChangeLayerChoices(int copper_layers);
/// The list entry shown first.
int InitialLayerEntry(const ChangeLayerInput& input);
/// The scopes the dialog offers: the opener's and the wider ones.
bool ScopeOffered(LayerScope target, LayerScope scope);
/// Whether OK may return the choice: a layer the board has and an offered scope.
bool IsChangeLayerChoiceValid(const ChangeLayerInput& input, const ChangeLayerChoice& choice);
