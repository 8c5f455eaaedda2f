// The Text string dialog's rules.

#include "footprint_editor/dialogs/FpTextRules.h"

#include "footprint_editor/dialogs/LengthBoxTable.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Looks the text up under the context "CDlgFpText". Literals passed in are marked with
// QT_TRANSLATE_NOOP under that same context, and the two must match or the translation is not
// found.
std::string Translated(const char* text) {
    return QCoreApplication::translate("CDlgFpText", text).toStdString();
}

/// The list's row of an angle: 0, 90 and 180 have their own, anything else is 270.
int AngleRow(int angle) {
    // Stops one short of the end, so the last row is not compared and serves as the fallback: 90
    // returns row 1, while 270 and 45 both leave the loop for row 3. This relies on 270 staying
    // last in FP_TEXT_ANGLES.
    for (int row = 0; row < int(std::size(FP_TEXT_ANGLES)) - 1; ++row)
        if (FP_TEXT_ANGLES[row] == angle)
            return row;
    return int(std::size(FP_TEXT_ANGLES)) - 1;
}

/// The width set to the default for the height box; unchanged while the height does not read.
FpTextForm WithDefaultWidth(const FpTextForm& form) {
    FpTextForm next = form;
    // The field name is left empty because the message of a failed reading is dropped here; a
    // half-typed height just leaves the width as it was.
    const LengthBoxReading height = ReadLengthBox(form.height, form.units, FP_TEXT_LENGTHS, {});
    if (height.length)
        // Shown as whole mils in MIL; the box keeps the exact default while left alone.
        next.width = OpenLengthBox(DefaultTextStrokeWidth(*height.length), form.units,
                                   LengthStyle::WholeMils);
    return next;
}

} // namespace

FpTextForm OpenFpText(const FpTextSetup& setup, const FpTextMemory& memory) {
    FpTextForm form;
    form.units = DialogUnits(setup.units);
    // Decided once at opening and carried in the form, since RememberFpText needs it after OK,
    // when the setup is no longer at hand.
    form.new_free_text = setup.is_new && !setup.is_value && !setup.has_string;
    form.is_value = setup.is_value;
    form.drag = setup.is_new;
    form.text = setup.has_string ? setup.text : std::string();
    Length height = setup.height;
    Length width = setup.width;
    // The remembered height and width replace those of the setup here; X and Y come from the setup
    // in either case.
    if (form.new_free_text) {
        height = memory.height;
        width = memory.width;
        form.angle_row = 0;
        form.use_default = true;
    } else {
        form.angle_row = AngleRow(setup.angle);
        form.use_default = memory.use_default;
    }
    form.height = OpenLengthBox(height, form.units, FP_TEXT_LENGTHS);
    form.width = OpenLengthBox(width, form.units, FP_TEXT_LENGTHS);
    form.x = OpenLengthBox(setup.x, form.units, FP_TEXT_LENGTHS);
    form.y = OpenLengthBox(setup.y, form.units, FP_TEXT_LENGTHS);
    return form;
}

FpTextControls EnabledFpTextControls(const FpTextForm& form) {
    // Filled in the order of FpTextControls: text, width, position.
    return {!form.is_value, !form.use_default, !form.drag};
}

FpTextForm TypeFpTextHeight(const FpTextForm& form) {
    return form.use_default ? WithDefaultWidth(form) : form;
}

FpTextForm ChooseFpTextWidth(const FpTextForm& form, bool use_default) {
    FpTextForm next = form;
    next.use_default = use_default;
    // Works on `next`, not `form`, so the new choice survives. Going to "Set width" keeps the
    // width already in the box as the starting point.
    return use_default ? WithDefaultWidth(next) : next;
}

FpTextForm ChooseFpTextPlacement(const FpTextForm& form, bool drag) {
    FpTextForm next = form;
    next.drag = drag;
    return next;
}

FpTextForm SwitchFpTextUnits(const FpTextForm& form, Units units) {
    FpTextForm next = form;
    next.units = DialogUnits(units);
    // Reads from `form` in its old units, because `next.units` already holds the new ones; mixing
    // the two up would misread the boxes.
    for (LengthBox FpTextForm::*box :
         {&FpTextForm::height, &FpTextForm::width, &FpTextForm::x, &FpTextForm::y})
        next.*box = SwitchLengthBox(form.*box, form.units, next.units, FP_TEXT_LENGTHS);
    return next;
}

std::optional<std::string> CheckFpTextString(std::string_view text) {
    // Zero length is what counts as empty, so a string of one blank passes.
    if (text.empty())
        return Translated(QT_TRANSLATE_NOOP("CDlgFpText", "Invalid text string."));
    if (text.find('"') != std::string_view::npos)
        return Translated(QT_TRANSLATE_NOOP(
            "CDlgFpText", "Text string can't contain double quotation mark (\")."));
    return std::nullopt;
}

ItemAcceptance<FpTextValues, FpTextField> AcceptFpText(const FpTextForm& form) {
    // The string comes before the boxes, so when both the text and a length are bad, the text is
    // the one reported.
    if (const std::optional<std::string> refused = CheckFpTextString(form.text))
        return {std::nullopt, FpTextField::Text, *refused};
    // A row ties a box of the form to the value it fills, the field to report and the name to
    // show. The names are merely marked for translation here; their context goes to
    // ReadLengthBoxes along with the table.
    static constexpr LengthBoxRow<FpTextForm, FpTextValues, FpTextField> BOXES[] = {
        {&FpTextForm::height, &FpTextValues::height, FpTextField::Height,
         QT_TRANSLATE_NOOP("CDlgFpText", "Uppercase height")},
        {&FpTextForm::width, &FpTextValues::width, FpTextField::Width,
         QT_TRANSLATE_NOOP("CDlgFpText", "Line width")},
        {&FpTextForm::x, &FpTextValues::x, FpTextField::X, QT_TRANSLATE_NOOP("CDlgFpText", "X")},
        {&FpTextForm::y, &FpTextValues::y, FpTextField::Y, QT_TRANSLATE_NOOP("CDlgFpText", "Y")},
    };
    ItemAcceptance<FpTextValues, FpTextField> read =
        ReadLengthBoxes(form, FpTextValues{}, BOXES, FP_TEXT_LENGTHS, "CDlgFpText");
    if (!read.values)
        return read;
    FpTextValues& values = *read.values;
    values.drag = form.drag;
    // A row outside the list, such as the -1 a Qt list reports with nothing chosen, falls back to
    // row 0, an angle of 0, instead of indexing past the array.
    const int row =
        form.angle_row >= 0 && form.angle_row < int(std::size(FP_TEXT_ANGLES)) ? form.angle_row : 0;
    values.angle = FP_TEXT_ANGLES[row];
    values.text = form.text;
    return read;
}

void RememberFpText(FpTextMemory& memory, const FpTextForm& form, const FpTextValues& values) {
    // Editing an existing text or placing the value text must not change what the next new free
    // text starts from.
    if (!form.new_free_text)
        return;
    memory = {values.height, values.width, form.use_default};
}
