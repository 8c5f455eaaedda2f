// The Add/Edit Pin dialog's form: the pins in the order of their names, the shape lists, the
// form when the dialog opens, which controls can be used and what each choice does to it.

#include "footprint_editor/dialogs/AddPinRules.h"

#include "footprint_editor/dialogs/AddPinRulesInternal.h"
#include "foundation/text/NumberText.h"

#include <algorithm>

using namespace add_pin_rules;

namespace {

// The shape lists rely on the codes running from 0 to this one; mask and paste lists are one entry
// longer because of their leading default.
constexpr int LAST_SHAPE_CODE = int(PadShape::OCTAGON);

bool HasLength(PadShape shape) {
    return shape == PadShape::RECT || shape == PadShape::RRECT || shape == PadShape::OVAL;
}

} // namespace

// "2" gives 2, "10" gives 1 * 40 + 0 = 40 and "A1" gives 10 * 40 + 1 = 401. Different names can
// share a key: "a1" and "A1", or "1" and "01". Keys are exact up to nine characters; beyond that a
// double may round them together.
double PinNameKey(std::string_view name) {
    double key = 0.0;
    for (const char c : name) {
        int digit = 39;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'z')
            digit = 10 + (c - 'a');
        else if (c >= 'A' && c <= 'Z')
            digit = 10 + (c - 'A');
        key = key * 40.0 + digit;
    }
    return key;
}

std::vector<int> SortedPins(const CShape& fp) {
    std::vector<std::pair<double, int>> keyed;
    for (int i = 0; i < fp.GetNumPins(); ++i)
        keyed.emplace_back(PinNameKey(fp.pins[std::size_t(i)].name), i);
    // Stable, because names with equal keys must stay in pin order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> pins;
    for (const auto& entry : keyed)
        pins.push_back(entry.second);
    return pins;
}

// Index 3 is code 3 in a copper list but code 2 in a mask or paste list. An index outside the list
// falls back to NONE for copper and DEFAULT for mask and paste.
PadShape ShapeOfIndex(PinPadLayer layer, int index) {
    if (IsMaskOrPaste(layer)) {
        if (index <= 0 || index > LAST_SHAPE_CODE + 1)
            return PadShape::DEFAULT;
        return PadShape(index - 1);
    }
    return index < 0 || index > LAST_SHAPE_CODE ? PadShape::NONE : PadShape(index);
}

// The inverse of ShapeOfIndex; a code outside the list selects entry 0.
int IndexOfShape(PinPadLayer layer, PadShape shape) {
    const int code = int(shape);
    const bool known = code >= 0 && code <= LAST_SHAPE_CODE;
    if (IsMaskOrPaste(layer))
        return known ? code + 1 : 0;
    return known ? code : 0;
}

// The text can lose precision: 1000000 nm is about 39.37 mils and shows as 39, which would read
// back as 990600 nm. That is why ReadPinForm compares texts before it converts any.
std::string PinLengthText(Length length, Units units) {
    return length_to_text(length, units == MIL ? MIL : MM, false, false, UnitSpacing::Joined,
                          units == MIL ? 0 : 4, true);
}

PinDialogState OpenPinDialog(const CShape& fp, const AddPinRequest& request) {
    PinDialogState state;
    state.mode = request.mode;
    state.has_pins = fp.GetNumPins() > 0;
    state.form.units = request.units == MIL ? MIL : MM;
    // Box and shown text start out equal, so the first read takes each box as untouched and keeps
    // its value.
    for (int box = 0; box < PIN_BOX_COUNT; ++box)
        state.shown[box] = state.form.boxes[box] = PinLengthText(0, state.form.units);
    PinForm form = state.form;
    if (request.mode == AddPinMode::Edit) {
        state.pin = request.pin;
        // Throws for a pin outside the footprint before any of its data is used.
        const padstack& pin = fp.pins.at(std::size_t(request.pin));
        form.name = pin.name;
        form.same_as_pin = request.pin;
        form.count_choice = PinCountChoice::Neither;
        form.drag = false;
        // The refresh must come before TakePadStack: it reads kind, shapes and connections from
        // the still default form and would overwrite the pin's own. The pin is only preselected in
        // the list; same_as stays false, so nothing is copied from it here.
        state = RefreshPinDialog(state, form, fp);
        TakePadStack(state.values, pin);
        state.values.x = pin.x;
        state.values.y = pin.y;
        // Checked only when there is a hole and all three bottom pads equal their top
        // counterparts.
        state.values.same_as_top = pin.hole != 0 && pin.bottom == pin.top &&
                                   pin.bottom_mask == pin.top_mask &&
                                   pin.bottom_paste == pin.top_paste;
        ShowPinValues(state, {});
        return state;
    }
    // New pins go after the last one; a footprint with 8 pins proposes the name "9".
    state.pin = fp.GetNumPins();
    form.name = std::to_string(fp.GetNumPins() + 1);
    // With same_as set, the refresh below copies the pad stack of the first pin by name straight
    // away.
    if (state.has_pins) {
        form.same_as_pin = SortedPins(fp).front();
        form.same_as = true;
    }
    form.drag = true;
    return RefreshPinDialog(state, form, fp);
}

