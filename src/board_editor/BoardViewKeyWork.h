#pragma once
// The longer work of the board view's keys, kept apart from the key handler: the arrow keys
// that nudge the selection (one undo event per run of presses), the function keys, taking
// back the last routed piece, measuring, and the keys that pan and zoom.

class CCorvaneView;

/// An arrow key nudges the selection; a function key or Delete runs its command of the
/// cursor mode. Any other key ends the run of arrow-key nudges.
void RunFunctionOrArrowKey(CCorvaneView& view, int key);

/// 'M': measuring starts outside the drags, and ends when it is under way.
void ToggleMeasurement(CCorvaneView& view);

/// Backspace while routing: the last piece routed becomes ratline again and routing goes on
/// from its start.
void TakeBackRoutedPiece(CCorvaneView& view);

/// Space centres the view on the cursor, Home shows everything, Page Up and Page Down zoom
/// about the cursor.
void PanOrZoomKey(CCorvaneView& view, int key);
