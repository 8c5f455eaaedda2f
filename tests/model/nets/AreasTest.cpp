/*
 * Checks how copper areas of a net find the pins and trace vertices they touch, how their thermals
 * are drawn and numbered, and how their outlines are edited. Two tables build a fresh board for
 * each row; the other tests share a fixture and work on one net step by step. The contact tests
 * read the lists right after the rectangle is closed, so pads, options and connections have to be
 * in place before the area is drawn.
 */
#include "AreaFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct AreasTest : ::testing::Test, AreaFixture {};

// Gives the indices into the net's pin list, in the order in which the area lists its contacts.
std::vector<int> contact_pins(const carea& a) {
    std::vector<int> pins;
    for (const AreaPinContact& contact : a.pins)
        pins.push_back(contact.pin);
    return pins;
}

TEST(AreaPinContacts, PadOnTheAreaLayerDecides) {
    // Pins 0 U1.1 (through), 1 R1.1 (top pad), 2 C1.1 (bottom pad), 3 X1.1 (no footprint).
    struct Row {
        const char* name;
        const char* pin;
        int net_pin;
        int layer;
        // Braced as through, pad shape on the layer, and connection, where the row names tell the
        // last: 0 default, 1 never, 2 relief, 3 solid.
        PinAreaPad pad;
        // Matters only for an SMT pad with the default connection: relief and solid connect with
        // the option off, and never stays out with it on.
        bool smt_connect;
        bool contact;
    };
    const Row rows[] = {
        {"through, default", "U1.1", 0, TOP, {true, true, 0}, false, true},
        {"through, inner layer without inner pad",
         "U1.1",
         0,
         INNER1,
         {true, false, 0},
         false,
         true},
        {"through, never", "U1.1", 0, TOP, {true, true, 1}, true, false},
        {"SMT default, option off", "R1.1", 1, TOP, {false, true, 0}, false, false},
        {"SMT default, option on", "R1.1", 1, TOP, {false, true, 0}, true, true},
        {"SMT with relief", "R1.1", 1, TOP, {false, true, 2}, false, true},
        {"SMT solid", "R1.1", 1, TOP, {false, true, 3}, false, true},
        {"SMT never, option on", "R1.1", 1, TOP, {false, true, 1}, true, false},
        {"SMT without a pad shape", "R1.1", 1, TOP, {false, false, 2}, true, false},
        {"SMT of the other side", "C1.1", 2, TOP, {false, true, 2}, true, false},
        {"SMT in an area of its side", "C1.1", 2, BOT, {false, true, 0}, true, true},
        {"part without footprint", "X1.1", 3, TOP, {true, true, 2}, true, false},
    };
    for (const Row& row : rows) {
        AreaFixture f;
        // Set before the rectangle is drawn, because closing the area is what looks for contacts.
        f.parts.pads[row.pin] = row.pad;
        f.nets.SetSMTconnect(row.smt_connect);
        cnet& net = f.Net("P", {{"U1", "1"}, {"R1", "1"}, {"C1", "1"}, {"X1", "1"}});
        const int ia = f.Rectangle(net, row.layer, -mm, -mm, 7 * mm, 7 * mm);
        const std::vector<int> pins = contact_pins(net.area[ia]);
        // Other pins of the net may be listed as well, so only the row's pin is counted; a count
        // of 1 also rules out a duplicate.
        EXPECT_EQ(std::ranges::count(pins, row.net_pin), row.contact ? 1 : 0) << row.name;
    }
}

