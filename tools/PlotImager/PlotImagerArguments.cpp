/*
 * Checks the renderer's command line and builds gerbv's from it. Parsing moves one index through
 * the arguments in a fixed order, handing the resolution and window texts to readers that accept a
 * text only when all of it is a valid number or list. The first mismatch gives up the whole
 * result, so a caller gets either a complete request or none. The second step trusts those checked
 * values and does no validation of its own.
 */
#include "PlotImagerArguments.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

std::optional<int> ReadDpi(std::string_view text) {
    int dpi = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), dpi);
    // The end check refuses trailing characters: "600x" parses as 600 but stops at the x. An empty
    // text, as from a bare "-r", fails with an error.
    if (error != std::errc{} || end != text.data() + text.size() || dpi < MIN_DPI || dpi > MAX_DPI)
        return std::nullopt;
    return dpi;
}

/// "LEFT,BOTTOM,WIDTH,HEIGHT" in inches.
std::optional<PlotImagerWindow> ReadWindow(std::string_view text) {
    double values[4] = {};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at == end || *at != ',')
                return std::nullopt;
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, values[i]);
        // from_chars also reads "inf" and "nan" as doubles, which would pass into gerbv's
        // arguments without the finite check.
        if (error != std::errc{} || !std::isfinite(values[i]))
            return std::nullopt;
        at = next;
    }
    // A fifth value or a trailing comma leaves text over, so "0,0,4,3," is refused.
    if (at != end || !(values[2] > 0) || !(values[3] > 0))
        return std::nullopt;
    return PlotImagerWindow{values[0], values[1], values[2], values[3]};
}

/// Four places, never in the C locale's way; the largest double has 309 digits.
std::string Inches(double value) {
    char text[400];
    // The longest text is a sign, 309 digits, a point and four decimals, 315 characters, so the
    // conversion cannot run out of room and its error code is not looked at.
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4).ptr;
    return std::string(static_cast<const char*>(text), end);
}

} // namespace

std::optional<PlotImagerArguments> ParsePlotImagerArguments(const std::vector<std::string>& args) {
    PlotImagerArguments parsed;
    std::size_t next = 0;
    if (next < args.size() && args[next] == "-r" && next + 1 < args.size()) {
        const std::optional<int> dpi = ReadDpi(args[next + 1]);
        if (!dpi)
            return std::nullopt;
        parsed.dots_per_inch = *dpi;
        next += 2;
    } else if (next < args.size() && args[next].starts_with("-r")) {
        const std::optional<int> dpi = ReadDpi(std::string_view(args[next]).substr(2));
        if (!dpi)
            return std::nullopt;
        parsed.dots_per_inch = *dpi;
        ++next;
    } else {
        return std::nullopt;
    }
    if (next < args.size() && args[next] == "--mirror") {
        parsed.mirror = true;
        ++next;
    }
    if (next < args.size() && args[next] == "--window") {
        if (next + 1 >= args.size())
            return std::nullopt;
        parsed.window = ReadWindow(args[next + 1]);
        if (!parsed.window)
            return std::nullopt;
        next += 2;
    }
    // Exactly two arguments must remain. This also catches options out of order: "--mirror" after
    // the window counts as a third one.
    if (args.size() != next + 2 || args[next].empty() || args[next + 1].empty())
        return std::nullopt;
    parsed.gerber_file = args[next];
    parsed.png_file = args[next + 1];
    return parsed;
}

std::vector<std::string> GerbvArguments(const PlotImagerArguments& args,
                                        const std::string& png_file) {
    std::vector<std::string> out{
        "--export=png",         "--dpi=" + std::to_string(args.dots_per_inch),
        "--background=#FFFFFF", "--foreground=#000000FF",
        "--border=0",           "--output=" + png_file};
    if (args.mirror)
        out.push_back("--mirror=Y");
    if (args.window) {
        // The window is the board's; gerbv mirrors the drawing about x = 0 before it frames
        // it, so a mirrored image frames the mirror of the window.
        const PlotImagerWindow& w = *args.window;
        // The mirrored window's left edge is the negated right edge: left 1 and width 3 span 1 to
        // 4, which becomes -4 to -1, so left is -4.
        const double left = args.mirror ? -(w.left + w.width) : w.left;
        out.push_back("--origin=" + Inches(left) + "x" + Inches(w.bottom));
        out.push_back("--window_inch=" + Inches(w.width) + "x" + Inches(w.height));
    }
    // A file name that starts with '-' must not be read as an option.
    out.push_back("--");
    out.push_back(args.gerber_file);
    return out;
}
