#include "PlotImagerArguments.h"

#include <charconv>
#include <string_view>

namespace {

std::optional<int> ReadDpi(std::string_view text) {
    int dpi = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), dpi);
    if (error != std::errc{} || end != text.data() + text.size() || dpi < MIN_DPI || dpi > MAX_DPI)
        return std::nullopt;
    return dpi;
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
    // A file name that starts with '-' must not be read as an option.
    out.push_back("--");
    out.push_back(args.gerber_file);
    return out;
}
