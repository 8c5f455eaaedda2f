// The consistency checks of the net list with their repairs: names, pins and links to the
// placed parts, degenerate and unrouted connections, tees and branches. Nets are taken in the
// order of their names, so that a board gives the same report on every run. Orphan branches
// are resolved in OrphanBranches.cpp, copper layers remapped in CopperLayerRemap.cpp.

#include "model/nets/NetList.h"

#include "model/nets/PartPinLinks.h"

#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

constexpr std::string_view FIXED_CONNECTION_REMOVED = "              Fixed: Connection removed\r\n";
constexpr std::string_view FIXED_CONNECTIONS_REPAIRED =
    "              Fixed: Connections repaired\r\n";
constexpr std::string_view HINT_REOPEN =
    "    ###   To fix this, fix any other errors then save and re-open project\r\n";
constexpr std::string_view HINT_DUPLICATE_NET =
    "    ###   To fix this, delete one instance of the net, then save and re-open project\r\n";
constexpr std::string_view HINT_PIN_IN_TWO_NETS = "    ###   To fix this, delete pin from one of "
                                                  "these nets, then save and re-open project\r\n";

/// Reference designator and pin name joined by a full stop, as the reports name a pin.
std::string pin_text(const cpin& pin) {
    return pin.ref_des + "." + pin.pin_name;
}

/// The pin text of a connection end; "?" for an index outside the net's pins.
std::string end_text(const cnet& net, int pin) {
    return pin >= 0 && pin < net.NumPins() ? pin_text(net.pin[pin]) : "?";
}

/// The error line of a connection that has to go: none or from its start pin to itself.
std::optional<std::string> degenerate_connection_error(const cnet& net, const cconnect& c) {
    if (c.seg.empty())
        return fmt::format("ERROR: Net \"{}\": connection with no segments\r\n", net.name);
    if (c.end_pin == c.start_pin)
        return fmt::format("ERROR: Net \"{}\": connection from pin to itself\r\n", net.name);
    return std::nullopt;
}

/// The line of a connection not fully routed; none for a routed one.
std::optional<std::string> unrouted_connection_line(const cnet& net, const cconnect& c) {
    const bool unrouted = std::ranges::any_of(c.seg, [](const cseg& s) { return s.IsRatline(); });
    if (!unrouted)
        return std::nullopt;
    const std::string from = end_text(net, c.start_pin);
    if (c.IsStub())
        return fmt::format("Net \"{}\": partially routed stub trace from {}\r\n", net.name, from);
    return fmt::format("Net \"{}\": {} connection from {} to {}\r\n", net.name,
                       c.NumSegs() == 1 ? "unrouted" : "partially routed", from,
                       end_text(net, *c.end_pin));
}

/// One run of VerifyNets: what has been seen so far and the counts.
class NetVerifier {
public:
    NetVerifier(CNetList& nlist, std::string& log) : m_nlist(nlist), m_log(log) {}

    void Check(cnet& net);
    void Summary() {
        m_log += fmt::format("***** {} ERROR(S), {} FIXED, {} WARNING(S) *****\r\n", m_errors,
                             m_fixed, m_warnings);
    }
    int Errors() const { return m_errors; }

private:
    void Error(const std::string& line, std::string_view hint = {}) {
        m_log += line;
        m_log += hint;
        ++m_errors;
    }
    void Warning(const std::string& line) {
        m_log += line;
        ++m_warnings;
    }
    void Fixed(std::string_view line) {
        m_log += line;
        ++m_fixed;
    }

    void CheckNameAndSize(const cnet& net);
    /// False when the pin was a repeat within the net and has been removed.
    bool CheckPin(cnet& net, int ip);
    void RepairDuplicatePin(cnet& net, int ip);
    void CheckLinkedPin(const cnet& net, const cpin& pin);
    void CheckUnlinkedPin(const cnet& net, const cpin& pin);
    void CheckConnections(cnet& net);

    CNetList& m_nlist;
    std::string& m_log;
    std::set<std::string, std::less<>> m_names;
    std::map<std::string, std::string, std::less<>> m_pin_net; ///< pin text -> first net's name
    int m_errors = 0;
    int m_fixed = 0;
    int m_warnings = 0;
};

