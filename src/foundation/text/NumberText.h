#pragma once
// Numbers and lengths as file text and dialog text, and the angle shown for a part.
// Everything here reads and writes with '.' as the decimal point, whatever the C library's
// or Qt's locale says, so that files written in one country read the same in another.

#include "foundation/text/Units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// --- Reading a number at the start of a text ---------------------------------------------
// Both readers skip leading white space, take an optional '+' or '-', then the digits (for a
// real number also a decimal point and an exponent) and stop at the first other character.
// Text that does not start with a number reads as 0. std::nullopt means that the number is
// there but does not fit: an integer outside 32 bits, a real beyond the range of a double.
// Words such as "inf" or "nan" are not numbers.

std::optional<std::int32_t> read_leading_int(std::string_view text);
std::optional<double> read_leading_real(std::string_view text);

// --- File text --------------------------------------------------------------------------
// Both take an optional unit suffix "MIL"/"mil" (x 25400) or "MM"/"mm" (x 1000000) and throw
// CorvaneError with the text in the message when it is not a number, or when the result
// does not fit in a Length.

/// Length in nm. Reads like the C library's integer conversion: '1.9' is 1, '12abc' is 12,
/// and a text of letters only is 0; but a zero read from text holding a character below '0'
/// other than a sign ('0.5', ' 0', '0,0') is refused, and so are "inf" and "nan".
Length my_atoi(std::string_view text);

/// Length in nm (or the plain number without a suffix). A zero is accepted only from text
/// made of blanks, signs, '.' and '0'; so 'abc' is refused.
double my_atof(std::string_view text);

// --- Dialog text ------------------------------------------------------------------------

/// Length in nm as a double. An upper-case "MM", "MIL" or "NM" at the end chooses the unit,
/// otherwise `default_units`. With `round`, the result is the nearest multiple of 10 nm,
/// halves away from zero. Never throws: text that is not a number, or whose length leaves
/// the range of a Length, reads as 0.
double text_to_length(std::string_view text, Units default_units, bool round);

/// As text_to_length with `round`, but none for a number whose length leaves the range of a
/// Length: for readers, which refuse such a length rather than read it as 0.
std::optional<Length> text_to_length_in_range(std::string_view text, Units default_units);

/// Whether the unit word follows the number directly ("10MIL") or after a blank ("10 MIL").
enum class UnitSpacing : int { Joined = 0, Blank = 1 };

/// `length` in nm written in `units` with `decimals` places (NM always as a whole number).
/// With `strip_zeros`, trailing zeros after the point go, and then a bare point. With
/// `append_unit`, the unit word follows ("MM", "MIL", "NM"), in lower case when asked.
std::string length_to_text(Length length, Units units, bool append_unit, bool lower_case,
                           UnitSpacing spacing, int decimals, bool strip_zeros);

/// A real number with at most four decimals and no trailing zeros: 100 gives "100", 2.5
/// gives "2.5", -0.00001 gives "-0".
std::string number_to_text(double value);

// --- Part angles --------------------------------------------------------------------------
// A part's angle is held in degrees clockwise; the angle shown to the user runs the other
// way and is counted from the footprint's own angle (that of its first pin).

/// (720 - angle) % 360: the same direction counted the other way round.
constexpr int reverse_angle(int angle) {
    return (720 - angle) % 360;
}

/// The angle that dialogs, the status bar and the report show for a part.
constexpr int reported_part_angle(int part_angle, int footprint_angle, bool bottom_side) {
    int a = (part_angle - footprint_angle + 360) % 360;
    if (bottom_side)
        a = (a + 180) % 360;
    return reverse_angle(a);
}

/// The inverse of `reported_part_angle`: the angle to store for a shown angle.
constexpr int internal_part_angle(int shown_angle, int footprint_angle, bool bottom_side) {
    int a = reverse_angle(shown_angle);
    if (bottom_side)
        a = (a + 180) % 360;
    return (footprint_angle + a) % 360;
}

/// -1, 0 or 1.
constexpr int sign_of(std::int64_t value) {
    return (value > 0) - (value < 0);
}
