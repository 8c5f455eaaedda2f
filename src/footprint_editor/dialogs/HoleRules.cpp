// The Hole dialog's rules.

#include "footprint_editor/dialogs/HoleRules.h"

#include "footprint_editor/dialogs/LengthBoxTable.h"

namespace {

// Opening, switching units and accepting all run over this table, so a new box needs a row here as
// well as its members and its HoleField. The names are just marked; AcceptHole supplies their
// context.
constexpr LengthBoxRow<HoleForm, HoleValues, HoleField> BOXES[] = {
    {&HoleForm::diameter, &HoleValues::diameter, HoleField::Diameter,
     QT_TRANSLATE_NOOP("CDlgHole", "Diameter")},
    {&HoleForm::x, &HoleValues::x, HoleField::X, QT_TRANSLATE_NOOP("CDlgHole", "X")},
    {&HoleForm::y, &HoleValues::y, HoleField::Y, QT_TRANSLATE_NOOP("CDlgHole", "Y")},
};

} // namespace

HoleForm OpenHole(const HoleValues& start, Units units) {
    HoleForm form;
    form.units = DialogUnits(units);
    form.plated = start.plated;
    form.drag = start.drag;
    return OpenLengthBoxes(form, start, BOXES, HOLE_LENGTHS);
}

bool HolePositionEnabled(const HoleForm& form) {
    return !form.drag;
}

HoleForm RefreshHole(const HoleForm& form) {
    // Switching to the units already in use reads the boxes and shows them again without changing
    // units.
    return SwitchHoleUnits(form, form.units);
}

HoleForm SwitchHoleUnits(const HoleForm& form, Units units) {
    // `form` still holds the old units here; the new ones are passed separately.
    return SwitchLengthBoxes(form, units, BOXES, HOLE_LENGTHS);
}

ItemAcceptance<HoleValues, HoleField> AcceptHole(const HoleForm& form) {
    HoleValues values;
    values.plated = form.plated;
    values.drag = form.drag;
    return ReadLengthBoxes(form, values, BOXES, HOLE_LENGTHS, "CDlgHole");
}
