#pragma once
// The PDF catalogue of a footprint library: one PDF file beside each library file, with a
// block per footprint (name, author, source, description, size, the pin spacing of two-pin
// through-hole parts, a table of its pad groups and a drawing at a fixed scale), pages headed
// by the file's path and page number. Progress and every failure go to the log.
//
// The library manager dialog runs it: it passes the folder index it shows, the
// library chosen (none for "all library files"), the page size and units chosen, the
// document's stroke font and the log window.

#include "outputs/catalogue/CatalogueRules.h"

#include <filesystem>
#include <optional>
#include <string_view>

class CFootLibFolder;
class CStrokeFont;
class Log;

struct CatalogueOptions {
    CataloguePageSize page_size = CataloguePageSize::Letter;
    CatalogueUnits units = CatalogueUnits::Native;
};

/// What one run made.
struct CatalogueRun {
    int written = 0; ///< PDF files written
    int failed = 0;  ///< library files whose PDF could not be written
};

/// Where a library's catalogue goes: the library's path with the extension ".pdf".
std::filesystem::path CataloguePath(std::string_view library_path);

/// Writes the catalogue of library `lib` of the folder index, whole or not at all, replacing
/// an older one. Footprint texts are laid out with `font` (none: they are left out). Logs the
/// file, each footprint, each footprint that could not be read completely (its block shows
/// what was read) and the result. Returns whether the file was written. Throws
/// std::out_of_range for a library outside the index.
bool MakeLibraryCatalogue(const CFootLibFolder& folder, int lib, const CatalogueOptions& options,
                          const CStrokeFont* font, Log& log);

/// Clears the log, then makes the catalogue of library `lib`, or of every library of the
/// folder in index order when `lib` is none.
CatalogueRun MakeCatalogues(const CFootLibFolder& folder, std::optional<int> lib,
                            const CatalogueOptions& options, const CStrokeFont* font, Log& log);
