#pragma once
// The sections of a Gerber layer file, in the order the layer writer draws them. Each runs in
// both passes (GerberPrimitives.h): selections collect in the first and write in the second.
// Internal to the layer writer.

#include "model/parts/PartList.h"
#include "outputs/gerber/GerberPrimitives.h"

#include <cstdint>

struct LayerAreas;

/// The board's extents over every board-outline corner (0 without outlines) and the panel
/// pitch in mils.
struct BoardFrame {
    std::int64_t min_x = 0;
    std::int64_t min_y = 0;
    std::int64_t max_x = 0;
    std::int64_t max_y = 0;
    double step_x = 0; ///< mils from one board of the panel to the next across
    double step_y = 0; ///< and up
};

BoardFrame ComputeBoardFrame(const GerberLayerArgs& args);

/// Header through "G70D02*", with every aperture of `ctx.apertures` defined (write pass).
void WriteGerberHeader(GerberContext& ctx);
void DrawMoires(GerberContext& ctx, const BoardFrame& frame);
void DrawLayerName(GerberContext& ctx, const BoardFrame& frame);
void WriteStepAndRepeat(GerberContext& ctx, const BoardFrame& frame);
void DrawBoardOutline(GerberContext& ctx);

/// The copper areas of the layer, nets in the net list's order.
LayerAreas CollectLayerAreas(const GerberLayerArgs& args);
/// The areas by nesting level, each followed by its holes.
void DrawCopperAreas(GerberContext& ctx, const LayerAreas& areas);

void DrawPartsHeader(GerberContext& ctx);
/// Pads and, on the silkscreen of each part's side, its outline, reference and value; `pins`
/// holds the pins' connection status on the layer.
void DrawParts(GerberContext& ctx, const LayerPinStatus& pins);
void DrawTracesAndVias(GerberContext& ctx);
void DrawFreeTexts(GerberContext& ctx);
void DrawMaskCutouts(GerberContext& ctx);
void DrawPilotHoles(GerberContext& ctx);
