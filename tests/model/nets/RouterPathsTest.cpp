// Router paths becoming connections: pin to pin, through vias with and without a change of
// layer, branches onto tees, what is refused before the net's traces go, and chains longer
// than the search holds.

#include "NetFixture.h"

#include "foundation/display/DisplayList.h"
#include "model/nets/RouterPaths.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int TOP = LAY_TOP_COPPER;
constexpr int BOT = LAY_BOTTOM_COPPER;
// Path ends bind to a node less than this far away in x and in y, so test coordinates near a pin
// are chosen around 254.
constexpr Length SCALE = 254;
constexpr Length WIDTH = 200000;
constexpr Length VIA_W = 650000;

// Builds a path as the router would hand it over: no point is bound to a node yet and the use
// count is 0. Both are filled in by RouteNetFromPaths, which is why tests can read them back
// afterwards.
cpath Path(int layer, std::vector<Point> points) {
    cpath path{layer, WIDTH, {}, 0};
    for (const Point& p : points)
        path.pt.push_back({p.x, p.y, std::nullopt});
    return path;
}

// Only the pad width is set. The hole is left alone, so a routed via is expected to come out with
// the default hole.
cnode Via(Length x, Length y) {
    cnode via;
    via.type = RouteNodeType::Via;
    via.x = x;
    via.y = y;
    via.layer = LAY_PAD_THRU;
    via.via_w = VIA_W;
    return via;
}

struct RouterPathsTest : NetFixture, ::testing::Test {
    // Pins get their index in the order given, the first being 0, and tests compare start_pin and
    // end_pin with those indices. The net is called "N" each time, so a test that calls this in a
    // loop first empties the net list, which also ends the life of the reference returned earlier.
    cnet& Net(std::vector<std::pair<std::string, std::string>> pins) {
        cnet& net = *nets.AddNet("N", 0, 0, 0, 0);
        for (const auto& [ref, pin] : pins)
            nets.AddPinToNet(net, ref, pin, false);
        return net;
    }
    // Keeps the nodes and paths in members because routing writes to them: path ends receive node
    // indices, and nodes gains entries for pins and junctions beside the vias passed in. The log
    // is not cleared between calls, so its text adds up within a test.
    void Route(std::vector<cpath> paths, std::vector<cnode> vias = {}, bool verbose = false) {
        nodes = std::move(vias);
        routed = std::move(paths);
        nets.RouteNetFromPaths("N", nodes, routed, SCALE, &log, verbose);
    }
    static std::vector<Point> Vertices(const cconnect& c) {
        std::vector<Point> points;
        for (const cvertex& v : c.vtx)
            points.push_back({v.x, v.y});
        return points;
    }

    std::vector<cnode> nodes;
    std::vector<cpath> routed;
    StringLog log;
};

TEST_F(RouterPathsTest, TwoPinsJoinedByOnePathBecomeOneTraceFromThePinWhereTheChainEnded) {
    cnet& net = Net({{"U1", "1"}, {"R1", "1"}});
    // The last point is 100 off R1.1 at 5000000, less than SCALE, so it binds to that pin. The
    // middle point is no path end and keeps its 100 in y.
    Route({Path(TOP, {{0, 0}, {2500000, 100}, {5000100, 0}})});
    ASSERT_EQ(net.NumCons(), 1);
    const cconnect& c = net.connect[0];
    EXPECT_EQ(c.start_pin, 1);
    EXPECT_EQ(c.end_pin, 0);
    // The end near the pin snapped onto it.
    EXPECT_EQ(Vertices(c), (std::vector<Point>{{5000000, 0}, {2500000, 100}, {0, 0}}));
    for (const cseg& s : c.seg) {
        EXPECT_EQ(s.layer, TOP);
        EXPECT_EQ(s.width, WIDTH);
    }
    EXPECT_EQ(routed[0].n_used, 1);
    EXPECT_TRUE(log.Text().ends_with("success: all paths routed\r\n")) << log.Text();
}

