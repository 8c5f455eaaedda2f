/*
 * Finds free names by counting a suffix up per name and putting each candidate to the caller's
 * test.
 */
#include "model/RenamedRecord.h"

#include "model/footprints/CutText.h"

#include <fmt/format.h>

std::string DuplicateRenamer::NewName(std::string_view name) {
    std::size_t& n = m_next.try_emplace(std::string(name), 2).first->second;
    for (;; ++n) {
        const std::string suffix = fmt::format("_{}", n);
        // With m_max 8 and suffix "_12", 5 characters of the name stay.
        const std::size_t room = m_max > suffix.size() ? m_max - suffix.size() : 0;
        std::string candidate = cut_to_characters(name, room) + suffix;
        if (!m_taken(candidate)) {
            ++n;
            return candidate;
        }
    }
}
