/*
 * Checks what a part puts into the display list: which elements on which layers, their places, and
 * their removal with the part. Most tests build a board whose parts are drawn as they are added,
 * then compare the elements with offsets from a fixed origin. The pad test works out each pad's
 * box from the footprint by separate arithmetic and holds both the drawn element and
 * GetPadGeometry against it, so the screen and the geometry query cannot drift apart unnoticed.
 * The last test covers lists and parts that cannot be drawn.
 */
#include "model/parts/PartList.h"

#include "PartFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Far from zero and different in x and y, so a forgotten offset or swapped axes show up.
constexpr Point kOrigin{10000000, 20000000};

/// One element as the tests compare it: the layer whose list holds it, its id, its shape and
/// the layer it stands for (a selector's real layer).
using ElementKey = std::tuple<int, int, int, int, int, int, int, int>;

// The two layers can differ: selectors are held in list 0 but carry the layer they stand for.
ElementKey key(int list_layer, id i, int shape, int real_layer) {
    return {list_layer, i.type, i.st, i.i, i.sst, i.ii, shape, real_layer};
}

// Sorted, so the order of drawing does not matter. Repeats are kept, so two strokes with the same
// id count as two.
std::vector<ElementKey> element_keys(const CDisplayList& dl) {
    std::vector<ElementKey> keys;
    for (int layer = 0; layer < MAX_LAYERS; ++layer)
        for (const dl_element* el : dl.GetLayerElements(layer))
            keys.push_back(key(layer, el->m_id, el->gtype, el->layer));
    std::ranges::sort(keys);
    return keys;
}

std::vector<ElementKey> sorted(std::vector<ElementKey> keys) {
    std::ranges::sort(keys);
    return keys;
}

// Gives the first match or null. Strokes of one text share an id, so this suits elements that
// occur once.
const dl_element* find_element(const CDisplayList& dl, int layer, id element_id) {
    for (const dl_element* el : dl.GetLayerElements(layer))
        if (el->m_id == element_id)
            return el;
    return nullptr;
}

// The value is "A" because the test font has strokes for that letter; another text could leave
// nothing to draw. Its placement comes from the footprint.
cpart& add_with_value(PartBoard& board, int side, int angle) {
    cpart& part = board.Add("A", kOrigin, side, angle);
    const TextPlacement& v = board.fp->value_text;
    board.plist.SetValue(part, "A", v.x, v.y, v.angle, v.size, v.stroke_width, true);
    return part;
}

