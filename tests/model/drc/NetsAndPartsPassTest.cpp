// The nets-and-parts pass: trace widths, via rings, copper against the board edge, and traces
// and vias against the pins of other nets, each at its limit and one nanometre under it.

#include "DrcFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const pad SQUARE_1MM = make_pad(PadShape::SQUARE, mm);
const ViaSize VIA{600000, 300000};

/// A 20 mm board centred on the origin.
void board(DrcFixture& f) {
    f.Board(-10 * mm, -10 * mm, 10 * mm, 10 * mm);
}

/// A part "B1" of one pin at the origin on no net.
void target(DrcFixture& f, padstack pin) {
    pin.name = "1";
    f.Part("B1", f.Footprint({pin}), {0, 0});
}

padstack bare_hole(Length hole) {
    padstack ps;
    ps.hole = hole;
    return ps;
}

const LimitCase NETS_AND_PARTS_CASES[] = {
    {"trace width",
     [](DrcFixture& f, Length w) {
         f.Route("N1", {{0, 0}, {0, 5 * mm}}, {TOP}, w);
     },
     150000,
     {15}},
    {"trace to board edge",
     [](DrcFixture& f, Length g) {
         board(f);
         f.Route("N1", {{0, 0}, {0, 5 * mm}, {0, 10 * mm - 100000 - g}}, {TOP, TOP});
     },
     300000,
     {22}},
    {"via annular ring",
     [](DrcFixture& f, Length ring) {
         f.Route("N1", {{0, 0}, {5 * mm, 0}}, {TOP}, 200000, ViaSize{300000 + 2 * ring, 300000});
     },
     130000,
     {17}},
    {"via to board edge",
     [](DrcFixture& f, Length g) {
         board(f);
         f.Route("N1", {{0, 0}, {10 * mm - 300000 - g, 0}}, {TOP}, 200000, VIA);
     },
     300000,
     {20}},
    {"via hole to board edge",
     [](DrcFixture& f, Length g) {
         board(f);
         f.rules.board_edge_hole = 600000;
         f.Route("N1", {{0, 0}, {10 * mm - 150000 - g, 0}}, {TOP}, 200000, VIA);
     },
     600000,
     {21}},
    {"copper area to board edge",
     [](DrcFixture& f, Length g) {
         board(f);
         // A diamond whose right corner points at the edge: both sides near it meet there.
         const Length x = 10 * mm - g;
         f.Area(f.Net("N1"), TOP, {{x - 2 * mm, 0}, {x - mm, -mm}, {x, 0}, {x - mm, mm}});
     },
     300000,
     {23}},
    {"trace to pad",
     [](DrcFixture& f, Length g) {
         target(f, smt_pin("1", {}, SQUARE_1MM));
         const Length x = 500000 + g + 100000;
         f.Route("N1", {{5 * mm, -5 * mm}, {x, -5 * mm}, {x, 5 * mm}}, {TOP, TOP});
     },
     210000,
     {3}},
    {"trace to pad hole",
     [](DrcFixture& f, Length g) {
         target(f, bare_hole(600000));
         const Length x = 300000 + g + 100000;
         f.Route("N1", {{5 * mm, -5 * mm}, {x, -5 * mm}, {x, 5 * mm}}, {TOP, TOP});
     },
     230000,
     {3}},
    {"via pad to pad",
     [](DrcFixture& f, Length g) {
         target(f, smt_pin("1", {}, SQUARE_1MM));
         f.Route("N1", {{5 * mm, 0}, {500000 + g + 300000, 0}}, {TOP}, 200000, VIA);
     },
     210000,
     {5}},
    {"via pad to pad hole",
     [](DrcFixture& f, Length g) {
         target(f, bare_hole(600000));
         f.Route("N1", {{5 * mm, 0}, {300000 + g + 300000, 0}}, {TOP}, 200000, VIA);
     },
     230000,
     {5}},
    {"via hole to pad",
     [](DrcFixture& f, Length g) {
         // Copper of the pin only on the inner layers, where the via has none: its hole
         // meets the pin's inner pad.
         f.SetLayers(4);
         padstack pin = bare_hole(400000);
         pin.inner = make_pad(PadShape::ROUND, mm);
         target(f, pin);
         f.Route("N1", {{5 * mm, 0}, {500000 + g + 150000, 0}}, {TOP}, 200000, VIA);
     },
     230000,
     {5}},
    {"via hole to pad hole",
     [](DrcFixture& f, Length g) {
         f.rules.hole_copper = 10000;
         target(f, bare_hole(600000));
         f.Route("N1", {{5 * mm, 0}, {300000 + g + 150000, 0}}, {TOP}, 200000, VIA);
     },
     240000,
     {5}},
};

