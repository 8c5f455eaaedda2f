#pragma once
// The dialogs that the board view's commands open, as hooks: the view holds one of these,
// filled with the real dialogs, and tests replace members to answer without a screen. Each
// member shows its dialog and returns what the user chose, or nothing when they cancelled.

#include "board_editor/dialogs/MoveOriginRules.h"
#include "board_editor/dialogs/PasteGroupRules.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CPartList;
class Prompter;
class QWidget;

struct BoardDialogs {
    /// The real dialogs, parented to `parent`.
    static BoardDialogs Real(QWidget* parent);

    // Tools/Move origin: dragged or typed; a refused box is told through `prompter`.
    std::function<std::optional<MoveOriginChoice>(Units units, Prompter& prompter)> move_origin;
    // View/Show part: the reference typed or chosen among the parts' (not checked).
    std::function<std::optional<std::string>(const CPartList& parts)> find_part;
    // Edit/Paste: how the clipboard's group is pasted; the rows are the group's nets.
    std::function<std::optional<PasteGroupOptions>(std::vector<PasteNetRow> rows, Units units,
                                                   Prompter& prompter)>
        paste_group;
};
