#pragma once
// Where a placed part's footprint lies on the board, and the one transform from footprint
// coordinates to board coordinates: mirror x on the bottom side, turn clockwise by whole
// quarter turns, move to the part's origin. Pins, centroid, adhesive spots, texts, outlines,
// the rule check and the photoplotter all go through it, so they cannot disagree.

#include "foundation/geometry/Geometry.h"
#include "foundation/text/Units.h"

/// The placement of a footprint on the board.
struct PartPlacement {
    Point origin;  ///< board position of the footprint origin, nm
    int side = 0;  ///< 0 top; any other value is the bottom side (x mirrored)
    int angle = 0; ///< degrees clockwise; only whole quarter turns turn anything
};

/// The angle as 0 to 359 degrees: a negative angle counts back from 360.
int normalize_angle(int angle);

/// A footprint point on the board: x negated on the bottom side, then turned clockwise about
/// the footprint origin by the placement's quarter turns, then moved to the origin. An angle
/// that is not a multiple of 90 turns by the quarter turns it holds (45 turns nothing). A
/// point that would land beyond the range of a Length stops at its edge; readers and dialogs
/// refuse parts that reach so far (footprint_box_to_board).
Point footprint_to_board(const PartPlacement& where, Point p);

/// footprint_to_board for the many points of one placement (outlines, text strokes): the
/// mirror and the quarter turns are worked out once, each point then only moved.
class FootprintToBoard {
public:
    explicit FootprintToBoard(const PartPlacement& where);
    Point operator()(Point p) const;

private:
    Point m_origin;
    bool m_mirror;
    int m_quarter_turns; ///< 0 to 3, clockwise
};

/// A box of the footprint's frame on the board, as footprint_to_board places its corners but
/// without narrowing: whether it fits the range of a Length can be told.
BoxD footprint_box_to_board(const PartPlacement& where, BoxD b);

/// The inverse of footprint_to_board.
Point board_to_footprint(const PartPlacement& where, Point p);

/// Turns a footprint-frame point about the footprint origin like footprint_to_board but
/// without moving it: for offsets that follow the part (drag images).
Point footprint_offset_to_board(const PartPlacement& where, Point p);
