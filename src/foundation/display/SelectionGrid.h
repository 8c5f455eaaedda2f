#pragma once
// An index of the selection layer by square cells, so that a click looks only at the
// selection elements near it. Each hittable element is filed under every cell its box
// touches; an element whose box spans many cells (a long board side) is kept in a short
// list that every query reads. The hit test itself stays exact: the index only narrows the
// elements it walks, and their sequence numbers give back the layer's order.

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

    /// Files the element by its shape and current position; shapes that are never hit are
    /// not filed.
    void Insert(const dl_element* el, std::uint64_t seq);
    /// Takes the element out from where it was filed.
    void Erase(const dl_element* el);
    void Clear();
    /// The filed elements whose box comes within `reach` of p, in no particular order and
    /// possibly repeated; none when the query spans too many cells to be worth it.
    std::optional<std::vector<Entry>> Query(QPoint p, int reach) const;

private:
    struct CellRange {
        std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool wide = false;
    };
    struct Filed {
        std::uint64_t seq = 0;
        CellRange range;
    };

    static std::uint64_t Key(std::int64_t cx, std::int64_t cy);
    std::int64_t CellOf(std::int64_t v) const;

    int m_cell;
    std::unordered_map<std::uint64_t, std::vector<Entry>> m_cells;
    std::vector<Entry> m_wide;
    std::unordered_map<const dl_element*, Filed> m_filed;
};
