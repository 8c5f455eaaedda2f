#pragma once
// The rules of the Hole dialog, apart from its window: a plated or unplated hole, its
// diameter, and a set position or one dragged to.

#include "footprint_editor/dialogs/ItemDialogValues.h"
#include "footprint_editor/dialogs/ItemLengthRules.h"

inline constexpr LengthStyle HOLE_LENGTHS = LengthStyle::Length;

struct HoleForm {
    Units units = MIL;
    bool plated = true;
    bool drag = true;
    LengthBox diameter;
    LengthBox x;
    LengthBox y;
    friend bool operator==(const HoleForm&, const HoleForm&) = default;
};

HoleForm OpenHole(const HoleValues& start, Units units);

/// X and Y can be used unless the hole is dragged into place.
bool HolePositionEnabled(const HoleForm& form);

/// A radio changed (the form holds the new choices): the boxes read and shown again.
HoleForm RefreshHole(const HoleForm& form);

HoleForm SwitchHoleUnits(const HoleForm& form, Units units);

enum class HoleField { Diameter, X, Y };

ItemAcceptance<HoleValues, HoleField> AcceptHole(const HoleForm& form);
