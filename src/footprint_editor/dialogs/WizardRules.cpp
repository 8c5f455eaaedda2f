// The footprint wizard's rules: the arithmetic of its boxes, its checks and the footprints it
// builds.

#include "footprint_editor/dialogs/WizardRules.h"

#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "model/footprints/CutText.h"
#include "model/footprints/Shape.h"
#include "model/footprints/ShapeDescription.h"
#include "platform/Prompter.h"
#include "ui/LengthField.h"

#include <QCoreApplication>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

/// The messages, in the dialog's translation context.
struct WizardText {
    Q_DECLARE_TR_FUNCTIONS(CDlgWizQuad)
};

/// How far the edge connector's selection box and reference text lie beyond its pads, nm.
constexpr Length EDGE_MARGIN = 254000;
constexpr Length EDGE_TEXT_SIZE = 1270000;
constexpr Length EDGE_TEXT_STROKE = 177800;

/// The second letters of the grid rows (and the first 20 rows' only letters).
constexpr std::string_view ROW_LETTERS = "ABCDEFGHJKLMNPRTUVWY";

WizardLengthBox& Box(WizardForm& form, WizardLength box) {
    return form.lengths[static_cast<int>(box)];
}

double Factor(Units units) {
    return units == MM ? double(NM_PER_MM) : double(NM_PER_MIL);
}

/// A length as the boxes show it: whole mils, or mm with three decimals in six places.
std::string ShowLength(std::int64_t length, Units units) {
    if (units == MM)
        return fmt::format("{:6.3f}", double(length) / NM_PER_MM);
    return fmt::format("{}", length / NM_PER_MIL);
}

bool FitsLength(std::int64_t value) {
    return value >= std::numeric_limits<Length>::min() &&
           value <= std::numeric_limits<Length>::max();
}

/// The box given a length by the form (no length when it does not fit).
void SetLength(WizardForm& form, WizardLength which, std::int64_t length) {
    WizardLengthBox& box = Box(form, which);
    box.length = box.shown_length =
        FitsLength(length) ? std::optional<Length>(Length(length)) : std::nullopt;
    box.text = box.shown = ShowLength(length, form.units);
}

void EmptyLength(WizardForm& form, WizardLength which) {
    Box(form, which) = WizardLengthBox{};
}

/// Typed text: a number at its start times the units' factor, to the nearest nanometre;
/// none beyond the range of a Length.
std::optional<Length> ReadLength(std::string_view text, Units units) {
    const std::optional<double> number = read_leading_real(text);
    if (!number)
        return std::nullopt;
    const double nm = std::round(*number * Factor(units));
    if (!(nm >= std::numeric_limits<Length>::min() && nm <= std::numeric_limits<Length>::max()))
        return std::nullopt;
    return Length(nm);
}

std::int64_t ReadCount(std::string_view text) {
    return read_leading_int(text).value_or(0);
}

std::string CountText(std::int64_t count) {
    return fmt::format("{}", count);
}

void ShowPerVerticalRow(WizardForm& form) {
    if (form.per_vertical_row >= 0)
        form.per_vertical_row_text = CountText(form.per_vertical_row);
}

void SetPerHorizontalRow(WizardForm& form, std::int64_t count) {
    form.per_horizontal_row = count;
    form.per_horizontal_row_text = CountText(count);
}

bool IsHeaderLike(WizardType type) {
    return type == WizardType::Header || type == WizardType::Header2 ||
           type == WizardType::GridArray;
}

bool IsEdge(WizardType type) {
    return type == WizardType::Edge || type == WizardType::Edge2;
}

/// Shapes with a length of their own; the others are as long as they are wide.
bool IsStretched(WizardPadShape shape) {
    return shape == WizardPadShape::Rectangular || shape == WizardPadShape::RoundedRect ||
           shape == WizardPadShape::Oval;
}

/// The rows of a header or grid follow from the pins per row; a QUAD's side rows take what
/// its top and bottom rows leave.
void PerVerticalRowFromRows(WizardForm& form) {
    const std::int64_t h = form.per_horizontal_row;
    switch (form.type) {
    case WizardType::Sip:
    case WizardType::Dip:
        form.per_vertical_row = 0;
        break;
    case WizardType::Quad:
        form.per_vertical_row = (form.total - 2 * h) / 2;
        break;
    case WizardType::Header:
    case WizardType::Header2:
    case WizardType::GridArray:
        form.per_vertical_row = h == 0 ? form.total : form.total / h;
        break;
    case WizardType::Edge:
    case WizardType::Edge2:
        return;
    }
    ShowPerVerticalRow(form);
}

constexpr WizardLength PAIR_BOXES[2][3] = {
    {WizardLength::G1, WizardLength::C1, WizardLength::Z1},
    {WizardLength::G2, WizardLength::C2, WizardLength::Z2},
};

WizardLength PairBox(RowPair pair, RowDistance distance) {
    return PAIR_BOXES[static_cast<int>(pair)][static_cast<int>(distance)];
}

