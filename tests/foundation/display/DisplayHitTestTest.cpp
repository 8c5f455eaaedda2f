/*
 * Checks which selector a click picks from a display list. HitBoard puts selectors on the shared
 * board in pixel coordinates and clicks at pixel positions, and the tests tell the winner by its
 * owner's address. They cover the hit zone of rectangles, lines and rings, the ranking of
 * overlapping candidates, visibility, include and exclude filters, and selectors that are edited
 * after being added. The last test compares the list with a plain scan over thousands of random
 * rectangles.
 */
#include "DisplayTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace display_test;

/// A board at 10 world units a pixel; the owners are distinct addresses.
struct HitBoard : Board {
    // Only the addresses of these are used, as owners to compare with HitResult::owner; their
    // values are not read.
    int part = 0, text = 0, net = 0, other = 0;

    // Width, hole and centre are passed as zero because a hollow rectangle is described by its two
    // corners alone. The element is returned so that a test can hide, move or remove it later.
    dl_element* Rect(void* owner, id i, int layer, double x1, double y1, double x2, double y2) {
        return dl.AddSelector(i, owner, layer, DL_HOLLOW_RECT, true, 0, 0, X(x1), Y(y1), X(x2),
                              Y(y2), 0, 0);
    }
    // Leaving out include means no filter at all, which differs from passing an empty span:
    // IncludeListAndExclusion expects an empty span to let nothing through.
    HitResult At(double px, double py, std::optional<id> ex = std::nullopt,
                 const void* ex_owner = nullptr,
                 std::optional<std::span<const id>> include = std::nullopt) const {
        return dl.HitTest(X(px), Y(py), ex, ex_owner, include);
    }
};

TEST(DisplayHitTest, RectangleIsHitStrictlyInside) {
    HitBoard b;
    // Pixel corners 50 and 100 are world 500 and 1000 beyond the origin.
    b.Rect(&b.part, id(ID_PART, 0, 4), 12, 50, 50, 100, 100);
    EXPECT_EQ(b.At(75, 75).owner, &b.part);
    EXPECT_EQ(b.At(75, 75).m_id, id(ID_PART, 0, 4));
    EXPECT_EQ(b.At(75, 75).layer, 12);
    EXPECT_EQ(b.dl.HitTest(X(50), Y(75)).owner, nullptr); // exactly on the border
    // 2540 is one world unit, so this click is the first position inside the left border, a tenth
    // of a pixel from the miss above.
    EXPECT_EQ(b.dl.HitTest(X(50) + 2540, Y(75)).owner, &b.part);
    const HitResult miss = b.At(120, 75);
    EXPECT_EQ(miss.owner, nullptr);
    // A miss comes back as a wholly default result, so callers can test the owner, the id or the
    // layer.
    EXPECT_EQ(miss.m_id, id{});
    EXPECT_EQ(miss.layer, 0);
}

TEST(DisplayHitTest, LinesAreHitWithinFourPixelsOrHalfTheirWidth) {
    struct Case {
        double width_px, distance_px;
        bool hit;
    };
    // The reach is the larger of 4 pixels and half the width: width 20 gives 10, so 9.9 hits and
    // 10.1 misses, while width 2 gives only 1 and the 4 pixel minimum applies.
    const Case cases[] = {
        {0, 3.9, true}, {0, 4.1, false}, {20, 9.9, true}, {20, 10.1, false}, {2, 3.9, true}};
    for (const Case& c : cases) {
        HitBoard b;
        b.dl.AddSelector(id(ID_NET, 1), &b.net, 12, DL_LINE, true, L(c.width_px), 0, X(20), Y(100),
                         X(180), Y(100), 0, 0);
        EXPECT_EQ(b.At(100, 100 + c.distance_px).owner != nullptr, c.hit)
            << c.width_px << " " << c.distance_px;
    }
    // The hit zone does not reach past the ends.
    HitBoard b;
    b.dl.AddSelector(id(ID_NET, 1), &b.net, 12, DL_LINE, true, 0, 0, X(20), Y(100), X(180), Y(100),
                     0, 0);
    // The line ends at 180, so this click is 2 pixels past the end: near enough sideways, yet
    // still a miss.
    EXPECT_EQ(b.At(182, 100).owner, nullptr);
}

TEST(DisplayHitTest, RingIsHitNearItsCircleOnly) {
    HitBoard b;
    // Width is the diameter: 60 pixels gives a circle of radius 30 about (100, 100). The clicks
    // below lie on it, 3 pixels inside it, at its centre, and 6 pixels outside it.
    b.dl.AddSelector(id(ID_NET, 4), &b.net, 12, DL_HOLLOW_CIRC, true, L(60), 0, X(100), Y(100), 0,
                     0, 0, 0);
    EXPECT_EQ(b.At(130, 100).owner, &b.net);
    EXPECT_EQ(b.At(100, 127).owner, &b.net);
    EXPECT_EQ(b.At(100, 100).owner, nullptr);
    EXPECT_EQ(b.At(136, 100).owner, nullptr);
}

