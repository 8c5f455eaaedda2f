#pragma once
// The rules of the Routed Slot dialog, apart from its window: a plated or unplated slot cut
// by a tool of a diameter, travelling a distance in one of four directions from its start,
// which is set or dragged to.

#include "footprint_editor/dialogs/ItemDialogValues.h"
#include "footprint_editor/dialogs/ItemLengthRules.h"

inline constexpr LengthStyle SLOT_LENGTHS = LengthStyle::Length;

/// The directions of the list, in its order: right, down, left, up.
inline constexpr int SLOT_DIRECTIONS[] = {0, 90, 180, 270};

struct SlotForm {
    Units units = MIL;
    bool plated = false;
    bool drag = true;
    int direction_row = 0; ///< of SLOT_DIRECTIONS
    LengthBox tool_diameter;
    LengthBox travel;
    LengthBox x;
    LengthBox y;
    friend bool operator==(const SlotForm&, const SlotForm&) = default;
};

SlotForm OpenSlot(const SlotValues& start, Units units);

/// X and Y can be used unless the start is dragged into place.
bool SlotPositionEnabled(const SlotForm& form);

/// A radio changed (the form holds the new choices): the boxes read and shown again.
SlotForm RefreshSlot(const SlotForm& form);

SlotForm SwitchSlotUnits(const SlotForm& form, Units units);

enum class SlotField { ToolDiameter, Travel, X, Y };

ItemAcceptance<SlotValues, SlotField> AcceptSlot(const SlotForm& form);
