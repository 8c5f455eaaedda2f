// Undo records of connections and nets. A connection comes back through InstallConnection,
// the one way plain data becomes a connection, and then takes its former unique ids again.

#include "model/nets/NetUndo.h"

#include <algorithm>

int undo_connection::SizeInBytes() const {
    const std::size_t segments = data.seg.size() * (sizeof(ConnectionData::Segment) + sizeof(int));
    const std::size_t vertices = data.vtx.size() * (sizeof(ConnectionData::Vertex) + sizeof(int));
    return static_cast<int>(sizeof(undo_connection) + net_name.size() + segments + vertices);
}

int undo_net::SizeInBytes() const {
    std::size_t size = sizeof(undo_net) + net_name.size();
    for (const Pin& pin : pins)
        size += sizeof(Pin) + pin.ref_des.size() + pin.pin_name.size();
    return static_cast<int>(size);
}

std::unique_ptr<undo_connection> CNetList::MakeConnectionUndoRecord(const cnet& net, int ic,
                                                                    int undo_type) const {
    const cconnect& c = Connection(net, ic);
    auto record = std::make_unique<undo_connection>();
    // The callback restores through the record, so it needs the list itself, not a view.
    record->nlist = const_cast<CNetList*>(this);
    record->net_name = net.name;
    record->undo_type = undo_type;
    record->uid = c.m_uid.value();
    record->data = GetConnectionData(net, ic);
    for (const cseg& s : c.seg)
        record->seg_uid.push_back(s.m_uid.value());
    for (const cvertex& v : c.vtx)
        record->vtx_uid.push_back(v.m_uid.value());
    return record;
}

std::unique_ptr<undo_net> CNetList::MakeNetUndoRecord(const cnet& net) const {
    auto record = std::make_unique<undo_net>();
    record->nlist = const_cast<CNetList*>(this);
    record->net_name = net.name;
    for (const cpin& pin : net.pin)
        record->pins.push_back({pin.ref_des, pin.pin_name});
    return record;
}

namespace {

/// Gives each item the id wanted for it where the pool still has it free, else a new one.
/// The items' present ids go back to the pool first, so that one item's new id never stands
/// in the way of another's former one.
template <class Item>
void restore_ids(std::vector<Item>& items, const std::vector<int>& wanted, CUniqueIdPool& pool) {
    const std::size_t count = std::min(items.size(), wanted.size());
    for (std::size_t i = 0; i < count; ++i)
        if (items[i].m_uid.value() != wanted[i])
            items[i].m_uid = PooledId();
    for (std::size_t i = 0; i < count; ++i)
        if (!items[i].m_uid.held())
            items[i].m_uid = pool.ClaimId(wanted[i]) ? PooledId(pool, wanted[i]) : PooledId(pool);
}

} // namespace

void CNetList::ConnectionUndoCallback(int type, std::unique_ptr<UndoData> data, bool undo) {
    const auto* record = dynamic_cast<const undo_connection*>(data.get());
    if (!undo || type != UNDO_CONNECT_MODIFY || !record || !record->nlist)
        return;
    CNetList& list = *record->nlist;
    cnet* net = list.FindNet(record->net_name);
    if (!net || record->data.seg.empty())
        return;
    // A route that reaches its end pin early ends there, as when the file is read; a
    // connection whose pins refuse is not made at all.
    const std::optional<int> ic = list.InstallConnection(*net, record->data);
    if (!ic)
        return;
    cconnect& c = net->connect[*ic];
    if (c.m_uid.value() != record->uid && list.m_connection_ids.ClaimId(record->uid))
        c.m_uid = PooledId(list.m_connection_ids, record->uid);
    restore_ids(c.seg, record->seg_uid, list.m_segment_ids);
    // The last vertex stands for the recorded last one even when the route ended early.
    std::vector<int> vertex_ids(record->vtx_uid.begin(),
                                record->vtx_uid.begin() +
                                    std::min(record->vtx_uid.size(), c.vtx.size()));
    vertex_ids.back() = record->vtx_uid.back();
    restore_ids(c.vtx, vertex_ids, list.m_vertex_ids);
}

void CNetList::NetUndoCallback(int type, std::unique_ptr<UndoData> data, bool undo) {
    const auto* record = dynamic_cast<const undo_net*>(data.get());
    if (!undo || !record || !record->nlist)
        return;
    CNetList& list = *record->nlist;
    cnet* net = list.FindNet(record->net_name);
    if (!net)
        return;
    switch (type) {
    case UNDO_NET_OPTIMIZE:
        list.OptimizeNetRatlines(*net, std::nullopt, false, 0, false);
        break;
    case UNDO_NET_ADD:
        list.RemoveNet(*net);
        break;
    case UNDO_NET_MODIFY:
        // The connection records pushed before this one bring the connections back.
        for (int ic = net->NumCons() - 1; ic >= 0; --ic)
            list.RemoveConnection(*net, ic, false);
        // Part pins that still point at the net would keep it after it is gone.
        for (const cpin& pin : net->pin)
            list.UnlinkPartPin(pin, *net);
        net->pin.clear();
        for (const undo_net::Pin& pin : record->pins)
            list.AddPinToNet(*net, pin.ref_des, pin.pin_name, false);
        break;
    default:
        break;
    }
}
