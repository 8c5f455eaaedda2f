/*
 * Checks how nets react when parts move, flip, change footprint, swap pins, are renamed or go
 * away. The tests change the part first and then call the net list, which reads the new pins and
 * adjusts the ends of its connections, their layers and the links. Most use fake parts whose pins
 * can be set directly; one uses the real part list to check flipping. Net pins are referred to by
 * index, so many checks come down to which index an end holds after pins were removed or
 * exchanged. Table tests build a fresh board for each case.
 */
#include "NetFixture.h"

#include "foundation/display/DisplayList.h"
#include "model/parts/PartFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr Length W = 200000;
constexpr int RAT = LAY_RAT_LINE;
constexpr int TOP = LAY_TOP_COPPER;
constexpr int BOT = LAY_BOTTOM_COPPER;
constexpr int THRU = LAY_PAD_THRU;

struct Follow : ::testing::Test, NetFixture {
    cpart& Part(const char* ref) { return *parts.FindPart(ref); }
    FakePart& Fake(const char* ref) { return FakeParts::Of(Part(ref)); }

    // The order of the pins gives their indices, which Trace takes as its ends.
    cnet& Net(const char* name, std::vector<std::pair<const char*, const char*>> pins) {
        cnet& net = *nets.AddNet(name, 0, 0, 0, 0);
        for (const auto& [ref, pin] : pins)
            nets.AddPinToNet(net, ref, pin, false);
        return net;
    }

    /// A connection through the interior points, segment i on layers[i]; a stub ends at the
    /// last point, a pin-to-pin connection at its end pin. tee[iv] marks vertex iv.
    int Trace(cnet& net, int from, std::optional<int> to, std::vector<int> layers,
              std::vector<Point> points, std::map<int, int> tee = {}) {
        // Builds one vertex more than there are layers. With two layers and one point, vertex 1
        // gets the point, and vertices 0 and 2 stay at zero until InstallConnection sets them from
        // the pins. A stub needs a point for each segment, since no pin supplies its last one.
        ConnectionData data;
        data.start_pin = from;
        data.end_pin = to;
        data.vtx.push_back({});
        for (std::size_t i = 0; i < layers.size(); ++i) {
            data.seg.push_back({layers[i], layers[i] == RAT ? 0 : W});
            const Point p = i < points.size() ? points[i] : Point{};
            data.vtx.push_back({p.x, p.y});
        }
        // A key beyond the last vertex throws instead of being ignored, which catches a mistyped
        // test.
        for (const auto& [iv, id] : tee)
            data.vtx.at(iv).tee_id = id;
        return *nets.InstallConnection(net, data);
    }

    /// Moves every pin of the part by (dx, dy), as the part list would before telling the nets.
    void Shift(const char* ref, Length dx, Length dy) {
        // Changes the part's side alone. The vertices keep their old positions until OnPartMoved
        // is called.
        for (FakePin& pin : Fake(ref).pins)
            pin.point = {pin.point.x + dx, pin.point.y + dy};
    }

    static std::vector<int> Layers(const cnet& net, int ic) {
        std::vector<int> layers;
        for (const cseg& s : net.connect.at(ic).seg)
            layers.push_back(s.layer);
        return layers;
    }
    // Static, as are Layers and End, so that a test without this fixture can call it too.
    static Point At(const cnet& net, int ic, int iv) {
        const cvertex& v = net.connect.at(ic).vtx.at(iv);
        return {v.x, v.y};
    }
    // A connection has one vertex more than segments, so the number of segments is the index of
    // the last vertex.
    static Point End(const cnet& net, int ic) { return At(net, ic, net.connect.at(ic).NumSegs()); }
    static std::string PinText(const cpin& pin) { return pin.ref_des + "." + pin.pin_name; }
    // Takes the index of the footprint's pin, not of the net pin.
    cnet* NetOf(const char* ref, int pin) { return Fake(ref).pins.at(pin).net; }
};

// --- Moving -----------------------------------------------------------------------------------

