/*
 * Gathers one record per drilled hole by walking the parts and then the nets into one vector,
 * merging nothing, so two holes at the same spot both stay in the list.
 */
#include "outputs/drill/HoleList.h"

#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"

namespace {

void AddPinHoles(const CPartList& parts, std::vector<Hole>& holes) {
    for (const cpart& part : parts.Parts()) {
        if (!part.shape)
            continue;
        const std::vector<padstack>& pins = part.shape->pins;
        // The index is needed twice: for the hole size in the footprint and for the pin's position
        // on this part.
        for (int i = 0; i < static_cast<int>(pins.size()); ++i) {
            const Length hole = pins[static_cast<std::size_t>(i)].hole;
            if (hole > 0)
                holes.push_back({HoleKind::PIN, parts.GetPinPoint(part, i), hole});
        }
    }
}

void AddViaHoles(const CNetList& nets, std::vector<Hole>& holes) {
    for (const auto& [name, net] : nets.Nets()) {
        for (const cconnect& c : net->connect) {
            // Starting at 1 also makes a connection with no vertices pass without a special case.
            for (std::size_t iv = 1; iv < c.vtx.size(); ++iv) {
                const cvertex& v = c.vtx[iv];
                // A vertex where the trace merely bends has no via width and is passed over.
                if (v.via_w > 0 && v.via_hole_w > 0)
                    holes.push_back({HoleKind::VIA, {v.x, v.y}, v.via_hole_w});
            }
        }
    }
}

} // namespace

std::vector<Hole> ListHoles(const CPartList* parts, const CNetList* nets) {
    std::vector<Hole> holes;
    if (parts)
        AddPinHoles(*parts, holes);
    if (nets)
        AddViaHoles(*nets, holes);
    return holes;
}
