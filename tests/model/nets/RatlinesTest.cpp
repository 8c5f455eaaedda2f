/*
 * Checks how the loose ratlines of a net are replaced by a shortest tree over its pins, first on
 * RatlineTree alone and then through the net list. RatlineFixture builds parts with pins at chosen
 * points, nets over them, and routed or loose connections; the optimiser then runs and the
 * remaining connections are read back as pin pairs. Kept connections and areas enter the tree as
 * joins before it spans the rest. A slow matrix version of the same algorithm serves as reference,
 * down to the order in which ties are taken.
 */
#include "AreaFixture.h"

#include "foundation/geometry/SortPairs.h"
#include "model/footprints/Shape.h"
#include "model/nets/RatlineTree.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

/// The test board's parts, and parts of rows of pins "1" .. "n" with footprints that the
/// net list can see.
class RatlineParts : public AreaParts {
public:
    // Null unless Part() has entered the reference, so the board parts, U1 among them, have no
    // footprint as far as the net list can see.
    const CShape* GetFootprint(const cpart& part) const override {
        const auto found = shapes.find(GetRefDes(part));
        return found == shapes.end() ? nullptr : found->second.get();
    }

    // Owns the footprints whose raw pointers GetFootprint hands out; calling Part() again for a
    // reference destroys the earlier one.
    std::map<std::string, std::unique_ptr<CShape>> shapes;
};

struct RatlineFixture {
    RatlineFixture() : dlist(1), nets(&dlist, &parts) {
        add_board_parts(parts);
        nets.SetDefaultWidths(DEFAULT_TRACE_W, DEFAULT_VIA_W, DEFAULT_VIA_HOLE_W);
        nets.SetNumCopperLayers(2);
    }

    /// A part whose pins "1", "2", ... lie at the points.
    void Part(const std::string& ref, const std::vector<Point>& points) {
        FakePart part{ref, "ROW", {}};
        auto shape = std::make_unique<CShape>();
        for (std::size_t i = 0; i < points.size(); ++i) {
            part.pins.push_back({std::to_string(i + 1), points[i]});
            // The footprint carries the pin names alone; the places are in the fake part. Both
            // must use the same names for a net's pin to be found.
            shape->pins.emplace_back().name = std::to_string(i + 1);
        }
        parts.Add(std::move(part));
        // Keyed by the reference passed in, as the part itself was moved from just above.
        parts.shapes[ref] = std::move(shape);
    }

    /// A net of all pins of part `ref`, net pin i being part pin i + 1.
    cnet& Net(const std::string& name, const std::string& ref, int pins) {
        cnet& net = *nets.AddNet(name, pins, 0, 0, 0);
        for (int i = 1; i <= pins; ++i)
            nets.AddPinToNet(net, ref, std::to_string(i), false);
        return net;
    }

    /// Pin to pin (or a stub) through the points, segment k on layers[k].
    int Connection(cnet& net, int start, std::optional<int> end, std::vector<Point> points,
                   std::vector<int> layers, std::vector<int> tees = {}) {
        ConnectionData data;
        data.start_pin = start;
        data.end_pin = end;
        // A connection has one vertex more than it has segments. This one, left at its defaults,
        // stands for the start pin, so point k becomes vertex k + 1 at the end of segment k. Two
        // points thus give two segments and three vertices.
        data.vtx.push_back({});
        // Tee ids line up with the points; those not given become 0, meaning no tee.
        tees.resize(points.size(), 0);
        for (std::size_t k = 0; k < points.size(); ++k) {
            // Too few layers throw here, as at() is evaluated before the unchecked access. A
            // ratline has no copper and so gets width 0.
            data.seg.push_back({layers.at(k), layers[k] == LAY_RAT_LINE ? 0 : DEFAULT_TRACE_W});
            data.vtx.push_back({points[k].x, points[k].y, false, 0, 0, tees[k]});
        }
        return *nets.InstallConnection(net, data);
    }

