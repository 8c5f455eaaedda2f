#pragma once
// The elements that painting a display list layer draws, found the plain way: every element
// of the layer tested against the visible area. Tests compare the list's own answer, which
// goes through its index, with this one over many windows.

#include "foundation/display/DisplayList.h"
#include "foundation/display/ElementShapes.h"

#include <cmath>
#include <random>
#include <vector>

namespace painted_elements {

inline std::vector<const dl_element*> ByFullScan(const CDisplayList& dl, int layer) {
    const Rect r = dl.GetVisibleWorldRect();
    const WorldArea area{r.left, r.bottom, r.right, r.top};
    std::vector<const dl_element*> out;
    for (const dl_element* el : dl.GetLayerElements(layer))
        if (el->visible && dl.GetLayerVisible(el->visibility_layer) && element_in_view(*el, area))
            out.push_back(el);
    return out;
}

/// Maps a 400 by 300 pixel window, from one world unit a pixel up to the square of `extent`
/// nanometres around the origin in the window. Most windows are put about a random element,
/// where small windows show the most edges; the others anywhere in the square.
inline void MapRandomWindow(CDisplayList& dl, std::mt19937& random, int extent) {
    constexpr int WIDTH = 400, HEIGHT = 300;
    const QRect client(0, 0, WIDTH, HEIGHT);
    std::uniform_real_distribution<double> zoom(std::log(double(dl.GetScale())),
                                                std::log(3.0 * extent / WIDTH));
    const double nm_per_pixel = std::exp(zoom(random));
    std::uniform_int_distribution<int> anywhere(-extent, extent);
    int x = anywhere(random), y = anywhere(random);
    std::vector<dl_element*> all;
    for (int layer = LAY_BACKGND; layer < MAX_LAYERS; ++layer)
        for (dl_element* el : dl.GetLayerElements(layer))
            all.push_back(el);
    if (!all.empty() && std::uniform_int_distribution<int>(0, 3)(random) != 0) {
        const dl_element* el =
            all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random)];
        std::uniform_int_distribution<int> jitter(-WIDTH, 0);
        x = int(dl.GetElementX(el) + jitter(random) * nm_per_pixel);
        y = int(dl.GetElementY(el) + jitter(random) * nm_per_pixel * HEIGHT / WIDTH);
    }
    dl.SetMapping(client, client, 0, 0, nm_per_pixel, x, y);
}

} // namespace painted_elements
