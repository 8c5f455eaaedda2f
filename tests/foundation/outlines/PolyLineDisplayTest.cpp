// The elements an outline puts into a display list, their ids, highlights and the corner
// drags' hiding and showing of sides.

#include "foundation/outlines/OutlineBuilder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// Scale 1: world units are nanometres, so element fields read back unchanged.
class OutlineDisplay : public testing::Test {
protected:
    // Part of the fixture, so each test starts with an empty list, and the list outlives the
    // outlines declared inside the test body.
    CDisplayList dlist{1};

    int CountOn(int layer) const { return static_cast<int>(dlist.GetLayerElements(layer).size()); }
    // Sums over all layers, so an element left behind on the selection or highlight layer is
    // noticed too.
    int CountElements() const {
        int n = 0;
        for (int layer = 0; layer < MAX_LAYERS; ++layer) {
            n += CountOn(layer);
        }
        return n;
    }
};

// Left open by the tests that use it: three corners give two sides, so two styles are enough.
const TestContour OPEN3 = {{{0, 0}, {1000000, 500000}, {2000000, 0}},
                           {SideStyle::ARC_CW, SideStyle::STRAIGHT}};
const TestContour OUTER = Square(0, 0, 10000000);
const TestContour HOLE = Square(4000000, 4000000, 2000000);

// Drawn open on layer 7 with a selector size of 508000 and no hatch, so the expected elements can
// be counted by hand: two sides, two side selectors and three corner selectors.
TEST_F(OutlineDisplay, OpenOutlineWithSelectors) {
    CPolyLine poly(&dlist);
    BuildOutline(poly, {OPEN3}, false, 7, CPolyLine::NO_HATCH, 508000, id(ID_PART, 3, 1));
    poly.ShowOnDisplayList();
    ASSERT_TRUE(poly.IsDrawn());
    EXPECT_EQ(CountOn(7), 2);                 // sides
    EXPECT_EQ(CountOn(LAY_SELECTION), 2 + 3); // side and corner selectors
    EXPECT_EQ(CountElements(), 7);

    const dl_element* side0 = poly.GetSideElements()[0];
    // An element's id is the owner's id extended by the kind of element and its index in the
    // outline.
    EXPECT_EQ(side0->m_id, id(ID_PART, 3, 1, ID_SIDE, 0));
    EXPECT_EQ(side0->gtype, DL_ARC_CW);
    EXPECT_EQ(side0->w, 25400);
    EXPECT_EQ(side0->x2, 1000000);
    EXPECT_EQ(poly.GetSideElements()[1]->gtype, DL_LINE);
    EXPECT_EQ(poly.GetSideElements()[2], nullptr); // the open end starts no side
    const dl_element* sel1 = poly.GetSideSelectorElements()[1];
    EXPECT_EQ(sel1->m_id, id(ID_PART, 3, 1, ID_SEL_SIDE, 1));
    // The selector is listed under LAY_SELECTION, but its own layer field names the layer of the
    // outline it selects.
    EXPECT_EQ(sel1->layer, 7);
    const dl_element* corner2 = poly.GetCornerSelectorElements()[2];
    EXPECT_EQ(corner2->m_id, id(ID_PART, 3, 1, ID_SEL_CORNER, 2));
    EXPECT_EQ(corner2->gtype, DL_HOLLOW_RECT);
    EXPECT_EQ(corner2->w, 0);
    // The box reaches one selector size to each side of the corner: 2000000 - 508000 = 1492000 on
    // the left, and 0 + 508000 at the other edge in y.
    EXPECT_EQ(corner2->x, 2000000 - 508000);
    EXPECT_EQ(corner2->y2, 508000);

    // An open outline of three corners has only sides 0 and 1. Wrong side numbers are ignored,
    // whereas a wrong corner number throws, as the last check shows.
    poly.HighlightSideLine(2); // no such side
    poly.HighlightSideLine(-1);
    EXPECT_EQ(CountOn(LAY_HILITE), 0);
    poly.HighlightSideLine(0);
    ASSERT_EQ(CountOn(LAY_HILITE), 1);
    const dl_element* hl = dlist.GetLayerElements(LAY_HILITE)[0];
    EXPECT_EQ(hl->gtype, DL_ARC_CW);
    EXPECT_EQ(hl->x2, 1000000);
    EXPECT_EQ(hl->w, 25400);
    poly.HighlightCornerBox(1);
    ASSERT_EQ(CountOn(LAY_HILITE), 2);
    EXPECT_EQ(dlist.GetLayerElements(LAY_HILITE)[1]->gtype, DL_HOLLOW_RECT);
    EXPECT_THROW(poly.HighlightCornerBox(3), std::out_of_range);
}

