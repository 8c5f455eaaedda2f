#pragma once
// The rules of the set trace widths dialog, apart from its window: the via widths that go
// with a trace width in the project's width menu, which controls the check boxes and radio
// buttons enable, and what OK reads. The Add/Edit Net dialog finds its vias the same way.

#include "board_editor/dialogs/MilsField.h"
#include "project/ProjectOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A via pad and hole width pair, nm (0: the project default).
struct ViaWidths {
    Length pad = 0;
    Length hole = 0;
    friend bool operator==(const ViaWidths&, const ViaWidths&) = default;
};

/// The default via of a trace width `w` (nm): none for a negative width, and for one above 0
/// when the menu is empty (nothing to look up); 0 and 0 for 0; else the via of the menu line
/// whose trace width is the first at or above `w`, the first or last line outside the menu's
/// range. The menu's trace widths ascend.
std::optional<ViaWidths> DefaultViaForTraceWidth(std::int64_t w,
                                                 const std::vector<WidthMenuItem>& widths);

/// Where the trace width comes from.
enum class TraceWidthSource { ProjectDefault, Typed };
/// Where the via widths come from.
enum class ViaWidthSource { ProjectDefault, DefaultForTrace, Typed };

/// The check boxes and radio buttons of the dialog.
struct SetTraceWidthsChecks {
    bool modify_trace = true;
    TraceWidthSource trace = TraceWidthSource::Typed;
    bool modify_via = true;
    ViaWidthSource via = ViaWidthSource::Typed;
    bool apply_to_routed = true;
    friend bool operator==(const SetTraceWidthsChecks&, const SetTraceWidthsChecks&) = default;
};

/// Which controls can be used ("Use project default" of the vias always can).
struct SetTraceWidthsEnabled {
    bool trace_default = true;
    bool trace_typed = true;
    bool trace_box = true;
    bool via_for_trace = true;
    bool via_typed = true;
    bool via_boxes = true;
    friend bool operator==(const SetTraceWidthsEnabled&, const SetTraceWidthsEnabled&) = default;
};

/// The checks after a click: vias cannot follow a trace width that is not changed, so they
/// fall back to the project default then.
SetTraceWidthsChecks SettleChecks(SetTraceWidthsChecks checks);
/// The controls that `checks` (settled) enable.
SetTraceWidthsEnabled EnabledControls(const SetTraceWidthsChecks& checks);

/// The widths the dialog starts from, nm (0: none given).
struct StartingWidths {
    Length trace = 0;
    Length via_pad = 0;
    Length via_hole = 0;
};

/// What the dialog shows when it opens: the checks and the three boxes.
struct SetTraceWidthsForm {
    SetTraceWidthsChecks checks;
    MilsField trace;
    MilsField via_pad;
    MilsField via_hole;
};

/// The form for the starting widths: a width above 0 is shown (the via pair only when both
/// are), everything is to be modified and applied, and the vias follow the trace width when
/// none is given.
SetTraceWidthsForm OpenSetTraceWidthsForm(const StartingWidths& start);

/// What OK hands back: a width to leave alone is none; 0 is the project default.
struct TraceWidthsChoice {
    std::optional<Length> trace;
    std::optional<ViaWidths> via;
    bool apply_trace = false; ///< routed segments take the new trace width
    bool apply_via = false;   ///< existing vias take the new via widths
    friend bool operator==(const TraceWidthsChoice&, const TraceWidthsChoice&) = default;
};

/// The box that OK refused.
enum class TraceWidthsBox { Trace, ViaPad, ViaHole };

/// OK: the choice, or the box refused and why.
struct TraceWidthsReading {
    std::optional<TraceWidthsChoice> choice;
    TraceWidthsBox refused = TraceWidthsBox::Trace;
    std::string message;
};

/// The texts of the three boxes on OK.
struct TraceWidthsTexts {
    std::string trace;
    std::string via_pad;
    std::string via_hole;
};

/// Reads OK with the checks settled; only the boxes in use are read, in the order trace, pad,
/// hole (ReadMilsField, negative widths refused with the Add/Edit Net dialog's messages).
TraceWidthsReading ReadSetTraceWidths(const SetTraceWidthsForm& form,
                                      const TraceWidthsTexts& texts);

/// The refusal of a negative width in a box: "illegal trace width", "illegal via width" or
/// "illegal via hole width".
std::string NegativeWidthMessage(TraceWidthsBox box);
