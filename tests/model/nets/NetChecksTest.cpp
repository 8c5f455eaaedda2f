/*
 * Drives the checks and repairs of the net list on small boards built in memory, then compares the
 * log text, the returned count and the nets left behind. CheckNets adds builders for nets, traces,
 * stubs and areas to the shared fixture. A test uses either the board it inherits or fresh local
 * boards, as the table-driven tests do for each row. Some faults are made by building a sound
 * board and then writing fields such as tee_ID, part or name directly, past the net list's own
 * methods. Expected connection indices follow the order in which a test adds connections, less
 * those removed before.
 */
#include "NetFixture.h"

#include "foundation/outlines/PolyLine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int RAT = LAY_RAT_LINE;
constexpr int TOP = LAY_TOP_COPPER;
constexpr int BOT = LAY_BOTTOM_COPPER;
// Inner copper layers are numbered on from the bottom layer, so INNER1 + 1 is the second inner
// layer.
constexpr int INNER1 = LAY_BOTTOM_COPPER + 1;
// W and W2 differ from each other and from the board's default trace width of 250000, so a width
// check can tell a kept width from a default one.
constexpr Length W = 200000;
constexpr Length W2 = 300000;

constexpr const char* HINT_REOPEN =
    "    ###   To fix this, fix any other errors then save and re-open project\r\n";

/// The test board's nets with helpers that build them. Pins of the board: U1.1 (through,
/// 0 0), U1.2 (through, 1000000 0), R1.1 and R1.2 (top pads, 5000000 0 and 6000000 0), C1.1
/// and C1.2 (bottom pads, 0 5000000 and 0 6000000), X1 without footprint.
struct CheckNets : NetFixture {
    // The position of a pair in `pins` is the pin index that Trace and Stub take later. Pairs are
    // passed on unchecked: they may repeat, or name a part or pin the board lacks, which the
    // VerifyNets cases rely on.
    cnet& Net(std::string_view name, std::vector<std::pair<const char*, const char*>> pins) {
        cnet& net = *nets.AddNet(name, 0, 0, 0, 0);
        for (const auto& [ref, pin] : pins)
            nets.AddPinToNet(net, ref, pin, false);
        return net;
    }

    /// A connection from pin p1 to p2 through the points, every piece on `layer`.
    int Trace(cnet& net, int p1, int p2, std::vector<Point> points, int layer, Length w = W) {
        const int ic = *nets.AddPinToPinConnection(net, p1, p2);
        // Each insert splits the unrouted rest at the next point, so segment `is` is the rest when
        // its turn comes. After n points the rest has index n, and RouteSegment lays it: two
        // points give segments 0 and 1, then a last one, 2. points[i] ends up as vertex i + 1.
        // Without points the loop does nothing and segment 0 is routed from pin to pin.
        for (int is = 0; is < static_cast<int>(points.size()); ++is)
            nets.InsertSegment(net, ic, is, points[is].x, points[is].y, layer, w,
                               RouteDirection::FromStart, true);
        nets.RouteSegment(net, ic, static_cast<int>(points.size()), layer, w);
        return ic;
    }

    /// A stub from pin p through the points, with the layer and width of each piece.
    int Stub(cnet& net, int p, std::vector<std::tuple<Point, int, Length>> pieces) {
        // A new stub has no segments until the first append. Vertex 0 is the pin and the piece at
        // index k ends at vertex k + 1, which is how the tests find the vertex for a tee.
        const int ic = *nets.AddStubConnection(net, p);
        for (const auto& [point, layer, w] : pieces)
            nets.AppendStubSegment(net, ic, point.x, point.y, layer, w);
        return ic;
    }

    /// A closed square area of 1000000 nm from (x, y).
    void Area(cnet& net, int layer, Length x, Length y) {
        // NewArea takes the first corner, so three more complete the square before CloseArea ends
        // the outline.
        const int ia = nets.NewArea(net, layer, x, y, CPolyLine::NO_HATCH);
        nets.AddAreaCorner(net, ia, x + 1000000, y, 0, false);
        nets.AddAreaCorner(net, ia, x + 1000000, y + 1000000, 0, false);
        nets.AddAreaCorner(net, ia, x, y + 1000000, 0, false);
        nets.CloseArea(net, ia, 0);
    }