    int Ratline(cnet& net, int start, int end, bool locked = false) {
        const int ic = *nets.AddPinToPinConnection(net, start, end);
        // The lock decides the ratline's fate: an unlocked one is loose and is replaced by the
        // optimiser, a locked one stays and counts as a join.
        net.connect[ic].locked = locked;
        return ic;
    }

    /// (start pin, end pin or -1) of every connection in order.
    static Pairs Ends(const cnet& net) {
        Pairs ends;
        for (const cconnect& c : net.connect)
            ends.emplace_back(c.start_pin, c.end_pin.value_or(-1));
        return ends;
    }

    int CountRatlineElements() const {
        // Counts over the whole display list, not one net, so an element left behind by a removed
        // ratline shows up too.
        return static_cast<int>(dlist.GetLayerElements(LAY_RAT_LINE).size());
    }

    // The order of these members matters: the net list takes pointers to the other two, so it is
    // built last and destroyed first.
    RatlineParts parts;
    CDisplayList dlist;
    CNetList nets;
};

struct RatlinesTest : ::testing::Test, RatlineFixture {};

/// The tree as the matrix of pin pairs builds it: a row per pin holding its whole group after
/// every join, and every pair of placed pins a candidate.
Pairs matrix_tree(int n, const Pairs& joins, const std::vector<std::optional<Point>>& places) {
    std::vector<std::vector<char>> m(n, std::vector<char>(n, 0));
    for (int i = 0; i < n; ++i)
        m[i][i] = 1;
    // Row a takes in the group of b and is then copied to every member. Afterwards all pins of a
    // group have equal rows, so one lookup m[a][b] tells whether two pins are joined. The diagonal
    // set above makes each pin a member of its own group.
    auto join = [&](int a, int b) {
        m[a][b] = 1;
        for (int j = 0; j < n; ++j)
            m[a][j] |= m[b][j];
        for (int j = 0; j < n; ++j)
            if (m[a][j])
                m[j] = m[a];
    };
    for (const auto& [a, b] : joins)
        join(a, b);
    std::vector<int> distance;
    std::vector<int> key;
    for (int i = 1; i < n; ++i)
        for (int j = 0; j < i; ++j)
            if (places[i] && places[j]) {
                // Converted before subtracting, so that far-apart coordinates can't overflow an
                // int.
                const double dx = double(places[i]->x) - places[j]->x;
                const double dy = double(places[i]->y) - places[j]->y;
                // Cut to whole units, so lengths that differ by less than one unit can tie.
                distance.push_back(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
                // Packs the pair into one number that the loop below takes apart with / and %. For
                // n = 3 the pair (2, 1) becomes 7, and 7 / 3 = 2, 7 % 3 = 1. As j < i, the higher
                // pin always comes first.
                key.push_back(i * n + j);
            }
    // Sorts the keys along with their distances. The order of equal distances depends on this
    // sort, so the reference must use it to reach the same tree. Without candidates the range is 0
    // to -1, which is empty.
    sort_int_pairs(distance, key, 0, static_cast<int>(distance.size()) - 1);
    Pairs accepted;
    // Shortest first, taking a pair only if its pins are not joined yet; a pair within one group
    // would close a loop.
    for (const int k : key)
        if (!m[k / n][k % n]) {
            join(k / n, k % n);
            accepted.emplace_back(k / n, k % n);
        }
    return accepted;
}

TEST(RatlineTree, KnownTrees) {
    struct Row {
        const char* name;
        std::vector<std::optional<Point>> places;
        Pairs joins;
        Pairs expected;
    };
    // With distinct lengths, (3, 1) is 1.41 mm, (2, 0) 3 mm and (1, 0) 10 mm; these three join all
    // four pins before (2, 1) at 10.44 mm is reached. If 1 and 2 are joined beforehand, (2, 0)
    // already connects both groups and (1, 0) is passed over.
    const Row rows[] = {
        // Two equal candidates: the pair sort puts (2, 1) first.
        {"three in a line",
         {Point{0, 0}, Point{2540000, 0}, Point{1270000, 0}},
         {},
         {{2, 1}, {2, 0}}},
        {"distinct lengths",
         {Point{0, 0}, Point{10 * mm, 0}, Point{0, 3 * mm}, Point{11 * mm, mm}},
         {},
         {{3, 1}, {2, 0}, {1, 0}}},
        {"joined already",
         {Point{0, 0}, Point{10 * mm, 0}, Point{0, 3 * mm}, Point{11 * mm, mm}},
         {{1, 2}},
         {{3, 1}, {2, 0}}},
        {"a pin without place", {Point{0, 0}, std::nullopt, Point{5 * mm, 0}}, {}, {{2, 0}}},
        {"one placed pin", {std::nullopt, Point{0, 0}}, {}, {}},
        {"no pins", {}, {}, {}},
    };
    for (const Row& row : rows) {
        RatlineTree tree(static_cast<int>(row.places.size()));
        for (const auto& [a, b] : row.joins)
            tree.Join(a, b);
        EXPECT_EQ(tree.Span(row.places), row.expected) << row.name;
    }
    // A tree of two pins has indices 0 and 1, and Span wants exactly one place per pin.
    RatlineTree tree(2);
    EXPECT_THROW(tree.Join(0, 2), std::out_of_range);
    EXPECT_THROW(tree.Span(std::vector<std::optional<Point>>(3)), std::out_of_range);
}

TEST(RatlineTree, SameTreeAsTheMatrixOfPairs) {
    // Pins on a coarse grid, so that many distances tie, some unplaced and some joined.
    for (const int n : {2, 17, 60, 150}) {
        std::vector<std::optional<Point>> places(n);
        Pairs joins;
        // A fixed seed for each size, so a failure can be repeated.
        unsigned seed = 12345u + n;
        // Unsigned arithmetic wraps around by definition. The low bits of such a generator repeat
        // quickly, hence the shift.
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int i = 0; i < n; ++i) {
            // About one pin in ten stays unplaced. The others share 64 grid points, so pins may
            // coincide and give distance 0. The braces fix the order of the two draws, x before y.
            if (next() % 10 != 0)
                places[i] = Point{static_cast<Length>(next() % 8) * 2540000,
                                  static_cast<Length>(next() % 8) * 2540000};
            // The partner is drawn from earlier pins, so no pin is joined to itself, and i > 0
            // avoids a modulo by zero.
            if (i > 0 && next() % 6 == 0)
                joins.emplace_back(i, static_cast<int>(next() % i));
        }
        RatlineTree tree(n);
        for (const auto& [a, b] : joins)
            tree.Join(a, b);
        // Compares the order of the pairs too, since that order decides the indices of the new
        // connections.
        EXPECT_EQ(tree.Span(places), matrix_tree(n, joins, places)) << n;
    }
}

