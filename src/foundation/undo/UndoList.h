#pragma once
// The bounded list of undo records. Every edit is one event: a marker followed by the records
// that its owners (parts, nets, texts, outlines, the board view) made of what they change.
// The list knows nothing of what a record holds; it hands each record back to its owner's
// callback exactly once, either to undo it or only to let it go.

#include <deque>
#include <functional>
#include <memory>

/// The data block of one undo record. Owners derive their record types from it and tell them
/// apart by the record type number they pass along.
struct UndoData {
    virtual ~UndoData() = default;
};

/// An owner's callback: called exactly once per record. With `undo` true it restores the
/// owner's state from `data`; with `undo` false the record is dropped unused. Either way the
/// callback takes the block over, so it is freed when the callback returns.
using UndoCallback = std::function<void(int type, std::unique_ptr<UndoData> data, bool undo)>;

/// One item of the list: a data record, or an event marker (no type, data or callback).
struct CUndoItem {
    int type = 0;
    std::unique_ptr<UndoData> data;
    UndoCallback callback;
    int size = 0; ///< bytes of the record, as its owner reckons them

    bool IsEventMarker() const { return !data; }
};

class CUndoList {
public:
    /// An empty list that holds at most `max_items` items, markers included.
    explicit CUndoList(int max_items);
    ~CUndoList();
    CUndoList(const CUndoList&) = delete;
    CUndoList& operator=(const CUndoList&) = delete;

    /// Opens a new event: appends a marker at the newest end.
    void NewEvent();

    /// Appends a record to the event being recorded. A full list first drops its oldest event.
    /// When that drops the event being recorded itself, the rest of that event is dropped as
    /// it arrives (its callback is called at once with undo false): an edit that cannot be
    /// undone whole is not undone in part. `data` and `callback` must not be empty.
    void AddItem(int type, std::unique_ptr<UndoData> data, UndoCallback callback, int size);

    /// Removes the newest item. For a data record, calls its callback with undo true and
    /// returns 1; for a marker or an empty list returns 0. Calling it until 0 undoes one event,
    /// newest record first. The item is unlinked before its callback runs, so the callback
    /// may add records to any list, this one included.
    int UndoLastItem();

    /// Removes the oldest item and the data records after it up to the next marker, each
    /// dropped through its callback with undo false.
    void DropOldestEvent();

    /// Drops every event.
    void Clear();

    /// The number of items, markers included; the Edit menu greys Undo and Redo at 0.
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    int MaxItemCount() const { return m_max_items; }
    /// The sum of the sizes of the records in the list.
    long long TotalSize() const { return m_total_size; }

private:
    static void Drop(CUndoItem& item);

    std::deque<CUndoItem> m_items; ///< oldest at the front
    int m_max_items;
    long long m_total_size = 0;
    /// The event being recorded has lost its beginning; its further records are dropped.
    bool m_recording_dropped = false;
};
