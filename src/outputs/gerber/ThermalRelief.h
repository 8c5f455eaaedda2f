#pragma once
// What an oval or rounded-rectangle thermal relief clears of a copper area: the pad's gap, a
// box with rounded corners, less the two spokes that cross it along its axes. It is given as
// the pieces between the spokes, so that the relief's aperture is built of dark primitives
// alone: readers differ on what a macro's clear primitives do when the macro itself is
// flashed clear, and some then erase far more than the macro.

#include "foundation/text/Units.h"

#include <vector>

/// The straight sides that stand for a rounded corner lie outside its arc by no more than
/// this, nm: a tenth of the 0.0001 inch step of the file's coordinates.
inline constexpr double RELIEF_ARC_TOLERANCE = 254.0;

/// The pieces that a relief centred at the origin clears, each a closed polygon without its
/// first corner repeated: the box of `size_x` by `size_y` with corners of `radius` (at most
/// half the shorter side), less the spokes of `spoke_width` along both axes. One piece per
/// quarter, counter-clockwise; none where the spokes leave nothing of it. A rounded corner
/// is drawn by sides that touch its arc, so the gap is never narrower than asked.
std::vector<std::vector<PointD>> ReliefPieces(double size_x, double size_y, double spoke_width,
                                              double radius);
