#pragma once
// The commands that pick an item up and hand it to the cursor: the view starts their drags,
// and the placing click or the right button ends them. Their rows sit beside the other
// commands' table, and the view looks in both.

#include "footprint_editor/FootprintCommands.h"

#include <span>

/// Move Pad, Ref, Value, Text, Centroid, Adhesive and Corner, and Insert Corner.
std::span<const FootprintCommandRow> FootprintDragCommandRows();
/// The drag command of that id, or null.
const FootprintCommandRow* FindFootprintDragCommand(int id);