TEST_F(Follow, MovedPartPullsTheEndsAtItsPins) {
    struct Case {
        const char* what;
        std::vector<int> layers; ///< U1.1 to R1.1 through (2 mm, 1 mm)
        bool keep_trace;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"the end segment becomes a ratline, unmerged next to copper",
         {TOP, TOP},
         false,
         {TOP, RAT}},
        {"the end segment is routed again", {TOP, TOP}, true, {TOP, TOP}},
        {"the kept segment merges with the ratline before it and is routed whole",
         {RAT, TOP},
         true,
         {TOP}},
        {"without keeping, ratlines merge", {RAT, TOP}, false, {RAT}},
    };
    for (const Case& c : cases) {
        // A board for each case, as moving R1 changes it for good. The names below refer to this
        // board and not to the members of the fixture.
        NetFixture board;
        FakeParts& fakes = board.parts;
        cnet& net = *board.nets.AddNet("N", 2, 0, 0, 0);
        board.nets.AddPinToNet(net, "U1", "1", false);
        board.nets.AddPinToNet(net, "R1", "1", false);
        // The last vertex is left empty; it takes the position of R1.1, (5000000, 0).
        ConnectionData data{0, 1, false, {}, {{}, {2000000, 1000000}, {}}};
        for (int layer : c.layers)
            data.seg.push_back({layer, layer == RAT ? 0 : W});
        const int ic = *board.nets.InstallConnection(net, data);
        cpart& r1 = *fakes.FindPart("R1");
        // R1.1 goes up by 3000000 while U1.1 stays, so the end of the connection has to follow and
        // its start must stay at (0, 0).
        FakeParts::Of(r1).pins[0].point = {5000000, 3000000};
        board.nets.OnPartMoved(r1, c.keep_trace);
        EXPECT_EQ(Layers(net, ic), c.after) << c.what;
        EXPECT_EQ(End(net, ic), (Point{5000000, 3000000})) << c.what;
        EXPECT_EQ(At(net, ic, 0), (Point{0, 0})) << c.what;
        // A kept segment passes through a ratline, which has no width, before it is routed again;
        // its old width has to come back. In the merged case the width then holds for the whole
        // way from U1.1.
        if (c.after.back() == TOP) {
            EXPECT_EQ(net.connect[ic].seg.back().width, W) << c.what;
        }
    }
}

TEST_F(Follow, TraceWithBothEndsOnTheMovedPartTakesThePinLayersAtBothEnds) {
    cnet& net = Net("N", {{"C1", "1"}, {"C1", "2"}});
    // Both pins were through-hole pins when the trace was laid.
    for (FakePin& pin : Fake("C1").pins)
        pin.layer = THRU;
    // The trace goes (0, 5000000), (1000000, 5000000), (1000000, 6000000), (0, 6000000), with its
    // first and last vertex on C1. The bottom copper was allowed there because the pins went
    // through the board.
    const int ic = Trace(net, 0, 1, {BOT, BOT, BOT}, {{1000000, 5000000}, {1000000, 6000000}});
    Shift("C1", 0, -1000000);
    // The part list now puts both pads on top copper (a bottom-side part whose pins have
    // bottom pads).
    for (FakePin& pin : Fake("C1").pins)
        pin.layer = TOP;
    nets.OnPartMoved(Part("C1"), false);
    // Both end segments come loose, since the trace is not to be kept. The middle one touches no
    // pin of the part and stays routed, which also keeps the two ratlines from merging.
    EXPECT_EQ(Layers(net, ic), (std::vector{RAT, BOT, RAT}));
    EXPECT_EQ(At(net, ic, 0), (Point{0, 4000000}));
    EXPECT_EQ(End(net, ic), (Point{0, 5000000}));
    // The layer of the pad is stored at the vertex and must be read anew at the start and at the
    // end, not just at the first end that matches the part.
    EXPECT_EQ(net.connect[ic].vtx[0].pad_layer, TOP);
    EXPECT_EQ(net.connect[ic].vtx[3].pad_layer, TOP);
}

