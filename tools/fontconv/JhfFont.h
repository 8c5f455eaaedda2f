#pragma once
// Glyphs of the Hershey fonts as Debian ships them (.jhf files): one record per glyph, in
// ASCII order from the blank (code 32) on.

#include <filesystem>
#include <vector>

struct FontPoint {
    double x = 0.0;
    double y = 0.0; ///< font units, growing downward; the baseline of capitals is y = 9
};

/// One glyph: its side margins and its pen-down polylines.
struct Glyph {
    int number = 0; ///< the Hershey glyph number; 12345 marks glyphs of other origin
    double left = 0.0;
    double right = 0.0;
    std::vector<std::vector<FontPoint>> polylines;

    bool Empty() const { return polylines.empty(); }
};

/// The bounding box of a glyph's points.
struct Box {
    double min_x = 0.0, min_y = 0.0, max_x = 0.0, max_y = 0.0;
    double CentreX() const { return (min_x + max_x) / 2; }
    double Width() const { return max_x - min_x; }
    double Height() const { return max_y - min_y; }
};

/// The box of a glyph with at least one point.
Box BoxOf(const Glyph& glyph);

/// Reads every glyph of a .jhf file. Throws std::runtime_error naming the file and the line
/// of a record it cannot read.
std::vector<Glyph> ReadJhfFile(const std::filesystem::path& path);
