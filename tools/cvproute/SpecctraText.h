#pragma once
// The text forms of a Specctra design file: names, in double quotes where they need them
// (the file declares the double quote as its string quote), and coordinates in mil.

#include "foundation/text/Units.h"

#include <string>
#include <string_view>

/// Units per mil of the design file's resolution: 100, so one unit is 254 nm, the unit
/// that a session written back at this resolution is read in.
inline constexpr int DSN_UNITS_PER_MIL = 100;

/// The name as a token: in double quotes when empty or holding a blank, a parenthesis or a
/// character below the blank. Throws CorvaneError for a name holding a double quote, which
/// no token can carry.
std::string SpecctraName(std::string_view name);

/// The same for one half of a pin reference, which also quotes a name holding '-'.
std::string SpecctraPinPart(std::string_view name);

/// A pin reference: part and pin joined by '-'.
std::string SpecctraPinRef(std::string_view part, std::string_view pin);

/// A length in nm as mil, rounded to the nearest unit of the resolution: "12.34", "-0.5",
/// "100".
std::string SpecctraMil(std::int64_t nm);
