#pragma once
// The board view's context menus: one pop-up per selection mode, its items in a table, and
// the rules that grey an item the selection does not allow. An item's text comes from its
// command's row (ViewCommands.h); an item whose command no topic offers yet shows the text of
// this table, greyed.

#include "board_editor/SelectionFacts.h"

#include <span>
#include <vector>

/// One item of a pop-up; `text` is translated in the context "BoardCommands".
struct ContextMenuItem {
    int id;
    const char* text;
};

struct ContextPopup {
    int mode;
    const char* name; ///< the pop-up's name, translated in the context "BoardCommands"
    std::span<const ContextMenuItem> items;
};

/// The pop-up of a cursor mode; none for modes 18 and 20 and above.
const ContextPopup* ContextPopupOfMode(int mode);

/// The items the selection greys in `mode`, whether or not their commands exist.
std::vector<int> GreyedContextItems(int mode, const SelectionFacts& facts);
