#pragma once
// The rules of the import footprint dialog, apart from its window: what choosing a footprint
// of the tree selects. The project's own footprint of a name is the one shown and imported,
// wherever the tree lists the name; any other is read from its library file.

#include "ui/FootprintTree.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CShape;
class Prompter;

/// What the dialog imports on OK.
struct ImportSelection {
    /// "" when nothing is selected.
    std::string name;
    /// The library file (without folder) the footprint came from, "" for the project's own.
    std::string library_file;
    /// A copy of the footprint; null when nothing is selected.
    std::unique_ptr<CShape> footprint;
};

/// The selection after the tree chose `item`, which the tree shows as `name`. Cached
/// footprints are found by name. A footprint that cannot be read from its library is told
/// through `prompter` and selects nothing. None, for the selection to stay as it is, when the
/// item points at nothing the cache or `folder` holds.
std::optional<ImportSelection> SelectImportFootprint(const FootprintCache& cache,
                                                     const CFootLibFolder* folder,
                                                     FootprintTreeItem item, std::string_view name,
                                                     Prompter& prompter);
