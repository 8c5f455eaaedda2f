#include "foundation/text/NumberText.h"

#include "foundation/text/Trim.h"
#include "platform/Error.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr std::int64_t LENGTH_MAX = std::numeric_limits<Length>::max();
constexpr std::int64_t LENGTH_MIN = std::numeric_limits<Length>::min();

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether each of the eight characters in `word` (the first in its lowest byte) is a digit:
/// its high half 3 and its low half at most 9, which adding 6 carries into the high half.
constexpr bool are_eight_digits(std::uint64_t word) {
    constexpr std::uint64_t HIGH_HALVES = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t LOW_HALVES = 0x0F0F0F0F0F0F0F0F;
    return (word & HIGH_HALVES) == 0x3030303030303030 &&
           (((word & LOW_HALVES) + 0x0606060606060606) & HIGH_HALVES) == 0;
}

/// The number that eight digits in `word` spell, the first in its lowest byte: each step
/// joins neighbouring groups of digits, in pairs, fours, then the whole.
constexpr std::uint32_t eight_digits_value(std::uint64_t word) {
    word -= 0x3030303030303030;
    word = word * 10 + (word >> 8);
    constexpr std::uint64_t PAIRS = 0x000000FF000000FF;
    constexpr std::uint64_t FIRST_PAIRS = 100 + (1000000ULL << 32);
    constexpr std::uint64_t LAST_PAIRS = 1 + (10000ULL << 32);
    return static_cast<std::uint32_t>(
        ((word & PAIRS) * FIRST_PAIRS + ((word >> 16) & PAIRS) * LAST_PAIRS) >> 32);
}
static_assert(eight_digits_value(0x3837363534333231) == 12345678);
static_assert(are_eight_digits(0x3930303030303030) && !are_eight_digits(0x3A30303030303030) &&
              !are_eight_digits(0x302F303030303030) && !are_eight_digits(0x30303030303030B0));

/// The value of text that is nothing but an optional sign and one to nine digits, as nearly
/// every number of a file is: every reader here reads such text as that integer, which
/// cannot overflow. None for any other text, which the full readers take.
std::optional<std::int32_t> plain_int(std::string_view text) {
    constexpr std::size_t MAX_PLAIN_DIGITS = 9;
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative || (p != end && *p == '+'))
        ++p;
    const auto digits = static_cast<std::size_t>(end - p);
    if (digits == 0 || digits > MAX_PLAIN_DIGITS)
        return std::nullopt;
    std::uint32_t value = 0;
    // Lengths in nanometres have eight or nine digits: the first eight are read together.
    if constexpr (std::endian::native == std::endian::little) {
        if (digits >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (!are_eight_digits(word))
                return std::nullopt;
            value = eight_digits_value(word);
            p += 8;
        }
    }
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
    }
    const auto magnitude = static_cast<std::int32_t>(value);
    return negative ? -magnitude : magnitude;
}

/// Where a number starts: past the white space, with its sign read.
struct NumberStart {
    bool negative = false;
    std::string_view rest; ///< the text just past the sign
};

NumberStart skip_space_and_sign(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && is_white_space(text[pos]))
        ++pos;
    NumberStart start;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        start.negative = text[pos] == '-';
        ++pos;
    }
    start.rest = text.substr(pos);
    return start;
}

std::size_t count_digits(std::string_view text, std::size_t from) {
    std::size_t n = 0;
    while (from + n < text.size() && is_digit(text[from + n]))
        ++n;
    return n;
}

/// Length of the real number's syntax at the start of `text`: digits, an optional point
/// with more digits, an optional exponent; 0 when there is no digit before the exponent.
std::size_t real_number_length(std::string_view text) {
    std::size_t pos = count_digits(text, 0);
    std::size_t mantissa_digits = pos;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fraction = count_digits(text, pos + 1);
        mantissa_digits += fraction;
        pos += 1 + fraction;
    }
    if (mantissa_digits == 0)
        return 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponent_digits = count_digits(text, exponent);
        if (exponent_digits > 0)
            pos = exponent + exponent_digits;
    }
    return pos;
}

/// The unit suffix of file text: what is left of the text, and its factor to nanometres.
struct SuffixSplit {
    std::string_view number;
    std::int32_t factor = 1;
};

SuffixSplit split_unit_suffix(std::string_view text) {
    if (text.size() >= 4 && (text.ends_with("MIL") || text.ends_with("mil")))
        return {text.substr(0, text.size() - 3), NM_PER_MIL};
    if (text.size() >= 3 && (text.ends_with("MM") || text.ends_with("mm")))
        return {text.substr(0, text.size() - 2), NM_PER_MM};
    return {text, 1};
}

void make_lower_case(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

/// Whether the number part spells infinity or not-a-number ("inf", "-NaN", ...), which the
/// C library would read as a real number but no reader here accepts.
bool names_non_finite(std::string_view text) {
    const std::string_view rest = skip_space_and_sign(text).rest.substr(0, 3);
    std::string lower(rest);
    make_lower_case(lower);
    return lower == "inf" || lower == "nan";
}

double units_factor(Units units) {
    switch (units) {
    case MM:
        return NM_PER_MM;
    case MIL:
        return NM_PER_MIL;
    default:
        return 1.0;
    }
}

} // namespace

