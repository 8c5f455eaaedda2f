/*
 * Copies the reference of each part in a list and sorts the copies for display.
 */
#include "board_editor/dialogs/FindPartRules.h"

#include "model/parts/PartList.h"

#include <algorithm>
#include <cctype>

namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool ComesBefore(const std::string& a, const std::string& b) {
    const bool differs_in_case_only =
        std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
    // This tie-break makes the order total. Without it "R1" and "r1" would count as equal, and the
    // sort, which is not stable, could leave them either way round; here "R1" comes first.
    if (differs_in_case_only)
        return a < b;
    return std::ranges::lexicographical_compare(a, b,
                                                [](char x, char y) { return Lower(x) < Lower(y); });
}

} // namespace

std::vector<std::string> PartReferencesToOffer(const CPartList& parts) {
    std::vector<std::string> references;
    references.reserve(parts.Parts().size());
    for (const cpart& part : parts.Parts())
        references.push_back(part.ref_des);
    std::ranges::sort(references, ComesBefore);
    return references;
}