    static std::vector<int> Layers(const cconnect& c) {
        std::vector<int> layers;
        for (const cseg& s : c.seg)
            layers.push_back(s.layer);
        return layers;
    }

    FakePart stray{"Q5", "SOT23", {{"1", {}}}}; ///< a part the part list does not hold
};

// Keeps the googletest base apart from CheckNets, so a test can also create further CheckNets
// boards as plain local objects.
struct NetChecks : ::testing::Test, CheckNets {};

// --- VerifyNets ---------------------------------------------------------------------------

TEST_F(NetChecks, VerifyNetsReportsAndRepairsEachFault) {
    struct Case {
        const char* what;
        std::function<void(CheckNets&)> make;
        const char* lines; ///< between heading and summary
        int errors, fixed, warnings;
        // Runs on the checked board after the log was compared. The default does nothing, so a row
        // that has no repair to look at can leave it out.
        std::function<void(CheckNets&)> after = [](CheckNets&) {};
    };
    const Case cases[] = {
        {"no nets", [](CheckNets&) {}, "", 0, 0, 0},
        {"nets of one pin and of none, in the order of their names",
         [](CheckNets& t) {
             // B is added before A, yet A is expected first in the log, which shows that the check
             // goes by name and not by the order of adding.
             t.Net("B", {});
             t.Net("A", {{"U1", "1"}});
         },
         "Warning: Net \"A\": has single pin\r\n"
         "Warning: Net \"B\": has no pins\r\n",
         0, 0, 2},
        {"a pin twice in its net, the connection at the repeat moved to the first",
         [](CheckNets& t) {
             // Index 2 repeats index 0. The connection runs from 2 to 1, so once the repeat is
             // gone it has to run from 0 to 1; a start pin left at 2 would lie outside the two
             // remaining pins.
             cnet& net = t.Net("N", {{"U1", "1"}, {"R1", "1"}, {"U1", "1"}});
             t.nets.AddPinToPinConnection(net, 2, 1);
         },
         "ERROR: Net \"N\": pin \"U1.1\" is duplicate\r\n"
         "              Fixed: Connections repaired\r\n",
         1, 1, 0,
         [](CheckNets& t) {
             const cnet& net = *t.nets.FindNet("N");
             ASSERT_EQ(net.NumPins(), 2);
             ASSERT_EQ(net.NumCons(), 1);
             EXPECT_EQ(net.connect[0].start_pin, 0);
             EXPECT_EQ(net.connect[0].end_pin, 1);
             // Both entries stood for the same part pin, so dropping the repeat must not leave
             // that part pin without its net.
             EXPECT_EQ(t.parts.GetPinNetByIndex(*t.parts.FindPart("U1"), 0), &net)
                 << "linked again";
         }},
        {"a pin in two nets: the second names the first, the first lost the part pin",
         [](CheckNets& t) {
             t.Net("A", {{"U1", "1"}, {"R1", "1"}});
             // A part pin holds one net pointer, so adding U1.1 here overwrites the link to A. Net
             // A then fails the comparison with the part, while B is the net reported for the
             // double assignment.
             t.Net("B", {{"R1", "2"}, {"U1", "1"}});
         },
         "ERROR: Net \"A\": pin \"U1.1\" connected but part->m_arrPartPins->net doesn't match\r\n"
         "    ###   To fix this, fix any other errors then save and re-open project\r\n"
         "ERROR: Net \"B\": pin \"U1.1\" already assigned to net \"A\"\r\n"
         "    ###   To fix this, delete pin from one of these nets, then save and re-open "
         "project\r\n",
         2, 0, 0},
        {"links of pins that have a part",
         [](CheckNets& t) {
             cnet& net = t.Net(
                 "N",
                 {{"U1", "1"}, {"X1", "1"}, {"U1", "9"}, {"R1", "1"}, {"R1", "2"}, {"Q5", "1"}});
             // R1.1 now points to a part that exists but has another reference, which is the
             // wrong-part case.
             net.pin[3].part = t.parts.FindPart("U1");
             // Adds a second part called R1. FindPart returns the first match, so the part held by
             // the net pin is not the one the list gives for that name.
             net.pin[4].part = FakeParts::Handle(t.parts.Add({"R1", "R0805", {{"2", {}}}}));
             // The stray part lives in the board itself, so the pointer stays valid through the
             // check although the part list cannot find Q5.
             net.pin[5].part = FakeParts::Handle(t.stray);
         },
         "Warning: Net \"N\": pin \"X1.1\" connected but part doesn't have footprint\r\n"
         "Warning: Net \"N\": pin \"U1.9\" connected but part doesn't have pin\r\n"
         "ERROR: Net \"N\": pin \"R1.1\" connected to wrong part U1\r\n"
         "    ###   To fix this, fix any other errors then save and re-open project\r\n"
         "ERROR: Net \"N\": pin \"R1.2\" connected but net->pin->part doesn't match partlist\r\n"
         "    ###   To fix this, fix any other errors then save and re-open project\r\n"
         "ERROR: Net \"N\": pin \"Q5.1\" connected but part not in partlist\r\n",
         3, 0, 2},
        {"pins without a part",
         [](CheckNets& t) {
             cnet& net = t.Net("N", {{"Q9", "1"}, {"X1", "1"}, {"U1", "9"}, {"U1", "2"}});
             // The pointers are cleared after the pins were added, so the check has to find out by
             // name what exists: no part Q9, no footprint for X1, no pin 9 on U1, and for U1.2
             // both part and pin.
             for (cpin& pin : net.pin)
                 pin.part = nullptr;
         },
         "Warning: Net \"N\": pin \"Q9.1\" not connected, part doesn't exist\r\n"
         "Warning: Net \"N\": pin \"X1.1\" connected, part doesn't have footprint\r\n"
         "ERROR: Net \"N\": pin \"U1.9\" not connected, but part exists although pin doesn't\r\n"
         "    ###   To fix this, fix any other errors then save and re-open project\r\n"
         "ERROR: Net \"N\": pin \"U1.2\" not connected, but part and pin exist\r\n"
         "    ###   To fix this, fix any other errors then save and re-open project\r\n",
         2, 0, 2},
        {"connections without segments, next to each other, and from a pin to itself",
         [](CheckNets& t) {
             cnet& net = t.Net("N", {{"U1", "1"}, {"R1", "1"}});
             // The two empty stubs are neighbours on purpose: a loop that removes one and then
             // steps on would miss the other. Of the four connections only the last, from pin 0 to
             // pin 1, may remain.
             t.nets.AddStubConnection(net, 0);
             t.nets.AddStubConnection(net, 1);
             t.nets.AddPinToPinConnection(net, 0, 0);
             t.nets.AddPinToPinConnection(net, 0, 1);
         },
         "ERROR: Net \"N\": connection with no segments\r\n"
         "              Fixed: Connection removed\r\n"
         "ERROR: Net \"N\": connection with no segments\r\n"
         "              Fixed: Connection removed\r\n"
         "ERROR: Net \"N\": connection from pin to itself\r\n"
         "              Fixed: Connection removed\r\n",
         3, 3, 0,
         [](CheckNets& t) {
             const cnet& net = *t.nets.FindNet("N");
             ASSERT_EQ(net.NumCons(), 1);
             EXPECT_EQ(net.connect[0].end_pin, 1);
         }},
        {"a net whose name another net has",
         [](CheckNets& t) {
             t.Net("A", {{"U1", "1"}, {"R1", "1"}});
             // The name is written into the net directly, so two nets called A exist without the
             // net list being asked for a second one.
             t.Net("B", {{"U1", "2"}, {"R1", "2"}}).name = "A";
         },
         "ERROR: Net \"A\" is duplicate\r\n"
         "    ###   To fix this, delete one instance of the net, then save and re-open project\r\n",
         1, 0, 0},
    };
    for (const Case& c : cases) {
        // Every row gets its own board, so repairs made for one row cannot change the log of the
        // next.
        CheckNets board;
        c.make(board);
        std::string log;
        // The result counts errors whether or not they were fixed, but not warnings: the repeated
        // pin gives 1 with 1 fixed, and the two nets with too few pins give 0.
        EXPECT_EQ(board.nets.VerifyNets(log), c.errors) << c.what;
        EXPECT_EQ(log, fmt::format("***** Checking Nets *****\r\n{}***** {} ERROR(S), {} FIXED, "
                                   "{} WARNING(S) *****\r\n",
                                   c.lines, c.errors, c.fixed, c.warnings))
            << c.what;
        c.after(board);
    }
}

