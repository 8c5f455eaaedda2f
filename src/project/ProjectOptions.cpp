// The board layer names and the default colours of both layer tables.

#include "project/ProjectOptions.h"

namespace {

// Two constant tables indexed by layer number feed three functions without state: one looks up a
// name, the others build a new LayerTable by value. The board and footprint tables agree only in
// slots 0 to 3, so a layer number of one must not be used with the other.
struct DefaultLayer {
    std::string_view name;
    Rgb color;
};

// A row's position is its layer number: 12 is top copper, 13 bottom copper, 14 inner 1. Moving a
// row renumbers layers and changes the names stored for them.
constexpr std::array<DefaultLayer, NUM_LAYER_SLOTS> BOARD_LAYERS{{
    {"selection", {255, 255, 255}},    {"background", {0, 0, 0}},
    {"visible grid", {255, 255, 255}}, {"highlight", {255, 255, 255}},
    {"DRC error", {255, 128, 64}},     {"board outline", {0, 0, 255}},
    {"rat line", {255, 0, 255}},       {"top silk", {255, 255, 0}},
    {"bottom silk", {255, 192, 192}},  {"top sm cutout", {160, 160, 160}},
    {"bot sm cutout", {95, 95, 95}},   {"thru pad", {0, 0, 255}},
    {"top copper", {0, 255, 0}},       {"bottom copper", {255, 0, 0}},
    {"inner 1", {64, 128, 64}},        {"inner 2", {128, 64, 64}},
    {"inner 3", {64, 64, 128}},        {"inner 4", {64, 64, 64}},
    {"inner 5", {64, 64, 64}},         {"inner 6", {64, 64, 64}},
    {"inner 7", {127, 127, 127}},      {"inner 8", {127, 127, 127}},
    {"inner 9", {127, 127, 127}},      {"inner 10", {127, 127, 127}},
    {"inner 11", {127, 127, 127}},     {"inner 12", {127, 127, 127}},
    {"inner 13", {127, 127, 127}},     {"inner 14", {127, 127, 127}},
    {"inner 15", {127, 127, 127}},     {"inner 16", {127, 127, 127}},
    {"undefined", {127, 127, 127}},    {"undefined", {127, 127, 127}},
}};

// A missing row would still compile and leave the last slot at Rgb's default grey.
constexpr std::array<Rgb, NUM_FOOTPRINT_LAYERS> FOOTPRINT_LAYER_COLORS{{
    {255, 255, 255}, // selection
    {0, 0, 0},       // background
    {255, 255, 255}, // visible grid
    {255, 255, 255}, // highlight
    {255, 255, 0},   // top silk
    {255, 255, 255}, // centroid
    {255, 128, 64},  // adhesive
    {0, 0, 255},     // through pad
    {0, 127, 0},     // top mask
    {0, 127, 0},     // top paste
    {127, 0, 0},     // bottom mask
    {127, 0, 0},     // bottom paste
    {0, 255, 0},     // top copper
    {128, 128, 128}, // inner
    {255, 0, 0},     // bottom
}};

} // namespace

// A number outside 0 to 31 gives an empty view, while 30 and 31 give "undefined". The view points
// at a string literal, so it stays valid.
std::string_view GetPcbLayerName(int layer) {
    if (layer < 0 || layer >= NUM_LAYER_SLOTS)
        return {};
    return BOARD_LAYERS[static_cast<std::size_t>(layer)].name;
}

LayerTable DefaultBoardLayers(int copper_layers) {
    LayerTable table;
    const int board_layers = copper_layers + NUM_FIXED_BOARD_LAYERS;
    // With 4 copper layers the limit is 16, so slots 0 to 15 show, up to inner 2; hidden slots
    // still get their colour.
    for (int i = 0; i < NUM_LAYER_SLOTS; ++i)
        table[static_cast<std::size_t>(i)] = {BOARD_LAYERS[static_cast<std::size_t>(i)].color,
                                              i < board_layers};
    return table;
}

LayerTable DefaultFootprintLayers() {
    LayerTable table;
    // Slots 15 to 31 keep LayerState's own defaults, grey and hidden.
    for (std::size_t i = 0; i < FOOTPRINT_LAYER_COLORS.size(); ++i)
        table[i] = {FOOTPRINT_LAYER_COLORS[i], true};
    return table;
}
