// The unrouted pass, run when the rules ask for it: every connection that still has a ratline.
// It reports
//   26 unrouted or partially routed connection.

#include "model/drc/DesignRuleCheck.h"

#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

/// "U1.3" for a pin of the net; empty for an index outside its pins.
std::string pin_label(const cnet& net, std::optional<int> index) {
    if (!index || *index < 0 || *index >= net.NumPins())
        return {};
    const cpin& pin = net.pin[static_cast<std::size_t>(*index)];
    return fmt::format("{}.{}", pin.ref_des, pin.pin_name);
}

} // namespace

void DesignRuleCheck::UnroutedPass() {
    for (const DrcNet& dn : m_board.nets) {
        const cnet& net = *dn.net;
        for (int ic = 0; ic < net.NumCons(); ++ic) {
            const cconnect& c = net.connect[static_cast<std::size_t>(ic)];
            if (std::ranges::none_of(c.seg, [](const cseg& s) { return s.IsRatline(); }))
                continue;
            // A start pin whose part is not on the board, or lacks the pin, has no place:
            // the error goes to the origin.
            Point at;
            if (c.start_pin >= 0 && c.start_pin < net.NumPins()) {
                const cpin& start = net.pin[static_cast<std::size_t>(c.start_pin)];
                if (start.part && start.part->shape &&
                    start.part->shape->GetPinIndexByName(start.pin_name))
                    at = m_parts.GetPinPointByName(*start.part, start.pin_name);
            }
            const std::string from = pin_label(net, c.start_pin);
            std::string text;
            if (c.IsStub())
                text =
                    fmt::format("\"{}\": partially routed stub trace from {}\r\n", net.name, from);
            else
                text = fmt::format("\"{}\": {} connection from {} to {}\r\n", net.name,
                                   c.NumSegs() < 2 ? "unrouted" : "partially routed", from,
                                   pin_label(net, c.end_pin));
            // The connection's own id, so that every connection of a net is told.
            const id self(ID_NET, ID_CONNECT, ic);
            m_report.Report({.type = DrcErrorType::UNROUTED,
                             .message = std::move(text),
                             .name1 = net.name,
                             .id1 = self,
                             .id2 = self,
                             .p1 = at});
        }
    }
}
