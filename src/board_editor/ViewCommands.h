#pragma once
// The board view's commands by id: the items of the board's context menus, the view's items
// of the main menu (the Add menu and the like) and what the function keys run. Each topic
// (parts, traces, outlines, texts, the origin, groups) lists its commands in a table of its
// own; the view runs a command by its id through all of them, so a menu item, a function key
// and a key do exactly the same thing.

#include <span>

class CCorvaneView;

/// One command of the board view.
struct ViewCommandRow {
    int id;
    /// The item text as the context menus and the main menu show it, translated in the
    /// context "BoardCommands"; empty for commands that only keys reach.
    const char* text;
    void (*handler)(CCorvaneView& view);
};

/// The topic tables; each lives in its topic's file.
std::span<const ViewCommandRow> PartCommandRows();
std::span<const ViewCommandRow> TraceCommandRows();
std::span<const ViewCommandRow> OutlineCommandRows();
std::span<const ViewCommandRow> TextCommandRows();
std::span<const ViewCommandRow> OriginCommandRows();
std::span<const ViewCommandRow> SelectionCommandRows();

/// The row of a command id, or null when no topic has it.
const ViewCommandRow* FindViewCommand(int id);
