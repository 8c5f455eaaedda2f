// The footprint the wizard makes: the form checked rule by rule, then built from the
// description or as an edge connector; a grid array's pins named by row letters.

#include "footprint_editor/dialogs/WizardRules.h"

#include "footprint_editor/dialogs/WizardRulesInternal.h"
#include "foundation/text/Trim.h"
#include "model/footprints/Shape.h"
#include "platform/Prompter.h"

#include <stdexcept>

using namespace wizard_rules;

namespace {

/// The second letters of the grid rows (and the first 20 rows' only letters).
constexpr std::string_view ROW_LETTERS = "ABCDEFGHJKLMNPRTUVWY";

/// Names the pins of a grid array by row letters (A at the top) and column numbers, and marks
/// A1, rather than the first pin generated, as pin 1.
void NameGridPins(const WizardForm& form, CShape& fp) {
    const std::int64_t h = form.per_horizontal_row, v = form.per_vertical_row;
    for (std::int64_t i = 0; i < fp.GetNumPins(); ++i) {
        const std::int64_t row = i / h;
        fp.pins[i].name = GridRowLetters(int(v - 1 - row)) + CountText(i % h + 1);
    }
    if (form.shape != WizardPadShape::PinOneSquare)
        return;
    // Only the pads the generator made change shape: a surface pin gains no bottom pad. The
    // generator gives grid pins no inner pad; the first pin generated and A1 get a round one
    // as wide as their copper pads, as through-hole pins of the other packages have.
    const auto reshape = [](padstack& pin, PadShape shape) {
        for (pad* p : {&pin.top, &pin.bottom})
            if (p->shape != PadShape::NONE)
                p->shape = shape;
        if (pin.hole != 0)
            pin.inner = pad{.shape = PadShape::ROUND, .width = pin.top.width};
    };
    reshape(fp.pins.front(), PadShape::ROUND);
    reshape(fp.pins.at((v - 1) * h), PadShape::SQUARE);
}

/// Cuts the outline's top-left corner, beside A1, and widens the outline by half a pitch.
void MarkGridOutline(const WizardForm& form, CShape& fp) {
    if (fp.outlines.empty() || fp.outlines.front().CountCorners() < 4)
        return;
    const CPolyLine& old = fp.outlines.front();
    const std::int64_t e = form.Value(WizardLength::E), d = e / 2;
    std::vector<Point> corners;
    for (int k = 0; k < old.CountCorners(); ++k)
        corners.push_back({old.GetCornerX(k), old.GetCornerY(k)});
    const Point top_left = corners[3];
    corners[3] = {Length(top_left.x + e), top_left.y};
    corners.insert(corners.begin() + 4, Point{top_left.x, Length(top_left.y - e)});
    const std::int64_t moves[5][2] = {{-d, -d}, {d, -d}, {d, d}, {-d, d}, {-d, d}};
    for (int k = 0; k < 5; ++k)
        corners[k] = {Length(corners[k].x + moves[k][0]), Length(corners[k].y + moves[k][1])};

    CPolyLine outline;
    outline.BeginPolyline(old.GetLayerNumber(), old.GetLineWidth(), old.GetSelectorSize(),
                          corners[0].x, corners[0].y, old.GetHatch());
    for (std::size_t k = 1; k < corners.size(); ++k)
        outline.AddCorner(corners[k].x, corners[k].y, SideStyle::STRAIGHT, false);
    outline.CloseContour(SideStyle::STRAIGHT, false);
    fp.outlines.front() = std::move(outline);
    fp.sel_rect.left = Length(fp.sel_rect.left - d);
    fp.sel_rect.bottom = Length(fp.sel_rect.bottom - d);
    fp.sel_rect.right = Length(fp.sel_rect.right + d);
    fp.sel_rect.top = Length(fp.sel_rect.top + d);
}

} // namespace

std::string GridRowLetters(int row) {
    const int count = static_cast<int>(ROW_LETTERS.size());
    if (row < 0 || row >= 3 * count)
        throw std::out_of_range("grid row");
    const std::string second(1, ROW_LETTERS[static_cast<std::size_t>(row % count)]);
    return row < count ? second : std::string(1, "AB"[row / count - 1]) + second;
}

bool MakeWizardFootprint(const WizardForm& form, CShape& fp, Prompter& prompter) {
    fp.Clear();
    fp.name.clear();
    const std::string name(trim(form.name));
    std::optional<QString> refusal = FirstBrokenRule(form, name);
    if (!refusal && IsEdge(form.type))
        refusal = EdgeReach(form);
    if (refusal) {
        prompter.Message(refusal->toStdString());
        return false;
    }
    if (IsEdge(form.type)) {
        BuildEdgeConnector(form, name, fp);
        return true;
    }
    const std::string description = WizardDescription(form);
    if (fp.MakeFromString(name, description) != DescriptionResult::Built) {
        prompter.Message(
            WizardText::tr("CShape::MakeFromString() failed to make footprint from:\n\n")
                .toStdString() +
            description);
        fp.Clear();
        fp.name.clear();
        return false;
    }
    if (form.type == WizardType::GridArray) {
        NameGridPins(form, fp);
        MarkGridOutline(form, fp);
    }
    return true;
}
