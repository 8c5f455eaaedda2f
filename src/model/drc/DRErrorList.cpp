// The error list and the rules by which it refuses an error that repeats one it holds.

#include "model/drc/DRErrorList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace {

/// A name and an id as one unambiguous text: the name carries its length.
std::string object_key(std::string_view name, const id& obj) {
    return fmt::format("{}:{}|{},{},{},{},{}", name.size(), name, obj.type, obj.st, obj.i, obj.sst,
                       obj.ii);
}

/// Two objects in either order give the same key.
std::string pair_key(char kind, std::string a, std::string b) {
    if (b < a)
        std::swap(a, b);
    return fmt::format("{}|{}#{}", kind, a, b);
}

bool is_connection(const id& obj) {
    return obj.type == ID_NET && obj.st == 1;
}

} // namespace

DRErrorList::DRErrorList() = default;

DRErrorList::~DRErrorList() {
    Clear();
}

void DRErrorList::SetLists(CPartList* plist, CNetList* nlist, CDisplayList* dlist) {
    m_plist = plist;
    m_nlist = nlist;
    m_dlist = dlist;
}

std::vector<std::string> DRErrorList::RepeatKeys(const DRError& e) {
    std::vector<std::string> keys;
    const std::string_view second = e.name2 ? std::string_view(*e.name2) : std::string_view();
    // The same two objects, whatever the order. An object is its owner's name with its id:
    // ids alone repeat from part to part and net to net.
    keys.push_back(pair_key('O', object_key(e.name1, e.id1), object_key(second, e.id2)));
    const std::string at = fmt::format("@{},{}", e.x, e.y);
    if (e.name2 && is_connection(e.id1) && is_connection(e.id2)) {
        // The same two connections clashing at the same point, from other segments.
        keys.push_back(pair_key('C', object_key(e.name1, id(ID_NET, 1, e.id1.i)),
                                object_key(*e.name2, id(ID_NET, 1, e.id2.i))) +
                       at);
    }
    const std::string first = object_key(e.name1, id(e.id1.i));
    switch (e.Type()) {
    case DrcErrorType::RING_PAD:
        keys.push_back("16|" + first);
        break;
    case DrcErrorType::BOARDEDGE_PAD:
    case DrcErrorType::BOARDEDGE_PADHOLE:
        keys.push_back("18|" + first);
        break;
    case DrcErrorType::RING_VIA:
        keys.push_back("17|" + object_key(e.name1, id(e.id1.i, 0, e.id1.ii)));
        break;
    case DrcErrorType::BOARDEDGE_VIA:
    case DrcErrorType::BOARDEDGE_VIAHOLE:
        keys.push_back("20|" + object_key(e.name1, id(e.id1.i, 0, e.id1.ii)));
        break;
    case DrcErrorType::BOARDEDGE_TRACE:
        keys.push_back("22|" + object_key(e.name1, id()) + at);
        break;
    case DrcErrorType::BOARDEDGE_COPPERAREA:
        keys.push_back("23|" + first + at);
        break;
    case DrcErrorType::COPPERAREA_COPPERAREA:
        keys.push_back("24|" + object_key(e.name1, id(e.id1.i)) + object_key(second, id(e.id2.i)) +
                       at);
        break;
    default:
        break;
    }
    return keys;
}

DRError* DRErrorList::Add(int number, DrcViolation v) {
    auto error = std::make_unique<DRError>();
    DRError& e = *error;
    e.layer = v.layer;
    e.m_id = id(ID_DRC, ID_DRC_SELECTOR, m_next_unique, static_cast<int>(v.type), number);
    e.str = std::move(v.message);
    e.name1 = std::move(v.name1);
    e.name2 = std::move(v.name2);
    e.id1 = v.id1;
    e.id2 = e.name2 ? v.id2 : id();
    if (e.name2) {
        e.x = static_cast<Length>((std::int64_t{v.p1.x} + v.p2.x) / 2);
        e.y = static_cast<Length>((std::int64_t{v.p1.y} + v.p2.y) / 2);
    } else {
        e.x = v.p1.x;
        e.y = v.p1.y;
    }
    const std::vector<std::string> keys = RepeatKeys(e);
    if (std::ranges::any_of(keys, [&](const std::string& k) { return m_keys.contains(k); }))
        return nullptr;
    ++m_next_unique;
    for (const std::string& k : keys)
        m_keys.emplace(k, &e);
    if (m_dlist)
        AddMarker(e, v.marker_size, v.p1, e.name2 ? v.p2 : v.p1);
    m_list.push_back(std::move(error));
    return &e;
}

void DRErrorList::Remove(const DRError* error) {
    const auto found = std::ranges::find_if(
        m_list, [&](const std::unique_ptr<DRError>& e) { return e.get() == error; });
    if (found == m_list.end())
        return;
    for (const std::string& k : RepeatKeys(**found))
        m_keys.erase(k);
    m_list.erase(found);
}

void DRErrorList::Clear() {
    m_list.clear();
    m_keys.clear();
}
