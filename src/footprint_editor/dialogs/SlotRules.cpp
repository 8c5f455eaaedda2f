// The Routed Slot dialog's rules.

#include "footprint_editor/dialogs/SlotRules.h"

#include "footprint_editor/dialogs/LengthBoxTable.h"

#include <iterator>

namespace {

// Ties each length's box in the form to its value, its field and its label. Opening, switching
// units and accepting all go through this table, so the three cannot differ in the boxes they
// handle. The labels are marked for the "CDlgSlot" context, the one AcceptSlot passes on.
constexpr LengthBoxRow<SlotForm, SlotValues, SlotField> BOXES[] = {
    {&SlotForm::tool_diameter, &SlotValues::tool_diameter, SlotField::ToolDiameter,
     QT_TRANSLATE_NOOP("CDlgSlot", "Tool diameter")},
    {&SlotForm::travel, &SlotValues::travel, SlotField::Travel,
     QT_TRANSLATE_NOOP("CDlgSlot", "Travel")},
    {&SlotForm::x, &SlotValues::x, SlotField::X, QT_TRANSLATE_NOOP("CDlgSlot", "X")},
    {&SlotForm::y, &SlotValues::y, SlotField::Y, QT_TRANSLATE_NOOP("CDlgSlot", "Y")},
};

} // namespace

SlotForm OpenSlot(const SlotValues& start, Units units) {
    SlotForm form;
    form.units = DialogUnits(units);
    form.plated = start.plated;
    form.drag = start.drag;
    // 270 gives row 3. 45 fails the remainder test, 360 gives row 4 and -90 gives row -1, so these
    // show row 0.
    const int row = start.direction / 90;
    // A direction the list does not have shows its first entry.
    form.direction_row =
        start.direction % 90 == 0 && row >= 0 && row < int(std::size(SLOT_DIRECTIONS)) ? row : 0;
    return OpenLengthBoxes(form, start, BOXES, SLOT_LENGTHS);
}

bool SlotPositionEnabled(const SlotForm& form) {
    return !form.drag;
}

SlotForm RefreshSlot(const SlotForm& form) {
    // Switching to the units already in use sends the boxes through the same path as a real
    // change.
    return SwitchSlotUnits(form, form.units);
}

SlotForm SwitchSlotUnits(const SlotForm& form, Units units) {
    return SwitchLengthBoxes(form, units, BOXES, SLOT_LENGTHS);
}

ItemAcceptance<SlotValues, SlotField> AcceptSlot(const SlotForm& form) {
    SlotValues values;
    values.plated = form.plated;
    values.drag = form.drag;
    // A combo box without a selection reports -1, which counts as row 0, to the right; row 2 gives
    // 180.
    const int row = form.direction_row >= 0 && form.direction_row < int(std::size(SLOT_DIRECTIONS))
                        ? form.direction_row
                        : 0;
    values.direction = SLOT_DIRECTIONS[row];
    return ReadLengthBoxes(form, values, BOXES, SLOT_LENGTHS, "CDlgSlot");
}
