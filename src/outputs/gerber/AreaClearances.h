#pragma once
// The gaps that copper areas need around everything of other nets, and the thermal reliefs
// or solid joints of pins and vias of their own net, as a section of a Gerber layer file. It
// runs after the areas are drawn and before pads and traces, in the polarity opposite to the
// copper, in both passes like every section.

#include "model/parts/PartList.h"
#include "outputs/gerber/GerberPrimitives.h"

#include <vector>

struct carea;
struct cnet;

/// Which nets have copper areas on the layer.
enum class AreaNetState : int {
    NO_NET = 0,
    ONE_NET = 1,      ///< every area of the layer belongs to `LayerAreas::first_net`
    SEVERAL_NETS = 2, ///< areas of more than one net
};

/// One copper area of the layer with its net.
struct LayerArea {
    const cnet* net = nullptr;
    const carea* area = nullptr;
};

/// The copper areas of the layer: nets in the net list's order, each net's areas in order.
struct LayerAreas {
    std::vector<LayerArea> areas;
    AreaNetState state = AreaNetState::NO_NET;
    const cnet* first_net = nullptr; ///< the net of the first area; null without areas
};

/// Writes the clearance section of `ctx`'s layer: the preparation comment and polarity,
/// then the clearances and thermals of pads, vias and traces, and texts (negative texts are
/// drawn only here). Called only when `areas` holds at least one area. Reads the settings and
/// the board from `ctx.args`, the pins' connection status on the layer from `pins`; throws
/// std::out_of_range for an index outside the model's arrays.
void WriteAreaClearances(GerberContext& ctx, const LayerAreas& areas, const LayerPinStatus& pins);
