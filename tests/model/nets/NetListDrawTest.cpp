/*
 * Checks what a net's connections leave in the display list: the elements under their ids, their
 * visibility, highlights, and what a drag hides and a cancel shows again. It also checks which
 * vertex a point hits. Every test works on one net with three pins, adds stubs and ratlines to it,
 * and looks elements up by layer and id. Building a connection already draws it, so an explicit
 * redraw is needed only where a test writes fields directly or wants to prove that redrawing is
 * harmless.
 */
#include "NetFixture.h"

#include "foundation/display/DisplayList.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int RAT = LAY_RAT_LINE;
constexpr int TOP = LAY_TOP_COPPER;
constexpr int BOT = LAY_BOTTOM_COPPER;
constexpr Length W = 200000;

/// A drawn net of the pins U1.1 (through, 0 0), U1.2 (through, 1000000 0) and R1.1 (top pad,
/// 5000000 0). The display list keeps nanometres (scale 1).
struct Drawn : ::testing::Test {
    // The net is created in the initializer list because it is held by reference. This relies on
    // the member order below: display list and parts first, then the net list that points to them,
    // then the net inside it.
    Drawn() : nets(&dlist, &parts), net(*nets.AddNet("N", 3, 0, 0, 0)) {
        add_board_parts(parts);
        nets.SetDefaultWidths(DEFAULT_TRACE_W, DEFAULT_VIA_W, DEFAULT_VIA_HOLE_W);
        nets.SetNumCopperLayers(2);
        // The order of these calls fixes the pin indexes used throughout: 0 is U1.1, 1 is U1.2 and
        // 2 is R1.1.
        nets.AddPinToNet(net, "U1", "1", false);
        nets.AddPinToNet(net, "U1", "2", false);
        nets.AddPinToNet(net, "R1", "1", false);
    }

    /// A stub from pin p through the points, one segment per layer given.
    int Stub(int p, const std::vector<Point>& points, const std::vector<int>& layers,
             Length width = W) {
        const int ic = *nets.AddStubConnection(net, p);
        // Vertex 0 is the pin, so point k becomes vertex k + 1 and ends segment k. Fewer layers
        // than points make at() throw.
        for (std::size_t k = 0; k < points.size(); ++k)
            nets.AppendStubSegment(net, ic, points[k].x, points[k].y, layers.at(k), width);
        return ic;
    }

    /// The elements of a layer (0: the selectors) that carry the id.
    std::vector<const dl_element*> Elements(int layer, id element_id) const {
        std::vector<const dl_element*> found;
        for (const dl_element* el : dlist.GetLayerElements(layer))
            if (el->m_id == element_id)
                found.push_back(el);
        return found;
    }

    const dl_element& Only(int layer, id element_id) const {
        const std::vector<const dl_element*> found = Elements(layer, element_id);
        EXPECT_EQ(found.size(), 1u) << "layer " << layer;
        static const dl_element none;
        return found.empty() ? none : *found.front();
    }

    CDisplayList dlist{1};
    FakeParts parts;
    CNetList nets;
    cnet& net;
};

id element(int ic, ConnectionElement kind, int index) {
    return connection_element_id(ic, kind, index);
}

