#include "foundation/display/ElementPool.h"

#include <future>
#include <memory>
#include <new>
#include <system_error>
#include <type_traits>

#ifdef __linux__
#include <sys/mman.h>
#endif

// Elements are made in place and left without a destructor call: a block is freed whole.
static_assert(std::is_trivially_copyable_v<dl_element> &&
              std::is_trivially_destructible_v<dl_element>);

void ElementPool::FreeBlock::operator()(dl_element* block) const {
    ::operator delete (static_cast<void*>(block), std::align_val_t{BLOCK_BYTES});
}

ElementPool::Block ElementPool::NewBlock(bool mapped) {
    void* storage = ::operator new (BLOCK_BYTES, std::align_val_t{BLOCK_BYTES});
    Block block(static_cast<dl_element*>(storage));
#ifdef __linux__
    // Only advice: where the system declines, the block is mapped in ordinary pages.
    madvise(storage, BLOCK_BYTES, MADV_HUGEPAGE);
#endif
    if (mapped) {
        // A write to each page maps it; no element is made yet, so no value is lost.
        auto* bytes = static_cast<volatile unsigned char*>(storage);
        for (std::size_t at = 0; at < BLOCK_BYTES; at += PAGE_BYTES)
            bytes[at] = 0;
    }
    return block;
}

void* ElementPool::TakeOther() {
    if (!m_given_back.empty()) {
        dl_element* el = m_given_back.back();
        m_given_back.pop_back();
        return el;
    }
    if (m_used_in_last == BLOCK) {
        m_blocks.push_back(m_next.valid() ? m_next.get() : NewBlock(false));
        m_used_in_last = 0;
    }
    // A list that fills half a block is a board's, which will likely need the next block.
    if (m_used_in_last == BLOCK / 2 && !m_next.valid()) {
        try {
            m_next = std::async(std::launch::async, [] { return NewBlock(true); });
        } catch (const std::system_error&) {
            // No thread to be had: the next block is mapped as it is filled.
        }
    }
    return m_blocks.back().get() + m_used_in_last++;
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