TEST_F(AreasTest, ContactsAreMarkedByThermalsOfTheNet) {
    cnet& net = Net("N", {{"U1", "1"}, {"U1", "2"}});
    // A stub from U1.2, outside the area, ending inside it on the area's layer.
    Connection(net, 1, std::nullopt, {{0, mm / 2}}, {TOP});
    // The right edge at 0.5 mm leaves U1.2 at 1 mm outside, while U1.1 and the stub's end at (0,
    // 0.5 mm) are inside.
    const int ia = Rectangle(net, TOP, -mm, -mm, mm / 2, mm);

    const carea& a = net.area[ia];
    ASSERT_EQ(contact_pins(a), std::vector<int>{0});
    ASSERT_EQ(a.vias.size(), 1u);
    EXPECT_EQ(a.vias[0].ic, 0);
    // Vertex 0 is the start pin, so the free end of a stub with one segment is vertex 1.
    EXPECT_EQ(a.vias[0].iv, 1);
    struct Expected {
        const dl_element* thermal;
        id element_id;
        Point at;
        Length width;
    };
    // Thermals are two thirds of the copper they mark: 1500000 nm of pin give 1000000. A vertex
    // without a via counts as its trace width plus 254000 nm before the two thirds are taken.
    const Expected expected[] = {
        {a.pins[0].thermal, {ID_NET, ID_AREA, 0, ID_PIN_THERMAL, 0}, {0, 0}, 1000000},
        {a.vias[0].thermal,
         {ID_NET, ID_AREA, 0, ID_VIA_THERMAL, 0},
         {0, mm / 2},
         (DEFAULT_TRACE_W + 254000) * 2 / 3},
    };
    for (const Expected& e : expected) {
        ASSERT_NE(e.thermal, nullptr);
        EXPECT_EQ(e.thermal->m_id, e.element_id);
        EXPECT_EQ(e.thermal->layer, RAT);
        EXPECT_EQ(e.thermal->gtype, DL_X);
        EXPECT_EQ(e.thermal->ptr, &net);
        EXPECT_TRUE(e.thermal->visible);
        // The extra parentheses keep the macro from splitting the braced point at its comma.
        EXPECT_EQ((Point{e.thermal->x, e.thermal->y}), e.at);
        EXPECT_EQ(e.thermal->w, e.width);
    }

    // Finding them again replaces the thermals; a hidden net gets hidden ones.
    const int rat_elements = CountElements(RAT);
    net.visible = false;
    nets.FindNetAreaContacts(&net);
    // The same count shows that the old thermals were erased before the new ones were drawn.
    EXPECT_EQ(CountElements(RAT), rat_elements);
    EXPECT_FALSE(net.area[ia].pins.at(0).thermal->visible);
    // No check follows: a null net only has to be accepted without a failure.
    nets.FindNetAreaContacts(nullptr);
}

TEST(AreaVertexContacts, ViasAlwaysOtherVerticesByASegmentOnTheAreaLayer) {
    // Net pins 0 U1.1 (0 0), 1 R1.1 (top pad 5 mm 0), 2 U1.2 (1 mm 0); the area on top
    // copper from (2, 2) to (4, 4) mm holds no pin.
    const Point inside{3 * mm, 3 * mm};
    const Point r1{5 * mm, 0};
    const Length trace_thermal = (DEFAULT_TRACE_W + 254000) * 2 / 3;
    const Length via_thermal = DEFAULT_VIA_W * 2 / 3;
    struct Row {
        const char* name;
        int start;
        std::optional<int> end;
        std::vector<Point> points;
        std::vector<int> layers;
        // Empty when the area must list no vertex at all.
        std::vector<std::pair<int, Length>> listed; ///< vertex and thermal width
    };
    // A layer change puts a via at vertex 1, which is listed although neither of its segments is
    // on top copper. In the bend row vertex 1 has bottom copper on both sides, and the top segment
    // runs outside at x = 6 mm, so the segments next to the vertex decide and not the connection's
    // last one. With a ratline on one side, the trace on the other side is enough.
    const Row rows[] = {
        {"stub end on the area layer", 0, std::nullopt, {inside}, {TOP}, {{1, trace_thermal}}},
        {"stub end on another layer", 0, std::nullopt, {inside}, {BOT}, {}},
        {"stub end outside", 0, std::nullopt, {{3 * mm, 5 * mm}}, {TOP}, {}},
        {"via between other layers",
         0,
         std::nullopt,
         {inside, {3 * mm, 6 * mm}},
         {BOT, INNER1},
         {{1, via_thermal}}},
        {"bend on another layer, last segment on the area layer",
         0,
         std::nullopt,
         {inside, {6 * mm, 3 * mm}, {6 * mm, 6 * mm}},
         {BOT, BOT, TOP},
         {}},
        {"trace in on the area layer, ratline out",
         2,
         1,
         {inside, r1},
         {TOP, RAT},
         {{1, trace_thermal}}},
        {"ratline in, trace out on the area layer",
         2,
         1,
         {inside, r1},
         {RAT, TOP},
         {{1, trace_thermal}}},
    };
    for (const Row& row : rows) {
        AreaFixture f;
        cnet& net = f.Net("V", {{"U1", "1"}, {"R1", "1"}, {"U1", "2"}});
        const int ic = f.Connection(net, row.start, row.end, row.points, row.layers);
        const int ia = f.Rectangle(net, TOP, 2 * mm, 2 * mm, 4 * mm, 4 * mm);
        std::vector<std::pair<int, Length>> listed;
        for (const AreaViaContact& contact : net.area[ia].vias) {
            EXPECT_EQ(contact.ic, ic) << row.name;
            // A missing thermal becomes width -1, which matches no row, so it fails the comparison
            // instead of being read through a null pointer.
            listed.emplace_back(contact.iv, contact.thermal ? contact.thermal->w : -1);
        }
        EXPECT_EQ(listed, row.listed) << row.name;
        EXPECT_TRUE(net.area[ia].pins.empty()) << row.name;
    }
}

