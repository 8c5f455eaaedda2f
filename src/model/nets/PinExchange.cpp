// Swapping two pins: the connections at each pin move to the other pin's place, and each
// net pin comes to stand for the other part pin (reference designator, part and pin name
// together), so that two pins of different parts can be swapped as well as two of one part.

#include "model/nets/NetList.h"

#include "model/nets/PartPinLinks.h"

#include <utility>

namespace {

/// One of the two pins being swapped, as it is before the swap.
struct SwapSide {
    cpart* part = nullptr;
    std::string ref_des;
    std::string pin_name;
    int index = 0; ///< footprint pin
    Point point;
    int layer = 0;
    cnet* net = nullptr; ///< null when the pin is in no net
    int net_pin = 0;     ///< the net pin standing for it, when `net` is set
};

} // namespace

void CNetList::MovePinEnds(cnet& net, int pin, const PinPlace& to, std::optional<int> joined) {
    for (int ic = 0; ic < net.NumCons(); ++ic) {
        const cconnect& c = net.connect[ic];
        if (c.seg.empty())
            continue;
        // A connection between the two swapped pins stays as it is.
        if (joined && c.end_pin &&
            ((c.start_pin == pin && *c.end_pin == *joined) ||
             (c.start_pin == *joined && *c.end_pin == pin)))
            continue;
        const bool end = c.end_pin == pin;
        if (c.start_pin == pin) {
            if (!c.seg.front().IsRatline())
                UnrouteSegment(net, ic, 0);
            MoveConnectionEndToPin(net, ic, false, to);
        }
        if (end) {
            const cconnect& after = net.connect[ic];
            if (!after.seg.back().IsRatline())
                UnrouteSegment(net, ic, after.NumSegs() - 1);
            MoveConnectionEndToPin(net, ic, true, to);
        }
    }
}

void CNetList::ExchangePinConnections(cpart& part1, std::string_view pin1, cpart& part2,
                                      std::string_view pin2) {
    if (!m_plist || (&part1 == &part2 && pin1 == pin2))
        return;
    auto side = [&](cpart& part, std::string_view pin_name) -> std::optional<SwapSide> {
        const std::optional<int> index = m_plist->GetPinIndex(part, pin_name);
        if (!index)
            return std::nullopt;
        SwapSide s{&part,
                   m_plist->GetRefDes(part),
                   std::string(pin_name),
                   *index,
                   m_plist->GetPinPointByName(part, pin_name),
                   m_plist->GetPinLayerByName(part, pin_name),
                   m_plist->GetPinNetByIndex(part, *index)};
        std::optional<int> net_pin;
        for (int ip = 0; s.net && ip < s.net->NumPins() && !net_pin; ++ip)
            if (s.net->pin[ip].part == &part && s.net->pin[ip].pin_name == pin_name)
                net_pin = ip;
        // A part pin whose net holds no pin for it counts as in no net: that net is left
        // alone and the stale link gives way to what the swap brings.
        if (!net_pin)
            s.net = nullptr;
        s.net_pin = net_pin.value_or(0);
        return s;
    };
    const std::optional<SwapSide> a = side(part1, pin1);
    const std::optional<SwapSide> b = side(part2, pin2);
    if (!a || !b || (!a->net && !b->net))
        return;
    const PinPlace place_a{a->part, a->point, a->layer};
    const PinPlace place_b{b->part, b->point, b->layer};
    auto take_identity = [](cpin& pin, const SwapSide& s) {
        pin.ref_des = s.ref_des;
        pin.part = s.part;
        pin.pin_name = s.pin_name;
    };

    if (a->net == b->net) {
        cnet& net = *a->net;
        MovePinEnds(net, a->net_pin, place_b, b->net_pin);
        MovePinEnds(net, b->net_pin, place_a, a->net_pin);
        take_identity(net.pin[a->net_pin], *b);
        take_identity(net.pin[b->net_pin], *a);
        // A trace between the two pins stays where it is, so its ends now lie on the pins
        // that the two net pins stand for after the exchange: each end names the other.
        for (cconnect& c : net.connect)
            if (c.end_pin && ((c.start_pin == a->net_pin && *c.end_pin == b->net_pin) ||
                              (c.start_pin == b->net_pin && *c.end_pin == a->net_pin)))
                std::swap(c.start_pin, *c.end_pin);
        FindNetAreaContacts(&net);
        return;
    }
    if (a->net) {
        RemoveSingleSegmentStubs(*a->net, a->net_pin);
        MovePinEnds(*a->net, a->net_pin, place_b, std::nullopt);
        take_identity(a->net->pin[a->net_pin], *b);
    }
    m_plist->SetPinNet(part2, b->index, a->net);
    if (b->net) {
        RemoveSingleSegmentStubs(*b->net, b->net_pin);
        MovePinEnds(*b->net, b->net_pin, place_a, std::nullopt);
        take_identity(b->net->pin[b->net_pin], *a);
    }
    m_plist->SetPinNet(part1, a->index, b->net);
    FindNetAreaContacts(a->net);
    FindNetAreaContacts(b->net);
}

void CNetList::RemoveSingleSegmentStubs(cnet& net, int pin) {
    for (int ic = net.NumCons() - 1; ic >= 0; --ic) {
        const cconnect& c = net.connect[ic];
        if (c.IsStub() && c.start_pin == pin && c.NumSegs() == 1)
            RemoveConnection(net, ic, false);
    }
}
