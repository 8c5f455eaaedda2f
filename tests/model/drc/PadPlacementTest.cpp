// Pads where the board has them: a lopsided pad on both sides at every quarter turn, and every
// pad shape against a trace, a via and the board edge, each at the limit and one nanometre
// under it.

#include "DrcFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::IsEmpty;

namespace {

/// A pin 2 mm out along the footprint's x axis whose rectangle pad reaches 0.5 mm back and
/// 1.5 mm on: its far end lies 3.5 mm from the footprint origin, 0.3 mm either side.
padstack lopsided_pin() {
    return smt_pin("1", {2 * mm, 0}, make_pad(PadShape::RECT, 600000, 500000, 1500000));
}

struct Placement {
    int side;
    int angle;
    Point far; ///< the direction of the pad's far end on the board
};

// Clockwise quarter turns; the bottom side mirrors x first.
const Placement PLACEMENTS[] = {
    {0, 0, {1, 0}},  {0, 90, {0, -1}}, {0, 180, {-1, 0}}, {0, 270, {0, 1}},
    {1, 0, {-1, 0}}, {1, 90, {0, 1}},  {1, 180, {1, 0}},  {1, 270, {0, -1}},
};

/// A trace of net N1 across the far end of the pad, `gap` beyond it, on the pad's layer.
void probe_far_end(DrcFixture& f, const Placement& p, Length gap) {
    const Length a = 3500000 + gap + 100000; // trace centre line, from the origin
    const Point across{-p.far.y, p.far.x};
    auto at = [&](Length along, Length side) {
        return Point{p.far.x * along + across.x * side, p.far.y * along + across.y * side};
    };
    f.Route("N1", {at(a, -4 * mm), at(a, 2 * mm)}, {p.side == 0 ? TOP : BOTTOM});
}

TEST(PadPlacement, ALopsidedPadIsFoundOnBothSidesAtEveryQuarterTurn) {
    const Length limit = test_rules().pad_trace;
    for (const Placement& p : PLACEMENTS) {
        for (const Length gap : {limit, limit - 1}) {
            DrcFixture f;
            f.Part("B1", f.Footprint({lopsided_pin()}), {0, 0}, p.side, p.angle);
            probe_far_end(f, p, gap);
            f.Run();
            EXPECT_EQ(f.Types(), gap < limit ? std::vector<int>{3} : std::vector<int>{})
                << "side " << p.side << " angle " << p.angle << " gap " << gap;
        }
    }
}

struct ShapeCase {
    const char* name;
    pad copper;
    Length reach; ///< from the pin to the pad's edge along +x
};

const ShapeCase SHAPES[] = {
    {"round", make_pad(PadShape::ROUND, mm), 500000},
    {"square", make_pad(PadShape::SQUARE, mm), 500000},
    {"rectangle", make_pad(PadShape::RECT, 400000, 300000, 700000), 700000},
    {"rounded rectangle", make_pad(PadShape::RRECT, 400000, 300000, 700000, 100000), 700000},
    {"oval", make_pad(PadShape::OVAL, 400000, 300000, 700000), 700000},
    {"octagon", make_pad(PadShape::OCTAGON, mm), 500000},
};

struct ProbeCase {
    const char* name;
    void (*probe)(DrcFixture& f, Length edge, Length gap);
    Length limit;
    int type;
};

const ProbeCase PROBES[] = {
    {"trace",
     [](DrcFixture& f, Length edge, Length g) {
         const Length x = edge + g + 100000;
         f.Route("N1", {{x, -4 * mm}, {x, 2 * mm}}, {TOP});
     },
     test_rules().pad_trace, 3},
    {"via",
     [](DrcFixture& f, Length edge, Length g) {
         const Length x = edge + g + 300000;
         f.Route("N1", {{x + 5 * mm, 0}, {x, 0}}, {TOP}, 200000, ViaSize{600000, 300000});
     },
     test_rules().pad_trace, 5},
    {"board edge",
     [](DrcFixture& f, Length edge, Length g) { f.Board(-10 * mm, -10 * mm, edge + g, 10 * mm); },
     test_rules().board_edge_copper, 18},
};

TEST(PadPlacement, EveryPadShapeMeetsTracesViasAndTheBoardEdgeAtItsEdge) {
    for (const ShapeCase& shape : SHAPES) {
        for (const ProbeCase& probe : PROBES) {
            for (const Length gap : {probe.limit, probe.limit - 1}) {
                DrcFixture f;
                f.Part("B1", f.Footprint({smt_pin("1", {}, shape.copper)}), {0, 0});
                probe.probe(f, shape.reach, gap);
                f.Run();
                EXPECT_EQ(f.Types(),
                          gap < probe.limit ? std::vector<int>{probe.type} : std::vector<int>{})
                    << shape.name << " against " << probe.name << ", gap " << gap;
            }
        }
    }
}

TEST(PadPlacement, APadTurnedByItsPinFollowsThePin) {
    // The pin itself turned a quarter: the lopsided pad now reaches 1.5 mm down.
    DrcFixture f;
    padstack pin = lopsided_pin();
    pin.x = 0;
    pin.angle = 90;
    f.Part("B1", f.Footprint({pin}), {0, 0});
    probe_far_end(f, {0, 0, {0, -1}}, -2 * mm + test_rules().pad_trace - 1);
    f.Run();
    EXPECT_EQ(f.Types(), std::vector<int>{3});
    DrcFixture clear;
    clear.Part("B1", clear.Footprint({pin}), {0, 0});
    probe_far_end(clear, {0, 0, {0, -1}}, -2 * mm + test_rules().pad_trace);
    EXPECT_THAT(clear.Run(), IsEmpty());
}

} // namespace
