/*
 * Checks what a footprint under edit puts on a display list: the layer, shape, id and corners of
 * its elements, and that they leave the list again. A test fills the footprint's public fields,
 * calls Draw and reads the elements back through the Get functions, comparing them with lengths
 * worked out by hand. Draw replaces the elements of the call before it, so the tests fetch element
 * pointers again after a redraw. Counting over the layers of the list shows whether something was
 * left behind.
 */
#include "model/footprints/EditShape.h"

#include "model/footprints/PlaceholderFont.h"
#include "model/texts/TextList.h"

#include "foundation/display/DisplayList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr Length MIL = NM_PER_MIL;
// One pin at (X, Y); rectangular pads 20 mil wide reaching 40 mil left and 10 mil right.
constexpr Length X = 1000 * MIL;
// X and Y differ, so an element with the two swapped fails its comparison.
constexpr Length Y = 2000 * MIL;
constexpr Length W = 20 * MIL;
// The pad reaches further left than right, so a half turn gives another rectangle: X - 40 to X +
// 10 mil at 0 degrees, X - 10 to X + 40 mil at 180. With equal reaches the two would cover the
// same ground.
constexpr Length LEFT = 40 * MIL;
constexpr Length RIGHT = 10 * MIL;
constexpr Length RADIUS = 5 * MIL;

// Two points of an element in their stored order, not sorted: a may lie above or to the right of
// b, and which one comes first is part of what the tests compare.
struct Corners {
    Point a, b;
};

struct Drawing : ::testing::Test {
    PlaceholderFont test_font;
    CDisplayList dl{1}; // scale 1: element values are nanometres
    // Declared after the list and so destroyed before it: a drawn footprint takes its elements off
    // the list when it is destroyed, and needs the list alive for that.
    CEditShape fp;

    void Draw() { fp.Draw(dl, *test_font.font); }

    // Counts selectors as well as the drawn shapes, so 0 means that neither kind is left on a
    // layer below MAX_LAYERS.
    int CountElements() const {
        int n = 0;
        for (int layer = 0; layer < MAX_LAYERS; ++layer)
            n += static_cast<int>(dl.GetLayerElements(layer).size());
        return n;
    }

    // The tests finish with the returned pin before they add another, so they do not depend on
    // pins keeping their address while the container grows.
    padstack& AddPin(Length x = X, Length y = Y) {
        padstack& ps = fp.pins.emplace_back();
        ps.x = x;
        ps.y = y;
        return ps;
    }
};

Corners corners(const dl_element* el) {
    return {{el->x, el->y}, {el->x2, el->y2}};
}

void ExpectCorners(const dl_element* el, Corners expected) {
    // On a null element this leaves only the helper, not the test. Callers that go on to read the
    // element themselves assert it first.
    ASSERT_NE(el, nullptr);
    EXPECT_EQ(corners(el).a, expected.a);
    EXPECT_EQ(corners(el).b, expected.b);
}

/// The rectangle a pin's selector spans: full reach ex by ey, centred on the pin.
Corners selector_box(Length ex, Length ey) {
    // The box is centred on the pin even where the pad is not: a pad from X - 40 to X + 10 mil is
    // 50 mil long, and its selector spans X - 25 to X + 25 mil.
    return {{X - ex / 2, Y - ey / 2}, {X + ex / 2, Y + ey / 2}};
}

