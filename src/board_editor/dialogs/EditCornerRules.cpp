// The corner position dialog's rules.

#include "board_editor/dialogs/EditCornerRules.h"

#include "foundation/text/NumberText.h"
#include "platform/Error.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// Units other than MIL count as MM, the same rule the forms apply to their units.
double Factor(Units units) {
    return units == MIL ? double(NM_PER_MIL) : double(NM_PER_MM);
}

std::string Show(Length value, Units units) {
    return number_to_text(double(value) / Factor(units));
}

/// The box's value in nm, or the message that refuses it.
struct BoxValue {
    // Exactly one outcome is used: a value with an empty message, or no value and the reason.
    std::optional<Length> nm;
    std::string message;
};

BoxValue ReadBox(const std::string& text, Units units) {
    double value = 0.0;
    try {
        value = my_atof(text);
    } catch (const CorvaneError& error) {
        // Text that my_atof() rejects becomes a message here, so the exception does not reach the
        // dialog.
        return {std::nullopt, error.what()};
    }
    // Fractions of a nanometre are dropped towards zero: 1.00001 mil is 25400.254 nm and becomes
    // 25400.
    const double nm = std::trunc(value * Factor(units));
    constexpr double LIMIT = double(std::numeric_limits<Length>::max());
    // Tested while still a double, since converting an out-of-range double to an integer is
    // undefined. The negated form also refuses NaN, for which both comparisons are false.
    if (!(nm >= -LIMIT && nm <= LIMIT)) {
        const std::string unit = units == MIL ? "MIL" : "MM";
        const std::string message =
            QCoreApplication::translate("EditCornerDlg", "Please enter a value from %1 to %2 %3.")
                .arg(QString::fromStdString(number_to_text(-LIMIT / Factor(units))))
                .arg(QString::fromStdString(number_to_text(LIMIT / Factor(units))))
                .arg(QString::fromStdString(unit))
                .toStdString();
        return {std::nullopt, message};
    }
    return {Length(nm), {}};
}

} // namespace

CornerForm OpenCornerForm(Units units, Point point) {
    CornerForm form;
    form.units = units == MIL ? MIL : MM;
    form.x_text = Show(point.x, form.units);
    form.y_text = Show(point.y, form.units);
    return form;
}

// The boxes are converted independently, so an unreadable X does not stop Y from changing. Each is
// read with the units of the old form, not those just put into the copy.
CornerForm SwitchCornerUnits(const CornerForm& form, Units new_units) {
    CornerForm next = form;
    next.units = new_units == MIL ? MIL : MM;
    if (const BoxValue x = ReadBox(form.x_text, form.units); x.nm)
        next.x_text = Show(*x.nm, next.units);
    if (const BoxValue y = ReadBox(form.y_text, form.units); y.nm)
        next.y_text = Show(*y.nm, next.units);
    return next;
}

// X is read first, so when both boxes are bad the message and the focus go to X.
CornerReading ReadCornerForm(const CornerForm& form) {
    const BoxValue x = ReadBox(form.x_text, form.units);
    if (!x.nm)
        return {std::nullopt, CornerField::X, x.message};
    const BoxValue y = ReadBox(form.y_text, form.units);
    if (!y.nm)
        return {std::nullopt, CornerField::Y, y.message};
    // With a point present, bad_field is just a filler value.
    return {Point{*x.nm, *y.nm}, CornerField::X, {}};
}