TEST(DisplayHitTest, ChoiceFollowsDrawingPositionBonusAndOrder) {
    HitBoard b;
    b.Rect(&b.part, id(ID_PART, 0, 1), 12, 40, 40, 160, 160);
    b.Rect(&b.text, id(ID_PART, 9, 1), 12, 60, 60, 80, 80); // reference text, added later
    b.Rect(&b.other, id(ID_PART, 0, 2), 13, 40, 40, 160, 160);
    // All three rectangles cover (70, 70). The one on layer 13 was added last and still loses, so
    // drawing position counts before order of adding.
    EXPECT_EQ(b.At(70, 70).owner, &b.text);
    EXPECT_EQ(b.At(120, 120).owner, &b.part); // layer 12 is drawn over 13

    HitBoard later;
    later.Rect(&later.text, id(ID_PART, 10, 1), 12, 60, 60, 80, 80); // value text, first
    later.Rect(&later.part, id(ID_PART, 0, 1), 12, 40, 40, 160, 160);
    EXPECT_EQ(later.At(70, 70).owner, &later.text); // its bonus beats being added later

    HitBoard same;
    same.Rect(&same.part, id(ID_PART, 0, 1), 12, 40, 40, 160, 160);
    same.Rect(&same.other, id(ID_PART, 0, 2), 12, 40, 40, 160, 160);
    // With the same layer and no bonus on either side, the selector added later wins.
    EXPECT_EQ(same.At(70, 70).owner, &same.other);

    // Moving the active layer to the front makes its items win.
    auto order = b.dl.GetDrawingOrder();
    // The array is indexed by drawing position and holds layers, so the swap gives layer 13
    // position 12, ahead of layer 12.
    std::swap(order[12], order[13]);
    b.dl.SetDrawingOrder(order);
    EXPECT_EQ(b.At(120, 120).owner, &b.other);
}

TEST(DisplayHitTest, CornerSelectorsWinOverTheirSides) {
    // The corner is added before the side that encloses it on the same layer. By order of adding
    // alone the side would win, so a pass shows that the corner is preferred, for board outlines
    // and for nets.
    for (id corner : {id(ID_BOARD, 1, 0, ID_SEL_CORNER, 2), id(ID_NET, 2, 0, ID_SEL_CORNER, 2)}) {
        HitBoard b;
        b.Rect(&b.part, id(corner.type, corner.st, 0, ID_SEL_CORNER, 2), 5, 90, 90, 110, 110);
        b.Rect(&b.other, id(corner.type, corner.st, 0, ID_SEL_SIDE, 2), 5, 40, 40, 160, 160);
        EXPECT_EQ(b.At(100, 100).owner, &b.part);
    }
}

TEST(DisplayHitTest, HiddenItemsCannotBeHit) {
    HitBoard b;
    b.Rect(&b.part, id(ID_PART), 12, 40, 40, 160, 160);
    // Layer 7 is drawn over layer 12, so this rectangle would take the click while visible. Hiding
    // its layer, and then the element alone, must each let the click through to the part.
    dl_element* top = b.Rect(&b.other, id(ID_PART, 0, 1), 7, 40, 40, 160, 160);
    b.dl.SetLayerVisible(7, false);
    EXPECT_EQ(b.At(100, 100).owner, &b.part);
    b.dl.SetLayerVisible(7, true);
    b.dl.SetElementVisible(top, false);
    EXPECT_EQ(b.At(100, 100).owner, &b.part);
}

TEST(DisplayHitTest, IncludeListAndExclusion) {
    HitBoard b;
    b.Rect(&b.net, id(ID_NET, 1, 3, 2, 1), 12, 40, 40, 160, 160);
    // Added after the net on the same layer, so the part wins an unfiltered click; a result of the
    // net below therefore proves that the filter worked.
    b.Rect(&b.part, id(ID_PART, 0, 1), 12, 40, 40, 160, 160);
    // Zero fields after the type match anything, so this entry accepts the net selector with
    // subtype 1 and index 3. A nonzero field must be equal, and the type must be equal even when
    // it is zero.
    const id nets[] = {id(ID_NET)};
    EXPECT_EQ(b.At(100, 100, std::nullopt, nullptr, nets).owner, &b.net);
    const id exact[] = {id(ID_NET, 1, 3, 2, 1)};
    EXPECT_EQ(b.At(100, 100, std::nullopt, nullptr, exact).owner, &b.net);
    const id other_index[] = {id(ID_NET, 1, 4)};
    EXPECT_EQ(b.At(100, 100, std::nullopt, nullptr, other_index).owner, nullptr);
    const id type_is_no_wildcard[] = {id(0, 1, 3, 2, 1)};
    EXPECT_EQ(b.At(100, 100, std::nullopt, nullptr, type_is_no_wildcard).owner, nullptr);
    EXPECT_EQ(b.At(100, 100, std::nullopt, nullptr, std::span<const id>()).owner, nullptr);

    // Exclusion needs both the id and the owner to match. When either one differs, as in the two
    // checks after this, the part stays a candidate and wins.
    EXPECT_EQ(b.At(100, 100, id(ID_PART, 0, 1), &b.part).owner, &b.net);
    EXPECT_EQ(b.At(100, 100, id(ID_PART, 0, 1), &b.other).owner, &b.part);
    EXPECT_EQ(b.At(100, 100, id(ID_PART, 0, 2), &b.part).owner, &b.part);
}

