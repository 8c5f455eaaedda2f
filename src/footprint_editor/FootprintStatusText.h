#pragma once
// The texts the footprint view writes into the status bar: the cursor position, the active
// layer and what is selected or moving. Plain functions of the view's state and footprint.

#include "footprint_editor/FootprintView.h"

#include <QString>

/// "X: 12" in whole mils (truncated toward zero), or "X:   12.345" in millimetres.
QString FootprintCursorText(char axis, Length value, Units units);

/// "Top", "Inner" or "Bottom"; empty for a layer that is none of the three.
QString FootprintActiveLayerText(int layer);

/// Status pane 3 for the mode and the selection; empty for modes that show nothing and for a
/// selection that the footprint no longer holds.
QString FootprintSelectionStatus(const FootprintViewState& state, const CShape& fp);
