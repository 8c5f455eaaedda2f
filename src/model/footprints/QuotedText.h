#pragma once
// The one rule for texts that files hold between double quotes (footprint, pin, part, value,
// net and text strings). The line parser knows no escape, so a quote inside would end the
// text early, and a line break would cut the line in two: neither would read back.

#include <string_view>

/// Whether `text` can be written between double quotes and read back unchanged.
constexpr bool is_quotable(std::string_view text) {
    return text.find_first_of("\"\r\n") == std::string_view::npos;
}
