#pragma once
// Division of a length by a display list's scale, truncated toward zero as `/` truncates, by
// a multiplication and a shift worked out once for the scale: every element added converts
// nine lengths, and a division is many times the cost of a multiplication.

#include <bit>
#include <cstdint>

class ScaleDivider {
public:
    /// divisor: at least 1.
    explicit ScaleDivider(int divisor) {
        const auto d = static_cast<std::uint32_t>(divisor);
        // With l the bits of d - 1 (2^l >= d) and the shift 31 + l, the multiplier
        // m = floor(2^shift / d) + 1 exceeds 2^shift / d by at most 1, so a magnitude u of at
        // most 2^31 times m / 2^shift lies above u / d by more than 0 and at most 1 / d. For a
        // length of zero or more (u < 2^31, the margin below 1 / d) its floor is u / d
        // truncated; for a length below zero the floor of -u times m / 2^shift lies one
        // below -u / d truncated toward zero, and adding the sign bit puts it back. Below
        // 2^32 (2^31 + 1 for d = 1), m times a length fits 64 bits.
        m_shift = 31 + static_cast<int>(std::bit_width(d - 1));
        m_multiplier = static_cast<std::int64_t>((std::uint64_t{1} << m_shift) / d + 1);
    }

    int operator()(int n) const {
        // The correction is added before narrowing: for the lowest length at a scale of 1 the
        // floor lies one below the range of int.
        return static_cast<int>(((std::int64_t{n} * m_multiplier) >> m_shift) + (n < 0 ? 1 : 0));
    }

private:
    std::int64_t m_multiplier = 1;
    int m_shift = 0;
};
