#pragma once
// What the files of the footprint wizard's rules share among themselves; nothing outside them
// includes it. WizardRules.cpp keeps the form's boxes and counts in step and says which
// controls can be used, WizardDescription.cpp writes the description the generator builds
// from, WizardChecks.cpp holds the rules a form must pass, WizardEdgeConnector.cpp builds an
// edge connector pin by pin and WizardFootprint.cpp makes the footprint, naming a grid
// array's pins.

#include "footprint_editor/dialogs/WizardRules.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The messages, in the dialog's translation context. Outside the namespace, where lupdate
/// finds that context for every text.
struct WizardText {
    Q_DECLARE_TR_FUNCTIONS(CDlgWizQuad)
};

namespace wizard_rules {

inline double Factor(Units units) {
    return units == MM ? double(NM_PER_MM) : double(NM_PER_MIL);
}

std::string CountText(std::int64_t count);

inline bool IsHeaderLike(WizardType type) {
    return type == WizardType::Header || type == WizardType::Header2 ||
           type == WizardType::GridArray;
}

inline bool IsEdge(WizardType type) {
    return type == WizardType::Edge || type == WizardType::Edge2;
}

/// Shapes with a length of their own; the others are as long as they are wide.
inline bool IsStretched(WizardPadShape shape) {
    return shape == WizardPadShape::Rectangular || shape == WizardPadShape::RoundedRect ||
           shape == WizardPadShape::Oval;
}

/// The message of the first rule the form breaks; none when it breaks none.
std::optional<QString> FirstBrokenRule(const WizardForm& form, std::string_view name);
/// The message that refuses an edge connector too long for a footprint; none when it fits.
std::optional<QString> EdgeReach(const WizardForm& form);

/// The pads of an edge connector, one side on top and the other below, pin by pin.
void BuildEdgeConnector(const WizardForm& form, std::string_view name, CShape& fp);

} // namespace wizard_rules