TEST(PartDisplayTest, ADrawnPartOwnsTheElementsOfItsSide) {
    const id ref_text(ID_PART, PART_REF_TEXT, 0, PART_TEXT_ELEMENT);
    const id value_text(ID_PART, PART_VALUE_TEXT, 0, PART_TEXT_ELEMENT);
    const id fp_text0(ID_PART, PART_FOOTPRINT_TEXT, 0, PART_TEXT_ELEMENT, 0);
    const id fp_text1(ID_PART, PART_FOOTPRINT_TEXT, 0, PART_TEXT_ELEMENT, 1);
    const id outline(ID_PART, PART_OUTLINE);
    const id pad0(ID_PART, PART_PAD, 0), pad1(ID_PART, PART_PAD, 1);
    struct Case {
        int side;
        int silk;
        int arc;
        int smt_layer;
        int top_pad, bottom_pad; ///< shapes of pin 1 on layers 12 and 13
    };
    // Turning the part over swaps the silk layer, the surface pad's copper layer and the pads of
    // pin 1: the round one meant for the top lands on layer 13. Mirroring also reverses the arc.
    for (const Case& c :
         {Case{0, LAY_SILK_TOP, DL_ARC_CW, LAY_TOP_COPPER, DL_CIRC, DL_SQUARE},
          Case{1, LAY_SILK_BOTTOM, DL_ARC_CCW, LAY_BOTTOM_COPPER, DL_SQUARE, DL_CIRC}}) {
        SCOPED_TRACE(testing::Message() << "side " << c.side);
        PartBoard board;
        cpart& part = add_with_value(board, c.side, 90);
        EXPECT_TRUE(part.drawn);
        const int L = c.silk;
        // Each text of one "A" gives two lines, and the outline is two lines and an arc. The
        // through pin's selector stands for the selection layer, the surface pin's for its own
        // copper layer.
        EXPECT_EQ(element_keys(board.dlist),
                  sorted({
                      key(0, id(ID_PART, PART_SEL), DL_HOLLOW_RECT, LAY_SELECTION),
                      key(0, id(ID_PART, PART_SEL_REF, 0, PART_TEXT_ELEMENT), DL_HOLLOW_RECT, L),
                      key(0, id(ID_PART, PART_SEL_VALUE, 0, PART_TEXT_ELEMENT), DL_HOLLOW_RECT, L),
                      key(0, id(ID_PART, PART_SEL_PAD, 0), DL_HOLLOW_RECT, LAY_SELECTION),
                      key(0, id(ID_PART, PART_SEL_PAD, 1), DL_HOLLOW_RECT, c.smt_layer),
                      key(L, outline, DL_LINE, L),
                      key(L, outline, c.arc, L),
                      key(L, outline, DL_LINE, L),
                      key(L, ref_text, DL_LINE, L),
                      key(L, ref_text, DL_LINE, L),
                      key(L, value_text, DL_LINE, L),
                      key(L, value_text, DL_LINE, L),
                      key(L, fp_text0, DL_LINE, L),
                      key(L, fp_text1, DL_LINE, L),
                      key(LAY_PAD_THRU, pad0, DL_HOLE, LAY_PAD_THRU),
                      key(LAY_TOP_COPPER, pad0, c.top_pad, LAY_TOP_COPPER),
                      key(LAY_BOTTOM_COPPER, pad0, c.bottom_pad, LAY_BOTTOM_COPPER),
                      key(LAY_INNER1, pad0, DL_OCTAGON, LAY_INNER1),
                      key(LAY_INNER1 + 1, pad0, DL_OCTAGON, LAY_INNER1 + 1),
                      key(c.smt_layer, pad1, DL_RECT, c.smt_layer),
                  }));
        EXPECT_EQ(part.dl_sel->orig_layer_flag, 1);
        for (const dl_element* el : board.dlist.GetLayerElements(L))
            EXPECT_EQ(el->ptr, &part);

        // Removal must leave no element behind on any layer, selectors included.
        board.plist.RemovePart(part);
        EXPECT_TRUE(element_keys(board.dlist).empty());
    }
}

// Rect is written left, top, right, bottom, while a selector holds its lower edge in y and its
// upper edge in y2; hence the order y2 before y below.
TEST(PartDisplayTest, SelectionBoxesOfThePartAndItsPins) {
    PartBoard board;
    cpart& part = board.Add("A", kOrigin);
    EXPECT_EQ(
        board.plist.GetPartBoundingRect(part),
        (Rect{kOrigin.x - 2000000, kOrigin.y + 1000000, kOrigin.x + 2000000, kOrigin.y - 1000000}));
    // The pin's first pad gives its box: a square of the round pad's width for pin 1, the
    // rectangle's corners for pin 2.
    const dl_element* sel1 = part.m_arrPartPins[0].dl_sel;
    // Pin 1 lies 1000000 left of the origin and its round pad is 1500000 wide, so the box runs
    // from -1750000 to -250000.
    EXPECT_EQ(
        (Rect{sel1->x, sel1->y2, sel1->x2, sel1->y}),
        (Rect{kOrigin.x - 1750000, kOrigin.y + 750000, kOrigin.x - 250000, kOrigin.y - 750000}));
    const dl_element* sel2 = part.m_arrPartPins[1].dl_sel;
    EXPECT_EQ(
        (Rect{sel2->x, sel2->y2, sel2->x2, sel2->y}),
        (Rect{kOrigin.x + 700000, kOrigin.y + 700000, kOrigin.x + 1700000, kOrigin.y + 300000}));
    // The reference box reaches above the part's box.
    EXPECT_EQ(board.plist.GetPartBoundaries(), (Rect{kOrigin.x - 2000000, kOrigin.y + 1523000,
                                                     kOrigin.x + 2000000, kOrigin.y - 1000000}));

    // Two highlights are the part's box and its reference box. They must be cancelled before the
    // pad is highlighted, or the count of 1 below would include them.
    board.plist.HighlightPartAndTexts(part);
    EXPECT_EQ(board.dlist.GetLayerElements(LAY_HILITE).size(), 2u); // no value text
    board.dlist.CancelHighlight();
    board.plist.HighlightPad(part, 1);
    ASSERT_EQ(board.dlist.GetLayerElements(LAY_HILITE).size(), 1u);
    EXPECT_EQ(board.dlist.GetLayerElements(LAY_HILITE)[0]->gtype, DL_RECT_X);
    EXPECT_EQ(board.dlist.GetLayerElements(LAY_HILITE)[0]->visibility_layer, LAY_TOP_COPPER);

    board.plist.RemovePart(part);
    // With no part left there is no box at all, rather than an empty one at zero.
    EXPECT_EQ(board.plist.GetPartBoundaries(), std::nullopt);
}

