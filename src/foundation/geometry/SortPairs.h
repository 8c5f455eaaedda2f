#pragma once
// A sort of integer keys that carries a tag along with each key. The order of equal keys is
// part of the contract (the ratline tree depends on it), so this is one fixed quicksort with
// the first element as pivot, not std::sort.

#include <optional>
#include <span>
#include <utility>
#include <vector>

/// Sorts keys[first .. last] ascending, moving tags[k] wherever keys[k] moves. Nothing
/// happens when first >= last. Throws std::out_of_range when the range does not lie within
/// both spans. The stack depth stays logarithmic for any input.
void sort_int_pairs(std::span<int> keys, std::span<int> tags, int first, int last);

/// The order of sort_int_pairs over a whole list, produced from the front only as far as it
/// is read: each entry handed out is where the full sort would leave it, and the parts of the
/// list never reached are left unsorted. For callers that stop early, such as a tree that is
/// complete long before the last candidate. The spans must outlive the sorter.
class IntPairSorter {
public:
    /// Throws std::out_of_range when the spans differ in length.
    IntPairSorter(std::span<int> keys, std::span<int> tags);

    /// The index of the next entry in sorted order; nullopt after the last. The entries
    /// up to it are final.
    std::optional<int> Next();

private:
    std::span<int> m_keys;
    std::span<int> m_tags;
    std::vector<std::pair<int, int>> m_pending; ///< unsorted ranges, the front-most last
};