TEST_F(RatlinesTest, LooseRatlinesAreReplacedByTheTree) {
    Part("P", {{0, 0}, {2540000, 0}, {1270000, 0}});
    cnet& net = Net("N", "P", 3);
    Ratline(net, 0, 1);
    Ratline(net, 1, 2);

    EXPECT_EQ(nets.OptimizeNetRatlines(net, std::nullopt, false, 0, true), std::nullopt);
    EXPECT_EQ(Ends(net), (Pairs{{2, 1}, {2, 0}}));
    EXPECT_EQ(CountRatlineElements(), 2);
    for (int ic = 0; ic < net.NumCons(); ++ic) {
        // Connections are renumbered when loose ones go, and each display element must carry the
        // new index of its connection.
        EXPECT_EQ(dlist.GetElementId(net.connect[ic].seg[0].dl_el).i, ic);
        // Vertex 1 lies on the end pin: pin 1 at x 2540000 for the first ratline, pin 0 at x 0 for
        // the second.
        EXPECT_EQ(net.connect[ic].vtx[1].x, ic == 0 ? 2540000 : 0);
    }
    // Optimising again changes nothing.
    nets.OptimizeNetRatlines(net, std::nullopt, false, 0, true);
    EXPECT_EQ(Ends(net), (Pairs{{2, 1}, {2, 0}}));
}