// The tiny font's "A" is two strokes, (0, 22000)-(0, 0) and (0, 0)-(6000, 0) at this size;
// its box grows by half the 2000 stroke width. The reference sits at (0, 1500000).
TEST(PartDisplayTest, ReferenceTextStrokesAndBoxFollowThePart) {
    struct Case {
        int side, angle;
        Point s1a, s1b, s2a, s2b, box1, box2; ///< offsets from the part's origin
    };
    const Case cases[] = {
        {0,
         0,
         {0, 1522000},
         {0, 1500000},
         {6000, 1500000},
         {0, 1500000},
         {-1000, 1499000},
         {7000, 1523000}},
        // Mirrored, then a quarter turn clockwise: (x, y) becomes (y, x).
        {1,
         90,
         {1522000, 0},
         {1500000, 0},
         {1500000, 6000},
         {1500000, 0},
         {1499000, -1000},
         {1523000, 7000}},
    };
    // Turns the table's offsets into board positions.
    const auto off = [](Point p) { return Point{kOrigin.x + p.x, kOrigin.y + p.y}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " angle " << c.angle);
        PartBoard board;
        cpart& part = add_with_value(board, c.side, c.angle);
        ASSERT_EQ(part.ref_text_stroke.size(), 2u);
        const stroke& s1 = part.ref_text_stroke[0];
        const stroke& s2 = part.ref_text_stroke[1];
        EXPECT_EQ((Point{s1.x1, s1.y1}), off(c.s1a));
        EXPECT_EQ((Point{s1.x2, s1.y2}), off(c.s1b));
        EXPECT_EQ((Point{s2.x1, s2.y1}), off(c.s2a));
        EXPECT_EQ((Point{s2.x2, s2.y2}), off(c.s2b));
        EXPECT_EQ(s1.w, 2000);
        // The stroke and its drawn element must start at the same point, so text data and screen
        // agree.
        EXPECT_EQ((Point{s1.dl_el->x, s1.dl_el->y}), off(c.s1a));
        const dl_element* box = part.dl_ref_sel;
        EXPECT_EQ((Point{box->x, box->y}), off(c.box1));
        EXPECT_EQ((Point{box->x2, box->y2}), off(c.box2));
        // The same for both cases: this box is in the text's own coordinates, before placement,
        // mirroring or turning. Half the stroke width of 2000 is added to 0..6000 and 0..22000,
        // giving -1000..7000 and -1000..23000.
        EXPECT_EQ(board.plist.GetValueBoundingRect(part), (Rect{-1000, 23000, 7000, -1000}));
    }
}

