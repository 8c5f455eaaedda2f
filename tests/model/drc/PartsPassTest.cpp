// The parts pass: pin rings, pads and holes against the board edge, and the pins of two parts
// against each other, each at its limit and one nanometre under it.

#include "DrcFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const pad SQUARE_1MM = make_pad(PadShape::SQUARE, mm);

/// A pin with a hole of 0.6 mm and no copper at all.
padstack bare_hole(Point at = {}) {
    padstack ps;
    ps.name = "1";
    ps.x = at.x;
    ps.y = at.y;
    ps.hole = 600000;
    return ps;
}

const LimitCase PARTS_CASES[] = {
    {"pad to pad",
     [](DrcFixture& f, Length g) {
         const CShape* fp = f.Footprint({smt_pin("1", {}, SQUARE_1MM)});
         f.Part("A1", fp, {0, 0});
         f.Part("B1", fp, {mm + g, 0});
     },
     200000,
     {0}},
    {"pad hole to pad",
     [](DrcFixture& f, Length g) {
         f.Part("A1", f.Footprint({bare_hole()}), {0, 0});
         f.Part("B1", f.Footprint({smt_pin("1", {}, SQUARE_1MM)}), {800000 + g, 0});
     },
     230000,
     {1}},
    {"pad hole to pad hole",
     [](DrcFixture& f, Length g) {
         const CShape* fp = f.Footprint({bare_hole()});
         f.Part("A1", fp, {0, 0});
         f.Part("B1", fp, {600000 + g, 0});
     },
     240000,
     {2}},
    {"pin annular ring",
     [](DrcFixture& f, Length ring) {
         f.Part("A1", f.Footprint({hole_pin("1", {}, 600000, 600000 + 2 * ring)}), {0, 0});
         f.Net("N1", {{"A1", "1"}});
     },
     140000,
     {16}},
    {"pad to board edge",
     [](DrcFixture& f, Length g) {
         f.Board(-10 * mm, -10 * mm, 10 * mm, 10 * mm);
         f.Part("A1", f.Footprint({smt_pin("1", {}, SQUARE_1MM)}), {10 * mm - 500000 - g, 0});
     },
     300000,
     {18}},
    {"pad hole to board edge",
     [](DrcFixture& f, Length g) {
         f.Board(-10 * mm, -10 * mm, 10 * mm, 10 * mm);
         f.Part("A1", f.Footprint({bare_hole()}), {0, -10 * mm + 300000 + g});
     },
     310000,
     {19}},
};

TEST(PartsPass, EachRuleHoldsAtItsLimitAndBreaksOneNanometreUnder) {
    ExpectLimitsHold(PARTS_CASES);
}

TEST(PartsPass, MessagesNameThePinsAndTheGap) {
    DrcFixture f;
    f.Board(-10 * mm, -10 * mm, 10 * mm, 10 * mm);
    const CShape* smt = f.Footprint({smt_pin("1", {}, SQUARE_1MM)});
    const CShape* hole = f.Footprint({bare_hole()});
    f.Part("R1", smt, {0, 0});
    f.Part("R2", smt, {mm + 100000, 0}); // pads 0.1 mm apart
    f.Part("H1", hole, {0, 5 * mm});
    f.Part("H2", hole, {700000, 5 * mm});      // holes 0.1 mm apart
    f.Part("E1", hole, {0, 10 * mm - 500000}); // hole 0.2 mm from the edge
    EXPECT_THAT(f.Run(MM), ElementsAre("E1.1 pad hole to board edge = 0.2 mm, x=0, y=9.5",
                                       "R2.1 pad to R1.1 pad = 0.1 mm, x=1.1, y=0",
                                       "H2.1 pad hole to H1.1 pad hole = 0.1 mm, x=0.7, y=5"));
    EXPECT_EQ(f.log.Text(), "Checking parts:\r\n"
                            "1: E1.1 pad hole to board edge = 0.2 mm, x=0, y=9.5\r\n"
                            "2: R2.1 pad to R1.1 pad = 0.1 mm, x=1.1, y=0\r\n"
                            "3: H2.1 pad hole to H1.1 pad hole = 0.1 mm, x=0.7, y=5\r\n"
                            "\r\nChecking nets and parts:\r\n"
                            "\r\nChecking nets:\r\n"
                            "\r\n***** DONE *****\r\n");
}

TEST(PartsPass, AThroughPinNearTheEdgeIsToldOnceAlthoughEveryLayerHasIt) {
    DrcFixture f;
    f.SetLayers(4);
    f.Board(-10 * mm, -10 * mm, 10 * mm, 10 * mm);
    // Hole 0.8 mm, pad 1.5 mm, centre 0.5 mm + 0.4 mm from the edge: the hole is 0.5 mm
    // from it (rule 0.6 mm), the pad 0.15 mm (rule 0.3 mm); one error stands for the pin.
    f.rules.board_edge_hole = 600000;
    f.Part("J1", f.Footprint({hole_pin("1", {}, 800000, 1500000)}), {10 * mm - 900000, 0});
    EXPECT_THAT(f.Run(MM), ElementsAre("J1.1 pad hole to board edge = 0.5 mm, x=9.1, y=0"));
}

TEST(PartsPass, ArcSidesOfTheBoardAreLeftToTheNetsPass) {
    DrcFixture f;
    CPolyLine& b = f.outlines.emplace_back();
    b.BeginPolyline(LAY_BOARD_OUTLINE, 0, 0, 0, 0, 0);
    b.AddCorner(10 * mm, 0, SideStyle::STRAIGHT, false);
    b.AddCorner(0, 10 * mm, SideStyle::ARC_CCW, false);
    b.CloseContour(SideStyle::STRAIGHT, false);
    // A pad touching the arc, well inside the straight sides.
    f.Part("A1", f.Footprint({smt_pin("1", {}, SQUARE_1MM)}), {7071068, 7071068});
    EXPECT_THAT(f.Run(), IsEmpty());
}

TEST(PartsPass, APinWithoutNetHasNoRingToKeep) {
    DrcFixture f;
    f.Part("A1", f.Footprint({hole_pin("1", {}, 600000, 700000)}), {0, 0});
    EXPECT_THAT(f.Run(), IsEmpty());
    f.Net("N1", {{"A1", "1"}});
    EXPECT_THAT(f.Run(), ElementsAre("A1.1 annular ring = 50000 nm, x=0, y=0"));
}

TEST(PartsPass, PadsOverlappingOnOneLayerGiveOneErrorOnThatLayer) {
    DrcFixture f;
    f.SetLayers(4);
    const CShape* smt = f.Footprint({smt_pin("1", {}, SQUARE_1MM)});
    f.Part("A1", smt, {0, 0}, 1);
    f.Part("B1", smt, {500000, 0}, 1);
    f.Part("C1", smt, {500000, 0}, 0); // on the other side: no clash
    EXPECT_THAT(f.Run(), ElementsAre("B1.1 pad to A1.1 pad = 0 nm, x=500000, y=0"));
    EXPECT_EQ(f.errors.Errors()[0]->layer, BOTTOM);
}

TEST(PartsPass, PinsOfOnePartAreNotComparedWithEachOther) {
    DrcFixture f;
    f.Part("U1", f.Footprint({smt_pin("1", {}, SQUARE_1MM), smt_pin("2", {0, 100000}, SQUARE_1MM)}),
           {0, 0});
    EXPECT_THAT(f.Run(), IsEmpty());
}

} // namespace
