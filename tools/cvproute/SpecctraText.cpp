/*
 * Makes the tokens of a Specctra file: names are quoted only where they need it, and lengths in nm
 * become decimal mil by integer arithmetic alone.
 */
#include "SpecctraText.h"

#include "platform/Error.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

constexpr std::int64_t NM_PER_UNIT = NM_PER_MIL / DSN_UNITS_PER_MIL;

bool NeedsQuotes(std::string_view name, bool pin_part) {
    if (name.empty())
        return true;
    // The cast keeps bytes above 127, as in UTF-8 names, from being negative where char is signed,
    // which would count them as below the blank.
    for (const char c : name)
        if (static_cast<unsigned char>(c) <= ' ' || c == '(' || c == ')' || (pin_part && c == '-'))
            return true;
    return false;
}

std::string Token(std::string_view name, bool pin_part) {
    if (name.find('"') != std::string_view::npos)
        throw CorvaneError(fmt::format("The name {} holds a double quote, which a Specctra file "
                                       "cannot carry",
                                       name));
    return NeedsQuotes(name, pin_part) ? fmt::format("\"{}\"", name) : std::string(name);
}

} // namespace

std::string SpecctraName(std::string_view name) {
    return Token(name, false);
}

std::string SpecctraPinPart(std::string_view name) {
    return Token(name, true);
}

std::string SpecctraPinRef(std::string_view part, std::string_view pin) {
    return SpecctraPinPart(part) + "-" + SpecctraPinPart(pin);
}

std::string SpecctraMil(std::int64_t nm) {
    const std::int64_t magnitude = std::llabs(nm);
    // Rounded on the magnitude, so both signs round alike: -12700 nm is 50 units, written -0.5,
    // while -100 nm is 0 units and loses its sign.
    const std::int64_t units = (magnitude + NM_PER_UNIT / 2) / NM_PER_UNIT;
    const std::string sign = nm < 0 && units != 0 ? "-" : "";
    const std::int64_t whole = units / DSN_UNITS_PER_MIL;
    const std::int64_t fraction = units % DSN_UNITS_PER_MIL;
    if (fraction == 0)
        return fmt::format("{}{}", sign, whole);
    // Padding keeps the leading zero: 5 units are .05, 50 are .5.
    std::string digits = fmt::format("{:02}", fraction);
    if (digits.back() == '0')
        digits.pop_back();
    return fmt::format("{}{}.{}", sign, whole, digits);
}
