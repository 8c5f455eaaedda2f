/*
 * Hands out, claims and frees integers through a bitmap in which a set bit means in use. A draw
 * picks a random 32-bit word and takes its lowest clear bit; after 64 full words in a row, a scan
 * starts at a lower bound below which every word is full. The scan only raises that bound and a
 * release lowers it again, so a freed id is found whatever the order of calls.
 */
#include "foundation/ids/UniqueIdPool.h"

#include "platform/Error.h"

#include <algorithm>
#include <bit>
#include <string>

namespace {

constexpr std::uint32_t FULL_WORD = 0xFFFFFFFFu;

} // namespace

CUniqueIdPool::CUniqueIdPool() : m_words(WORDS, 0u), m_random(0) {}

int CUniqueIdPool::GetNewId() {
    const int id = DrawNewId();
    // The next id most likely comes from the word of the next draw, which may lie anywhere
    // in the pool's table: it is fetched now, while the caller goes on.
    __builtin_prefetch(&m_words[static_cast<std::size_t>(m_random.peek() & 0xFFFF)]);
    return id;
}

int CUniqueIdPool::DrawNewId() {
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const int word = m_random.next() & 0xFFFF;
        if (m_words[word] != FULL_WORD)
            return TakeLowestFreeBit(word);
    }
    return TakeLowestFreeBit(FindWordWithRoom());
}

void CUniqueIdPool::ReleaseId(int id) {
    if (id < 0 || id >= ID_COUNT)
        return;
    const int word = id / WORD_BITS;
    m_words[word] &= ~(1u << (id % WORD_BITS));
    m_first_word_with_room = std::min(m_first_word_with_room, word);
}

bool CUniqueIdPool::ClaimId(int id) {
    if (id < 0 || id >= ID_COUNT)
        return false;
    std::uint32_t& word = m_words[id / WORD_BITS];
    const std::uint32_t bit = 1u << (id % WORD_BITS);
    if (word & bit)
        return false;
    word |= bit;
    return true;
}

int CUniqueIdPool::TakeLowestFreeBit(int word) {
    // Counting the set bits from bit 0 up gives the index of the lowest clear one: 0b0111 gives 3,
    // so word 2 yields id 67. The word must have room, since a full one would give 32, too far for
    // the shift.
    const int bit = std::countr_one(m_words[word]);
    m_words[word] |= 1u << bit;
    return word * WORD_BITS + bit;
}

int CUniqueIdPool::FindWordWithRoom() {
    while (m_first_word_with_room < WORDS && m_words[m_first_word_with_room] == FULL_WORD)
        ++m_first_word_with_room;
    if (m_first_word_with_room == WORDS)
        throw CorvaneError("Unable to create a new unique id: all " + std::to_string(ID_COUNT) +
                           " ids of the pool are in use");
    return m_first_word_with_room;
}