TEST(DisplayHitTest, MovedSelectorsAreFoundWhereTheyAreNow) {
    HitBoard b;
    // The setters below change the position after the selector was filed for hit testing, so the
    // lookup has to follow them: the old place must miss and the new one must hit.
    dl_element* s = b.Rect(&b.part, id(ID_PART), 12, 10, 10, 20, 20);
    b.dl.SetElementX(s, X(150));
    b.dl.SetElementY(s, Y(150));
    b.dl.SetElementX2(s, X(190));
    b.dl.SetElementY2(s, Y(190));
    EXPECT_EQ(b.At(15, 15).owner, nullptr);
    EXPECT_EQ(b.At(170, 170).owner, &b.part);
    b.dl.SetElementShape(s, DL_HOLLOW_CIRC);
    // A width of 20 pixels makes a ring of radius 10, and (160, 150) lies right on it.
    b.dl.SetElementWidth(s, L(20));
    EXPECT_EQ(b.At(160, 150).owner, &b.part); // now a ring about (150, 150)
    b.dl.Remove(s);
    EXPECT_EQ(b.At(160, 150).owner, nullptr);
}

TEST(DisplayHitTest, AgreesWithTheRuleOverManyScatteredSelectors) {
    // Rectangles from tiny to board-sized, on two layers and at both signs of the
    // coordinates, at a zoom where a click looks only at nearby cells.
    CDisplayList dl(2540);
    // 2540 nm per pixel at a scale of 2540 is one world unit per pixel.
    dl.SetMapping(QRect(0, 0, 1000, 1000), QRect(0, 0, 1000, 1000), 0, 0, 2540.0, 0, 0);
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> pos(-200000, 200000);
    std::uniform_int_distribution<int> size(1, 4000);
    struct R {
        int x1, y1, x2, y2, layer;
    };
    std::vector<R> rects;
    for (int i = 0; i < 3000; ++i) {
        // Every hundredth rectangle is 300000 wide, to mix a few huge ones with many small ones.
        // Even the farthest edge, 500000 * 2540 = 1.27e9, still fits in an int.
        const int s = i % 100 == 0 ? 300000 : size(gen);
        R r{pos(gen), pos(gen), 0, 0, i % 3 == 0 ? 13 : 12};
        r.x2 = r.x1 + s;
        r.y2 = r.y1 - s / 2;
        rects.push_back(r);
        dl.AddSelector(id(ID_PART, 0, i), nullptr, r.layer, DL_HOLLOW_RECT, true, 0, 0, r.x1 * 2540,
                       r.y1 * 2540, r.x2 * 2540, r.y2 * 2540, 0, 0);
    }
    // Accepts the two bounds in either order, since y2 lies below y1, and leaves the border itself
    // out.
    auto inside = [](int v, int a, int b) { return (a < v && v < b) || (b < v && v < a); };
    std::uniform_int_distribution<int> click(-210000, 210000);
    int hits = 0;
    for (int k = 0; k < 3000; ++k) {
        // The first half of the clicks is random; the second half aims one unit inside a
        // rectangle's top left corner, where small rectangles would seldom be hit by chance.
        const int x = k < 1500 ? click(gen) : rects[k].x1 + 1;
        const int y = k < 1500 ? click(gen) : rects[k].y1 - 1;
        int expected = -1;
        for (int i = 0; i < int(rects.size()); ++i) {
            const R& r = rects[i];
            if (inside(x, r.x1, r.x2) && inside(y, r.y1, r.y2) &&
                (expected < 0 || r.layer <= rects[expected].layer))
                expected = i;
        }
        const HitResult got = dl.HitTest(x * 2540, y * 2540);
        // All owners are null here, so the index in the id tells the rectangles apart; a miss
        // yields the default id with index 0.
        ASSERT_EQ(got.m_id.i, expected < 0 ? 0 : expected) << x << "," << y;
        hits += expected >= 0;
    }
    // The aimed clicks can supply at most 1500 hits, so this also requires some random clicks to
    // land in a rectangle.
    EXPECT_GT(hits, 1500);
}

} // namespace