TEST_F(OutlineDisplay, HighlightWithoutSelectorsIsIgnored) {
    CPolyLine poly(&dlist);
    // The default selector size of 0 creates no selectors, and without them the highlight calls
    // below add nothing.
    BuildOutline(poly, {OUTER});
    poly.ShowOnDisplayList();
    EXPECT_EQ(CountOn(LAY_SELECTION), 0);
    poly.HighlightSideLine(1);
    poly.HighlightCornerBox(1);
    EXPECT_EQ(CountOn(LAY_HILITE), 0);
}

// A horizontal or vertical side cannot be a quarter of an ellipse. Drawing therefore changes the
// stored style, not just the element, and the arc style is still readable until then.
TEST_F(OutlineDisplay, DrawingStoresStraightForAxisParallelArcs) {
    CPolyLine poly(&dlist);
    BuildOutline(poly, {{OUTER.corners, {SideStyle::ARC_CW, SideStyle::ARC_CCW}}});
    EXPECT_EQ(poly.GetSideStyle(0), SideStyle::ARC_CW);
    poly.ShowOnDisplayList();
    EXPECT_EQ(poly.GetSideStyle(0), SideStyle::STRAIGHT);
    EXPECT_EQ(poly.GetSideStyle(1), SideStyle::STRAIGHT);
    EXPECT_EQ(poly.GetSideElements()[0]->gtype, DL_LINE);
}

// A change of owner must reach all four element arrays. Selectors and hatch are switched on so
// that none of them is empty.
TEST_F(OutlineDisplay, SetOwnerIdRestampsEveryElement) {
    CPolyLine poly(&dlist);
    BuildOutline(poly, {OUTER, HOLE}, true, 12, CPolyLine::DIAGONAL_FULL, 254000, id(ID_NET, 2, 0));
    poly.ShowOnDisplayList();
    ASSERT_GT(poly.CountHatchLines(), 0);
    poly.SetOwnerId(id(ID_NET, 2, 5));
    EXPECT_EQ(poly.GetOwnerId(), id(ID_NET, 2, 5));
    const std::pair<const std::vector<dl_element*>*, int> arrays[] = {
        {&poly.GetSideElements(), ID_SIDE},
        {&poly.GetSideSelectorElements(), ID_SEL_SIDE},
        {&poly.GetCornerSelectorElements(), ID_SEL_CORNER},
        {&poly.GetHatchElements(), ID_HATCH},
    };
    for (const auto& [elements, sub_type] : arrays) {
        ASSERT_FALSE(elements->empty());
        for (int k = 0; k < static_cast<int>(elements->size()); ++k) {
            // The index runs on across contours, so the hole's first side is number 4. Both
            // contours are closed, so no array has a null entry here.
            EXPECT_EQ((*elements)[k]->m_id, id(ID_NET, 2, 5, sub_type, k));
        }
    }
}

TEST_F(OutlineDisplay, RemoveAttachAndDestroy) {
    // Declared outside the inner block so that it is still there after the outline's destructor
    // has run and can be checked for leftovers.
    CDisplayList other{1};
    {
        CPolyLine poly(&dlist);
        BuildOutline(poly, {OUTER, HOLE}, true, 12, CPolyLine::DIAGONAL_FULL, 254000);
        poly.ShowOnDisplayList();
        const int drawn = CountElements();
        // Eight sides, a side selector and a corner selector for each of the eight, and the hatch
        // lines.
        EXPECT_EQ(drawn, 8 + 16 + poly.CountHatchLines());
        poly.RemoveFromDisplayList();
        EXPECT_EQ(CountElements(), 0);
        EXPECT_FALSE(poly.IsDrawn());
        EXPECT_EQ(poly.CountHatchLines(), 0);

        poly.ShowOnDisplayList();
        poly.AttachDisplayList(&other);
        EXPECT_EQ(CountElements(), 0);
        // Attaching another list moves the whole drawing: the old list is empty, and these two
        // layers of the new one hold as many elements as were drawn before.
        EXPECT_EQ(other.GetLayerElements(12).size() + other.GetLayerElements(0).size(),
                  static_cast<std::size_t>(drawn));
        poly.DrawHatch(); // a second hatch replaces the first
        EXPECT_EQ(other.GetLayerElements(0).size() + other.GetLayerElements(12).size(),
                  static_cast<std::size_t>(drawn));
    }
    // The outline was destroyed at the end of the block above, which must have removed its
    // elements from the list it was last attached to.
    for (int layer = 0; layer < MAX_LAYERS; ++layer) {
        EXPECT_TRUE(other.GetLayerElements(layer).empty()) << layer;
    }
}

