// The footprint wizard's form: the arithmetic of its boxes, what each choice and each edit
// does to the values that follow from it, and which controls can be used.

#include "footprint_editor/dialogs/WizardRules.h"

#include "footprint_editor/dialogs/ItemLengthRules.h"
#include "footprint_editor/dialogs/WizardRulesInternal.h"
#include "foundation/text/NumberText.h"

#include <fmt/format.h>

#include <limits>

using namespace wizard_rules;

namespace {

// The enum's value is the array index, so WizardLength must keep running from 0 to
// WIZARD_LENGTH_COUNT - 1 without gaps.
WizardLengthBox& Box(WizardForm& form, WizardLength box) {
    return form.lengths[static_cast<int>(box)];
}

/// A length as the boxes show it: whole mils, or mm with three decimals in six places.
std::string ShowLength(std::int64_t length, Units units) {
    if (units == MM)
        return fmt::format("{:6.3f}", double(length) / NM_PER_MM);
    // Integer division drops the fraction: 0.5 mm is 500000 nm and shows as "19" mils, not 19.685.
    // The box therefore keeps the exact length beside the text.
    return fmt::format("{}", length / NM_PER_MIL);
}

// Sums are worked out in 64 bits and checked here before they are narrowed to a Length.
bool FitsLength(std::int64_t value) {
    return value >= std::numeric_limits<Length>::min() &&
           value <= std::numeric_limits<Length>::max();
}

/// The box given a length by the form (no length when it does not fit).
void SetLength(WizardForm& form, WizardLength which, std::int64_t length) {
    WizardLengthBox& box = Box(form, which);
    // Length and text are stored twice, so that EditWizardLength can recognise the form's own text
    // later. A length that does not fit still shows its number, but Value() then gives 0.
    box.length = box.shown_length =
        FitsLength(length) ? std::optional<Length>(Length(length)) : std::nullopt;
    box.text = box.shown = ShowLength(length, form.units);
}

// The fresh box has length 0, not no length, and its text and shown text are both empty, so an
// edit that leaves it empty reads as 0 again.
void EmptyLength(WizardForm& form, WizardLength which) {
    Box(form, which) = WizardLengthBox{};
}

std::int64_t ReadCount(std::string_view text) {
    return read_leading_int(text).value_or(0);
}

// A negative count leaves the previous text standing. A QUAD with 10 pins in total and 8 per
// horizontal row gets (10 - 16) / 2 = -3 side pins.
void ShowPerVerticalRow(WizardForm& form) {
    if (form.per_vertical_row >= 0)
        form.per_vertical_row_text = CountText(form.per_vertical_row);
}

void SetPerHorizontalRow(WizardForm& form, std::int64_t count) {
    form.per_horizontal_row = count;
    form.per_horizontal_row_text = CountText(count);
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
        // 44 pins with 10 in each horizontal row leave (44 - 20) / 2 = 12 for each side row.
        form.per_vertical_row = (form.total - 2 * h) / 2;
        break;
    case WizardType::Header:
    case WizardType::Header2:
    case WizardType::GridArray:
        // With no pins per row yet, the total stands in for the quotient, which also avoids
        // dividing by zero. Otherwise the remainder is dropped: 10 pins at 3 per row give 3 rows.
        form.per_vertical_row = h == 0 ? form.total : form.total / h;
        break;
    case WizardType::Edge:
    case WizardType::Edge2:
        // An edge connector's count is fixed at 2 by ChooseWizardType and does not depend on the
        // pins per row.
        return;
    }
    ShowPerVerticalRow(form);
}

// Indexed by RowPair, then by RowDistance, so each row must stay in the order inner, centre,
// outer.
constexpr WizardLength PAIR_BOXES[2][3] = {
    {WizardLength::G1, WizardLength::C1, WizardLength::Z1},
    {WizardLength::G2, WizardLength::C2, WizardLength::Z2},
};

WizardLength PairBox(RowPair pair, RowDistance distance) {
    return PAIR_BOXES[static_cast<int>(pair)][static_cast<int>(distance)];
}

/// The two distances that are not typed, from the typed one and the pad length.
void DeriveDistances(WizardForm& form, RowPair pair) {
    // Everything goes through the centre distance c. With G typed as 240 and a pad length of 60, c
    // is 300 and Z becomes 360.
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
    // Listed in RowDistance order, because k is cast to that enum below. The typed box is skipped
    // so that the user's text is not rewritten while typing.
    const std::int64_t values[3] = {c - y, c, c + y};
    for (int k = 0; k < 3; ++k)
        if (static_cast<RowDistance>(k) != measured)
            SetLength(form, PairBox(pair, static_cast<RowDistance>(k)), values[k]);
}