// --- CheckConnectivity --------------------------------------------------------------------

TEST_F(NetChecks, ConnectivityListsTheOneRatlineOfARoutedNet) {
    cnet& net = Net("N", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}});
    Trace(net, 0, 1, {}, TOP);
    Trace(net, 1, 2, {}, TOP);
    // This connection stays a ratline and is listed, although the two routed traces already join
    // U1.1 and R1.1 by way of U1.2.
    nets.AddPinToPinConnection(net, 0, 2);
    std::string log;
    EXPECT_EQ(nets.CheckConnectivity(log), 1);
    EXPECT_EQ(log, "Net \"N\": unrouted connection from U1.1 to R1.1\r\n");
}

TEST_F(NetChecks, ConnectivityNamesPartlyRoutedTracesAndRemovesEmptyOnes) {
    cnet& n = Net("N", {{"U1", "1"}, {"R1", "1"}});
    // One piece of copper followed by a ratline piece makes the stub partly routed rather than
    // unrouted.
    Stub(n, 0, {{{0, 1000000}, TOP, W}, {{0, 2000000}, RAT, 0}});
    const int ic = *nets.AddPinToPinConnection(n, 0, 1);
    // Only the first part is laid on copper. The rest, from the inserted point to R1.1, stays a
    // ratline, so the connection counts as partly routed.
    nets.InsertSegment(n, ic, 0, 2000000, 1000000, TOP, W, RouteDirection::FromStart, true);
    cnet& m = Net("M", {{"C1", "1"}, {"C1", "2"}});
    // A stub without segments, placed before a sound trace. It is removed during the check, and
    // the fully routed trace behind it must stay and go unreported.
    nets.AddStubConnection(m, 0);
    Trace(m, 0, 1, {}, BOT);

    std::string log;
    // The result is 4 for three reported connections, as many as the log has lines. M comes before
    // N although N was added first.
    EXPECT_EQ(nets.CheckConnectivity(log), 4);
    EXPECT_EQ(log, "ERROR: Net \"M\": connection with no segments\r\n"
                   "              Fixed: Connection removed\r\n"
                   "Net \"N\": partially routed stub trace from U1.1\r\n"
                   "Net \"N\": partially routed connection from U1.1 to R1.1\r\n");
    EXPECT_EQ(m.NumCons(), 1);
}

