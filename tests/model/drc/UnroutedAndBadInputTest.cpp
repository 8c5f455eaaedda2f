// The unrouted pass, and boards that no editor should make but files can hold: areas of one
// or two corners, zero-length segments, vias without holes, pins without pads, nets without
// pins, parts without footprint or off the board, a connection from a pin without part.

#include "DrcFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// Parts R1, R2 and R3 of one through pin each, 10 mm apart along x, and net N1 joining
/// them.
struct UnroutedBoard : DrcFixture {
    UnroutedBoard() {
        rules.bCheckUnrouted = 1;
        const CShape* fp = Footprint({hole_pin("1", {}, 300000, 600000)});
        for (int k = 0; k < 3; ++k)
            Part("R" + std::to_string(k + 1), fp, {10 * mm * k, 0});
        net = &Net("N1", {{"R1", "1"}, {"R2", "1"}, {"R3", "1"}});
    }

    int Connect(int from, std::optional<int> to, std::vector<int> seg_layers,
                std::vector<Point> points) {
        ConnectionData data;
        data.start_pin = from;
        data.end_pin = to;
        data.vtx.push_back({});
        for (std::size_t k = 0; k < seg_layers.size(); ++k) {
            data.seg.push_back({seg_layers[k], seg_layers[k] == RAT ? 0 : 200000});
            data.vtx.push_back({points.at(k).x, points[k].y});
        }
        return *nets.InstallConnection(*net, data);
    }

    cnet* net = nullptr;
};

TEST(UnroutedPass, TellsEachConnectionThatKeepsARatline) {
    UnroutedBoard f;
    f.Connect(0, 1, {RAT}, {{10 * mm, 0}});
    f.Connect(1, 2, {TOP, RAT}, {{15 * mm, 0}, {20 * mm, 0}});
    f.Connect(2, std::nullopt, {TOP, RAT}, {{20 * mm, 3 * mm}, {20 * mm, 6 * mm}});
    f.Connect(0, std::nullopt, {TOP}, {{0, -3 * mm}}); // routed: nothing to tell
    EXPECT_THAT(f.Run(), ElementsAre("\"N1\": unrouted connection from R1.1 to R2.1",
                                     "\"N1\": partially routed connection from R2.1 to R3.1",
                                     "\"N1\": partially routed stub trace from R3.1"));
    EXPECT_EQ(f.errors.Errors()[1]->x, 10 * mm); // at the start pin
    f.rules.bCheckUnrouted = 0;
    EXPECT_THAT(f.Run(), IsEmpty());
}

TEST(UnroutedPass, AStartPinWithoutPartIsToldAtTheOrigin) {
    UnroutedBoard f;
    f.Connect(1, 2, {RAT}, {{20 * mm, 0}});
    // The net's pin names a part that is not on the board.
    cpin& start = f.net->pin[1];
    start.ref_des = "X9";
    start.part = nullptr;
    EXPECT_THAT(f.Run(), ElementsAre("\"N1\": unrouted connection from X9.1 to R3.1"));
    EXPECT_EQ(f.errors.Errors()[0]->x, 0);
    EXPECT_EQ(f.errors.Errors()[0]->y, 0);
}

TEST(BadInput, AreasOfOneOrTwoCornersAreMeasuredAsTheSidesTheyHave) {
    DrcFixture f;
    f.Board(-10 * mm, -10 * mm, 10 * mm, 10 * mm);
    cnet& a = f.Net("A");
    // Two corners, never closed: one side there and back, across the board edge.
    const int two = f.nets.NewArea(a, TOP, 9 * mm, 0, 0);
    f.nets.AddAreaCorner(a, two, 11 * mm, 0, 0, false);
    // One corner, far from everything.
    f.nets.NewArea(a, TOP, 0, 0, 0);
    // Another net's area over both.
    f.Area(f.Net("B"), TOP, {{-mm, -mm}, {12 * mm, -mm}, {12 * mm, mm}, {-mm, mm}});
    // A's side and its way back cross the edge at one point, told once; B crosses it
    // twice; A's three corners lie inside B.
    EXPECT_THAT(f.Run(),
                ElementsAre("\"A\" copper area to board edge = 0 nm, x=10000000, y=0",
                            "\"B\" copper area to board edge = 0 nm, x=10000000, y=-1000000",
                            "\"B\" copper area to board edge = 0 nm, x=10000000, y=1000000",
                            "\"A\" copper area inside \"B\" inside copper area",
                            "\"A\" copper area inside \"B\" inside copper area",
                            "\"A\" copper area inside \"B\" inside copper area"));
    EXPECT_EQ(f.errors.Errors()[5]->id1, drc_area_corner_id(1, 0));
}

