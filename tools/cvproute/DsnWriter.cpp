/*
 * Builds a Specctra design file as one string from a project held in memory. DesignFile makes each
 * section as text, while its library collects the footprint images and via padstacks that the
 * sections ask for by name. The set of via padstacks in use is filled from the nets and the routed
 * vias and read by the structure section. The sections are therefore made in one order and joined
 * in another.
 */
#include "DsnWriter.h"

#include "DsnImages.h"
#include "SpecctraText.h"

#include "foundation/geometry/ArcSide.h"
#include "foundation/outlines/PolyLine.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

namespace {

/// Straight pieces per quarter-ellipse side of the boundary.
constexpr int ARC_STEPS = 16;

/// The corners of an outline's first contour, arcs as straight pieces, closed.
std::string BoundaryPath(const CPolyLine& outline, std::string_view kind) {
    const int first = outline.GetContourFirstCorner(0);
    const int last = outline.GetContourLastCorner(0);
    std::string text = fmt::format("(path {} 0", kind);
    const auto add = [&](std::int64_t x, std::int64_t y) {
        text += fmt::format(" {} {}", SpecctraMil(x), SpecctraMil(y));
    };
    for (int ic = first; ic <= last; ++ic) {
        const int next = ic == last ? first : ic + 1;
        const Length x1 = outline.GetCornerX(ic), y1 = outline.GetCornerY(ic);
        const Length x2 = outline.GetCornerX(next), y2 = outline.GetCornerY(next);
        add(x1, y1);
        if (const auto arc = arc_side_sweep(x1, y1, x2, y2, outline.GetSideStyle(ic)))
            for (int i = 1; i < ARC_STEPS; ++i) {
                // Only the points between the corners, steps 1 to 15; the loop and the closing
                // line add the corners themselves. An arc side becomes 16 straight pieces, so a
                // contour of four arc sides has 4 * 16 + 1 = 65 points, the first one repeated to
                // close it.
                const PointD p = ellipse_arc_step_point(*arc, i, ARC_STEPS);
                add(std::llround(p.x), std::llround(p.y));
            }
    }
    add(outline.GetCornerX(first), outline.GetCornerY(first));
    return text + ")";
}

// The board outline at an index from 0, checked before use. The message counts from 1, as the
// command line does: index 1 is reported as #2.
const CPolyLine& Outline(const CCorvaneDoc& doc, int index) {
    const std::vector<CPolyLine>& outlines = doc.BoardOutlines();
    if (index < 0 || index >= static_cast<int>(outlines.size()) ||
        outlines[index].CountCorners() < 3)
        throw CorvaneError(
            fmt::format("The board has no outline #{} of three corners or more, which "
                        "the router needs as its boundary",
                        index + 1));
    return outlines[index];
}

/// Whether every segment of the connection is unrouted: a ratline between two pins.
bool IsPinPinRatline(const cconnect& c) {
    // An empty connection must be refused here, as the loop below would find no routed segment in
    // it and accept it. Stubs are refused because FromToRecords dereferences end_pin of whatever
    // passes.
    if (c.IsStub() || c.seg.empty())
        return false;
    for (const cseg& s : c.seg)
        if (!s.IsRatline())
            return false;
    return true;
}

/// The net's pins that lie on the board, as pin references.
std::vector<std::string> NetPins(const cnet& net, Log& out) {
    std::vector<std::string> pins;
    for (const cpin& pin : net.pin) {
        // The order matters, as each test follows the pointer checked before it. The note is
        // logged even without verbose, since the router then sees fewer pins than the net lists.
        if (!pin.part || !pin.part->shape || !pin.part->shape->GetPinIndexByName(pin.pin_name)) {
            out.AddLine(fmt::format("Net {}: pin {}.{} is not on the board, left out\n", net.name,
                                    pin.ref_des, pin.pin_name));
            continue;
        }
        pins.push_back(SpecctraPinRef(pin.ref_des, pin.pin_name));
    }
    return pins;
}

// The From-To records of one net. With three pin-to-pin ratlines, one of them locked, modes 4 and
// 12 give three records and mode 8 gives one; with none locked, mode 4 still gives three and the
// others none. A net that is not visible gives none in any mode.
std::vector<std::string> FromToRecords(const cnet& net, int from_to) {
    std::vector<std::string> records;
    if (from_to == 0 || !net.visible)
        return records;
    // Found in a pass of its own, because in mode 12 a locked ratline late in the list also
    // selects those before it.
    bool any_locked = false;
    for (const cconnect& c : net.connect)
        any_locked = any_locked || (IsPinPinRatline(c) && c.locked);
    for (const cconnect& c : net.connect) {
        if (!IsPinPinRatline(c))
            continue;
        const bool wanted =
            from_to == 4 || (from_to == 8 && c.locked) || (from_to == 12 && any_locked);
        if (!wanted)
            continue;
        const cpin& a = net.pin.at(c.start_pin);
        const cpin& b = net.pin.at(*c.end_pin);
        records.push_back(fmt::format("(fromto {} {})", SpecctraPinRef(a.ref_des, a.pin_name),
                                      SpecctraPinRef(b.ref_des, b.pin_name)));
    }
    return records;
}

// One run of the writer. It keeps references to the document, the request and the log, so all
// three must outlive it.
class DesignFile {
public:
    DesignFile(const CCorvaneDoc& doc, const DsnRequest& request, Log& out)
        : m_doc(doc), m_request(request), m_out(out),
          m_library(doc.PartList(), doc.Options().num_copper_layers) {}