TEST_F(RatlinesTest, RoutedAndLockedConnectionsStayAndCountAsJoins) {
    // Pin 2 lies near pin 1.
    Part("P", {{0, 0}, {10 * mm, 0}, {8 * mm, mm}});
    {
        cnet& net = Net("ROUTED", "P", 3);
        Ratline(net, 2, 0);
        Connection(net, 0, 1, {{5 * mm, 2 * mm}, {10 * mm, 0}}, {TOP, TOP});
        Ratline(net, 1, 0);
        nets.OptimizeNetRatlines(net, std::nullopt, false, 0, true);
        // The routed trace moves from index 1 to 0 and already joins pins 0 and 1, so one ratline
        // is enough. Pin 2 is 2.24 mm from pin 1 but 8.06 mm from pin 0.
        EXPECT_EQ(Ends(net), (Pairs{{0, 1}, {2, 1}}));
        EXPECT_EQ(net.connect[0].NumSegs(), 2);
    }
    {
        cnet& net = Net("LOCKED", "P", 3);
        Ratline(net, 1, 0);
        Ratline(net, 0, 2, true);
        nets.OptimizeNetRatlines(net, std::nullopt, false, 0, true);
        // The locked ratline joins pins 0 and 2 although (2, 0) isn't the shortest pair; pin 1 is
        // then reached from pin 2, not from pin 0 at 10 mm.
        EXPECT_EQ(Ends(net), (Pairs{{0, 2}, {2, 1}}));
        EXPECT_TRUE(net.connect[0].locked);
    }
    {
        // A branch ending on a tee of the trace from pin 0 to pin 1 joins pin 2 to them.
        cnet& net = Net("TEE", "P", 3);
        Connection(net, 0, 1, {{5 * mm, 0}, {10 * mm, 0}}, {TOP, TOP}, {7});
        Connection(net, 2, std::nullopt, {{5 * mm, 0}}, {TOP}, {7});
        Ratline(net, 2, 1);
        nets.OptimizeNetRatlines(net, std::nullopt, false, 0, true);
        // Equal tee ids, 7 on both connections, make one group of all three pins, so the loose
        // ratline goes and none replaces it.
        EXPECT_EQ(Ends(net), (Pairs{{0, 1}, {2, -1}}));
        // Without the tee the branch joins nothing.
        net.connect[1].vtx.back().tee_ID = 0;
        nets.OptimizeNetRatlines(net, std::nullopt, false, 0, true);
        EXPECT_EQ(Ends(net), (Pairs{{0, 1}, {2, -1}, {2, 1}}));
    }
}

TEST_F(RatlinesTest, PinsOfOneAreaAreJoinedAndUnplacedPinsLeftOut) {
    // U1.1 and U1.2 (0, 0 and 1, 0 mm) lie in one area; P.1 is far; X1 has no footprint and
    // U1 no pin "9".
    Part("P", {{10 * mm, 0}});
    cnet& net = *nets.AddNet("N", 0, 0, 0, 0);
    // Net pins in order: 0 and 1 are U1.1 and U1.2, 2 is P.1, and 3 and 4 have no place to be
    // found.
    for (const auto& [ref, pin] :
         {std::pair{"U1", "1"}, {"U1", "2"}, {"P", "1"}, {"X1", "1"}, {"U1", "9"}})
        nets.AddPinToNet(net, ref, pin, false);
    const int ia = nets.NewArea(net, TOP, -mm, -mm, 0);
    nets.AddAreaCorner(net, ia, 2 * mm, -mm, 0, false);
    nets.AddAreaCorner(net, ia, 2 * mm, mm, 0, false);
    nets.AddAreaCorner(net, ia, -mm, mm, 0, false);
    nets.CloseArea(net, ia, 0);

    nets.OptimizeNetRatlines(net, std::nullopt, false, 0, true);
    // With pins 0 and 1 joined by the area, one ratline remains to be laid: 9 mm to U1.2 beats 10
    // mm to U1.1.
    EXPECT_EQ(Ends(net), (Pairs{{2, 1}}));

    // A stub from P.1 whose free end lies in the area joins P.1 to the area's pins.
    Connection(net, 2, std::nullopt, {{mm / 2, mm / 2}}, {TOP});
    nets.OptimizeNetRatlines(net, std::nullopt, false, 0, true);
    EXPECT_EQ(Ends(net), (Pairs{{2, -1}}));
}