// --- CheckTeesAndBranches -------------------------------------------------------------------

/// Net N: trace 0 from U1.1 to U1.2 with tees 5 and 7; branch 1 from R1.1 to tee 5; trace 2
/// from R1.1 to R1.2 with tee 4; branch 3 from R1.2 to tee 6, which no trace carries; branch
/// 4 from C1.1 to tee 7. The tee-id list holds 8, 9, 5 and 6.
void make_tee_board(CheckNets& t) {
    cnet& net = t.Net("N", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}, {"R1", "2"}, {"C1", "1"}});
    const int a = t.Trace(net, 0, 1, {{500000, 1000000}, {700000, 1500000}}, TOP);
    const int b5 = t.Stub(net, 2, {{{500000, 1000000}, TOP, W}});
    const int b = t.Trace(net, 2, 3, {{5500000, 1000000}}, TOP);
    const int b6 = t.Stub(net, 3, {{{6000000, 2000000}, TOP, W}});
    const int b7 = t.Stub(net, 4, {{{700000, 1500000}, BOT, W}});
    // The connections have indices 0 to 4 in the order built above. A tee is set at an inner
    // vertex of a trace and at the end vertex of the branch that meets it there.
    net.connect[a].vtx[1].tee_ID = 5;
    net.connect[b5].vtx[1].tee_ID = 5;
    net.connect[a].vtx[2].tee_ID = 7;
    net.connect[b7].vtx[1].tee_ID = 7;
    net.connect[b].vtx[1].tee_ID = 4;
    net.connect[b6].vtx[1].tee_ID = 6;
    // Tees 4 and 7 are left out of the list although vertices carry them, while 8 and 9 are listed
    // without any vertex. Tee 6 is listed but sits only on a branch, so its entry goes first and
    // its branch later.
    for (int tee : {8, 9, 5, 6})
        t.nets.AddTeeId(tee);
}

