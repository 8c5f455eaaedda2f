/*
 * Builds a plain text summary of an open project, appending to one string section by section and
 * only reading the document. Stored lengths go through SpecctraMil on their way into the text. Net
 * figures are totals over the whole board, gathered in a single walk from nets through connections
 * to segments and vertices before their lines are written.
 */
#include "BoardInformation.h"

#include "SpecctraText.h"

#include "foundation/outlines/PolyLine.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <fmt/format.h>

std::string BoardInformation(const CCorvaneDoc& doc) {
    const ProjectOptions& o = doc.Options();
    std::string text =
        fmt::format("Project: {}\nCopper layers: {}\n", doc.ProjectFilePath(), o.num_copper_layers);
    const std::vector<CPolyLine>& outlines = doc.BoardOutlines();
    text += fmt::format("Board outlines: {}\n", outlines.size());
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const Rect r = outlines[i].GetCornerExtent();
        text += fmt::format("  #{}: {} corners, x {} to {}, y {} to {} mil\n", i + 1,
                            outlines[i].CountCorners(), SpecctraMil(r.left), SpecctraMil(r.right),
                            SpecctraMil(r.bottom), SpecctraMil(r.top));
    }
    int without_footprint = 0;
    // A part may have a null shape; it is counted here and never dereferenced.
    for (const cpart& part : doc.PartList().Parts())
        without_footprint += part.shape ? 0 : 1;
    text += fmt::format("Parts: {} ({} without footprint)\nFootprints: {}\n",
                        doc.PartList().GetNumParts(), without_footprint, doc.Footprints().size());
    int pins = 0, connections = 0, routed = 0, unrouted = 0, vias = 0, areas = 0;
    for (const auto& [name, net] : doc.NetList().Nets()) {
        pins += net->NumPins();
        connections += net->NumCons();
        areas += net->NumAreas();
        for (const cconnect& c : net->connect) {
            // The conditional picks which counter to raise. These are segments, not connections:
            // one connection with two traces and a ratline adds 2 to routed and 1 to unrouted.
            for (const cseg& s : c.seg)
                (s.IsRatline() ? unrouted : routed) += 1;
            // Starts at 1, so a via flag on a connection's first vertex is not counted; an empty
            // vertex list adds nothing.
            for (int iv = 1; iv < static_cast<int>(c.vtx.size()); ++iv)
                vias += c.vtx[iv].HasVia() ? 1 : 0;
        }
    }
    text += fmt::format("Nets: {}, pins {}, copper areas {}\n", doc.NetList().Nets().size(), pins,
                        areas);
    text += fmt::format("Connections: {}, routed segments {}, unrouted {}, vias {}\n", connections,
                        routed, unrouted, vias);
    // The clearance shown is the trace to trace value alone.
    text += fmt::format("Rules: trace width {}, via {} hole {}, clearance {} mil\n",
                        SpecctraMil(o.trace_w), SpecctraMil(o.via_w), SpecctraMil(o.via_hole_w),
                        SpecctraMil(o.drc.trace_trace));
    return text;
}
