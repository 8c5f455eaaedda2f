// The error list: which errors repeat others, the markers on the DRC error layer, enlarging
// them, moving them with the origin, and highlighting an error with its objects.

#include "DrcFixture.h"

#include "foundation/display/DisplayList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// The two places are fixed, so errors built here differ only in part names and pin numbers, and
// any difference in how the list treats them comes from those. The midpoint lies at x = 50000.
DrcViolation pin_pair(std::string a, int pin_a, std::string b, int pin_b) {
    return {.type = DrcErrorType::PAD_PAD,
            .message = "pads\r\n",
            .name1 = std::move(a),
            .name2 = std::move(b),
            .id1 = drc_pin_id(pin_a),
            .id2 = drc_pin_id(pin_b),
            .p1 = {0, 0},
            .p2 = {100000, 0}};
}

// An error about a single object: both ids name the same segment, and there is no second name or
// second point. Segment and place vary separately, to show which of them the list compares.
DrcViolation trace_edge(int segment, Point at) {
    return {.type = DrcErrorType::BOARDEDGE_TRACE,
            .message = "edge\r\n",
            .name1 = "N1",
            .id1 = drc_segment_id(0, segment),
            .id2 = drc_segment_id(0, segment),
            .p1 = at};
}

TEST(DRErrorList, RefusesAnErrorThatRepeatsOneItHolds) {
    DRErrorList list;
    // Add returns the error the list now holds, or null when it refuses a repeat. The number
    // passed first plays no part in that: the crossed pair below has another number and is still
    // refused.
    ASSERT_NE(list.Add(0, pin_pair("U1", 2, "U2", 5)), nullptr);
    EXPECT_EQ(list.Add(1, pin_pair("U2", 5, "U1", 2)), nullptr) << "the same pins crossed";
    // The same pin numbers of other parts are other pins.
    EXPECT_NE(list.Add(1, pin_pair("U3", 2, "U4", 5)), nullptr);
    ASSERT_NE(list.Add(2, trace_edge(0, {5, 5})), nullptr);
    EXPECT_EQ(list.Add(3, trace_edge(1, {5, 5})), nullptr) << "another segment, same place";
    // For a trace at the board edge the place decides, so one nanometre further along is a new
    // error.
    EXPECT_NE(list.Add(3, trace_edge(1, {6, 5})), nullptr);
    // A pin's board-edge errors of either kind stand for the pin.
    DrcViolation hole{.type = DrcErrorType::BOARDEDGE_PADHOLE,
                      .name1 = "J1",
                      .id1 = drc_pin_id(0),
                      .id2 = drc_pin_id(0)};
    ASSERT_NE(list.Add(4, hole), nullptr);
    DrcViolation pad = hole;
    pad.type = DrcErrorType::BOARDEDGE_PAD;
    pad.id1 = pad.id2 = drc_pin_id(0);
    // Type and place now both differ from the hole's error, which leaves the pin as the only thing
    // in common.
    pad.p1 = {1, 1};
    EXPECT_EQ(list.Add(5, pad), nullptr);
    // Two pin pairs, two trace errors and the hole were accepted; the three refused errors left
    // nothing behind.
    EXPECT_EQ(list.GetSize(), 5);
    // Taking an error out lets it be added again.
    list.Remove(list.Errors()[0].get());
    // The crossed pair refused at the start is accepted now that the error it repeated is gone.
    EXPECT_NE(list.Add(5, pin_pair("U2", 5, "U1", 2)), nullptr);
}

TEST(DRErrorList, AnErrorKeepsItsNumberTypeAndPlace) {
    DRErrorList list;
    // This reference is used again after the second Add, so errors must keep their address while
    // the list grows.
    const DRError& e = *list.Add(7, pin_pair("U1", 2, "U2", 5));
    EXPECT_EQ(e.Number(), 7);
    EXPECT_EQ(e.Type(), DrcErrorType::PAD_PAD);
    EXPECT_EQ(e.m_id.type, ID_DRC);
    EXPECT_EQ(e.m_id.st, ID_DRC_SELECTOR);
    EXPECT_EQ(e.x, 50000); // between the two pins
    // No display list was set, so the error exists without a marker.
    EXPECT_EQ(e.dl_el, nullptr);
    const DRError& one = *list.Add(8, trace_edge(0, {3, 4}));
    // The same segment was passed as both ids; the list keeps it once and leaves the second id at
    // its default.
    EXPECT_EQ(one.id2, id());
    EXPECT_FALSE(one.HasSecondName());
    EXPECT_NE(one.m_id.i, e.m_id.i);
}

struct MarkerCase {
    const char* name;
    DrcViolation v;
    int diameter;
};

