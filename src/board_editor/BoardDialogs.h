#pragma once
// The dialogs that the board view's commands open, as hooks: the view holds one of these,
// filled with the real dialogs, and tests replace members to answer without a screen. Each
// member shows its dialog and returns what the user chose, or nothing when they cancelled.

#include "board_editor/dialogs/MoveOriginRules.h"
#include "board_editor/dialogs/TextDialogRules.h"

#include <functional>
#include <optional>
#include <string>

class CPartList;
class CNetList;
class Prompter;
class QWidget;

struct BoardDialogs {
    /// The real dialogs, parented to `parent`.
    static BoardDialogs Real(QWidget* parent);

    // Tools/Move origin: dragged or typed; a refused box is told through `prompter`.
    std::function<std::optional<MoveOriginChoice>(Units units, Prompter& prompter)> move_origin;
    // View/Show part: the reference typed or chosen among the parts' (not checked).
    std::function<std::optional<std::string>(const CPartList& parts)> find_part;
    // Add/Text and Text/Edit Properties: the free text's values; the real dialog remembers
    // what the last new text had. A refused entry is told through `prompter`.
    std::function<std::optional<AddTextValues>(const AddTextSetup& setup, Prompter& prompter)>
        add_text;
    // A part's reference text (value_text false) or value text: size and visibility.
    std::function<std::optional<PartTextValues>(const PartTextValues& start, bool value_text,
                                                Prompter& prompter)>
        part_text;
    // Pad/Attach to Net: the name typed or chosen among the nets' (not checked).
    std::function<std::optional<std::string>(const CNetList& nets)> assign_net;
};
