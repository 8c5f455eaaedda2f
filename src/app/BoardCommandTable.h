#pragma once
// The menu bars of the two editors as command tables: the board editor's (its full bar and,
// with the same rows, the drag-time bar in which nothing can be chosen) and the footprint
// editor's. A command joins the table when what it does works; the basic toolbar shows
// some of the board editor's.

#include "app/CommandTable.h"

#include <array>

/// The board editor's menu bar.
CommandTable BoardCommandTable();
/// The footprint editor's menu bar; its own commands join it with the footprint editor.
CommandTable FootprintCommandTable();

/// The board editor's commands on the basic toolbar, in order.
inline constexpr std::array<int, 5> BASIC_TOOLBAR_COMMANDS{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE,
                                                           ID_FILE_PRINT, ID_APP_ABOUT};
