#pragma once
// The rules of the design rule check dialog, apart from its window: which box shows which
// rule, how the boxes are shown and read in MIL or MM, and what "Check" does: the questions
// about the CAM annular rings, then the check itself into the log and the error list. A
// typed distance whose nanometres do not fit a Length is refused instead of overflowing.

#include "foundation/text/Units.h"
#include "model/drc/DesignRules.h"
#include "project/DocumentHooks.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CNetList;
class CPartList;
class CPolyLine;
class DRErrorList;
class Log;
class Prompter;

/// One distance box: the id its control has always had, its label, its rule.
struct DrcRuleBox {
    int control;
    const char* label; ///< source text, translated in the context "DlgDRC"
    int DesignRules::*rule;
};

inline constexpr std::size_t DRC_RULE_BOX_COUNT = 11;
/// The distance boxes in the order the dialog shows them.
extern const std::array<DrcRuleBox, DRC_RULE_BOX_COUNT> DRC_RULE_BOXES;

/// The dialog's boxes as the user sees them.
struct DrcForm {
    bool check_unrouted = false;
    /// In the order of DRC_RULE_BOXES, in the units shown.
    std::array<std::string, DRC_RULE_BOX_COUNT> distances;
    friend bool operator==(const DrcForm&, const DrcForm&) = default;
};

/// The units of the units box's text: "MIL" is MIL, anything else MM.
Units DrcUnitsOfText(std::string_view text);

/// The boxes for the rules, distances in `units` (MIL or MM).
DrcForm ShowDrcForm(const DesignRules& rules, Units units);

/// A refused box: its position in DRC_RULE_BOXES and the message.
struct DrcBoxProblem {
    std::size_t box;
    std::string message;
    friend bool operator==(const DrcBoxProblem&, const DrcBoxProblem&) = default;
};

/// Reads the boxes in `units` into `rules` (text that is not a number reads as 0); the first
/// box outside the range of a Length is refused and `rules` is left as it was.
std::optional<DrcBoxProblem> ReadDrcForm(const DrcForm& form, Units units, DesignRules& rules);

/// The question asked before a check when the rule's annular ring exceeds the CAM one.
std::string AnnularRingWarning(bool vias);

/// The model the check runs on.
struct DrcModel {
    CPartList& parts;
    CNetList& nets;
    DRErrorList& errors;
    int copper_layers;
    const std::vector<CPolyLine>& board_outlines;
};

/// What the check talks to.
struct DrcServices {
    Prompter& prompter;
    /// Where the check reports; without one, no check runs.
    Log* log = nullptr;
    /// Brings the log window to the top; may be empty.
    std::function<void()> show_log;
};

/// "Check" after the boxes were read: when the rule for the pins' (then the vias') annular
/// ring exceeds the CAM value, asks whether the CAM value should follow (Yes: it and the part
/// list's, or the net list's, ring take the rule; Cancel: no check). Then shows and clears the
/// log, empties the error list and runs the check. False when no check ran.
bool RunDrcCheck(const DrcModel& model, const DesignRules& rules, Units units,
                 AnnularRings& cam_rings, const DrcServices& services);
