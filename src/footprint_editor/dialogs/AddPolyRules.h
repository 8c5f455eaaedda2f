#pragma once
// The rules of the Add Polyline dialog, apart from its window: an open or closed outline and
// its line width, from 1 to 999 mils.

#include "footprint_editor/dialogs/ItemDialogValues.h"
#include "footprint_editor/dialogs/ItemLengthRules.h"

#include <optional>
#include <string>

/// The width is shown as whole mils in MIL.
inline constexpr LengthStyle ADD_POLY_LENGTHS = LengthStyle::WholeMils;

/// The widths a polyline may have, nm.
inline constexpr Length MIN_POLY_WIDTH = 1 * NM_PER_MIL;
inline constexpr Length MAX_POLY_WIDTH = 999 * NM_PER_MIL;

/// What the dialog shows.
struct AddPolyForm {
    Units units = MIL;
    bool closed = false;
    LengthBox width;
    friend bool operator==(const AddPolyForm&, const AddPolyForm&) = default;
};

/// Open, 10 mil wide, in the editor's units.
AddPolyForm OpenAddPoly(Units units);

/// The units list: the width read in the old units and shown in the new ones.
AddPolyForm SwitchAddPolyUnits(const AddPolyForm& form, Units units);

/// OK: the values, or the message that keeps the dialog open with the width box focused.
struct AddPolyAcceptance {
    std::optional<AddPolyValues> values;
    std::string message;
};
AddPolyAcceptance AcceptAddPoly(const AddPolyForm& form);
