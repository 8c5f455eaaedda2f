#pragma once
// Moving the board's origin: Tools/Move origin either lets the user drag the cross-hair to
// the new origin (cursor mode 50, whose drop calls MoveOriginTo) or moves it to the point
// typed in its dialog. Either way everything on the board shifts so that the point becomes
// (0, 0), as one undo event.

#include "board_editor/ViewCommands.h"
#include "foundation/text/Units.h"

#include <optional>

class CCorvaneView;

class OriginCommands {
public:
    explicit OriginCommands(CCorvaneView& view) : m_view(view) {}

    /// Tools/Move origin: the dialog, then the drag or the typed move.
    void OnToolsMoveOrigin();

    /// Makes the board point (x, y) the origin: records the move for undo, shifts everything
    /// by (-x, -y), shows the whole board and marks the project modified. A shift that would
    /// carry part of the board beyond the range of coordinates is refused with a message and
    /// changes nothing; false then. The drop of the origin drag calls it after leaving mode 50
    /// and stopping the drag.
    bool MoveOriginTo(Length x, Length y);

private:
    /// The common extent of outlines, cutouts, parts, nets and texts; none on an empty board.
    std::optional<Rect> BoardExtent() const;
    /// Mode 50: the cross-hair follows the cursor until the click that sets the origin.
    void StartOriginDrag();

    CCorvaneView& m_view;
};
