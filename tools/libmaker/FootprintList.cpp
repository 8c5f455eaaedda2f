// Reading the footprint list and writing the library it describes.

#include "FootprintList.h"

#include "foundation/text/KeyLine.h"
#include "model/QuotedText.h"
#include "model/footprints/Shape.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <set>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FOOTPRINT_KEY = "footprint";

// Gives the message the form file:line: text. Being noreturn, it lets callers carry on below a
// failed check as if the check had passed.
[[noreturn]] void ThrowAt(const fs::path& list_file, int line, std::string_view message) {
    throw CorvaneError(fmt::format("{}:{}: {}", list_file.string(), line, message));
}

ListedFootprint ParseListLine(const KeyLine& line, int number, const fs::path& list_file) {
    if (line.key != FOOTPRINT_KEY)
        ThrowAt(list_file, number, fmt::format("\"{}:\" expected", FOOTPRINT_KEY));
    // The count is tested first, so that indexing the first two parameters is valid. The third,
    // the text, is optional and is therefore read through param() below.
    if (line.params.size() < 2 || line.params[0].empty() || line.params[1].empty())
        ThrowAt(list_file, number, "a footprint needs a name and a description");
    ListedFootprint listed{line.params[0], line.params[1], line.param(2), number};
    if (listed.name.size() > static_cast<std::size_t>(FOOTPRINT_NAME_MAX))
        ThrowAt(list_file, number,
                fmt::format("the name \"{}\" is longer than {} characters", listed.name,
                            FOOTPRINT_NAME_MAX));
    if (!is_quotable(listed.name) || !is_quotable(listed.text))
        ThrowAt(list_file, number, "a name or text cannot be written between quotes");
    return listed;
}

} // namespace

std::vector<ListedFootprint> ReadFootprintList(const fs::path& list_file) {
    TextFileReader reader(list_file);
    std::vector<ListedFootprint> list;
    std::set<std::string, std::less<>> names;
    int number = 0;
    while (const std::optional<std::string> text = reader.ReadLine()) {
        ++number;
        const KeyLine line = parse_key_line(*text);
        if (line.result == KEY_LINE_EMPTY)
            continue;
        ListedFootprint listed = ParseListLine(line, number, list_file);
        // The name is copied into the set here, before the entry is moved into the list. The
        // comparison is exact, so names differing only in case count as two.
        if (!names.insert(listed.name).second)
            ThrowAt(list_file, number, fmt::format("\"{}\" is listed twice", listed.name));
        list.push_back(std::move(listed));
    }
    return list;
}

std::unique_ptr<CShape> MakeListedFootprint(const ListedFootprint& listed,
                                            const fs::path& list_file) {
    auto shape = std::make_unique<CShape>();
    if (shape->MakeFromString(listed.name, listed.description) != DescriptionResult::Built)
        ThrowAt(list_file, listed.line,
                fmt::format("the footprint description generator refuses \"{}\" for \"{}\"",
                            listed.description, listed.name));
    shape->description = listed.text.empty() ? listed.description : listed.text;
    // Read only after MakeFromString has filled the shape. Here y grows upward: a reference text
    // of size 50 at y = 200 puts the value text at y = 100, with the same size, angle and stroke
    // width.
    const TextPlacement& ref = shape->ref_text;
    shape->value_text = {ref.size, ref.x, ref.y - 2 * ref.size, ref.angle, ref.stroke_width};
    return shape;
}

void WriteFootprintLibrary(const std::vector<ListedFootprint>& list, const fs::path& list_file,
                           const fs::path& library_file, Prompter& prompter) {
    TextFileWriter writer(library_file);
    for (const ListedFootprint& listed : list) {
        // Built afresh for each entry and freed at the end of the pass, so one shape at a time is
        // in memory. The line number kept in the entry lets errors point into the list long after
        // it was read.
        const std::unique_ptr<CShape> shape = MakeListedFootprint(listed, list_file);
        if (shape->WriteFootprint(writer, prompter) != FootprintWriteResult::Ok)
            ThrowAt(list_file, listed.line,
                    fmt::format("the footprint \"{}\" cannot be written", listed.name));
    }
    // Reached only when no footprint threw; an exception in the loop leaves before the library is
    // put in place. An empty list gets here too and commits a library without footprints.
    writer.Commit();
}
