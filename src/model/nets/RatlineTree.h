#pragma once
// The tree along which a net's ratlines are laid: the pins that copper already joins form
// groups, and the shortest pin pairs by straight-line distance join the groups until every
// pin that has a place on the board is reached. Ties between equal distances are settled by
// the order of the fixed pair sort, so the same net always gets the same ratlines.

#include "foundation/text/Units.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

class RatlineTree {
public:
    /// Pins are numbered 0 .. pin_count - 1, each in a group of its own.
    explicit RatlineTree(int pin_count);

    /// Pins a and b are joined, and with them their groups. Throws std::out_of_range for a
    /// pin outside the tree.
    void Join(int a, int b);
    bool Joined(int a, int b);

    /// The pairs (i, j), i > j, that join the groups of the placed pins (a pin without a
    /// place takes no part), in the order in which they are accepted: shortest first, the
    /// distance in nm truncated to a whole number. `places` has one entry per pin. The
    /// pairs are joined in the tree as well.
    std::vector<std::pair<int, int>> Span(std::span<const std::optional<Point>> places);

    /// The largest tree whose pair keys (i x pin count + j) fit in an int.
    static constexpr int MAX_PINS = 46340;

private:
    int Find(int pin);

    std::vector<int> m_parent; ///< union-find forest; a root is its own parent
};
