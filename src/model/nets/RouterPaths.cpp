// Traces from router paths: the loose wires and vias of one net, as an autorouter reports
// them, become the net's connections. Path ends are bound to nodes (pins, vias, junctions);
// then chains of paths that end at a pin are searched and laid down one by one, stubs first,
// then traces between pins, then branches onto tees.

#include "model/nets/NetList.h"

#include "model/nets/PartPinLinks.h"
#include "model/nets/RouteChain.h"
#include "model/nets/RouterPaths.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace {

/// The passes of the laying down, in their order.
enum class RoutePass : int { Stubs = 0, PinToPin = 1, Branches = 2 };

constexpr std::string_view PassName(RoutePass pass) {
    switch (pass) {
    case RoutePass::Stubs:
        return "stub: ";
    case RoutePass::PinToPin:
        return "pin-pin: ";
    case RoutePass::Branches:
        return "branch: ";
    }
    return "";
}

constexpr std::string_view NodeKind(RouteNodeType type) {
    switch (type) {
    case RouteNodeType::Pin:
        return "pin";
    case RouteNodeType::Via:
        return "via";
    case RouteNodeType::Junction:
        return "junction";
    case RouteNodeType::None:
        break;
    }
    return "none";
}

/// Whether the node belongs to the pass and still has a free path.
bool WorksOn(RoutePass pass, const cnode& node, const std::vector<cpath>& paths) {
    const std::size_t ends = node.paths.size();
    const bool pin = node.type == RouteNodeType::Pin;
    const bool of_pass = (pass == RoutePass::Stubs && !pin && ends == 1) ||
                         (pass == RoutePass::PinToPin && pin) ||
                         (pass == RoutePass::Branches && !pin && ends > 2);
    if (!of_pass)
        return false;
    for (const BoundPathEnd& bound : node.paths)
        if (paths[bound.path].n_used == 0)
            return true;
    return false;
}

bool Near(Length a, Length b, Length tolerance) {
    return std::llabs(std::int64_t{a} - b) < tolerance;
}

/// Binds one end of a path to the first node near it on its layer (or on every layer), moving
/// the point onto the node, or to a new junction there.
void BindPathEnd(std::vector<cnode>& nodes, std::vector<cpath>& paths, int ip, PathEnd end,
                 Length tolerance) {
    cpath& path = paths[ip];
    cpath_pt& point = end == PathEnd::First ? path.pt.front() : path.pt.back();
    for (int in = 0; in < static_cast<int>(nodes.size()); ++in) {
        cnode& node = nodes[in];
        if (Near(node.x, point.x, tolerance) && Near(node.y, point.y, tolerance) &&
            (node.layer == path.layer || node.layer == LAY_PAD_THRU)) {
            node.paths.push_back({ip, end});
            point.node = in;
            point.x = node.x;
            point.y = node.y;
            return;
        }
    }
    cnode& junction = nodes.emplace_back();
    junction.type = RouteNodeType::Junction;
    junction.x = point.x;
    junction.y = point.y;
    junction.layer = path.layer;
    junction.paths.push_back({ip, end});
    point.node = static_cast<int>(nodes.size()) - 1;
}

std::string NodeText(const cnode& node) {
    return fmt::format("{} at x={} y={}",
                       node.type == RouteNodeType::Via        ? "via"
                       : node.type == RouteNodeType::Junction ? "junction"
                                                              : "pin",
                       node.x / NM_PER_MIL, node.y / NM_PER_MIL);
}

/// What one call works with: the net, its nodes and paths, and where it reports.
struct RouteWork {
    CNetList& nets;
    cnet& net;
    std::vector<cnode>& nodes;
    std::vector<cpath>& paths;
    Log* log;
    bool verbose;

    void Say(std::string_view text) const {
        if (log)
            log->AddLine(text);
    }
};

/// The paths and pins that can take part, told before anything of the net changes: a path
/// without points or on a layer the board lacks, and a pin without a footprint pin on the
/// board, are left out.
std::vector<bool> UsablePaths(const RouteWork& w) {
    std::vector<bool> usable(w.paths.size(), true);
    const int last_copper = LAY_TOP_COPPER + w.nets.GetNumCopperLayers() - 1;
    for (std::size_t ip = 0; ip < w.paths.size(); ++ip) {
        const cpath& path = w.paths[ip];
        if (path.pt.empty()) {
            w.Say(fmt::format("error: path {} has no points, skipped\r\n", ip));
            usable[ip] = false;
        } else if (path.layer < LAY_TOP_COPPER || path.layer > last_copper) {
            w.Say(fmt::format("error: path {} is on layer {}, which the board lacks, skipped\r\n",
                              ip, path.layer));
            usable[ip] = false;
        }
    }
    return usable;
}