TEST_F(Drawing, EveryPadShapeAtEveryPinAngle) {
    struct ShapeCase {
        PadShape shape;
        int copper, opening; // display shapes on copper and on the mask layers
    };
    const std::vector<ShapeCase> shapes{
        {PadShape::ROUND, DL_CIRC, DL_HOLLOW_CIRC},
        {PadShape::SQUARE, DL_SQUARE, DL_HOLLOW_RECT},
        {PadShape::OCTAGON, DL_OCTAGON, DL_HOLLOW_OCTAGON},
        {PadShape::RECT, DL_RECT, DL_HOLLOW_RECT},
        {PadShape::RRECT, DL_RRECT, DL_HOLLOW_RRECT},
        {PadShape::OVAL, DL_OVAL, DL_HOLLOW_OVAL},
    };
    // The rectangular pads' corners, turned clockwise with the pin: the left extent points
    // toward -x, +y, +x and -y in turn.
    struct AngleCase {
        int angle;
        Corners corners;
        Length ex, ey;
    };
    // A quarter turn clockwise takes (x, y) to (y, -x) about the pin. The first corner (-40, -10)
    // mil thus becomes (-10, 40) and the second (10, 10) becomes (10, -10), which is the row for
    // 90. The first corner stays the same corner of the pad throughout, and the reaches ex and ey
    // swap with each quarter turn.
    const std::vector<AngleCase> angles{
        {0, {{X - LEFT, Y - W / 2}, {X + RIGHT, Y + W / 2}}, LEFT + RIGHT, W},
        {90, {{X - W / 2, Y + LEFT}, {X + W / 2, Y - RIGHT}}, W, LEFT + RIGHT},
        {180, {{X + LEFT, Y + W / 2}, {X - RIGHT, Y - W / 2}}, LEFT + RIGHT, W},
        {270, {{X + W / 2, Y - LEFT}, {X - W / 2, Y + RIGHT}}, W, LEFT + RIGHT},
    };
    for (const ShapeCase& sc : shapes) {
        for (const AngleCase& ac : angles) {
            SCOPED_TRACE(::testing::Message()
                         << "shape " << int(sc.shape) << " angle " << ac.angle);
            // Removes the pins of the case before, so that the two added next get the indices 0
            // and 1 again.
            fp.Clear();
            AddPin(); // pin 0 stays empty, so that the drawn pin has index 1
            padstack& ps = AddPin();
            ps.angle = ac.angle;
            const pad p{sc.shape, LEFT, RIGHT, W, RADIUS, AreaConnection::ProjectDefault};
            ps.top = ps.bottom = ps.top_mask = p;
            Draw();
            const PinElements& el = fp.GetPinElements(1);
            // Only these shapes use the left and right reach. Round, square and octagonal pads
            // take their size from the width alone, so turning the pin leaves them as they are.
            const bool rectangular = sc.shape == PadShape::RECT || sc.shape == PadShape::RRECT ||
                                     sc.shape == PadShape::OVAL;
            // The layers are given as plain numbers, so a change in the order of the layer
            // constants fails here.
            for (const auto& [e, layer, shape] : {std::tuple{el.top, 12, sc.copper},
                                                  {el.bottom, 14, sc.copper},
                                                  {el.top_mask, 8, sc.opening}}) {
                ASSERT_NE(e, nullptr);
                EXPECT_EQ(e->m_id, id(ID_PART, EDIT_PIN, 1));
                EXPECT_EQ(e->layer, layer);
                EXPECT_EQ(e->gtype, shape);
                EXPECT_EQ(e->ptr, nullptr);
                EXPECT_EQ(Point(e->xc, e->yc), Point(X, Y));
                if (rectangular) {
                    // The corners carry the whole size of a rectangular pad, which leaves its w at
                    // 0.
                    ExpectCorners(e, ac.corners);
                    EXPECT_EQ(e->w, 0);
                    EXPECT_EQ(e->radius, RADIUS);
                } else if (sc.shape == PadShape::SQUARE && layer == 8) {
                    // A hollow rectangle is described by its corners, so the square's mask opening
                    // holds its 20 mil there and has a w of 1. The round and octagonal openings
                    // keep their size in w.
                    ExpectCorners(e, selector_box(W, W));
                    EXPECT_EQ(e->w, 1);
                } else {
                    EXPECT_EQ(Point(e->x, e->y), Point(X, Y));
                    EXPECT_EQ(e->w, W);
                }
            }
            // The pin was given neither an inner pad nor a hole, and neither may appear on its
            // own.
            EXPECT_EQ(el.inner, nullptr);
            EXPECT_EQ(el.hole, nullptr);
            // Mask and paste pads of the "default" shape draw nothing.
            EXPECT_EQ(el.top_paste, nullptr);
            EXPECT_EQ(el.bottom_mask, nullptr);
            EXPECT_EQ(el.bottom_paste, nullptr);
            ASSERT_NE(el.selector, nullptr);
            EXPECT_EQ(el.selector->m_id, id(ID_PART, EDIT_PIN_SEL, 1));
            EXPECT_EQ(el.selector->layer, FP_THRU_PAD);
            EXPECT_EQ(el.selector->gtype, DL_HOLLOW_RECT);
            ExpectCorners(el.selector,
                          rectangular ? selector_box(ac.ex, ac.ey) : selector_box(W, W));
            EXPECT_EQ(fp.GetPinElements(0).selector, nullptr);
        }
    }
}

