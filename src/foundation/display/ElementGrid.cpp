#include "foundation/display/ElementGrid.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// The table grows by at least this many cells on each side that grows.
constexpr std::int64_t MIN_GROWTH = 8;
/// Entries that a cell has room for when it takes its first.
constexpr std::size_t FIRST_CELL_ROOM = 8;

} // namespace

ElementGrid::ElementGrid(int cell, ElementBoxOf box_of)
    : m_cell(std::max(cell, 1)), m_box_of(box_of) {}

std::int64_t ElementGrid::Locate(dl_element& el) const {
    dl_filing& f = el.filing;
    const std::optional<ElementBox> box = m_box_of(el);
    if (!box)
        return 0;
    // Cells fit in 32 bits: world coordinates do, and a cell is at least one unit.
    f.cx0 = std::int32_t(CellOf(box->left));
    f.cy0 = std::int32_t(CellOf(box->bottom));
    f.cx1 = std::int32_t(CellOf(box->right));
    f.cy1 = std::int32_t(CellOf(box->top));
    const std::int64_t cells =
        (std::int64_t{f.cx1} - f.cx0 + 1) * (std::int64_t{f.cy1} - f.cy0 + 1);
    f.wide = cells > MAX_CELLS_PER_ELEMENT;
    return cells;
}

void ElementGrid::Insert(dl_element* el) {
    dl_filing& f = el->filing;
    const std::int64_t cells = Locate(*el);
    f.filed = cells > 0;
    if (!f.filed)
        return;
    if (f.wide) {
        f.place = std::uint32_t(m_wide.size());
        m_wide.push_back({f.seq, el});
        return;
    }
    if (cells > 1)
        f.place = TakePlaces(std::size_t(cells));
    Cover(f.cx0, f.cy0, f.cx1, f.cy1);
    for (std::int64_t cy = f.cy0; cy <= f.cy1; ++cy) {
        for (std::int64_t cx = f.cx0; cx <= f.cx1; ++cx) {
            Run& run = Cell(cx, cy);
            // A cell that holds one element soon holds more: room for several at once spares
            // most of its moving.
            if (run.size == run.room)
                MoveRun(run, std::max<std::uint32_t>(FIRST_CELL_ROOM, 2 * run.room));
            if (run.size == 0)
                ++m_occupied;
            PlaceIn(f, cx, cy) = run.size;
            m_entries[run.start + run.size++] = {f.seq, el};
        }
    }
}

void ElementGrid::PrepareBulk(std::span<dl_element* const> elements, std::size_t shares) {
    m_bulk.clear();
    // Everything that allocates comes first: should it fail, no element is filed yet and
    // the index is as it was, only with more room.
    std::vector<dl_element*> coming, wide;
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (dl_element* el : elements) {
        if (el == nullptr || el->filing.filed || Locate(*el) == 0)
            continue;
        const dl_filing& f = el->filing;
        if (f.wide) {
            wide.push_back(el);
            continue;
        }
        x0 = coming.empty() ? f.cx0 : std::min<std::int64_t>(x0, f.cx0);
        y0 = coming.empty() ? f.cy0 : std::min<std::int64_t>(y0, f.cy0);
        x1 = coming.empty() ? f.cx1 : std::max<std::int64_t>(x1, f.cx1);
        y1 = coming.empty() ? f.cy1 : std::max<std::int64_t>(y1, f.cy1);
        coming.push_back(el);
    }
    m_wide.reserve(m_wide.size() + wide.size());
    std::vector<BulkShare> bulk;
    std::vector<std::uint32_t> count;
    if (!coming.empty()) {
        Cover(x0, y0, x1, y1);
        count.resize(m_cells.size());
        std::size_t places = 0;
        for (const dl_element* el : coming) {
            const dl_filing& f = el->filing;
            if (f.cx0 == f.cx1 && f.cy0 == f.cy1) {
                ++count[CellIndex(f.cx0, f.cy0)];
                continue;
            }
            places +=
                std::size_t((std::int64_t{f.cx1} - f.cx0 + 1) * (std::int64_t{f.cy1} - f.cy0 + 1));
            for (std::int64_t cy = f.cy0; cy <= f.cy1; ++cy)
                for (std::int64_t cx = f.cx0; cx <= f.cx1; ++cx)
                    ++count[CellIndex(cx, cy)];
        }
        m_places.reserve(m_places.size() + places);
        // A cell without room for what comes moves its run to the end of the block, with room
        // for exactly that: the block grows once for all of them.
        std::size_t more = 0;
        for (std::size_t i = 0; i < m_cells.size(); ++i)
            if (count[i] > 0 && m_cells[i].size + count[i] > m_cells[i].room)
                more += m_cells[i].size + count[i];
        m_entries.reserve(m_entries.size() + more);
        bulk = DealOut(coming, count, std::max<std::size_t>(shares, 1));
    }
    // From here on nothing allocates.
    for (dl_element* el : wide) {
        dl_filing& f = el->filing;
        f.filed = true;
        f.place = std::uint32_t(m_wide.size());
        m_wide.push_back({f.seq, el});
    }
    for (dl_element* el : coming) {
        dl_filing& f = el->filing;
        f.filed = true;
        if (f.cx0 != f.cx1 || f.cy0 != f.cy1)
            f.place = TakePlaces(
                std::size_t((std::int64_t{f.cx1} - f.cx0 + 1) * (std::int64_t{f.cy1} - f.cy0 + 1)));
    }
    for (std::size_t i = 0; i < count.size(); ++i) {
        if (count[i] == 0)
            continue;
        Run& run = m_cells[i];
        if (run.size == 0)
            ++m_occupied;
        if (run.size + count[i] > run.room)
            MoveRun(run, run.size + count[i]);
    }
    m_bulk = std::move(bulk);
}

