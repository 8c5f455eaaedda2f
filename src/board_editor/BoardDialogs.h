#pragma once
// The dialogs that the board view's commands open, as hooks: the view holds one of these,
// filled with the real dialogs, and tests replace members to answer without a screen. Each
// member shows its dialog and returns what the user chose, or nothing when they cancelled.

#include "board_editor/dialogs/AddAreaRules.h"
#include "board_editor/dialogs/EditCornerRules.h"
#include "board_editor/dialogs/MoveOriginRules.h"
#include "board_editor/dialogs/OutlineStyleRules.h"

#include <functional>
#include <optional>
#include <string>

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
    // Outlines and areas: the copper area's net, layer and hatch; a new solder-mask cutout's
    // layer and hatch; a corner's position (also a vertex's); a side's style; a hatch.
    std::function<std::optional<AddAreaResult>(const AddAreaRequest&)> add_area;
    std::function<std::optional<MaskCutoutChoice>()> add_mask_cutout;
    std::function<std::optional<Point>(const CornerRequest&)> edit_corner;
    std::function<std::optional<int>(int style)> side_style;
    std::function<std::optional<int>(int hatch)> area_hatch;
};
