/*
 * Files hittable elements under square cells and gathers those near a point. Insert turns an
 * element's hit box into a range of cells, or puts it in the wide list, and records this in the
 * element's filing. Erase goes by that record and not by the shape, so it finds the entries even
 * after the element has moved. A filed element must be erased before it is inserted again, since
 * Insert overwrites the record and the old entries would stay behind.
 */
#include "foundation/display/SelectionGrid.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// An element spanning more cells than this goes to the list that every query reads.
constexpr std::int64_t MAX_CELLS_PER_ELEMENT = 64;
/// A query spanning more cells than this walks the whole layer instead.
constexpr std::int64_t MAX_CELLS_PER_QUERY = 256;

struct Box {
    std::int64_t left, bottom, right, top;
};

/// The box within which the element can be hit, before the hit test's pixel tolerance.
std::optional<Box> hit_box(const dl_element& el) {
    switch (el.gtype) {
    case DL_HOLLOW_RECT:
    case DL_RECT_X:
    case DL_ARC_CW:
    case DL_ARC_CCW:
    case DL_CURVE_CW:
    case DL_CURVE_CCW:
        return Box{std::min(el.x, el.x2), std::min(el.y, el.y2), std::max(el.x, el.x2),
                   std::max(el.y, el.y2)};
    case DL_LINE: {
        const std::int64_t h = std::abs(std::int64_t(el.w)) / 2;
        return Box{std::min(el.x, el.x2) - h, std::min(el.y, el.y2) - h, std::max(el.x, el.x2) + h,
                   std::max(el.y, el.y2) + h};
    }
    case DL_HOLLOW_CIRC: {
        const std::int64_t h = std::abs(std::int64_t(el.w)) / 2;
        return Box{el.x - h, el.y - h, el.x + h, el.y + h};
    }
    default:
        return std::nullopt;
    }
}

// The last entry fills the gap, so nothing is shifted, at the price of the order within a cell.
void erase_entry(std::vector<SelectionGrid::Entry>& entries, const dl_element* el) {
    auto it = std::find_if(entries.begin(), entries.end(),
                           [el](const SelectionGrid::Entry& e) { return e.el == el; });
    if (it != entries.end()) {
        *it = entries.back();
        entries.pop_back();
    }
}

} // namespace

SelectionGrid::SelectionGrid(int cell) : m_cell(std::max(cell, 1)) {}

// Both halves pass through 32 unsigned bits, so that a negative cy does not spread its sign over
// cx: (-1, 2) gives 0xFFFFFFFF00000002.
std::uint64_t SelectionGrid::Key(std::int64_t cx, std::int64_t cy) {
    return (std::uint64_t(std::uint32_t(cx)) << 32) | std::uint32_t(cy);
}

// With cells of 100, 99 falls in cell 0, -1 and -100 in cell -1, and -101 in cell -2.
std::int64_t SelectionGrid::CellOf(std::int64_t v) const {
    // Floor division, so that cells do not fold over at zero.
    return v >= 0 ? v / m_cell : -((-v + m_cell - 1) / m_cell);
}

void SelectionGrid::Insert(dl_element* el) {
    dl_filing& f = el->filing;
    const auto box = hit_box(*el);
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
    // A 64-bit counter can step past cx1 even when that is the largest 32-bit value.
    for (std::int64_t cx = f.cx0; cx <= f.cx1; ++cx)
        for (std::int64_t cy = f.cy0; cy <= f.cy1; ++cy)
            m_cells[Key(cx, cy)].push_back({f.seq, el});
}

void SelectionGrid::Erase(dl_element* el) {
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

// The elements' filings still say filed after this; a later Erase finds no entries and just resets
// the mark.
void SelectionGrid::Clear() {
    m_cells.clear();
    m_wide.clear();
}

std::optional<std::vector<SelectionGrid::Entry>> SelectionGrid::Query(QPoint p, int reach) const {
    // With cells of 100, p.x() = 250 and a reach of 5 give 244 to 256, which is cell 2 alone.
    const std::int64_t margin = std::abs(std::int64_t(reach)) + 1;
    const std::int64_t x0 = CellOf(p.x() - margin), x1 = CellOf(p.x() + margin);
    const std::int64_t y0 = CellOf(p.y() - margin), y1 = CellOf(p.y() + margin);
    // No value tells the caller to walk the layer, whereas an empty list means that nothing is
    // near.
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > MAX_CELLS_PER_QUERY)
        return std::nullopt;
    std::vector<Entry> found = m_wide;
    for (std::int64_t cx = x0; cx <= x1; ++cx) {
        for (std::int64_t cy = y0; cy <= y1; ++cy) {
            auto cell = m_cells.find(Key(cx, cy));
            if (cell != m_cells.end())
                found.insert(found.end(), cell->second.begin(), cell->second.end());
        }
    }
    return found;
}
