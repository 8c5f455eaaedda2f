#pragma once
// Whether what the view has selected is still in the model: an edit elsewhere (undo, a
// dialog, a netlist import) can remove the connection, corner or pin whose index the
// selection holds, and reading past the end would end the program.

struct BoardViewState;
class CCorvaneDoc;

/// True when every index of the selected id names an item the model has (a zero id
/// always does).
bool SelectionStillExists(const BoardViewState& state, const CCorvaneDoc& doc);
