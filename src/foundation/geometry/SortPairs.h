#pragma once
// A sort of integer keys that carries a tag along with each key. The order of equal keys is
// part of the contract (the ratline tree depends on it), so this is one fixed quicksort with
// the first element as pivot, not std::sort.

#include <span>

/// Sorts keys[first .. last] ascending, moving tags[k] wherever keys[k] moves. Nothing
/// happens when first >= last. Throws std::out_of_range when the range does not lie within
/// both spans. The stack depth stays logarithmic for any input.
void sort_int_pairs(std::span<int> keys, std::span<int> tags, int first, int last);
