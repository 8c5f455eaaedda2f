// Whole-net edits through exchange records: filling the records from the nets, and bringing
// the nets in line with an edited list (deletions, renames, nets that no record names, new
// nets, widths, pins and visibility). Records are taken by name, so that the same list gives
// the same nets and the same log every time.

#include "model/nets/NetInfo.h"

#include "model/nets/NetList.h"
#include "model/nets/NetPinRule.h"
#include "model/nets/PartPinLinks.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace {

template <typename... Args>
void log_line(Log* log, fmt::format_string<Args...> format, Args&&... args) {
    if (log)
        log->AddLine(fmt::format(format, std::forward<Args>(args)...));
}

/// A pin by its two names, viewed in strings that outlive it.
struct PinRef {
    std::string_view ref_des;
    std::string_view pin_name;

    friend auto operator<=>(const PinRef&, const PinRef&) = default;
};

/// The records by name; records of one name keep their order in the list.
std::vector<net_info*> records_by_name(std::vector<net_info>& list) {
    std::vector<net_info*> records;
    records.reserve(list.size());
    for (net_info& record : list)
        records.push_back(&record);
    std::ranges::stable_sort(records, {}, &net_info::name);
    return records;
}

/// Forgets `net` in every record, before the net goes.
void forget_net(const std::vector<net_info*>& records, const cnet* net) {
    for (net_info* record : records)
        if (record->net == net)
            record->net = nullptr;
}

void remove_deleted_nets(CNetList& nets, const std::vector<net_info*>& records, Log* log) {
    for (net_info* record : records) {
        if (!record->deleted || !record->net)
            continue;
        cnet* net = record->net;
        log_line(log, "  Removing net \"{}\"\r\n", net->name);
        forget_net(records, net);
        nets.RemoveNet(*net);
    }
}

/// Every record's net takes the record's name. A name claimed by two records goes to the
/// first; a net that holds a new name without being renamed itself gives way.
void rename_nets(CNetList& nets, const std::vector<net_info*>& records, Log* log) {
    std::vector<std::pair<cnet*, std::string>> renames;
    std::set<const cnet*> renamed;
    std::set<std::string_view> new_names;
    for (net_info* record : records) {
        cnet* net = record->net;
        if (!net || net->name == record->name || renamed.contains(net) ||
            !new_names.insert(record->name).second)
            continue;
        renames.emplace_back(net, record->name);
        renamed.insert(net);
    }
    for (const auto& [net, name] : renames) {
        cnet* holder = nets.FindNet(name);
        if (!holder || renamed.contains(holder))
            continue;
        log_line(log, "  Removing net \"{}\"\r\n", holder->name);
        forget_net(records, holder);
        nets.RemoveNet(*holder);
    }
    nets.RenameNets(renames);
}

/// Nets that no record names or stands for stay with KEEP_NETS and go without it.
void remove_unlisted_nets(CNetList& nets, const std::vector<net_info*>& records, int flags,
                          Log* log) {
    std::set<std::string_view> names;
    std::set<const cnet*> held;
    for (const net_info* record : records) {
        names.insert(record->name);
        held.insert(record->net);
    }
    std::vector<cnet*> unlisted;
    for (const auto& [name, net] : nets.Nets()) {
        if (names.contains(name) || held.contains(net.get()))
            continue;
        if (flags & KEEP_NETS) {
            log_line(log, "  Keeping net \"{}\", not in imported netlist\r\n", name);
        } else {
            log_line(log, "  Removing net \"{}\"\r\n", name);
            unlisted.push_back(net.get());
        }
    }
    for (cnet* net : unlisted)
        nets.RemoveNet(*net);
}

/// Whether a pin that its record leaves out stays because the part import kept its part.
bool kept_by_part_import(const PartPinLinks* parts, const cpin& pin, int flags) {
    if (!(flags & NET_KEEP_PARTS_AND_CON) || !parts)
        return false;
    const cpart* part = parts->FindPart(pin.ref_des);
    return part && parts->IsKeptByImport(*part);
}

/// Gives the record its net (the one of its name, or a new one), the record's widths, and
/// takes from the net the pins that the record does not list.
void settle_record_net(CNetList& nets, net_info& record, int flags, Log* log,
                       std::set<cnet*>& touched) {
    if (!record.net) {
        if (cnet* existing = nets.FindNet(record.name)) {
            record.net = existing;
            record.modified = true;
        } else {
            record.net =
                nets.AddNet(record.name, static_cast<int>(record.pins.size()), record.w.value_or(0),
                            record.v_w.value_or(0), record.v_h_w.value_or(0));
        }
    }
    cnet& net = *record.net;
    net.def_w = record.w.value_or(net.def_w);
    net.def_via_w = record.v_w.value_or(net.def_via_w);
    net.def_via_hole_w = record.v_h_w.value_or(net.def_via_hole_w);

    std::set<PinRef> listed;
    for (const NetInfoPin& pin : record.pins)
        listed.insert({pin.ref_des, pin.pin_name});
    for (int ip = 0; ip < net.NumPins();) {
        const cpin& pin = net.pin[ip];
        if (listed.contains({pin.ref_des, pin.pin_name}) ||
            kept_by_part_import(nets.GetPartList(), pin, flags)) {
            ++ip;
            continue;
        }
        if (!(flags & NET_KEEP_PARTS_AND_CON))
            log_line(log, "    Removing pin {}.{} from net \"{}\"\r\n", pin.ref_des, pin.pin_name,
                     net.name);
        nets.RemoveNetPinAt(net, ip, false);
        touched.insert(&net);
    }
}