// Where the layer changes, the two segments themselves call for the via. Between two segments of
// one layer nothing does, so the via must be forced to stay.
TEST_F(RouterPathsTest, AViaKeepsItsPadUnforcedWhereTheLayerChangesAndForcedWhereItDoesNot) {
    struct Case {
        const char* name;
        int second_layer;
        std::pair<std::string, std::string> far_pin;
        Point far;
        bool forced;
    };
    const Case cases[] = {
        {"layer change", BOT, {"C1", "1"}, {0, 5000000}, false},
        {"same layer", TOP, {"R1", "1"}, {5000000, 0}, true},
    };
    for (const Case& row : cases) {
        nets.RemoveAllNets();
        cnet& net = Net({{"U1", "1"}, row.far_pin});
        // U1.1 is a through pin and can be left on the top layer. The second path must arrive on
        // the layer of the far pad: bottom for C1.1, top for R1.1.
        Route({Path(TOP, {{0, 0}, {3000000, 3000000}}),
               Path(row.second_layer, {{3000000, 3000000}, row.far})},
              {Via(3000000, 3000000)});
        ASSERT_EQ(net.NumCons(), 1) << row.name;
        const cconnect& c = net.connect[0];
        ASSERT_EQ(c.NumSegs(), 2) << row.name;
        const cvertex& at_via = c.vtx[1];
        EXPECT_EQ((Point{at_via.x, at_via.y}), (Point{3000000, 3000000})) << row.name;
        EXPECT_EQ(at_via.via_w, VIA_W) << row.name;
        EXPECT_EQ(at_via.via_hole_w, DEFAULT_VIA_HOLE_W) << row.name;
        EXPECT_EQ(at_via.force_via_flag, row.forced) << row.name;
        // Laid from the pin where the chain ended back to where it started.
        EXPECT_EQ(c.seg[0].layer, row.second_layer) << row.name;
        EXPECT_EQ(c.seg[1].layer, TOP) << row.name;
    }
}

// No node is passed for the meeting point, so the junction has to come from the path ends
// themselves. Two of the paths make a pin-to-pin trace with a vertex at j, and the third becomes a
// stub that ends there.
TEST_F(RouterPathsTest, AJunctionOfThreePathsGivesATraceAndABranchSharingATee) {
    cnet& net = Net({{"U1", "1"}, {"R1", "1"}, {"U1", "2"}});
    const Point j{3000000, 3000000};
    Route({Path(TOP, {{0, 0}, j}), Path(TOP, {j, {5000000, 0}}), Path(TOP, {{1000000, 0}, j})});
    ASSERT_EQ(net.NumCons(), 2) << log.Text();
    const cconnect* trace = nullptr;
    const cconnect* branch = nullptr;
    // Sorted by kind, since the order of the two connections is not part of what is tested. Were
    // both of one kind, one pointer would stay null and the assertion below would stop the test.
    for (const cconnect& c : net.connect)
        (c.IsStub() ? branch : trace) = &c;
    ASSERT_TRUE(trace && branch);
    ASSERT_EQ(trace->NumSegs(), 2);
    EXPECT_EQ((Point{trace->vtx[1].x, trace->vtx[1].y}), j);
    EXPECT_EQ((Point{branch->vtx.back().x, branch->vtx.back().y}), j);
    // An ID of 0 means no tee. The shared nonzero ID is what ties the branch end to the trace
    // vertex, beyond their equal coordinates.
    EXPECT_NE(branch->vtx.back().tee_ID, 0);
    EXPECT_EQ(branch->vtx.back().tee_ID, trace->vtx[1].tee_ID);
    // All three paths lie on the top layer, so the tee needs no via.
    EXPECT_FALSE(branch->vtx.back().HasVia());
    EXPECT_TRUE(log.Text().ends_with("success: all paths routed\r\n")) << log.Text();
}