TEST_F(Follow, KeptTraceOnAPadNowOnTheOtherSideBecomesARatline) {
    cnet& net = Net("N", {{"U1", "1"}, {"R1", "1"}});
    // R1.1 does not change its position here, just its layer. Keeping the trace means routing its
    // last segment on top again, which a bottom pad cannot take, so that segment alone is left a
    // ratline.
    const int ic = Trace(net, 0, 1, {TOP, TOP}, {{2000000, 1000000}});
    Fake("R1").pins[0].layer = BOT; // flipped
    nets.OnPartMoved(Part("R1"), true);
    EXPECT_EQ(Layers(net, ic), (std::vector{TOP, RAT}));
    EXPECT_EQ(net.connect[ic].vtx[2].pad_layer, BOT);
}

TEST_F(Follow, MovedEndsRedrawTheirSegments) {
    // The fixture's own lists are set aside, because this test has to read back the drawn
    // elements.
    CDisplayList dlist(2540);
    CNetList drawn(&dlist, &parts);
    cnet& net = *drawn.AddNet("N", 2, 0, 0, 0);
    drawn.AddPinToNet(net, "U1", "1", false);
    drawn.AddPinToNet(net, "R1", "1", false);
    const int ic = *drawn.AddPinToPinConnection(net, 0, 1);
    // A multiple of the display list's scale, so that the elements hold it exactly.
    Fake("R1").pins[0].point = {7620000, 2540000};
    drawn.OnPartMoved(Part("R1"), false);
    // Looked up after the move, so that the element pointers are the ones the redraw left.
    const cseg& s = net.connect[ic].seg[0];
    ASSERT_NE(s.dl_el, nullptr);
    for (const dl_element* el : {s.dl_el, s.dl_sel}) {
        EXPECT_EQ(dlist.GetElementX(el), 0);
        EXPECT_EQ(dlist.GetElementX2(el), 7620000);
        EXPECT_EQ(dlist.GetElementY2(el), 2540000);
    }
}

TEST(FollowRealParts, FlippedPartGivesItsPinEndsThePadLayerOfItsNewSide) {
    // Declared first: the nets and parts refer to the footprints until they go.
    auto one_pin = make_test_footprint();
    // Leaves pin "1" as the single pin, for the change of footprint at the end.
    one_pin->pins.pop_back();
    PartBoard board;
    // Pin "2" becomes a pad-only pin with its pad on the footprint's bottom.
    padstack& smt = board.fp->pins[1];
    std::swap(smt.top, smt.bottom);
    cpart& u1 = board.Add("U1", {0, 0});
    CNetList nets(&board.dlist, &board.plist);
    // Lets the part list reach the nets, which the change of footprint below depends on.
    board.plist.SetNetList(&nets);
    cnet& net = *nets.AddNet("N", 2, 0, 0, 0);
    nets.AddPinToNet(net, "U1", "1", false);
    nets.AddPinToNet(net, "U1", "2", false);
    // The same two pins joined in both directions, so that pin "2" is met once as the start of a
    // connection and once as its end.
    const int from2 = *nets.AddPinToPinConnection(net, 1, 0);
    const int to2 = *nets.AddPinToPinConnection(net, 0, 1);
    EXPECT_EQ(net.connect[to2].vtx[1].pad_layer, BOT);

    // The move also turns the part by 90 degrees and puts it on side 1. The part list has to move
    // first, because OnPartMoved takes the positions and pad layers from it.
    board.plist.MovePart(u1, 2000000, 0, 90, 1);
    nets.OnPartMoved(u1, false);
    // Taken from the part list instead of being worked out here, so the test does not repeat the
    // arithmetic of turning and mirroring.
    const Point pin1 = board.plist.GetPinPointByName(u1, "1");
    const Point pin2 = board.plist.GetPinPointByName(u1, "2");
    EXPECT_EQ(Follow::At(net, from2, 0), pin2);
    EXPECT_EQ(Follow::End(net, from2), pin1);
    // The bottom pad of the footprint faces the top once the part is flipped. The through pin
    // stays on THRU.
    EXPECT_EQ(net.connect[from2].vtx[0].pad_layer, TOP);
    EXPECT_EQ(net.connect[to2].vtx[1].pad_layer, TOP);
    EXPECT_EQ(net.connect[to2].vtx[0].pad_layer, THRU);

    // A footprint without pin "2": its connections go, the net pin stays unlinked.
    board.plist.PartFootprintChanged(u1, one_pin.get());
    // No call to the net list is needed here, as the part list passes the change on. Both ratlines
    // end on the lost pin, so both go, while pin "1" is linked to the net again.
    EXPECT_EQ(net.NumCons(), 0);
    EXPECT_EQ(net.NumPins(), 2);
    EXPECT_EQ(board.plist.GetPinNetByIndex(u1, 0), &net);
}

