// The rules of the trace and via width dialog.

#include "board_editor/dialogs/SegmentWidthRules.h"

#include "foundation/text/NumberText.h"

#include <charconv>
#include <cstdint>

namespace {

/// A box's text as nm, truncated; 0 for text that is no length.
Length ReadWidth(std::string_view text) {
    return static_cast<Length>(text_to_length(text, MIL, true));
}

} // namespace

// The division truncates, so a fraction of a mil is not shown: a width of 10.5 mils gives "10". A
// nonzero width below one mil gives "0", since only an exact 0 is blank.
std::string WidthInMils(Length width) {
    return width ? std::to_string(width / NM_PER_MIL) : std::string();
}

SegmentWidthForm OpenSegmentWidthForm(const SegmentWidthInput& input) {
    SegmentWidthForm form;
    switch (input.target) {
    case WidthTarget::Segment:
        form.scope = WidthScope::Segment;
        break;
    case WidthTarget::Trace:
        form.scope = WidthScope::Trace;
        break;
    case WidthTarget::Net:
        form.scope = WidthScope::Net;
        form.set_net_default = true;
        break;
    }
    form.trace = WidthInMils(input.trace_w);
    form.via_pad = WidthInMils(input.via_w);
    form.via_hole = WidthInMils(input.via_hole_w);
    return form;
}

std::optional<WidthMenuItem> ViasForTypedWidth(std::span<const WidthMenuItem> widths,
                                               std::string_view typed) {
    // std::from_chars does not skip leading blanks, so they are removed first; " 12" would
    // otherwise read as no number.
    while (!typed.empty() && typed.front() == ' ')
        typed.remove_prefix(1);
    int mils = 0;
    // The result code is not needed: text without a number, or one too large for int, leaves mils
    // at 0, which the next test rejects. Parsing stops at the first character that is no digit, so
    // "12.7" looks up 12.
    std::from_chars(typed.data(), typed.data() + typed.size(), mils);
    if (mils <= 0 || widths.empty())
        return std::nullopt;
    const std::int64_t w = std::int64_t{mils} * NM_PER_MIL;
    // Starting at the last line covers a width beyond them all. With trace widths of 10, 20 and 50
    // mils, 12 stops at 20, 20 also stops at 20, and 80 keeps 50.
    std::size_t entry = widths.size() - 1;
    for (std::size_t i = 0; i < widths.size(); ++i)
        if (w <= widths[i].trace_w) {
            entry = i;
            break;
        }
    if (widths[entry].via_w == 0)
        return std::nullopt;
    return widths[entry];
}

std::variant<SegmentWidthChoice, WidthProblem> ReadSegmentWidthForm(const SegmentWidthForm& form) {
    SegmentWidthChoice choice;
    choice.modify = form.modify;
    choice.trace_w = ReadWidth(form.trace);
    choice.via_w = ReadWidth(form.via_pad);
    choice.via_hole_w = ReadWidth(form.via_hole);
    if (form.modify != WidthModify::ViasOnly && choice.trace_w <= 0)
        return WidthProblem::TraceWidth;
    // "Modify via widths only" always sets the via widths.
    const bool vias_typed = form.set_via_widths || form.modify == WidthModify::ViasOnly;
    // Via widths that were not typed skip these checks but still travel in the choice, so
    // WidthsToApply has to test them again.
    if (form.modify != WidthModify::TraceOnly && vias_typed) {
        if (choice.via_w <= 0)
            return WidthProblem::ViaWidth;
        if (choice.via_hole_w <= 0)
            return WidthProblem::HoleWidth;
        // Equal sizes are refused too: a 20 mil hole needs a pad above 20.
        if (choice.via_hole_w >= choice.via_w)
            return WidthProblem::HoleTooLarge;
    }
    choice.set_net_default = form.set_net_default;
    choice.scope = form.scope;
    return choice;
}

WidthChange WidthsToApply(const SegmentWidthChoice& choice) {
    WidthChange change{choice.trace_w, choice.via_w, choice.via_hole_w};
    if (choice.modify == WidthModify::ViasOnly)
        change.trace_w = 0;
    if (choice.modify == WidthModify::TraceOnly) {
        change.via_w = 0;
        change.via_hole_w = 0;
    }
    // Vias taken from the width menu may be blank or nonsense: never a hole without a pad.
    if (change.via_w <= 0 || change.via_hole_w <= 0 || change.via_hole_w >= change.via_w) {
        // Pad and hole are dropped as a pair, while the trace width still applies: trace 10, pad
        // 30, hole 30 becomes 10, 0, 0.
        change.via_w = 0;
        change.via_hole_w = 0;
    }
    return change;
}
