#pragma once
// The length boxes of the dialogs: a typed number in the dialog's units (MIL or MM) becomes
// whole nanometres, and a number whose length does not fit a Length (or the range the box
// allows) is refused with a message instead of being narrowed to 32 bits. Every dialog with
// a length box reads it through here.

#include "foundation/text/Units.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

class Prompter;
class QLineEdit;

/// The lengths a box accepts, nm; the whole range of a Length unless a dialog narrows it.
struct LengthLimits {
    Length min = std::numeric_limits<Length>::min();
    Length max = std::numeric_limits<Length>::max();
};

/// How much of the text must be a number.
enum class NumberSyntax {
    /// A number at the start, the rest ignored; text that does not start with one reads as 0
    /// (as the dialogs have always read their boxes: '12abc' is 12, 'abc' is 0).
    Leading,
    /// The whole text, blanks around it aside, must be a decimal number.
    Whole,
};

/// The nanometres of one unit shown: 25400 for MIL, 1000000 for MM, 1 for NM.
double LengthFieldFactor(Units units);

/// A box's text read: the length, or the message that says why it was refused.
struct LengthReading {
    std::optional<Length> length;
    std::string message; ///< empty when the length was read
};

/// The text times the unit's factor, truncated toward zero to whole nanometres; refused when
/// it is not a number (`Whole` only) or when the result lies outside `limits`.
LengthReading ReadLengthText(std::string_view text, Units units,
                             NumberSyntax syntax = NumberSyntax::Leading, LengthLimits limits = {});

/// The message of a length outside `limits`: the range in `units`, its ends rounded inward to
/// the four decimals shown, so that it never offers a value it would refuse.
std::string LengthRangeMessage(Units units, LengthLimits limits = {});

/// Reads the box; when refused, tells the user through `prompter`, gives the box the focus
/// with its text selected, and returns none, so that the dialog stays open.
std::optional<Length> ReadLengthField(QLineEdit& box, Units units, Prompter& prompter,
                                      NumberSyntax syntax = NumberSyntax::Leading,
                                      LengthLimits limits = {});

/// Shows `length` in `units` with at most four decimals, trailing zeros removed.
void ShowLengthField(QLineEdit& box, Length length, Units units);