// --- Another footprint --------------------------------------------------------------------

TEST_F(Follow, NewFootprintWithoutAPinDropsItsConnectionsButKeepsTheNetPin) {
    // Net pins 0 to 2 are U1.1, U1.2 and R1.1. Two of the three connections below use pin 1, one
    // as a ratline and one as a stub; neither kind may survive the loss of U1.2.
    cnet& net = Net("N", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}});
    Trace(net, 0, 2, {TOP}, {});
    Trace(net, 1, 2, {RAT}, {});
    Trace(net, 1, std::nullopt, {TOP}, {{1000000, 2000000}});
    Fake("U1").footprint = "SO1";
    // The new pins start without a net, so the links checked below must have been made by the call
    // that follows.
    Fake("U1").pins = {{"1", {0, 0}}, {"3", {0, 1000000}}};
    nets.OnPartFootprintChanged(Part("U1"));
    ASSERT_EQ(net.NumCons(), 1);
    // R1.1 keeps index 2 because U1.2 stays in the list. Dropping the net pin would have meant
    // renumbering this end.
    EXPECT_EQ(net.connect[0].end_pin, 2);
    EXPECT_EQ(Layers(net, 0), (std::vector{TOP})) << "pin 1 did not move";
    ASSERT_EQ(net.NumPins(), 3);
    EXPECT_EQ(PinText(net.pin[1]), "U1.2");
    EXPECT_EQ(NetOf("U1", 0), &net);
    EXPECT_EQ(NetOf("U1", 1), nullptr) << "pin 3 is in no net";
}

TEST_F(Follow, NewFootprintUnroutesWhatNoLongerReachesThePad) {
    struct Case {
        const char* what;
        int side; ///< of R1
        int trace_layer;
        Point pad; ///< of the new R1.1; it stood at (5 mm, 0)
        int pad_layer;
        int after;
    };
    const Case cases[] = {
        {"SMT pad in place on the trace's layer", 0, TOP, {5000000, 0}, TOP, TOP},
        {"SMT pad moved", 0, TOP, {5000000, 500000}, TOP, RAT},
        {"SMT pad in place on the other outer layer", 0, BOT, {5000000, 0}, TOP, RAT},
        {"through pad in place", 0, BOT, {5000000, 0}, THRU, BOT},
        // The footprint's bottom pad of a bottom-side part: the segment is judged by the
        // copper of the part's side, not by the pad's layer.
        {"bottom-side part, trace on its side", 1, BOT, {5000000, 0}, TOP, BOT},
        {"bottom-side part, trace on the other side", 1, TOP, {5000000, 0}, TOP, RAT},
    };
    for (const Case& c : cases) {
        NetFixture board;
        cpart& r1 = *board.parts.FindPart("R1");
        // A through pin to begin with, so that the trace can be laid on either outer layer; the
        // pad of the case replaces it afterwards.
        FakeParts::Of(r1).pins[0].layer = THRU;
        cnet& net = *board.nets.AddNet("N", 2, 0, 0, 0);
        board.nets.AddPinToNet(net, "U1", "1", false);
        board.nets.AddPinToNet(net, "R1", "1", false);
        const int ic = *board.nets.AddPinToPinConnection(net, 0, 1);
        ASSERT_TRUE(board.nets.RouteSegment(net, ic, 0, c.trace_layer, W));
        FakeParts::Of(r1).side = c.side;
        // A new pin without a link to the net, as with a new footprint. The last check of the loop
        // shows that the link is made again.
        FakeParts::Of(r1).pins[0] = {"1", c.pad, c.pad_layer};
        board.nets.OnPartFootprintChanged(r1);
        EXPECT_EQ(Layers(net, ic), (std::vector{c.after})) << c.what;
        EXPECT_EQ(End(net, ic), c.pad) << c.what;
        // Unlike OnPartMoved, a change of footprint does not refresh the layer stored at the
        // vertex, even when the new pad sits on one outer layer.
        EXPECT_EQ(net.connect[ic].vtx[1].pad_layer, THRU) << c.what << ": left as it was";
        EXPECT_EQ(FakeParts::Of(r1).pins[0].net, &net) << c.what;
    }
}