TEST_F(RatlinesTest, OptionsLeaveNetsAsTheyWere) {
    std::vector<Point> row;
    for (int i = 0; i < 50; ++i)
        row.push_back({i * mm, 0});
    Part("P", row);
    struct Case {
        const char* name;
        int pins;
        bool visible;
        bool limit;
        bool visible_only;
        bool changed;     ///< the loose ratline went
        int new_ratlines; ///< laid by the tree
    };
    // The routed connection joins pins 0 and 1, which leaves one group fewer than pins and needs
    // two ratlines fewer than pins: 47 for 49, 48 for 50. The limit takes effect at 50 itself, not
    // above it. A hidden net that is processed loses its loose ratline and gets none in return.
    const Case cases[] = {
        {"at the pin limit", 50, true, true, true, false, 0},
        {"below the pin limit", 49, true, true, true, true, 47},
        {"limit flag off", 50, true, false, true, true, 48},
        {"hidden, visible only", 3, false, false, true, false, 0},
        {"hidden, all nets", 3, false, false, false, true, 0},
    };
    for (const Case& c : cases) {
        cnet& net = Net(c.name, "P", c.pins);
        net.visible = c.visible;
        Ratline(net, 0, c.pins - 1);
        const int routed = Connection(net, 0, 1, {{mm, 0}}, {TOP});
        // The routed connection was laid second, at index 1; once the ratline before it goes, it
        // is reported at 0.
        EXPECT_EQ(nets.OptimizeNetRatlines(net, routed, c.limit, 50, c.visible_only),
                  c.changed ? 0 : routed)
            << c.name;
        EXPECT_EQ(net.NumCons(), c.changed ? 1 + c.new_ratlines : 2) << c.name;
        // The next case builds its net from the same pins of P.
        nets.RemoveNet(net);
    }
}

TEST_F(RatlinesTest, TrackedConnectionFollowsToItsNewIndex) {
    Part("P", {{0, 0}, {mm, 0}, {2 * mm, 0}, {3 * mm, 0}});
    cnet& net = Net("N", "P", 4);
    Ratline(net, 0, 2);
    const int loose = Ratline(net, 1, 3);
    const int routed = Connection(net, 0, 1, {{mm, 0}}, {TOP});
    // Two loose ratlines in front of the routed connection go, so index 2 becomes 0.
    EXPECT_EQ(nets.OptimizeNetRatlines(net, routed, false, 0, true), 0);
    EXPECT_EQ(net.connect[0].NumSegs(), 1);
    EXPECT_FALSE(net.connect[0].seg[0].IsRatline());

    // Index 1 now names a ratline laid by the run before; being loose it is removed, and a tracked
    // connection that is removed gives no index.
    EXPECT_EQ(nets.OptimizeNetRatlines(net, loose, false, 0, true), std::nullopt);
    // Marks left in the utility words by others are no tracked connection.
    for (cconnect& c : net.connect)
        c.utility = 1;
    EXPECT_EQ(nets.OptimizeNetRatlines(net, std::nullopt, false, 0, true), std::nullopt);
    // An index past the last connection counts as nothing tracked.
    EXPECT_EQ(nets.OptimizeNetRatlines(net, 99, false, 0, true), std::nullopt);
    // The optimiser must leave the word of a kept connection as it found it.
    EXPECT_EQ(net.connect[0].utility, 1);
}

