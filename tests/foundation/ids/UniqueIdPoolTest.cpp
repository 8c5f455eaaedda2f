#include "foundation/ids/UniqueIdPool.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

TEST(PoolRandom, GivesTheCLibraryRangeFromItsSeed) {
    PoolRandom a(0);
    PoolRandom b(0);
    PoolRandom other(1);
    int low = PoolRandom::MAX;
    int high = 0;
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        const int value = a.next();
        ASSERT_EQ(value, b.next());
        differs = differs || value != other.next();
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_TRUE(differs);
    EXPECT_LT(low, 10);
    EXPECT_GT(high, PoolRandom::MAX - 10);
    EXPECT_LE(high, PoolRandom::MAX);
}

// A new id is the lowest free bit of the word that the pool's own generator (seed 0) draws;
// released ids come back the next time their word is drawn.
TEST(UniqueIdPool, HandsOutLowestFreeBitOfDrawnWord) {
    CUniqueIdPool pool;
    PoolRandom random(0);
    std::set<int> in_use;
    int highest_bit = 0;
    for (int n = 0; n < 20000; ++n) {
        const int word = random.next() & 0xFFFF;
        int bit = 0;
        while (in_use.count(word * CUniqueIdPool::WORD_BITS + bit))
            ++bit;
        const int id = pool.GetNewId();
        ASSERT_EQ(id, word * CUniqueIdPool::WORD_BITS + bit) << "draw " << n;
        in_use.insert(id);
        highest_bit = std::max(highest_bit, bit);
        if (n % 3 == 0) {
            pool.ReleaseId(id);
            in_use.erase(id);
        }
    }
    EXPECT_GE(highest_bit, 2); // some words were drawn often enough to fill bits 0 and 1
    pool.ReleaseId(-1);        // not of the pool: nothing happens
    pool.ReleaseId(CUniqueIdPool::ID_COUNT);
}

TEST(UniqueIdPool, FillsEveryIdThenReportsExhaustion) {
    CUniqueIdPool pool;
    std::vector<bool> taken(CUniqueIdPool::ID_COUNT, false);
    for (int n = 0; n < CUniqueIdPool::ID_COUNT; ++n) {
        const int id = pool.GetNewId();
        ASSERT_TRUE(id >= 0 && id < CUniqueIdPool::ID_COUNT) << id;
        ASSERT_FALSE(taken[id]) << "id " << id << " handed out twice";
        taken[id] = true;
    }
    EXPECT_THROW(pool.GetNewId(), CorvaneError);

    pool.ReleaseId(37); // bit 5 of word 1
    EXPECT_EQ(pool.GetNewId(), 37);
    pool.ReleaseId(CUniqueIdPool::ID_COUNT - 1);
    pool.ReleaseId(CUniqueIdPool::ID_COUNT - 1);
    EXPECT_EQ(pool.GetNewId(), CUniqueIdPool::ID_COUNT - 1);
    EXPECT_THROW(pool.GetNewId(), CorvaneError);
}

// Undo brings objects back under their former ids: a claimed id is in use until released and
// is never handed out meanwhile; an id in use or outside the pool cannot be claimed.
TEST(UniqueIdPool, ClaimsAGivenFreeIdOnly) {
    CUniqueIdPool pool;
    PoolRandom random(0);
    const int word = random.next() & 0xFFFF; // the word of the first draw
    const int first = word * CUniqueIdPool::WORD_BITS;
    EXPECT_TRUE(pool.ClaimId(first));
    EXPECT_FALSE(pool.ClaimId(first));
    EXPECT_EQ(pool.GetNewId(), first + 1);
    EXPECT_FALSE(pool.ClaimId(first + 1));
    EXPECT_FALSE(pool.ClaimId(-1));
    EXPECT_FALSE(pool.ClaimId(CUniqueIdPool::ID_COUNT));
    pool.ReleaseId(first);
    EXPECT_TRUE(pool.ClaimId(first));
}

} // namespace
