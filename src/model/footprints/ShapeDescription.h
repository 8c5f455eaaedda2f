#pragma once
// A footprint description such as "DIP_8_RT300" or "QFP_44_H11_PE40_PI20": the package
// family, the pin count and options, separated by underscores. Reading one gives every number
// the generator needs (ShapeGenerator.cpp) with the defaults applied, or nothing when the
// description cannot make a footprint.

#include "foundation/text/Units.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

/// The package families; the values are the package codes.
enum class DescribedPackage : int {
    Hole = 0, ///< "HOLE": one bare hole
    Dip = 1,
    Sip = 2,
    Soic = 3,
    Plcc = 4,
    Qfp = 5,
    Header = 6, ///< "HDR"
    Chip = 7,
};

/// Pins around the package edge, or in columns and rows.
enum class PinLayout : int { Grid = 0, Edge = 1 };

/// How pins are numbered. CCW and CW go round the edge; in the grid orders the first two
/// letters give the direction within a row (or column), the last two the order of the rows
/// (or columns): LRBT numbers left to right, the bottom row first.
enum class PinOrder : int {
    CCW = 0,
    CW = 1,
    LRBT = 2,
    LRTB = 3,
    RLBT = 4,
    RLTB = 5,
    BTLR = 6,
    TBLR = 7,
    BTRL = 8,
    TBRL = 9,
};

/// Where pin 1 sits on an edge layout.
enum class PinOneCorner : int {
    BottomLeft = 0,
    BottomRight = 1,
    TopLeft = 2,
    TopRight = 3,
    TopCentre = 4,
    LeftCentre = 5,
    BottomCentre = 6,
    RightCentre = 7,
};

/// The pads a description asks for; the values are the description's own pad codes, not the
/// footprint's pad shapes.
enum class DescribedPads : int {
    None = 0,
    RoundSquarePinOne = 1, ///< "RNDSQ1": round pads, pin 1 square
    Round = 2,
    Square = 3,
    Rect = 4,
    RoundedRect = 5,
    Oval = 6,
    Octagon = 7,
};

/// More pins than this refuse a description.
inline constexpr int MAX_DESCRIBED_PINS = 10000;

/// Every coordinate and size of a generated footprint stays within this many nm of zero
/// (about 537 mm), so that a pad's reach, an outline's line width and the selection margin
/// added to a coordinate still fit in a Length.
inline constexpr std::int64_t MAX_DESCRIBED_LENGTH = INT32_MAX / 4;

constexpr bool within_described_reach(std::int64_t length) {
    return length >= -MAX_DESCRIBED_LENGTH && length <= MAX_DESCRIBED_LENGTH;
}

/// A description with every default applied. Lengths in nm.
struct ShapeDescription {
    DescribedPackage package = DescribedPackage::Hole;
    PinLayout layout = PinLayout::Grid;
    PinOrder order = PinOrder::CCW;
    PinOneCorner pin_one = PinOneCorner::BottomLeft;
    DescribedPads pads = DescribedPads::None;
    /// The footprint's units ("U" option); the description's lengths are in mil regardless.
    Units units = MIL;
    /// n: 1 .. MAX_DESCRIBED_PINS.
    int pin_count = 0;
    /// H: pins in each horizontal row (edge layout), or columns (grid layout); at least 0.
    int row_pins = 0;
    /// V: pins in each vertical column (edge layout), or rows (grid layout); at least 0.
    int column_pins = 0;
    Length pitch_h = 0;       ///< "PH": along the horizontal rows
    Length pitch_v = 0;       ///< "PV": along the vertical columns
    Length left_x = 0;        ///< "RL": the left column is at x = -left_x
    Length right_x = 0;       ///< "RR": the right column is at x = right_x
    Length bottom_y = 0;      ///< "RB": the bottom row is at y = -bottom_y
    Length top_y = 0;         ///< "RT": the top row is at y = top_y
    Length pad_width = 0;     ///< "PW": across the pin axis, or diameter or side
    Length pad_outward = 0;   ///< "PE": the pads' left extent, away from the body
    Length pad_inward = 0;    ///< "PI": the pads' right extent, toward the body
    Length corner_radius = 0; ///< "PR": of rounded-rectangle pads
    Length hole = 0;          ///< "HW": 0 makes surface-mount pins
    Length text_size = 0;     ///< "TS": the reference text's size
};

/// Splits and reads a description of at most 255 characters. Keywords match case-sensitively;
/// unknown and empty options are ignored. Nothing when the description is refused: an unknown
/// package, a pin count that is missing, 0 or above MAX_DESCRIBED_PINS, a token of 20 or more
/// characters, 40 or more tokens, a zero value an option may not have, an "H" of 0 or above
/// the pin limit, rows of negative length, pads that cannot be made, or a length beyond
/// MAX_DESCRIBED_LENGTH.
std::optional<ShapeDescription> read_shape_description(std::string_view text);
