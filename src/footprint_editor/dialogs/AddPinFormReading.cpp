// Reading the Add/Edit Pin dialog's form into its values and showing them again: a length box
// whose text the user has not changed keeps the nanometres it was shown for.

#include "footprint_editor/dialogs/AddPinRulesInternal.h"

#include "footprint_editor/dialogs/ItemLengthRules.h"

#include <algorithm>

namespace add_pin_rules {

namespace {

/// The bottom pads and connection become the top ones.
void CopyTopToBottom(PinDialogValues& values) {
    values.pads[PIN_BOTTOM_COPPER] = values.pads[PIN_TOP_COPPER];
    values.pads[PIN_BOTTOM_MASK] = values.pads[PIN_TOP_MASK];
    values.pads[PIN_BOTTOM_PASTE] = values.pads[PIN_TOP_PASTE];
    values.connections[PIN_GROUP_BOTTOM] = values.connections[PIN_GROUP_TOP];
}

template <class Values> auto& BoxLength(Values& values, PinBox box) {
    switch (box) {
    case BOX_HOLE:
        return values.hole;
    case BOX_SPACING:
        return values.spacing;
    case BOX_X:
        return values.x;
    case BOX_Y:
        return values.y;
    default:
        break;
    }
    auto& pad = values.pads[(box - BOX_FIRST_PAD) / 3];
    switch (PadDimension((box - BOX_FIRST_PAD) % 3)) {
    case PadDimension::Width:
        return pad.width;
    case PadDimension::Length:
        return pad.length;
    case PadDimension::Radius:
        break;
    }
    return pad.radius;
}

/// Reads the boxes of one form against the texts they were shown with: an untouched box gives
/// the value it was shown for, a changed one its text. Refused boxes give their old value and
/// are listed in the order they were read.
class BoxReader {
public:
    BoxReader(const PinDialogState& state, const PinForm& now) : m_state(state), m_now(now) {}

    Length operator()(PinBox box) {
        const Length before = BoxLength(m_state.values, box);
        if (m_now.boxes[box] == m_state.shown[box])
            return before;
        m_changed[box] = true;
        if (const std::optional<Length> length =
                ReadTypedLength(m_now.boxes[box], m_state.form.units))
            return *length;
        if (std::find(refused.begin(), refused.end(), box) == refused.end())
            refused.push_back(box);
        return before;
    }

    PinPadValues Pad(PinPadLayer layer, int shape_index) {
        PinPadValues values;
        values.shape = ShapeOfIndex(layer, shape_index);
        values.width = (*this)(PadBox(layer, PadDimension::Width));
        values.length = (*this)(PadBox(layer, PadDimension::Length));
        values.radius = (*this)(PadBox(layer, PadDimension::Radius));
        // The pin's own two reaches stay only as long as its length does.
        if (!m_changed[PadBox(layer, PadDimension::Length)])
            values.left_extent = m_state.values.pads[layer].left_extent;
        return values;
    }

    std::vector<PinBox> refused;

private:
    const PinDialogState& m_state;
    const PinForm& m_now;
    std::array<bool, PIN_BOX_COUNT> m_changed{};
};

} // namespace

PinReading ReadPinForm(const PinDialogState& state, const PinForm& now, const CShape& fp) {
    PinDialogValues values = state.values;
    BoxReader read(state, now);
    values.name = now.name;
    values.same_as = now.same_as;
    values.same_as_pin = now.same_as_pin;
    const bool copy_pin = now.same_as && now.same_as_pin && *now.same_as_pin >= 0 &&
                          *now.same_as_pin < fp.GetNumPins();
    values.same_as_top = now.same_as_top;
    if (copy_pin) {
        TakePadStack(values, fp.pins[std::size_t(*now.same_as_pin)]);
    } else {
        values.hole = read(BOX_HOLE);
        values.kind = now.kind;
        values.vertical = now.vertical;
        const bool bottom_as_top = now.same_as_top && now.kind == PinKind::ThroughHole;
        for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer)
            if (!bottom_as_top || layer < PIN_BOTTOM_COPPER)
                values.pads[layer] = read.Pad(PinPadLayer(layer), now.shape_index[layer]);
        for (int group = 0; group < PIN_PAD_GROUPS; ++group)
            values.connections[group] = AreaConnection(std::clamp(now.connection[group], 0, 3));
        if (bottom_as_top)
            CopyTopToBottom(values);
    }
    values.x = read(BOX_X);
    values.y = read(BOX_Y);
    values.spacing = read(BOX_SPACING);
    // A through-hole pin shows its centre; the anchors chosen before stay for other kinds.
    if (values.kind != PinKind::ThroughHole) {
        values.x_anchor = now.x_anchor;
        values.y_anchor = now.y_anchor;
    }
    values.row_direction = now.row_direction;
    values.drag = now.drag;
    return {std::move(values), std::move(read.refused)};
}

void ShowPinValues(PinDialogState& state, const std::vector<PinBox>& refused) {
    const PinDialogValues& values = state.values;
    PinForm& form = state.form;
    form.kind = values.kind;
    form.vertical = values.vertical;
    for (int layer = 0; layer < PIN_PAD_LAYERS; ++layer)
        form.shape_index[layer] = IndexOfShape(PinPadLayer(layer), values.pads[layer].shape);
    for (int group = 0; group < PIN_PAD_GROUPS; ++group)
        form.connection[group] = int(values.connections[group]);
    form.same_as_top = values.same_as_top;
    const bool through_hole = values.kind == PinKind::ThroughHole;
    form.x_anchor = through_hole ? XAnchor::Center : values.x_anchor;
    form.y_anchor = through_hole ? YAnchor::Middle : values.y_anchor;
    for (int box = 0; box < PIN_BOX_COUNT; ++box) {
        state.shown[box] = PinLengthText(BoxLength(values, PinBox(box)), form.units);
        if (std::find(refused.begin(), refused.end(), PinBox(box)) == refused.end())
            form.boxes[box] = state.shown[box];
    }
}

} // namespace add_pin_rules