TEST_F(Drawn, AConnectionHasItsElementsUnderItsIds) {
    nets.SetNumCopperLayers(4);
    // The ratline takes index 0, so the stub gets index 1 and its ids must carry a connection
    // index other than zero.
    ASSERT_TRUE(nets.AddPinToPinConnection(net, 0, 1));
    const int ic = Stub(0, {{0, 1000000}, {1000000, 1000000}}, {TOP, BOT});
    ASSERT_EQ(ic, 1);
    // The stub is drawn already; drawing it again must replace its elements, as two under one id
    // would fail in Only.
    nets.DrawConnection(net, ic);

    const dl_element& line = Only(TOP, element(ic, ID_SEG, 0));
    EXPECT_EQ(line.gtype, DL_LINE);
    EXPECT_EQ(line.w, W);
    EXPECT_EQ(std::tuple(line.x, line.y, line.x2, line.y2), std::tuple(0, 0, 0, 1000000));
    // Selectors all sit in the selection layer's list, and their own layer field tells on which
    // layer they can be picked.
    EXPECT_EQ(Only(LAY_SELECTION, element(ic, ID_SEL_SEG, 0)).layer, TOP);
    EXPECT_EQ(Only(LAY_SELECTION, element(ic, ID_SEL_SEG, 1)).layer, BOT);

    // The via: a round pad on each of the four copper layers and a hole.
    for (int layer = TOP; layer < TOP + 4; ++layer) {
        const dl_element& pad = Only(layer, element(ic, ID_VIA, 1));
        EXPECT_EQ(pad.gtype, DL_CIRC);
        EXPECT_EQ(pad.w, DEFAULT_VIA_W);
        EXPECT_EQ(std::pair(pad.x, pad.y), std::pair(0, 1000000));
    }
    const dl_element& hole = Only(LAY_PAD_THRU, element(ic, ID_VIA, 1));
    EXPECT_EQ(hole.gtype, DL_HOLE);
    EXPECT_EQ(hole.w, DEFAULT_VIA_HOLE_W);

    // A via is selected on any layer; the free end on the layer of the segment ending there.
    const dl_element& via_sel = Only(LAY_SELECTION, element(ic, ID_SEL_VERTEX, 1));
    EXPECT_EQ(via_sel.layer, LAY_SELECTION);
    EXPECT_EQ(via_sel.gtype, DL_HOLLOW_RECT);
    // A square reaching 254000 each way from the via at (0, 1000000): 1000000 - 254000 = 746000
    // and 1000000 + 254000 = 1254000.
    EXPECT_EQ(std::tuple(via_sel.x, via_sel.y, via_sel.x2, via_sel.y2),
              std::tuple(-254000, 746000, 254000, 1254000));
    EXPECT_EQ(Only(LAY_SELECTION, element(ic, ID_SEL_VERTEX, 2)).layer, BOT);
    // The start vertex lies on the pin and has no selector of its own; the free end has one but no
    // via.
    EXPECT_TRUE(Elements(LAY_SELECTION, element(ic, ID_SEL_VERTEX, 0)).empty());
    EXPECT_TRUE(Elements(TOP, element(ic, ID_VIA, 2)).empty());
    EXPECT_EQ(Elements(RAT, element(0, ID_SEG, 0)).size(), 1u) << "the ratline before it";
}

TEST_F(Drawn, BendsTeesAndForcedPinViasDrawAsTheyStand) {
    const int trace = Stub(0, {{0, 1000000}, {0, 2000000}}, {TOP, TOP});
    const int branch = Stub(2, {{0, 1000000}}, {TOP});
    // The tee ids and the registered id are written directly, which draws nothing, so both
    // connections are redrawn below. The branch ends exactly on vertex 1 of the trace.
    net.connect[trace].vtx[1].tee_ID = 4;
    net.connect[branch].vtx[1].tee_ID = 4;
    nets.AddTeeId(4);
    nets.SetForcedVia(net, trace, 0, false);
    nets.DrawConnection(net, trace);
    nets.DrawConnection(net, branch);

    EXPECT_EQ(Only(LAY_SELECTION, element(trace, ID_SEL_VERTEX, 1)).layer, TOP) << "a plain bend";
    EXPECT_TRUE(Elements(TOP, element(trace, ID_VIA, 1)).empty());
    EXPECT_TRUE(Elements(LAY_SELECTION, element(branch, ID_SEL_VERTEX, 1)).empty())
        << "a branch end on a tee is selected through the trace";
    EXPECT_EQ(Elements(TOP, element(trace, ID_VIA, 0)).size(), 1u) << "the forced via at the pin";
    EXPECT_EQ(Elements(LAY_PAD_THRU, element(trace, ID_VIA, 0)).size(), 1u);
}

TEST_F(Drawn, HidingANetHidesOnlyItsRatlines) {
    // Hidden before the ratline exists, so the first checks prove that new elements take over the
    // net's state. The later calls prove that existing ones are switched without a redraw.
    nets.SetNetVisible(net, false);
    const int ratline = *nets.AddPinToPinConnection(net, 0, 1);
    const int stub = Stub(2, {{5000000, 1000000}}, {TOP});
    nets.DrawConnection(net, ratline);
    auto visible = [&](int ic, ConnectionElement kind, int layer) {
        return Only(kind == ID_SEG ? layer : LAY_SELECTION, element(ic, kind, 0)).visible;
    };
    EXPECT_FALSE(visible(ratline, ID_SEG, RAT));
    EXPECT_FALSE(visible(ratline, ID_SEL_SEG, RAT));
    EXPECT_TRUE(visible(stub, ID_SEG, TOP));
    nets.SetNetVisible(net, true);
    EXPECT_TRUE(visible(ratline, ID_SEG, RAT));
    EXPECT_TRUE(visible(ratline, ID_SEL_SEG, RAT));
    nets.SetNetVisible(net, false);
    EXPECT_FALSE(visible(ratline, ID_SEG, RAT));
    EXPECT_FALSE(visible(ratline, ID_SEL_SEG, RAT));
    EXPECT_TRUE(visible(stub, ID_SEG, TOP));
    EXPECT_TRUE(visible(stub, ID_SEL_SEG, TOP));
}