TEST_F(Drawing, HolesInnerPadsAndPinsWithoutPads) {
    AddPin(); // nothing at all: no elements, nothing to pick
    padstack& drilled = AddPin();
    drilled.hole = 35 * MIL;
    padstack& smd_inner = AddPin();
    smd_inner.inner = pad{PadShape::ROUND, 0, 0, W};
    padstack& through = AddPin();
    through.hole = 30 * MIL;
    through.top = pad{PadShape::ROUND, 0, 0, 60 * MIL};
    // The mask pad is the largest, 64 mil against 60 for the copper and 30 for the hole, so the
    // selector's size shows that mask pads count towards it.
    through.bottom_mask = pad{PadShape::ROUND, 0, 0, 64 * MIL};
    Draw();

    const PinElements& none = fp.GetPinElements(0);
    for (dl_element* e : {none.hole, none.top, none.inner, none.bottom, none.top_mask,
                          none.top_paste, none.bottom_mask, none.bottom_paste, none.selector})
        EXPECT_EQ(e, nullptr);

    const PinElements& hole_only = fp.GetPinElements(1);
    ASSERT_NE(hole_only.hole, nullptr);
    EXPECT_EQ(hole_only.hole->layer, FP_THRU_PAD);
    EXPECT_EQ(hole_only.hole->gtype, DL_HOLE);
    EXPECT_EQ(hole_only.hole->w, 35 * MIL);
    EXPECT_EQ(hole_only.hole->m_id, id(ID_PART, EDIT_PIN, 1));
    ExpectCorners(hole_only.selector, selector_box(35 * MIL, 35 * MIL));

    // An inner pad shows even on a pin without a hole.
    ASSERT_NE(fp.GetPinElements(2).inner, nullptr);
    EXPECT_EQ(fp.GetPinElements(2).inner->layer, FP_INNER_COPPER);

    const PinElements& th = fp.GetPinElements(3);
    ASSERT_NE(th.bottom_mask, nullptr);
    EXPECT_EQ(th.bottom_mask->gtype, DL_HOLLOW_CIRC);
    EXPECT_EQ(th.bottom_mask->layer, FP_BOTTOM_MASK);
    // The selector spans the largest of pads and hole.
    ExpectCorners(th.selector, selector_box(64 * MIL, 64 * MIL));
}

TEST_F(Drawing, ReferenceAndValuePlaceholders) {
    // Size 2200000: 100000 nm a font unit (see PlaceholderFont.h).
    constexpr Length S = 2200000;
    fp.ref_text = TextPlacement{S, X, Y, 0, 3 * MIL};
    fp.value_text = TextPlacement{S, X, Y, 90, 4 * MIL};
    Draw();

    const PlaceholderElements& ref = fp.GetRefElements();
    ASSERT_EQ(ref.strokes.size(), 6u); // two strokes a letter
    for (const dl_element* st : ref.strokes) {
        EXPECT_EQ(st->m_id, id(ID_PART));
        EXPECT_EQ(st->layer, FP_TOP_SILK);
        EXPECT_EQ(st->gtype, DL_LINE);
        EXPECT_EQ(st->w, 3 * MIL);
        // Strokes and selectors of the placeholders point back to the footprint, whereas the pads
        // of a pin hold a null ptr.
        EXPECT_EQ(st->ptr, &fp);
    }
    // The third letter's upright and foot.
    ExpectCorners(ref.strokes[4], {{X + 2400000, Y + S}, {X + 2400000, Y}});
    // A letter takes 12 font units with its spacing, so the third starts 24 units in, at 2400000
    // nm. Its foot is 4 units long and ends at 2800000.
    ExpectCorners(ref.strokes[5], {{X + 2400000, Y}, {X + 2800000, Y}});
    // The box ends where the last letter's spacing begins: 36 units less 3.
    ASSERT_NE(ref.selector, nullptr);
    EXPECT_EQ(ref.selector->m_id, id(ID_PART, EDIT_REF_SEL));
    EXPECT_EQ(ref.selector->layer, FP_TOP_SILK);
    EXPECT_EQ(ref.selector->gtype, DL_HOLLOW_RECT);
    EXPECT_EQ(ref.selector->ptr, &fp);
    ExpectCorners(ref.selector, {{X, Y}, {X + 3300000, Y + S}});

    // Turned a quarter clockwise: the text runs toward -y.
    const PlaceholderElements& value = fp.GetValueElements();
    // Five letters of two strokes. At 12 units a letter less the last 3 of spacing they run 57
    // units, the 5700000 nm of the selector below.
    ASSERT_EQ(value.strokes.size(), 10u);
    ExpectCorners(value.strokes[1], {{X, Y}, {X, Y - 400000}});
    ASSERT_NE(value.selector, nullptr);
    EXPECT_EQ(value.selector->m_id, id(ID_PART, EDIT_VALUE_SEL));
    ExpectCorners(value.selector, {{X, Y}, {X + S, Y - 5700000}});

    // A value of size 0 is not drawn and cannot be picked; the reference always is.
    fp.value_text.size = 0;
    // The fields are read when Draw is called, so the new sizes show only after the next call.
    fp.ref_text.size = 0;
    Draw();
    EXPECT_TRUE(fp.GetValueElements().strokes.empty());
    EXPECT_EQ(fp.GetValueElements().selector, nullptr);
    EXPECT_EQ(fp.GetRefElements().strokes.size(), 6u);
    EXPECT_NE(fp.GetRefElements().selector, nullptr);
}

