// What OK of the Add/Edit Pin dialog does: reads and checks the form, then changes the
// footprint's pins (the new pin or row, and the other pins that take its pad stack).

#include "footprint_editor/dialogs/AddPinRules.h"

#include "footprint_editor/dialogs/AddPinRulesInternal.h"
#include "foundation/text/Names.h"
#include "foundation/text/NumberText.h"
#include "model/footprints/EditShape.h"
#include "platform/Prompter.h"
#include "ui/LengthField.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace add_pin_rules;

namespace {

/// The pin's position from the typed X and Y and what they give of the pad: an edge of the
/// copper pad of an SMT pin's side, or the centre.
Point AnchoredPosition(const PinDialogValues& v, const padstack& ps) {
    // A through-hole pin sits exactly where it was typed; the two anchors are not looked at.
    if (v.kind == PinKind::ThroughHole)
        return {v.x, v.y};
    // A scratch footprint holding this one pad stack lets GetPadBounds work out the pad's extent,
    // so that the rules for each pad shape need not be repeated here.
    CShape probe;
    probe.pins.push_back(ps);
    // With the pin at the origin, the edges of the bounds are offsets from the pin's own position.
    probe.pins.back().x = probe.pins.back().y = 0;
    const Rect reach = probe.GetPadBounds(0);
    // The difference is taken in 64 bits and clamped, because a typed value near the limit of
    // Length minus an offset of the other sign would overflow.
    auto at = [](Length typed, Length offset) {
        return Length(std::clamp<std::int64_t>(std::int64_t{typed} - offset,
                                               std::numeric_limits<Length>::min(),
                                               std::numeric_limits<Length>::max()));
    };
    // Typed X names the chosen edge, so the offset of that edge is taken away to get the pin. With
    // the left anchor, X typed as 100 and a left edge at -30, the pin goes to 100 - (-30) = 130
    // and its left edge lands on 100.
    const Length dx = v.x_anchor == XAnchor::Left    ? reach.left
                      : v.x_anchor == XAnchor::Right ? reach.right
                                                     : 0;
    const Length dy = v.y_anchor == YAnchor::Top      ? reach.top
                      : v.y_anchor == YAnchor::Bottom ? reach.bottom
                                                      : 0;
    return {at(v.x, dx), at(v.y, dy)};
}

// True when the new stack has no hole and lacks copper on a side where the pin has some. For a pin
// with bottom copper and a new stack with top copper alone, the missing bottom shape gives true,
// and the caller then puts the new top pads on the bottom.
bool SwapsSides(const padstack& pin, const padstack& ps) {
    return ps.hole == 0 &&
           ((ps.top.shape == PadShape::NONE && pin.top.shape != PadShape::NONE) ||
            (ps.bottom.shape == PadShape::NONE && pin.bottom.shape != PadShape::NONE));
}

/// "Also apply to pins": the chosen pins take the new pad stack, on their own side when the
/// user asks for that.
void ApplyToOtherPins(CShape& fp, const PinDialogState& state, const std::vector<int>& chosen,
                      const padstack& ps, Prompter& prompter) {
    std::vector<int> pins;
    // Indexes outside the footprint are dropped. So is the edited pin, since AcceptPinDialog
    // erases it and inserts its replacement with the new stack anyway.
    for (int pin : chosen)
        if (pin >= 0 && pin < fp.GetNumPins() &&
            !(state.mode == AddPinMode::Edit && pin == state.pin))
            pins.push_back(pin);
    if (pins.empty())
        return;
    // Pins with a hole do not count here: the question is about SMT pads, and it is asked just
    // when the chosen ones have copper on both sides between them.
    bool any_top = false, any_bottom = false;
    for (int pin : pins) {
        const padstack& p = fp.pins[std::size_t(pin)];
        if (p.hole == 0) {
            any_top = any_top || p.top.shape != PadShape::NONE;
            any_bottom = any_bottom || p.bottom.shape != PadShape::NONE;
        }
    }
    // Without the question this stays false, and the pins take the new stack with its sides as
    // they are. Chosen pins that all lie on the bottom therefore move to the top when the new pad
    // is a top one.
    bool preserve = false;
    if (any_top && any_bottom)
        preserve =
            prompter.Ask(PinDialogText::tr("You are applying new pad parameters to SMT pads\n"
                                           "on both top and bottom layers.\n\n"
                                           "Click YES to preserve the layers of these pads,\n"
                                           "or NO to set them all to the layer of the new pad")
                             .toStdString(),
                         PromptButtons::YesNo) == PromptAnswer::Yes;
    for (int pin : pins) {
        padstack& p = fp.pins[std::size_t(pin)];
        // Decided before the assignments below, because SwapsSides reads the pin's old shapes and
        // they are about to be overwritten.
        const bool swap = preserve && SwapsSides(p, ps);
        // Name, x and y are not assigned, so the pin keeps its name and place. Copper, mask and
        // paste change sides together, or the mask opening would end up opposite its pad.
        p.angle = ps.angle;
        p.hole = ps.hole;
        p.inner = ps.inner;
        p.top = swap ? ps.bottom : ps.top;
        p.top_mask = swap ? ps.bottom_mask : ps.top_mask;
        p.top_paste = swap ? ps.bottom_paste : ps.top_paste;
        p.bottom = swap ? ps.top : ps.bottom;
        p.bottom_mask = swap ? ps.top_mask : ps.bottom_mask;
        p.bottom_paste = swap ? ps.top_paste : ps.bottom_paste;
    }
}

/// Inserts the new pin or row at `index`, making room for each numbered name first.
void InsertPins(CShape& fp, int index, padstack ps, const PinDialogValues& v, const PinName& name) {
    // A single pin keeps the name just as it was typed, while the names of a row are built from
    // prefix and number. A name without a number has number < 0 and needs no shift.
    if (v.pin_count <= 1) {
        if (name.number >= 0)
            fp.ShiftPinNames(name.prefix, name.number);
        ps.name = v.name;
        fp.pins.insert(fp.pins.begin() + index, std::move(ps));
        return;
    }
    for (int k = 0; k < v.pin_count; ++k) {
        // For A5 with a count of 3 and an increment of 2 the numbers are 5, 7 and 9, inserted at
        // index, index + 1 and index + 2. The cast back to int loses nothing: CheckPinDialog has
        // refused a row whose last number leaves the range of int, and the others lie between the
        // first and the last.
        const int number = int(std::int64_t{name.number} + std::int64_t{k} * v.increment);
        padstack pin = ps;
        pin.name = NumberedName(name, number);
        // Called before the insertion, so that the new pin is not among those whose names may be
        // shifted.
        fp.ShiftPinNames(name.prefix, number);
        fp.pins.insert(fp.pins.begin() + index + k, std::move(pin));
        const std::int64_t step = v.spacing;
        // ps carries the running position of the row. It moves after the insertion, so the first
        // pin stands at the position asked for and pin k at k spacings from it, as long as the
        // clamp does not take hold.
        Length& along = v.row_direction == RowDirection::Vertical ? ps.y : ps.x;
        along = Length(std::clamp<std::int64_t>(along + step, std::numeric_limits<Length>::min(),
                                                std::numeric_limits<Length>::max()));
    }
}

/// "# of pins" or "increment" as a whole number.
std::optional<int> ReadCount(const std::string& text) {
    return read_leading_int(text);
}

// The limits are those of int, the type ReadCount returns. Zero and negative values pass this
// stage.
std::string CountRangeMessage() {
    return PinDialogText::tr("Please enter a whole number between %1 and %2.")
        .arg(std::numeric_limits<int>::min())
        .arg(std::numeric_limits<int>::max())
        .toStdString();
}

} // namespace

