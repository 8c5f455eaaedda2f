// The description string the footprint wizard asks the description generator to build, for
// every package type but the edge connectors.

#include "footprint_editor/dialogs/WizardRules.h"

#include "footprint_editor/dialogs/WizardRulesInternal.h"

#include <fmt/format.h>

using namespace wizard_rules;

namespace {

/// A length of the description: up to 8 decimals without trailing zeros, then the unit word.
/// Formed from 64 bits, so that a length that does not fit reaches the generator, which
/// refuses it.
std::string Described(std::int64_t length, Units units) {
    std::string text = fmt::format("{:.8f}", double(length) / Factor(units));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text + (units == MM ? "MM" : "MIL");
}

constexpr std::string_view SHAPE_WORDS[WIZARD_SHAPE_COUNT] = {
    "ROUND_", "SQUARE_", "RNDSQ1_", "OCTAGON_", "RECT_", "RNDRECT_", "OVAL_", "NONE_"};

constexpr std::string_view PIN_ONE_WORDS[PIN_ONE_POSITION_COUNT] = {"P1TC_", "P1BL_", "P1TL_"};

} // namespace

std::string WizardDescription(const WizardForm& form) {
    const Units u = form.units;
    const std::int64_t total = form.total, h = form.per_horizontal_row, v = form.per_vertical_row;
    const std::int64_t e = form.Value(WizardLength::E);
    std::string text;
    switch (form.type) {
    case WizardType::Sip:
        text = fmt::format("SIP_{}_H{}_", total, h);
        break;
    case WizardType::Dip:
        text =
            fmt::format("DIP_{}_H{}_RT{}_", total, h, Described(form.Value(WizardLength::C1), u));
        break;
    case WizardType::Quad:
        text = fmt::format("QFP_{}_H{}_{}RL{}_RB{}_", total, h,
                           PIN_ONE_WORDS[static_cast<int>(form.pin_one)],
                           Described((form.Value(WizardLength::C2) - (h - 1) * e) / 2, u),
                           Described((form.Value(WizardLength::C1) - (v - 1) * e) / 2, u));
        break;
    case WizardType::Header:
        text = fmt::format("HDR_{}_H{}_BTLR_PV{}_", total, h, Described(e, u));
        break;
    case WizardType::Header2:
    case WizardType::GridArray:
    case WizardType::Edge:
    case WizardType::Edge2:
        text = fmt::format("HDR_{}_H{}_LRBT_PV{}_", total, h, Described(e, u));
        break;
    }
    text += u == MM ? "UMM_" : "UMIL_";
    text += SHAPE_WORDS[static_cast<int>(form.shape)];
    text += fmt::format("PH{}_PW{}_", Described(e, u), Described(form.Value(WizardLength::X), u));
    if (IsStretched(form.shape)) {
        const std::string half = Described(form.Value(WizardLength::Y) / 2, u);
        text += fmt::format("PE{}_PI{}_", half, half);
    }
    if (form.shape == WizardPadShape::RoundedRect)
        text += fmt::format("PR{}_", Described(form.Value(WizardLength::R), u));
    text += "HW" + Described(form.Value(WizardLength::Hole), u);
    return text;
}