TEST(NetsAndPartsPass, EachRuleHoldsAtItsLimitAndBreaksOneNanometreUnder) {
    ExpectLimitsHold(NETS_AND_PARTS_CASES);
}

TEST(NetsAndPartsPass, MessagesNameTheNetThePinAndTheGap) {
    DrcFixture f;
    board(f);
    target(f, hole_pin("1", {}, 600000, mm));
    // A trace up to the edge and back down to a via beside the pin; both segments come
    // nearest the edge at their common vertex, which is told once. A narrow trace elsewhere.
    f.Route("SIG", {{-5 * mm, -1750000}, {-5 * mm, 9750000}, {-700000, 0}}, {TOP, TOP}, 200000,
            VIA);
    f.Route("THIN", {{-8 * mm, -8 * mm}, {-8 * mm, -6 * mm}}, {TOP}, 100000);
    EXPECT_THAT(f.Run(),
                ElementsAre("\"SIG\" trace to board edge = 150000 nm, x=-5000000, y=9750000",
                            "\"SIG\" trace to B1.1 pad = 100000 nm, x=0, y=0",
                            "\"SIG\" via pad to B1.1 pad = 0 nm, x=0, y=0",
                            "\"THIN\" trace width = 100000 nm, x=-8000000, y=-7000000"));
    const DRError& via = *f.errors.Errors()[2];
    EXPECT_EQ(via.name1, "SIG");
    EXPECT_EQ(via.name2, "B1");
    EXPECT_EQ(via.id1, drc_via_id(0, 2));
    EXPECT_EQ(via.id2, drc_pin_id(0));
    EXPECT_EQ(via.layer, TOP);
}

TEST(NetsAndPartsPass, TracesMeetPinsOfOtherNetsOnly) {
    DrcFixture f;
    target(f, hole_pin("1", {}, 600000, mm));
    // Net A joins the pin and runs straight over it; net B crosses it as well.
    cnet& a = f.Net("A", {{"B1", "1"}});
    f.Stub(a, 0, {{0, 3 * mm}}, {TOP}, 200000);
    f.Route("B", {{-3 * mm, 3 * mm}, {-3 * mm, 0}, {3 * mm, 0}}, {TOP, TOP});
    // The hole is found first; the pad error of the same segment and pin repeats it. The
    // nets pass then finds B crossing A's trace at the pin.
    const std::vector<std::string> lines = f.Run();
    EXPECT_EQ(f.Types(), (std::vector<int>{3, 9}));
    EXPECT_EQ(lines.at(0), "\"B\" trace to B1.1 pad hole = 0 nm, x=0, y=0");
}

TEST(NetsAndPartsPass, ARatlineIsMeasuredNowhere) {
    DrcFixture f;
    board(f);
    target(f, smt_pin("1", {}, SQUARE_1MM));
    f.Route("N1", {{5 * mm, 0}, {0, 0}, {0, 10 * mm}}, {RAT, RAT}, 0);
    EXPECT_THAT(f.Run(), IsEmpty());
}

TEST(NetsAndPartsPass, AnArcOfTheBoardIsMeasuredAsAnArc) {
    // A quarter circle of 10 mm about the origin closes the board's top right.
    DrcFixture f;
    CPolyLine& b = f.outlines.emplace_back();
    b.BeginPolyline(LAY_BOARD_OUTLINE, 0, 0, -10 * mm, -10 * mm, 0);
    b.AddCorner(10 * mm, -10 * mm, SideStyle::STRAIGHT, false);
    b.AddCorner(10 * mm, 0, SideStyle::STRAIGHT, false);
    b.AddCorner(0, 10 * mm, SideStyle::ARC_CCW, false);
    b.AddCorner(-10 * mm, 10 * mm, SideStyle::STRAIGHT, false);
    b.CloseContour(SideStyle::STRAIGHT, false);
    // Traces along the diagonal ending short of the arc: 5000 nm either side of the rule.
    // The chord between the arc's corners lies 2.9 mm inside it, so only the arc can clash.
    const Length near_end = 6788225; // 0.4 mm from the arc: the rule and the half width
    const Length step = 3536;        // 5000 nm along the diagonal
    for (const auto& [end, errors] :
         {std::pair{near_end - step, 0}, std::pair{near_end + step, 1}}) {
        f.nets.RemoveAllNets();
        f.parts.RemoveAllParts();
        f.Route("N1", {{0, 0}, {end, end}}, {TOP});
        EXPECT_EQ(f.Run().size(), static_cast<std::size_t>(errors)) << end;
    }
}

} // namespace
