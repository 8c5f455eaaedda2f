// The edge connectors of the footprint wizard, which the description generator does not know:
// built pad by pad, one side on top and the other below.

#include "footprint_editor/dialogs/WizardRulesInternal.h"

#include "model/footprints/CutText.h"
#include "model/footprints/Shape.h"

namespace wizard_rules {

namespace {

/// How far the edge connector's selection box and reference text lie beyond its pads, nm.
constexpr Length EDGE_MARGIN = 254000;
constexpr Length EDGE_TEXT_SIZE = 1270000;
constexpr Length EDGE_TEXT_STROKE = 177800;

PadShape EdgePadShape(WizardPadShape shape) {
    switch (shape) {
    case WizardPadShape::RoundedRect:
        return PadShape::RRECT;
    case WizardPadShape::Oval:
        return PadShape::OVAL;
    default:
        break;
    }
    return PadShape::RECT;
}

} // namespace

void BuildEdgeConnector(const WizardForm& form, std::string_view name, CShape& fp) {
    fp.Clear();
    fp.name = cut_to_characters(name, FOOTPRINT_NAME_MAX);
    fp.units = form.units;
    const Length x_width = form.Value(WizardLength::X);
    const Length half = form.Value(WizardLength::Y) / 2;
    const Length e = form.Value(WizardLength::E);
    const Length reach = half + EDGE_MARGIN;
    fp.sel_rect = Rect{.left = -x_width,
                       .top = reach,
                       .right = Length((form.per_horizontal_row - 1) * e + x_width),
                       .bottom = -reach};
    fp.ref_text = TextPlacement{
        .size = EDGE_TEXT_SIZE, .x = 0, .y = reach, .angle = 0, .stroke_width = EDGE_TEXT_STROKE};
    const pad edge_pad{.shape = EdgePadShape(form.shape),
                       .left_extent = half,
                       .right_extent = half,
                       .width = x_width,
                       .corner_radius = form.Value(WizardLength::R)};
    const std::int64_t total = form.total, h = total / 2;
    fp.pins.resize(std::size_t(total));
    for (std::int64_t i = 0; i < total; ++i) {
        padstack& pin = fp.pins[i];
        pin.name = CountText(i + 1);
        pin.angle = 90;
        if (i < h) {
            pin.x = Length(i * e);
            pin.top = edge_pad;
        } else {
            pin.x = Length((form.type == WizardType::Edge ? i - h : total - 1 - i) * e);
            pin.bottom = edge_pad;
        }
    }
    // The centroid counts as the centre of the pads, as a generated footprint's does.
    const Point c = fp.GetDefaultCentroid();
    fp.centroid = Centroid{.type = CentroidType::Default, .x = c.x, .y = c.y, .angle = 0};
}

} // namespace wizard_rules
