#include "foundation/display/ElementPool.h"

dl_element* ElementPool::Take(const dl_element& values) {
    dl_element* el = nullptr;
    if (!m_given_back.empty()) {
        el = m_given_back.back();
        m_given_back.pop_back();
    } else {
        if (m_used_in_last == BLOCK) {
            m_blocks.push_back(std::make_unique<dl_element[]>(BLOCK));
            m_used_in_last = 0;
        }
        el = &m_blocks.back()[m_used_in_last++];
    }
    *el = values;
    return el;
}

void ElementPool::Give(dl_element* el) {
    // A stale pointer to the place is never taken for an element of the list.
    el->dlist = nullptr;
    m_given_back.push_back(el);
}

void ElementPool::Clear() {
    m_blocks.clear();
    m_used_in_last = BLOCK;
    m_given_back.clear();
}
