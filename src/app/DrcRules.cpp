/*
 * Converts the design rules to and from the dialog's text, and runs the check. ShowDrcForm and
 * ReadDrcForm both walk DRC_RULE_BOXES, which ties a label to a DesignRules field, so an index
 * means the same rule in the form, in the boxes and in a reported problem. RunDrcCheck first
 * settles annular rings that exceed the CAM values, then clears the old results and hands the work
 * to the part list.
 */
#include "app/DrcRules.h"

#include "foundation/text/NumberText.h"
#include "model/drc/DRErrorList.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "ui/LengthField.h"

#include <QtGlobal>

// The order here is the order of the dialog's rows. The labels are only marked for translation;
// the dialog passes them to tr() when it builds the rows.
const std::array<DrcRuleBox, DRC_RULE_BOX_COUNT> DRC_RULE_BOXES{{
    {1037, QT_TRANSLATE_NOOP("DlgDRC", "trace width"), &DesignRules::trace_width},
    {1024, QT_TRANSLATE_NOOP("DlgDRC", "pad to pad"), &DesignRules::pad_pad},
    {1030, QT_TRANSLATE_NOOP("DlgDRC", "pad to trace"), &DesignRules::pad_trace},
    {1029, QT_TRANSLATE_NOOP("DlgDRC", "trace to trace"), &DesignRules::trace_trace},
    {1028, QT_TRANSLATE_NOOP("DlgDRC", "hole to pad or trace"), &DesignRules::hole_copper},
    {1031, QT_TRANSLATE_NOOP("DlgDRC", "hole to hole"), &DesignRules::hole_hole},
    {1027, QT_TRANSLATE_NOOP("DlgDRC", "annular ring (pins)"), &DesignRules::annular_ring_pins},
    {1032, QT_TRANSLATE_NOOP("DlgDRC", "annular ring (vias)"), &DesignRules::annular_ring_vias},
    {1025, QT_TRANSLATE_NOOP("DlgDRC", "board edge to any copper"),
     &DesignRules::board_edge_copper},
    {1034, QT_TRANSLATE_NOOP("DlgDRC", "board edge to hole"), &DesignRules::board_edge_hole},
    {1033, QT_TRANSLATE_NOOP("DlgDRC", "copper area to copper area"), &DesignRules::copper_copper},
}};

Units DrcUnitsOfText(std::string_view text) {
    // The match is exact, so other text, even "mil", gives MM.
    return text == "MIL" ? MIL : MM;
}

DrcForm ShowDrcForm(const DesignRules& rules, Units units) {
    DrcForm form;
    form.check_unrouted = rules.bCheckUnrouted != 0;
    const double factor = LengthFieldFactor(units);
    for (std::size_t i = 0; i < DRC_RULE_BOX_COUNT; ++i)
        form.distances[i] = number_to_text(rules.*DRC_RULE_BOXES[i].rule / factor);
    return form;
}

std::optional<DrcBoxProblem> ReadDrcForm(const DrcForm& form, Units units, DesignRules& rules) {
    // Filled as a copy so that a refusal leaves the caller's rules whole: if the third box is bad,
    // the first two values are dropped with the copy. Fields without a row keep their values.
    DesignRules read = rules;
    read.bCheckUnrouted = form.check_unrouted ? 1 : 0;
    for (std::size_t i = 0; i < DRC_RULE_BOX_COUNT; ++i) {
        const LengthReading reading = ReadLengthText(form.distances[i], units);
        if (!reading.length)
            return DrcBoxProblem{i, reading.message};
        read.*DRC_RULE_BOXES[i].rule = *reading.length;
    }
    rules = read;
    return std::nullopt;
}

std::string AnnularRingWarning(bool vias) {
    // Two whole texts rather than one built from parts, so that each translates as a whole.
    return vias ? QT_TRANSLATE_NOOP(
                      "Prompter",
                      "Warning: Your design rule for minimum annular ring width for vias\n"
                      "exceeds the default annular ring width in the CAM dialog.\n"
                      "This will probably create DRC errors.\n\n"
                      "Do you want to set the CAM parameter to match the design rule?")
                : QT_TRANSLATE_NOOP(
                      "Prompter",
                      "Warning: Your design rule for minimum annular ring width for pins\n"
                      "exceeds the default annular ring width in the CAM dialog.\n"
                      "This will probably create DRC errors.\n\n"
                      "Do you want to set the CAM parameter to match the design rule?");
}

bool RunDrcCheck(const DrcModel& model, const DesignRules& rules, Units units,
                 AnnularRings& cam_rings, const DrcServices& services) {
    // Only a strictly larger rule asks: 12 against a ring of 10 does, 10 against 10 does not. Yes
    // raises the ring to the rule, so the same rules ask nothing next time; No goes on with the
    // ring unchanged.
    if (rules.annular_ring_pins > cam_rings.for_pins) {
        const PromptAnswer answer =
            services.prompter.Ask(AnnularRingWarning(false), PromptButtons::YesNoCancel);
        if (answer == PromptAnswer::Cancel)
            return false;
        if (answer == PromptAnswer::Yes) {
            cam_rings.for_pins = rules.annular_ring_pins;
            model.parts.SetPinAnnularRing(rules.annular_ring_pins);
        }
    }
    // Cancel here stops the check, but a Yes already given for pins stands, in cam_rings and in
    // the part list.
    if (rules.annular_ring_vias > cam_rings.for_vias) {
        const PromptAnswer answer =
            services.prompter.Ask(AnnularRingWarning(true), PromptButtons::YesNoCancel);
        if (answer == PromptAnswer::Cancel)
            return false;
        if (answer == PromptAnswer::Yes) {
            cam_rings.for_vias = rules.annular_ring_vias;
            model.nets.SetViaAnnularRing(rules.annular_ring_vias);
        }
    }
    if (!services.log)
        return false;
    if (services.show_log)
        services.show_log();
    // Both are emptied before the run, so a repeated check does not add to the last one's results.
    services.log->Clear();
    model.errors.Clear();
    model.parts.RunDesignRuleCheck(services.log, model.copper_layers, units,
                                   rules.bCheckUnrouted != 0, model.board_outlines, rules,
                                   model.errors);
    // True means that the check ran, not that it found no errors.
    return true;
}
