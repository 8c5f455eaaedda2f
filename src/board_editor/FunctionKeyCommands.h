#pragma once
// What each function key, and the Delete key, runs in each cursor mode: most run a board
// command by its id (the same handler as the context menu's item), a few do their own small
// work (the side style of a selected solder-mask side, turning a dragged part, completing a
// routed ratline).

#include "board_editor/FunctionKeys.h"

#include <optional>

class CCorvaneView;

/// The Delete key's column of the table.
inline constexpr int FK_DELETE_KEY = FK_NONE;

/// What a key runs: a board-view command (ViewCommands.h) or work of its own.
struct KeyCommand {
    int command_id = 0;
    void (*run)(CCorvaneView& view) = nullptr;
};

/// The entry of `code` (FK_DELETE_KEY for the Delete key) in `mode`; none when the key does
/// nothing there.
std::optional<KeyCommand> FindKeyCommand(int mode, int code);

/// Runs the entry of `code` in the view's cursor mode; false when the mode has none.
bool RunKeyCommand(CCorvaneView& view, int code);
