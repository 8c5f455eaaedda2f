#pragma once
// The texts the board view writes into the status bar: the cursor position, offsets and
// measurements, the active layer, and what the cursor mode or the selection is. Plain
// functions of values, so that every format is tested without a window.

#include "foundation/geometry/ArcSide.h"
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

/// The selected corner or side of a board outline, a solder mask cutout or a copper area.
struct OutlineStatusFacts {
    int corners = 0; ///< corners of the whole outline
    Point corner;    ///< the selected corner
    SideStyle style = SideStyle::STRAIGHT;
    bool top = false;     ///< a solder mask cutout on the top mask layer
    int contour = 0;      ///< of the selected side: 0 for the outer contour, then the cutouts
    int contour_side = 0; ///< the side's 0-based number within its contour
};

/// The selected pin of a part.
struct PinStatusFacts {
    std::string name;
    Point position;
    bool on_net = false; ///< the net's name is then SelectionStatusFacts::net_name
};

/// The selected connection and its segment or vertex.
struct ConnectionStatusFacts {
    bool stub = false;
    bool locked = false;
    std::string start_ref, start_pin, end_ref, end_pin;
    bool unrouted = false;   ///< a single ratline segment
    Length width = 0;        ///< of the selected segment
    int last_tee = 0;        ///< the tee id of the last vertex, or 0
    Length length = 0;       ///< the straight distances between its vertices, summed
    Point vertex;            ///< the selected vertex
    bool forced_via = false; ///< of the selected vertex
    int tee = 0;             ///< of the selected vertex, or 0
    Length via_w = 0;        ///< 0 when the selected vertex has no via
    Length via_hole_w = 0;
};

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
    OutlineStatusFacts outline;       ///< modes 1 to 4, 16 and 17
    PinStatusFacts pin;               ///< mode 8, and 48 from a pin
    ConnectionStatusFacts connection; ///< modes 9 to 13, 29, 47, and 48 from a vertex
};

/// Pane 3 for the cursor mode: the selection or what is being placed; empty for the modes
/// that show nothing.
QString SelectionStatusText(int mode, const SelectionStatusFacts& facts);
