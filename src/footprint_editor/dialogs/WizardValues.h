#pragma once
// What the footprint wizard hands the footprint editor on Done.

#include "foundation/text/Units.h"

/// The wizard's units; the footprint itself is copied into the editor's.
struct WizardResult {
    Units units = MIL;
};
