// Taking pins out of nets: removing a net pin with its connections (the pins after it move
// down by one), or disconnecting it, which keeps the pin in its net without connections and
// without a part pin; doing either for every pin of a part that is deleted; and removing the
// pins that no part of the board has any more.

#include "model/nets/NetList.h"

#include "model/nets/NetPinRule.h"
#include "model/nets/PartPinLinks.h"
#include "platform/Log.h"

#include <fmt/format.h>

void CNetList::RemovePinConnections(cnet& net, int pin) {
    for (int ic = net.NumCons() - 1; ic >= 0; --ic) {
        const cconnect& c = net.connect[ic];
        if (c.start_pin == pin || c.end_pin == pin)
            RemoveConnection(net, ic, false);
    }
}

void CNetList::RemoveNetPinAt(cnet& net, int pin, bool find_contacts) {
    const cpin& removed = net.pin.at(pin);
    RemovePinConnections(net, pin);
    UnlinkPartPin(removed, net);
    net.pin.erase(net.pin.begin() + pin);
    for (cconnect& c : net.connect) {
        if (c.start_pin > pin)
            --c.start_pin;
        if (c.end_pin && *c.end_pin > pin)
            --*c.end_pin;
    }
    if (find_contacts)
        FindNetAreaContacts(&net);
}

void CNetList::RemoveNetPinByName(cnet& net, std::string_view ref_des, std::string_view pin_name,
                                  bool find_contacts) {
    if (const std::optional<int> pin = FindNetPinIndex(net, ref_des, pin_name))
        RemoveNetPinAt(net, *pin, find_contacts);
}

void CNetList::RemovePartPinFromNet(cpart& part, std::string_view pin_name, bool find_contacts) {
    if (!m_plist)
        return;
    const std::optional<int> index = m_plist->GetPinIndex(part, pin_name);
    if (!index)
        return;
    cnet* net = m_plist->GetPinNetByIndex(part, *index);
    if (!net)
        return;
    for (int ip = 0; ip < net->NumPins(); ++ip)
        if (net->pin[ip].part == &part && net->pin[ip].pin_name == pin_name) {
            RemoveNetPinAt(*net, ip, find_contacts);
            return;
        }
}

void CNetList::DisconnectNetPinAt(cnet& net, int pin) {
    RemovePinConnections(net, pin);
    cpin& kept = net.pin.at(pin);
    UnlinkPartPin(kept, net);
    kept.part = nullptr;
}

void CNetList::DisconnectNetPin(cnet& net, std::string_view ref_des, std::string_view pin_name,
                                bool find_contacts) {
    const std::optional<int> pin = FindNetPinIndex(net, ref_des, pin_name);
    if (!pin)
        return;
    DisconnectNetPinAt(net, *pin);
    if (find_contacts)
        FindNetAreaContacts(&net);
}

void CNetList::RemovePartFromNets(cpart& part, bool find_contacts) {
    TakePartOutOfNets(part, true, find_contacts);
}

void CNetList::DisconnectPartFromNets(cpart& part, bool find_contacts) {
    TakePartOutOfNets(part, false, find_contacts);
}

void CNetList::TakePartOutOfNets(const cpart& part, bool remove, bool find_contacts) {
    if (!m_plist)
        return;
    const std::string ref_des = m_plist->GetRefDes(part);
    std::vector<cnet*> touched;
    for (auto& [name, net] : m_map) {
        bool touches = false;
        for (int ip = 0; ip < net->NumPins(); ++ip) {
            if (net->pin[ip].ref_des != ref_des)
                continue;
            touches = true;
            if (remove)
                RemoveNetPinAt(*net, ip--, false);
            else
                DisconnectNetPinAt(*net, ip);
        }
        if (touches)
            touched.push_back(net.get());
    }
    // Branches that ended on a trace of the part's pins have lost their tee. Only the part's
    // own nets can have such new orphans; an orphan of another net is not this edit's to
    // remove (the edit's undo would not bring it back).
    for (cnet* net : touched)
        ResolveOrphanBranches(*net, 0, true);
    if (find_contacts)
        for (cnet* net : touched)
            FindNetAreaContacts(net);
}

int CNetList::RemovePinsOffTheBoard(Log* log) {
    int removed = 0;
    for (auto& [name, net] : m_map) {
        bool touches = false;
        for (int ip = 0; ip < net->NumPins();) {
            const cpin& pin = net->pin[ip];
            const std::optional<std::string> problem =
                NetPinProblem(m_plist, pin.ref_des, pin.pin_name);
            if (!problem) {
                ++ip;
                continue;
            }
            if (log)
                log->AddLine(fmt::format("  Removing pin {}.{} from net \"{}\": {}\r\n",
                                         pin.ref_des, pin.pin_name, name, *problem));
            RemoveNetPinAt(*net, ip, false);
            touches = true;
            ++removed;
        }
        if (touches) {
            ResolveOrphanBranches(*net, 0, true);
            FindNetAreaContacts(net.get());
        }
    }
    return removed;
}