// IsDrawn records that drawing was asked for, so it can be true while there are no elements at
// all.
TEST_F(OutlineDisplay, WithoutDisplayListOnlyMarksDrawn) {
    CPolyLine poly;
    BuildOutline(poly, {OUTER}, true, 12, CPolyLine::DIAGONAL_FULL, 254000);
    poly.ShowOnDisplayList();
    EXPECT_TRUE(poly.IsDrawn());
    EXPECT_TRUE(poly.GetSideElements().empty());
    EXPECT_EQ(poly.CountHatchLines(), 0);
}

TEST_F(OutlineDisplay, BeginPolylineShowsItsFirstCornerSelector) {
    CPolyLine poly(&dlist);
    poly.BeginPolyline(12, 25400, 508000, 100, 200, CPolyLine::NO_HATCH, id(ID_BOARD, 1, 0));
    EXPECT_TRUE(poly.IsDrawn());
    ASSERT_EQ(CountOn(LAY_SELECTION), 1);
    EXPECT_EQ(dlist.GetLayerElements(LAY_SELECTION)[0]->m_id, id(ID_BOARD, 1, 0, ID_SEL_CORNER, 0));
    // Passing false as the last argument does more than skip the new corner: the outline is taken
    // out of the list, including the selector shown by BeginPolyline.
    poly.AddCorner(5000, 200, SideStyle::STRAIGHT, false);
    EXPECT_FALSE(poly.IsDrawn());
    EXPECT_EQ(CountElements(), 0);
    poly.AddCorner(5000, 5000); // drawn again
    // The default argument draws the whole outline again, so both sides appear, including the one
    // added undrawn.
    EXPECT_EQ(CountOn(12), 2);
    // Starting over replaces the old corners and their elements.
    poly.BeginPolyline(12, 25400, 508000, 0, 0, CPolyLine::NO_HATCH);
    EXPECT_EQ(CountElements(), 1);
}

TEST_F(OutlineDisplay, SetSidesVisible) {
    CPolyLine poly(&dlist);
    BuildOutline(poly, {OUTER}, true, 12, CPolyLine::DIAGONAL_FULL);
    poly.ShowOnDisplayList();
    poly.SetSidesVisible(false);
    // Looks at the layer itself, so each element found there is checked, of whatever kind.
    for (const dl_element* el : dlist.GetLayerElements(12)) {
        EXPECT_FALSE(el->visible);
    }
    poly.SetSidesVisible(true);
    for (const dl_element* el : dlist.GetLayerElements(12)) {
        EXPECT_TRUE(el->visible);
    }
}

// The copy is made undrawn but takes over the source's display list; without a list,
// ShowOnDisplayList would create no hatch. Its elements are its own and not shared with the
// source.
TEST_F(OutlineDisplay, CopyDrawsItsOwnHatch) {
    CPolyLine source(&dlist);
    BuildOutline(source, {OUTER}, true, 12, CPolyLine::DIAGONAL_FULL);
    source.ShowOnDisplayList();
    CPolyLine copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.CountHatchLines(), 0);
    copy.ShowOnDisplayList();
    EXPECT_EQ(copy.CountHatchLines(), source.CountHatchLines());
    EXPECT_NE(copy.GetHatchElements()[0], source.GetHatchElements()[0]);
}

// --- Corner drags ----------------------------------------------------------------------