TEST_F(Drawn, VertexHighlightFitsTheWidestThingThere) {
    struct Case {
        Length width;
        int second_layer;
        Length half;
    };
    // The square reaches out by the largest of the 254000 minimum, the full segment width and half
    // the via. A 300000 trace gives 700000 to 1300000 in y; a change of layer puts a via there and
    // its half width decides.
    for (const Case& c : {Case{100000, TOP, 254000}, Case{300000, TOP, 300000},
                          Case{100000, BOT, DEFAULT_VIA_W / 2}}) {
        const int ic = Stub(0, {{0, 1000000}, {0, 2000000}}, {TOP, c.second_layer}, c.width);
        dlist.CancelHighlight();
        nets.HighlightVertex(net, ic, 1);
        const std::vector<dl_element*> marks = dlist.GetLayerElements(LAY_HILITE);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0]->gtype, DL_HOLLOW_RECT);
        EXPECT_EQ(std::tuple(marks[0]->x, marks[0]->y, marks[0]->x2, marks[0]->y2),
                  std::tuple(-c.half, 1000000 - c.half, c.half, 1000000 + c.half))
            << c.width;
        // Removed so that the next case does not stack its stub on this one.
        nets.RemoveConnection(net, ic, false);
    }
    const int ic = Stub(0, {{0, 1000000}, {0, 2000000}}, {TOP, BOT});
    dlist.CancelHighlight();
    nets.HighlightConnection(net, ic);
    const std::vector<dl_element*> marks = dlist.GetLayerElements(LAY_HILITE);
    ASSERT_EQ(marks.size(), 2u);
    // The mark is kept in the highlight layer but remembers its segment's layer, here BOT for the
    // second segment.
    EXPECT_EQ(std::tuple(marks[1]->x, marks[1]->y2, marks[1]->w, marks[1]->visibility_layer),
              std::tuple(0, 2000000, W, BOT));
}

TEST_F(Drawn, HitTestOfVerticesByLayerAndSize) {
    const int bend = Stub(0, {{0, 1000000}, {0, 2000000}}, {TOP, TOP}, 100000);
    const int via = Stub(1, {{1000000, 1000000}, {1000000, 2000000}}, {TOP, BOT});
    const int ratline = *nets.AddPinToPinConnection(net, 1, 2);
    // Splits the ratline at (3000000, 3000000), which gives it an interior vertex 1 to hit.
    nets.InsertSegment(net, ratline, 0, 3000000, 3000000, RAT, 0, RouteDirection::FromStart, true);
    struct Case {
        int layer;
        Point at;
        std::optional<int> ic;
    };
    // Layer 0 matches any layer. The bend's segments are only 100000 wide, so the 254000 minimum
    // applies and a hit must lie strictly within 127000: 126999 hits, 127000 does not.
    const Case cases[] = {
        {TOP, {0, 1000000}, bend},
        {0, {0, 1000000}, bend},
        {BOT, {0, 1000000}, std::nullopt},      // a bend on another layer
        {TOP, {127000, 1000000}, std::nullopt}, // exactly half of the 254000 minimum
        {TOP, {126999, 1000000}, bend},
        {LAY_INNER1, {1000000, 1000000}, via}, // a via on every layer
        {BOT, {3000000, 3000000}, ratline},    // a bend between ratlines on every layer
        {TOP, {0, 2000000}, std::nullopt},     // the free end is no interior vertex
    };
    for (const Case& c : cases) {
        const std::optional<VertexRef> hit = nets.HitTestVertices(net, c.layer, c.at.x, c.at.y);
        // Stops the test on a mismatch, so the expected index is known to exist when it is
        // dereferenced below.
        ASSERT_EQ(hit.has_value(), c.ic.has_value()) << c.at.x << " " << c.at.y << " " << c.layer;
        if (hit) {
            EXPECT_EQ(hit->net, &net);
            EXPECT_EQ(hit->ic, *c.ic);
            EXPECT_EQ(hit->iv, 1);
        }
    }
}

