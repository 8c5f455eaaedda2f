#pragma once
// How the footprint editor and the wizard open the import and save footprint dialogs, and the
// name of the last library file used, which both dialogs share for the whole run.

#include "foundation/text/Units.h"

#include <string>

/// The library file the last import came from ("" for the project's own footprint) or the
/// last save went to; the save dialog proposes it.
struct LibraryFileMemory {
    std::string last_file;
    bool cache_expanded = false; ///< the "local cache" branch of the trees
};

/// What the save dialog is opened with; the footprint itself is passed beside it.
struct SaveFootprintRequest {
    std::string name;
    Units units = MIL;
};
