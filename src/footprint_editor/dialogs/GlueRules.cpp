// The Adhesive spot dialog's rules.

#include "footprint_editor/dialogs/GlueRules.h"

#include <QCoreApplication>

namespace {

// The context must stay the one in the QT_TRANSLATE_NOOP marks below, or the field names in
// messages are not translated.
std::string FieldName(const char* name) {
    return QCoreApplication::translate("CDlgGlue", name).toStdString();
}

} // namespace

GlueForm OpenGlue(const GlueValues& start, Units units) {
    GlueForm form;
    form.units = DialogUnits(units);
    form.use_default = start.width == 0;
    // Position type 1 opens as Set and any other number as Centroid; `start.drag` is not looked
    // at.
    form.place = start.position_type == 1 ? GluePlace::Set : GluePlace::Centroid;
    form.width = OpenLengthBox(start.width, form.units, GLUE_LENGTHS);
    form.x = OpenLengthBox(start.x, form.units, GLUE_LENGTHS);
    form.y = OpenLengthBox(start.y, form.units, GLUE_LENGTHS);
    return form;
}

GlueControls EnabledGlueControls(const GlueForm& form) {
    return {!form.use_default, form.place == GluePlace::Set};
}

GlueForm RefreshGlue(const GlueForm& form) {
    GlueForm next = form;
    // Choosing the default drops a typed diameter: with 50 in the box, the default shows 0, and
    // going back to "Set diameter" starts from that 0.
    next.width = form.use_default ? OpenLengthBox(0, form.units, GLUE_LENGTHS)
                                  : RefreshLengthBox(form.width, form.units, GLUE_LENGTHS);
    next.x = RefreshLengthBox(form.x, form.units, GLUE_LENGTHS);
    next.y = RefreshLengthBox(form.y, form.units, GLUE_LENGTHS);
    return next;
}

GlueForm SwitchGlueUnits(const GlueForm& form, Units units) {
    // Refreshed in the old units first, which also puts the width to 0 under the project default;
    // the boxes are then converted from `form.units` to the new units.
    GlueForm next = RefreshGlue(form);
    next.units = DialogUnits(units);
    next.width = SwitchLengthBox(next.width, form.units, next.units, GLUE_LENGTHS);
    next.x = SwitchLengthBox(next.x, form.units, next.units, GLUE_LENGTHS);
    next.y = SwitchLengthBox(next.y, form.units, next.units, GLUE_LENGTHS);
    return next;
}

ItemAcceptance<GlueValues, GlueField> AcceptGlue(const GlueForm& form) {
    GlueValues values;
    // Under the project default the diameter box is not read, so its text cannot refuse OK, and
    // `values.width` keeps its initial value.
    if (!form.use_default) {
        const LengthBoxReading width =
            ReadLengthBox(form.width, form.units, GLUE_LENGTHS,
                          FieldName(QT_TRANSLATE_NOOP("CDlgGlue", "Diameter")));
        if (!width.length)
            return {std::nullopt, GlueField::Width, width.message};
        values.width = *width.length;
    }
    // X and Y are read for every place, Centroid and Drag included. The first box that fails ends
    // the reading, in the order diameter, X, Y.
    const LengthBoxReading x = ReadLengthBox(form.x, form.units, GLUE_LENGTHS,
                                             FieldName(QT_TRANSLATE_NOOP("CDlgGlue", "X")));
    if (!x.length)
        return {std::nullopt, GlueField::X, x.message};
    const LengthBoxReading y = ReadLengthBox(form.y, form.units, GLUE_LENGTHS,
                                             FieldName(QT_TRANSLATE_NOOP("CDlgGlue", "Y")));
    if (!y.length)
        return {std::nullopt, GlueField::Y, y.message};
    // Centroid gives 0 without drag, Set gives 1 without drag, and Drag gives 1 with drag. Values
    // from a dragged spot therefore reopen as Set.
    values.position_type = form.place == GluePlace::Centroid ? 0 : 1;
    values.drag = form.place == GluePlace::Drag;
    values.x = *x.length;
    values.y = *y.length;
    return {values, {}, {}};
}