void NetVerifier::Check(cnet& net) {
    CheckNameAndSize(net);
    for (int ip = 0; ip < net.NumPins();)
        if (CheckPin(net, ip))
            ++ip;
    CheckConnections(net);
}

void NetVerifier::CheckNameAndSize(const cnet& net) {
    if (!m_names.insert(net.name).second)
        Error(fmt::format("ERROR: Net \"{}\" is duplicate\r\n", net.name), HINT_DUPLICATE_NET);
    if (net.pin.empty())
        Warning(fmt::format("Warning: Net \"{}\": has no pins\r\n", net.name));
    else if (net.pin.size() == 1)
        Warning(fmt::format("Warning: Net \"{}\": has single pin\r\n", net.name));
}

bool NetVerifier::CheckPin(cnet& net, int ip) {
    const std::string text = pin_text(net.pin[ip]);
    if (const auto seen = m_pin_net.find(text); seen == m_pin_net.end()) {
        m_pin_net.emplace(text, net.name);
    } else if (seen->second == net.name) {
        Error(fmt::format("ERROR: Net \"{}\": pin \"{}\" is duplicate\r\n", net.name, text));
        RepairDuplicatePin(net, ip);
        Fixed(FIXED_CONNECTIONS_REPAIRED);
        return false;
    } else {
        Error(fmt::format("ERROR: Net \"{}\": pin \"{}\" already assigned to net \"{}\"\r\n",
                          net.name, text, seen->second),
              HINT_PIN_IN_TWO_NETS);
    }
    const cpin& pin = net.pin[ip];
    if (pin.part)
        CheckLinkedPin(net, pin);
    else
        CheckUnlinkedPin(net, pin);
    return true;
}

void NetVerifier::RepairDuplicatePin(cnet& net, int ip) {
    const cpin& pin = net.pin[ip];
    const int first = *m_nlist.FindNetPinIndex(net, pin.ref_des, pin.pin_name);
    for (cconnect& c : net.connect) {
        if (c.start_pin == ip)
            c.start_pin = first;
        if (c.end_pin == ip)
            c.end_pin = first;
    }
    m_nlist.RemoveNetPinAt(net, ip, true);
    m_nlist.LinkNetToParts(net);
}

void NetVerifier::CheckLinkedPin(const cnet& net, const cpin& pin) {
    const PartPinLinks* parts = m_nlist.GetPartList();
    if (!parts)
        return;
    const cpart& part = *pin.part;
    const auto line = [&](std::string_view kind, std::string_view what) {
        return fmt::format("{}: Net \"{}\": pin \"{}\" connected {}\r\n", kind, net.name,
                           pin_text(pin), what);
    };
    if (const std::string ref = parts->GetRefDes(part); ref != pin.ref_des) {
        Error(line("ERROR", "to wrong part " + ref), HINT_REOPEN);
        return;
    }
    const cpart* listed = parts->FindPart(pin.ref_des);
    if (!listed) {
        Error(line("ERROR", "but part not in partlist"));
    } else if (listed != &part) {
        Error(line("ERROR", "but net->pin->part doesn't match partlist"), HINT_REOPEN);
    } else if (!parts->GetFootprintName(part)) {
        Warning(line("Warning", "but part doesn't have footprint"));
    } else if (const auto index = parts->GetPinIndex(part, pin.pin_name); !index) {
        Warning(line("Warning", "but part doesn't have pin"));
    } else if (parts->GetPinNetByIndex(part, *index) != &net) {
        Error(line("ERROR", "but part->m_arrPartPins->net doesn't match"), HINT_REOPEN);
    }
}

void NetVerifier::CheckUnlinkedPin(const cnet& net, const cpin& pin) {
    const PartPinLinks* parts = m_nlist.GetPartList();
    const cpart* part = parts ? parts->FindPart(pin.ref_des) : nullptr;
    const std::string head = fmt::format("Net \"{}\": pin \"{}\"", net.name, pin_text(pin));
    if (!part)
        Warning(fmt::format("Warning: {} not connected, part doesn't exist\r\n", head));
    else if (!parts->GetFootprintName(*part))
        Warning(fmt::format("Warning: {} connected, part doesn't have footprint\r\n", head));
    else if (!parts->GetPinIndex(*part, pin.pin_name))
        Error(
            fmt::format("ERROR: {} not connected, but part exists although pin doesn't\r\n", head),
            HINT_REOPEN);
    else
        Error(fmt::format("ERROR: {} not connected, but part and pin exist\r\n", head),
              HINT_REOPEN);
}