/// The two distances that are not typed, from the typed one and the pad length.
void DeriveDistances(WizardForm& form, RowPair pair) {
    const RowDistance measured = form.measured[static_cast<int>(pair)];
    const std::int64_t v = form.Value(PairBox(pair, measured));
    const std::int64_t y = form.Value(WizardLength::Y);
    std::int64_t c = v;
    switch (measured) {
    case RowDistance::Centre:
        break;
    case RowDistance::Inner:
        c = v + y;
        break;
    case RowDistance::Outer:
        c = v - y;
        break;
    }
    const std::int64_t values[3] = {c - y, c, c + y};
    for (int k = 0; k < 3; ++k)
        if (static_cast<RowDistance>(k) != measured)
            SetLength(form, PairBox(pair, static_cast<RowDistance>(k)), values[k]);
}

void RecomputeDistances(WizardForm& form) {
    if (form.type == WizardType::Dip || form.type == WizardType::Quad)
        DeriveDistances(form, RowPair::TopBottom);
    if (form.type == WizardType::Quad)
        DeriveDistances(form, RowPair::LeftRight);
}

// --- The description ------------------------------------------------------------------------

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

// --- Checks ---------------------------------------------------------------------------------

/// The boxes whose lengths the footprint is made from.
bool IsUsed(const WizardForm& form, WizardLength box) {
    switch (box) {
    case WizardLength::Hole:
        return !IsEdge(form.type);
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

/// The message of the first rule the form breaks; none when it breaks none.
std::optional<QString> FirstBrokenRule(const WizardForm& form, std::string_view name) {
    if (name.empty())
        return WizardText::tr("Illegal name");
    for (int k = 0; k < WIZARD_LENGTH_COUNT; ++k)
        if (!form.lengths[k].length && IsUsed(form, static_cast<WizardLength>(k)))
            return QString::fromStdString(LengthRangeMessage(form.units));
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
    if (h < 1 || h > total)
        return WizardText::tr("Illegal number of pins per horizontal row");
    if (v < 0 || v > total)
        return WizardText::tr("Illegal number of pins per vertical row");
    if (form.type == WizardType::GridArray && v > WIZARD_MAX_GRID_ROWS)
        return WizardText::tr("Too many rows");
    if (x <= 0 && shape != WizardPadShape::None)
        return WizardText::tr("Illegal pad width (X)");
    if (y <= 0 && IsStretched(shape))
        return WizardText::tr("Illegal pad length (Y)");
    if (r <= 0 && shape == WizardPadShape::RoundedRect)
        return WizardText::tr("Illegal pad corner radius");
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
    if (IsEdge(form.type) && !IsStretched(shape))
        return WizardText::tr(
            "Illegal pad shape for edge connector\nUse rectangle, rounded-rect or oval");
    return std::nullopt;
}

// --- Building -------------------------------------------------------------------------------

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
    // Only the pads the generator made change shape: a surface pin gains no bottom pad.
    const auto reshape = [](padstack& pin, PadShape shape) {
        for (pad* p : {&pin.top, &pin.bottom})
            if (p->shape != PadShape::NONE)
                p->shape = shape;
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

/// The message that refuses an edge connector too long for a footprint; none when it fits.
std::optional<QString> EdgeReach(const WizardForm& form) {
    const std::int64_t total = form.total, h = total / 2;
    const std::int64_t x = form.Value(WizardLength::X), y = form.Value(WizardLength::Y);
    const std::int64_t farthest = std::max({h - 1, total - 1 - h, form.per_horizontal_row - 1});
    if (!within_described_reach(x))
        return WizardText::tr("Illegal pad width (X)");
    if (!within_described_reach(y))
        return WizardText::tr("Illegal pad length (Y)");
    if (!within_described_reach(farthest * form.Value(WizardLength::E) + x))
        return WizardText::tr("Illegal pad spacing (E)");
    return std::nullopt;
}

/// The pads of an edge connector, one side on top and the other below, pin by pin.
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

} // namespace

WizardForm OpeningWizardForm() {
    WizardForm form;
    ChooseWizardType(form, WizardType::Sip);
    form.total = form.per_horizontal_row = form.per_vertical_row = 0;
    form.total_text.clear();
    form.per_horizontal_row_text.clear();
    form.per_vertical_row_text.clear();
    for (int k = 0; k < WIZARD_LENGTH_COUNT; ++k)
        EmptyLength(form, static_cast<WizardLength>(k));
    return form;
}

void ChooseWizardType(WizardForm& form, WizardType type) {
    form.type = type;
    switch (type) {
    case WizardType::Sip:
        SetPerHorizontalRow(form, form.total);
        form.pin_one = PinOnePosition::BottomLeft;
        break;
    case WizardType::Dip:
        SetPerHorizontalRow(form, form.total / 2);
        form.pin_one = PinOnePosition::BottomLeft;
        break;
    case WizardType::Quad:
        break;
    case WizardType::Header:
    case WizardType::Header2:
        SetPerHorizontalRow(form, form.total / 2);
        break;
    case WizardType::GridArray:
        SetPerHorizontalRow(form, form.total / 2);
        form.pin_one = PinOnePosition::TopLeft;
        break;
    case WizardType::Edge:
    case WizardType::Edge2:
        SetPerHorizontalRow(form, form.total / 2);
        form.per_vertical_row = 2;
        ShowPerVerticalRow(form);
        EmptyLength(form, WizardLength::Hole);
        ChooseWizardShape(form, WizardPadShape::Oval);
        break;
    }
    // The rows shown always follow from the pins per row, also for a type just chosen.
    PerVerticalRowFromRows(form);
    RecomputeDistances(form);
}

void ChooseWizardShape(WizardForm& form, WizardPadShape shape) {
    form.shape = shape;
    switch (shape) {
    case WizardPadShape::Rectangular:
    case WizardPadShape::Oval:
        SetLength(form, WizardLength::R, 0);
        break;
    case WizardPadShape::RoundedRect:
        break;
    case WizardPadShape::None:
        SetLength(form, WizardLength::X, 0);
        SetLength(form, WizardLength::Y, 0);
        break;
    case WizardPadShape::Round:
    case WizardPadShape::Square:
    case WizardPadShape::PinOneSquare:
    case WizardPadShape::Octagon:
        EmptyLength(form, WizardLength::Y);
        break;
    }
    const std::string x_text = Box(form, WizardLength::X).text;
    EditWizardLength(form, WizardLength::X, x_text);
}

void ChooseWizardUnits(WizardForm& form, Units units) {
    form.units = units == MM ? MM : MIL;
    for (WizardLengthBox& box : form.lengths)
        if (box.length) {
            box.shown_length = box.length;
            box.text = box.shown = ShowLength(*box.length, form.units);
        }
}

void ChooseRowDistance(WizardForm& form, RowPair pair, RowDistance measured) {
    form.measured[static_cast<int>(pair)] = measured;
}

void EditPinCount(WizardForm& form, PinCountBox box, std::string_view text) {
    const std::int64_t count = ReadCount(text);
    if (box == PinCountBox::PerHorizontalRow) {
        form.per_horizontal_row_text = std::string(text);
        form.per_horizontal_row = count;
        PerVerticalRowFromRows(form);
        return;
    }
    form.total_text = std::string(text);
    form.total = count;
    switch (form.type) {
    case WizardType::Sip:
        SetPerHorizontalRow(form, count);
        break;
    case WizardType::Dip:
    case WizardType::Edge:
    case WizardType::Edge2:
        SetPerHorizontalRow(form, count / 2);
        break;
    case WizardType::Quad:
    case WizardType::Header:
    case WizardType::Header2:
    case WizardType::GridArray:
        PerVerticalRowFromRows(form);
        break;
    }
    ShowPerVerticalRow(form);
}

void EditWizardLength(WizardForm& form, WizardLength which, std::string_view text) {
    WizardLengthBox& box = Box(form, which);
    box.text = std::string(text);
    box.length = box.text == box.shown ? box.shown_length : ReadLength(text, form.units);
    switch (which) {
    case WizardLength::X:
        // Pads that are as long as they are wide take Y from X.
        if (!IsStretched(form.shape))
            Box(form, WizardLength::Y) = box;
        RecomputeDistances(form);
        break;
    case WizardLength::Y:
    case WizardLength::C1:
    case WizardLength::G1:
    case WizardLength::Z1:
    case WizardLength::C2:
    case WizardLength::G2:
    case WizardLength::Z2:
        RecomputeDistances(form);
        break;
    case WizardLength::Hole:
    case WizardLength::R:
    case WizardLength::E:
        break;
    }
}

WizardControls EnabledWizardControls(const WizardForm& form) {
    WizardControls c;
    const WizardType type = form.type;
    c.per_horizontal_row = type == WizardType::Quad || IsHeaderLike(type);
    c.pin_one = type == WizardType::Quad;
    const auto enable = [&c](WizardLength box, bool on) { c.lengths[static_cast<int>(box)] = on; };
    enable(WizardLength::Hole, !IsEdge(type));
    enable(WizardLength::X, form.shape != WizardPadShape::None);
    enable(WizardLength::Y, IsStretched(form.shape));
    enable(WizardLength::R, form.shape == WizardPadShape::RoundedRect);
    enable(WizardLength::E, true);
    c.row_radios[0] = type == WizardType::Dip || type == WizardType::Quad;
    c.row_radios[1] = type == WizardType::Quad;
    for (const RowPair pair : {RowPair::TopBottom, RowPair::LeftRight}) {
        const int p = static_cast<int>(pair);
        enable(PairBox(pair, form.measured[p]), c.row_radios[p]);
    }
    return c;
}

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
