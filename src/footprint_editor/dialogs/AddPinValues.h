#pragma once
// How the footprint editor opens the Add/Edit Pin dialog and what it reads back. Unlike the
// other item dialogs this one changes the footprint's pins itself, on OK and only after every
// check has passed; after OK the footprint is no longer drawn, so the opener draws it again.

#include "foundation/text/Units.h"

enum class AddPinMode : int { Add = 0, Edit = 1 };

struct AddPinRequest {
    AddPinMode mode = AddPinMode::Add;
    int pin = 0; ///< the edited pin (edit mode only)
    Units units = MIL;
};

/// What the opener reads after OK.
struct AddPinResult {
    int first_pin = 0; ///< the first new pin, or the edited one
    int pin_count = 1; ///< how many pins were inserted (1 when editing)
    bool drag = false; ///< "Drag to position"
    friend bool operator==(const AddPinResult&, const AddPinResult&) = default;
};