TEST_F(RatlinesTest, PartNetsAndAllNets) {
    Part("P", {{0, 0}, {mm, 0}, {2 * mm, 0}, {3 * mm, 0}});
    Part("Q", {{0, 5 * mm}, {mm, 5 * mm}});
    cnet& a = *nets.AddNet("A", 0, 0, 0, 0);
    cnet& b = *nets.AddNet("B", 0, 0, 0, 0);
    cnet& c = *nets.AddNet("C", 0, 0, 0, 0);
    for (const auto& [net, ref, pin] : {std::tuple{&a, "P", "1"},
                                        {&a, "P", "2"},
                                        {&a, "Q", "1"},
                                        {&b, "P", "3"},
                                        {&b, "P", "4"},
                                        {&c, "Q", "2"},
                                        {&c, "U1", "1"}})
        nets.AddPinToNet(*net, ref, pin, false);
    for (cnet* net : {&a, &b, &c})
        Ratline(*net, 0, net->NumPins() - 1);
    c.visible = false;

    nets.OptimizePartNets(*parts.FindPart("P"), false, 0, true);
    // Pins 0, 1 and 2 are P.1, P.2 and Q.1: 1 mm for (1, 0), then 5 mm for (2, 0), just under the
    // 5.1 mm of (2, 1).
    EXPECT_EQ(Ends(a), (Pairs{{1, 0}, {2, 0}}));
    // The loose ratline ran from 0 to 1; the turned pair shows that it was replaced.
    EXPECT_EQ(Ends(b), (Pairs{{1, 0}}));
    // No pin of this net is on P, so it isn't visited.
    EXPECT_EQ(Ends(c), (Pairs{{0, 1}}));
    nets.OptimizePartNets(*parts.FindPart("U1"), false, 0, false); // no footprint
    EXPECT_EQ(Ends(c), (Pairs{{0, 1}}));

    nets.OptimizeAllNets(false, 0, true);
    EXPECT_EQ(Ends(c), (Pairs{{0, 1}}));
    nets.OptimizeAllNets(false, 0, false);
    // Hidden nets are included this time: the loose ratline goes and no new one is laid.
    EXPECT_TRUE(c.connect.empty());
    EXPECT_EQ(Ends(a), (Pairs{{1, 0}, {2, 0}}));
}

TEST_F(RatlinesTest, LargeNetGetsOneTreeOfRatlines) {
    // 250 parts of four pins in a row, 1000 pins on a 0.1 inch grid of 40 by 25, with loose
    // ratlines in a chain. The time is printed for the record, not judged.
    cnet& net = *nets.AddNet("BIG", 1000, 0, 0, 0);
    for (int p = 0; p < 250; ++p) {
        std::vector<Point> row;
        // Net pin i sits at column i % 40 and row i / 40. As 40 is a multiple of 4, no part breaks
        // across two rows.
        for (int i = 4 * p; i < 4 * p + 4; ++i)
            row.push_back({(i % 40) * 2540000, (i / 40) * 2540000});
        const std::string ref = "U" + std::to_string(p + 100);
        Part(ref, row);
        for (int i = 1; i <= 4; ++i)
            nets.AddPinToNet(net, ref, std::to_string(i), false);
    }
    // The chain joins all pins but isn't shortest: pin 40, at the start of the second row, links
    // back to pin 39 at the far end of the first.
    for (int i = 1; i < 1000; ++i)
        Ratline(net, i, i - 1);
    const auto start = std::chrono::steady_clock::now();
    nets.OptimizeNetRatlines(net, std::nullopt, false, 0, true);
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    fmt::print("ratlines of a net of 1000 pins: {:.1f} ms\n", ms);
    ASSERT_EQ(net.NumCons(), 999);
    RatlineTree check(1000);
    for (const cconnect& con : net.connect) {
        // No ratline may close a loop; with 999 of them over 1000 pins, that proves a single tree
        // reaching every pin.
        EXPECT_FALSE(check.Joined(con.start_pin, *con.end_pin));
        check.Join(con.start_pin, *con.end_pin);
        const double length = std::hypot(con.vtx[1].x - con.vtx[0].x, con.vtx[1].y - con.vtx[0].y);
        // Exact comparison holds because one of the two differences is 0. No two pins lie closer
        // than one grid step, so no tree could be shorter.
        EXPECT_EQ(length, 2540000.0); // neighbours on the grid
    }
    // Equal to the number of connections, so the elements of the 999 chain ratlines are gone.
    EXPECT_EQ(CountRatlineElements(), 999);
}

} // namespace
