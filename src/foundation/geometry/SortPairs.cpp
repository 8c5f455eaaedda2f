#include "foundation/geometry/SortPairs.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Long runs on one side of the pivot are scanned in blocks that compile to vector compares;
// sorted input makes such runs as long as the range.
constexpr int BLOCK = 64;

/// From j down to i, the first index whose key is below the pivot, or i.
int scan_down(const int* keys, int i, int j, int pivot) {
    while (j - BLOCK >= i) {
        int below = 0;
        for (int k = 0; k < BLOCK; ++k) {
            below |= static_cast<int>(keys[j - k] < pivot);
        }
        if (below != 0) {
            break;
        }
        j -= BLOCK;
    }
    while (i < j && keys[j] >= pivot) {
        --j;
    }
    return j;
}

/// From i up to j, the first index whose key is above the pivot, or j.
int scan_up(const int* keys, int i, int j, int pivot) {
    while (i + BLOCK <= j) {
        int above = 0;
        for (int k = 0; k < BLOCK; ++k) {
            above |= static_cast<int>(keys[i + k] > pivot);
        }
        if (above != 0) {
            break;
        }
        i += BLOCK;
    }
    while (i < j && keys[i] <= pivot) {
        ++i;
    }
    return i;
}

/// Moves the first entry of [first, last] to its sorted place and returns that place; smaller
/// keys end before it, larger after, equal keys on either side as the scans leave them.
int partition(int* keys, int* tags, int first, int last) {
    const int pivot = keys[first];
    const int pivot_tag = tags[first];
    int i = first;
    int j = last;
    while (i < j) {
        j = scan_down(keys, i, j, pivot);
        if (i != j) {
            keys[i] = keys[j];
            tags[i] = tags[j];
            ++i;
        }
        i = scan_up(keys, i, j, pivot);
        if (j != i) {
            keys[j] = keys[i];
            tags[j] = tags[i];
            --j;
        }
    }
    keys[i] = pivot;
    tags[i] = pivot_tag;
    return i;
}

/// The two sides of a partition are sorted independently, so the order in which they are
/// done does not change the result: the smaller side is recursed into and the larger one
/// looped on, which bounds the depth by log2 of the count.
void sort_range(int* keys, int* tags, int first, int last) {
    while (first < last) {
        const int i = partition(keys, tags, first, last);
        if (i - first < last - i) {
            sort_range(keys, tags, first, i - 1);
            first = i + 1;
        } else {
            sort_range(keys, tags, i + 1, last);
            last = i - 1;
        }
    }
}

} // namespace

void sort_int_pairs(std::span<int> keys, std::span<int> tags, int first, int last) {
    if (first >= last) {
        return;
    }
    const auto size = static_cast<long long>(std::min(keys.size(), tags.size()));
    if (first < 0 || last >= size) {
        throw std::out_of_range("sort_int_pairs: range outside the arrays");
    }
    sort_range(keys.data(), tags.data(), first, last);
}

IntPairSorter::IntPairSorter(std::span<int> keys, std::span<int> tags)
    : m_keys(keys), m_tags(tags) {
    if (keys.size() != tags.size()) {
        throw std::out_of_range("IntPairSorter: keys and tags differ in length");
    }
    if (!keys.empty()) {
        m_pending.emplace_back(0, static_cast<int>(keys.size()) - 1);
    }
}

// The ranges are partitioned exactly as the full sort partitions them, only in another order:
// the part in front first, the rest when it is reached.
std::optional<int> IntPairSorter::Next() {
    while (!m_pending.empty()) {
        const auto [first, last] = m_pending.back();
        m_pending.pop_back();
        if (first == last) {
            return first;
        }
        const int i = partition(m_keys.data(), m_tags.data(), first, last);
        if (i < last) {
            m_pending.emplace_back(i + 1, last);
        }
        m_pending.emplace_back(i, i);
        if (first < i) {
            m_pending.emplace_back(first, i - 1);
        }
    }
    return std::nullopt;
}