TEST(PartDisplayTest, HiddenOrEmptyTextsGetNeitherStrokesNorBox) {
    PartBoard board;
    // The test font draws only "A" (and "B"): a reference of other letters draws nothing.
    cpart& unnamed = board.Add("", kOrigin);
    EXPECT_TRUE(board.Add("U1", kOrigin).ref_text_stroke.empty());
    EXPECT_TRUE(unnamed.ref_text_stroke.empty());
    EXPECT_EQ(unnamed.dl_ref_sel, nullptr);

    cpart& part = board.Add("A", kOrigin);
    ASSERT_NE(part.dl_ref_sel, nullptr);
    // The last argument hides the text at unchanged size; its strokes and its box must both go.
    board.plist.ResizeRefText(part, 22000, 2000, false);
    EXPECT_TRUE(part.ref_text_stroke.empty());
    EXPECT_EQ(part.dl_ref_sel, nullptr);
    // The id does not name a part, so a leftover reference box of either other part would be found
    // here as well.
    EXPECT_EQ(find_element(board.dlist, 0, id(ID_PART, PART_SEL_REF, 0, PART_TEXT_ELEMENT)),
              nullptr);
}

/// A footprint point turned clockwise by whole quarter turns about the origin.
Point turned(Point p, int angle) {
    // One clockwise quarter turn takes (x, y) to (y, -x). Angles between quarter turns are cut
    // down to the last whole one.
    for (int q = 0; q < angle / 90; ++q)
        p = {p.y, -p.x};
    return p;
}

/// Where the footprint says an elongated pad lies on the board, worked out corner by corner:
/// the pad at pin angle 0 reaches its left extent toward -x, the pin angle turns it, then the
/// part mirrors, turns and moves it.
Rect footprint_pad_box(const padstack& ps, const pad& p, int side, int angle) {
    // Two opposite corners are enough, because quarter turns and mirroring keep the box parallel
    // to the axes. For pin S0 they are (700000, 300000) and (1700000, 700000) from the part's
    // origin. On side 1 at 90 they become (300000, 700000) and (700000, 1700000).
    Point c[2] = {turned({-p.left_extent, -p.width / 2}, ps.angle),
                  turned({p.right_extent, p.width / 2}, ps.angle)};
    for (Point& q : c) {
        q = {ps.x + q.x, ps.y + q.y};
        // The mirror comes after the pin's own turn and offset but before the part's turn.
        // Mirroring last would send the pad the other way at 90 and 270.
        if (side == 1)
            q.x = -q.x;
        q = turned(q, angle);
        q = {kOrigin.x + q.x, kOrigin.y + q.y};
    }
    // Mirroring and turning can swap which corner is left or upper, so the edges are sorted again.
    return {std::min(c[0].x, c[1].x), std::max(c[0].y, c[1].y), std::max(c[0].x, c[1].x),
            std::min(c[0].y, c[1].y)};
}