TEST_F(Drawing, CentroidMarkPointsAlongItsCounterClockwiseAngle) {
    constexpr Length A = 40 * MIL;
    // The angle turns the other way from a pin's: 90 points toward +y. At 45 degrees, which is no
    // quarter turn, the axis has no length and both points of the mark coincide.
    const std::vector<std::pair<int, Point>> cases{
        {0, {A, 0}}, {90, {0, A}}, {180, {-A, 0}}, {270, {0, -A}}, {45, {0, 0}}};
    for (const auto& [angle, axis] : cases) {
        SCOPED_TRACE(angle);
        fp.centroid = Centroid{CentroidType::Set, X, Y, angle};
        Draw();
        const dl_element* mark = fp.GetCentroidElement();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->m_id, id(ID_CENTROID, EDIT_MARK));
        EXPECT_EQ(mark->layer, FP_CENTROID);
        EXPECT_EQ(mark->gtype, DL_CENTROID);
        EXPECT_EQ(mark->w, 40 * MIL);
        ExpectCorners(mark, {{X, Y}, {X + axis.x, Y + axis.y}});
        const dl_element* sel = fp.GetCentroidSelector();
        ASSERT_NE(sel, nullptr);
        EXPECT_EQ(sel->m_id, id(ID_CENTROID, EDIT_MARK_SEL));
        EXPECT_EQ(sel->layer, FP_CENTROID);
        // The selector is a 40 mil square about the mark at whatever angle is drawn, so it does
        // not follow the axis.
        ExpectCorners(sel, selector_box(40 * MIL, 40 * MIL));
    }
}