std::vector<ElementGrid::BulkShare> ElementGrid::DealOut(const std::vector<dl_element*>& coming,
                                                         const std::vector<std::uint32_t>& count,
                                                         std::size_t shares) const {
    if (shares == 1) {
        std::vector<BulkShare> bulk(1);
        bulk[0] = {m_y0, m_y0 + m_rows - 1, coming};
        return bulk;
    }
    // The rows are cut where the entries counted so far pass the next share's part of them.
    std::vector<std::uint64_t> in_row(static_cast<std::size_t>(m_rows));
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < count.size(); ++i) {
        in_row[i / std::size_t(m_columns)] += count[i];
        total += count[i];
    }
    std::vector<BulkShare> bulk;
    std::uint64_t so_far = 0;
    std::int64_t first = 0;
    for (std::int64_t r = 0; r < m_rows; ++r) {
        so_far += in_row[std::size_t(r)];
        const bool last = r == m_rows - 1;
        if (last || (bulk.size() + 1 < shares && so_far * shares >= total * (bulk.size() + 1))) {
            bulk.push_back({m_y0 + first, m_y0 + r, {}});
            first = r + 1;
        }
    }
    // Each element goes to every share that holds one of its rows.
    for (dl_element* el : coming) {
        const dl_filing& f = el->filing;
        auto share = std::partition_point(bulk.begin(), bulk.end(),
                                          [&](const BulkShare& s) { return s.y1 < f.cy0; });
        for (; share != bulk.end() && share->y0 <= f.cy1; ++share)
            share->elements.push_back(el);
    }
    return bulk;
}

void ElementGrid::FillBulkShare(std::size_t share) noexcept {
    BulkShare& s = m_bulk[share];
    for (dl_element* el : s.elements) {
        dl_filing& f = el->filing;
        const std::int64_t cy0 = std::max<std::int64_t>(f.cy0, s.y0);
        const std::int64_t cy1 = std::min<std::int64_t>(f.cy1, s.y1);
        for (std::int64_t cy = cy0; cy <= cy1; ++cy) {
            for (std::int64_t cx = f.cx0; cx <= f.cx1; ++cx) {
                // Each cell has its room already: this never allocates.
                Run& run = Cell(cx, cy);
                PlaceIn(f, cx, cy) = run.size;
                m_entries[run.start + run.size++] = {f.seq, el};
            }
        }
    }
    s.elements = {};
}

std::uint32_t& ElementGrid::PlaceIn(dl_filing& f, std::int64_t cx, std::int64_t cy) {
    if (f.wide || (f.cx0 == f.cx1 && f.cy0 == f.cy1))
        return f.place;
    return m_places[f.place +
                    std::size_t((cy - f.cy0) * (std::int64_t{f.cx1} - f.cx0 + 1) + (cx - f.cx0))];
}

std::uint32_t ElementGrid::TakePlaces(std::size_t count) {
    std::vector<std::uint32_t>& given_back = m_free_places[count];
    if (!given_back.empty()) {
        const std::uint32_t start = given_back.back();
        given_back.pop_back();
        return start;
    }
    // Places are numbered in 32 bits, as the places within a cell are.
    const auto start = std::uint32_t(m_places.size());
    m_places.resize(m_places.size() + count);
    return start;
}

void ElementGrid::TakeOut(Entry* entries, std::uint32_t& size, std::uint32_t at, std::int64_t cx,
                          std::int64_t cy) {
    entries[at] = entries[--size];
    if (at < size)
        PlaceIn(entries[at].el->filing, cx, cy) = at;
}