// --- Swapping pins ------------------------------------------------------------------------

TEST_F(Follow, SwapInOneNetKeepsTheJoiningTraceOnItsPinsAndMovesTheOthers) {
    cnet& net = Net("N", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}, {"R1", "2"}});
    const int joining = Trace(net, 0, 1, {TOP, TOP}, {{500000, 1000000}});
    const int from1 = Trace(net, 0, 2, {TOP}, {});
    const int to2 = Trace(net, 3, 1, {TOP}, {});
    // The two net pins trade names and keep their places: pin 0 becomes U1.2 and pin 1 U1.1. A
    // connection that holds on to its index therefore moves to the other part pin. The joining
    // trace is the exception: its indices are exchanged instead, so its copper can stay where it
    // is.
    nets.ExchangePinConnections(Part("U1"), "1", Part("U1"), "2");
    EXPECT_EQ(Layers(net, joining), (std::vector{TOP, TOP}));
    EXPECT_EQ(At(net, joining, 0), (Point{0, 0}));
    EXPECT_EQ(End(net, joining), (Point{1000000, 0}));
    // Its ends name the net pins that now stand for the part pins they lie on.
    EXPECT_EQ(net.connect[joining].start_pin, 1);
    EXPECT_EQ(net.connect[joining].end_pin, 0);
    // It still starts at net pin 0, which now means U1.2 at (1000000, 0). Its copper no longer
    // fits, so the segment becomes a ratline.
    EXPECT_EQ(At(net, from1, 0), (Point{1000000, 0}));
    EXPECT_EQ(Layers(net, from1), (std::vector{RAT}));
    EXPECT_EQ(End(net, to2), (Point{0, 0}));
    EXPECT_EQ(PinText(net.pin[0]), "U1.2");
    EXPECT_EQ(PinText(net.pin[1]), "U1.1");
}

TEST_F(Follow, SwapInOneNetAcrossTwoPartsExchangesThePartsToo) {
    // U1.2 is net pin 0 and R1.1 net pin 1; the ratline from pin 0 ends at C1.1, which takes no
    // part in the swap.
    cnet& net = Net("GND", {{"U1", "2"}, {"R1", "1"}, {"C1", "1"}});
    const int ic = Trace(net, 0, 2, {RAT}, {});
    nets.ExchangePinConnections(Part("U1"), "2", Part("R1"), "1");
    EXPECT_EQ(PinText(net.pin[0]), "R1.1");
    EXPECT_EQ(net.pin[0].part, &Part("R1"));
    EXPECT_EQ(PinText(net.pin[1]), "U1.2");
    EXPECT_EQ(net.pin[1].part, &Part("U1"));
    // Index 0 now stands for R1.1, so the start jumps from U1.2 to (5000000, 0) and takes the
    // layer of that pad.
    EXPECT_EQ(At(net, ic, 0), (Point{5000000, 0}));
    EXPECT_EQ(net.connect[ic].vtx[0].pad_layer, TOP);
    // Both part pins stay in the same net, so their links must come out of the exchange unchanged.
    EXPECT_EQ(NetOf("U1", 1), &net);
    EXPECT_EQ(NetOf("R1", 0), &net);
}

