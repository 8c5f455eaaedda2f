#pragma once
// The word both editors' status bars give the style of a selected outline side.

#include "foundation/geometry/ArcSide.h"

#include <QString>

/// "straight", "arc(cw)" or "arc(ccw)", translated in the context "SideStyleText".
QString SideStyleText(SideStyle style);
