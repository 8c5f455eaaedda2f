#pragma once
// Writing footprints into library files. A library is never changed in place: its whole new
// text is made in memory, written beside it, checked, and only then renamed over it, so that
// a save that fails for any reason leaves the library exactly as it was.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CShape;
class Prompter;

/// Where a saved footprint goes in an existing library.
enum class LibraryWriteMode {
    /// Before the file's first footprint (or its first "[section]" line); at the end of a file
    /// without either.
    Insert,
    /// In place of the file's first footprint of the same name, the others keeping their
    /// order; inserted when the file no longer holds that name.
    Replace,
};

enum class LibraryWriteStatus {
    Written,
    /// A name or text of the footprint cannot be stored in a library file; nothing written.
    FootprintRefused,
    /// The file could not be read or written; it is as it was.
    FileFailed,
};

struct LibraryWriteResult {
    LibraryWriteStatus status = LibraryWriteStatus::Written;
    /// Why, for the two failures: which footprint, or which file and what the system said.
    std::string reason;
    /// The footprint refused.
    std::string footprint;

    bool Written() const { return status == LibraryWriteStatus::Written; }
};

/// The new text of a library, as lines without their line ends: every old line trimmed, and
/// the footprint's block (`block`, lines too) where `mode` puts it. `name` is the footprint's
/// name, which Replace looks for.
std::vector<std::string> RewriteLibraryLines(std::span<const std::string> old_lines,
                                             std::span<const std::string> block,
                                             std::string_view name, LibraryWriteMode mode);

/// Puts `fp` into the existing library file at `path` as `mode` says. The file is read as it
/// is on disk now, so where the old footprint lies never comes from an index that may be out
/// of date. A read-only library is refused before anything is written.
LibraryWriteResult SaveFootprintIntoLibrary(const std::filesystem::path& path, const CShape& fp,
                                            LibraryWriteMode mode, Prompter& prompter);

/// Writes a library file that holds just `footprints`, in their order, replacing a file of
/// that name.
LibraryWriteResult WriteLibraryFile(const std::filesystem::path& path,
                                    std::span<const CShape* const> footprints, Prompter& prompter);
