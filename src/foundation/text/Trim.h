#pragma once
// White space as the file readers and dialogs trim it: blank, tab, line feed, vertical tab,
// form feed and carriage return. Only these ASCII characters count, whatever the locale.

#include <string_view>

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// Spelt out rather than searched for in WHITE_SPACE: the readers ask this of every
// character of a project file.
constexpr bool is_white_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// The text without white space at either end.
constexpr std::string_view trim(std::string_view text) {
    while (!text.empty() && is_white_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_white_space(text.back()))
        text.remove_suffix(1);
    return text;
}