TEST_F(Follow, SwapAcrossNetsExchangesPinsAndDropsLoneStubs) {
    cnet& a = Net("A", {{"U1", "1"}, {"C1", "1"}});
    cnet& b = Net("B", {{"R1", "1"}, {"C1", "2"}});
    // A stub of one segment hangs on the swapped pin and nothing else. It goes in as connection 0
    // and pushes the ratline to index 1.
    Trace(a, 0, std::nullopt, {TOP}, {{0, 1000000}});
    const int ia = Trace(a, 0, 1, {RAT}, {});
    const int ib = Trace(b, 1, 0, {RAT}, {});
    nets.ExchangePinConnections(Part("U1"), "1", Part("R1"), "1");
    ASSERT_EQ(a.NumCons(), 1) << "the one-segment stub at U1.1 went";
    EXPECT_EQ(PinText(a.pin[0]), "R1.1");
    EXPECT_EQ(a.pin[0].part, &Part("R1"));
    // With the stub gone the ratline has moved from index 1 to 0, hence ia - 1.
    EXPECT_EQ(At(a, ia - 1, 0), (Point{5000000, 0}));
    EXPECT_EQ(a.connect[ia - 1].vtx[0].pad_layer, TOP);
    EXPECT_EQ(PinText(b.pin[0]), "U1.1");
    // In B the swapped pin is the end of the connection, in A the start, so the test covers both
    // ends.
    EXPECT_EQ(End(b, ib), (Point{0, 0}));
    EXPECT_EQ(b.connect[ib].vtx[1].pad_layer, THRU);
    EXPECT_EQ(NetOf("U1", 0), &b);
    EXPECT_EQ(NetOf("R1", 0), &a);
}

TEST_F(Follow, SwapWithAPinInNoNetOrAMissingLink) {
    cnet& a = Net("A", {{"U1", "1"}, {"C1", "1"}});
    const int ic = Trace(a, 0, 1, {RAT}, {});
    // R1.1 is in no net, so net A simply changes hands: its pin 0 becomes R1.1, and U1.1 is left
    // without a net.
    nets.ExchangePinConnections(Part("U1"), "1", Part("R1"), "1");
    EXPECT_EQ(PinText(a.pin[0]), "R1.1");
    EXPECT_EQ(At(a, ic, 0), (Point{5000000, 0}));
    EXPECT_EQ(NetOf("U1", 0), nullptr);
    EXPECT_EQ(NetOf("R1", 0), &a);

    // Neither pin in a net, or a pin that the footprint lacks: nothing happens.
    nets.ExchangePinConnections(Part("U1"), "1", Part("U1"), "2");
    nets.ExchangePinConnections(Part("R1"), "1", Part("U1"), "9");
    EXPECT_EQ(PinText(a.pin[0]), "R1.1");
    EXPECT_EQ(NetOf("R1", 0), &a);

    // U1.2 claims net B, which holds no pin for it: B stays as it is.
    cnet& b = Net("B", {{"C1", "2"}});
    // Set by hand to make the two sides disagree: the part pin names B, but B lists C1.2 alone.
    Fake("U1").pins[1].net = &b;
    nets.ExchangePinConnections(Part("U1"), "2", Part("R1"), "1");
    EXPECT_EQ(PinText(b.pin[0]), "C1.2");
    // The swap goes on as if U1.2 were in no net. A's pin passes from R1.1 to U1.2, and the false
    // link to B is overwritten.
    EXPECT_EQ(PinText(a.pin[0]), "U1.2");
    EXPECT_EQ(NetOf("U1", 1), &a);
    EXPECT_EQ(NetOf("R1", 0), nullptr);
}