TEST_F(Drawing, AdhesiveSpotsOutlinesAndTexts) {
    fp.adhesive_spots = {glue{GluePosition::Set, 30 * MIL, X, Y}, glue{GluePosition::Set, 0, X, Y}};
    for (Length width : {1 * MIL, 8 * MIL}) {
        CPolyLine& poly = fp.outlines.emplace_back();
        poly.BeginPolyline(7, width, 0, 0, 0, CPolyLine::NO_HATCH);
        poly.AddCorner(100 * MIL, 0, SideStyle::STRAIGHT, false);
    }
    fp.texts->AddText(X, Y, 0, false, false, FP_TOP_SILK, 2200000, MIL, "TEXT", false);
    Draw();

    for (int j = 0; j < 2; ++j) {
        // A spot of width 0 is drawn and picked at the default width instead of vanishing.
        const Length w = j == 0 ? 30 * MIL : DEFAULT_GLUE_WIDTH;
        const GlueElements& g = fp.GetGlueElements(j);
        ASSERT_NE(g.spot, nullptr);
        EXPECT_EQ(g.spot->m_id, id(ID_GLUE, EDIT_MARK, j));
        EXPECT_EQ(g.spot->layer, FP_GLUE);
        EXPECT_EQ(g.spot->gtype, DL_CIRC);
        EXPECT_EQ(g.spot->w, w);
        ASSERT_NE(g.selector, nullptr);
        EXPECT_EQ(g.selector->m_id, id(ID_GLUE, EDIT_MARK_SEL, j));
        ExpectCorners(g.selector, selector_box(w, w));
    }

    for (int i = 0; i < 2; ++i) {
        const CPolyLine& poly = fp.outlines[i];
        EXPECT_EQ(poly.GetLayerNumber(), FP_TOP_SILK);
        // The selector follows the line width but does not shrink with a thin line: 1 mil gives 5
        // mil, 8 mil gives 8.
        EXPECT_EQ(poly.GetSelectorSize(), i == 0 ? 5 * MIL : 8 * MIL);
        ASSERT_FALSE(poly.GetSideElements().empty());
        const id side = poly.GetSideElements()[0]->m_id;
        // Builds a fresh id from the fields under test, so that what else the element's id holds
        // does not enter the comparison.
        EXPECT_EQ(id(side.type, side.st, side.i), id(ID_PART, EDIT_OUTLINE, i));
        const id corner = poly.GetCornerSelectorElements()[0]->m_id;
        EXPECT_EQ(id(corner.type, corner.st, corner.i, corner.sst),
                  id(ID_PART, EDIT_OUTLINE, i, ID_SEL_CORNER));
        const id side_sel = poly.GetSideSelectorElements()[0]->m_id;
        EXPECT_EQ(id(side_sel.type, side_sel.st, side_sel.i, side_sel.sst),
                  id(ID_PART, EDIT_OUTLINE, i, ID_SEL_SIDE));
    }

    const CText& text = fp.texts->GetText(0);
    ASSERT_NE(text.SelectionElement(), nullptr);
    EXPECT_EQ(text.SelectionElement()->m_id.type, ID_TEXT);
    // Four letters at two strokes each.
    EXPECT_EQ(text.Strokes().size(), 8u);
}

TEST_F(Drawing, EveryWayOutLeavesTheListEmpty) {
    padstack& ps = AddPin();
    ps.hole = 30 * MIL;
    ps.top = ps.bottom = ps.inner = pad{PadShape::OVAL, LEFT, RIGHT, W};
    ps.top_mask = ps.top_paste = ps.bottom_mask = ps.bottom_paste = ps.top;
    fp.adhesive_spots.push_back(glue{});
    CPolyLine& poly = fp.outlines.emplace_back();
    poly.BeginPolyline(4, MIL, 0, 0, 0, CPolyLine::NO_HATCH);
    poly.AddCorner(100 * MIL, 100 * MIL, SideStyle::ARC_CW, false);
    fp.texts->AddText(0, 0, 0, false, false, FP_TOP_SILK, 2200000, MIL, "TX", false);

    Draw();
    const int drawn = CountElements();
    // The pin alone gives nine elements: a hole, three copper pads, four mask and paste pads and a
    // selector. The spot, the outline, the texts and the centroid bring the rest.
    EXPECT_GT(drawn, 20);
    Draw(); // drawing again replaces what was drawn
    EXPECT_EQ(CountElements(), drawn);
    fp.Undraw();
    EXPECT_EQ(CountElements(), 0);
    EXPECT_FALSE(fp.IsDrawn());
    fp.Undraw(); // not drawn: nothing to do
    EXPECT_EQ(CountElements(), 0);

    Draw();
    CShape other;
    other.Copy(fp);
    // Copying into a drawn footprint takes its elements off the list, as they would show the
    // former contents. The copy goes out to a plain shape and back, so the contents must survive
    // both ways.
    fp.Copy(other);
    EXPECT_EQ(CountElements(), 0);
    EXPECT_TRUE(fp.Compare(other));

    Draw();
    fp.Clear();
    EXPECT_EQ(CountElements(), 0);
    EXPECT_EQ(fp.GetNumPins(), 0);

    {
        // Drawn from the plain copy, it must give as many elements as the original did. The end of
        // the block destroys it while it is still drawn, so the count after the block tests the
        // destructor.
        CEditShape scoped;
        scoped.Copy(other);
        scoped.Draw(dl, *test_font.font);
        EXPECT_EQ(CountElements(), drawn);
    }
    EXPECT_EQ(CountElements(), 0);
}

} // namespace
