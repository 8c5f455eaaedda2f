#pragma once
// Integers that stay with one object for its lifetime (connections, trace segments, trace
// vertices), unlike an `id`, which names a place in the model. Each pool is a bitmap of its
// ids in use; ids are unique within their pool only.

#include <cstdint>
#include <vector>

/// A small pseudo-random generator with values 0..MAX, as the C library's own gives them.
/// Each user owns one, so no sequence depends on what anyone else has drawn.
class PoolRandom {
public:
    static constexpr int MAX = 32767;

    explicit PoolRandom(std::uint32_t seed = 0) : m_state(seed) {}

    /// The next value, 0..MAX.
    int next() {
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state >> 16) & MAX);
    }

    /// The value that next() will give, without drawing it.
    int peek() const { return static_cast<int>(((m_state * 1103515245u + 12345u) >> 16) & MAX); }

private:
    std::uint32_t m_state;
};

class CUniqueIdPool {
public:
    static constexpr int WORD_BITS = 32;
    static constexpr int WORDS = 65536;
    static constexpr int ID_COUNT = WORDS * WORD_BITS; ///< ids are 0 .. ID_COUNT - 1

    /// All ids free; the generator starts from seed 0, so every run hands out the same ids.
    CUniqueIdPool();

    /// A free id, now marked in use: the lowest free bit of a word drawn at random, or, when
    /// the draws keep finding full words, of the first word with room. Throws CorvaneError
    /// when every id of the pool is in use.
    int GetNewId();

    /// Marks `id` free again. An id that is not in use, or not of this pool, changes nothing.
    void ReleaseId(int id);

    /// Marks the given `id` in use, as undo does when it brings an object back under its
    /// former id. False (nothing changed) when the id is in use already or not of this pool.
    bool ClaimId(int id);

private:
    /// Random draws before the pool is searched word by word.
    static constexpr int MAX_DRAWS = 64;

    /// GetNewId without the look ahead.
    int DrawNewId();
    int TakeLowestFreeBit(int word);
    int FindWordWithRoom();

    std::vector<std::uint32_t> m_words;
    PoolRandom m_random;
    int m_first_word_with_room = 0; ///< every word below it is full
};
