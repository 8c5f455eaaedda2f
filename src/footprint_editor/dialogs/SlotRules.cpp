// The Routed Slot dialog's rules.

#include "footprint_editor/dialogs/SlotRules.h"

#include <QCoreApplication>

#include <iterator>

namespace {

std::string FieldName(const char* name) {
    return QCoreApplication::translate("CDlgSlot", name).toStdString();
}

constexpr LengthBox SlotForm::*BOXES[] = {&SlotForm::tool_diameter, &SlotForm::travel, &SlotForm::x,
                                          &SlotForm::y};

} // namespace

SlotForm OpenSlot(const SlotValues& start, Units units) {
    SlotForm form;
    form.units = DialogUnits(units);
    form.plated = start.plated;
    form.drag = start.drag;
    const int row = start.direction / 90;
    // A direction the list does not have shows its first entry.
    form.direction_row =
        start.direction % 90 == 0 && row >= 0 && row < int(std::size(SLOT_DIRECTIONS)) ? row : 0;
    form.tool_diameter = OpenLengthBox(start.tool_diameter, form.units, SLOT_LENGTHS);
    form.travel = OpenLengthBox(start.travel, form.units, SLOT_LENGTHS);
    form.x = OpenLengthBox(start.x, form.units, SLOT_LENGTHS);
    form.y = OpenLengthBox(start.y, form.units, SLOT_LENGTHS);
    return form;
}

bool SlotPositionEnabled(const SlotForm& form) {
    return !form.drag;
}

SlotForm RefreshSlot(const SlotForm& form) {
    return SwitchSlotUnits(form, form.units);
}

SlotForm SwitchSlotUnits(const SlotForm& form, Units units) {
    SlotForm next = form;
    next.units = DialogUnits(units);
    for (LengthBox SlotForm::*box : BOXES)
        next.*box = SwitchLengthBox(form.*box, form.units, next.units, SLOT_LENGTHS);
    return next;
}

ItemAcceptance<SlotValues, SlotField> AcceptSlot(const SlotForm& form) {
    struct Box {
        LengthBox SlotForm::*box;
        Length SlotValues::*value;
        SlotField field;
        const char* name;
    };
    static constexpr Box READ[] = {
        {&SlotForm::tool_diameter, &SlotValues::tool_diameter, SlotField::ToolDiameter,
         QT_TRANSLATE_NOOP("CDlgSlot", "Tool diameter")},
        {&SlotForm::travel, &SlotValues::travel, SlotField::Travel,
         QT_TRANSLATE_NOOP("CDlgSlot", "Travel")},
        {&SlotForm::x, &SlotValues::x, SlotField::X, QT_TRANSLATE_NOOP("CDlgSlot", "X")},
        {&SlotForm::y, &SlotValues::y, SlotField::Y, QT_TRANSLATE_NOOP("CDlgSlot", "Y")},
    };
    SlotValues values;
    values.plated = form.plated;
    values.drag = form.drag;
    const int row = form.direction_row >= 0 && form.direction_row < int(std::size(SLOT_DIRECTIONS))
                        ? form.direction_row
                        : 0;
    values.direction = SLOT_DIRECTIONS[row];
    for (const Box& box : READ) {
        const LengthBoxReading reading =
            ReadLengthBox(form.*box.box, form.units, SLOT_LENGTHS, FieldName(box.name));
        if (!reading.length)
            return {std::nullopt, box.field, reading.message};
        values.*box.value = *reading.length;
    }
    return {values, {}, {}};
}
