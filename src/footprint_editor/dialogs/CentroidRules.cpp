// The Centroid dialog's rules.

#include "footprint_editor/dialogs/CentroidRules.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Looks up a field's name for use in a refusal. The name has to be a literal marked with
// QT_TRANSLATE_NOOP in this same context, or the lookup finds no translation and gives back the
// source text.
std::string FieldName(const char* name) {
    return QCoreApplication::translate("CDlgCentroid", name).toStdString();
}

CentroidForm Refreshed(CentroidForm form) {
    form.x = RefreshLengthBox(form.x, form.units, CENTROID_LENGTHS);
    form.y = RefreshLengthBox(form.y, form.units, CENTROID_LENGTHS);
    return form;
}

} // namespace

// Any position type other than 1 opens as the default position, and AcceptCentroid then returns it
// as 0.
CentroidForm OpenCentroid(const CentroidValues& start, Units units) {
    CentroidForm form;
    form.units = DialogUnits(units);
    form.set = start.position_type == 1;
    // An angle of 270 gives row 3. 45 fails the remainder test, 360 gives row 4, past the end, and
    // -90 gives row -1, so all three fall back to row 0.
    const int row = start.angle / 90;
    // An angle the list does not have shows its first entry.
    form.angle_row =
        start.angle % 90 == 0 && row >= 0 && row < int(std::size(CENTROID_ANGLES)) ? row : 0;
    form.x = OpenLengthBox(start.x, form.units, CENTROID_LENGTHS);
    form.y = OpenLengthBox(start.y, form.units, CENTROID_LENGTHS);
    return form;
}

bool CentroidPositionEnabled(const CentroidForm& form) {
    return form.set;
}

CentroidForm ChooseCentroidPosition(const CentroidForm& form, bool set) {
    CentroidForm next = form;
    next.set = set;
    return Refreshed(next);
}

// The boxes are read from the untouched form, which still has the old units, while next already
// has the new ones; both are needed for each conversion.
CentroidForm SwitchCentroidUnits(const CentroidForm& form, Units units) {
    CentroidForm next = form;
    next.units = DialogUnits(units);
    next.x = SwitchLengthBox(form.x, form.units, next.units, CENTROID_LENGTHS);
    next.y = SwitchLengthBox(form.y, form.units, next.units, CENTROID_LENGTHS);
    return next;
}

// X and Y are read whichever position is chosen, and X comes first, so if both fail only X is
// reported.
ItemAcceptance<CentroidValues, CentroidField> AcceptCentroid(const CentroidForm& form) {
    const LengthBoxReading x = ReadLengthBox(form.x, form.units, CENTROID_LENGTHS,
                                             FieldName(QT_TRANSLATE_NOOP("CDlgCentroid", "X")));
    if (!x.length)
        return {std::nullopt, CentroidField::X, x.message};
    const LengthBoxReading y = ReadLengthBox(form.y, form.units, CENTROID_LENGTHS,
                                             FieldName(QT_TRANSLATE_NOOP("CDlgCentroid", "Y")));
    if (!y.length)
        return {std::nullopt, CentroidField::Y, y.message};
    // A combo box without a current entry reports row -1, which becomes row 0 here rather than an
    // index outside the array.
    const int row = form.angle_row >= 0 && form.angle_row < int(std::size(CENTROID_ANGLES))
                        ? form.angle_row
                        : 0;
    return {CentroidValues{form.set ? 1 : 0, *x.length, *y.length, CENTROID_ANGLES[row]}, {}, {}};
}
