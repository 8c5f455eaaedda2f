// The Paste Group dialog's rules.

#include "board_editor/dialogs/PasteGroupRules.h"

#include "foundation/text/Names.h"
#include "ui/LengthField.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <tuple>

namespace {

constexpr std::string_view GROUP_SUFFIX = "_$G";

// The text must be a number to its last character: "12" gives 12, while "", "12a" and a number too
// large for long long give none.
std::optional<long long> Digits(std::string_view digits) {
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

// The result is free because it lies above every number recorded for the prefix. Gaps are not
// filled: with 1 and 7 in use for "R" it gives "R8".
std::string NextNumberReference(std::string_view prefix, const UsedReferences& used) {
    return fmt::format("{}{}", prefix, used.Largest(prefix) + 1);
}

} // namespace

UsedReferences::UsedReferences(const NameSet& names) {
    for (const std::string& name : names)
        Insert(name);
}

void UsedReferences::Insert(std::string_view reference) {
    // A reference already present changes nothing, so inserting it twice does no harm.
    if (!m_names.emplace(reference).second)
        return;
    const RefDesignator r = split_ref_designator(reference);
    // A new prefix starts at 0 and its number can only rise: 3, 12 and 5 in turn leave 3, 12 and
    // 12.
    auto [at, added] = m_largest.try_emplace(r.prefix, 0);
    at->second = std::max<long long>(at->second, r.number);
}

long long UsedReferences::Largest(std::string_view prefix) const {
    const auto at = m_largest.find(prefix);
    return at == m_largest.end() ? 0 : at->second;
}

// `used` is not changed here, so the caller must Insert each result before asking for the next
// part; otherwise two parts with one prefix could get the same number.
std::string PastedReference(std::string_view ref, PasteRefOption option, int offset,
                            const UsedReferences& used, bool& renamed) {
    renamed = false;
    const RefDesignator split = split_ref_designator(ref);
    if (option == PasteRefOption::NextNumber)
        return NextNumberReference(split.prefix, used);
    // Added as long long, so that a large number and offset do not overflow an int. With offset
    // 100, "R5" becomes "R105"; if that is taken and the largest "R" is 120, the part becomes
    // "R121" and `renamed` is set.
    std::string r = option == PasteRefOption::AddOffset
                        ? fmt::format("{}{}", split.prefix, (long long)split.number + offset)
                        : std::string(ref);
    if (!used.Contains(r))
        return r;
    renamed = true;
    return NextNumberReference(split.prefix, used);
}

std::optional<long long> GroupSuffixNumber(std::string_view name) {
    // The last underscore decides: "A_$G2_$G4" gives 4, but "A_$G2_B" gives none because its last
    // piece is "_B".
    const std::size_t at = name.rfind('_');
    if (at == std::string_view::npos || !name.substr(at).starts_with(GROUP_SUFFIX))
        return std::nullopt;
    return Digits(name.substr(at + GROUP_SUFFIX.size()));
}

// "N00012" gives 12; "NET1" gives none, as letters follow the N.
std::optional<long long> NewNetNumber(std::string_view name) {
    if (!name.starts_with('N'))
        return std::nullopt;
    return Digits(name.substr(1));
}

std::string NextGroupSuffix(const NameSet& names) {
    long long n = 0;
    // Names without a suffix count as 0, so the first paste gets "_$G1"; with "A_$G1" and "B_$G4"
    // present it is "_$G5".
    for (const std::string& name : names)
        n = std::max(n, GroupSuffixNumber(name).value_or(0));
    return fmt::format("{}{}", GROUP_SUFFIX, n + 1);
}

std::string NextNewNetName(const NameSet& names) {
    long long n = 0;
    for (const std::string& name : names)
        n = std::max(n, NewNetNumber(name).value_or(0));
    // Five is the least width, not a limit: 12 is followed by "N00013" and 99999 by "N100000".
    return fmt::format("N{:05d}", n + 1);
}

std::string RenamedNetName(std::string_view name, PasteRename rename, std::string_view suffix,
                           const NameSet& taken) {
    if (rename == PasteRename::NewNumber)
        return NextNewNetName(taken);
    std::string target = fmt::format("{}{}", name, suffix);
    // Counts up from the paste's own number: with suffix "_$G3" and "VCC_$G3" taken, "VCC_$G4" is
    // tried next. It ends because `taken` is finite, and the caller must add each result to
    // `taken` before naming the next net.
    for (long long n = GroupSuffixNumber(suffix).value_or(1); taken.contains(target);)
        target = fmt::format("{}{}{}", name, GROUP_SUFFIX, ++n);
    return target;
}

PasteOffsetLimits GroupOffsetLimits(const std::optional<Rect>& extent) {
    if (!extent)
        return {};
    // The offsets that keep [a, b] within the group's range, themselves Lengths.
    const auto axis = [](std::int64_t a, std::int64_t b) {
        // The differences are taken in 64 bits and then clamped, so the narrowing to Length keeps
        // their value. An edge b at GROUP_RANGE_HIGH - 5 allows at most +5; one 5 beyond it gives
        // -5, so the group has to move back.
        constexpr std::int64_t min = std::numeric_limits<Length>::min();
        constexpr std::int64_t max = std::numeric_limits<Length>::max();
        return LengthLimits{Length(std::max(min, GROUP_RANGE_LOW - a)),
                            Length(std::min(max, GROUP_RANGE_HIGH - b))};
    };
    return {axis(extent->left, extent->right), axis(extent->bottom, extent->top)};
}

bool OffsetFits(const PasteOffsetLimits& limits, std::int64_t dx, std::int64_t dy) {
    return dx >= limits.x.min && dx <= limits.x.max && dy >= limits.y.min && dy <= limits.y.max;
}

// Stops at the first box refused, so the user gets one message at a time, and `offset` is set just
// when both were accepted.
PasteOffsetReading ReadPasteOffsets(std::string_view x, std::string_view y, Units units,
                                    const PasteOffsetLimits& limits) {
    PasteOffsetReading reading;
    const LengthReading rx = ReadLengthText(x, units, NumberSyntax::Whole, limits.x);
    if (!rx.length) {
        reading.message = rx.message;
        return reading;
    }
    const LengthReading ry = ReadLengthText(y, units, NumberSyntax::Whole, limits.y);
    if (!ry.length) {
        reading.message = ry.message;
        return reading;
    }
    reading.offset = Point{*rx.length, *ry.length};
    return reading;
}

int NextPasteSortType(int column, int current) {
    if (column < 1 || column > 5)
        return current;
    // Column 4 has the types 6 and 7: the first click gives 6, the next 7, then 6 again. Coming
    // from another column starts with ascending.
    const int ascending = 2 * (column - 1);
    return current == ascending ? ascending + 1 : ascending;
}

// Halving the type gives the column and the remainder the direction: 3 is pins, descending. Rows
// with equal keys keep their order, so sorting by name and then by pins leaves nets with equal
// pins in name order.
void SortPasteNetRows(std::vector<PasteNetRow>& rows, int sort_type) {
    const auto key = [sort_type](const PasteNetRow& r) -> long long {
        switch (sort_type / 2) {
        case 1:
            return r.pins;
        case 2:
            return r.width;
        case 3:
            return r.via_w;
        default:
            return r.via_hole_w;
        }
    };
    const bool descending = sort_type % 2 == 1;
    std::stable_sort(rows.begin(), rows.end(), [&](const PasteNetRow& a, const PasteNetRow& b) {
        // Both kinds of key share one tuple type: by name the number is 0 on both sides, otherwise
        // the string is empty on both and the number decides.
        const auto ka =
            sort_type / 2 == 0 ? std::tuple(a.name, 0LL) : std::tuple(std::string(), key(a));
        const auto kb =
            sort_type / 2 == 0 ? std::tuple(b.name, 0LL) : std::tuple(std::string(), key(b));
        // Descending swaps the operands instead of negating the result; a negated comparison would
        // call equal rows less than each other, which std::stable_sort does not allow.
        return descending ? kb < ka : ka < kb;
    });
}