TEST_F(NetChecks, TeesWithoutVerticesAndBrokenBranchesGo) {
    make_tee_board(*this);
    std::string log;
    // The branch lines run from the last connection backwards: tee 7 on connection 4 comes before
    // tee 6 on connection 3. Going backwards keeps the indices still to be visited valid when a
    // connection is removed.
    nets.CheckTeesAndBranches(&log);
    EXPECT_EQ(log, "\r\nChecking tees and branches:\r\n"
                   "  4 tee_IDs in array:\r\n"
                   "    tee_id 8 not found in project, removed\r\n"
                   "    tee_id 9 not found in project, removed\r\n"
                   "    tee_id 6 not found in project, removed\r\n"
                   "  tee_id 7 found in branch, not in ID array, branch removed\r\n"
                   "  tee_id 6 found in branch, not in trace, not in ID array, branch removed\r\n"
                   "  tee_id 4 found in trace, not in ID array\r\n"
                   "  tee_id 4 found in trace, not in ID array\r\n")
        << "the trace is reported in the pass that removed the branches and in the last";
    // Tee 4 is reported but not added to the list, so 5 alone is left.
    EXPECT_EQ(nets.GetTeeIds(), std::vector<int>{5});
    const cnet& net = *nets.FindNet("N");
    ASSERT_EQ(net.NumCons(), 3);
    EXPECT_EQ(net.connect[1].vtx.back().tee_ID, 5) << "the sound branch stays";
    EXPECT_EQ(net.connect[0].vtx[2].tee_ID, 0) << "the trace let go of its last branch's tee";

    CheckNets silent;
    make_tee_board(silent);
    silent.nets.CheckTeesAndBranches(nullptr);
    EXPECT_EQ(silent.nets.GetTeeIds(), std::vector<int>{5});
    EXPECT_EQ(silent.nets.FindNet("N")->NumCons(), 3) << "repaired without a log alike";
}

TEST_F(NetChecks, TraceLinesComeInEachPassAmongTheBranchLines) {
    // Branch 0 from R1.1 to tee 6, which no trace carries; trace 1 from U1.1 to U1.2 with
    // tee 4, which the list lacks.
    cnet& net = Net("N", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}});
    // The branch is built first to give it the lower index. The trace, index 1, is therefore
    // reported before the branch is removed, and again in the pass that follows the removal.
    const int branch = Stub(net, 2, {{{6000000, 2000000}, TOP, W}});
    const int trace = Trace(net, 0, 1, {{500000, 1000000}}, TOP);
    net.connect[branch].vtx[1].tee_ID = 6;
    net.connect[trace].vtx[1].tee_ID = 4;
    std::string log;
    nets.CheckTeesAndBranches(&log);
    EXPECT_EQ(log, "\r\nChecking tees and branches:\r\n"
                   "  0 tee_IDs in array:\r\n"
                   "  tee_id 4 found in trace, not in ID array\r\n"
                   "  tee_id 6 found in branch, not in trace, not in ID array, branch removed\r\n"
                   "  tee_id 4 found in trace, not in ID array\r\n");
    EXPECT_EQ(net.NumCons(), 1);
}

