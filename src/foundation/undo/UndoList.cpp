/*
 * Keeps undo records in a list where a marker opens each event: records are added and undone at
 * the back, while whole events are discarded from the front to respect the limit. A record's
 * callback receives its data once, with true to undo or false to discard.
 */
#include "foundation/undo/UndoList.h"

#include <stdexcept>
#include <utility>

CUndoList::CUndoList(int max_items) : m_max_items(max_items) {}

CUndoList::~CUndoList() {
    Clear();
}

void CUndoList::NewEvent() {
    m_items.emplace_back();
    m_recording_dropped = false;
}

void CUndoList::AddItem(int type, std::unique_ptr<UndoData> data, UndoCallback callback, int size) {
    if (!data || !callback)
        throw std::invalid_argument("CUndoList::AddItem: a record needs data and a callback");
    CUndoItem item{type, std::move(data), std::move(callback), size};
    // If the event being recorded is itself the oldest, its earlier records go too, and the flag
    // discards its later ones until NewEvent or Clear, so no partial event remains.
    while (!m_recording_dropped && !m_items.empty() && ItemCount() >= m_max_items) {
        DropOldestEvent();
        // Nothing left means the event being recorded went with the oldest one.
        m_recording_dropped = m_items.empty();
    }
    if (m_recording_dropped) {
        Drop(item);
        return;
    }
    m_total_size += item.size;
    m_items.push_back(std::move(item));
}

int CUndoList::UndoLastItem() {
    if (m_items.empty())
        return 0;
    CUndoItem item = std::move(m_items.back());
    m_items.pop_back();
    // Reaching a marker consumes it and returns 0, so calling until 0 undoes one event.
    if (item.IsEventMarker())
        return 0;
    m_total_size -= item.size;
    item.callback(item.type, std::move(item.data), true);
    return 1;
}

void CUndoList::DropOldestEvent() {
    if (m_items.empty())
        return;
    // The front item goes untested, as its own marker would otherwise end the loop at once.
    do {
        CUndoItem item = std::move(m_items.front());
        m_items.pop_front();
        if (!item.IsEventMarker()) {
            m_total_size -= item.size;
            Drop(item);
        }
    } while (!m_items.empty() && !m_items.front().IsEventMarker());
}

void CUndoList::Clear() {
    while (!m_items.empty())
        DropOldestEvent();
    m_recording_dropped = false;
}

void CUndoList::Drop(CUndoItem& item) {
    item.callback(item.type, std::move(item.data), false);
}
