// A text's place in the list: the project file lists texts in this order, so a text that
// comes back keeps the file as it was.

#include "model/texts/TextList.h"

#include <algorithm>

std::optional<std::size_t> CTextList::TextIndex(const CText& text) const {
    const auto it = std::find_if(m_texts.begin(), m_texts.end(),
                                 [&](const auto& owned) { return owned.get() == &text; });
    if (it == m_texts.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - m_texts.begin());
}

void CTextList::MoveTextToIndex(const CText& text, std::size_t index) {
    const std::optional<std::size_t> now = TextIndex(text);
    if (!now)
        return;
    index = std::min(index, m_texts.size() - 1);
    const auto from = m_texts.begin() + static_cast<std::ptrdiff_t>(*now);
    const auto to = m_texts.begin() + static_cast<std::ptrdiff_t>(index);
    // The owning pointers rotate; the texts themselves stay where they are in memory.
    if (index < *now)
        std::rotate(to, from, from + 1);
    else if (index > *now)
        std::rotate(from, from + 1, to + 1);
}