/// One node per pin of the net that lies on the board with its footprint pin.
void AddPinNodes(const RouteWork& w) {
    const PartPinLinks* parts = w.nets.GetPartList();
    for (int ip = 0; ip < w.net.NumPins(); ++ip) {
        const cpin& pin = w.net.pin[ip];
        const std::optional<int> index =
            parts && pin.part ? parts->GetPinIndex(*pin.part, pin.pin_name) : std::nullopt;
        if (!index) {
            w.Say(fmt::format("error: pin {}.{} is not on the board, skipped\r\n", pin.ref_des,
                              pin.pin_name));
            continue;
        }
        const Point at = parts->GetPinPoint(*pin.part, *index);
        cnode& node = w.nodes.emplace_back();
        node.type = RouteNodeType::Pin;
        node.x = at.x;
        node.y = at.y;
        node.layer = parts->GetPinLayer(*pin.part, *index);
        node.pin_index = ip;
    }
}

void LogNodes(const RouteWork& w) {
    w.Say(fmt::format("num nodes = {}\r\n", w.nodes.size()));
    for (std::size_t in = 0; in < w.nodes.size(); ++in) {
        const cnode& n = w.nodes[in];
        w.Say(fmt::format("  node {}: {} x={} y={} layer={} npaths={}\r\n", in, NodeKind(n.type),
                          n.x / NM_PER_MIL, n.y / NM_PER_MIL, n.layer, n.paths.size()));
    }
}

/// Where the chain's paths meet: entry k is the node at which path k is entered, the last
/// entry the pin where the chain ends.
std::vector<int> ChainNodes(const RouteWork& w, const std::vector<ChainEntry>& chain) {
    std::vector<int> at;
    for (const ChainEntry& e : chain) {
        const cpath& path = w.paths[e.path];
        at.push_back((e.entry == PathEnd::First ? path.pt.front() : path.pt.back()).node.value());
    }
    const ChainEntry& last = chain.back();
    const cpath& path = w.paths[last.path];
    at.push_back((last.entry == PathEnd::First ? path.pt.back() : path.pt.front()).node.value());
    return at;
}

/// Lays the chain down as one connection, from the pin where it ended back to its start.
void LayChain(const RouteWork& w, RoutePass pass, const std::vector<ChainEntry>& chain) {
    const std::vector<int> at = ChainNodes(w, chain);
    const int length = static_cast<int>(chain.size());
    const cnode& end_pin = w.nodes[at[length]];
    const cnode& start = w.nodes[at[0]];
    std::optional<int> made;
    if (pass == RoutePass::PinToPin && start.pin_index != end_pin.pin_index)
        made = w.nets.AddPinToPinConnection(w.net, end_pin.pin_index, start.pin_index);
    else
        made = w.nets.AddStubConnection(w.net, end_pin.pin_index);
    std::string line = fmt::format("{}n{}", PassName(pass), at[length]);
    if (!made) {
        w.Say(line + " refused by the pins\r\n");
        return;
    }
    const int ic = *made;
    const bool stub = w.net.connect[ic].IsStub();
    int s = 0;
    for (int k = length - 1; k >= 0; --k) {
        const cpath& path = w.paths[chain[k].path];
        const int m = static_cast<int>(path.pt.size());
        const bool forward = chain[k].entry == PathEnd::Last;
        for (int i = 0; i < m - 1; ++i) {
            const cpath_pt& p = path.pt[forward ? i + 1 : m - 2 - i];
            // A trace between pins is drawn once, when it is whole.
            if (stub)
                w.nets.AppendStubSegment(w.net, ic, p.x, p.y, path.layer, path.width);
            else
                w.nets.InsertSegment(w.net, ic, s, p.x, p.y, path.layer, path.width,
                                     RouteDirection::FromStart, false);
            ++s;
        }
        const cnode& here = w.nodes[at[k]];
        if (here.type == RouteNodeType::Via && s > 0) {
            cvertex& v = w.net.connect[ic].vtx[s];
            v.via_w = here.via_w;
            v.via_hole_w = w.nets.ResolveNetWidths(w.net).via_hole_w;
            w.nets.SetForcedVia(w.net, ic, s, false);
        }
        line += fmt::format("-n{}", at[k]);
    }
    if (!stub)
        w.nets.DrawConnection(w.net, ic);
    cconnect& c = w.net.connect[ic];
    if (pass == RoutePass::Branches && c.NumSegs() > 0)
        c.vtx.back().tee_ID = w.nets.NewTeeId();
    if (w.verbose)
        w.Say(line + "\r\n");
    // A change of layer keeps its via by the via rule, unforced, unless an area holds it.
    for (int iv = 1; iv < w.net.connect[ic].NumSegs(); ++iv) {
        const cconnect& now = w.net.connect[ic];
        const cvertex& v = now.vtx[iv];
        if (now.seg[iv - 1].layer != now.seg[iv].layer &&
            !w.nets.FindAreaAtPoint(w.net, v.x, v.y, LAY_PAD_THRU))
            w.nets.ClearForcedVia(w.net, ic, iv, false);
    }
}

