#pragma once
// Where a display list keeps its elements: in blocks of many, so that adding an element costs
// no heap allocation of its own, with the places of removed elements kept for the next ones
// added. An element stays where it is until it is given back. A block is one huge page of
// memory where the system offers them: a large board's hundreds of thousands of elements then
// cost the system a few dozen pages to map instead of tens of thousands. Once a list fills
// half of its last block, the next block is mapped on another thread while that one fills.

#include "foundation/display/DisplayElement.h"

#include <cstddef>
#include <future>
#include <memory>
#include <vector>

class ElementPool {
public:
    /// A place for a new element, which the caller makes there (placement new); it stays
    /// valid until it is given back or the pool is cleared.
    void* Take() {
        // Nearly every element goes on in the last block.
        if (m_given_back.empty() && m_used_in_last < BLOCK && m_used_in_last != BLOCK / 2)
            return m_blocks.back().get() + m_used_in_last++;
        return TakeOther();
    }
    /// Hands the place of an element taken from this pool back for a later Take.
    void Give(dl_element* el);
    /// Gives every place back and frees the blocks.
    void Clear();

private:
    /// Bytes of a block, and their alignment: 2 MiB, the size of a huge page.
    static constexpr std::size_t BLOCK_BYTES = std::size_t{2} << 20;
    /// Elements per block.
    static constexpr std::size_t BLOCK = BLOCK_BYTES / sizeof(dl_element);
    /// The smallest page the system maps.
    static constexpr std::size_t PAGE_BYTES = 4096;

    struct FreeBlock {
        void operator()(dl_element* block) const;
    };
    using Block = std::unique_ptr<dl_element, FreeBlock>;
    /// Storage for BLOCK elements, none of them made yet; with `mapped`, its pages are mapped
    /// before it is returned.
    static Block NewBlock(bool mapped);
    /// Take for a place given back, a new block, or the middle of the last block, where the
    /// mapping of the next one starts.
    void* TakeOther();

    std::vector<Block> m_blocks;
    /// The block that the next one taken will be, while it is mapped; mapping fresh memory is
    /// a large share of the time that a large board takes to open.
    std::future<Block> m_next;
    std::size_t m_used_in_last = BLOCK; ///< places of the last block taken so far
    std::vector<dl_element*> m_given_back;
};
