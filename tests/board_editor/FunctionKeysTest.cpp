// The function keys each cursor mode offers, given what is selected, and their labels.

#include "board_editor/FunctionKeys.h"

#include "board_editor/CursorModes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Codes of F1 to F9 as "c1 c2 ... c9".
std::string Keys(int mode, const FunctionKeyFacts& facts = {}) {
    // Works on the mode and facts alone, so no view or board is needed.
    const FunctionKeyCodes codes = AssignFunctionKeyCodes(mode, facts);
    std::string s;
    for (int k = 0; k < NUM_FUNCTION_KEYS; ++k) {
        if (k >= NUM_SHOWN_FUNCTION_KEYS) {
            // Keys past the shown ones are left out of the string but must still have code 0. A
            // failure is reported here and the loop goes on.
            EXPECT_EQ(codes[std::size_t(k)], 0) << "F" << k + 1 << " of mode " << mode;
            continue;
        }
        // The space goes before every code but the first, so the string can be compared exactly,
        // with no blank at the end.
        s += (k ? " " : "") + std::to_string(codes[std::size_t(k)]);
    }
    return s;
}

// Starts from default facts and lets the caller change some of them. The parameter is a plain
// function pointer, so a lambda passed here cannot capture anything.
FunctionKeyFacts With(void (*set)(FunctionKeyFacts&)) {
    FunctionKeyFacts f;
    set(f);
    return f;
}

} // namespace

