#pragma once
// The length boxes of an item dialog's form as one table, read by one loop for each thing
// the dialog does with all of them: open them on the values, show them again in other units,
// and read them back on OK, stopping at the first box that refuses.

#include "footprint_editor/dialogs/ItemLengthRules.h"

#include <QCoreApplication>

#include <cstddef>

/// A box of the form and the value it shows.
template <class Form, class Values, class Field> struct LengthBoxRow {
    LengthBox Form::*box;
    Length Values::*value;
    Field field;
    const char* name; ///< names the box in a refusal, translated in the dialog's context
};

/// `form` with every box opened on its value in `start`, in the form's units.
template <class Form, class Values, class Field, std::size_t N>
Form OpenLengthBoxes(Form form, const Values& start,
                     const LengthBoxRow<Form, Values, Field> (&rows)[N], LengthStyle style) {
    for (const auto& row : rows)
        form.*row.box = OpenLengthBox(start.*row.value, form.units, style);
    return form;
}

/// `form` with its units switched to `units` and every box shown again in them.
template <class Form, class Values, class Field, std::size_t N>
Form SwitchLengthBoxes(const Form& form, Units units,
                       const LengthBoxRow<Form, Values, Field> (&rows)[N], LengthStyle style) {
    Form next = form;
    next.units = DialogUnits(units);
    for (const auto& row : rows)
        next.*row.box = SwitchLengthBox(form.*row.box, form.units, next.units, style);
    return next;
}

/// `values` with every box's length read into it, or the first box that refuses and why.
template <class Form, class Values, class Field, std::size_t N>
ItemAcceptance<Values, Field> ReadLengthBoxes(const Form& form, Values values,
                                              const LengthBoxRow<Form, Values, Field> (&rows)[N],
                                              LengthStyle style, const char* context) {
    for (const auto& row : rows) {
        const LengthBoxReading reading =
            ReadLengthBox(form.*row.box, form.units, style,
                          QCoreApplication::translate(context, row.name).toStdString());
        if (!reading.length)
            return {std::nullopt, row.field, reading.message};
        values.*row.value = *reading.length;
    }
    return {values, {}, {}};
}
