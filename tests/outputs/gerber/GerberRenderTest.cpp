// The writer's files as gerbv renders them, compared pixel by pixel with the board model's
// own idea of where copper, mask openings and texts lie.

#include "GerberRender.h"
#include "GerberBoard.h"
#include "GerberCheck.h"

#include "foundation/geometry/Clearance.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr Length MM = 1000000;
/// Samples this close to an edge are not judged: a pixel is a mil.
constexpr Length EDGE_MARGIN = 60000;

/// Compares the picture with `inside` on a grid over the box, skipping points near an edge.
/// Returns the number of points where they disagree.
int count_mismatches(const GerberPicture& picture, Rect box,
                     const std::function<bool(Length, Length)>& inside) {
    int bad = 0;
    for (Length x = box.left; x <= box.right; x += 50000)
        for (Length y = box.bottom; y <= box.top; y += 50000) {
            const bool in = inside(x, y);
            bool stable = true;
            for (Length dx : {-EDGE_MARGIN, EDGE_MARGIN})
                for (Length dy : {-EDGE_MARGIN, EDGE_MARGIN})
                    stable = stable && inside(x + dx, y + dy) == in && inside(x + dx, y) == in &&
                             inside(x, y + dy) == in;
            if (!stable)
                continue;
            const std::optional<bool> dark = picture.Dark(x, y);
            if (!dark || *dark != in)
                ++bad;
        }
    return bad;
}

Rect around(const PadGeometry& pad) {
    const Length reach = std::max(pad.w, pad.l) + 300000;
    return {pad.x - reach, pad.y + reach, pad.x + reach, pad.y - reach};
}

/// A footprint with one surface pad of every shape, off the origin so that turns and mirrors
/// move them.
std::unique_ptr<CShape> every_shape_footprint() {
    auto fp = std::make_unique<CShape>();
    fp->name = "SHAPES";
    const pad pads[] = {
        {PadShape::ROUND, 0, 0, 1000000},         {PadShape::SQUARE, 0, 0, 900000},
        {PadShape::RECT, 300000, 900000, 500000}, {PadShape::RRECT, 300000, 900000, 600000, 150000},
        {PadShape::OVAL, 400000, 800000, 500000}, {PadShape::OCTAGON, 0, 0, 1000000},
    };
    int i = 0;
    for (const pad& p : pads) {
        padstack& ps = fp->pins.emplace_back();
        ps.name = std::to_string(++i);
        ps.x = 2 * MM * i;
        ps.y = MM / 2;
        ps.top = p;
    }
    return fp;
}

TEST(GerberRenderTest, EveryPadShapeAtEveryQuarterTurnOnBothSidesLiesWhereTheModelHasIt) {
    GerberBoard board;
    const CShape* fp = board.Keep(every_shape_footprint());
    int n = 0;
    for (int side : {0, 1})
        for (int angle : {0, 90, 180, 270}) {
            const Point at{20 * MM + 25 * MM * (n % 4), 20 * MM + 30 * MM * (n / 4)};
            board.AddPart(fp, fmt::format("U{}", ++n), at, side, angle);
        }
    for (int layer : {GERBER_LAYER_TOP_COPPER, GERBER_LAYER_BOTTOM_COPPER}) {
        const GerberPicture picture(board.Write(layer), 0, 0, 5, 3);
        ASSERT_TRUE(picture.Loaded()) << picture.Log();
        EXPECT_EQ(picture.Log(), ""); // gerbv reads it without a warning
        const auto on_layer = [&](const cpart& part, int pin, int l) {
            return board.parts.GetPadGeometry(part, pin, l, false, false, 0, 0);
        };
        std::vector<std::pair<PadGeometry, PadPrimitives>> copper;
        for (const cpart& part : board.parts.Parts())
            for (int pin = 0; pin < fp->GetNumPins(); ++pin)
                if (const PinPad pp = on_layer(part, pin, layer); pp.present)
                    copper.emplace_back(pp.pad, pad_outline_primitives(pp.pad));
        const auto inside = [&](Length x, Length y) {
            return std::ranges::any_of(copper, [&](const auto& p) {
                return std::abs(p.first.x - x) < 2 * MM && std::abs(p.first.y - y) < 2 * MM &&
                       pad_contains_point(p.first, p.second, x, y);
            });
        };
        // Around every pad of both sides: the other side's pads leave their places bare.
        for (const cpart& part : board.parts.Parts())
            for (int pin = 0; pin < fp->GetNumPins(); ++pin)
                for (int l : {GERBER_LAYER_TOP_COPPER, GERBER_LAYER_BOTTOM_COPPER})
                    if (const PinPad pp = on_layer(part, pin, l); pp.present) {
                        EXPECT_EQ(count_mismatches(picture, around(pp.pad), inside), 0)
                            << part.ref_des << " side " << part.side << " angle " << part.angle
                            << " pin " << pin + 1 << " on layer " << l << ", file of layer "
                            << layer;
                    }
    }
}