TEST(DRErrorList, MarkersAreCirclesSizedByTheirObjects) {
    DrcViolation far = pin_pair("U1", 0, "U2", 0);
    far.p2 = {3048000, 0}; // whole world units of 2540 nm
    DrcViolation big = trace_edge(0, {0, 0});
    big.marker_size = 2032000;
    // Pins 100000 apart still get a circle of 1270000, while pins 3048000 apart get one as wide as
    // their distance. A marker size of 2032000 takes effect even for a single object.
    const MarkerCase cases[] = {
        {"one object", trace_edge(0, {0, 0}), 1270000},
        {"two objects close", pin_pair("U1", 0, "U2", 0), 1270000},
        {"two objects far apart", far, 3048000},
        {"a large marker size", big, 2032000},
    };
    for (const MarkerCase& c : cases) {
        CDisplayList dl(2540);
        DRErrorList list;
        // The lists must be set before Add, because Add is what draws the marker.
        list.SetLists(nullptr, nullptr, &dl);
        const DRError& e = *list.Add(0, c.v);
        ASSERT_NE(e.dl_el, nullptr) << c.name;
        EXPECT_EQ(e.dl_el->gtype, DL_HOLLOW_CIRC) << c.name;
        EXPECT_EQ(dl.GetElementLayer(e.dl_el), LAY_DRC_ERROR) << c.name;
        EXPECT_EQ(dl.GetElementWidth(e.dl_el), c.diameter) << c.name;
        EXPECT_EQ(dl.GetElementWidth(e.dl_sel), c.diameter) << c.name;
        list.Clear();
        EXPECT_TRUE(dl.GetLayerElements(LAY_DRC_ERROR).empty()) << c.name;
    }
}

TEST(DRErrorList, MarkersGrowWhileTheKeyIsDownAndComeBack) {
    CDisplayList dl(2540);
    DRErrorList list;
    list.SetLists(nullptr, nullptr, &dl);
    const DRError& e = *list.Add(0, trace_edge(0, {0, 0}));
    list.ShowMarkersEnlarged();
    // Calling this again must not enlarge the markers twice: 1270000 * 5 = 6350000, and not five
    // times that again.
    list.ShowMarkersEnlarged();
    EXPECT_EQ(e.dl_el->gtype, DL_CIRC);
    EXPECT_EQ(dl.GetElementWidth(e.dl_el), 6350000);
    list.ShowMarkersNormal();
    EXPECT_EQ(e.dl_el->gtype, DL_HOLLOW_CIRC);
    EXPECT_EQ(dl.GetElementWidth(e.dl_el), 1270000);
    EXPECT_EQ(dl.GetElementHoleWidth(e.dl_el), 0);
}

TEST(DRErrorList, RemovingAnErrorItDoesNotHoldChangesNothing) {
    DRErrorList list, other;
    // Both errors have the same content, so Remove has to go by the object itself and not by what
    // it describes.
    const DRError* foreign = other.Add(0, trace_edge(0, {0, 0}));
    list.Add(0, trace_edge(0, {0, 0}));
    list.Remove(foreign);
    EXPECT_EQ(list.GetSize(), 1);
    EXPECT_EQ(other.GetSize(), 1);
}

TEST(DRErrorList, AMovedMarkerIsFoundAtItsNewPlace) {
    CDisplayList dl(2540);
    DRErrorList list;
    list.SetLists(nullptr, nullptr, &dl);
    const DRError& e = *list.Add(0, trace_edge(0, {2540000, 0}));
    // A click on the marker's rim finds the error.
    EXPECT_EQ(dl.HitTest(2540000 + 635000, 0).owner, &e);
    list.MoveOrigin(1000, -500); // world units of 2540 nm
    // 1000 units add 1000 * 2540 = 2540000 to x, and -500 units add -1270000 to y.
    EXPECT_EQ(e.x, 2540000 + 2540000);
    EXPECT_EQ(e.y, -1270000);
    // The old rim must stop answering, so the hit test has to follow the move as well as the
    // error's own coordinates.
    EXPECT_EQ(dl.HitTest(2540000 + 635000, 0).owner, nullptr);
    EXPECT_EQ(dl.HitTest(5080000 + 635000, -1270000).owner, &e);
    EXPECT_EQ(dl.HitTest(5080000 + 635000, -1270000).m_id, e.m_id);
    EXPECT_EQ(dl.GetElementX(e.dl_el), 5080000);
}

TEST(DRErrorList, AHighlightCopiesTheMarkerAndTheObjectsThatClash) {
    CDisplayList dl(1);
    DrcFixture f(&dl);
    f.Part("B1", f.Footprint({smt_pin("1", {}, make_pad(PadShape::SQUARE, mm))}), {0, 0});
    // The route's last point is 600000 from the pad's centre, and a 1 mm square pad reaches to
    // 500000, so the trace comes within 100000 of the pad even before its own width counts.
    f.Route("N1", {{5 * mm, 3 * mm}, {5 * mm, 0}, {600000, 0}}, {TOP, TOP});
    f.Run();
    ASSERT_EQ(f.Types(), std::vector<int>{3});
    const DRError& e = *f.errors.Errors()[0];
    f.errors.HighlightError(e);
    const std::vector<dl_element*> lit = dl.GetLayerElements(LAY_HILITE);
    // An assertion rather than an expectation, because the lines below index all three elements.
    ASSERT_EQ(lit.size(), 3u);
    EXPECT_EQ(lit[0]->gtype, DL_HOLLOW_CIRC);
    EXPECT_EQ(lit[1]->gtype, DL_LINE); // the trace segment
    // The end point tells the two segments apart: the first ends at x = 5 mm, and only the second,
    // the one near the pad, ends at 600000.
    EXPECT_EQ(lit[1]->x2, 600000);
    EXPECT_EQ(lit[2]->gtype, DL_SQUARE); // the pad on the error's layer
    // The copies of the trace and the pad point to the error too, not to the objects they were
    // copied from.
    for (const dl_element* el : lit)
        EXPECT_EQ(el->ptr, &e);
    dl.CancelHighlight();
}

} // namespace