TEST_F(NetChecks, TidyingLinesComeFirst) {
    cnet& net = Net("N", {{"U1", "1"}});
    // The only segment is a ratline that ends nowhere, so the tidying step removes the whole stub.
    // Its line stands before the heading because tidying runs before the tees are looked at.
    Stub(net, 0, {{{0, 1000000}, RAT, 0}});
    std::string log;
    nets.CheckTeesAndBranches(&log);
    EXPECT_EQ(log,
              "net N: stub trace from U1.1: single unrouted segment and no end via, removed\r\n"
              "\r\nChecking tees and branches:\r\n  0 tee_IDs in array:\r\n");
    EXPECT_EQ(net.NumCons(), 0);
}

// --- ResolveOrphanBranches ------------------------------------------------------------------

struct OrphanBoard : CheckNets {
    /// Net N: trace 0 from U1.1 to U1.2 with tee 5 at (500000, 1000000); branch 1 from R1.1
    /// on top, then bottom; branch 2 from C1.1 on the bottom, then top.
    OrphanBoard()
        : net(Net("N", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}, {"R1", "2"}, {"C1", "1"}})) {
        Trace(net, 0, 1, {{500000, 1000000}}, TOP);
        net.connect[0].vtx[1].tee_ID = 5;
        nets.AddTeeId(5);
    }
    void Branch(int pin, Point bend, int first, int second) {
        // The second piece ends on the tee point of trace 0 and is wider than the first, so a
        // joined connection shows by its widths whether a branch was reversed correctly.
        const int ic = Stub(net, pin, {{bend, first, W}, {{500000, 1000000}, second, W2}});
        net.connect[ic].vtx.back().tee_ID = 5;
    }
    // Bound by calling Net() in the initialiser list. That works because the CheckNets base, with
    // its parts and net list, is constructed before this member.
    cnet& net;
};

struct Orphans : ::testing::Test, OrphanBoard {};

TEST_F(Orphans, TwoBranchesOfALostTeeBecomeOneConnectionKeepingTheirCopper) {
    Branch(2, {3000000, 1000000}, TOP, BOT);
    Branch(4, {500000, 3000000}, BOT, TOP);
    // Removing the trace leaves both branches with tee 5 but no trace vertex that carries it, and
    // moves them down to indices 0 and 1.
    nets.RemoveConnection(net, 0, false);
    // A tee id of 0 stands for every tee of the net, not for one tee.
    EXPECT_TRUE(nets.ResolveOrphanBranches(net, 0, false));

    ASSERT_EQ(net.NumCons(), 1);
    const cconnect& c = net.connect[0];
    EXPECT_EQ(c.start_pin, 2);
    EXPECT_EQ(c.end_pin, 4);
    // The first branch keeps its direction, TOP then BOT. The second is appended backwards from
    // the tee to its pin, so its BOT, TOP becomes TOP, BOT. The widths follow the same way: W, W2,
    // then W2, W.
    EXPECT_EQ(Layers(c), (std::vector<int>{TOP, BOT, TOP, BOT}));
    std::vector<Length> widths;
    std::vector<Point> points;
    for (const cseg& s : c.seg)
        widths.push_back(s.width);
    for (const cvertex& v : c.vtx)
        points.push_back({v.x, v.y});
    EXPECT_EQ(widths, (std::vector<Length>{W, W2, W2, W}));
    EXPECT_EQ(
        points,
        (std::vector<Point>{
            {5000000, 0}, {3000000, 1000000}, {500000, 1000000}, {500000, 3000000}, {0, 5000000}}));
    // Two pieces from each branch put the joint at vertex 2 and the end pin at vertex 4.
    EXPECT_EQ(c.vtx[2].tee_ID, 0) << "no branch ends on the joint any more";
    EXPECT_TRUE(c.vtx[2].HasVia()) << "the joint changes layers";
    EXPECT_EQ(c.vtx[4].pad_layer, BOT);
    EXPECT_FALSE(nets.FindTeeId(5));
}

