// Ratline optimisation: a net's loose ratlines are thrown away and new ones laid along a
// minimum spanning tree of its pins by straight-line distance, counting as joined already
// every pair of pins that traces, locked ratlines, tees or copper areas join.

#include "model/nets/NetList.h"

#include "foundation/geometry/SortPairs.h"

#include <cmath>

namespace {

/// Which pins of a net are known to be joined: row i has a 1 in column j when i and j are.
class JoinMatrix {
public:
    explicit JoinMatrix(int n) : m_n(n), m_cells(std::size_t(n) * n, 0) {
        for (int i = 0; i < n; ++i)
            at(i, i) = 1;
    }

    bool Joined(int a, int b) const { return m_cells[std::size_t(a) * m_n + b] != 0; }

    /// Afterwards every pin joined to a or b has the whole joined group in its row.
    void Join(int a, int b) {
        at(a, b) = 1;
        for (int j = 0; j < m_n; ++j)
            if (at(b, j))
                at(a, j) = 1;
        for (int j = 0; j < m_n; ++j)
            if (at(a, j))
                for (int k = 0; k < m_n; ++k)
                    if (at(a, k))
                        at(j, k) = 1;
    }

private:
    char& at(int a, int b) { return m_cells[std::size_t(a) * m_n + b]; }

    int m_n;
    std::vector<char> m_cells;
};

} // namespace

std::optional<int> CNetList::OptimizeNetRatlines(cnet& net, std::optional<int> tracked_ic,
                                                 bool limit_by_pins, int pin_limit,
                                                 bool visible_only) {
    if ((visible_only && !net.visible) || (limit_by_pins && net.NumPins() >= pin_limit))
        return tracked_ic;
    const int n = net.NumPins();
    JoinMatrix joined(n);
    // The utility words follow the tracked connection; they are callers' marks otherwise.
    const bool tracking = tracked_ic && *tracked_ic >= 0 && *tracked_ic < net.NumCons();
    if (tracking) {
        for (cconnect& c : net.connect)
            c.utility = 0;
        net.connect[*tracked_ic].utility = 1;
    }
    for (int ic = 0; ic < net.NumCons();) {
        const cconnect& c = net.connect[ic];
        if (c.NumSegs() == 0) {
            ++ic;
            continue;
        }
        if (c.NumSegs() == 1 && c.seg[0].IsRatline() && !c.IsStub() && !c.locked) {
            RemoveConnection(net, ic, false);
            continue;
        }
        if (!c.IsStub())
            joined.Join(c.start_pin, *c.end_pin);
        else if (const int tee = c.vtx.back().tee_ID)
            if (const auto trace = FindTeeVertexInNet(net, tee))
                joined.Join(c.start_pin, net.connect[trace->first].start_pin);
        ++ic;
    }
    std::optional<int> result;
    if (tracking)
        for (int ic = 0; ic < net.NumCons() && !result; ++ic)
            if (net.connect[ic].utility == 1)
                result = ic;
    // A hidden net keeps no loose ratlines and gets no new ones.
    if (!net.visible)
        return result;

    for (int ia = 0; ia < net.NumAreas(); ++ia) {
        FindAreaContacts(net, ia);
        const carea& a = net.area[ia];
        if (a.pins.size() + a.vias.size() < 2)
            continue;
        const int anchor = a.pins.empty() ? net.connect[a.vias[0].ic].start_pin : a.pins[0].pin;
        auto join = [&](int pin) {
            if (pin != anchor)
                joined.Join(anchor, pin);
        };
        for (const AreaPinContact& contact : a.pins)
            join(contact.pin);
        for (const AreaViaContact& contact : a.vias) {
            const cconnect& c = net.connect[contact.ic];
            join(c.start_pin);
            if (c.end_pin)
                join(*c.end_pin);
        }
    }

    std::vector<std::optional<Point>> place(n);
    for (int ip = 0; ip < n; ++ip)
        if (const std::optional<PinPlace> pin = GetPinPlace(net.pin[ip]))
            place[ip] = pin->point;
    std::vector<int> distance;
    std::vector<int> key;
    for (int i = 1; i < n; ++i)
        for (int j = 0; j < i; ++j)
            if (place[i] && place[j]) {
                const double dx = double(place[i]->x) - place[j]->x;
                const double dy = double(place[i]->y) - place[j]->y;
                distance.push_back(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
                key.push_back(i * n + j);
            }
    sort_int_pairs(distance, key, 0, static_cast<int>(distance.size()) - 1);
    std::vector<std::pair<int, int>> accepted;
    for (int k : key) {
        const int i = k / n;
        const int j = k % n;
        if (!joined.Joined(i, j)) {
            joined.Join(i, j);
            accepted.emplace_back(i, j);
        }
    }
    for (const auto& [i, j] : accepted)
        AddPinToPinConnection(net, i, j);
    return result;
}
