// The rules of the set trace widths dialog.

#include "board_editor/dialogs/SetTraceWidthsRules.h"

#include <QCoreApplication>

#include <array>

std::optional<ViaWidths> DefaultViaForTraceWidth(std::int64_t w,
                                                 const std::vector<WidthMenuItem>& widths) {
    if (w < 0)
        return std::nullopt;
    // This comes before the empty-menu test, so 0 gives the project default pair even when there
    // is no menu.
    if (w == 0)
        return ViaWidths{};
    if (widths.empty())
        return std::nullopt;
    const auto via_of = [](const WidthMenuItem& item) {
        return ViaWidths{item.via_w, item.via_hole_w};
    };
    // The two ends are settled first, so the loop only has to find neighbours around w. With trace
    // widths of 10, 20 and 50 mils, 5 takes the first via, 60 the last, and both 12 and 20 take
    // the via of the 20 line.
    if (w <= widths.front().trace_w)
        return via_of(widths.front());
    if (w >= widths.back().trace_w)
        return via_of(widths.back());
    for (std::size_t i = 1; i < widths.size(); ++i)
        if (widths[i - 1].trace_w < w && w <= widths[i].trace_w)
            return via_of(widths[i]);
    // Not reached: between a first width below `w` and a last one above it, some pair
    // of neighbours climbs across `w`.
    return ViaWidths{};
}

SetTraceWidthsChecks SettleChecks(SetTraceWidthsChecks checks) {
    if (checks.via == ViaWidthSource::DefaultForTrace && !checks.modify_trace)
        checks.via = ViaWidthSource::ProjectDefault;
    return checks;
}

SetTraceWidthsEnabled EnabledControls(const SetTraceWidthsChecks& checks) {
    SetTraceWidthsEnabled enabled;
    enabled.trace_default = checks.modify_trace;
    enabled.trace_typed = checks.modify_trace;
    enabled.trace_box = checks.modify_trace && checks.trace != TraceWidthSource::ProjectDefault;
    enabled.via_for_trace = checks.modify_trace && checks.modify_via;
    enabled.via_typed = checks.modify_via;
    enabled.via_boxes = checks.modify_via && checks.via == ViaWidthSource::Typed;
    return enabled;
}

SetTraceWidthsForm OpenSetTraceWidthsForm(const StartingWidths& start) {
    SetTraceWidthsForm form;
    if (start.trace > 0)
        form.trace = MilsField::Of(start.trace);
    // A pad without a hole, or the reverse, leaves both boxes at their default field.
    if (start.via_pad > 0 && start.via_hole > 0) {
        form.via_pad = MilsField::Of(start.via_pad);
        form.via_hole = MilsField::Of(start.via_hole);
    }
    // Following the trace width survives SettleChecks here, because a new form starts with
    // modify_trace set.
    form.checks.via = start.trace <= 0 ? ViaWidthSource::DefaultForTrace : ViaWidthSource::Typed;
    form.checks = SettleChecks(form.checks);
    return form;
}

std::string NegativeWidthMessage(TraceWidthsBox box) {
    // The messages are indexed by TraceWidthsBox, so their order must stay that of the enum.
    static constexpr std::array<const char*, 3> MESSAGES{
        QT_TRANSLATE_NOOP("NetWidths", "illegal trace width"),
        QT_TRANSLATE_NOOP("NetWidths", "illegal via width"),
        QT_TRANSLATE_NOOP("NetWidths", "illegal via hole width"),
    };
    return QCoreApplication::translate("NetWidths", MESSAGES[static_cast<std::size_t>(box)])
        .toStdString();
}

TraceWidthsReading ReadSetTraceWidths(const SetTraceWidthsForm& form,
                                      const TraceWidthsTexts& texts) {
    // Settling again costs nothing on settled checks and covers a caller that passes a form whose
    // checks are not.
    const SetTraceWidthsChecks checks = SettleChecks(form.checks);
    TraceWidthsChoice choice;
    // Returns the refusal, or none when the box was accepted; only then is `width` written.
    const auto read = [](const MilsField& field, const std::string& text, TraceWidthsBox box,
                         std::optional<Length>& width) -> std::optional<TraceWidthsReading> {
        MilsReading reading = ReadMilsField(field, text, NegativeWidthMessage(box));
        if (!reading.nm)
            return TraceWidthsReading{std::nullopt, box, std::move(reading.message)};
        width = reading.nm;
        return std::nullopt;
    };
    if (checks.modify_trace) {
        // 0 asks for the project default, while an unset trace means the nets keep their width.
        if (checks.trace == TraceWidthSource::ProjectDefault)
            choice.trace = 0;
        else if (auto refused = read(form.trace, texts.trace, TraceWidthsBox::Trace, choice.trace))
            return std::move(*refused);
    }
    if (checks.modify_via) {
        if (checks.via == ViaWidthSource::ProjectDefault) {
            choice.via = ViaWidths{};
        } else {
            // Vias that follow the trace width are read here too, from the boxes LookUpVia filled,
            // although those are disabled. Both must be accepted before choice.via is set, so a
            // refused hole never leaves half a pair.
            std::optional<Length> pad;
            std::optional<Length> hole;
            if (auto refused = read(form.via_pad, texts.via_pad, TraceWidthsBox::ViaPad, pad))
                return std::move(*refused);
            if (auto refused = read(form.via_hole, texts.via_hole, TraceWidthsBox::ViaHole, hole))
                return std::move(*refused);
            choice.via = ViaWidths{*pad, *hole};
        }
    }
    // Routed copper changes only for a group that is itself modified: with "apply" set and only
    // the vias modified, apply_trace is false and apply_via true.
    choice.apply_trace = checks.apply_to_routed && checks.modify_trace;
    choice.apply_via = checks.apply_to_routed && checks.modify_via;
    // With a choice present, the box named here has no meaning; callers test the choice first.
    return {choice, TraceWidthsBox::Trace, {}};
}
