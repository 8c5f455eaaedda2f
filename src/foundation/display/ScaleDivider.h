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
        // floor(2^shift / d) + 1 is at most 2^32 and errs by less than 1/d on every magnitude
        // up to 2^31, too little to change the floor; a divisor of 1 would err at 2^31.
        m_identity = d == 1;
        m_shift = 31 + static_cast<int>(std::bit_width(d - 1));
        m_multiplier = (std::uint64_t{1} << m_shift) / d + 1;
    }

    int operator()(int n) const {
        if (m_identity)
            return n;
        const std::uint64_t magnitude = n < 0 ? 0u - static_cast<std::uint32_t>(n)
                                              : static_cast<std::uint32_t>(n);
        const auto q = static_cast<int>((magnitude * m_multiplier) >> m_shift);
        return n < 0 ? -q : q;
    }

private:
    std::uint64_t m_multiplier = 1;
    int m_shift = 0;
    bool m_identity = true;
};