TEST_F(AreasTest, DeletingOrDroppingAnAreaRenumbersTheOthersAndTheirThermals) {
    cnet& net = Net("N", {{"U1", "1"}});
    Connection(net, 0, std::nullopt, {{0, mm / 2}}, {TOP});
    // Each left edge lies 1 nm further out (-mm, -mm - 1, -mm - 2), so the x of corner 0 tells
    // which area is which after renumbering.
    for (int k = 0; k < 3; ++k)
        Rectangle(net, TOP, -mm - k, -mm, mm, mm);
    const int rat_elements = CountElements(RAT);

    // An area's index is stored in its outline's owner id, its side elements and its thermals, and
    // all of them must follow a move. A failed ASSERT leaves only this lambda, so the test goes on
    // with its next step.
    auto expect_numbered = [&](const char* step) {
        for (int ia = 0; ia < net.NumAreas(); ++ia) {
            const carea& a = net.area[ia];
            EXPECT_EQ(a.poly->GetOwnerId(), id(ID_NET, ID_AREA, ia)) << step;
            EXPECT_EQ(a.poly->GetSideElements().at(0)->m_id.i, ia) << step;
            ASSERT_EQ(a.pins.size(), 1u) << step;
            ASSERT_EQ(a.vias.size(), 1u) << step;
            EXPECT_EQ(a.pins[0].thermal->m_id, id(ID_NET, ID_AREA, ia, ID_PIN_THERMAL, 0)) << step;
            EXPECT_EQ(a.vias[0].thermal->m_id, id(ID_NET, ID_AREA, ia, ID_VIA_THERMAL, 0)) << step;
        }
    };

    nets.DeleteArea(net, 0);
    ASSERT_EQ(net.NumAreas(), 2);
    EXPECT_EQ(net.area[0].poly->GetCornerX(0), -mm - 1) << "the next area moved down";
    // Each area holds one pin thermal and one via thermal, so deleting one area takes two elements
    // off the ratline layer.
    EXPECT_EQ(CountElements(RAT), rat_elements - 2) << "its thermals went with it";
    expect_numbered("after deleting");

    // An outline of two corners inserted below the others is dropped when closed.
    nets.InsertAreaAt(net, 0, TOP, 0, 0, 0);
    nets.AddAreaCorner(net, 0, mm, 0, 0, true);
    // The two real areas now carry the numbers 1 and 2, so dropping the new one has to bring them
    // back to 0 and 1.
    nets.RenumberAreaIds(net);
    EXPECT_FALSE(nets.CloseArea(net, 0, 0));
    ASSERT_EQ(net.NumAreas(), 2);
    EXPECT_EQ(net.area[0].poly->GetCornerX(0), -mm - 1);
    expect_numbered("after dropping");

    // Two areas are left, so index 2 is the first one past the end.
    EXPECT_THROW(nets.DeleteArea(net, 2), std::out_of_range);
    EXPECT_THROW(nets.FindAreaContacts(net, -1), std::out_of_range);
}

