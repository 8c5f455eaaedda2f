#pragma once
// The names of the layers as the user reads them: the board layers' display names, which a
// translation may change, and the footprint editor's fixed layer names. The board layers'
// fixed names, which files store, are GetPcbLayerName of the project options.

#include "project/ProjectOptions.h"

#include <string>
#include <string_view>

/// The translated name of board layer `layer` (0 to 31), in UTF-8; empty for any other
/// number. Untranslated it is the fixed name GetPcbLayerName gives.
std::string LoadLayerDisplayName(int layer);

/// The fixed name of footprint editor layer `layer` (0 to 14); empty for any other number.
std::string_view GetFootprintLayerName(int layer);
