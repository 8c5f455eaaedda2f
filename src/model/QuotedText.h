#pragma once
// The one rule for texts that files hold between double quotes (footprint, pin, part, value,
// net and text strings), and for names that files hold bare. The line parser knows no escape,
// so a quote inside would end the text early, and a line break would cut the line in two:
// neither would read back.

#include <string_view>

/// Whether `text` can be written between double quotes and read back unchanged.
constexpr bool is_quotable(std::string_view text) {
    return text.find_first_of("\"\r\n") == std::string_view::npos;
}

/// Whether `text` can be written as one bare parameter (no quotes) and read back unchanged:
/// it holds no separator of the line parser either.
constexpr bool is_bare_word(std::string_view text) {
    return text.find_first_of("\" ,\t\r\n") == std::string_view::npos;
}

/// Whether a dialog may accept `text` for a quoted field: quotable, and made only of
/// characters that the files' one-byte encoding can store.
bool IsLegalQuotedText(std::string_view text);