    std::string Text();

private:
    std::string Structure();
    std::string Placement();
    std::string Network();
    std::string Wiring();
    void Verbose(const std::string& line) {
        if (m_request.verbose)
            m_out.AddLine(line + "\n");
    }

    const CCorvaneDoc& m_doc;
    const DsnRequest& m_request;
    Log& m_out;
    DsnLibrary m_library;
    std::set<std::string> m_vias; ///< via padstacks in use, the default first by name
};

std::string DesignFile::Structure() {
    const ProjectOptions& o = m_doc.Options();
    std::string text = "  (structure\n";
    int index = 0;
    for (const int layer : DsnCopperLayers(o.num_copper_layers))
        text += fmt::format("    (layer {} (type signal) (property (index {})))\n",
                            DsnLayerName(layer), index++);
    const CPolyLine& bounds = Outline(m_doc, m_request.bounds_poly);
    text += fmt::format("    (boundary {})\n", BoundaryPath(bounds, "pcb"));
    if (m_request.signals_poly != m_request.bounds_poly)
        text += fmt::format("    (boundary {})\n",
                            BoundaryPath(Outline(m_doc, m_request.signals_poly), "signal"));
    // This may add a padstack to the library, when no net or routed via uses the default size, so
    // Structure must run before the library's text is taken. The default leads the via list and is
    // skipped in the set, which may hold it too.
    const std::string default_via = m_library.ViaPadstack(o.via_w);
    text += fmt::format("    (via {}", SpecctraName(default_via));
    for (const std::string& via : m_vias)
        if (via != default_via)
            text += " " + SpecctraName(via);
    text += ")\n";
    text += fmt::format("    (rule (width {}) (clearance {}))\n", SpecctraMil(o.trace_w),
                        SpecctraMil(o.drc.trace_trace));
    return text + "  )\n";
}

std::string DesignFile::Placement() {
    // Grouped first, because a component block names one image and holds the places of all parts
    // using it. Two parts with the same footprint and turn share a block; a third, turned
    // otherwise, gets its own.
    std::map<std::string, std::vector<const cpart*>> by_image;
    for (const cpart& part : m_doc.PartList().Parts()) {
        if (!part.shape) {
            m_out.AddLine(fmt::format("Part {} has no footprint, left out\n", part.ref_des));
            continue;
        }
        by_image[m_library.ImageOf(part)].push_back(&part);
    }
    std::string text = "  (placement\n";
    for (const auto& [image, parts] : by_image) {
        text += fmt::format("    (component {}\n", SpecctraName(image));
        for (const cpart* part : parts) {
            // The closing 0 is the rotation: the part's turn is already in its image, and giving
            // it here would turn the part twice.
            text +=
                fmt::format("      (place {} {} {} {} 0)\n", SpecctraName(part->ref_des),
                            SpecctraMil(part->x), SpecctraMil(part->y), DsnLibrary::SideOf(*part));
            Verbose(fmt::format("Part {}: {} at {} {} mil", part->ref_des, image,
                                SpecctraMil(part->x), SpecctraMil(part->y)));
        }
        text += "    )\n";
    }
    return text + "  )\n";
}

std::string DesignFile::Network() {
    const CNetList& nets = m_doc.NetList();
    std::string text = "  (network\n";
    // Nets with the same trace width and via padstack share a class. The map sorts by width, then
    // padstack name, and numbers follow that order: two nets of 10 mil and one of 20 mil with the
    // same via give Class_1 with two members and Class_2 with one.
    std::map<std::pair<Length, std::string>, std::vector<std::string>> classes;
    for (const auto& [name, net] : nets.Nets()) {
        const std::vector<std::string> pins = NetPins(*net, m_out);
        text += fmt::format("    (net {}\n      (pins", SpecctraName(name));
        for (const std::string& pin : pins)
            text += " " + pin;
        text += ")\n";
        for (const std::string& record : FromToRecords(*net, m_request.from_to))
            text += fmt::format("      {}\n", record);
        text += "    )\n";
        const NetWidths widths = nets.ResolveNetWidths(*net);
        const std::string via = m_library.ViaPadstack(widths.via_w);
        m_vias.insert(via);
        classes[{widths.trace_w, via}].push_back(SpecctraName(name));
        Verbose(fmt::format("Net {}: {} pins", name, pins.size()));
    }
    int number = 0;
    for (const auto& [look, members] : classes) {
        text += fmt::format("    (class Class_{}", ++number);
        for (const std::string& member : members)
            text += " " + member;
        text += fmt::format("\n      (circuit (use_via {}))\n      (rule (width {}))\n    )\n",
                            SpecctraName(look.second), SpecctraMil(look.first));
    }
    return text + "  )\n";
}

std::string DesignFile::Wiring() {
    std::string text = "  (wiring\n";
    int wires = 0, vias = 0;
    for (const auto& [name, net] : m_doc.NetList().Nets()) {
        for (const cconnect& c : net->connect) {
            for (int is = 0; is < c.NumSegs(); ++is) {
                const cseg& s = c.seg[is];
                if (s.IsRatline())
                    continue;
                const cvertex& a = c.vtx[is];
                const cvertex& b = c.vtx[is + 1];
                text += fmt::format("    (wire (path {} {} {} {} {} {}) (net {}))\n",
                                    DsnLayerName(s.layer), SpecctraMil(s.width), SpecctraMil(a.x),
                                    SpecctraMil(a.y), SpecctraMil(b.x), SpecctraMil(b.y),
                                    SpecctraName(name));
                ++wires;
            }
            // Segment n joins vertices n and n + 1, so three segments have vertices 0 to 3.
            // Vertices 1 to 3 are looked at here, the last one included; vertex 0 is not.
            for (int iv = 1; iv <= c.NumSegs(); ++iv) {
                const cvertex& v = c.vtx[iv];
                if (!v.HasVia())
                    continue;
                // The size is the vertex's own, not the one resolved for the net, so it can bring
                // in a padstack that Network has not listed.
                const std::string via = m_library.ViaPadstack(v.via_w);
                m_vias.insert(via);
                text += fmt::format("    (via {} {} {} (net {}))\n", SpecctraName(via),
                                    SpecctraMil(v.x), SpecctraMil(v.y), SpecctraName(name));
                ++vias;
            }
        }
    }
    Verbose(fmt::format("Wiring: {} wires, {} vias", wires, vias));
    return text + "  )\n";
}

std::string DesignFile::Text() {
    // The sections that name padstacks come first, so that the library and the structure's
    // via list hold every one of them.
    const std::string placement = Placement();
    const std::string network = Network();
    const std::string wiring = Wiring();
    const std::string structure = Structure();
    const std::string name =
        std::filesystem::path(m_doc.ProjectFilePath()).stem().string() + ".dsn";
    // Named as the project's file, in any script.
    std::string text = fmt::format("(pcb {}\n", SpecctraName(PathToFileText(name)));
    // The quote character is declared by one bare double quote, without a partner. Blanks must be
    // allowed in quoted tokens because SpecctraName leaves them inside the quotes.
    text += "  (parser\n    (string_quote \")\n    (space_in_quoted_tokens on)\n";
    text += fmt::format("    (host_cad \"Corvane\")\n    (host_version \"{}\")\n  )\n",
                        PROGRAM_VERSION);
    text += fmt::format("  (resolution mil {})\n  (unit mil)\n", DSN_UNITS_PER_MIL);
    // The file's order, not the order of making: the structure leads although it was made last.
    // The library's text is taken only here, when no section can add an image or padstack any
    // more.
    text += structure + placement + m_library.Text("  ") + network + wiring;
    Verbose(fmt::format("Library: {} images, {} padstacks", m_library.ImageCount(),
                        m_library.PadstackCount()));
    return text + ")\n";
}

} // namespace

std::string MakeDesignFile(const CCorvaneDoc& doc, const DsnRequest& request, Log& out) {
    return DesignFile(doc, request, out).Text();
}
