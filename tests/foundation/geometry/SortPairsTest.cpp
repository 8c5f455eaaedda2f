#include "foundation/geometry/SortPairs.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <cstddef>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// The pair sort as first written, recursing into the lower part: the order of equal keys
// that the sort must keep.
void reference_sort(std::vector<int>& keys, std::vector<int>& tags, int first, int last) {
    while (first < last) {
        const int pivot = keys[first];
        const int pivot_tag = tags[first];
        int i = first;
        int j = last;
        while (i < j) {
            while (keys[j] >= pivot && i < j) {
                --j;
            }
            if (i != j) {
                keys[i] = keys[j];
                tags[i] = tags[j];
                ++i;
            }
            while (keys[i] <= pivot && i < j) {
                ++i;
            }
            if (j != i) {
                keys[j] = keys[i];
                tags[j] = tags[i];
                --j;
            }
        }
        keys[i] = pivot;
        tags[i] = pivot_tag;
        if (first < i) {
            reference_sort(keys, tags, first, i - 1);
        }
        first = i + 1;
    }
}

struct SortCase {
    const char* name;
    std::vector<int> keys, tags;
    std::vector<int> sorted_keys, sorted_tags;
};

TEST(SortIntPairs, TagsFollowKeysAndEqualKeysKeepTheirOrder) {
    const SortCase cases[] = {
        {"distinct", {3, 1, 2}, {30, 10, 20}, {1, 2, 3}, {10, 20, 30}},
        // Ratline candidates (1,0), (2,0), (2,1) by length: (2,1) comes before (2,0).
        {"equal lengths",
         {2540000, 1270000, 1270000},
         {3, 6, 7},
         {1270000, 1270000, 2540000},
         {7, 6, 3}},
        {"pairs of equals", {2, 1, 2, 1}, {0, 1, 2, 3}, {1, 1, 2, 2}, {3, 1, 2, 0}},
        {"single", {5}, {50}, {5}, {50}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        sort_int_pairs(c.keys, c.tags, 0, static_cast<int>(c.keys.size()) - 1);
        EXPECT_EQ(c.keys, c.sorted_keys);
        EXPECT_EQ(c.tags, c.sorted_tags);
    }
}

TEST(SortIntPairs, SameOrderAsTheFirstPivotQuicksort) {
    // Random keys with many equals, and long descending runs with equals, which the sort
    // scans in blocks.
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        const bool runs = round % 2 == 1;
        const int n = runs ? 1000 + round * 50 : 1 + round * 7;
        std::vector<int> keys(n);
        std::vector<int> tags(n);
        for (int k = 0; k < n; ++k) {
            keys[k] = runs ? (n - k) / 3 + static_cast<int>(random() % 2)
                           : static_cast<int>(random() % 12);
            tags[k] = k;
        }
        std::vector<int> expected_keys = keys;
        std::vector<int> expected_tags = tags;
        reference_sort(expected_keys, expected_tags, 0, n - 1);
        sort_int_pairs(keys, tags, 0, n - 1);
        ASSERT_EQ(keys, expected_keys);
        ASSERT_EQ(tags, expected_tags);
    }
}

TEST(IntPairSorter, EveryPrefixIsThatOfTheFullSort) {
    std::mt19937 random(11);
    for (const int n : {0, 1, 2, 3, 40, 1000}) {
        std::vector<int> keys(n);
        std::vector<int> tags(n);
        for (int k = 0; k < n; ++k) {
            keys[k] = static_cast<int>(random() % 9);
            tags[k] = k;
        }
        std::vector<int> expected_keys = keys;
        std::vector<int> expected_tags = tags;
        sort_int_pairs(expected_keys, expected_tags, 0, n - 1);
        IntPairSorter sorter(keys, tags);
        for (int k = 0; k < n; ++k) {
            ASSERT_EQ(sorter.Next(), k) << n;
            ASSERT_EQ(keys[k], expected_keys[k]) << n << " at " << k;
            ASSERT_EQ(tags[k], expected_tags[k]) << n << " at " << k;
        }
        EXPECT_EQ(sorter.Next(), std::nullopt) << n;
    }
    std::vector<int> keys(2);
    std::vector<int> tags(3);
    EXPECT_THROW(IntPairSorter(keys, tags), std::out_of_range);
}

TEST(SortIntPairs, SortsOnlyTheGivenRange) {
    std::vector<int> keys{9, 3, 2, 1, 0};
    std::vector<int> tags{0, 1, 2, 3, 4};
    sort_int_pairs(keys, tags, 1, 3);
    EXPECT_EQ(keys, (std::vector<int>{9, 1, 2, 3, 0}));
    EXPECT_EQ(tags, (std::vector<int>{0, 3, 2, 1, 4}));
}

struct SortJob {
    std::vector<int> keys;
    std::vector<int> tags;
};

void* sort_job(void* job) {
    auto* j = static_cast<SortJob*>(job);
    sort_int_pairs(j->keys, j->tags, 0, static_cast<int>(j->keys.size()) - 1);
    return nullptr;
}

/// Runs the sort on a thread with a small stack, so that a recursion depth that grows with
/// the count overflows it in any build.
void sort_on_small_stack(SortJob& job, std::size_t stack_bytes) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, stack_bytes), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, sort_job, &job), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    pthread_attr_destroy(&attributes);
}

TEST(SortIntPairs, LongSortedRunDoesNotExhaustTheStack) {
    // Descending keys drive a first-pivot quicksort that recurses into its lower part one
    // level deeper per two partitions: 10000 levels here, far beyond 256 KiB of stack. (The
    // order of equal keys ties the sort to its first pivot, which makes sorted input cost
    // quadratic time; 20000 keys keep the test quick.)
    constexpr int N = 20000;
    SortJob job{std::vector<int>(N), std::vector<int>(N)};
    for (int k = 0; k < N; ++k) {
        job.keys[k] = N - k;
        job.tags[k] = k;
    }
    sort_on_small_stack(job, 256 * 1024);
    for (int k = 0; k < N; ++k) {
        ASSERT_EQ(job.keys[k], k + 1);
        ASSERT_EQ(job.tags[k], N - 1 - k);
    }
}

TEST(SortIntPairs, RangeOutsideTheArraysThrows) {
    std::vector<int> keys{2, 1};
    std::vector<int> tags{0, 1};
    std::vector<int> short_tags{0};
    EXPECT_THROW(sort_int_pairs(keys, tags, 0, 2), std::out_of_range);
    EXPECT_THROW(sort_int_pairs(keys, tags, -1, 1), std::out_of_range);
    EXPECT_THROW(sort_int_pairs(keys, short_tags, 0, 1), std::out_of_range);
    sort_int_pairs(keys, tags, 1, 0); // an empty range does nothing
    EXPECT_EQ(keys, (std::vector<int>{2, 1}));
}

} // namespace