struct DragCase {
    // Becomes part of the generated test's name, so it must be unique and use only letters, digits
    // and underscores.
    std::string name;
    std::vector<TestContour> contours;
    bool close_last;
    int corner;
    int mode; ///< the display list's drag mode
    // Sides expected to be invisible during the drag; the other sides must stay visible.
    std::vector<int> hidden_sides;
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class CornerDrag : public OutlineDisplay, public testing::WithParamInterface<DragCase> {};

// Selectors are needed here, since without them HighlightCornerBox does nothing and the check that
// the drag clears the highlight would prove nothing.
TEST_P(CornerDrag, HidesTheMovingSidesAndShowsThemAgain) {
    const DragCase& c = GetParam();
    CPolyLine poly(&dlist);
    BuildOutline(poly, c.contours, c.close_last, 12, CPolyLine::DIAGONAL_FULL, 254000);
    poly.ShowOnDisplayList();
    poly.HighlightCornerBox(c.corner);
    const auto hidden = [&](int side) {
        return std::find(c.hidden_sides.begin(), c.hidden_sides.end(), side) !=
               c.hidden_sides.end();
    };

    poly.BeginMoveCornerDrag(c.corner, 123, 456, CROSSHAIR_OFF);
    EXPECT_EQ(dlist.GetDragMode(), c.mode);
    EXPECT_EQ(CountOn(LAY_HILITE), 0);
    // CountSides leaves out the missing side at an open end, whose element is null and must not be
    // read.
    for (int side = 0; side < poly.CountSides(); ++side) {
        EXPECT_EQ(poly.GetSideElements()[side]->visible, !hidden(side)) << "side " << side;
    }
    // The hatch fits the old shape only, so it is hidden as a whole while a corner moves, not just
    // near that corner.
    for (const dl_element* el : poly.GetHatchElements()) {
        EXPECT_FALSE(el->visible);
    }

    poly.CancelMoveCornerDrag(c.corner);
    for (int side = 0; side < poly.CountSides(); ++side) {
        EXPECT_TRUE(poly.GetSideElements()[side]->visible) << "side " << side;
    }
    for (const dl_element* el : poly.GetHatchElements()) {
        EXPECT_TRUE(el->visible);
    }
}

const TestContour OPEN_ARCS = {{{0, 0}, {1000000, 500000}, {2000000, 0}, {3000000, 700000}},
                               {SideStyle::ARC_CW, SideStyle::STRAIGHT, SideStyle::ARC_CCW}};

// Corner i lies between sides i - 1 and i, wrapping within its own contour: corner 4 opens the
// hole with corners 4 to 7, so it hides 7 and 4, not 3. An end of an open outline has one side,
// and the drag mode then follows that side's style instead of DRAG_VERTEX.
INSTANTIATE_TEST_SUITE_P(
    Outlines, CornerDrag,
    testing::Values(
        DragCase{"closed_middle", {OUTER}, true, 2, DRAG_VERTEX, {1, 2}},
        DragCase{"closed_first", {OUTER}, true, 0, DRAG_VERTEX, {3, 0}},
        DragCase{"hole_first_shows_closing_side", {OUTER, HOLE}, true, 4, DRAG_VERTEX, {7, 4}},
        DragCase{"hole_last", {OUTER, HOLE}, true, 7, DRAG_VERTEX, {6, 7}},
        // The first corner drags its own side from the far end: the arc turns the other way.
        DragCase{"open_first_reverses_arc", {OPEN_ARCS}, false, 0, DRAG_ARC_CCW, {0}},
        DragCase{"open_last_keeps_arc", {OPEN_ARCS}, false, 3, DRAG_ARC_CCW, {2}},
        DragCase{"open_middle", {OPEN_ARCS}, false, 1, DRAG_VERTEX, {0, 1}}),
    [](const auto& info) { return info.param.name; });

TEST_F(OutlineDisplay, InsertCornerDragHidesOneSide) {
    CPolyLine poly(&dlist);
    BuildOutline(poly, {OUTER, HOLE}, true, 12, CPolyLine::DIAGONAL_FULL, 254000);
    poly.ShowOnDisplayList();
    poly.HighlightSideLine(7);
    // Side 7 closes the hole, running from (4, 6) back to (4, 4) mm, and the new corner is placed
    // at its middle. Only that one side is replaced, so only it is hidden, along with the hatch.
    poly.BeginInsertCornerDrag(7, 4000000, 5000000, CROSSHAIR_PLUS);
    EXPECT_EQ(dlist.GetDragMode(), DRAG_VERTEX);
    EXPECT_EQ(CountOn(LAY_HILITE), 0);
    for (int side = 0; side < poly.CountSides(); ++side) {
        EXPECT_EQ(poly.GetSideElements()[side]->visible, side != 7) << side;
    }
    EXPECT_FALSE(poly.GetHatchElements().front()->visible);
    poly.CancelInsertCornerDrag(7);
    EXPECT_TRUE(poly.GetSideElements()[7]->visible);
    EXPECT_TRUE(poly.GetHatchElements().back()->visible);
    // Two contours of four corners have sides 0 to 7, so 8 is the first number that must throw.
    EXPECT_THROW(poly.BeginInsertCornerDrag(8, 0, 0, CROSSHAIR_OFF), std::out_of_range);
}

} // namespace
