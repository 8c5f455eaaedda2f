#pragma once
// An index of the selection layer by square cells, so that a click looks only at the
// selection elements near it. Each hittable element is filed under every cell its box
// touches; an element whose box spans many cells (a long board side) is kept in a short
// list that every query reads. The hit test itself stays exact: the index only narrows the
// elements it walks, and their sequence numbers give back the layer's order. Where an element
// is filed is kept in the element itself (its filing), so that no table of elements is needed.

#include "foundation/display/DisplayElement.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QPoint>

class SelectionGrid {
public:
    struct Entry {
        std::uint64_t seq = 0; ///< position in the selection layer: later elements are larger
        const dl_element* el = nullptr;
    };

    /// cell: side of a cell in world units (at least 1).
    explicit SelectionGrid(int cell);

    /// Files the element by its shape and current position under its sequence number;
    /// shapes that are never hit are not filed.
    void Insert(dl_element* el);
    /// Takes the element out from where it was filed.
    void Erase(dl_element* el);
    void Clear();
    /// The filed elements whose box comes within `reach` of p, in no particular order and
    /// possibly repeated; none when the query spans too many cells to be worth it.
    std::optional<std::vector<Entry>> Query(QPoint p, int reach) const;

private:
    static std::uint64_t Key(std::int64_t cx, std::int64_t cy);
    std::int64_t CellOf(std::int64_t v) const;

    int m_cell;
    std::unordered_map<std::uint64_t, std::vector<Entry>> m_cells;
    std::vector<Entry> m_wide;
};
