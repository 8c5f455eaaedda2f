#pragma once
// A spatial index of rectangles (an R-tree), so that the design rule check finds the objects
// near an object without looking at every pair. Boxes are given once, by position; a query
// returns the positions of the boxes that meet a rectangle, lowest first, so that callers
// keep the order in which the check reports.

#include <cstdint>
#include <memory>
#include <vector>

/// A rectangle in nm with 64-bit sides, so that growing a board box cannot overflow. The
/// sides belong to it.
struct Box {
    std::int64_t left = 0;
    std::int64_t bottom = 0;
    std::int64_t right = -1; ///< right < left: empty
    std::int64_t top = -1;

    bool Empty() const { return right < left || top < bottom; }
    /// The box grown by `by` on every side.
    Box Grown(std::int64_t by) const { return {left - by, bottom - by, right + by, top + by}; }
    /// The smallest box holding both.
    void Add(const Box& other);
    /// Whether the boxes meet once grown by `gap`: no farther apart than `gap` in x and y.
    bool Near(const Box& other, std::int64_t gap) const {
        return other.left - right <= gap && left - other.right <= gap &&
               other.bottom - top <= gap && bottom - other.top <= gap;
    }
    static Box Around(std::int64_t x, std::int64_t y, std::int64_t half_x, std::int64_t half_y) {
        return {x - half_x, y - half_y, x + half_x, y + half_y};
    }
    static Box Spanning(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
};

class BoxIndex {
public:
    BoxIndex();
    /// Indexes every box that is not empty; position i stands for boxes[i].
    explicit BoxIndex(const std::vector<Box>& boxes);
    ~BoxIndex();
    BoxIndex(BoxIndex&&) noexcept;
    BoxIndex& operator=(BoxIndex&&) noexcept;

    /// Replaces `found` with the positions of the boxes that meet `box`, in increasing order.
    void Query(const Box& box, std::vector<int>& found) const;

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};
