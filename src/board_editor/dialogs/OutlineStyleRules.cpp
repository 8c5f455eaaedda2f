// The choices of the small outline dialogs.

#include "board_editor/dialogs/OutlineStyleRules.h"

#include "foundation/display/DisplayList.h"
#include "foundation/geometry/ArcSide.h"
#include "foundation/outlines/PolyLine.h"

#include <QtGlobal>

// The first entry is the one checked when a dialog opens, so reordering the table changes the
// default as well as the display. An "&" marks the next letter as the keyboard shortcut.
const std::array<OutlineChoice, 3> HATCH_CHOICES{{
    {QT_TRANSLATE_NOOP("OutlineDialogs", "N&one"), CPolyLine::NO_HATCH},
    {QT_TRANSLATE_NOOP("OutlineDialogs", "&Edge"), CPolyLine::DIAGONAL_EDGE},
    {QT_TRANSLATE_NOOP("OutlineDialogs", "&Full "), CPolyLine::DIAGONAL_FULL},
}};

// The styles are cast to int because button ids are ints; the same numbers come back from Style().
const std::array<OutlineChoice, 3> SIDE_STYLE_CHOICES{{
    {QT_TRANSLATE_NOOP("OutlineDialogs", "Straight"), int(SideStyle::STRAIGHT)},
    {QT_TRANSLATE_NOOP("OutlineDialogs", "Arc CW"), int(SideStyle::ARC_CW)},
    {QT_TRANSLATE_NOOP("OutlineDialogs", "Arc CCW"), int(SideStyle::ARC_CCW)},
}};

// The top mask is first and so preselected, matching the default layer in MaskCutoutChoice.
const std::array<OutlineChoice, 2> MASK_LAYER_CHOICES{{
    {QT_TRANSLATE_NOOP("OutlineDialogs", "TOP SOLDER MASK"), LAY_SM_TOP},
    {QT_TRANSLATE_NOOP("OutlineDialogs", "BOTTOM SOLDER MASK"), LAY_SM_BOTTOM},
}};
