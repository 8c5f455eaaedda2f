/*
 * Searches depth-first from a node for a chain of unused paths that ends on a pin, and keeps the
 * one with the highest score. The recursion builds the current chain, and each pin reached offers
 * it as the new best. The best chain's paths keep a use count of 1 when the search returns.
 */
#include "model/nets/RouteChain.h"

namespace {

/// The node at the other end of the path from `entry`.
int FarNode(const cpath& path, PathEnd entry) {
    const cpath_pt& far = entry == PathEnd::First ? path.pt.back() : path.pt.front();
    return far.node.value();
}

} // namespace

int RouteChainSearch::ChainEndsHere(int depth, int score_in, std::vector<cpath>& paths) {
    // A tie keeps the earlier chain; the starting best of -1 lets even a score of 0 win.
    if (score_in <= m_best_score)
        return m_best_score;
    // The old holds must go before m_best is overwritten, which names the paths to release.
    if (m_best_score >= 0)
        for (int i = 0; i < m_best_length; ++i)
            --paths[m_best[i].path].n_used;
    m_best_length = depth;
    m_best_score = score_in;
    for (int i = 0; i < depth; ++i) {
        m_best[i] = m_chain[i];
        ++paths[m_best[i].path].n_used;
    }
    return m_best_score;
}

int RouteChainSearch::FindRouteChain(int depth, int node, const std::vector<cnode>& nodes,
                                     std::vector<cpath>& paths) {
    int score_in = m_score;
    m_depth = depth;
    if (depth == 0) {
        m_score = 0;
        m_best_score = -1;
        m_best_length = 0;
        score_in = 0;
    } else if (nodes[node].type == RouteNodeType::Pin) {
        return ChainEndsHere(depth, score_in, paths);
    }
    const cnode& here = nodes[node];
    int free_paths = 0;
    for (const BoundPathEnd& bound : here.paths)
        if (paths[bound.path].n_used == 0)
            ++free_paths;
    // A chain as long as the search can hold goes no further: it ends without a pin.
    if (free_paths == 0 || depth == MAX_CHAIN) {
        m_score = score_in;
        m_depth = depth;
        return m_best_score;
    }
    // Only a node with a choice scores: three free paths add 1, a single one adds 0.
    const int score_on = free_paths > 1 ? score_in + 1 : score_in;
    for (const BoundPathEnd& bound : here.paths) {
        cpath& path = paths[bound.path];
        if (path.n_used != 0)
            continue;
        path.n_used = 1;
        m_chain[depth] = {bound.path, bound.end};
        m_score = score_on;
        FindRouteChain(depth + 1, FarNode(path, bound.end), nodes, paths);
        // Decremented, not zeroed: a path taken into the best chain stands at 2 here and must stay
        // at 1.
        --path.n_used;
    }
    m_score = score_in;
    m_depth = depth;
    return m_best_score;
}
