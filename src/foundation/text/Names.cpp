/*
 * Splits pin names and reference designators at their digits, and converts GUIDs to and from text.
 * Both splitters take the number from digits_value, but react differently when it gives none: a
 * pin name is refused, a reference is kept whole as its prefix with number 0.
 */
#include "foundation/text/Names.h"

#include <QLatin1String>

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view PIN_NAME_FORBIDDEN = " .,;:/!@#$%^&*(){}[]|<>?\\~'\"";
constexpr std::size_t GUID_TEXT_LENGTH = 36;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

/// The value of a run of decimal digits, when it fits in an int.
std::optional<int> digits_value(std::string_view digits) {
    int value = 0;
    // from_chars reports overflow instead of wrapping: "2147483647" is read, "2147483648" gives
    // none.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<PinName> split_pin_name(std::string_view name) {
    if (name.empty() || name.find_first_of(PIN_NAME_FORBIDDEN) != std::string_view::npos)
        return std::nullopt;
    const auto first_digit = std::find_if(name.begin(), name.end(), is_digit);
    if (first_digit == name.end())
        return PinName{std::string(name), {}, -1};
    const std::string_view digits(first_digit, name.end());
    if (!std::all_of(digits.begin(), digits.end(), is_digit))
        return std::nullopt;
    const std::optional<int> number = digits_value(digits);
    if (!number)
        return std::nullopt;
    // The digits are kept as text beside their value because the number loses leading zeros: "A01"
    // gives "01" and 1.
    return PinName{std::string(name.begin(), first_digit), std::string(digits), *number};
}

RefDesignator split_ref_designator(std::string_view reference) {
    // Searching from the back leaves earlier digits in the prefix: in "R2D12" the last non-digit
    // is 'D', its distance to rend() is 3, so the parts are "R2D" and 12.
    const auto last_other = std::find_if_not(reference.rbegin(), reference.rend(), is_digit);
    const std::size_t prefix_length = static_cast<std::size_t>(reference.rend() - last_other);
    const std::string_view digits = reference.substr(prefix_length);
    if (digits.empty())
        return {std::string(reference), 0};
    const std::optional<int> number = digits_value(digits);
    if (!number)
        return {std::string(reference), 0};
    return {std::string(reference.substr(0, prefix_length)), *number};
}

std::string guid_to_text(const QUuid& guid) {
    return guid.toString(QUuid::WithoutBraces).toStdString();
}

std::optional<QUuid> guid_from_text(std::string_view text) {
    // fromString also reads the longer form in braces, which this length check keeps out.
    if (text.size() != GUID_TEXT_LENGTH)
        return std::nullopt;
    const QUuid guid = QUuid::fromString(QLatin1String(text.data(), qsizetype(text.size())));
    // fromString gives the null GUID for text it cannot read; the null GUID's own text is
    // all zeros.
    if (guid.isNull() && text != "00000000-0000-0000-0000-000000000000")
        return std::nullopt;
    return guid;
}
