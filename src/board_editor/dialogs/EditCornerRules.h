#pragma once
// The rules of the corner position dialog, apart from its window: a point shown in mil or
// mm, switched between the two, and read back in nm. Text that is no number, or a value
// outside the range of a board coordinate, is refused with a message naming the box.

#include "foundation/text/Units.h"

#include <optional>
#include <string>

/// What the command opens the dialog with.
struct CornerRequest {
    std::string caption; ///< the window title: "Corner Position", "Vertex Position", ...
    Units units = MIL;
    Point point;
};

/// The dialog's fields: the units box (MIL or MM) and the two texts.
struct CornerForm {
    Units units = MIL;
    std::string x_text;
    std::string y_text;
};

/// The fields when the dialog opens: MIL for MIL, MM for any other units, the coordinates
/// with at most four decimals.
CornerForm OpenCornerForm(Units units, Point point);

/// The units box changed: each box is read in the old units and shown in the new ones; a box
/// that does not read keeps its text.
CornerForm SwitchCornerUnits(const CornerForm& form, Units new_units);

enum class CornerField { X, Y };

/// What OK reads: the point in nm (truncated towards zero), or the box it refuses and why.
struct CornerReading {
    std::optional<Point> point;
    CornerField bad_field = CornerField::X;
    std::string message;
};
CornerReading ReadCornerForm(const CornerForm& form);
