// The Add Polyline dialog's rules.

#include "footprint_editor/dialogs/AddPolyRules.h"

#include <QCoreApplication>

AddPolyForm OpenAddPoly(Units units) {
    const Units shown = DialogUnits(units);
    return {shown, false, OpenLengthBox(AddPolyValues{}.width, shown, ADD_POLY_LENGTHS)};
}

AddPolyForm SwitchAddPolyUnits(const AddPolyForm& form, Units units) {
    AddPolyForm next = form;
    next.units = DialogUnits(units);
    next.width = SwitchLengthBox(form.width, form.units, next.units, ADD_POLY_LENGTHS);
    return next;
}

AddPolyAcceptance AcceptAddPoly(const AddPolyForm& form) {
    // A width that does not even fit a length is as far out of range as any other.
    const LengthBoxReading width = ReadLengthBox(form.width, form.units, ADD_POLY_LENGTHS, {});
    if (!width.length || *width.length < MIN_POLY_WIDTH || *width.length > MAX_POLY_WIDTH)
        return {std::nullopt,
                QCoreApplication::translate("CDlgAddPoly", "Width out of range (1 to 999 mils)")
                    .toStdString()};
    return {AddPolyValues{form.closed, *width.length}, {}};
}