// Each drag hides what its rubber band stands for; cancelling shows it again and stops.
TEST_F(Drawn, CancellingADragShowsWhatItHid) {
    // Vertex 1 a via, vertex 2 a bend, vertex 3 the free end with a forced via.
    const int ic = Stub(0, {{0, 1000000}, {1000000, 1000000}, {1000000, 2000000}}, {TOP, BOT, BOT});
    nets.SetForcedVia(net, ic, 3, false);
    const int ratline = *nets.AddPinToPinConnection(net, 1, 2);
    // These pointers are taken while the table is built, before any drag. They stay good because a
    // drag and its cancelling change the visibility of the elements and do not replace them.
    auto line = [&](int c, int is) {
        return &Only(net.connect[c].seg[is].layer, element(c, ID_SEG, is));
    };
    auto via = [&](int iv) { return &Only(TOP, element(ic, ID_VIA, iv)); };
    struct Case {
        const char* what;
        std::function<void()> begin;
        std::function<void()> abort;
        std::vector<const dl_element*> hidden;
        int mode;
    };
    // What is hidden is whatever moves with the mouse. Moving segment 1 shifts vertices 1 and 2,
    // so both neighbours and the via at vertex 1 go too; a stub drawn on from vertex 3 hides only
    // the via there.
    const Case cases[] = {
        {"end vertex",
         [&] { nets.BeginDragEndVertex(net, ic, 3, CROSSHAIR_PLUS); },
         [&] { nets.AbortDragEndVertex(net, ic, 3); },
         {line(ic, 2), via(3)},
         DRAG_NEW_SEGMENT},
        {"vertex",
         [&] { nets.BeginDragVertex(net, ic, 2, 0, 0, CROSSHAIR_PLUS); },
         [&] { nets.AbortDragVertex(net, ic, 2); },
         {line(ic, 1), line(ic, 2)},
         DRAG_VERTEX},
        {"segment",
         [&] { nets.BeginMoveSegment(net, ic, 1, 0, 0, CROSSHAIR_PLUS, true); },
         [&] { nets.AbortMoveSegment(net, ic, 1); },
         {line(ic, 0), line(ic, 1), line(ic, 2), via(1)},
         DRAG_SEGMENT_MOVE},
        {"insert",
         [&] { nets.BeginInsertVertex(net, ic, 1, 0, 0, BOT, W, CROSSHAIR_PLUS); },
         [&] { nets.AbortInsertVertex(net, ic, 1); },
         {line(ic, 1)},
         DRAG_VERTEX},
        {"stub",
         [&] { nets.BeginDragStubTrace(net, ic, 3, 0, 0, BOT, W, BOT, 0, 0, 1, 0); },
         [&] { nets.AbortDragStubTrace(net, ic, 3); },
         {via(3)},
         DRAG_NEW_SEGMENT},
        {"ratline",
         [&] {
             nets.BeginRouteRatline(net, ratline, 0, 0, 0, TOP, TOP, W, TOP, 0, 0,
                                    RouteDirection::FromStart, CROSSHAIR_PLUS);
         },
         [&] { nets.AbortRouteRatline(net, ratline, 0); },
         {line(ratline, 0)},
         DRAG_VERTEX},
    };
    auto all_visible = [&] {
        for (int layer = 0; layer < MAX_LAYERS; ++layer)
            for (const dl_element* el : dlist.GetLayerElements(layer))
                if (!el->visible)
                    return false;
        return true;
    };
    // The starting point must be clean, as the same check follows every cancel. The cases share
    // one board, so each also depends on the one before having restored everything.
    ASSERT_TRUE(all_visible());
    for (const Case& c : cases) {
        // A mark is set before each drag so that the check after begin proves the drag cleared it.
        dlist.Highlight(DL_LINE, 0, 0, 1, 1, 1);
        c.begin();
        EXPECT_TRUE(dlist.GetLayerElements(LAY_HILITE).empty()) << c.what;
        EXPECT_EQ(dlist.GetDragMode(), c.mode) << c.what;
        for (const dl_element* el : c.hidden)
            EXPECT_FALSE(el->visible) << c.what << " " << el->m_id.ii;
        c.abort();
        EXPECT_TRUE(all_visible()) << c.what;
    }
}

TEST_F(Drawn, CancellingADragOfATeeVertexShowsItsBranchesAgain) {
    const int trace = Stub(0, {{0, 1000000}, {0, 2000000}}, {TOP, TOP});
    // The last segment is a ratline running onto the trace's vertex 1, where both connections
    // carry tee id 8.
    const int branch = Stub(2, {{3000000, 1000000}, {0, 1000000}}, {TOP, RAT}, 0);
    net.connect[trace].vtx[1].tee_ID = 8;
    net.connect[branch].vtx[2].tee_ID = 8;
    nets.DrawConnection(net, branch);
    const dl_element& last = Only(RAT, element(branch, ID_SEG, 1));
    nets.BeginDragVertex(net, trace, 1, 0, 1000000, CROSSHAIR_PLUS);
    // The dragged vertex belongs to the trace, but the branch ends there too, so its last segment
    // must be hidden with it.
    EXPECT_FALSE(last.visible);
    nets.AbortDragVertex(net, trace, 1);
    EXPECT_TRUE(last.visible);

    // A ratline of a hidden net stays hidden when the drag is cancelled.
    nets.SetNetVisible(net, false);
    nets.BeginDragVertex(net, trace, 1, 0, 1000000, CROSSHAIR_PLUS);
    nets.AbortDragVertex(net, trace, 1);
    // Cancelling goes back to the net's own state instead of showing everything: the ratline stays
    // hidden, while the trace's copper is shown again.
    EXPECT_FALSE(last.visible);
    EXPECT_TRUE(Only(TOP, element(trace, ID_SEG, 0)).visible);
}

} // namespace