void NetVerifier::CheckConnections(cnet& net) {
    for (int ic = 0; ic < net.NumCons();) {
        if (const auto error = degenerate_connection_error(net, net.connect[ic])) {
            Error(*error);
            m_nlist.RemoveConnection(net, ic, false);
            Fixed(FIXED_CONNECTION_REMOVED);
        } else {
            ++ic;
        }
    }
}

bool is_branch(const cconnect& c) {
    return c.IsStub() && c.vtx.back().tee_ID != 0;
}

/// Reports the trace vertices of connection c whose tee is not in the tee-id list.
template <class Report>
void report_unlisted_trace_tees(const CNetList& nlist, const cconnect& c, const Report& report) {
    for (int iv = 1; iv < c.NumSegs(); ++iv)
        if (const int tee = c.vtx[iv].tee_ID; tee && !nlist.FindTeeId(tee))
            report(fmt::format("  tee_id {} found in trace, not in ID array\r\n", tee));
}

/// One pass over the net's connections from the last to the first: removes every branch whose
/// tee has no trace vertex in the net or is not in the tee-id list, and reports the trace
/// vertices of the other connections whose tee is not in the list (nothing is repaired
/// there). Returns whether a branch went.
template <class Report> bool check_branches_pass(CNetList& nlist, cnet& net, const Report& report) {
    bool removed = false;
    for (int ic = net.NumCons() - 1; ic >= 0; --ic) {
        const cconnect& c = net.connect[ic];
        if (!is_branch(c)) {
            report_unlisted_trace_tees(nlist, c, report);
            continue;
        }
        const int tee = c.vtx.back().tee_ID;
        const bool in_trace = nlist.FindTeeVertexInNet(net, tee).has_value();
        const bool in_list = nlist.FindTeeId(tee).has_value();
        if (in_trace && in_list)
            continue;
        report(fmt::format("  tee_id {} found in branch{}{}, branch removed\r\n", tee,
                           in_trace ? "" : ", not in trace", in_list ? "" : ", not in ID array"));
        nlist.RemoveConnection(net, ic, false);
        removed = true;
    }
    return removed;
}

} // namespace

int CNetList::VerifyNets(std::string& log) {
    log += "***** Checking Nets *****\r\n";
    NetVerifier verifier(*this, log);
    for (auto& [name, net] : m_map)
        verifier.Check(*net);
    verifier.Summary();
    return verifier.Errors();
}

int CNetList::CheckConnectivity(std::string& log) {
    int lines = 0;
    for (auto& [name, net_ptr] : m_map) {
        cnet& net = *net_ptr;
        for (int ic = 0; ic < net.NumCons();) {
            if (const auto error = degenerate_connection_error(net, net.connect[ic])) {
                log += *error;
                RemoveConnection(net, ic, false);
                log += FIXED_CONNECTION_REMOVED;
                lines += 2;
                continue;
            }
            if (const auto line = unrouted_connection_line(net, net.connect[ic])) {
                log += *line;
                ++lines;
            }
            ++ic;
        }
    }
    return lines;
}

void CNetList::CheckTeesAndBranches(std::string* log) {
    StringLog tidy_log;
    for (auto& [name, net] : m_map)
        TidyConnection(*net, log ? &tidy_log : nullptr);
    const auto report = [log](std::string_view line) {
        if (log)
            *log += line;
    };
    report(tidy_log.Text());
    report(
        fmt::format("\r\nChecking tees and branches:\r\n  {} tee_IDs in array:\r\n", m_tee.size()));
    for (std::size_t i = 0; i < m_tee.size();) {
        const int tee = m_tee[i];
        if (FindTeeVertex(tee)) {
            ++i;
            continue;
        }
        report(fmt::format("    tee_id {} not found in project, removed\r\n", tee));
        DropTeeId(tee);
    }
    // Removing a branch can take the tee of others with it, so the passes go on until one
    // removes nothing; every pass reports the traces it meets.
    for (auto& [name, net] : m_map)
        while (check_branches_pass(*this, *net, report)) {
        }
}
