// A part's place in the list: the project file lists parts in this order, so a part that
// comes back keeps the file as it was.

#include "model/parts/PartList.h"

#include <algorithm>
#include <iterator>

std::optional<std::size_t> CPartList::PartIndex(const cpart& part) const {
    const auto slot = m_slot.find(&part);
    if (slot == m_slot.end())
        return std::nullopt;
    return static_cast<std::size_t>(
        std::distance(m_parts.begin(), std::list<cpart>::const_iterator(slot->second)));
}

void CPartList::MovePartToIndex(cpart& part, std::size_t index) {
    const std::optional<std::size_t> now = PartIndex(part);
    if (!now)
        return;
    index = std::min(index, m_parts.size() - 1);
    if (index == *now)
        return;
    // Spliced before the part that will follow it; list iterators and pointers stay valid.
    const auto before =
        std::next(m_parts.begin(), static_cast<std::ptrdiff_t>(index > *now ? index + 1 : index));
    UnindexPart(part);
    m_parts.splice(before, m_parts, m_slot.at(&part));
    IndexPart(part);
}
