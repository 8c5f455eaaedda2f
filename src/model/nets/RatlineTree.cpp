// Kruskal's tree over all pairs of placed pins. The groups are a union-find forest: asking
// whether two pins are joined gives the same answers as a full pin-by-pin matrix that is
// closed after every join, at a fraction of its cost. The candidates come out of the pair
// sort's order only as far as the tree needs them. So the accepted pairs are those of the
// matrix and the fully sorted list, without their quadratic and cubic work.

#include "model/nets/RatlineTree.h"

#include "foundation/geometry/SortPairs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace {

/// Distances past the int range (more than two metres) all sort last.
int truncated_distance(Point a, Point b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    constexpr double limit = std::numeric_limits<int>::max();
    return d >= limit ? std::numeric_limits<int>::max() : static_cast<int>(d);
}

} // namespace

RatlineTree::RatlineTree(int pin_count) : m_parent(static_cast<std::size_t>(pin_count)) {
    if (pin_count > MAX_PINS)
        throw std::length_error("RatlineTree: too many pins");
    std::iota(m_parent.begin(), m_parent.end(), 0);
}

int RatlineTree::Find(int pin) {
    int root = m_parent.at(static_cast<std::size_t>(pin));
    while (m_parent[root] != root)
        root = m_parent[root];
    while (m_parent[pin] != root)
        pin = std::exchange(m_parent[pin], root);
    return root;
}

void RatlineTree::Join(int a, int b) {
    const int ra = Find(a);
    const int rb = Find(b);
    if (ra != rb)
        m_parent[rb] = ra;
}

bool RatlineTree::Joined(int a, int b) {
    return Find(a) == Find(b);
}

std::vector<std::pair<int, int>> RatlineTree::Span(std::span<const std::optional<Point>> places) {
    const int n = static_cast<int>(m_parent.size());
    if (static_cast<int>(places.size()) != n)
        throw std::out_of_range("RatlineTree: one place per pin");
    std::vector<int> placed;
    for (int i = 0; i < n; ++i)
        if (places[i])
            placed.push_back(i);
    const std::size_t u = placed.size();
    const std::size_t count = u < 2 ? 0 : u * (u - 1) / 2;
    std::vector<int> distance;
    std::vector<int> key;
    distance.reserve(count);
    key.reserve(count);
    for (std::size_t a = 1; a < u; ++a) {
        const int i = placed[a];
        for (std::size_t b = 0; b < a; ++b) {
            const int j = placed[b];
            distance.push_back(truncated_distance(*places[i], *places[j]));
            key.push_back(i * n + j);
        }
    }
    // Each accepted pair joins two groups of placed pins; once they are one group, the rest
    // of the list can join nothing, so it need not be sorted.
    std::vector<int> roots;
    for (const int i : placed)
        roots.push_back(Find(i));
    std::ranges::sort(roots);
    const auto groups =
        static_cast<std::size_t>(std::ranges::unique(roots).begin() - roots.begin());
    const std::size_t most = groups == 0 ? 0 : groups - 1;

    std::vector<std::pair<int, int>> accepted;
    IntPairSorter sorted(distance, key);
    while (accepted.size() < most) {
        const std::optional<int> next = sorted.Next();
        if (!next)
            break;
        const int k = key[*next];
        const int i = k / n;
        const int j = k % n;
        if (!Joined(i, j)) {
            Join(i, j);
            accepted.emplace_back(i, j);
        }
    }
    return accepted;
}
