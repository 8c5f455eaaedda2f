// The Hole dialog's rules.

#include "footprint_editor/dialogs/HoleRules.h"

#include <QCoreApplication>

namespace {

std::string FieldName(const char* name) {
    return QCoreApplication::translate("CDlgHole", name).toStdString();
}

constexpr LengthBox HoleForm::*BOXES[] = {&HoleForm::diameter, &HoleForm::x, &HoleForm::y};

} // namespace

HoleForm OpenHole(const HoleValues& start, Units units) {
    HoleForm form;
    form.units = DialogUnits(units);
    form.plated = start.plated;
    form.drag = start.drag;
    form.diameter = OpenLengthBox(start.diameter, form.units, HOLE_LENGTHS);
    form.x = OpenLengthBox(start.x, form.units, HOLE_LENGTHS);
    form.y = OpenLengthBox(start.y, form.units, HOLE_LENGTHS);
    return form;
}

bool HolePositionEnabled(const HoleForm& form) {
    return !form.drag;
}

HoleForm RefreshHole(const HoleForm& form) {
    return SwitchHoleUnits(form, form.units);
}

HoleForm SwitchHoleUnits(const HoleForm& form, Units units) {
    HoleForm next = form;
    next.units = DialogUnits(units);
    for (LengthBox HoleForm::*box : BOXES)
        next.*box = SwitchLengthBox(form.*box, form.units, next.units, HOLE_LENGTHS);
    return next;
}

ItemAcceptance<HoleValues, HoleField> AcceptHole(const HoleForm& form) {
    struct Box {
        LengthBox HoleForm::*box;
        Length HoleValues::*value;
        HoleField field;
        const char* name;
    };
    static constexpr Box READ[] = {
        {&HoleForm::diameter, &HoleValues::diameter, HoleField::Diameter,
         QT_TRANSLATE_NOOP("CDlgHole", "Diameter")},
        {&HoleForm::x, &HoleValues::x, HoleField::X, QT_TRANSLATE_NOOP("CDlgHole", "X")},
        {&HoleForm::y, &HoleValues::y, HoleField::Y, QT_TRANSLATE_NOOP("CDlgHole", "Y")},
    };
    HoleValues values;
    values.plated = form.plated;
    values.drag = form.drag;
    for (const Box& box : READ) {
        const LengthBoxReading reading =
            ReadLengthBox(form.*box.box, form.units, HOLE_LENGTHS, FieldName(box.name));
        if (!reading.length)
            return {std::nullopt, box.field, reading.message};
        values.*box.value = *reading.length;
    }
    return {values, {}, {}};
}
