// After the nets were brought in line with exchange records, the traces, stubs and copper
// areas of pins that changed nets are carried over to their new nets from a copy of the net
// list taken before. A trace moves only while both its ends still sit on their pins in one
// new net; a branch moves once the trace with its tee has moved.

#include "model/nets/NetInfo.h"

#include "foundation/outlines/PolyLine.h"
#include "model/nets/NetList.h"
#include "model/nets/PartPinLinks.h"
#include "platform/Log.h"

#include <fmt/format.h>

namespace {

template <typename... Args>
void log_line(Log* log, fmt::format_string<Args...> format, Args&&... args) {
    if (log)
        log->AddLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Where a pin of the old list stands now.
struct PinNow {
    cnet* net = nullptr; ///< its current net; null when it has none
    Point point;
    int layer = 0;
};

/// Nullopt when the part, or its footprint pin of that name, no longer exists.
std::optional<PinNow> pin_now(const PartPinLinks& parts, const cpin& pin) {
    const cpart* part = parts.FindPart(pin.ref_des);
    if (!part)
        return std::nullopt;
    const std::optional<int> index = parts.GetPinIndex(*part, pin.pin_name);
    if (!index)
        return std::nullopt;
    return PinNow{parts.GetPinNetByIndex(*part, *index),
                  parts.GetPinPointByName(*part, pin.pin_name),
                  parts.GetPinLayerByName(*part, pin.pin_name)};
}

/// Whether a segment can end on a pin of that layer: through its hole, as a ratline, or on
/// the pad's own layer.
bool reaches(int pin_layer, const cseg& s) {
    return pin_layer == LAY_PAD_THRU || s.IsRatline() || s.layer == pin_layer;
}

Point position(const cvertex& v) {
    return {v.x, v.y};
}

enum class Verdict {
    Settle, ///< stays behind for good
    Wait,   ///< a branch whose tee has not moved yet
    Move,
};

enum class Kind { Branch, Stub, Trace };

struct Decision {
    Verdict verdict = Verdict::Settle;
    Kind kind = Kind::Trace;
    cnet* to = nullptr;
};

class TraceMover {
public:
    TraceMover(CNetList& nets, const CNetList& old_list, const PartPinLinks& parts, int flags,
               Log* log)
        : m_nets(nets), m_old(old_list), m_parts(parts), m_flags(flags), m_log(log) {}

    void MoveConnections(const cnet& old_net) const;
    void MoveAreas(const cnet& old_net) const;

private:
    Decision Decide(const cnet& old_net, const cconnect& c) const;
    bool Move(const cnet& old_net, int ic, const Decision& decision) const;
    /// The current net of a contact's pin; null when there is none.
    cnet* NetNow(const cnet& old_net, int pin) const;

    CNetList& m_nets;
    const CNetList& m_old;
    const PartPinLinks& m_parts;
    int m_flags;
    Log* m_log;
};

void TraceMover::MoveConnections(const cnet& old_net) const {
    std::vector<bool> settled(old_net.connect.size(), false);
    // A branch can move only after the trace with its tee, so passes go on while one moves.
    for (bool moved = true; moved;) {
        moved = false;
        for (int ic = 0; ic < old_net.NumCons(); ++ic) {
            if (settled[ic])
                continue;
            const Decision decision = Decide(old_net, old_net.connect[ic]);
            if (decision.verdict == Verdict::Settle) {
                settled[ic] = true;
            } else if (decision.verdict == Verdict::Move && Move(old_net, ic, decision)) {
                settled[ic] = true;
                moved = true;
            }
        }
    }
}

Decision TraceMover::Decide(const cnet& old_net, const cconnect& c) const {
    const Decision settle;
    // A lone ratline is laid again by the ratline optimisation; an empty stub carries nothing.
    if (c.NumSegs() == 0 || (c.NumSegs() == 1 && c.seg[0].IsRatline()))
        return settle;
    const std::optional<PinNow> start = pin_now(m_parts, old_net.pin.at(c.start_pin));
    if (!start || !start->net || start->net->name == old_net.name)
        return settle;
    if (start->point != position(c.vtx.front()) || !reaches(start->layer, c.seg.front()))
        return settle;
    if (c.IsStub()) {
        if (const int tee = c.vtx.back().tee_ID)
            return {m_nets.FindTeeVertexInNet(*start->net, tee) ? Verdict::Move : Verdict::Wait,
                    Kind::Branch, start->net};
        return (m_flags & RETAIN_STUBS) ? Decision{Verdict::Move, Kind::Stub, start->net} : settle;
    }
    if (!(m_flags & RETAIN_TRACES))
        return settle;
    const std::optional<PinNow> end = pin_now(m_parts, old_net.pin.at(*c.end_pin));
    if (!end || end->net != start->net || end->point != position(c.vtx.back()) ||
        !reaches(end->layer, c.seg.back()))
        return settle;
    return {Verdict::Move, Kind::Trace, start->net};
}

bool TraceMover::Move(const cnet& old_net, int ic, const Decision& decision) const {
    cnet& to = *decision.to;
    const cconnect& c = old_net.connect[ic];
    const cpin& start = old_net.pin[c.start_pin];
    // A pin whose part says it is in the new net but which that net does not list leaves
    // the connection where it was.
    const std::optional<int> start_index =
        m_nets.FindNetPinIndex(to, start.ref_des, start.pin_name);
    if (!start_index)
        return false;
    ConnectionData data = m_old.GetConnectionData(old_net, ic);
    data.start_pin = *start_index;
    const cpin* end = c.end_pin ? &old_net.pin[*c.end_pin] : nullptr;
    if (end) {
        data.end_pin = m_nets.FindNetPinIndex(to, end->ref_des, end->pin_name);
        if (!data.end_pin)
            return false;
    }
    if (!m_nets.InstallConnection(to, data))
        return false;
    switch (decision.kind) {
    case Kind::Branch:
        log_line(m_log, "  Moving branch from {}.{} to new net \"{}\"\r\n", start.ref_des,
                 start.pin_name, to.name);
        break;
    case Kind::Stub:
        log_line(m_log, "  Moving stub trace from {}.{} to new net \"{}\"\r\n", start.ref_des,
                 start.pin_name, to.name);
        break;
    case Kind::Trace:
        log_line(m_log, "  Moving trace from {}.{} to {}.{} to new net \"{}\"\r\n", start.ref_des,
                 start.pin_name, end->ref_des, end->pin_name, to.name);
        break;
    }
    return true;
}

cnet* TraceMover::NetNow(const cnet& old_net, int pin) const {
    if (pin < 0 || pin >= old_net.NumPins())
        return nullptr;
    const std::optional<PinNow> now = pin_now(m_parts, old_net.pin[pin]);
    return now ? now->net : nullptr;
}

void TraceMover::MoveAreas(const cnet& old_net) const {
    for (const carea& area : old_net.area) {
        if (!area.poly || area.poly->CountCorners() == 0)
            continue;
        cnet* to = nullptr;
        bool mixed = false;
        const auto consider = [&](cnet* net) {
            if (!net)
                return;
            if (!to)
                to = net;
            else if (net != to)
                mixed = true;
        };
        for (const AreaPinContact& contact : area.pins)
            consider(NetNow(old_net, contact.pin));
        for (const AreaViaContact& contact : area.vias)
            if (contact.ic >= 0 && contact.ic < old_net.NumCons())
                consider(NetNow(old_net, old_net.connect[contact.ic].start_pin));
        // Each area is judged on its own: one that stays does not hold back the next.
        if (!to || to->name == old_net.name)
            continue;
        if (mixed) {
            log_line(m_log, "  Removing copper area on old net \"{}\"\r\n", old_net.name);
            continue;
        }
        log_line(m_log, "  Moving copper area from old net \"{}\" to new net \"{}\"\r\n",
                 old_net.name, to->name);
        const CPolyLine& outline = *area.poly;
        const int ia = m_nets.NewArea(*to, outline.GetLayerNumber(), outline.GetCornerX(0),
                                      outline.GetCornerY(0), outline.GetHatch());
        CPolyLine& copy = *to->area[ia].poly;
        copy.CopyFrom(outline);
        copy.SetOwnerId(id(ID_NET, ID_AREA, ia));
        copy.SetOwnerPtr(to);
        copy.AttachDisplayList(m_nets.GetDisplayList());
    }
}

} // namespace

void CNetList::MoveTracesToNewNets(const CNetList& old_list, int flags, Log* log) {
    if (!m_plist || &old_list == this)
        return;
    const TraceMover mover(*this, old_list, *m_plist, flags, log);
    for (const auto& [name, old_net] : old_list.m_map) {
        if (flags & (RETAIN_TRACES | RETAIN_STUBS))
            mover.MoveConnections(*old_net);
        if (flags & RETAIN_AREAS)
            mover.MoveAreas(*old_net);
    }
}