/// Every stub whose end carries a tee joins the trace vertex it ends on.
void JoinTees(const RouteWork& w) {
    for (int is = 0; is < w.net.NumCons(); ++is) {
        if (!w.net.connect[is].IsStub() || w.net.connect[is].NumSegs() == 0 ||
            !w.net.connect[is].vtx.back().tee_ID)
            continue;
        for (int ic = 0; ic < w.net.NumCons(); ++ic) {
            if (ic == is)
                continue;
            for (int iv = 1; iv < w.net.connect[ic].NumSegs(); ++iv) {
                cconnect& stub = w.net.connect[is];
                cvertex& end = stub.vtx.back();
                cconnect& c = w.net.connect[ic];
                cvertex& v = c.vtx[iv];
                if (v.x != end.x || v.y != end.y)
                    continue;
                if (!v.HasVia() && !end.HasVia() && stub.seg.back().layer != c.seg[iv - 1].layer)
                    continue;
                if (v.tee_ID && v.tee_ID != end.tee_ID) {
                    w.nets.DropTeeId(end.tee_ID);
                    end.tee_ID = v.tee_ID;
                }
                v.tee_ID = end.tee_ID;
                end.force_via_flag = false;
                end.via_w = 0;
                end.via_hole_w = 0;
                w.nets.UpdateVia(w.net, ic, iv, true);
            }
        }
    }
}

void ReportUnused(const RouteWork& w, const std::vector<bool>& usable) {
    if (!w.log)
        return;
    bool all = true;
    for (std::size_t ip = 0; ip < w.paths.size(); ++ip) {
        const cpath& path = w.paths[ip];
        if (!usable[ip]) {
            all = false;
            continue;
        }
        if (path.n_used != 0)
            continue;
        all = false;
        w.Say(fmt::format("error: path {} failed to route, {} to {}, layer {}\r\n", ip,
                          NodeText(w.nodes[path.pt.front().node.value()]),
                          NodeText(w.nodes[path.pt.back().node.value()]), path.layer));
    }
    if (all)
        w.Say("success: all paths routed\r\n");
}

} // namespace

void CNetList::RouteNetFromPaths(std::string_view net_name, std::vector<cnode>& nodes,
                                 std::vector<cpath>& paths, Length scale, Log* log, bool verbose) {
    cnet* net = FindNet(net_name);
    if (!net)
        return;
    const RouteWork w{*this, *net, nodes, paths, log, verbose};
    w.Say(fmt::format("\r\nrouting net \"{}\"\r\n", net_name));
    // Everything that can be refused is found before the net's traces go.
    const std::vector<bool> usable = UsablePaths(w);
    // A session whose every path for the net is refused must not leave the net unrouted.
    if (!paths.empty() && std::find(usable.begin(), usable.end(), true) == usable.end()) {
        w.Say(fmt::format("error: no path of net \"{}\" can be used, its traces are kept\r\n",
                          net_name));
        return;
    }
    AddPinNodes(w);
    // Only now do the old traces go; the pin nodes follow the caller's vias.
    for (int ic = net->NumCons() - 1; ic >= 0; --ic)
        RemoveConnection(*net, ic, false);
    FindNetAreaContacts(net);
    for (int ip = 0; ip < static_cast<int>(paths.size()); ++ip) {
        if (!usable[ip])
            continue;
        BindPathEnd(nodes, paths, ip, PathEnd::First, scale);
        BindPathEnd(nodes, paths, ip, PathEnd::Last, scale);
    }
    if (verbose)
        LogNodes(w);
    RouteChainSearch search;
    for (RoutePass pass : {RoutePass::Stubs, RoutePass::PinToPin, RoutePass::Branches}) {
        for (int in = 0; in < static_cast<int>(nodes.size()); ++in) {
            if (!WorksOn(pass, nodes[in], paths))
                continue;
            while (search.FindRouteChain(0, in, nodes, paths) >= 0)
                LayChain(w, pass, search.BestChain());
        }
    }
    JoinTees(w);
    ReportUnused(w, usable);
    FindNetAreaContacts(net);
}
