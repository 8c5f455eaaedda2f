#pragma once
// Reads a layer file body back as a photoplotter would, for the Gerber writer's tests: checks
// the rules that fabs hold files to (format and units before any coordinate, every aperture
// defined before it is selected, no selection or flash inside a region, every region's
// contours closed, one end of program at the end) and lists what was drawn.

#include <charconv>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

struct GerberOp {
    int d = 0;          ///< 1 draw, 2 move, 3 flash
    std::int64_t x = 0; ///< units of 0.0001 inch
    std::int64_t y = 0;
    int aperture = 0; ///< the selected D code
    bool in_region = false;
    bool dark = true;     ///< the polarity in force
    std::size_t line = 0; ///< index into GerberRead::lines
};

struct GerberRead {
    std::vector<std::string> problems;
    std::map<int, std::string> definitions; ///< D code -> what follows "%ADD<code>"
    std::vector<GerberOp> ops;
    std::vector<std::string> lines;
    int regions = 0;
    int selections = 0;

    /// The definition's text of the aperture that `op` uses.
    const std::string& ApertureOf(const GerberOp& op) { return definitions[op.aperture]; }
};

inline std::int64_t gerber_number(const std::string& s, std::size_t& pos) {
    std::int64_t v = 0;
    const char* begin = s.data() + pos;
    const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), v);
    pos += static_cast<std::size_t>(end - begin);
    return v;
}

inline GerberRead read_gerber(const std::string& text) {
    GerberRead r;
    std::istringstream in(text);
    std::string line;
    bool format = false, units = false, region = false, ended = false, dark = true;
    int current = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> contour;
    const auto problem = [&](const std::string& what) { r.problems.push_back(what + ": " + line); };
    const auto close_contour = [&] {
        if (contour.empty())
            return;
        if (contour.size() < 4 || contour.front() != contour.back())
            problem("region contour not closed");
        contour.clear();
    };
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        r.lines.push_back(line);
        if (ended)
            problem("text after the end of program");
        if (line.starts_with("G04")) {
            if (line.back() != '*' || line.find('*') != line.size() - 1 ||
                line.find('%') != std::string::npos)
                problem("comment that ends early");
        } else if (line == "%FSLAX24Y24*%") {
            format = true;
        } else if (line == "%MOIN*%") {
            units = true;
        } else if (line.starts_with("%ADD")) {
            std::size_t pos = 4;
            const int d = static_cast<int>(gerber_number(line, pos));
            if (r.definitions.contains(d))
                problem("aperture defined twice");
            r.definitions[d] = line.substr(pos, line.size() - pos - 2);
        } else if (line == "%LPD*%" || line == "%LPC*%") {
            if (region)
                problem("polarity inside a region");
            dark = line == "%LPD*%";
        } else if (line.starts_with("G54D")) {
            std::size_t pos = 4;
            while (line[pos] == ' ')
                ++pos;
            current = static_cast<int>(gerber_number(line, pos));
            ++r.selections;
            if (!r.definitions.contains(current))
                problem("aperture selected before its definition");
            if (region)
                problem("aperture selected inside a region");
        } else if (line == "G36*") {
            if (region)
                problem("region inside a region");
            region = true;
            ++r.regions;
        } else if (line == "G37*") {
            if (!region)
                problem("region end without a start");
            close_contour();
            region = false;
        } else if (line.starts_with("G01X")) {
            if (!format || !units)
                problem("coordinate before format and units");
            std::size_t pos = 4;
            GerberOp op;
            op.x = gerber_number(line, pos);
            ++pos; // 'Y'
            op.y = gerber_number(line, pos);
            pos += 2; // "D0"
            op.d = static_cast<int>(gerber_number(line, pos));
            op.aperture = current;
            op.in_region = region;
            op.dark = dark;
            op.line = r.lines.size() - 1;
            if (region) {
                if (op.d == 3)
                    problem("flash inside a region");
                if (op.d == 2)
                    close_contour();
                contour.emplace_back(op.x, op.y);
            } else if (op.d != 2 && current == 0) {
                problem("drawing without an aperture");
            }
            r.ops.push_back(op);
        } else if (line == "M00*") {
            if (region)
                problem("end inside a region");
            ended = true;
        }
    }
    if (!ended)
        r.problems.push_back("no end of program");
    if (region)
        r.problems.push_back("region left open");
    return r;
}
