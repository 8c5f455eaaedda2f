// The layer writer: two passes over the sections of the file, the header between them.

#include "outputs/gerber/GerberLayer.h"

#include "outputs/gerber/AreaClearances.h"
#include "outputs/gerber/GerberSteps.h"
#include "platform/text/TextFile.h"
#include "project/ProjectOptions.h"

#include <fmt/format.h>

namespace {

void draw_layer(GerberContext& ctx, const BoardFrame& frame, const LayerPinStatus& pins) {
    DrawMoires(ctx, frame);
    DrawLayerName(ctx, frame);
    WriteStepAndRepeat(ctx, frame);
    DrawBoardOutline(ctx);
    const LayerAreas areas = CollectLayerAreas(ctx.args);
    if (!areas.areas.empty()) {
        DrawCopperAreas(ctx, areas);
        WriteAreaClearances(ctx, areas, pins);
    }
    DrawPartsHeader(ctx);
    DrawParts(ctx, pins);
    DrawTracesAndVias(ctx);
    DrawFreeTexts(ctx);
    DrawMaskCutouts(ctx);
    DrawPilotHoles(ctx);
    ctx.Write("M00*\n");
}

} // namespace

std::string GerberLayerName(int layer) {
    switch (layer) {
    case GERBER_LAYER_TOP_MASK:
        return "top solder mask";
    case GERBER_LAYER_TOP_PASTE:
        return "top paste mask";
    case GERBER_LAYER_BOTTOM_MASK:
        return "bottom solder mask";
    case GERBER_LAYER_BOTTOM_PASTE:
        return "bottom paste mask";
    default:
        return std::string(GetPcbLayerName(layer));
    }
}

bool WriteGerberLayer(const GerberLayerArgs& args) {
    const BoardFrame frame = ComputeBoardFrame(args);
    // Found once for both passes: a query pin by pin walks the pin's whole net.
    const LayerPinStatus pins =
        args.part_list ? args.part_list->GetLayerPinConnectionStatus(args.layer) : LayerPinStatus{};
    const bool negative =
        (args.cam_flags & GERBER_INNER_NEGATIVE) && args.layer > GERBER_LAYER_BOTTOM_COPPER;
    GerberContext collect(args, GerberPass::COLLECT, negative);
    draw_layer(collect, frame, pins);

    GerberContext write(args, GerberPass::WRITE, negative);
    write.apertures = std::move(collect.apertures);
    // A file without a single aperture definition is taken by readers for the old kind whose
    // apertures came on a list of their own. A layer with nothing on it defines the aperture
    // its board outline would be drawn with, and draws nothing.
    if (write.apertures.empty())
        write.apertures.emplace_back(ApertureType::ROUND, args.board_outline_width);
    WriteGerberHeader(write);
    draw_layer(write, frame, pins);
    // Only a whole layer reaches the file.
    args.file.Write(write.out);
    return write.drawn;
}
