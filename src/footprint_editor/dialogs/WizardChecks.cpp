// The rules a footprint wizard's form must pass before a footprint is made of it, in their
// order, and the reach an edge connector's pads may have.

#include "footprint_editor/dialogs/WizardRulesInternal.h"

#include "model/footprints/ShapeDescription.h"
#include "ui/LengthField.h"

#include <algorithm>

namespace wizard_rules {

namespace {

/// The boxes whose lengths the footprint is made from.
bool IsUsed(const WizardForm& form, WizardLength box) {
    switch (box) {
    case WizardLength::Hole:
        return !IsEdge(form.type);
    // The corner radius counts only for rounded rectangles; with another pad shape, a missing R
    // does not stop the form.
    case WizardLength::R:
        return form.shape == WizardPadShape::RoundedRect;
    case WizardLength::C1:
    case WizardLength::G1:
    case WizardLength::Z1:
        return form.type == WizardType::Dip || form.type == WizardType::Quad;
    case WizardLength::C2:
    case WizardLength::G2:
    case WizardLength::Z2:
        return form.type == WizardType::Quad;
    case WizardLength::X:
    case WizardLength::Y:
    case WizardLength::E:
        break;
    }
    return true;
}

} // namespace

// Gives the message of the first rule that fails, or nullopt when all pass. The order matters, as
// later rules and the footprint builders rely on the earlier ones.
std::optional<QString> FirstBrokenRule(const WizardForm& form, std::string_view name) {
    if (name.empty())
        return WizardText::tr("Illegal name");
    for (int k = 0; k < WIZARD_LENGTH_COUNT; ++k)
        if (!form.lengths[k].length && IsUsed(form, static_cast<WizardLength>(k)))
            return QString::fromStdString(LengthRangeMessage(form.units));
    // Held in 64 bits so that v * h and 2 * r below do not wrap at 32: 100000 x 100000 is already
    // 10,000,000,000.
    const std::int64_t total = form.total, h = form.per_horizontal_row, v = form.per_vertical_row;
    const WizardPadShape shape = form.shape;
    const std::int64_t x = form.Value(WizardLength::X), y = form.Value(WizardLength::Y);
    const std::int64_t r = form.Value(WizardLength::R);
    if (total < 1)
        return WizardText::tr("Illegal number of pins");
    if (total > WIZARD_MAX_PINS)
        return WizardText::tr("Too many pins");
    if (IsHeaderLike(form.type) && total != v * h)
        return WizardText::tr("Illegal number of pins");
    // NameGridPins divides by h, so zero must not get past this rule.
    if (h < 1 || h > total)
        return WizardText::tr("Illegal number of pins per horizontal row");
    // Zero gets this far only for types that are not header-like; for the others v * h = 0 has
    // already failed against a total of at least 1.
    if (v < 0 || v > total)
        return WizardText::tr("Illegal number of pins per vertical row");
    // GridRowLetters throws from row index 60 on (20 letters, three rounds), so this limit must
    // not exceed 60.
    if (form.type == WizardType::GridArray && v > WIZARD_MAX_GRID_ROWS)
        return WizardText::tr("Too many rows");
    if (x <= 0 && shape != WizardPadShape::None)
        return WizardText::tr("Illegal pad width (X)");
    if (y <= 0 && IsStretched(shape))
        return WizardText::tr("Illegal pad length (Y)");
    if (r <= 0 && shape == WizardPadShape::RoundedRect)
        return WizardText::tr("Illegal pad corner radius");
    // Two corners share each side: with x = 60 and y = 100 a radius of 30 passes and 31 is
    // refused.
    if (shape == WizardPadShape::RoundedRect && 2 * r > std::min(x, y))
        return WizardText::tr("Pad corner radius too large");
    // A negative drill would reach the drill file and the Gerber pads as it is.
    if (form.Value(WizardLength::Hole) < 0)
        return WizardText::tr("Illegal hole diameter");
    if (shape == WizardPadShape::None && form.Value(WizardLength::Hole) == 0)
        return WizardText::tr("Pad shape \"None\" requires a non-zero hole width");
    if (form.Value(WizardLength::E) <= 0 && h != 1)
        return WizardText::tr("Illegal pad spacing (E)");
    if ((form.type == WizardType::Dip || form.type == WizardType::Quad) &&
        form.Value(WizardLength::G1) <= 0)
        return WizardText::tr("Illegal distance between top and bottom rows");
    if (form.type == WizardType::Quad && form.Value(WizardLength::G2) <= 0)
        return WizardText::tr("Illegal distance between left and right rows");
    // EdgePadShape turns every shape it does not know into a rectangle, so others are refused here
    // rather than silently changed.
    if (IsEdge(form.type) && !IsStretched(shape))
        return WizardText::tr(
            "Illegal pad shape for edge connector\nUse rectangle, rounded-rect or oval");
    return std::nullopt;
}

// Runs after FirstBrokenRule has passed, before BuildEdgeConnector narrows the pad positions to
// Length.
std::optional<QString> EdgeReach(const WizardForm& form) {
    const std::int64_t total = form.total, h = total / 2;
    const std::int64_t x = form.Value(WizardLength::X), y = form.Value(WizardLength::Y);
    // The largest pitch count among the last top pad, the last bottom pad and the selection box:
    // total 9 with 9 per row gives max(3, 4, 8) = 8.
    const std::int64_t farthest = std::max({h - 1, total - 1 - h, form.per_horizontal_row - 1});
    if (!within_described_reach(x))
        return WizardText::tr("Illegal pad width (X)");
    if (!within_described_reach(y))
        return WizardText::tr("Illegal pad length (Y)");
    // X is added because the selection box ends one full pad width beyond its last pitch.
    if (!within_described_reach(farthest * form.Value(WizardLength::E) + x))
        return WizardText::tr("Illegal pad spacing (E)");
    return std::nullopt;
}

} // namespace wizard_rules
