#pragma once
// White space as the file readers and dialogs trim it: blank, tab, line feed, vertical tab,
// form feed and carriage return. Only these ASCII characters count, whatever the locale.

#include <string_view>

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

constexpr bool is_white_space(char c) {
    return WHITE_SPACE.find(c) != std::string_view::npos;
}

/// The text without white space at either end.
constexpr std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(WHITE_SPACE);
    return text.substr(first, last - first + 1);
}