/// Which nets hold each pin, kept in step while pins move, so that imposing a pin on its
/// net does not search every net.
class PinHolders {
public:
    explicit PinHolders(const CNetList& nets) {
        for (const auto& [name, net] : nets.Nets())
            for (const cpin& pin : net->pin) {
                std::vector<cnet*>& holders = m_holders[{pin.ref_des, pin.pin_name}];
                if (holders.empty() || holders.back() != net.get())
                    holders.push_back(net.get());
            }
    }

    std::vector<cnet*>& Of(const NetInfoPin& pin) { return m_holders[pin]; }

private:
    std::map<NetInfoPin, std::vector<cnet*>> m_holders;
};

void remove_pin_from(CNetList& nets, cnet& net, const NetInfoPin& pin, Log* log) {
    for (int ip = net.NumPins() - 1; ip >= 0; --ip) {
        const cpin& p = net.pin[ip];
        if (p.ref_des != pin.ref_des || p.pin_name != pin.pin_name)
            continue;
        log_line(log, "    Removing pin {}.{} from net \"{}\"\r\n", pin.ref_des, pin.pin_name,
                 net.name);
        nets.RemoveNetPinAt(net, ip, false);
    }
}

/// Every pin that a modified record lists leaves the other nets and joins the record's net.
void impose_listed_pins(CNetList& nets, const std::vector<net_info*>& records, Log* log,
                        std::set<cnet*>& touched) {
    PinHolders holders(nets);
    for (const net_info* record : records) {
        if (!record->net || record->deleted || !record->modified)
            continue;
        cnet& net = *record->net;
        for (const NetInfoPin& pin : record->pins) {
            std::vector<cnet*>& held_by = holders.Of(pin);
            const bool present = std::ranges::find(held_by, &net) != held_by.end();
            if (!present) {
                if (const std::optional<std::string> problem =
                        NetPinProblem(nets.GetPartList(), pin.ref_des, pin.pin_name)) {
                    log_line(log, "    Pin {}.{} left out of net \"{}\": {}\r\n", pin.ref_des,
                             pin.pin_name, net.name, *problem);
                    continue;
                }
            }
            for (cnet* other : held_by)
                if (other != &net) {
                    remove_pin_from(nets, *other, pin, log);
                    touched.insert(other);
                }
            held_by.assign(1, &net);
            if (present)
                continue;
            log_line(log, "    Adding pin {}.{} to net \"{}\"\r\n", pin.ref_des, pin.pin_name,
                     net.name);
            nets.AddPinToNet(net, pin.ref_des, pin.pin_name, false);
            touched.insert(&net);
        }
    }
}

} // namespace

void CNetList::FillNetInfoList(std::vector<net_info>& list) const {
    list.clear();
    list.reserve(m_map.size());
    for (const auto& [name, net] : m_map) {
        net_info& record = list.emplace_back();
        record.name = name;
        record.net = net.get();
        record.visible = GetNetVisible(*net);
        record.w = net->def_w;
        record.v_w = net->def_via_w;
        record.v_h_w = net->def_via_hole_w;
        record.pins.reserve(net->pin.size());
        for (const cpin& pin : net->pin)
            record.pins.push_back({pin.ref_des, pin.pin_name});
    }
}

void CNetList::ApplyNetInfoList(std::vector<net_info>& list, int flags, Log* log, Length def_w,
                                Length def_via_w, Length def_via_hole_w) {
    const std::vector<net_info*> records = records_by_name(list);
    remove_deleted_nets(*this, records, log);
    rename_nets(*this, records, log);
    remove_unlisted_nets(*this, records, flags, log);

    // Contacts of the areas are found once, after the pins have settled.
    std::set<cnet*> touched;
    for (net_info* record : records)
        if (!record->deleted)
            settle_record_net(*this, *record, flags, log, touched);
    impose_listed_pins(*this, records, log, touched);
    for (cnet* net : touched)
        if (!net->area.empty())
            FindNetAreaContacts(net);

    for (const net_info* record : records) {
        if (!record->net)
            continue;
        cnet& net = *record->net;
        SetNetVisible(net, record->visible);
        if (record->apply_trace_width)
            SetNetWidths(net, net.def_w ? net.def_w : def_w, 0, 0);
        if (record->apply_via_width)
            SetNetWidths(net, 0, net.def_via_w ? net.def_via_w : def_via_w,
                         net.def_via_hole_w ? net.def_via_hole_w : def_via_hole_w);
    }
    CheckTeesAndBranches(nullptr);
}

void CNetList::RenameNets(const std::vector<std::pair<cnet*, std::string>>& renames) {
    // Every renamed entry leaves the map before any enters it under its new name.
    std::vector<NetMap::node_type> moving;
    std::set<std::string_view> new_names;
    for (const auto& [net, name] : renames) {
        const auto it = m_map.find(net->name);
        if (net->name == name || it == m_map.end() || it->second.get() != net ||
            !new_names.insert(name).second)
            continue;
        for (NetMap::iterator& position : m_pos)
            if (position == it)
                ++position;
        NetMap::node_type& node = moving.emplace_back(m_map.extract(it));
        node.key() = name;
        net->name = name;
    }
    for (NetMap::node_type& node : moving) {
        if (cnet* holder = FindNet(node.key()))
            RemoveNet(*holder);
        m_map.insert(std::move(node));
    }
}
