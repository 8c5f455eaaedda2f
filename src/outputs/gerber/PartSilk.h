#pragma once
// A placed part's silkscreen as board strokes, made afresh from its footprint: outline sides
// (arcs keep their turning sense as the board sees it), footprint texts, and the reference
// and value texts. The same placement and text layout as the board shows, whether or not the
// part is drawn anywhere.

#include "foundation/geometry/ArcSide.h"
#include "foundation/text/Units.h"

#include <vector>

class CStrokeFont;
struct cpart;

/// One silkscreen line: straight or an arc side from (x1, y1) to (x2, y2).
struct SilkStroke {
    Length w = 0;
    Length x1 = 0, y1 = 0;
    Length x2 = 0, y2 = 0;
    SideStyle style = SideStyle::STRAIGHT;
};

struct PartSilk {
    std::vector<SilkStroke> outline;   ///< outline sides, then footprint text strokes
    std::vector<SilkStroke> reference; ///< empty when hidden or of size 0
    std::vector<SilkStroke> value;     ///< likewise
};

/// The silkscreen of a part with a footprint; texts only when a font is given.
PartSilk MakePartSilk(const cpart& part, const CStrokeFont* font);
