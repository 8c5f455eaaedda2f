#pragma once
// An index of one display-list layer by square cells, so that a click or a zoomed paint looks
// only at the elements near the point or inside the window. Each element is filed under every
// cell its box touches; an element whose box spans many cells (a long board side) is kept in
// a short list that every query reads. The cells are a dense table over the part of the
// board that holds elements, grown as elements come: world coordinates are nanometres
// divided by the list's scale, so the whole board is at most a few thousand cells across.
// Hit tests and painting stay exact: the index only
// narrows the elements they walk, and the elements' sequence numbers give back the layer's
// order. Where an element is filed is kept in the element itself (its filing), so that no
// table of elements is needed; the filing also tells the element's place in each of its
// cells, so that taking an element out never searches a cell, however full. The places of
// the elements filed under several cells lie side by side in one table of the index, so
// that filing an element allocates nothing of its own. The cells' entries lie in one block
// too, each cell's run of them with room to grow; a cell whose run is full moves it to the
// end of the block with twice the room, so that a cell costs no allocation of its own.
// Many elements at once (a board read) are filed in bulk: their cells are counted first, so
// that the table grows once and each cell makes its room once, and then they are put in
// their cells by shares of the table's rows, which other threads may fill at the same time.

#include "foundation/display/DisplayElement.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// A box in world units, edges included.
struct ElementBox {
    std::int64_t left = 0, bottom = 0, right = 0, top = 0;
};

/// The box outside which an element can never be found by a query; none for an element
/// that is never to be found.
using ElementBoxOf = std::optional<ElementBox> (*)(const dl_element& el);

class ElementGrid {
public:
    /// cell: side of a cell in world units (at least 1).
    ElementGrid(int cell, ElementBoxOf box_of);

    /// Files the element by its current box under its sequence number.
    void Insert(dl_element* el);
    /// Takes the element out from where it was filed.
    void Erase(dl_element* el);
    void Clear();
    /// The filed elements whose box meets `box`, each once, in the order of their sequence
    /// numbers; none when the box spans more than `max_cells` cells, where walking the whole
    /// layer is the better way.
    std::optional<std::vector<const dl_element*>> Query(const ElementBox& box,
                                                        std::int64_t max_cells) const;
    /// The number of cells that hold an element.
    std::size_t OccupiedCells() const { return m_occupied; }

    /// The first step of filing in bulk: works out the cells of those of `elements` that are
    /// not filed (nulls are passed over), grows the table and makes each cell's room for
    /// them, and deals them out to at most `shares` shares of the rows, of about as many
    /// entries each. Once every share is filled, the index answers as though Insert had
    /// filed them one by one in their order. Until then nothing else may touch the index or
    /// these elements.
    void PrepareBulk(std::span<dl_element* const> elements, std::size_t shares);
    /// The shares that the last PrepareBulk dealt out, still to be filled.
    std::size_t BulkShares() const { return m_bulk.size(); }
    /// Puts the elements of one share in their cells of its rows; the shares may be filled on
    /// different threads at the same time, each once. Allocates nothing.
    void FillBulkShare(std::size_t share) noexcept;

private:
    /// An element spanning more cells than this goes to the list that every query reads.
    static constexpr std::int64_t MAX_CELLS_PER_ELEMENT = 64;

    struct Entry {
        std::uint64_t seq = 0; ///< position in the layer: later elements are larger
        dl_element* el = nullptr;
    };

    std::int64_t CellOf(std::int64_t v) const {
        // Floor division, so that cells do not fold over at zero.
        return v >= 0 ? v / m_cell : -((-v + m_cell - 1) / m_cell);
    }
    /// Where the element stands in cell (cx, cy), or in the list of wide elements.
    std::uint32_t& PlaceIn(dl_filing& f, std::int64_t cx, std::int64_t cy);
    /// Where a cell's entries lie in m_entries: `size` of them from `start`, with room for
    /// `room`.
    struct Run {
        std::uint32_t start = 0, size = 0, room = 0;
    };
    /// Takes the entry at `at` out of the `size` entries from `entries` by moving the last
    /// one into its place; one entry fewer is left.
    void TakeOut(Entry* entries, std::uint32_t& size, std::uint32_t at, std::int64_t cx,
                 std::int64_t cy);
    /// Moves a cell's run to the end of m_entries with room for `room` entries.
    void MoveRun(Run& run, std::uint32_t room);
    /// The start of `count` free places side by side in m_places.
    std::uint32_t TakePlaces(std::size_t count);
    /// Grows the table, when it must, to hold the cells x0..x1 by y0..y1.
    void Cover(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        if (m_columns == 0 || x0 < m_x0 || y0 < m_y0 || x1 >= m_x0 + m_columns ||
            y1 >= m_y0 + m_rows)
            Grow(x0, y0, x1, y1);
    }
    void Grow(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
    Run& Cell(std::int64_t cx, std::int64_t cy) {
        return m_cells[std::size_t((cy - m_y0) * m_columns + (cx - m_x0))];
    }
    /// Works out the cells of an element and whether it is wide; returns the number of its
    /// cells, 0 for an element never to be found.
    std::int64_t Locate(dl_element& el) const;
    std::size_t CellIndex(std::int64_t cx, std::int64_t cy) const {
        return std::size_t((cy - m_y0) * m_columns + (cx - m_x0));
    }

    /// A share of a bulk filing: the elements with a cell in rows y0 .. y1, in their order.
    struct BulkShare {
        std::int64_t y0 = 0, y1 = 0;
        std::vector<dl_element*> elements;
    };
    /// Cuts the rows into at most `shares` shares of about as many of the entries counted
    /// per cell, and gives each share the elements coming to its rows.
    std::vector<BulkShare> DealOut(const std::vector<dl_element*>& coming,
                                   const std::vector<std::uint32_t>& count,
                                   std::size_t shares) const;

    int m_cell;
    ElementBoxOf m_box_of;
    /// Cells m_x0 .. m_x0 + m_columns - 1 by m_y0 .. m_y0 + m_rows - 1, row by row.
    std::vector<Run> m_cells;
    /// The entries of every cell, each cell's in its run.
    std::vector<Entry> m_entries;
    std::int64_t m_x0 = 0, m_y0 = 0, m_columns = 0, m_rows = 0;
    std::size_t m_occupied = 0;
    std::vector<Entry> m_wide;
    /// The places of the elements filed under several cells, each element's places side by
    /// side, row by row of its cells.
    std::vector<std::uint32_t> m_places;
    /// Starts of runs of m_places given back, by their length, for the next element filed
    /// under as many cells.
    std::array<std::vector<std::uint32_t>, MAX_CELLS_PER_ELEMENT + 1> m_free_places;
    /// The shares of the bulk filing in progress.
    std::vector<BulkShare> m_bulk;
};
