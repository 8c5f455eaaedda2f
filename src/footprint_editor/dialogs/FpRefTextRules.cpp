// The Reference Text Properties dialog's rules.

#include "footprint_editor/dialogs/FpRefTextRules.h"

#include <QCoreApplication>

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, as Qt finds a translation
// by context and source text together.
std::string FieldName(const char* name) {
    return QCoreApplication::translate("CDlgFpRefText", name).toStdString();
}

/// The default width shown for the height box as it stands; it stays as it was while the
/// height does not read.
std::string DefaultWidthText(const RefTextForm& form) {
    // The field name is left empty because the message is not used here: a height that fails to
    // read while being typed is no reason to interrupt the user.
    const LengthBoxReading height = ReadLengthBox(form.height, form.units, REF_TEXT_LENGTHS, {});
    if (!height.length)
        return form.default_width;
    return LengthBoxText(DefaultTextStrokeWidth(*height.length), form.units, REF_TEXT_LENGTHS);
}

} // namespace

RefTextForm OpenRefText(const RefTextValues& start, Units units) {
    RefTextForm form;
    form.units = DialogUnits(units);
    form.height = OpenLengthBox(start.height, form.units, REF_TEXT_LENGTHS);
    form.width = OpenLengthBox(start.width, form.units, REF_TEXT_LENGTHS);
    // Has to come last, as it reads the height in the units set above. If that height does not
    // read, the text stays empty.
    form.default_width = DefaultWidthText(form);
    return form;
}

RefTextForm TypeRefTextHeight(const RefTextForm& form) {
    RefTextForm next = form;
    next.default_width = DefaultWidthText(form);
    return next;
}

RefTextForm SwitchRefTextUnits(const RefTextForm& form, Units units) {
    RefTextForm next = form;
    next.units = DialogUnits(units);
    next.height = SwitchLengthBox(form.height, form.units, next.units, REF_TEXT_LENGTHS);
    next.width = SwitchLengthBox(form.width, form.units, next.units, REF_TEXT_LENGTHS);
    // Computed from next, not form, so that the height is read and the default written in the new
    // units.
    next.default_width = DefaultWidthText(next);
    return next;
}

ItemAcceptance<RefTextValues, RefTextField> AcceptRefText(const RefTextForm& form) {
    const LengthBoxReading height =
        ReadLengthBox(form.height, form.units, REF_TEXT_LENGTHS,
                      FieldName(QT_TRANSLATE_NOOP("CDlgFpRefText", "Character height")));
    if (!height.length)
        return {std::nullopt, RefTextField::Height, height.message};
    // The width box is not read in this case, so bad text left in it cannot block OK. The width is
    // worked out from the height itself and not from the text on display, which in MIL shows whole
    // mils.
    if (form.use_default)
        return {RefTextValues{*height.length, DefaultTextStrokeWidth(*height.length)}, {}, {}};
    const LengthBoxReading width =
        ReadLengthBox(form.width, form.units, REF_TEXT_LENGTHS,
                      FieldName(QT_TRANSLATE_NOOP("CDlgFpRefText", "Stroke width")));
    if (!width.length)
        return {std::nullopt, RefTextField::Width, width.message};
    // The field is left at its zero value, Height, on success, so it means something only when
    // there are no values.
    return {RefTextValues{*height.length, *width.length}, {}, {}};
}