// Looks only at the form, never at the values, so the form must already hold the current choices.
PinControls EnabledPinControls(const PinDialogState& state) {
    const PinForm& form = state.form;
    PinControls c;
    c.pin_count_choice = state.mode == AddPinMode::Add;
    c.pin_count = c.row = form.count_choice == PinCountChoice::Row;
    c.same_as = state.mode == AddPinMode::Edit || state.has_pins;
    c.same_as_list = c.same_as && form.same_as;
    // While another pin's pad stack is copied, all controls of the pad stack are locked.
    const bool free = !form.same_as;
    const bool through_hole = form.kind == PinKind::ThroughHole;
    c.kind = free;
    c.hole = free && through_hole;
    c.same_as_top = free && through_hole;
    // "Same as top pad" locks the bottom group only for a through-hole pin; left checked on an
    // SmtBottom pin, it has no effect here.
    const std::array<bool, PIN_PAD_GROUPS> group{free && OnTop(form.kind), free && through_hole,
                                                 free && OnBottom(form.kind) &&
                                                     !(through_hole && form.same_as_top)};
    c.connection = group;
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer) {
        const PinPadLayer l = PinPadLayer(layer);
        const bool on = group[GroupOf(l)];
        const PadShape shape = ShapeOfIndex(l, form.shape_index[layer]);
        c.shape[layer] = on;
        // NONE and DEFAULT take no sizes of their own; of the other shapes, those without a length
        // use the width alone.
        c.boxes[PadBox(l, PadDimension::Width)] =
            on && shape != PadShape::NONE && shape != PadShape::DEFAULT;
        c.boxes[PadBox(l, PadDimension::Length)] = on && HasLength(shape);
        c.boxes[PadBox(l, PadDimension::Radius)] = on && shape == PadShape::RRECT;
    }
    c.boxes[BOX_HOLE] = c.hole;
    c.boxes[BOX_SPACING] = c.row;
    c.position = c.boxes[BOX_X] = c.boxes[BOX_Y] = !form.drag;
    // A through-hole pin is placed by its centre, so its anchors stay locked even when the
    // position is typed.
    c.anchors = !form.drag && !through_hole;
    return c;
}

PinDialogState RefreshPinDialog(const PinDialogState& state, const PinForm& now, const CShape& fp) {
    PinReading reading = ReadPinForm(state, now, fp);
    PinDialogState next = state;
    next.form = now;
    // The boxes were read in the state's units, so these stay even if the form names others;
    // SwitchPinUnits is the way to change them.
    next.form.units = state.form.units;
    next.values = std::move(reading.values);
    ShowPinValues(next, reading.refused);
    return next;
}

PinDialogState SwitchPinUnits(const PinDialogState& state, const PinForm& now, Units units,
                              const CShape& fp) {
    // Must run on the old state: ReadPinForm converts changed texts with state.form.units, so a
    // typed 100 is still taken in the units it was typed in.
    PinReading reading = ReadPinForm(state, now, fp);
    PinDialogState next = state;
    next.form = now;
    next.form.units = units == MIL ? MIL : MM;
    next.values = std::move(reading.values);
    // A refused box keeps its typed text while its shown text moves to the new units, so the next
    // read tries it again, in those units.
    ShowPinValues(next, reading.refused);
    return next;
}

// Reads no boxes: the shown texts and values stay as they were, so lengths typed so far still
// count as changed at the next read.
PinDialogState ChoosePinCount(const PinDialogState& state, const PinForm& now, bool row) {
    PinDialogState next = state;
    next.form = now;
    next.form.count_choice = row ? PinCountChoice::Row : PinCountChoice::Single;
    next.form.pin_count = next.form.increment = "1";
    return next;
}

PinDialogState ChoosePlacement(const PinDialogState& state, const PinForm& now, bool drag) {
    PinDialogState next = state;
    next.form = now;
    // Set in both places because no read follows here that would carry the choice from the form
    // into the values.
    next.form.drag = next.values.drag = drag;
    return next;
}

// Moves texts only. For a through-hole pin with "Same as top pad", ReadPinForm skips the bottom
// boxes and copies the top values, so these texts just keep the display in step while typing.
PinForm CopyTopPadTexts(PinForm form) {
    constexpr std::pair<PinPadLayer, PinPadLayer> PAIRS[] = {{PIN_TOP_COPPER, PIN_BOTTOM_COPPER},
                                                             {PIN_TOP_MASK, PIN_BOTTOM_MASK},
                                                             {PIN_TOP_PASTE, PIN_BOTTOM_PASTE}};
    for (const auto& [top, bottom] : PAIRS)
        for (PadDimension d : {PadDimension::Width, PadDimension::Length, PadDimension::Radius})
            form.boxes[PadBox(bottom, d)] = form.boxes[PadBox(top, d)];
    return form;
}
