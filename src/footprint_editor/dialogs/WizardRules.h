#pragma once
// The footprint wizard's rules, apart from its window. The form holds what the dialog shows:
// the package type, the pin counts, the pad shape and the lengths. Each choice and each edit
// of a box goes through one function here, which works out the values that follow from it
// (the pins per row, the row distances from the pad length) and which controls can be used.
// MakeWizardFootprint checks the form rule by rule and builds the footprint: from a
// description string for the packages the description generator knows, pin by pin for the
// edge connectors.

#include "foundation/text/Units.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CShape;
class Prompter;

/// The package types, in the order of the type list.
enum class WizardType : int {
    Sip = 0,
    Dip = 1,
    Quad = 2,
    Header = 3,    ///< pins numbered up each column, columns left to right
    Header2 = 4,   ///< pins numbered along each row, the bottom row first
    GridArray = 5, ///< PGA/BGA: rows named by letters, A at the top
    Edge = 6,      ///< the second side numbered left to right
    Edge2 = 7,     ///< the second side numbered right to left
};
inline constexpr int WIZARD_TYPE_COUNT = 8;

/// The pad shapes, in the order of the shape list.
enum class WizardPadShape : int {
    Round = 0,
    Square = 1,
    PinOneSquare = 2, ///< pin 1 square, the others round
    Octagon = 3,
    Rectangular = 4,
    RoundedRect = 5,
    Oval = 6,
    None = 7,
};
inline constexpr int WIZARD_SHAPE_COUNT = 8;

/// Where pin 1 of a QUAD sits, in the order of its list.
enum class PinOnePosition : int { TopCentre = 0, BottomLeft = 1, TopLeft = 2 };
inline constexpr int PIN_ONE_POSITION_COUNT = 3;

/// The length boxes.
enum class WizardLength : int {
    Hole = 0,
    X = 1, ///< pad width
    Y = 2, ///< pad length
    R = 3, ///< corner radius of rounded rectangles
    E = 4, ///< pin spacing
    C1 = 5,
    G1 = 6,
    Z1 = 7,
    C2 = 8,
    G2 = 9,
    Z2 = 10,
};
inline constexpr int WIZARD_LENGTH_COUNT = 11;

/// The two pairs of rows whose distance the form holds.
enum class RowPair : int { TopBottom = 0, LeftRight = 1 };

/// How a distance between two rows is measured: between the pads' inner edges (G), their
/// centres (C) or their outer edges (Z).
enum class RowDistance : int { Inner = 0, Centre = 1, Outer = 2 };

/// The pin count boxes that the user can type into.
enum class PinCountBox : int { Total = 0, PerHorizontalRow = 1 };

/// The most pins, and the most rows of a grid array.
inline constexpr int WIZARD_MAX_PINS = 3600;
inline constexpr int WIZARD_MAX_GRID_ROWS = 60;

/// One length box: its length and text, and the length the form last showed with the text
/// it showed it by. While the box holds that text it has that length exactly, whatever the
/// units show of it. No length while the text is a number whose length does not fit a Length.
struct WizardLengthBox {
    std::optional<Length> length = 0;
    std::string text;
    std::optional<Length> shown_length = 0;
    std::string shown;
};

/// What the dialog shows.
struct WizardForm {
    std::string name;
    Units units = MIL;
    WizardType type = WizardType::Sip;
    WizardPadShape shape = WizardPadShape::Rectangular;
    PinOnePosition pin_one = PinOnePosition::TopCentre;
    /// Pin counts in 64 bits, so that no typed count overflows the arithmetic between them.
    std::int64_t total = 0;
    std::int64_t per_horizontal_row = 0;
    std::int64_t per_vertical_row = 0;
    std::string total_text;
    std::string per_horizontal_row_text;
    std::string per_vertical_row_text;
    std::array<WizardLengthBox, WIZARD_LENGTH_COUNT> lengths{};
    /// Which of C, G and Z is typed; the other two follow from it.
    std::array<RowDistance, 2> measured{RowDistance::Centre, RowDistance::Centre};

    Length Value(WizardLength box) const {
        return lengths[static_cast<int>(box)].length.value_or(0);
    }
};

/// Which controls can be used.
struct WizardControls {
    bool per_horizontal_row = false;
    bool pin_one = false;
    std::array<bool, WIZARD_LENGTH_COUNT> lengths{};
    /// The three radios of each pair of rows.
    std::array<bool, 2> row_radios{};
    friend bool operator==(const WizardControls&, const WizardControls&) = default;
};

/// The form once the dialog is set up: SIP, Rectangular, mils, every box empty at 0.
WizardForm OpeningWizardForm();

/// The package type chosen: its fixed values, and what follows from them.
void ChooseWizardType(WizardForm& form, WizardType type);
/// The pad shape chosen: X and Y as the shape needs them, then the row distances.
void ChooseWizardShape(WizardForm& form, WizardPadShape shape);
/// The units chosen: every length shown again in them.
void ChooseWizardUnits(WizardForm& form, Units units);
/// C, G or Z of a pair of rows chosen as the typed one.
void ChooseRowDistance(WizardForm& form, RowPair pair, RowDistance measured);
/// A pin count typed: text that is no number counts as 0.
void EditPinCount(WizardForm& form, PinCountBox box, std::string_view text);
/// A length typed, read as a number in the form's units, rounded to whole nanometres.
void EditWizardLength(WizardForm& form, WizardLength box, std::string_view text);

WizardControls EnabledWizardControls(const WizardForm& form);

/// "SIP_8_H8_UMIL_RECT_PH100MIL_PW60MIL_PE40MIL_PI40MIL_HW35MIL": what the description
/// generator is asked to build for every type but the edge connectors.
std::string WizardDescription(const WizardForm& form);

/// The row letters of a grid array's row, counted from the top (0 .. 59): "A" .. "Y", then
/// "AA" .. "AY" and "BA" .. "BY", without I, O, Q, S, X and Z. Throws std::out_of_range
/// beyond the 60 rows.
std::string GridRowLetters(int row);

/// Checks the form rule by rule and builds the footprint into `fp`. The first rule that fails
/// is told through `prompter`, `fp` is left reset and the result is false.
bool MakeWizardFootprint(const WizardForm& form, CShape& fp, Prompter& prompter);
