#pragma once
// Sums and differences of footprint coordinates are taken in 64 bits and brought back into
// the range of a coordinate here.

#include "foundation/text/Units.h"

#include <algorithm>
#include <cstdint>
#include <limits>

inline Length ClampToLength(std::int64_t v) {
    return Length(std::clamp<std::int64_t>(v, std::numeric_limits<Length>::min(),
                                           std::numeric_limits<Length>::max()));
}