TEST_F(RouterPathsTest, PathEndsSnapToANodeOnlyWithinOneScaleUnitAndOnItsLayer) {
    struct Case {
        const char* name;
        int layer;
        Point start;
        RouteNodeType bound;
    };
    // The limit is strict and applies to each axis by itself: (253, -253) binds although it is
    // about 358 away in a straight line, while 254 on a single axis does not. The last row sits
    // exactly on R1.1, but its pad is on the top layer and the path on the bottom one.
    const Case cases[] = {
        {"just inside", TOP, {253, -253}, RouteNodeType::Pin},
        {"one unit off in x", TOP, {254, 0}, RouteNodeType::Junction},
        {"one unit off in y", TOP, {5000000, 254}, RouteNodeType::Junction},
        {"pad-only pin of the other layer", BOT, {5000000, 0}, RouteNodeType::Junction},
    };
    for (const Case& row : cases) {
        nets.RemoveAllNets();
        Net({{"U1", "1"}, {"R1", "1"}});
        Route({Path(row.layer, {row.start, {2000000, 2000000}})}, {}, true);
        // An end left unbound makes value() throw, so a binding to any node at all is checked here
        // before its type is.
        const cnode& node = nodes.at(routed[0].pt[0].node.value());
        EXPECT_EQ(node.type, row.bound) << row.name;
    }
    // The last path of all meets nothing it can lead to: it is reported with both ends.
    EXPECT_NE(log.Text().find("error: path 0 failed to route, junction at x=196 y=0 to junction "
                              "at x=78 y=78, layer 13\r\n"),
              std::string::npos)
        << log.Text();
}

TEST_F(RouterPathsTest, EmptyPathsAndPinsOffTheBoardAreSkippedBeforeTheNetChanges) {
    cnet& net = Net({{"U1", "1"}, {"X1", "1"}, {"R1", "1"}});
    ASSERT_TRUE(nets.AddPinToPinConnection(net, 0, 2));
    // Path 0 is empty and path 2 lies on an inner layer, so only path 1 is usable. It alone must
    // still be routed.
    Route({cpath{TOP, WIDTH, {}, 0}, Path(TOP, {{0, 0}, {5000000, 0}}),
           Path(LAY_INNER1, {{0, 0}, {1, 1}})});
    EXPECT_NE(log.Text().find("error: path 0 has no points, skipped\r\n"), std::string::npos);
    EXPECT_NE(log.Text().find("error: path 2 is on layer 14, which the board lacks, skipped\r\n"),
              std::string::npos);
    EXPECT_NE(log.Text().find("error: pin X1.1 is not on the board, skipped\r\n"),
              std::string::npos);
    // The ratline added above has been replaced: had it stayed, there would be two connections.
    ASSERT_EQ(net.NumCons(), 1);
    EXPECT_EQ(net.connect[0].seg[0].layer, TOP);
    EXPECT_EQ(routed[1].n_used, 1);
}

// With no usable path left, the net is not cleared, so the ratline added beforehand survives.
TEST_F(RouterPathsTest, ANetWhosePathsAreAllRefusedKeepsItsTraces) {
    cnet& net = Net({{"U1", "1"}, {"R1", "1"}});
    ASSERT_TRUE(nets.AddPinToPinConnection(net, 0, 1));
    Route({cpath{TOP, WIDTH, {}, 0}, cpath{TOP, WIDTH, {}, 0}});
    EXPECT_NE(log.Text().find("its traces are kept"), std::string::npos) << log.Text();
    ASSERT_EQ(net.NumCons(), 1);
}

// The chain has 1 + 148 + 1 = 150 paths, numbered 0 to 149. Each joins the next correctly, so
// length alone keeps U1.1 from being connected to R1.1.
TEST_F(RouterPathsTest, AChainLongerThanTheSearchHoldsStaysUnroutedAndIsReported) {
    cnet& net = Net({{"U1", "1"}, {"R1", "1"}});
    std::vector<cpath> chain;
    // Joints are 20000 apart, far more than SCALE, so neighbouring ones cannot bind to the same
    // node. The last, at(148), is at x = 3060000, still well short of R1.1.
    const auto at = [](int k) { return Point{100000 + 20000 * k, 1000000}; };
    chain.push_back(Path(TOP, {{0, 0}, at(0)}));
    for (int k = 0; k < 148; ++k)
        chain.push_back(Path(TOP, {at(k), at(k + 1)}));
    chain.push_back(Path(TOP, {at(148), {5000000, 0}}));
    Route(chain);
    EXPECT_EQ(net.NumCons(), 0);
    EXPECT_NE(log.Text().find("error: path 149 failed to route"), std::string::npos);
    EXPECT_EQ(log.Text().find("success"), std::string::npos);
}