// The work has two halves. Up to CheckPinDialog it may return without a result, with the place
// where the focus should go; from Undraw on it changes the pins and has no way to refuse, so a
// failing check has to come before that point.
PinAcceptance AcceptPinDialog(CEditShape& fp, const PinDialogState& state, const PinForm& now,
                              Prompter& prompter) {
    PinReading reading = ReadPinForm(state, now, fp);
    if (!reading.refused.empty()) {
        prompter.Message(LengthRangeMessage(state.form.units));
        return {std::nullopt, FocusBox(reading.refused.front())};
    }
    PinDialogValues v = std::move(reading.values);
    // PinCountChoice::Neither takes this branch too, so both texts must be readable then. With
    // Single they are ignored, and unreadable text in them does not stop OK.
    if (now.count_choice != PinCountChoice::Single) {
        const std::optional<int> count = ReadCount(now.pin_count);
        if (!count) {
            prompter.Message(CountRangeMessage());
            return {std::nullopt, {PinFocus::PinCount}};
        }
        const std::optional<int> increment = ReadCount(now.increment);
        if (!increment) {
            prompter.Message(CountRangeMessage());
            return {std::nullopt, {PinFocus::Increment}};
        }
        v.pin_count = *count;
        v.increment = *increment;
    } else {
        v.pin_count = 1;
    }
    if (std::optional<Refusal> refusal = CheckPinDialog(fp, state, v, prompter)) {
        // An empty message means that the user has just answered a question with Cancel, so there
        // is nothing more to tell; the focus still moves.
        if (!refusal->message.empty())
            prompter.Message(refusal->message);
        return {std::nullopt, refusal->focus};
    }
    // The optional can be dereferenced unchecked because CheckPinDialog refuses a name that
    // split_pin_name cannot split.
    const PinName name = *split_pin_name(v.name);

    fp.Undraw();
    padstack ps = NewPadStack(v);
    const Point at = AnchoredPosition(v, ps);
    ps.x = at.x;
    ps.y = at.y;
    // This must come before the erase and the insertion below: also_apply holds pin indexes, and
    // both steps move the pins behind the place they touch.
    ApplyToOtherPins(fp, state, now.also_apply, ps, prompter);
    int index = std::clamp(state.pin, 0, fp.GetNumPins());
    // The edited pin is replaced, not altered. It has to go before InsertPins shifts names, or its
    // old entry would count as an existing pin holding the name.
    if (state.mode == AddPinMode::Edit && index < fp.GetNumPins())
        fp.pins.erase(fp.pins.begin() + index);
    // After the last pin is erased the index equals the number of pins, and the insertion becomes
    // an append.
    index = std::min(index, fp.GetNumPins());
    InsertPins(fp, index, std::move(ps), v, name);
    // A count of 0 or less still inserts the one pin typed.
    const int inserted = state.mode == AddPinMode::Edit ? 1 : std::max(v.pin_count, 1);
    return {AddPinResult{index, inserted, v.drag}, {}};
}