void ElementGrid::MoveRun(Run& run, std::uint32_t room) {
    // Runs are numbered in 32 bits, as the places within a cell are. The run left behind
    // stays unused until the index is cleared.
    const auto start = std::uint32_t(m_entries.size());
    m_entries.resize(m_entries.size() + room);
    std::copy_n(m_entries.begin() + run.start, run.size, m_entries.begin() + start);
    run.start = start;
    run.room = room;
}

void ElementGrid::Grow(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    // Grown by half again on the sides that grow, so that a board filling up from one corner
    // moves its cells only a few times.
    const std::int64_t margin_x = std::max<std::int64_t>(MIN_GROWTH, m_columns / 2);
    const std::int64_t margin_y = std::max<std::int64_t>(MIN_GROWTH, m_rows / 2);
    std::int64_t nx0 = x0 - margin_x, ny0 = y0 - margin_y;
    std::int64_t nx1 = x1 + margin_x, ny1 = y1 + margin_y;
    if (m_columns > 0) {
        nx0 = x0 < m_x0 ? nx0 : m_x0;
        ny0 = y0 < m_y0 ? ny0 : m_y0;
        nx1 = x1 >= m_x0 + m_columns ? nx1 : m_x0 + m_columns - 1;
        ny1 = y1 >= m_y0 + m_rows ? ny1 : m_y0 + m_rows - 1;
    }
    std::vector<Run> cells(std::size_t((nx1 - nx0 + 1) * (ny1 - ny0 + 1)));
    for (std::int64_t cy = m_y0; cy < m_y0 + m_rows; ++cy)
        for (std::int64_t cx = m_x0; cx < m_x0 + m_columns; ++cx)
            cells[std::size_t((cy - ny0) * (nx1 - nx0 + 1) + (cx - nx0))] = Cell(cx, cy);
    m_cells = std::move(cells);
    m_x0 = nx0;
    m_y0 = ny0;
    m_columns = nx1 - nx0 + 1;
    m_rows = ny1 - ny0 + 1;
}

void ElementGrid::Erase(dl_element* el) {
    dl_filing& f = el->filing;
    if (!f.filed)
        return;
    f.filed = false;
    if (f.wide) {
        auto size = std::uint32_t(m_wide.size());
        TakeOut(m_wide.data(), size, f.place, 0, 0);
        m_wide.pop_back();
        return;
    }
    // Filed cells lie inside the table: it only ever grows.
    for (std::int64_t cy = f.cy0; cy <= f.cy1; ++cy) {
        for (std::int64_t cx = f.cx0; cx <= f.cx1; ++cx) {
            Run& run = Cell(cx, cy);
            TakeOut(m_entries.data() + run.start, run.size, PlaceIn(f, cx, cy), cx, cy);
            if (run.size == 0)
                --m_occupied;
        }
    }
    const std::int64_t cells =
        (std::int64_t{f.cx1} - f.cx0 + 1) * (std::int64_t{f.cy1} - f.cy0 + 1);
    if (cells > 1)
        m_free_places[std::size_t(cells)].push_back(f.place);
}

void ElementGrid::Clear() {
    m_cells.clear();
    m_entries = {};
    m_x0 = m_y0 = m_columns = m_rows = 0;
    m_occupied = 0;
    m_wide.clear();
    m_places.clear();
    m_bulk.clear();
    for (std::vector<std::uint32_t>& given_back : m_free_places)
        given_back.clear();
}

std::optional<std::vector<const dl_element*>> ElementGrid::Query(const ElementBox& box,
                                                                 std::int64_t max_cells) const {
    const std::int64_t x0 = CellOf(box.left), x1 = CellOf(box.right);
    const std::int64_t y0 = CellOf(box.bottom), y1 = CellOf(box.top);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > max_cells)
        return std::nullopt;
    std::vector<Entry> found = m_wide;
    // Only the part of the window that the table covers can hold filed elements.
    const std::int64_t cx0 = std::max(x0, m_x0), cx1 = std::min(x1, m_x0 + m_columns - 1);
    const std::int64_t cy0 = std::max(y0, m_y0), cy1 = std::min(y1, m_y0 + m_rows - 1);
    for (std::int64_t cy = cy0; cy <= cy1; ++cy) {
        for (std::int64_t cx = cx0; cx <= cx1; ++cx) {
            const Run& run = m_cells[std::size_t((cy - m_y0) * m_columns + (cx - m_x0))];
            const auto first = m_entries.begin() + std::ptrdiff_t(run.start);
            found.insert(found.end(), first, first + std::ptrdiff_t(run.size));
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
