#pragma once
// What each cursor mode does with the pointer: the left-button release that continues or
// completes a placing or dragging mode, and the right-button press that ends or abandons it.
// The view forwards its events here; each topic (moving, routing, drawing outlines, groups)
// lists the modes it answers in a table of its own, so every mode is one row found by one
// lookup.

#include <span>

class CCorvaneView;

/// One cursor mode's answers to the pointer; a null entry does nothing.
struct ModeRow {
    int mode;
    /// The left button released at the snapped cursor point (State().m_lastCursorPoint).
    void (*left_click)(CCorvaneView& view);
    /// The right button pressed: ends or cancels the mode.
    void (*right_button)(CCorvaneView& view);
};

/// The topic tables; each lives in its topic's file.
std::span<const ModeRow> MoveDropModes();     ///< completing and cancelling moves
std::span<const ModeRow> RouteClickModes();   ///< routing by click
std::span<const ModeRow> OutlineClickModes(); ///< drawing outlines, areas and cutouts
std::span<const ModeRow> GroupDragModes();    ///< dragging a group

/// The row of a mode, or null when no topic answers it.
const ModeRow* FindModeRow(int mode);