// The modes are written as plain numbers, so renumbering the cursor modes or the key codes makes
// rows fail even if the keys behave as before.
TEST(FunctionKeys, EveryModeOffersItsKeys) {
    struct Case {
        int mode;
        FunctionKeyFacts facts;
        const char* keys;
    };
    // Position in the string is the key: "0 20 17 15 0 0 0 0 19" gives F2 code 20, F3 17, F4 15
    // and F9 19, the rest nothing. Rows of one mode differ only in their facts, which shows what
    // each fact changes: in mode 5 a glued part turns F3 from 43 into 44, and in mode 8 a pin with
    // a net turns F1 from 29 into 28.
    const Case cases[] = {
        {0, {}, "0 0 0 0 0 0 0 0 0"},
        // A new project waiting for its first save offers no Add keys.
        {0, With([](FunctionKeyFacts& f) { f.project_open = true; }), "0 0 0 0 0 0 0 0 19"},
        {0, With([](FunctionKeyFacts& f) { f.project_open = f.add_commands = true; }),
         "0 20 17 15 0 0 0 0 19"},
        {1, {}, "50 0 0 24 26 0 0 53 0"},
        {2, {}, "38 39 40 0 0 0 0 53 0"},
        {2, With([](FunctionKeyFacts& f) { f.side_straight = true; }), "38 39 40 25 0 0 0 53 0"},
        {3, {}, "50 0 0 24 26 0 0 51 0"},
        {5, {}, "41 42 43 1 0 0 0 21 19"},
        {5, With([](FunctionKeyFacts& f) { f.part_glued = true; }), "41 42 44 1 0 0 0 21 19"},
        {6, {}, "47 6 7 2 0 0 0 0 0"},
        {7, {}, "47 8 9 3 0 0 0 0 0"},
        {8, {}, "29 0 48 27 0 0 0 0 19"},
        {8, With([](FunctionKeyFacts& f) { f.pin_has_net = true; }), "28 0 48 27 0 0 0 0 19"},
        // A segment between two pins; the free end of a plain stub; a stub ending in a tee.
        {9, {}, "32 61 67 0 12 58 0 30 19"},
        {9, With([](FunctionKeyFacts& f) { f.stub = f.last_segment = true; }),
         "32 61 67 0 0 0 57 30 19"},
        {9, With([](FunctionKeyFacts& f) {
             f.stub = f.last_segment = f.stub_end_forced_via_or_tee = f.can_move_segment = true;
         }),
         "32 61 67 70 12 58 57 30 19"},
        {9, With([](FunctionKeyFacts& f) { f.stub = true; }), "32 61 67 0 12 0 0 30 19"},
        // Ratlines: one segment offers no Change Pin, the first of three does.
        {10, With([](FunctionKeyFacts& f) { f.single_segment = f.first_segment = true; }),
         "32 0 33 11 0 58 0 30 19"},
        {10, With([](FunctionKeyFacts& f) { f.first_segment = f.connection_locked = true; }),
         "32 0 34 11 59 58 0 30 19"},
        {10, {}, "32 0 33 11 0 58 0 30 19"},
        {10, With([](FunctionKeyFacts& f) { f.stub = f.last_segment = true; }),
         "32 0 33 11 0 58 57 30 19"},
        {11, With([](FunctionKeyFacts& f) { f.stub = true; }), "50 0 27 23 0 0 22 30 19"},
        {11, With([](FunctionKeyFacts& f) { f.vertex_has_via = true; }),
         "50 66 27 23 0 58 22 30 19"},
        {12, {}, "50 54 27 23 55 0 22 30 19"},
        {12, With([](FunctionKeyFacts& f) { f.vertex_has_via = true; }),
         "50 54 27 23 56 58 22 30 19"},
        {13, {}, "32 61 0 0 0 58 0 30 19"},
        {14, {}, "32 61 62 0 0 0 0 0 19"},
        {15, {}, "49 0 0 35 0 0 0 37 0"},
        {16, With([](FunctionKeyFacts& f) { f.on_outer_contour = true; }),
         "50 69 0 24 26 0 60 52 0"},
        {16, {}, "50 69 0 24 26 0 53 52 0"},
        {17, With([](FunctionKeyFacts& f) { f.side_straight = f.on_outer_contour = true; }),
         "68 69 0 25 0 0 60 52 0"},
        {18, {}, "0 0 0 0 0 0 0 0 0"},
        {19, {}, "0 0 65 63 0 0 0 64 0"},
        {23, {}, "38 39 40 0 0 0 0 0 0"},
        {26, {}, "0 10 4 5 0 0 0 0 0"},
        {27, {}, "0 0 6 0 0 0 0 0 0"},
        {28, {}, "0 0 8 0 0 0 0 0 0"},
        {29, {}, "0 0 0 14 0 0 0 0 0"},
        {33, {}, "0 0 36 0 0 0 0 0 0"},
        {44, {}, "38 39 40 0 0 0 0 0 0"},
        {45, {}, "0 0 0 0 0 0 0 0 0"},
        {51, {}, "0 0 0 0 0 0 0 0 0"},
    };
    for (const Case& c : cases) {
        // The trace names only the mode; where a mode has several rows, the expected string in the
        // failure tells which one it was.
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(Keys(c.mode, c.facts), c.keys);
    }
}

// The leading space is part of the label text, so these comparisons fail if it is trimmed.
TEST(FunctionKeys, LabelsByCode) {
    EXPECT_STREQ(FunctionKeyLabelOf(FK_UNGLUE_PART).line1, " Unglue");
    EXPECT_STREQ(FunctionKeyLabelOf(FK_UNGLUE_PART).line2, " Part");
    EXPECT_STREQ(FunctionKeyLabelOf(FK_MOVE_SEGMENT).line2, " Segment");
    // A label of one line has an empty second line, not a null one: EXPECT_STREQ treats null and
    // "" as different.
    EXPECT_STREQ(FunctionKeyLabelOf(FK_UNDO).line2, "");
    EXPECT_STREQ(FunctionKeyLabelOf(FK_ARROW).line1, " ****");
    // The rotate pairs show the same words; out of range is an empty key.
    EXPECT_STREQ(FunctionKeyLabelOf(FK_ROTATE_REF).line2,
                 FunctionKeyLabelOf(FK_ROTATE_VALUE).line2);
    // One code too high and one negative, so both ends of the range check are tried. Each must
    // still give a label whose text can be read.
    EXPECT_STREQ(FunctionKeyLabelOf(72).line1, "");
    EXPECT_STREQ(FunctionKeyLabelOf(-1).line2, "");
}
