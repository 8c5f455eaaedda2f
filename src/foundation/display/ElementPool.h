#pragma once
// Where a display list keeps its elements: in blocks of many, so that adding an element costs
// no heap allocation of its own, with the places of removed elements kept for the next ones
// added. An element stays where it is until it is given back.

#include "foundation/display/DisplayElement.h"

#include <cstddef>
#include <memory>
#include <vector>

class ElementPool {
public:
    /// A place holding a copy of `values`; it stays valid until it is given back or the pool
    /// is cleared.
    dl_element* Take(const dl_element& values);
    /// Hands the place of an element taken from this pool back for a later Take.
    void Give(dl_element* el);
    /// Gives every place back and frees the blocks.
    void Clear();

private:
    /// Elements per block: about 150 kB.
    static constexpr std::size_t BLOCK = 1024;

    std::vector<std::unique_ptr<dl_element[]>> m_blocks;
    std::size_t m_used_in_last = BLOCK; ///< places of the last block taken so far
    std::vector<dl_element*> m_given_back;
};
