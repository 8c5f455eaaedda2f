#include "model/texts/TextLayout.h"

#include "model/parts/PartList.h"
#include "model/texts/TestFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

namespace {

class TextReachTest : public ::testing::Test {
protected:
    TestFont test_font;
    const CStrokeFont& font = *test_font.font;
};

// The quick answer of the glyphs' boxes may only ever say "fits" where the laid-out text
// does: its box holds the text's reach for every size, sign and width, mirrored or not.
TEST_F(TextReachTest, TheBoundOfTheGlyphBoxesHoldsTheReachOfTheLaidOutText) {
    const std::string texts[] = {"",
                                 "A",
                                 "B",
                                 "AB",
                                 " A",
                                 "xB",
                                 "BAxA",
                                 "A B",
                                 "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                                 std::string("A\0B", 3)};
    const Length sizes[] = {0, 1, 7, 22000, -22000, 1270000, INT_MAX, INT_MIN};
    const Length widths[] = {0, 2000, -3000, INT_MAX};
    for (const std::string& text : texts)
        for (const Length size : sizes)
            for (const Length width : widths)
                for (const bool mirror : {false, true}) {
                    SCOPED_TRACE(::testing::Message()
                                 << '"' << text << "\" size " << size << " width " << width
                                 << " mirror " << mirror);
                    const BoxD reach = TextReach(LayOutText(font, text, size, mirror), size, width);
                    const std::optional<BoxD> bound =
                        TextReachBound(font, text, size, width, mirror);
                    ASSERT_TRUE(bound);
                    EXPECT_LE(bound->left, reach.left);
                    EXPECT_LE(bound->bottom, reach.bottom);
                    EXPECT_GE(bound->right, reach.right);
                    EXPECT_GE(bound->top, reach.top);
                }
    // Characters beyond ASCII are left to the layout, which decodes them.
    EXPECT_FALSE(TextReachBound(font, "A\xC3\xA9", 22000, 2000, false));
}

// "A" 22000 high with strokes 2000 wide reaches from (-1000, -1000) to (15000, 23000): its
// advance of 14000 and its capital height, half a stroke around. At the very edge of the
// range, where the bound says no, the layout's own answer holds.
TEST_F(TextReachTest, ATextFitsToTheLastNanometreOfTheRange) {
    struct Case {
        Point at;
        int angle;
        bool fits;
    };
    const Case cases[] = {
        {{INT_MAX - 15000, 0}, 0, true},
        {{INT_MAX - 14999, 0}, 0, false},
        {{0, INT_MIN + 1000}, 0, true},
        {{0, INT_MIN + 999}, 0, false},
        {{INT_MAX - 23000, 0}, 90, true},
        {{INT_MAX - 22999, 0}, 90, false},
        {{0, 0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << ", " << c.at.y << " at " << c.angle);
        EXPECT_EQ(text_fits_at(font, "A", 22000, 2000, c.angle, false, c.at), c.fits);
    }
}

TEST_F(TextReachTest, APartTextFitsToTheLastNanometreWhereverThePartIs) {
    struct Case {
        PartPlacement part;
        bool fits;
    };
    const Case cases[] = {
        {{{INT_MAX - 15000, 0}, 0, 0}, true},
        {{{INT_MAX - 14999, 0}, 0, 0}, false},
        // On the bottom side the text runs the other way.
        {{{INT_MIN + 15000, 0}, 1, 0}, true},
        {{{INT_MIN + 14999, 0}, 1, 0}, false},
        {{{0, 0}, 1, 90}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.part.origin.x << " side " << c.part.side);
        EXPECT_EQ(part_text_fits("A", 22000, 0, {0, 0}, 2000, c.part, font), c.fits);
    }
}

// A part text's strokes are placed in one sum where no step of the way stops at the edge of
// the range, and step by step where one does: both give the points of the turn within the
// footprint, the move to the offset and the placement with the part, taken one by one.
TEST_F(TextReachTest, APartTextStrokeLandsWhereTheStepsOneByOnePutIt) {
    const auto clamped = [](std::int64_t v) {
        return static_cast<Length>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
    };
    const Point offsets[] = {{0, 0}, {300000, -120000}, {INT_MAX - 10000, 0}, {0, INT_MIN + 10000}};
    const Point origins[] = {
        {0, 0}, {5000000, -7000000}, {INT_MAX - 20000, INT_MIN + 20000}, {INT_MIN, INT_MAX}};
    for (const std::string text : {"A", "AB B"})
        for (const Length size : {22000, 1270000})
            for (const int text_angle : {0, 90, 180, 270, 45, -90})
                for (const Point offset : offsets)
                    for (const Point origin : origins)
                        for (const int side : {0, 1})
                            for (const int angle : {0, 90, 180, 270, -90, 135}) {
                                SCOPED_TRACE(::testing::Message()
                                             << text << " size " << size << " turned " << text_angle
                                             << " at " << offset.x << ", " << offset.y
                                             << " part at " << origin.x << ", " << origin.y
                                             << " side " << side << " angle " << angle);
                                const PartPlacement part{origin, side, angle};
                                const PartTextStrokes t = generate_part_text_strokes(
                                    text, size, text_angle, offset, 2000, part, font);
                                const TextLayout layout = LayOutText(font, text, size, false);
                                ASSERT_EQ(t.strokes.size(), layout.strokes.size());
                                const auto step_by_step = [&](Point p) {
                                    const Point q =
                                        rotate_point_90(p, normalize_angle(text_angle), 0, 0);
                                    return footprint_to_board(
                                        part, {clamped(std::int64_t{offset.x} + q.x),
                                               clamped(std::int64_t{offset.y} + q.y)});
                                };
                                for (std::size_t i = 0; i < t.strokes.size(); ++i) {
                                    const TextLayout::Line& line = layout.strokes[i];
                                    const bool p1_upper = line.p1.y > line.p2.y;
                                    const Point a = step_by_step(p1_upper ? line.p1 : line.p2);
                                    const Point b = step_by_step(p1_upper ? line.p2 : line.p1);
                                    const stroke& s = t.strokes[i];
                                    EXPECT_EQ((std::array{s.x1, s.y1, s.x2, s.y2}),
                                              (std::array{a.x, a.y, b.x, b.y}))
                                        << "stroke " << i;
                                }
                            }
}

} // namespace
