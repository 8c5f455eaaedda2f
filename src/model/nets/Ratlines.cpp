// Ratline optimisation: a net's loose ratlines are thrown away and new ones laid along the
// shortest tree of its pins (RatlineTree), counting as joined already every pair of pins that
// traces, locked ratlines, branches on tees or copper areas join.

#include "model/nets/NetList.h"

#include "model/footprints/Shape.h"
#include "model/nets/PartPinLinks.h"
#include "model/nets/RatlineTree.h"

#include <algorithm>
#include <map>

namespace {

/// A ratline that optimisation may replace: one unrouted segment between two pins, unlocked.
bool is_loose_ratline(const cconnect& c) {
    return c.NumSegs() == 1 && c.seg[0].IsRatline() && !c.IsStub() && !c.locked;
}

/// The start pin of the first connection that holds each tee on an interior vertex.
std::map<int, int> tee_trace_start_pins(const cnet& net) {
    std::map<int, int> start_pin;
    for (const cconnect& c : net.connect)
        for (int iv = 1; iv < c.NumSegs(); ++iv)
            if (c.vtx[iv].tee_ID)
                start_pin.try_emplace(c.vtx[iv].tee_ID, c.start_pin);
    return start_pin;
}

/// What the remaining connections join: both pins of a trace, and a branch's start pin with
/// the start pin of the trace that holds its tee. A connection without segments joins nothing.
void join_connections(const cnet& net, RatlineTree& tree) {
    const std::map<int, int> tee_start = tee_trace_start_pins(net);
    for (const cconnect& c : net.connect) {
        if (c.NumSegs() == 0)
            continue;
        if (c.end_pin) {
            tree.Join(c.start_pin, *c.end_pin);
        } else if (const int tee = c.vtx.back().tee_ID) {
            if (const auto found = tee_start.find(tee); found != tee_start.end())
                tree.Join(c.start_pin, found->second);
        }
    }
}

/// Everything an area touches is joined to its anchor: its first pin, or else the start pin
/// of its first vertex's connection. Contacts must be fresh.
void join_area(const cnet& net, const carea& area, RatlineTree& tree) {
    if (area.pins.size() + area.vias.size() < 2)
        return;
    const int anchor =
        area.pins.empty() ? net.connect.at(area.vias[0].ic).start_pin : area.pins[0].pin;
    for (const AreaPinContact& contact : area.pins)
        tree.Join(anchor, contact.pin);
    for (const AreaViaContact& contact : area.vias) {
        const cconnect& c = net.connect.at(contact.ic);
        tree.Join(anchor, c.start_pin);
        if (c.end_pin)
            tree.Join(anchor, *c.end_pin);
    }
}

} // namespace

std::optional<int> CNetList::OptimizeNetRatlines(cnet& net, std::optional<int> tracked_ic,
                                                 bool limit_by_pins, int pin_limit,
                                                 bool visible_only) {
    // A net too large for the tree is left as it is, like one above the pin limit.
    if ((visible_only && !net.visible) || (limit_by_pins && net.NumPins() >= pin_limit) ||
        net.NumPins() > RatlineTree::MAX_PINS)
        return tracked_ic;

    // The utility words follow the tracked connection to its new index; without one they are
    // left to their owners, and nothing is tracked.
    const bool tracking = tracked_ic && *tracked_ic >= 0 && *tracked_ic < net.NumCons();
    if (tracking) {
        for (cconnect& c : net.connect)
            c.utility = 0;
        net.connect[*tracked_ic].utility = 1;
    }
    // Loose ratlines hold no tees and no vias, so they go in one sweep with one renumbering.
    if (std::erase_if(net.connect, is_loose_ratline) > 0)
        RenumberConnectionIds(net);
    std::optional<int> result;
    if (tracking) {
        const auto found = std::ranges::find(net.connect, 1, &cconnect::utility);
        if (found != net.connect.end())
            result = static_cast<int>(found - net.connect.begin());
    }
    // A hidden net keeps no loose ratlines and gets no new ones.
    if (!net.visible)
        return result;

    RatlineTree tree(net.NumPins());
    join_connections(net, tree);
    for (int ia = 0; ia < net.NumAreas(); ++ia) {
        FindAreaContacts(net, ia);
        join_area(net, net.area[ia], tree);
    }
    std::vector<std::optional<Point>> places(net.pin.size());
    for (std::size_t ip = 0; ip < net.pin.size(); ++ip)
        if (const std::optional<PinPlace> place = GetPinPlace(net.pin[ip]))
            places[ip] = place->point;
    for (const auto& [i, j] : tree.Span(places))
        AddPinToPinConnection(net, i, j);
    return result;
}

void CNetList::OptimizePartNets(cpart& part, bool limit_by_pins, int pin_limit, bool visible_only) {
    const CShape* shape = m_plist ? m_plist->GetFootprint(part) : nullptr;
    if (!shape)
        return;
    const int pins = shape->GetNumPins();
    for (int i = 0; i < pins; ++i)
        if (cnet* net = m_plist->GetPinNetByIndex(part, i))
            net->utility = 0;
    for (int i = 0; i < pins; ++i) {
        cnet* net = m_plist->GetPinNetByIndex(part, i);
        if (!net || net->utility)
            continue;
        net->utility = 1;
        OptimizeNetRatlines(*net, std::nullopt, limit_by_pins, pin_limit, visible_only);
    }
}

void CNetList::OptimizeAllNets(bool limit_by_pins, int pin_limit, bool visible_only) {
    for (auto& [name, net] : m_map)
        if (!visible_only || net->visible)
            OptimizeNetRatlines(*net, std::nullopt, limit_by_pins, pin_limit, visible_only);
}