TEST(RouterPathsDrawn, ALongTraceBetweenPinsIsDrawnWholeEachElementNamedByItsPlace) {
    // Laid point by point and drawn once it is whole: every segment and vertex has its own
    // elements under its own index, the via its pads, and nothing of the ratline is left.
    CDisplayList dlist{1};
    FakeParts parts;
    add_board_parts(parts);
    CNetList nets(&dlist, &parts);
    nets.SetDefaultWidths(DEFAULT_TRACE_W, DEFAULT_VIA_W, DEFAULT_VIA_HOLE_W);
    nets.SetNumCopperLayers(2);
    cnet& net = *nets.AddNet("N", 0, 0, 0, 0);
    nets.AddPinToNet(net, "U1", "1", false);
    nets.AddPinToNet(net, "U1", "2", false);
    constexpr int ZIGZAGS = 1500;
    const Point via{500000, 400000};
    std::vector<Point> there{{0, 0}}, back{via};
    // Each path gets 1501 points and so 1500 segments. With k = 1 the points are (333, 400000) and
    // (500333, 0), with k = 2 (666, 0) and (500666, 400000). The alternating y leaves no three
    // neighbours in line, which makes the exact segment count below meaningful.
    for (int k = 1; k < ZIGZAGS; ++k) {
        there.push_back({k * via.x / ZIGZAGS, k % 2 ? via.y : 0});
        back.push_back({via.x + k * via.x / ZIGZAGS, k % 2 ? 0 : via.y});
    }
    there.push_back(via);
    back.push_back({1000000, 0});
    std::vector<cpath> paths{Path(TOP, there), Path(BOT, back)};
    std::vector<cnode> nodes{Via(via.x, via.y)};
    nets.RouteNetFromPaths("N", nodes, paths, SCALE, nullptr, false);

    ASSERT_EQ(net.NumCons(), 1);
    const cconnect& c = net.connect[0];
    ASSERT_EQ(c.NumSegs(), 2 * ZIGZAGS);
    for (int is = 0; is < c.NumSegs(); ++is) {
        const cseg& s = c.seg[is];
        ASSERT_TRUE(s.dl_el && s.dl_sel) << is;
        EXPECT_EQ(s.dl_el->m_id, connection_element_id(0, ID_SEG, is)) << is;
        EXPECT_EQ(s.dl_sel->m_id, connection_element_id(0, ID_SEL_SEG, is)) << is;
        EXPECT_EQ((Point{dlist.GetElementX(s.dl_el), dlist.GetElementY(s.dl_el)}),
                  (Point{c.vtx[is].x, c.vtx[is].y}))
            << is;
        EXPECT_EQ(dlist.GetElementX2(s.dl_el), c.vtx[is + 1].x) << is;
    }
    // The first and last vertices lie on the pins and are left out.
    for (int iv = 1; iv < c.NumSegs(); ++iv)
        ASSERT_EQ(c.vtx[iv].dl_sel->m_id, connection_element_id(0, ID_SEL_VERTEX, iv)) << iv;
    // Both halves have the same number of segments, so the via is the middle vertex whichever pin
    // the trace was laid from.
    const cvertex& at_via = c.vtx[ZIGZAGS];
    EXPECT_EQ((Point{at_via.x, at_via.y}), via);
    EXPECT_EQ(at_via.dl_el.size(), 2u);
    // Each copper layer holds its 1500 segments and one pad of the via.
    EXPECT_EQ(dlist.GetLayerElements(TOP).size(), std::size_t(ZIGZAGS) + 1);
    EXPECT_EQ(dlist.GetLayerElements(BOT).size(), std::size_t(ZIGZAGS) + 1);
    EXPECT_TRUE(dlist.GetLayerElements(LAY_RAT_LINE).empty());
}

// Even with verbose set, the log stays empty and the path's use count stays 0.
TEST_F(RouterPathsTest, AnUnknownNetChangesNothingAndTellsNothing) {
    std::vector<cnode> none;
    std::vector<cpath> paths{Path(TOP, {{0, 0}, {5000000, 0}})};
    nets.RouteNetFromPaths("missing", none, paths, SCALE, &log, true);
    EXPECT_TRUE(log.Text().empty());
    EXPECT_EQ(paths[0].n_used, 0);
}

} // namespace
