// The rules of the move-origin dialog.

#include "board_editor/dialogs/MoveOriginRules.h"

#include "foundation/text/NumberText.h"

#include <cstdint>

// Only index 0 gives MIL; -1, which a combo box reports when it has no current entry, gives MM.
Units MoveOriginUnits(int units_index) {
    return units_index == 0 ? MIL : MM;
}

MoveOriginForm ShowMoveOriginForm(const MoveOriginChoice& choice) {
    if (choice.drag)
        return {true, {}, {}};
    // The choice holds nm, so each is divided by the nm in one shown unit; the double divisor
    // keeps the fraction that integer division would drop.
    const double factor = LengthFieldFactor(choice.units);
    return {false, number_to_text(choice.x / factor), number_to_text(choice.y / factor)};
}

MoveOriginReading ReadMoveOriginForm(const MoveOriginForm& form, Units units) {
    MoveOriginReading reading;
    reading.choice.drag = form.drag;
    reading.choice.units = units;
    // Both boxes are read before either is judged, so a good Y survives a refused X. When both
    // fail, only X is reported.
    const LengthReading x =
        ReadLengthText(form.x, units, NumberSyntax::Leading, MOVE_ORIGIN_LIMITS);
    const LengthReading y =
        ReadLengthText(form.y, units, NumberSyntax::Leading, MOVE_ORIGIN_LIMITS);
    if (!x.length) {
        reading.refused = MoveOriginBox::X;
        reading.message = x.message;
    } else if (!y.length) {
        reading.refused = MoveOriginBox::Y;
        reading.message = y.message;
    }
    // A refused box leaves 0 here, which looks like a real origin, so callers must test `refused`
    // before using the choice.
    reading.choice.x = x.length.value_or(0);
    reading.choice.y = y.length.value_or(0);
    return reading;
}

bool OriginShiftFits(const std::optional<Rect>& extent, Length dx, Length dy) {
    if (!extent)
        return true;
    // The sums are formed in 64 bits, so one past the range of a narrower Length is still exact
    // when compared.
    constexpr std::int64_t low = std::numeric_limits<Length>::min();
    constexpr std::int64_t high = std::numeric_limits<Length>::max();
    const auto fits = [&](std::int64_t a, std::int64_t b, std::int64_t d) {
        return a + d >= low && a + d <= high && b + d >= low && b + d <= high;
    };
    return fits(extent->left, extent->right, dx) && fits(extent->bottom, extent->top, dy);
}
