#pragma once
// The search for the best chain of free paths from a node to a pin, by which router paths
// become connections: depth first over every way through the net's vias and junctions.

#include "model/nets/RouterPaths.h"

#include <array>
#include <vector>

/// One path of a chain and the end of it at which the chain enters it.
struct ChainEntry {
    int path = 0;
    PathEnd entry = PathEnd::First;
};

class RouteChainSearch {
public:
    /// A chain holds at most this many paths; the search does not go deeper.
    static constexpr int MAX_CHAIN = 100;

    /// The best score of a chain from `node` to a pin, -1 when none reaches one. Called with
    /// depth 0 from outside. After a score of 0 or more exactly the paths of the best chain
    /// keep a use count of 1; after -1 no use count has changed.
    int FindRouteChain(int depth, int node, const std::vector<cnode>& nodes,
                       std::vector<cpath>& paths);

    /// The chain kept by the last search, from the start node to the pin.
    std::vector<ChainEntry> BestChain() const {
        return {m_best.begin(), m_best.begin() + m_best_length};
    }

private:
    int ChainEndsHere(int depth, int score_in, std::vector<cpath>& paths);

    int m_score = 0;
    int m_best_score = -1;
    int m_depth = 0;
    int m_best_length = 0;
    std::array<ChainEntry, MAX_CHAIN> m_chain{};
    std::array<ChainEntry, MAX_CHAIN> m_best{};
};
