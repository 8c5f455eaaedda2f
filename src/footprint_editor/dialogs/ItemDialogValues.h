#pragma once
// What the footprint editor's small item dialogs are opened with and hand back: the outline
// polyline, the reference text, a free text or the value text, the centroid, an adhesive spot,
// a hole and a routed slot. Plain values in nanometres; none of the dialogs touches the
// footprint, the view applies what they return.

#include "foundation/text/Units.h"

#include <string>

/// Add Polyline: open or closed, and the line width.
struct AddPolyValues {
    bool closed = false;
    Length width = 254000; ///< 10 mil
    friend bool operator==(const AddPolyValues&, const AddPolyValues&) = default;
};

/// Reference Text Properties: character height and stroke width.
struct RefTextValues {
    Length height = 0;
    Length width = 0;
    friend bool operator==(const RefTextValues&, const RefTextValues&) = default;
};

/// What the text dialog is opened for.
struct FpTextSetup {
    bool is_new = true;      ///< a text the command is about to add
    bool is_value = false;   ///< the footprint's value text (its string cannot be edited)
    bool has_string = false; ///< a string is given (an existing text, or "VALUE")
    std::string text;
    Units units = MIL;
    int angle = 0;
    Length height = 0;
    Length width = 0;
    Length x = 0;
    Length y = 0;
};

/// Text string: what the user chose on OK.
struct FpTextValues {
    bool drag = false; ///< "Drag to position"
    Length x = 0;
    Length y = 0;
    Length width = 0;
    Length height = 0;
    int angle = 0; ///< 0, 90, 180 or 270
    std::string text;
    friend bool operator==(const FpTextValues&, const FpTextValues&) = default;
};

/// Centroid: position type 0 is the default (centre of the pads), 1 a set position.
struct CentroidValues {
    int position_type = 0;
    Length x = 0;
    Length y = 0;
    int angle = 0; ///< of the axis, counter-clockwise: 0, 90, 180 or 270
    friend bool operator==(const CentroidValues&, const CentroidValues&) = default;
};

/// Adhesive spot: position type 0 sits on the centroid, 1 at x, y; width 0 is the project's
/// default size.
struct GlueValues {
    int position_type = 0;
    Length width = 0;
    Length x = 0;
    Length y = 0;
    bool drag = false; ///< "Drag to position"
    friend bool operator==(const GlueValues&, const GlueValues&) = default;
};

/// Hole.
struct HoleValues {
    bool plated = true;
    bool drag = true;
    Length diameter = 0;
    Length x = 0;
    Length y = 0;
    friend bool operator==(const HoleValues&, const HoleValues&) = default;
};

/// Routed Slot; the direction is an angle, 0 right, 90 down, 180 left, 270 up.
struct SlotValues {
    bool plated = false;
    bool drag = true;
    int direction = 0;
    Length tool_diameter = 0;
    Length travel = 0;
    Length x = 0;
    Length y = 0;
    friend bool operator==(const SlotValues&, const SlotValues&) = default;
};