TEST(BadInput, AZeroLengthSegmentIsMeasuredAsADot) {
    // A trace that ends beside a pad and then stays where it is: the dot is as near as the
    // end of the trace before it.
    auto board = [](DrcFixture& f, Length end) {
        f.Part("B1", f.Footprint({smt_pin("1", {}, make_pad(PadShape::SQUARE, mm))}), {0, 0});
        f.Route("N1", {{5 * mm, 3 * mm}, {5 * mm, 0}, {end, 0}, {end, 0}}, {TOP, TOP, TOP});
    };
    DrcFixture clear;
    board(clear, 810000);
    EXPECT_THAT(clear.Run(), IsEmpty());
    DrcFixture f;
    board(f, 750000);
    EXPECT_THAT(f.Run(), ElementsAre("\"N1\" trace to B1.1 pad = 150000 nm, x=0, y=0",
                                     "\"N1\" trace to B1.1 pad = 150000 nm, x=0, y=0"));
}

TEST(BadInput, AViaWithoutHoleHasItsCentreForAHole) {
    DrcFixture f;
    f.Board(-10 * mm, -10 * mm, 10 * mm, 10 * mm);
    cnet& net =
        f.Route("N1", {{0, 0}, {10 * mm - 400000, 0}}, {TOP}, 200000, ViaSize{600000, 300000});
    net.connect[0].vtx[1].via_hole_w = 0;
    EXPECT_THAT(f.Run(), ElementsAre("\"N1\" via to board edge = 100000 nm, x=9600000, y=0"));
}

TEST(BadInput, PinsWithoutPadsNetsWithoutPinsAndPartsWithoutFootprintGiveNothing) {
    DrcFixture f;
    f.Board(-10 * mm, -10 * mm, 10 * mm, 10 * mm);
    padstack nothing;
    nothing.name = "1";
    f.Part("E1", f.Footprint({nothing}), {10 * mm, 10 * mm}); // on the corner of the board
    f.Part("E2", nullptr, {0, 0});
    f.Net("EMPTY");
    f.Net("GHOST", {{"Q7", "1"}, {"E1", "9"}}); // pins that are nowhere
    f.Route("N1", {{-5 * mm, 5 * mm}, {5 * mm, 5 * mm}}, {TOP});
    EXPECT_THAT(f.Run(), IsEmpty());
}

TEST(BadInput, APartOffTheBoardIsMeasuredAgainstTheEdgeOnly) {
    DrcFixture f;
    f.Board(-10 * mm, -10 * mm, 10 * mm, 10 * mm);
    const CShape* fp = f.Footprint({smt_pin("1", {}, make_pad(PadShape::SQUARE, mm))});
    f.Part("FAR", fp, {50 * mm, 50 * mm});
    f.Part("ON", fp, {10 * mm, 0}); // straddles the edge
    EXPECT_THAT(f.Run(), ElementsAre("ON.1 pad to board edge = 0 nm, x=10000000, y=0"));
}

} // namespace

namespace {

TEST(DesignRuleCheck, TheLogNumbersErrorsAcrossThePassesUnderTheirHeadings) {
    UnroutedBoard f;
    const CShape* fp = f.Footprint({smt_pin("1", {}, make_pad(PadShape::SQUARE, mm))});
    f.Part("S1", fp, {0, 5 * mm});
    f.Part("S2", fp, {900000, 5 * mm});
    f.Connect(0, 1, {RAT}, {{10 * mm, 0}});
    f.Route("P", {{0, -5 * mm}, {5 * mm, -5 * mm}}, {TOP}, 100000);
    f.Route("Q", {{6 * mm, -8 * mm}, {6 * mm, -5100000}, {2 * mm, -5100000}}, {TOP, TOP}, 200000);
    f.Run();
    EXPECT_EQ(f.log.Text(), "Checking parts:\r\n"
                            "1: S2.1 pad to S1.1 pad = 0 nm, x=900000, y=5000000\r\n"
                            "\r\nChecking nets and parts:\r\n"
                            "2: \"P\" trace width = 100000 nm, x=2500000, y=-5000000\r\n"
                            "\r\nChecking nets:\r\n"
                            "3: \"P\" trace to \"Q\" trace = 0 nm, x=5000000, y=-5000000\r\n"
                            "4: \"N1\": unrouted connection from R1.1 to R2.1\r\n"
                            "\r\n***** DONE *****\r\n");
    // Without a log the errors still reach the list.
    f.errors.Clear();
    f.parts.RunDesignRuleCheck(nullptr, f.layers, NM, true, f.outlines, f.rules, f.errors);
    EXPECT_EQ(f.errors.GetSize(), 4);
}

} // namespace