// --- Removing and disconnecting -----------------------------------------------------------

TEST_F(Follow, RemovingANetPinRenumbersTheConnections) {
    // Net pins 0 to 4. Removing pin 2 takes the two connections that start there, the ratline to
    // U1.1 and the stub, and every higher index has to drop by one.
    cnet& net = Net("N", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}, {"R1", "2"}, {"C1", "1"}});
    Trace(net, 0, 3, {RAT}, {});
    Trace(net, 2, 0, {RAT}, {});
    Trace(net, 4, 1, {RAT}, {});
    Trace(net, 2, std::nullopt, {TOP}, {{5000000, 1000000}});
    nets.RemoveNetPinAt(net, 2, false);
    ASSERT_EQ(net.NumCons(), 2);
    // The ratline from 0 to 3 now reads 0 to 2, and the one from 4 to 1 reads 3 to 1. Indices
    // below the removed pin stay as they are.
    EXPECT_EQ(net.connect[0].start_pin, 0);
    EXPECT_EQ(net.connect[0].end_pin, 2);
    EXPECT_EQ(net.connect[1].start_pin, 3);
    EXPECT_EQ(net.connect[1].end_pin, 1);
    ASSERT_EQ(net.NumPins(), 4);
    EXPECT_EQ(PinText(net.pin[2]), "R1.2");
    EXPECT_EQ(NetOf("R1", 0), nullptr);
    // Four pins are left, so 4 is the first index out of range.
    EXPECT_THROW(nets.RemoveNetPinAt(net, 4, false), std::out_of_range);

    // C1.1 is net pin 3 by now, so the ratline from 3 to 1 goes with it. The next two calls match
    // no pin and must change nothing.
    nets.RemovePartPinFromNet(Part("C1"), "1", false);
    nets.RemovePartPinFromNet(Part("C1"), "2", false); // in no net
    nets.RemoveNetPinByName(net, "U1", "7", false);    // no such pin
    ASSERT_EQ(net.NumPins(), 3);
    EXPECT_EQ(net.connect.at(0).end_pin, 2);
    EXPECT_EQ(NetOf("C1", 0), nullptr);
}

TEST_F(Follow, DeletedPartLeavesItsNetsWithOrWithoutItsPins) {
    // Both ways of leaving a net must drop the same connections. They differ in the net pin:
    // RemovePartFromNets deletes it, DisconnectPartFromNets keeps it without a part.
    for (const bool remove : {true, false}) {
        NetFixture board;
        CNetList& n = board.nets;
        cnet& net = *n.AddNet("N", 3, 0, 0, 0);
        for (const char* pin : {"1", "2"})
            n.AddPinToNet(net, "U1", pin, false);
        n.AddPinToNet(net, "R1", "1", false);
        n.AddPinToNet(net, "X1", "1", false);
        // A branch from U1.2 on a tee of the trace R1.1 to U1.1: it goes with the trace.
        n.InstallConnection(
            net, {2, 0, false, {{TOP, W}, {TOP, W}}, {{}, {3000000, 1000000, false, 0, 0, 7}, {}}});
        n.InstallConnection(
            net, {1, std::nullopt, false, {{TOP, W}}, {{}, {3000000, 1000000, false, 0, 0, 7}}});
        // Touches neither R1 nor the tee, so it is the one connection that must remain.
        n.InstallConnection(net, {0, 1, false, {{RAT, 0}}, {{}, {}}});
        cpart& r1 = *board.parts.FindPart("R1");
        if (remove)
            n.RemovePartFromNets(r1, true);
        else
            n.DisconnectPartFromNets(r1, true);
        ASSERT_EQ(net.NumCons(), 1) << remove;
        EXPECT_EQ(net.connect[0].start_pin, 0) << remove;
        EXPECT_EQ(net.connect[0].end_pin, 1) << remove;
        EXPECT_EQ(FakeParts::Of(r1).pins[0].net, nullptr) << remove;
        // Net pins are U1.1, U1.2, R1.1 and X1.1. Removal leaves three of the four, disconnecting
        // leaves all four.
        ASSERT_EQ(net.NumPins(), remove ? 3 : 4) << remove;
        if (!remove) {
            EXPECT_EQ(PinText(net.pin[2]), "R1.1");
            EXPECT_EQ(net.pin[2].part, nullptr);
        }
        // A part without footprint leaves as safely.
        n.DisconnectNetPin(net, "X1", "1", true);
        n.RemovePartFromNets(*board.parts.FindPart("X1"), false);
        // X1.1 leaves the list in both runs, so the count falls from 3 to 2 or from 4 to 3.
        EXPECT_EQ(net.NumPins(), remove ? 2 : 3) << remove;
    }
}