// Only DIP and QUAD derive row distances; for the other types the boxes keep what they hold.
void RecomputeDistances(WizardForm& form) {
    if (form.type == WizardType::Dip || form.type == WizardType::Quad)
        DeriveDistances(form, RowPair::TopBottom);
    if (form.type == WizardType::Quad)
        DeriveDistances(form, RowPair::LeftRight);
}

} // namespace

namespace wizard_rules {

std::string CountText(std::int64_t count) {
    return fmt::format("{}", count);
}

} // namespace wizard_rules

WizardForm OpeningWizardForm() {
    WizardForm form;
    ChooseWizardType(form, WizardType::Sip);
    // Choosing the type has just written "0" into the per-row texts. They are cleared afterwards
    // so that the dialog opens with empty boxes.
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
    // A QUAD keeps the pins per row and the pin 1 position it finds, since the user can set both.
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
        // Set before PerVerticalRowFromRows runs, which leaves edge connectors alone.
        form.per_vertical_row = 2;
        ShowPerVerticalRow(form);
        EmptyLength(form, WizardLength::Hole);
        ChooseWizardShape(form, WizardPadShape::Oval);
        break;
    }
    // The rows shown always follow from the pins per row, also for a type just chosen.
    PerVerticalRowFromRows(form);
    // The pad length may have changed under a type that does not derive distances, so they are
    // brought up to date here.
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
        // Y is emptied only for the moment: the replayed edit of X below copies X into it.
        EmptyLength(form, WizardLength::Y);
        break;
    }
    // A copy is needed, because EditWizardLength takes a view and replaces the box's text before
    // it has finished reading that view.
    const std::string x_text = Box(form, WizardLength::X).text;
    EditWizardLength(form, WizardLength::X, x_text);
}

void ChooseWizardUnits(WizardForm& form, Units units) {
    // Any units other than MM are taken as MIL.
    form.units = units == MM ? MM : MIL;
    for (WizardLengthBox& box : form.lengths)
        if (box.length) {
            // The new text comes from the stored length, not from the old text, so switching from
            // mm to mils and back loses nothing. A box without a length keeps its text as typed.
            box.shown_length = box.length;
            box.text = box.shown = ShowLength(*box.length, form.units);
        }
}

// No distance changes here. From the next recompute on, the chosen one is held and the other two
// follow it.
void ChooseRowDistance(WizardForm& form, RowPair pair, RowDistance measured) {
    form.measured[static_cast<int>(pair)] = measured;
}

void EditPinCount(WizardForm& form, PinCountBox box, std::string_view text) {
    const std::int64_t count = ReadCount(text);
    // Typing the pins per row never changes the total; only the number of rows follows.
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
        // An odd total is rounded down: 17 pins give 8 per row.
        SetPerHorizontalRow(form, count / 2);
        break;
    case WizardType::Quad:
    case WizardType::Header:
    case WizardType::Header2:
    case WizardType::GridArray:
        // These types keep the pins per row as they are and fit the other count to the new total.
        PerVerticalRowFromRows(form);
        break;
    }
    // For SIP, DIP and edge connectors the count itself has not changed, but its text may still be
    // empty from the opening form.
    ShowPerVerticalRow(form);
}

void EditWizardLength(WizardForm& form, WizardLength which, std::string_view text) {
    WizardLengthBox& box = Box(form, which);
    box.text = std::string(text);
    // Text the form itself wrote gives back its exact length. A 500000 nm box showing "19" stays
    // 500000 nm, where reading the text would give 482600.
    box.length = box.text == box.shown ? box.shown_length : ReadTypedLength(text, form.units);
    switch (which) {
    case WizardLength::X:
        // Pads that are as long as they are wide take Y from X.
        if (!IsStretched(form.shape))
            Box(form, WizardLength::Y) = box;
        // Needed because Y may just have changed with X, and the row distances depend on Y.
        RecomputeDistances(form);
        break;
    case WizardLength::Y:
    case WizardLength::C1:
    case WizardLength::G1:
    case WizardLength::Z1:
    case WizardLength::C2:
    case WizardLength::G2:
    case WizardLength::Z2:
        // If the edited distance is not the measured one of its pair, the recompute replaces it
        // with the derived value.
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
    // For the other types the pins per row follow from the total alone.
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
        // Only the measured distance of a pair can be typed. The other two keep the default of
        // false, as do all three when the type lacks that pair.
        enable(PairBox(pair, form.measured[p]), c.row_radios[p]);
    }
    return c;
}