TEST(GerberRenderTest, AMaskCutoutWithArcSidesIsOpenedExactlyOverItsOutline) {
    GerberBoard board;
    board.cam_flags = GERBER_NO_CUTOUT_SWELL;
    board.cutouts.push_back(
        make_outline(LAY_SM_TOP,
                     {{5 * MM, 5 * MM},
                      {25 * MM, 5 * MM},
                      {35 * MM, 15 * MM},
                      {25 * MM, 20 * MM},
                      {5 * MM, 20 * MM}},
                     {SideStyle::STRAIGHT, SideStyle::ARC_CCW, SideStyle::ARC_CW,
                      SideStyle::STRAIGHT, SideStyle::ARC_CW}));
    const CPolyLine& cutout = board.cutouts.front();
    // A pad beside it, so that the file has an aperture as readers expect.
    board.AddPart(board.Keep(one_pad_footprint({PadShape::ROUND, 0, 0, MM})), "P1",
                  {45 * MM, 20 * MM});
    const GerberPicture picture(board.Write(GERBER_LAYER_TOP_MASK), 0, 0, 2, 1);
    ASSERT_TRUE(picture.Loaded()) << picture.Log();
    EXPECT_EQ(picture.Log(), ""); // gerbv reads it without a warning
    EXPECT_EQ(count_mismatches(picture, {0, 24 * MM, 40 * MM, 0},
                               [&](Length x, Length y) { return cutout.ContainsPoint(x, y); }),
              0);
}

TEST(GerberRenderTest, ATextIsDrawnAlongItsStrokes) {
    GerberBoard board;
    const CText& text = board.texts.AddText(10 * MM, 10 * MM, 90, false, false,
                                            GERBER_LAYER_TOP_COPPER, 5 * MM, 300000, "AB");
    ASSERT_FALSE(text.Strokes().empty());
    const GerberPicture picture(board.Write(GERBER_LAYER_TOP_COPPER), 0, 0, 2, 1);
    ASSERT_TRUE(picture.Loaded()) << picture.Log();
    EXPECT_EQ(picture.Log(), ""); // gerbv reads it without a warning
    const std::vector<stroke> strokes = text.Strokes();
    const auto near_stroke = [&](Length x, Length y) {
        for (const stroke& s : strokes) {
            const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
            const double t =
                std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            if (std::hypot(x - s.x1 - t * dx, y - s.y1 - t * dy) <= s.w / 2.0)
                return true;
        }
        return false;
    };
    EXPECT_EQ(count_mismatches(picture, {0, 24 * MM, 40 * MM, 0}, near_stroke), 0);
}

TEST(GerberRenderTest, AnEmptyLayerIsAFileThatGerbvReadsWithoutAWarningAndThatDrawsNothing) {
    GerberBoard board; // no parts, traces or texts; the outline is not asked for
    board.board_outline_width = 150000;
    for (int layer : std::initializer_list<int>{GERBER_LAYER_TOP_SILK, GERBER_LAYER_BOTTOM_SILK,
                                                GERBER_LAYER_TOP_PASTE, GERBER_LAYER_BOTTOM_PASTE,
                                                GERBER_LAYER_TOP_MASK, GERBER_LAYER_TOP_COPPER,
                                                GERBER_LAYER_BOTTOM_COPPER + 1}) {
        SCOPED_TRACE(layer);
        TextFileWriter file("unused.grb");
        EXPECT_FALSE(WriteGerberLayer(board.Args(file, layer)));
        const std::string body = board.Write(layer);
        const GerberRead r = read_gerber(body);
        EXPECT_EQ(r.problems, std::vector<std::string>{});
        // One aperture, as readers expect of an extended file, and nothing drawn with it: the
        // one for the board outline, or the mask's, selected for cutouts that are not there.
        const std::string aperture = layer == GERBER_LAYER_TOP_MASK ? "C,0.007874" : "C,0.005906";
        EXPECT_EQ(r.definitions, (std::map<int, std::string>{{10, aperture}}));
        EXPECT_TRUE(std::ranges::all_of(r.ops, [](const GerberOp& op) { return op.d == 2; }));
        const GerberPicture picture(body, 0, 0, 2, 1);
        ASSERT_TRUE(picture.Loaded()) << picture.Log();
        EXPECT_EQ(picture.Log(), ""); // gerbv reads it without a warning
        EXPECT_EQ(count_mismatches(picture, {0, 25 * MM, 50 * MM, 0},
                                   [](Length, Length) { return false; }),
                  0);
    }
    // The board outline, when asked for, is drawn on every layer with that aperture.
    board.cam_flags = GERBER_BOARD_OUTLINE;
    TextFileWriter file("unused.grb");
    EXPECT_TRUE(WriteGerberLayer(board.Args(file, GERBER_LAYER_TOP_PASTE)));
    EXPECT_EQ(read_gerber(board.Write(GERBER_LAYER_TOP_PASTE)).definitions,
              (std::map<int, std::string>{{10, "C,0.005906"}}));
}

} // namespace
