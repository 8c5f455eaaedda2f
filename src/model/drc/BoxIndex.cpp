// The R-tree behind BoxIndex: Boost.Geometry's, bulk-loaded, which packs the boxes of a whole
// board in one go.

#include "model/drc/BoxIndex.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <iterator>
#include <utility>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using BPoint = bg::model::point<std::int64_t, 2, bg::cs::cartesian>;
using BBox = bg::model::box<BPoint>;
using Entry = std::pair<BBox, int>;

BBox to_bbox(const Box& b) {
    return {BPoint(b.left, b.bottom), BPoint(b.right, b.top)};
}

} // namespace

// A default box has sides 0 and -1, so taking minima with it would stretch the result to the
// origin. Adding {5, 5, 9, 9} to an empty box therefore gives {5, 5, 9, 9}, not {0, 0, 9, 9}.
void Box::Add(const Box& other) {
    if (other.Empty())
        return;
    if (Empty()) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

// The corners may come in either order: (10, 0) and (4, 7) give {4, 0, 10, 7}. Two equal points
// give a box of zero size, which does not count as empty.
Box Box::Spanning(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

struct BoxIndex::Tree {
    bgi::rtree<Entry, bgi::rstar<16>> rtree;
};

BoxIndex::BoxIndex() = default;

BoxIndex::BoxIndex(const std::vector<Box>& boxes) {
    std::vector<Entry> entries;
    entries.reserve(boxes.size());
    // Skipped boxes leave gaps in the stored numbers, since each entry keeps its position in
    // `boxes`, not in `entries`.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i].Empty())
            entries.emplace_back(to_bbox(boxes[i]), static_cast<int>(i));
    // The range constructor packs the tree, which is faster to build and to query than one
    // filled box by box.
    m_tree = std::make_unique<Tree>(Tree{{entries.begin(), entries.end()}});
}

// Defaulted here, where Tree is complete, because unique_ptr needs that to delete it.
BoxIndex::~BoxIndex() = default;
BoxIndex::BoxIndex(BoxIndex&&) noexcept = default;
BoxIndex& BoxIndex::operator=(BoxIndex&&) noexcept = default;

void BoxIndex::Query(const Box& box, std::vector<int>& found) const {
    found.clear();
    // A default-constructed index has no tree and finds nothing.
    if (!m_tree || box.Empty())
        return;
    // Boxes that merely touch at an edge count as meeting.
    m_tree->rtree.query(
        bgi::intersects(to_bbox(box)),
        boost::make_function_output_iterator([&](const Entry& e) { found.push_back(e.second); }));
    std::ranges::sort(found);
}
