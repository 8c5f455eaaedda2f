// Copper areas of a layer file: which areas lie on the layer, the order of nested areas (an
// area inside a hole of another is drawn after it), and the areas and their holes as regions.

#include "outputs/gerber/AreaClearances.h"
#include "outputs/gerber/GerberLayer.h"
#include "outputs/gerber/GerberSteps.h"

#include "foundation/outlines/PolyLine.h"
#include "model/nets/NetList.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

/// The areas whose holes hold area `index`'s first corner, the area itself included when one
/// of its own holes does.
std::vector<int> containers_of(const LayerAreas& areas, std::size_t index) {
    const CPolyLine& poly = *areas.areas[index].area->poly;
    std::vector<int> out;
    if (poly.CountCorners() == 0)
        return out;
    const Length x = poly.GetCornerX(0);
    const Length y = poly.GetCornerY(0);
    for (std::size_t j = 0; j < areas.areas.size(); ++j) {
        const CPolyLine& other = *areas.areas[j].area->poly;
        for (int h = 1; h < other.CountContours(); ++h)
            if (other.ContourContainsPoint(h, x, y)) {
                out.push_back(static_cast<int>(j));
                break;
            }
    }
    return out;
}

/// Levels from 1: an area gets the first level above those of every area that holds it. Areas
/// that hold one another in turn never qualify; once a level finds nothing more, they all take
/// the next one.
std::vector<int> nesting_levels(const LayerAreas& areas) {
    const std::size_t n = areas.areas.size();
    std::vector<std::vector<int>> containers(n);
    for (std::size_t i = 0; i < n; ++i)
        containers[i] = containers_of(areas, i);
    std::vector<int> level(n, 0);
    std::size_t left = n;
    for (int current = 1; left > 0; ++current) {
        bool assigned = false;
        for (std::size_t k = n; k-- > 0;) {
            if (level[k] != 0)
                continue;
            const bool below = std::ranges::all_of(containers[k], [&](int c) {
                return level[static_cast<std::size_t>(c)] != 0 &&
                       level[static_cast<std::size_t>(c)] < current;
            });
            if (below) {
                level[k] = current;
                --left;
                assigned = true;
            }
        }
        if (!assigned) {
            for (int& l : level)
                if (l == 0)
                    l = current + 1;
            left = 0;
        }
    }
    return level;
}

/// Writes a polarity line when it differs from the last one written.
void set_polarity(GerberContext& ctx, bool& dark, bool want_dark) {
    if (dark == want_dark)
        return;
    ctx.Write(want_dark ? "%LPD*%\n" : "%LPC*%\n");
    dark = want_dark;
}

} // namespace

LayerAreas CollectLayerAreas(const GerberLayerArgs& args) {
    LayerAreas out;
    if (!args.net_list)
        return out;
    for (const auto& [name, net] : args.net_list->Nets())
        for (const carea& area : net->area) {
            if (!area.poly || area.poly->GetLayerNumber() != args.layer)
                continue;
            out.areas.push_back({net.get(), &area});
            if (!out.first_net) {
                out.first_net = net.get();
                out.state = AreaNetState::ONE_NET;
            } else if (net.get() != out.first_net) {
                out.state = AreaNetState::SEVERAL_NETS;
            }
        }
    return out;
}

void DrawCopperAreas(GerberContext& ctx, const LayerAreas& areas) {
    if (!ctx.Writing())
        return;
    const std::vector<int> level = nesting_levels(areas);
    const int top = *std::ranges::max_element(level);
    const char* copper = ctx.negative ? "negative" : "positive";
    const char* cutout = ctx.negative ? "positive" : "negative";
    bool dark = true;
    for (int l = 1; l <= top; ++l) {
        ctx.ForgetAperture();
        for (std::size_t i = 0; i < areas.areas.size(); ++i) {
            if (level[i] != l)
                continue;
            ctx.Write(
                fmt::format("\nG04 ----------------------- Draw copper area ({})*\n", copper));
            set_polarity(ctx, dark, !ctx.negative);
            GerberContourRegion(ctx, *areas.areas[i].area->poly, 0);
        }
        ctx.ForgetAperture();
        for (std::size_t i = 0; i < areas.areas.size(); ++i) {
            if (level[i] != l)
                continue;
            const CPolyLine& poly = *areas.areas[i].area->poly;
            for (int h = 1; h < poly.CountContours(); ++h) {
                ctx.Write(fmt::format(
                    "\nG04 ----------------------- Draw copper area cutout ({})*\n", cutout));
                set_polarity(ctx, dark, ctx.negative);
                GerberContourRegion(ctx, poly, h);
            }
        }
    }
}