// The screen draws each pad where the footprint puts it and where the rule check and the
// Gerber writer find it (GetPadGeometry), on both sides at every quarter turn of the part and
// of the pin, for pads that reach farther on one side of the pin than on the other.
TEST(PartDisplayTest, PadsLieWhereTheFootprintAndThePadGeometrySay) {
    PartBoard board;
    // The stock pins are replaced before a part is added, so each part is built with the eight
    // pins below.
    board.fp->pins.clear();
    for (int pin_angle : {0, 90, 180, 270}) {
        padstack& smt = board.fp->pins.emplace_back();
        smt.name = fmt::format("S{}", pin_angle);
        smt.x = 1000000 + pin_angle * 10000;
        smt.y = 500000;
        smt.angle = pin_angle;
        // 300000 back and 700000 forward: the uneven reach shows a pad turned the wrong way by
        // 180, which a symmetric one would hide.
        smt.top = {PadShape::RECT, 300000, 700000, 400000};
        padstack& th = board.fp->pins.emplace_back();
        th.name = fmt::format("T{}", pin_angle);
        th.x = -1000000;
        th.y = -200000 - pin_angle * 10000;
        th.angle = pin_angle;
        th.hole = 200000;
        th.top = {PadShape::OVAL, 100000, 900000, 500000};
        th.bottom = {PadShape::RRECT, 600000, 200000, 400000, 50000};
        th.inner = {PadShape::ROUND, 0, 0, 450000};
    }
    for (int side : {0, 1}) {
        for (int angle : {0, 90, 180, 270}) {
            cpart& part = board.Add("A", kOrigin, side, angle);
            for (int i = 0; i < board.fp->GetNumPins(); ++i) {
                const padstack& ps = board.fp->pins[static_cast<std::size_t>(i)];
                // Top, bottom and two inner layers. The pin's drawn elements are indexed from the
                // top copper layer, hence layer - 12 below.
                for (int layer = LAY_TOP_COPPER; layer < LAY_TOP_COPPER + 4; ++layer) {
                    SCOPED_TRACE(fmt::format("side {} angle {} pin {} layer {}", side, angle,
                                             ps.name, layer));
                    const dl_element* el =
                        part.m_arrPartPins[static_cast<std::size_t>(i)].dl_els[layer - 12];
                    const PinPad geo =
                        board.plist.GetPadGeometry(part, i, layer, false, false, 0, 0);
                    // Nothing drawn must mean no copper in the geometry, and the reverse. Surface
                    // pins take the empty branch on three of the four layers.
                    ASSERT_EQ(el != nullptr, geo.present && geo.pad.shape != PadShape::NONE);
                    if (!el)
                        continue;
                    const pad* p = copper_pad_on_layer(ps, side, layer);
                    ASSERT_NE(p, nullptr);
                    // A round element is compared by its centre, which must also be the pin's
                    // point, since the round pads here have no extents.
                    if (p->shape == PadShape::ROUND) {
                        EXPECT_EQ(Point(el->x, el->y), Point(geo.pad.x, geo.pad.y));
                        EXPECT_EQ(Point(el->x, el->y), board.plist.GetPinPoint(part, i));
                        continue;
                    }
                    const Rect expected = footprint_pad_box(ps, *p, side, angle);
                    // The drawn corners may come in either order, so they are sorted before the
                    // comparison.
                    const Rect drawn{std::min(el->x, el->x2), std::max(el->y, el->y2),
                                     std::max(el->x, el->x2), std::min(el->y, el->y2)};
                    EXPECT_EQ(drawn, expected);
                    // The geometry gives the pad's middle with l along its axis. At angle 90 that
                    // axis is y, so width and length change places. Pin S0 unturned has its middle
                    // at 1200000 and l 1000000, which gives 700000 to 1700000 again.
                    const bool along_y = geo.pad.angle == 90;
                    const Length hx = (along_y ? geo.pad.w : geo.pad.l) / 2;
                    const Length hy = (along_y ? geo.pad.l : geo.pad.w) / 2;
                    EXPECT_EQ(
                        (Rect{geo.pad.x - hx, geo.pad.y + hy, geo.pad.x + hx, geo.pad.y - hy}),
                        expected);
                }
            }
            // Taken away so that the next placement starts on an empty board.
            board.plist.RemovePart(part);
        }
    }
}

TEST(PartDisplayTest, AListWithoutDisplayListDrawsNothingButKnowsItsPins) {
    TestFont font;
    ScriptedPrompter prompter;
    auto fp = make_test_footprint();
    CPartList clipboard(nullptr, font.font.get(), prompter);
    // Placed on side 1 at 90, so the stored pin position has to be mirrored and turned even though
    // nothing is drawn.
    cpart* part = clipboard.AddPart(fp.get(), "U1", "", kOrigin.x, kOrigin.y, 1, 90, true, false);
    EXPECT_EQ(clipboard.AddPartToDisplay(*part), PartDrawResult::NoDisplayList);
    EXPECT_FALSE(part->drawn);
    const Point pin = clipboard.GetPinPoint(*part, 1);
    EXPECT_EQ((Point{part->m_arrPartPins[1].x, part->m_arrPartPins[1].y}), pin);

    PartBoard board;
    // The other reason not to draw: here a display list exists but the part has no footprint, and
    // the result tells the two apart.
    cpart& bare = *board.plist.AddPart(nullptr, "X1", "", 0, 0, 0, 0, true, false);
    EXPECT_EQ(board.plist.AddPartToDisplay(bare), PartDrawResult::NoFootprint);
    EXPECT_TRUE(element_keys(board.dlist).empty());
}

} // namespace
