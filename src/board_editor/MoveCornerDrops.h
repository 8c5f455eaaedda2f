#pragma once
// Completing and cancelling the corner drags of board outlines, solder-mask cutouts and
// copper areas: a corner moved, or a new corner put into a side. The selection names the
// outline (index) and the corner or side (sub-index).

class CCorvaneView;

void DropBoardInsertCorner(CCorvaneView& view);
void CancelBoardInsertCorner(CCorvaneView& view);
void DropBoardMoveCorner(CCorvaneView& view);
void CancelBoardMoveCorner(CCorvaneView& view);
void DropMaskInsertCorner(CCorvaneView& view);
void CancelMaskInsertCorner(CCorvaneView& view);
void DropMaskMoveCorner(CCorvaneView& view);
void CancelMaskMoveCorner(CCorvaneView& view);
/// An area corner drag ends with the outline clipped; one the clipper refuses is undone.
void DropAreaInsertCorner(CCorvaneView& view);
void CancelAreaInsertCorner(CCorvaneView& view);
void DropAreaMoveCorner(CCorvaneView& view);
void CancelAreaMoveCorner(CCorvaneView& view);
