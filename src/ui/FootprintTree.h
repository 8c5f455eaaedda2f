#pragma once
// The footprint library tree of the dialogs that choose a footprint: the project's footprint
// cache under "local cache", then every library file of one folder with its footprints, as
// the folder index lists them. Choosing a footprint tells its library number (0 for the
// cache, library index + 1 otherwise), its position and its name; the folder nodes choose
// nothing.

#include "project/DocumentHooks.h"

#include <QTreeWidget>

#include <cstdint>
#include <string>

class CFootLibFolder;

/// Where a footprint item of the tree points: library number 0 is the local cache, n > 0 is
/// library n - 1 of the folder; `footprint` counts from 0 within it.
struct FootprintTreeItem {
    int library = 0;
    int footprint = 0;
    friend bool operator==(const FootprintTreeItem&, const FootprintTreeItem&) = default;
};

/// Item data of a node that chooses nothing (the cache and the library files).
inline constexpr std::int64_t FOLDER_ITEM_DATA = -1;
/// A footprint's position takes the low 24 bits of its item data, the library number the
/// bits above; 64 bits leave room for any number of libraries.
inline constexpr int FOOTPRINT_INDEX_BITS = 24;
inline constexpr std::int64_t FOOTPRINT_INDEX_MASK = (std::int64_t{1} << FOOTPRINT_INDEX_BITS) - 1;

constexpr std::int64_t EncodeFootprintItem(FootprintTreeItem item) {
    return (std::int64_t{item.library} << FOOTPRINT_INDEX_BITS) | item.footprint;
}
constexpr FootprintTreeItem DecodeFootprintItem(std::int64_t data) {
    return {static_cast<int>(data >> FOOTPRINT_INDEX_BITS),
            static_cast<int>(data & FOOTPRINT_INDEX_MASK)};
}

class FootprintTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit FootprintTree(QWidget* parent = nullptr);

    /// Rebuilds the tree: the cache in its order, then the folder's libraries (none when
    /// `folder` is null). "local cache" is expanded when asked, each library as its index
    /// entry says.
    void Fill(const FootprintCache& cache, const CFootLibFolder* folder, bool cache_expanded);

    /// Whether "local cache" is expanded now; each library's state goes into its entry of
    /// `folder` (the one the tree was filled from).
    bool StoreExpandedStates(CFootLibFolder* folder) const;

signals:
    /// A footprint item was selected.
    void footprintSelected(FootprintTreeItem item, const QString& name);

private:
    void OnSelectionChanged();
};
