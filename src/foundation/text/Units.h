#pragma once
// Lengths are whole nanometres in a signed 32-bit integer; these are the unit factors and
// unit codes that every reader, writer and dialog shares.

#include <cstdint>

/// A length or coordinate in nanometres. Products and differences of coordinates are
/// formed in 64 bits (or doubles) before they are narrowed again.
using Length = std::int32_t;

inline constexpr Length NM_PER_MIL = 25400;
inline constexpr Length NM_PER_MM = 1000000;

/// The units code of files and dialogs; the values are stored in project files.
enum Units : int { NM = 0, MM = 1, MIL = 2 };

/// A point of the board in nanometres.
struct Point {
    Length x = 0;
    Length y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

/// A point with fractions, as the geometry computes it.
struct PointD {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PointD&, const PointD&) = default;
};

/// Rectangle of extents; y grows upward, so top is the larger y.
struct Rect {
    Length left = 0;
    Length top = 0;
    Length right = 0;
    Length bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};
