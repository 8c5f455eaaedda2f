/*
 * Puts footprint blocks into library files by building the complete list of lines in memory and
 * then writing the file as a whole. Saving one footprint reads the old lines, has the footprint
 * writer produce the new block, merges the two and commits the result to the same path. Writing a
 * full library skips the reading and merging and joins the blocks in the order given. Both check
 * first that the path can be replaced, and both finish the blocks before the target's writer is
 * created, so a refused footprint leaves the file as it was.
 */
#include "model/footprints/LibraryWrite.h"

#include "foundation/text/Trim.h"
#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "platform/Error.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <optional>

namespace fs = std::filesystem;

namespace {

/// Where an inserted footprint goes: before the first footprint or section of the file.
bool StartsFootprintOrSection(std::string_view trimmed) {
    return trimmed.starts_with('[') || trimmed.starts_with("name:");
}

/// The line that starts the first footprint called `name`.
std::optional<std::size_t> FindFootprint(std::span<const std::string> lines,
                                         std::string_view name) {
    // With duplicate names the first one wins; later ones are left alone.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (IsFootprintNameLine(lines[i]) && FootprintNameOfLine(lines[i]) == name)
            return i;
    return std::nullopt;
}

/// The line that starts the next footprint after line `after`; the end when there is none.
std::size_t NextFootprint(std::span<const std::string> lines, std::size_t after) {
    for (std::size_t i = after + 1; i < lines.size(); ++i)
        if (IsFootprintNameLine(lines[i]))
            return i;
    return lines.size();
}

void AppendTrimmed(std::vector<std::string>& out, std::span<const std::string> lines) {
    for (const std::string& line : lines)
        out.emplace_back(trim(line));
}

std::vector<std::string> ReadLines(const fs::path& path) {
    // Local to this function, so the file is closed again before Commit opens a writer on the same
    // path.
    TextFileReader file(path);
    std::vector<std::string> lines;
    while (std::optional<std::string> line = file.ReadLine())
        lines.push_back(std::move(*line));
    return lines;
}

/// The footprint's block as the footprint writer makes it, split into lines; none when the
/// footprint cannot be written.
std::optional<std::vector<std::string>> BlockLines(const CShape& fp, Prompter& prompter) {
    // Only collects the text: a writer that is never committed writes nothing.
    TextFileWriter scratch{fs::path()};
    if (fp.WriteFootprint(scratch, prompter) != FootprintWriteResult::Ok)
        return std::nullopt;
    // The split below works on UTF-8, where the byte for a line feed never occurs inside a longer
    // character.
    const std::string text = Latin1ToUtf8(scratch.Bytes());
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line feed adds no extra line, but an empty line before it is kept: "a\n\n" gives "a"
    // and "".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line = std::string_view(text).substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

LibraryWriteResult Refused(const CShape& fp) {
    return {LibraryWriteStatus::FootprintRefused,
            fmt::format("Footprint \"{}\" holds a name or text that a library file cannot store",
                        fp.name),
            fp.name};
}

LibraryWriteResult Commit(const fs::path& path, const std::vector<std::string>& lines) {
    TextFileWriter file(path);
    try {
        for (const std::string& line : lines)
            file.WriteLine(line);
        // Nothing reaches the target before this call, so an error while the lines are collected
        // leaves the old file in place.
        file.Commit();
    } catch (const CorvaneError& error) {
        return {LibraryWriteStatus::FileFailed, error.what()};
    }
    return {};
}

} // namespace

// Works on lines alone and touches no file. Old lines come out trimmed, while the block goes in
// exactly as given, with its indentation.
std::vector<std::string> RewriteLibraryLines(std::span<const std::string> old_lines,
                                             std::span<const std::string> block,
                                             std::string_view name, LibraryWriteMode mode) {
    std::vector<std::string> out;
    out.reserve(old_lines.size() + block.size());
    std::optional<std::size_t> replaced;
    // When the name is not found, replacing falls through to plain insertion below.
    if (mode == LibraryWriteMode::Replace)
        replaced = FindFootprint(old_lines, name);
    if (replaced) {
        // The old footprint's lines run up to the next footprint's "name:" line, or to the end
        // of the file for the last one; the new block is written in either case.
        const std::size_t next = NextFootprint(old_lines, *replaced);
        AppendTrimmed(out, old_lines.first(*replaced));
        out.insert(out.end(), block.begin(), block.end());
        AppendTrimmed(out, old_lines.subspan(next));
        return out;
    }
    // Makes sure the block goes in once, ahead of the first footprint or section. Lines "header"
    // and "name: A" become "header", the block, "name: A"; with no such line, as in an empty file,
    // the block goes at the end.
    bool written = false;
    for (const std::string& line : old_lines) {
        const std::string_view trimmed = trim(line);
        if (!written && StartsFootprintOrSection(trimmed)) {
            out.insert(out.end(), block.begin(), block.end());
            written = true;
        }
        out.emplace_back(trimmed);
    }
    if (!written)
        out.insert(out.end(), block.begin(), block.end());
    return out;
}

LibraryWriteResult SaveFootprintIntoLibrary(const fs::path& path, const CShape& fp,
                                            LibraryWriteMode mode, Prompter& prompter) {
    std::vector<std::string> old_lines;
    try {
        CheckCanReplace(path);
        old_lines = ReadLines(path);
    } catch (const CorvaneError& error) {
        return {LibraryWriteStatus::FileFailed, error.what()};
    }
    // Built from the footprint before the merge, so a refusal returns without a writer for the
    // path.
    const std::optional<std::vector<std::string>> block = BlockLines(fp, prompter);
    if (!block)
        return Refused(fp);
    return Commit(path, RewriteLibraryLines(old_lines, *block, fp.name, mode));
}

// The pointers are dereferenced unchecked and must not be null. One refused footprint gives up the
// whole library. An empty span commits a file without lines, and equal names are written as often
// as they occur.
LibraryWriteResult WriteLibraryFile(const fs::path& path, std::span<const CShape* const> footprints,
                                    Prompter& prompter) {
    try {
        CheckCanReplace(path);
    } catch (const CorvaneError& error) {
        return {LibraryWriteStatus::FileFailed, error.what()};
    }
    std::vector<std::string> lines;
    for (const CShape* fp : footprints) {
        const std::optional<std::vector<std::string>> block = BlockLines(*fp, prompter);
        if (!block)
            return Refused(*fp);
        lines.insert(lines.end(), block->begin(), block->end());
    }
    return Commit(path, lines);
}