std::optional<std::int32_t> read_leading_int(std::string_view text) {
    const NumberStart start = skip_space_and_sign(text);
    const std::size_t digits = count_digits(start.rest, 0);
    if (digits == 0)
        return 0;
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(start.rest.data(), start.rest.data() + digits, magnitude);
    // A negative number may reach one further than a positive one.
    const std::uint64_t limit = static_cast<std::uint64_t>(LENGTH_MAX) + (start.negative ? 1 : 0);
    if (error != std::errc() || magnitude > limit)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(start.negative ? -value : value);
}

std::optional<double> read_leading_real(std::string_view text) {
    const NumberStart start = skip_space_and_sign(text);
    const std::size_t length = real_number_length(start.rest);
    if (length == 0)
        return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(start.rest.data(), start.rest.data() + length, value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return start.negative ? -value : value;
}

Length my_atoi(std::string_view text) {
    if (const std::optional<std::int32_t> plain = plain_int(text))
        return *plain;
    const SuffixSplit split = split_unit_suffix(text);
    const auto refuse = [&] {
        return CorvaneError(fmt::format("my_atoi() unable to convert string \"{}\" to int", text));
    };
    const std::optional<std::int32_t> value = read_leading_int(split.number);
    if (!value)
        throw refuse();
    // A number that is not zero began with a digit, so it cannot be a word such as "inf".
    if (*value == 0) {
        if (names_non_finite(split.number))
            throw refuse();
        for (const char c : split.number) {
            if (c != '+' && c != '-' && static_cast<unsigned char>(c) < '0')
                throw refuse();
        }
    }
    const std::int64_t result = std::int64_t{*value} * split.factor;
    if (result < LENGTH_MIN || result > LENGTH_MAX)
        throw refuse();
    return static_cast<Length>(result);
}

double my_atof(std::string_view text) {
    const SuffixSplit split = split_unit_suffix(text);
    const auto refuse = [&] {
        return CorvaneError(
            fmt::format("my_atof() unable to convert string \"{}\" to double", text));
    };
    const std::optional<double> value = read_leading_real(split.number);
    if (!value)
        throw refuse();
    if (*value == 0.0) {
        for (const char c : split.number) {
            if (std::string_view(" +-.0").find(c) == std::string_view::npos)
                throw refuse();
        }
    }
    // Every caller narrows the result to a Length or an angle; beyond that it is not a
    // value of a board.
    const double result = *value * split.factor;
    if (std::abs(result) > static_cast<double>(LENGTH_MAX))
        throw refuse();
    return result;
}

namespace {

/// The length of dialog or footprint text, rounded or not; none when it leaves the range of
/// a Length (a number beyond a double's range among them).
std::optional<double> length_of_text(std::string_view text, Units default_units, bool round) {
    double factor = units_factor(default_units);
    if (text.size() >= 3) {
        if (text.ends_with("MM"))
            factor = NM_PER_MM;
        else if (text.ends_with("MIL"))
            factor = NM_PER_MIL;
        else if (text.ends_with("NM"))
            factor = 1.0;
    }
    // Only "-0" and its like go the full way, which keeps their sign; every other plain
    // number, a plain zero too, is the real number it spells.
    const std::optional<std::int32_t> plain = plain_int(text);
    const std::optional<double> number = plain && (*plain != 0 || text.front() != '-')
                                             ? std::optional<double>(*plain)
                                             : read_leading_real(text);
    if (!number)
        return std::nullopt;
    const double result = *number * factor;
    if (!(std::abs(result) <= static_cast<double>(LENGTH_MAX)))
        return std::nullopt;
    if (!round)
        return result;
    // Half a step away from zero, then truncate toward zero to whole tens of nanometres.
    const double shifted = result >= 0.0 ? result + 5.0 : result - 5.0;
    const std::int64_t rounded = static_cast<std::int64_t>(shifted) / 10 * 10;
    if (rounded < LENGTH_MIN || rounded > LENGTH_MAX)
        return std::nullopt;
    return static_cast<double>(rounded);
}

} // namespace

double text_to_length(std::string_view text, Units default_units, bool round) {
    return length_of_text(text, default_units, round).value_or(0.0);
}

std::optional<Length> text_to_length_in_range(std::string_view text, Units default_units) {
    const std::optional<double> nm = length_of_text(text, default_units, true);
    if (!nm)
        return std::nullopt;
    return static_cast<Length>(*nm);
}

std::string length_to_text(Length length, Units units, bool append_unit, bool lower_case,
                           UnitSpacing spacing, int decimals, bool strip_zeros) {
    const int places = std::max(decimals, 0);
    std::string text;
    std::string_view unit_word;
    switch (units) {
    case MM:
        text = fmt::format("{:.{}f}", length / 1000000.0, places);
        unit_word = "MM";
        break;
    case MIL:
        text = fmt::format("{:.{}f}", length / 25400.0, places);
        unit_word = "MIL";
        break;
    default:
        text = fmt::format("{}", length);
        unit_word = "NM";
        break;
    }
    if (strip_zeros && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    if (append_unit) {
        if (spacing == UnitSpacing::Blank)
            text += ' ';
        text += unit_word;
        if (lower_case)
            make_lower_case(text);
    }
    return text;
}

std::string number_to_text(double value) {
    std::string text = fmt::format("{:.4f}", value);
    while (text.ends_with('0'))
        text.pop_back();
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}
