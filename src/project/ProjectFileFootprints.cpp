// The "[footprints]" section of the project file: a copy of every footprint the project uses,
// each a block of the footprint text format that opens with its "name:" line. Files of
// older programs head it "[shapes]".

#include "project/CorvaneDoc.h"

#include "foundation/text/Trim.h"
#include "model/footprints/CutText.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <QtGlobal>

#include <fmt/format.h>

namespace {

constexpr std::string_view EOF_MESSAGE = "unexpected EOF in project file";
constexpr std::string_view PARSE_MESSAGE = "error parsing [footprints] section of project file";

/// The name as the "name:" line gives it: trimmed, its quotes dropped, cut to length.
std::string NameOfLine(std::string_view line) {
    std::string_view name = trim(line.substr(std::string_view("name:").size()));
    if (name.ends_with('"'))
        name.remove_suffix(1);
    if (name.starts_with('"'))
        name.remove_prefix(1);
    return cut_to_characters(name, FOOTPRINT_CACHE_NAME_MAX);
}

bool FindHeader(TextFileReader& file, Prompter& prompter) {
    while (const std::optional<std::string_view> line = file.ReadLineView()) {
        const std::string_view header = trim(*line);
        if (header == "[footprints]" || header == "[shapes]")
            return true;
    }
    prompter.Message(QT_TRANSLATE_NOOP("Prompter", "Unable to find [footprints] section in file"));
    return false;
}

} // namespace

// A footprint that does not read is refused with the whole file: keeping the project without
// it would drop the footprint from every part that uses it at the next save.
void CCorvaneDoc::ReadFootprints(TextFileReader& file, FootprintCache* map) {
    FootprintCache& cache = map ? *map : m_footprint_cache;
    cache.clear();
    if (!FindHeader(file, m_prompter))
        return;
    while (true) {
        const std::uint64_t start = file.Position();
        const std::optional<std::string_view> line = file.ReadLineView();
        if (!line)
            throw CorvaneError(std::string(EOF_MESSAGE));
        const std::string_view text = trim(*line);
        if (text.starts_with('[')) {
            file.Seek(start);
            return;
        }
        if (!text.starts_with("name:"))
            continue;
        const std::string name = NameOfLine(text);
        file.Seek(start);
        auto shape = std::make_unique<CShape>();
        if (const FootprintRead read = shape->MakeFromFile(file, {}, m_prompter);
            read != FootprintReadResult::Ok) {
            // The reader's own words say which line and why, when it has them.
            const std::string why = read.message.empty() ? "" : "\n" + read.message;
            throw CorvaneError(
                fmt::format("{}\nfootprint \"{}\" cannot be read{}", PARSE_MESSAGE, name, why));
        }
        // A later footprint of the same name replaces the earlier one, which goes.
        cache.insert_or_assign(name, std::move(shape));
    }
}

bool CCorvaneDoc::WriteFootprints(TextFileWriter& file, const FootprintCache* map) const {
    file.WriteLine("[footprints]");
    file.WriteLine("");
    for (const auto& [name, shape] : map ? *map : m_footprint_cache)
        if (shape->WriteFootprint(file, m_prompter) != FootprintWriteResult::Ok)
            return false;
    return true;
}
