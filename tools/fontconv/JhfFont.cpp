/*
 * Reads Hershey glyph records from a text file into Glyph values, in file order. ReadJhfFile joins
 * the lines of a record and checks its length, then ParsePairs splits the coordinates into margins
 * and polylines. Any malformed record throws with the path and line number, so a caller gets the
 * whole set or nothing.
 */
#include "JhfFont.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// A record: columns 0-4 the glyph number, 5-7 the number of coordinate pairs (the margins
// included), then the pairs, each two characters counted from 'R'; " R" lifts the pen.
// Long records may go on over further lines.
constexpr std::size_t kPairsColumn = 8;

// R is 0, M is -5 and W is 5.
int Coordinate(char c) {
    return c - 'R';
}

/// The number in a fixed-width column, or -1.
int ParseField(std::string_view field) {
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    int value = -1;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || field.empty())
        return -1;
    return value;
}

// Needs at least the two margin characters, which ReadJhfFile ensures. For "MWRMRV RMRWR" the
// margins are -5 and 5, and the pen lift parts the line (0,-5) to (0,4) from the line (-5,0) to
// (5,0).
Glyph ParsePairs(std::string_view pairs) {
    Glyph glyph;
    glyph.left = Coordinate(pairs[0]);
    glyph.right = Coordinate(pairs[1]);
    std::vector<FontPoint> polyline;
    for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
            if (!polyline.empty())
                glyph.polylines.push_back(std::move(polyline));
            polyline.clear();
            continue;
        }
        polyline.push_back({static_cast<double>(Coordinate(pairs[i])),
                            static_cast<double>(Coordinate(pairs[i + 1]))});
    }
    // The last polyline has no pen lift after it to store it.
    if (!polyline.empty())
        glyph.polylines.push_back(std::move(polyline));
    return glyph;
}

} // namespace

Box BoxOf(const Glyph& glyph) {
    // A glyph without points returns this inverted box, with each minimum above its maximum.
    Box box{1e9, 1e9, -1e9, -1e9};
    for (const auto& polyline : glyph.polylines)
        for (const FontPoint& p : polyline) {
            box.min_x = std::min(box.min_x, p.x);
            box.min_y = std::min(box.min_y, p.y);
            box.max_x = std::max(box.max_x, p.x);
            box.max_y = std::max(box.max_y, p.y);
        }
    return box;
}

std::vector<Glyph> ReadJhfFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot open " + path.string());
    std::vector<Glyph> glyphs;
    std::string line;
    int line_number = 0;
    while (std::getline(file, line)) {
        ++line_number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(' ') == std::string::npos)
            continue;
        const std::string_view view(line);
        const int number = line.size() >= kPairsColumn ? ParseField(view.substr(0, 5)) : -1;
        const int count = line.size() >= kPairsColumn ? ParseField(view.substr(5, 3)) : -1;
        if (number < 0 || count < 1)
            throw std::runtime_error(path.string() + ":" + std::to_string(line_number) +
                                     ": not a glyph record");
        std::string pairs = line.substr(kPairsColumn);
        std::string more;
        // The length is tested before getline, so a complete record does not swallow the line of
        // the next one. Continuation lines have no number columns and are appended whole.
        while (pairs.size() < 2 * static_cast<std::size_t>(count) && std::getline(file, more)) {
            ++line_number;
            if (!more.empty() && more.back() == '\r')
                more.pop_back();
            pairs += more;
        }
        if (pairs.size() < 2 * static_cast<std::size_t>(count))
            throw std::runtime_error(path.string() + ":" + std::to_string(line_number) +
                                     ": glyph record cut short");
        // Characters beyond the stated count are cut off; a count of 6 takes 12 characters.
        // Records keep their place in the file, as the font converter finds a character by
        // position, not by glyph number.
        glyphs.push_back(ParsePairs(std::string_view(pairs).substr(0, 2 * count)));
        glyphs.back().number = number;
    }
    return glyphs;
}
