#pragma once
// The rules of the trace and via width dialog, apart from its window. The dialog shows
// widths in whole mils; what the user types is read as a length (mils unless a unit word
// follows) and checked before anything reaches the board.

#include "foundation/text/Units.h"
#include "project/ProjectOptions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What the dialog changes; the values are those the dialog has always returned.
enum class WidthModify : int { TraceAndVias = 1, TraceOnly = 2, ViasOnly = 3 };
/// Which routed traces take the widths: none, the segment, its connection or its net.
enum class WidthScope : int { None = 0, Segment = 1, Trace = 2, Net = 3 };
/// What the dialog was opened for: the scopes it offers follow from it.
enum class WidthTarget : int { Segment = 0, Trace = 1, Net = 2 };

/// What the opener gives: the project's width menu (ascending trace widths) and the widths
/// shown at first, nm (0: none shown).
struct SegmentWidthInput {
    WidthTarget target = WidthTarget::Segment;
    std::vector<WidthMenuItem> widths;
    Length trace_w = 0;
    Length via_w = 0;
    Length via_hole_w = 0;
};

/// The dialog's fields as the user leaves them.
struct SegmentWidthForm {
    WidthModify modify = WidthModify::TraceAndVias;
    std::string trace;
    /// "Set via widths" rather than "Use default via for this trace width".
    bool set_via_widths = false;
    std::string via_pad;
    std::string via_hole;
    /// "Set as default for this net".
    bool set_net_default = false;
    WidthScope scope = WidthScope::None;
};

/// What OK returns; lengths nm.
struct SegmentWidthChoice {
    WidthModify modify = WidthModify::TraceAndVias;
    Length trace_w = 0;
    Length via_w = 0;
    Length via_hole_w = 0;
    bool set_net_default = false;
    WidthScope scope = WidthScope::None;
    friend bool operator==(const SegmentWidthChoice&, const SegmentWidthChoice&) = default;
};

/// Why OK was refused, in the order the fields are checked.
enum class WidthProblem {
    TraceWidth,   ///< "illegal trace width"
    ViaWidth,     ///< "illegal via width"
    HoleWidth,    ///< "illegal hole width"
    HoleTooLarge, ///< the hole is not smaller than the pad
};

/// The fields when the dialog opens: the scope the target allows, the given widths in whole
/// mils (blank where 0), the vias following the trace width.
SegmentWidthForm OpenSegmentWidthForm(const SegmentWidthInput& input);

/// Whole mils, as the boxes show a width; blank for 0.
std::string WidthInMils(Length width);

/// The width-menu line whose vias go with the trace width being typed (whole mils): the
/// first line at least as wide, or the widest line for a width beyond them all. None when
/// the menu is empty, the text is no width above 0, or that line has no via.
std::optional<WidthMenuItem> ViasForTypedWidth(std::span<const WidthMenuItem> widths,
                                               std::string_view typed);

/// The checked choice, or the first problem.
std::variant<SegmentWidthChoice, WidthProblem> ReadSegmentWidthForm(const SegmentWidthForm& form);

/// The widths to apply to the traces and vias; 0 leaves a value as it is. Changing only the
/// trace width leaves both via sizes alone, changing only the vias the trace width.
struct WidthChange {
    Length trace_w = 0;
    Length via_w = 0;
    Length via_hole_w = 0;
    friend bool operator==(const WidthChange&, const WidthChange&) = default;
};
WidthChange WidthsToApply(const SegmentWidthChoice& choice);
