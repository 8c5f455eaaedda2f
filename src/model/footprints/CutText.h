#pragma once
// Names in footprint files have a largest length in characters, and a message quotes a
// refused line of any reader by its start; texts are UTF-8 in memory, so a cut counts code
// points, never splitting one.

#include <cstddef>
#include <string>
#include <string_view>

/// The first `max_characters` characters of a UTF-8 text (all of it when shorter).
inline std::string cut_to_characters(std::string_view text, std::size_t max_characters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts_character = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts_character && characters++ == max_characters)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

/// A line as a message quotes it: a long one by its start, so that a huge line in a file
/// cannot swell the message that refuses it.
inline std::string shown_line(std::string_view line) {
    constexpr std::size_t SHOWN_CHARACTERS = 100;
    std::string shown = cut_to_characters(line, SHOWN_CHARACTERS);
    if (shown.size() < line.size())
        shown += "...";
    return shown;
}
