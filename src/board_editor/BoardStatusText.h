#pragma once
// The texts the board view writes into the status bar: the cursor position, offsets and
// measurements, the active layer, and what the cursor mode or the selection is. Plain
// functions of values, so that every format is tested without a window.

#include "foundation/ids/Id.h"
#include "foundation/text/Units.h"

#include <QString>

#include <string>

/// Pane 1 or 2: "X: " or "Y: " and the coordinate in mil (1 decimal) or mm (3).
QString CursorPositionText(char axis, Length value, Units units);
/// Pane 3 while dragging: the offset and its length.
QString CursorDistanceText(Length dx, Length dy, Units units);
/// Pane 3 after an arrow-key move: the position, the offset and its length.
QString PositionOffsetText(Length x, Length y, Length dx, Length dy, Units units);
/// Pane 4: "Top", "Bottom", "Inner n", or empty for a layer that is not copper.
QString ActiveLayerText(int layer);

/// What the selection text of a cursor mode reads from the selection.
struct SelectionStatusFacts {
    Units units = MIL;
    id sel_id;
    std::string part_ref;
    std::string part_footprint;
    Point part_position;
    int part_reported_angle = 0;
    bool part_bottom = false;
    std::string part_value;
    std::string net_name;
    std::string text_string;
    bool text_negative = false;
    std::string error_message;
};

/// Pane 3 for the cursor mode: the selection or what is being placed; empty for the modes
/// that show nothing.
QString SelectionStatusText(int mode, const SelectionStatusFacts& facts);
