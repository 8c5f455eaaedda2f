#pragma once
// A tiny stroke font written to a temporary folder, so that the texts' tests know every
// glyph exactly. Font units, y upward as the font hands strokes out; each a scale of 1000 nm
// per unit at font size 22000 nm:
//   'A' (and nothing else): an "L", down the left side from the top and along the baseline:
//       (0,13)-(0,-9), (0,-9)-(6,-9); box x 0..6, advance 14 units.
//   'B' and 0xE9 ('é'): one diagonal (2,-9)-(5,13); box x 2..5, advance 11 units.
//   every other code, the blank included: no glyph, advance 16 units.

#include "support/TestFontFiles.h"

class TestFont : public TestFontFiles {
public:
    TestFont()
        : TestFontFiles({{{0, 13}, {0, -9}, {6, -9}}, {{2, -9}, {5, 13}}},
                        {{'A', 0}, {'B', 1}, {0xE9, 1}}) {}
};
