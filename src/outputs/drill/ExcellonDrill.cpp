#include "outputs/drill/ExcellonDrill.h"

#include "outputs/drill/HoleList.h"

#include "foundation/outlines/PolyLine.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

/// Coordinates go out in 0.0001 inch.
constexpr std::int64_t NM_PER_TENTH_MIL = 2540;

/// The index of `value` in `values`, appending it when absent.
int AddUniqueInt(int value, std::vector<int>& values) {
    const auto found = std::find(values.begin(), values.end(), value);
    if (found != values.end())
        return static_cast<int>(found - values.begin());
    values.push_back(value);
    return static_cast<int>(values.size()) - 1;
}

/// A hole's tool size: whole mils, truncated, so that holes less than a mil apart share one.
int SizeInMils(const Hole& hole) {
    return hole.diameter / NM_PER_MIL;
}

/// The distance from one board of the panel to the next, nm: the extent of every corner of
/// every board outline plus the gap.
struct PanelPitch {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

PanelPitch ComputePanelPitch(const ExcellonDrillArgs& args) {
    std::int64_t min_x = std::numeric_limits<std::int64_t>::max();
    std::int64_t min_y = min_x;
    std::int64_t max_x = std::numeric_limits<std::int64_t>::min();
    std::int64_t max_y = max_x;
    if (args.board_outlines) {
        for (const CPolyLine& outline : *args.board_outlines) {
            for (int i = 0; i < outline.CountCorners(); ++i) {
                min_x = std::min<std::int64_t>(min_x, outline.GetCornerX(i));
                max_x = std::max<std::int64_t>(max_x, outline.GetCornerX(i));
                min_y = std::min<std::int64_t>(min_y, outline.GetCornerY(i));
                max_y = std::max<std::int64_t>(max_y, outline.GetCornerY(i));
            }
        }
    }
    const bool any = min_x <= max_x;
    return {(any ? max_x - min_x : 0) + args.cam_space_x,
            (any ? max_y - min_y : 0) + args.cam_space_y};
}

/// At least six digits with leading zeros, the sign in front of them.
std::string Coordinate(std::int64_t tenth_mils) {
    const std::uint64_t magnitude = tenth_mils < 0 ? 0 - static_cast<std::uint64_t>(tenth_mils)
                                                   : static_cast<std::uint64_t>(tenth_mils);
    return fmt::format("{}{:06d}", tenth_mils < 0 ? "-" : "", magnitude);
}

void WriteHeader(TextFileWriter& file, const std::vector<int>& sizes) {
    for (std::size_t t = 0; t < sizes.size(); ++t)
        file.Write(fmt::format(";Holesize {} = {:6.1f} PLATED MILS\n", t + 1,
                               static_cast<double>(sizes[t])));
    // Coordinates are whole counts of 0.0001 inch. Declared with trailing zeros kept, a
    // reader counts the four decimals from the right, right at any size; the six digits
    // with leading zeros also suit a reader that assumes two integer places.
    file.Write(";FILE_FORMAT=2:4\n");
    file.Write("M48\n");
    file.Write("INCH,TZ\n");
    for (std::size_t t = 0; t < sizes.size(); ++t)
        file.Write(fmt::format("T{:02d}C{:5.3f}\n", t + 1, sizes[t] / 1000.0));
    file.Write("%\n");
    file.Write("G05\n");
    file.Write("G90\n");
}

/// Every hole of one tool, for every board of the panel, column by column.
void WriteToolHoles(const ExcellonDrillArgs& args, const std::vector<Point>& positions,
                    PanelPitch pitch) {
    for (int c = 0; c < args.cam_n_x; ++c) {
        for (int r = 0; r < args.cam_n_y; ++r) {
            const std::int64_t dx = c * pitch.x;
            const std::int64_t dy = r * pitch.y;
            for (const Point& at : positions)
                args.file.Write(fmt::format("X{}Y{}\n", Coordinate((at.x + dx) / NM_PER_TENTH_MIL),
                                            Coordinate((at.y + dy) / NM_PER_TENTH_MIL)));
        }
    }
}

} // namespace

int WriteExcellonDrill(const ExcellonDrillArgs& args) {
    // Pins come before vias in the list, as the tools and each tool's holes are ordered.
    std::vector<int> sizes;
    std::vector<std::vector<Point>> tool_positions; // [tool index], in list order
    for (const Hole& hole : ListHoles(args.part_list, args.net_list)) {
        const auto tool = static_cast<std::size_t>(AddUniqueInt(SizeInMils(hole), sizes));
        tool_positions.resize(sizes.size());
        tool_positions[tool].push_back(hole.at);
    }

    WriteHeader(args.file, sizes);
    const PanelPitch pitch = ComputePanelPitch(args);
    for (std::size_t t = 0; t < sizes.size(); ++t) {
        args.file.Write(fmt::format("T{:02d}\n", t + 1));
        WriteToolHoles(args, tool_positions[t], pitch);
    }
    args.file.Write("M30\n");
    return 0;
}
