// The nestable walk over all nets for callers that cannot use a range loop. Each open level
// is a position in the name map; levels are bounded, so a loop that forgets to close its
// level makes the next opening fail loudly instead of writing past the levels.

#include "model/nets/NetList.h"

#include <stdexcept>

cnet* CNetList::FirstNet() {
    if (m_map.empty())
        return nullptr;
    if (NetIterationDepth() >= MAX_NET_ITERATION_DEPTH)
        throw std::logic_error("net iterations nested too deeply");
    m_pos.push_back(m_map.begin());
    return NextNet();
}

cnet* CNetList::NextNet() {
    if (m_pos.empty())
        return nullptr;
    NetMap::iterator& position = m_pos.back();
    if (position == m_map.end()) {
        m_pos.pop_back();
        return nullptr;
    }
    cnet* net = position->second.get();
    ++position;
    return net;
}

void CNetList::AbortNetIteration() {
    if (!m_pos.empty())
        m_pos.pop_back();
}
