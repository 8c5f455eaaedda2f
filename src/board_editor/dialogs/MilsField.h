#pragma once
// The width boxes of the net dialogs, which show whole mils. A width that is not a whole
// number of mils (0.2 mm is 7.87 mil) is shown truncated, so a box remembers the nanometres
// behind the text it was given: OK with the text untouched keeps that exact width instead of
// rounding it down to the mils shown. Typed text must be a whole number of mils whose
// nanometres fit a Length.

#include "foundation/text/Units.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// `nm` in whole mils, truncated toward zero ("7" for 200000).
std::string MilsText(Length nm);

/// A box's text as the dialog set it, and the width behind it (none: the text stands alone).
struct MilsField {
    std::string shown;
    std::optional<Length> nm;

    /// A width shown in whole mils.
    static MilsField Of(Length nm) { return {MilsText(nm), nm}; }
};

/// A box read on OK: the width, or why it was refused.
struct MilsReading {
    std::optional<Length> nm;
    std::string message; ///< empty when read
};

/// The widest box value, in mils, whose nanometres fit a Length.
inline constexpr std::int64_t MILS_FIELD_MAX = std::numeric_limits<Length>::max() / NM_PER_MIL;

/// Reads a box on OK: the field's own width when `text` is still what the dialog showed,
/// else the typed whole mils times 25400. Refused: text that is not an integer ("Please
/// enter an integer."), a negative value (`negative_message`), and a value beyond
/// MILS_FIELD_MAX.
MilsReading ReadMilsField(const MilsField& field, std::string_view text,
                          std::string_view negative_message);

/// The trace width in a box whose vias follow it, nm: the field's own width while `text` is
/// what the dialog showed, else the leading integer in mils times 25400 (text that starts
/// with no number counts as 0); none when the typed number does not fit 32 bits.
std::optional<std::int64_t> TraceWidthToLookUp(const MilsField& field, std::string_view text);
