#include "foundation/display/ElementGrid.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// An element spanning more cells than this goes to the list that every query reads.
constexpr std::int64_t MAX_CELLS_PER_ELEMENT = 64;

template <typename Entry> void erase_entry(std::vector<Entry>& entries, const dl_element* el) {
    auto it =
        std::find_if(entries.begin(), entries.end(), [el](const Entry& e) { return e.el == el; });
    if (it != entries.end()) {
        *it = entries.back();
        entries.pop_back();
    }
}

} // namespace

ElementGrid::ElementGrid(int cell, ElementBoxOf box_of)
    : m_cell(std::max(cell, 1)), m_box_of(box_of) {}

std::uint64_t ElementGrid::Key(std::int64_t cx, std::int64_t cy) {
    return (std::uint64_t(std::uint32_t(cx)) << 32) | std::uint32_t(cy);
}

std::int64_t ElementGrid::CellOf(std::int64_t v) const {
    // Floor division, so that cells do not fold over at zero.
    return v >= 0 ? v / m_cell : -((-v + m_cell - 1) / m_cell);
}

void ElementGrid::Insert(dl_element* el) {
    dl_filing& f = el->filing;
    const std::optional<ElementBox> box = m_box_of(*el);
    f.filed = box.has_value();
    if (!f.filed)
        return;
    // Cells fit in 32 bits: world coordinates do, and a cell is at least one unit.
    f.cx0 = std::int32_t(CellOf(box->left));
    f.cy0 = std::int32_t(CellOf(box->bottom));
    f.cx1 = std::int32_t(CellOf(box->right));
    f.cy1 = std::int32_t(CellOf(box->top));
    f.wide = (std::int64_t{f.cx1} - f.cx0 + 1) * (std::int64_t{f.cy1} - f.cy0 + 1) >
             MAX_CELLS_PER_ELEMENT;
    if (f.wide) {
        m_wide.push_back({f.seq, el});
        return;
    }
    for (std::int64_t cx = f.cx0; cx <= f.cx1; ++cx)
        for (std::int64_t cy = f.cy0; cy <= f.cy1; ++cy)
            m_cells[Key(cx, cy)].push_back({f.seq, el});
}

void ElementGrid::Erase(dl_element* el) {
    dl_filing& f = el->filing;
    if (!f.filed)
        return;
    f.filed = false;
    if (f.wide) {
        erase_entry(m_wide, el);
        return;
    }
    for (std::int64_t cx = f.cx0; cx <= f.cx1; ++cx) {
        for (std::int64_t cy = f.cy0; cy <= f.cy1; ++cy) {
            auto cell = m_cells.find(Key(cx, cy));
            if (cell == m_cells.end())
                continue;
            erase_entry(cell->second, el);
            if (cell->second.empty())
                m_cells.erase(cell);
        }
    }
}

void ElementGrid::Clear() {
    m_cells.clear();
    m_wide.clear();
}

std::optional<std::vector<const dl_element*>> ElementGrid::Query(const ElementBox& box,
                                                                 std::int64_t max_cells) const {
    const std::int64_t x0 = CellOf(box.left), x1 = CellOf(box.right);
    const std::int64_t y0 = CellOf(box.bottom), y1 = CellOf(box.top);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > max_cells)
        return std::nullopt;
    std::vector<Entry> found = m_wide;
    for (std::int64_t cx = x0; cx <= x1; ++cx) {
        for (std::int64_t cy = y0; cy <= y1; ++cy) {
            auto cell = m_cells.find(Key(cx, cy));
            if (cell != m_cells.end())
                found.insert(found.end(), cell->second.begin(), cell->second.end());
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
    std::vector<const dl_element*> out;
    out.reserve(found.size());
    for (std::size_t k = 0; k < found.size(); ++k)
        if (k == 0 || found[k].seq != found[k - 1].seq)
            out.push_back(found[k].el);
    return out;
}
