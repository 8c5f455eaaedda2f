#pragma once
// The rules of the move-origin dialog, apart from its window: what the boxes show for a
// choice, how they are read in the units shown, and which typed origins are refused. The
// origin is typed in MIL or MM; a typed point whose nanometres do not fit a Length, or whose
// shift would carry the board out of the range of coordinates, is refused with a message.

#include "foundation/text/Units.h"
#include "ui/LengthField.h"

#include <optional>
#include <string>

/// What the dialog hands back on OK.
struct MoveOriginChoice {
    /// "Drag to new position": the user drags the cross-hair to the new origin.
    bool drag = true;
    /// The typed new origin, nm; 0 when dragging.
    Length x = 0;
    Length y = 0;
    /// The units of the box: MIL or MM.
    Units units = MIL;
    friend bool operator==(const MoveOriginChoice&, const MoveOriginChoice&) = default;
};

/// The boxes as the user sees them.
struct MoveOriginForm {
    bool drag = true;
    std::string x;
    std::string y;
    friend bool operator==(const MoveOriginForm&, const MoveOriginForm&) = default;
};

/// The units of the units box's entry: the first ("MIL") is MIL, any other MM.
Units MoveOriginUnits(int units_index);

/// The typed origin is negated into the shift, so the most negative Length is left out.
inline constexpr LengthLimits MOVE_ORIGIN_LIMITS{-std::numeric_limits<Length>::max(),
                                                 std::numeric_limits<Length>::max()};

/// The boxes for a choice: empty while dragging, else x and y in `units`.
MoveOriginForm ShowMoveOriginForm(const MoveOriginChoice& choice);

enum class MoveOriginBox { X, Y };

/// The boxes read in `units`, or the box refused first with its message.
struct MoveOriginReading {
    MoveOriginChoice choice;
    std::optional<MoveOriginBox> refused;
    std::string message;
};
MoveOriginReading ReadMoveOriginForm(const MoveOriginForm& form, Units units);

/// Whether everything within `extent` still has coordinates that fit a Length once shifted
/// by (dx, dy). An empty board always fits.
bool OriginShiftFits(const std::optional<Rect>& extent, Length dx, Length dy);