TEST_F(Orphans, ThirdBranchEndsOnTheJointOfTheOtherTwo) {
    Branch(2, {3000000, 1000000}, TOP, TOP);
    Branch(4, {500000, 3000000}, BOT, BOT);
    Branch(3, {6000000, 1000000}, TOP, TOP);
    nets.RemoveConnection(net, 0, false);
    EXPECT_TRUE(nets.ResolveOrphanBranches(net, 0, true));
    ASSERT_EQ(net.NumCons(), 2);
    // The last two branches, from pins 4 and 3, are joined. Their joint takes over tee 5 and so
    // gives the branch from pin 2 a trace to end on again, which is why it stays even with removal
    // asked for.
    EXPECT_EQ(net.connect[1].start_pin, 4);
    EXPECT_EQ(net.connect[1].end_pin, 3);
    EXPECT_EQ(net.connect[1].vtx[2].tee_ID, 5);
    EXPECT_TRUE(net.connect[0].IsStub());
    EXPECT_EQ(net.connect[0].vtx.back().tee_ID, 5) << "no longer an orphan, so not removed";
    EXPECT_TRUE(nets.FindTeeId(5));
}

TEST_F(Orphans, ASingleOrphanIsRemovedOrReleased) {
    for (const bool remove : {true, false}) {
        OrphanBoard board;
        board.Branch(2, {3000000, 1000000}, TOP, TOP);
        board.nets.RemoveConnection(board.net, 0, false);
        // With one branch left there is nothing to join. The flag decides: true deletes the
        // branch, false keeps it as a plain stub whose end has tee 0.
        EXPECT_TRUE(board.nets.ResolveOrphanBranches(board.net, 5, remove));
        if (remove) {
            EXPECT_EQ(board.net.NumCons(), 0);
        } else {
            ASSERT_EQ(board.net.NumCons(), 1);
            EXPECT_TRUE(board.net.connect[0].IsStub());
            EXPECT_EQ(board.net.connect[0].vtx.back().tee_ID, 0);
        }
    }
}

TEST_F(Orphans, ATeeThatKeepsItsTraceVertexIsLeftAlone) {
    Branch(2, {3000000, 1000000}, TOP, TOP);
    // Trace 0 still carries tee 5, so the branch is no orphan. Both the call for this tee and the
    // call for all tees must return false and change nothing.
    EXPECT_FALSE(nets.ResolveOrphanBranches(net, 5, true));
    EXPECT_FALSE(nets.ResolveOrphanBranches(net, 0, true));
    EXPECT_EQ(net.NumCons(), 2);
    EXPECT_EQ(net.connect[1].vtx.back().tee_ID, 5);
}

TEST_F(Orphans, AnOrphanOfAnotherTeeWaitsForItsOwnCall) {
    Branch(2, {3000000, 1000000}, TOP, TOP);
    nets.RemoveConnection(net, 0, false);
    // Tee 9 matches no branch, so the call returns false and the orphan of tee 5 stays until a
    // call covers it.
    EXPECT_FALSE(nets.ResolveOrphanBranches(net, 9, true));
    EXPECT_EQ(net.NumCons(), 1);
    EXPECT_TRUE(nets.ResolveOrphanBranches(net, 0, true));
    EXPECT_EQ(net.NumCons(), 0);
}

// --- RemapCopperLayers ------------------------------------------------------------------------

