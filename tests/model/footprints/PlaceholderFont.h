#pragma once
// A stroke font of one glyph, written to a temporary folder, so that the footprint drawing
// tests know every stroke of "REF", "VALUE" and their texts. Font units, y upward: every
// letter of "REFVALUETX" is an "L", (0,13)-(0,-9) then (0,-9)-(4,-9); box x 0..4, so it
// advances 12 units. At a text size of 2200000 nm a unit is 100000 nm: character n starts at
// x = 1200000 n, its upright runs from y = 2200000 down to the baseline and its foot is 400000
// long. Every other code has no glyph.

#include "support/TestFontFiles.h"

class PlaceholderFont : public TestFontFiles {
public:
    PlaceholderFont()
        : TestFontFiles({{{0, 13}, {0, -9}, {4, -9}}}, {{'R', 0},
                                                        {'E', 0},
                                                        {'F', 0},
                                                        {'V', 0},
                                                        {'A', 0},
                                                        {'L', 0},
                                                        {'U', 0},
                                                        {'T', 0},
                                                        {'X', 0}}) {}
};
