#pragma once
// Reads from the model what the status text of the current selection shows.

#include "board_editor/BoardStatusText.h"

class CCorvaneDoc;
struct BoardViewState;

/// The facts of the selection of `state`, which must still exist in `doc`'s model.
SelectionStatusFacts GatherSelectionFacts(const BoardViewState& state, const CCorvaneDoc& doc);