TEST_F(Follow, DeletedPartLeavesTheOrphansOfOtherNetsAlone) {
    // A branch whose trace has gone, in a net the part is not in.
    cnet& other = Net("O", {{"U1", "1"}, {"U1", "2"}});
    // The stub's last vertex carries tee id 7, and no other connection does. Clearing up branches
    // after R1 goes must stay within the nets R1 belonged to, or this stub would be swept away.
    Trace(other, 1, std::nullopt, {TOP}, {{3000000, 1000000}}, {{1, 7}});
    cnet& own = Net("N", {{"R1", "1"}, {"C1", "1"}});
    Trace(own, 0, 1, {RAT}, {});
    nets.RemovePartFromNets(Part("R1"), true);
    EXPECT_EQ(own.NumCons(), 0);
    ASSERT_EQ(other.NumCons(), 1);
    EXPECT_EQ(other.connect[0].vtx.back().tee_ID, 7);
}

// --- Links and names ----------------------------------------------------------------------

TEST_F(Follow, LinksAreMadeByReferenceAndFollowARename) {
    // Q1 is not placed yet, so its net pins start without a part. Its pin 9 will not exist on the
    // part either.
    cnet& net = Net("N", {{"Q1", "1"}, {"Q1", "9"}, {"X1", "1"}});
    EXPECT_EQ(net.pin[0].part, nullptr);
    cpart& q1 = *FakeParts::Handle(parts.Add({"Q1", "SOT23", {{"1", {0, 0}}, {"2", {0, 0}}}}));
    // Linking goes two ways: LinkNetToParts writes the part pins, whereas LinkPartToNets writes
    // the part into the net pins as well.
    nets.LinkNetToParts(net);
    EXPECT_EQ(FakeParts::Of(q1).pins[0].net, &net);
    EXPECT_EQ(net.pin[0].part, nullptr) << "the net pins are not written";
    // Cleared so that the next call has to make this link itself, rather than find it already
    // there.
    FakeParts::Of(q1).pins[0].net = nullptr;
    nets.LinkPartToNets(q1);
    EXPECT_EQ(net.pin[0].part, &q1);
    EXPECT_EQ(net.pin[1].part, &q1) << "linked although the footprint lacks the pin";
    EXPECT_EQ(FakeParts::Of(q1).pins[0].net, &net);
    EXPECT_EQ(FakeParts::Of(q1).pins[1].net, nullptr);
    // X1 has no footprint, so the link can come from its reference alone.
    net.pin[2].part = nullptr;
    nets.LinkPartToNets(Part("X1"));
    EXPECT_EQ(net.pin[2].part, &Part("X1"));

    // Changes the reference in each net pin that names Q1, including Q1.9, which has no
    // counterpart on the part. X1.1 stays as it is.
    nets.RenamePartInNets("Q1", "Q2");
    EXPECT_EQ(PinText(net.pin[0]), "Q2.1");
    EXPECT_EQ(PinText(net.pin[1]), "Q2.9");
    EXPECT_EQ(PinText(net.pin[2]), "X1.1");
}

} // namespace
