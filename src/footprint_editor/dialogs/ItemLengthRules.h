#pragma once
// How the footprint editor's item dialogs show a length in a box and read it back. A box
// remembers the nanometres it was opened with and the text it was given: as long as the box
// still holds that text, reading it gives those nanometres exactly, so that a length shown
// rounded (whole mils, or three decimals) is never rewritten by a dialog the user only looked
// at. A typed text is read afresh, rounded to whole nanometres, and refused with a message
// naming the box when its length does not fit a Length.

#include "foundation/text/Units.h"

#include <optional>
#include <string>
#include <string_view>

/// The two ways the item dialogs write and read their lengths.
enum class LengthStyle {
    /// The value in the units with up to four decimals; typed text is a plain number (a text
    /// that does not start with one is 0), times the unit, to the nearest nanometre.
    Number,
    /// As `Number`, but MIL values are shown as whole mils, cut toward zero.
    WholeMils,
    /// Three decimals, trailing zeros stripped; typed text may end in "MM", "MIL" or "NM",
    /// which overrides the dialog's units, and is read to the nearest 10 nm.
    Length,
};

/// One length box of a dialog.
struct LengthBox {
    Length value = 0;  ///< nm
    std::string shown; ///< the text the dialog last put into the box
    std::string text;  ///< the text the box holds now
    friend bool operator==(const LengthBox&, const LengthBox&) = default;
};

/// MIL for MIL, MM for every other units code.
Units DialogUnits(Units units);

/// `nm` as the box shows it.
std::string LengthBoxText(Length nm, Units units, LengthStyle style);

/// A box showing `nm`.
LengthBox OpenLengthBox(Length nm, Units units, LengthStyle style);

/// Typed text as the footprint editor's dialogs read a plain length: the number at its start
/// (a text that does not start with one is 0) times the unit (MIL, else MM), to the nearest
/// nanometre; none when that does not fit a Length.
std::optional<Length> ReadTypedLength(std::string_view text, Units units);

/// A box's length, or the message that refuses it.
struct LengthBoxReading {
    std::optional<Length> length;
    std::string message; ///< empty when read
};

/// The box's value while it holds the text it was shown with; otherwise its text read in
/// `units`. `field` names the box in the refusal.
LengthBoxReading ReadLengthBox(const LengthBox& box, Units units, LengthStyle style,
                               std::string_view field);

/// The units list changed: the box read in `from` and shown in `to`; a box that does not read
/// stays as it is.
LengthBox SwitchLengthBox(const LengthBox& box, Units from, Units to, LengthStyle style);

/// The box read and shown again, as the dialogs do when a choice changes; one that does not
/// read stays as it is.
LengthBox RefreshLengthBox(const LengthBox& box, Units units, LengthStyle style);

/// What OK did: the values, or the box that refused it (to get the focus) and why.
template <class Values, class Field> struct ItemAcceptance {
    std::optional<Values> values;
    Field bad_field{};
    std::string message;
};

/// The stroke width that goes with a character height: a tenth of it, at least 1 mil.
Length DefaultTextStrokeWidth(Length height);