TEST_F(NetChecks, RemappedLayersMoveTracesAndAreasOrTakeThemAway) {
    struct Case {
        const char* what;
        // Indexed by old copper layer, counted from 0: top, bottom, inner 1, inner 2. The value is
        // the new copper layer in the same count. A layer is dropped when its entry is -1, is
        // missing, or is not below new_layers, such as 5 with four layers.
        std::vector<int> map;
        int new_layers;
        std::vector<std::vector<int>> layers; ///< of the traces, afterwards
        std::vector<int> areas;               ///< layers of the areas left
    };
    // Traces: U1.1 to U1.2 on top, on the bottom and on inner 1; R1.1 (top pad) to R1.2 on
    // top. Areas on top, bottom and inner 1.
    const Case cases[] = {
        {"four layers to two",
         {0, 1, -1, -1},
         2,
         {{TOP, TOP}, {BOT, BOT}, {RAT}, {TOP, TOP}},
         {TOP, BOT}},
        {"a map too short for the bottom and inner layers",
         {0},
         2,
         {{TOP, TOP}, {RAT}, {RAT}, {TOP, TOP}},
         {TOP}},
        {"top and bottom exchanged, inner 1 to inner 2; the top pad lets go of its trace",
         {1, 0, 3, 2},
         4,
         {{BOT, BOT}, {TOP, TOP}, {INNER1 + 1, INNER1 + 1}, {RAT}},
         {BOT, TOP, INNER1 + 1}},
        {"an entry beyond the new layers",
         {0, 1, 5},
         4,
         {{TOP, TOP}, {BOT, BOT}, {RAT}, {TOP, TOP}},
         {TOP, BOT}},
    };
    for (const Case& c : cases) {
        CheckNets board;
        board.nets.SetNumCopperLayers(4);
        cnet& net = board.Net("N", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}, {"R1", "2"}});
        // The bend depends on the layer, so the three traces between the same two pins take
        // different paths.
        for (int layer : {TOP, BOT, INNER1})
            board.Trace(net, 0, 1, {{500000, layer * 100000}}, layer);
        board.Trace(net, 2, 3, {{5500000, 1000000}}, TOP);
        // The squares are 1000000 high and start at least 2000000 apart, so they do not overlap
        // and each can be followed on its own.
        for (int layer : {TOP, BOT, INNER1})
            board.Area(net, layer, 0, layer * 2000000);

        board.nets.RemapCopperLayers(c.new_layers, c.map);
        std::vector<std::vector<int>> layers;
        for (const cconnect& con : net.connect)
            layers.push_back(Layers(con));
        // A trace on a dropped layer falls back to a single ratline, {RAT}, instead of keeping its
        // two segments or vanishing. An area on a dropped layer is deleted.
        EXPECT_EQ(layers, c.layers) << c.what;
        std::vector<int> areas;
        for (const carea& a : net.area)
            areas.push_back(a.poly->GetLayerNumber());
        EXPECT_EQ(areas, c.areas) << c.what;
        EXPECT_EQ(board.nets.GetNumCopperLayers(), c.new_layers) << c.what;
    }
}

TEST_F(NetChecks, AreasRemappedOntoOneLayerAreCombined) {
    nets.SetNumCopperLayers(4);
    cnet& net = Net("N", {{"U1", "1"}});
    Area(net, TOP, 0, 0);
    Area(net, INNER1, 500000, 500000);
    // Inner 1 goes to the top layer, where its square overlaps the other from (500000, 500000) to
    // (1000000, 1000000). The union of the two has 8 corners, which shows they were merged and not
    // just listed together.
    nets.RemapCopperLayers(2, {0, 1, 0, -1});
    ASSERT_EQ(net.NumAreas(), 1);
    EXPECT_EQ(net.area[0].poly->GetLayerNumber(), TOP);
    EXPECT_EQ(net.area[0].poly->CountCorners(), 8);
}

TEST_F(NetChecks, RemappingCopesWithAnAreaOfTooFewCorners) {
    cnet& net = Net("N", {{"U1", "1"}});
    const int ia = nets.NewArea(net, BOT, 0, 0, CPolyLine::NO_HATCH);
    // The outline stops at two corners and is never closed. Remapping must still move it from
    // bottom to top without dropping it.
    nets.AddAreaCorner(net, ia, 1000000, 0, 0, false);
    nets.RemapCopperLayers(2, {1, 0});
    ASSERT_EQ(net.NumAreas(), 1);
    EXPECT_EQ(net.area[0].poly->GetLayerNumber(), TOP);
}

} // namespace