TEST_F(AreasTest, AreaAtPointByLayerAndOutsideHoles) {
    cnet& net = Net("N", {});
    Rectangle(net, BOT, 0, 0, 4 * mm, 4 * mm);
    const int top = Rectangle(net, TOP, 0, 0, 4 * mm, 4 * mm);
    // The hole is the triangle (1, 1), (2, 1), (2, 2) mm. The point (1.8, 1.2) used below lies in
    // it, because its y is above 1 and less than its x.
    nets.AddAreaCorner(net, top, mm, mm, 0, false);
    nets.AddAreaCorner(net, top, 2 * mm, mm, 0, false);
    nets.AddAreaCorner(net, top, 2 * mm, 2 * mm, 0, false);
    ASSERT_TRUE(nets.CloseArea(net, top, 0));

    struct Row {
        Point at;
        int layer;
        std::optional<int> area;
    };
    // LAY_PAD_THRU accepts an area on either layer: at (3, 3) mm both match and the lower index 0
    // is returned. In the hole of the top area it still finds the bottom one, which has no hole
    // there.
    const Row rows[] = {
        {{3 * mm, 3 * mm}, TOP, 1},
        {{3 * mm, 3 * mm}, BOT, 0},
        {{3 * mm, 3 * mm}, LAY_PAD_THRU, 0},
        {{3 * mm, 3 * mm}, INNER1, std::nullopt},
        {{1800000, 1200000}, TOP, std::nullopt},
        {{1800000, 1200000}, LAY_PAD_THRU, 0},
        {{5 * mm, 3 * mm}, LAY_PAD_THRU, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(nets.FindAreaAtPoint(net, row.at.x, row.at.y, row.layer), row.area)
            << row.at.x << " " << row.at.y << " on " << row.layer;
}

TEST_F(AreasTest, OutlineIsShapedCornerByCorner) {
    cnet& net = Net("N", {});
    EXPECT_EQ(nets.NewArea(net, TOP, 0, 0, CPolyLine::DIAGONAL_EDGE), 0);
    // Kept through all the edits below, which therefore have to change this outline in place.
    const CPolyLine& poly = *net.area[0].poly;
    EXPECT_EQ(poly.GetOwnerId(), id(ID_NET, ID_AREA, 0));
    EXPECT_EQ(poly.GetOwnerPtr(), &net);
    EXPECT_EQ(poly.GetLineWidth(), 1);
    EXPECT_EQ(poly.GetSelectorSize(), 254000);
    EXPECT_EQ(poly.GetHatch(), CPolyLine::DIAGONAL_EDGE);

    // Inserting at the end of an open outline appends, with the style on the side into it.
    nets.InsertAreaCorner(net, 0, 1, 2 * mm, 0, 0);
    // Index 2 equals the number of corners so far, which is what makes this an append.
    nets.InsertAreaCorner(net, 0, 2, 2 * mm, 2 * mm, 0);
    ASSERT_TRUE(nets.CloseArea(net, 0, 0));
    // The closed outline is (0, 0), (2, 0), (2, 2) mm; the new corner goes between the last two.
    // Its arc lands on side 1, which leads into it, and side 2, which leads on to the old corner,
    // is straight.
    nets.InsertAreaCorner(net, 0, 2, 3 * mm, mm, static_cast<int>(SideStyle::ARC_CW));
    ASSERT_EQ(poly.CountCorners(), 4);
    EXPECT_EQ(nets.GetAreaCornerPoint(net, 0, 2), (Point{3 * mm, mm}));
    EXPECT_EQ(poly.GetSideStyle(1), SideStyle::ARC_CW);
    EXPECT_EQ(poly.GetSideStyle(2), SideStyle::STRAIGHT);
    // The end of the contour moved from corner 2 to corner 3 with the insertion.
    EXPECT_TRUE(poly.IsContourEnd(3));

    // The style goes to the side before the new corner, and corner 0 has no such side, so the
    // index is refused.
    EXPECT_THROW(nets.InsertAreaCorner(net, 0, 0, mm, mm, 0), std::out_of_range);
    EXPECT_EQ(poly.CountCorners(), 4) << "a refused insertion changes nothing";

    nets.MoveAreaCorner(net, 0, 3, -mm, 2 * mm);
    EXPECT_EQ(nets.GetAreaCornerPoint(net, 0, 3), (Point{-mm, 2 * mm}));
    // Side 3 runs from the last corner back to corner 0, so the closing side can be restyled like
    // the others.
    nets.SetAreaSideStyle(net, 0, 3, static_cast<int>(SideStyle::ARC_CCW));
    EXPECT_EQ(poly.GetSideStyle(3), SideStyle::ARC_CCW);
    EXPECT_THROW(nets.MoveAreaCorner(net, 1, 0, 0, 0), std::out_of_range);
}

} // namespace
