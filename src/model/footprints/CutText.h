#pragma once
// Names in footprint files have a largest length in characters; texts are UTF-8 in memory,
// so a cut counts code points, never splitting one.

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
