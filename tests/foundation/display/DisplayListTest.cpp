/*
 * Checks how a display list stores its elements, apart from painting and hit testing. Lengths go
 * in as nanometres, are divided by the list's scale and kept as whole world units, and the getters
 * multiply them back. The tests then follow elements through adding, filing by layer, removal and
 * reuse of their storage, and check that null elements, foreign elements and bad layers are
 * refused. Layer colours, the drawing order and the highlight layer are covered at the end.
 */
#include "foundation/display/DisplayList.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

// Both ends are the same point, since only x matters to these tests. All lines share one id, so
// tests tell them apart by pointer or by x, and a successful Remove returns id(ID_NET, 1, 2).
dl_element* add_line(CDisplayList& dl, int layer, int x) {
    return dl.Add(id(ID_NET, 1, 2), nullptr, layer, DL_LINE, true, 2540, 0, x, 0, x, 0, 0, 0);
}

TEST(DisplayList, LengthsAreKeptInWorldUnitsTruncated) {
    CDisplayList dl(2540);
    dl_element* a = add_line(dl, 12, 1000);
    // 17785 / 2540 is 7 with 5 left over, so it reads back as 17780; the 1000 above is under one
    // unit and becomes 0.
    dl_element* b = add_line(dl, 12, 2540 * 7 + 5);
    dl_element* c = add_line(dl, 12, -(2540 * 7 + 5));
    EXPECT_EQ(dl.GetElementX(a), 0);
    EXPECT_EQ(dl.GetElementX(b), 2540 * 7);
    // Rounding down would give -8 units, or -20320, instead of -17780.
    EXPECT_EQ(dl.GetElementX(c), -2540 * 7); // toward zero
    EXPECT_EQ(b->x, 7);
    // Setters truncate as adding does: one nanometre short of 4 units is stored as 3.
    dl.SetElementWidth(b, 2540 * 3 + 2539);
    EXPECT_EQ(dl.GetElementWidth(b), 2540 * 3);
    EXPECT_EQ(dl.GetElementLayer(b), 12);
    EXPECT_EQ(b->dlist, &dl);
}

TEST(DisplayList, EveryCoordinateIsTruncatedTowardZeroAtEveryScale) {
    // Powers of two and the largest scale too, where a division by multiplying is nearest
    // to going wrong.
    for (const int scale : {1, 2, 3, 49, 64, 2540, 25400, 1000003, 1 << 30, INT_MAX}) {
        SCOPED_TRACE(scale);
        CDisplayList dl(scale);
        std::vector<int> lengths{INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};
        // Probes one below, at and one above multiples of the scale, where a quotient that is off
        // by one shows up. At scale 2540 the largest multiple, 845000 * 2540 = 2146300000, lies
        // just under INT_MAX; products that do not fit are dropped.
        for (const int k : {0, 1, 2, 7, 1000, 845 * 1000})
            for (const int d : {-1, 0, 1})
                for (const int sign : {-1, 1})
                    if (const std::int64_t length = std::int64_t{k} * scale + d; length <= INT_MAX)
                        lengths.push_back(static_cast<int>(sign * length));
        for (int bit = 0; bit < 31; ++bit)
            for (const int d : {-1, 0, 1})
                for (const int sign : {-1, 1})
                    if ((std::int64_t{1} << bit) + d <= INT_MAX)
                        lengths.push_back(sign * ((1 << bit) + d));
        for (const int v : lengths) {
            // The same value goes into all nine lengths, so one element checks the conversion of
            // every field.
            const dl_element* el =
                dl.Add(id(ID_NET, 1, 2), nullptr, 12, DL_RECT, true, v, v, v, v, v, v, v, v, v);
            ASSERT_NE(el, nullptr);
            // Integer division in C++ truncates toward zero, which makes it the reference here.
            const int expected = static_cast<int>(std::int64_t{v} / scale);
            for (const int world :
                 {el->w, el->holew, el->x, el->y, el->x2, el->y2, el->xc, el->yc, el->radius})
                EXPECT_EQ(world, expected) << v;
        }
    }
}

TEST(DisplayList, SelectorLivesOnLayerZeroWithItsRealLayer) {
    CDisplayList dl(2540);
    int owner = 0;
    dl_element* s = dl.AddSelector(id(ID_PART, 0, 3), &owner, 13, DL_HOLLOW_RECT, true, 0, 0, 0, 0,
                                   25400, 25400, 0, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->layer, 13);
    EXPECT_EQ(s->visibility_layer, 13);
    // The selector is filed under LAY_SELECTION while its layer field keeps 13, so code walking
    // layer 13 does not meet it.
    EXPECT_EQ(dl.GetLayerElements(LAY_SELECTION), std::vector<dl_element*>{s});
    EXPECT_TRUE(dl.GetLayerElements(13).empty());
}

TEST(DisplayList, RemoveRefusesWhatItDoesNotHold) {
    CDisplayList dl(2540), other(2540);
    dl_element* a = add_line(dl, 12, 0);
    dl_element* foreign = add_line(other, 12, 0);
    EXPECT_EQ(dl.Remove(nullptr), id{});
    // An id{} result means that nothing was removed; the other list must still hold its element
    // afterwards.
    EXPECT_EQ(dl.Remove(foreign), id{});
    EXPECT_EQ(other.GetLayerElements(12).size(), 1u);
    dl_element copy = *a; // says the same list and place as the original
    // The copy's own fields look right, so Remove has to compare the address with the element
    // really held at that place.
    EXPECT_EQ(dl.Remove(&copy), id{});
    EXPECT_EQ(dl.GetLayerElements(12).size(), 1u);
    EXPECT_EQ(dl.Remove(a), id(ID_NET, 1, 2));
    EXPECT_TRUE(dl.GetLayerElements(12).empty());
}

TEST(DisplayList, RemovalKeepsTheOrderOfTheOthers) {
    CDisplayList dl(2540);
    std::vector<dl_element*> els;
    for (int i = 0; i < 5; ++i)
        els.push_back(add_line(dl, 7, i * 2540));
    dl.Remove(els[1]);
    dl.Remove(els[3]);
    EXPECT_EQ(dl.GetLayerElements(7), (std::vector<dl_element*>{els[0], els[2], els[4]}));
    // Enough removals for the layer's table to close up; the rest keep their order and can
    // still be removed one by one.
    for (int i = 5; i < 300; ++i)
        els.push_back(add_line(dl, 7, i * 2540));
    // Tracks the expected survivors: the three left from the first five, then every index
    // divisible by 3 from 6 to 297, which makes 101.
    std::vector<dl_element*> kept{els[0], els[2], els[4]};
    for (int i = 5; i < 300; ++i) {
        if (i % 3 == 0)
            kept.push_back(els[std::size_t(i)]);
        else
            dl.Remove(els[std::size_t(i)]);
    }
    EXPECT_EQ(dl.GetLayerElements(7), kept);
    // Takes out every second survivor, 51 of the 101, and leaves 50, which is what 101 / 2 gives.
    // The returned id shows that each element could still be found after the table closed up.
    for (std::size_t k = 0; k < kept.size(); k += 2)
        EXPECT_EQ(dl.Remove(kept[k]), id(ID_NET, 1, 2));
    EXPECT_EQ(dl.GetLayerElements(7).size(), kept.size() / 2);
    dl.RemoveAllFromLayer(7);
    EXPECT_TRUE(dl.GetLayerElements(7).empty());
    add_line(dl, 8, 0);
    // This selector is filed under the selection layer rather than layer 8, so RemoveAll must
    // empty that layer as well.
    dl.AddSelector(id(ID_PART), nullptr, 8, DL_HOLLOW_RECT, true, 0, 0, 0, 0, 1, 1, 0, 0);
    dl.RemoveAll();
    for (int layer = 0; layer < MAX_LAYERS; ++layer)
        EXPECT_TRUE(dl.GetLayerElements(layer).empty());
}

TEST(DisplayList, NewElementsTakeTheRemovedOnesPlacesAndLeaveTheOthersAlone) {
    // More elements than two blocks of the list's storage hold (a block is 2 MiB), on two
    // layers, so that blocks mapped ahead on another thread are taken too.
    CDisplayList dl(1);
    std::vector<dl_element*> on7, on8;
    for (int i = 0; i < 20000; ++i) {
        on7.push_back(add_line(dl, 7, i));
        on8.push_back(add_line(dl, 8, -i));
    }
    std::vector<dl_element*> kept;
    for (std::size_t i = 0; i < on7.size(); ++i) {
        if (i % 2 == 0)
            kept.push_back(on7[i]);
        else
            EXPECT_EQ(dl.Remove(on7[i]), id(ID_NET, 1, 2));
    }
    // Must come before anything new is added: once the place is reused, the old pointer would
    // refer to a live element and Remove would have something to take out.
    EXPECT_EQ(dl.Remove(on7[1]), id{}); // already removed
    dl.RemoveAllFromLayer(8);
    std::vector<dl_element*> added;
    // The removals freed 10000 places on layer 7 and 20000 on layer 8, so 40000 additions use more
    // places than were freed.
    for (int i = 0; i < 40000; ++i)
        added.push_back(add_line(dl, 9, 100000 + i));
    for (std::size_t k = 0; k < kept.size(); ++k)
        ASSERT_EQ(kept[k]->x, int(2 * k));
    EXPECT_EQ(dl.GetLayerElements(7), kept);
    EXPECT_TRUE(dl.GetLayerElements(8).empty());
    EXPECT_EQ(dl.GetLayerElements(9), added);
    for (std::size_t k = 0; k < added.size(); ++k) {
        ASSERT_EQ(added[k]->x, 100000 + int(k));
        // Reused storage must carry the new layer in its filing data, not the one of the element
        // that was there before.
        ASSERT_EQ(added[k]->filing.list_layer, 9);
    }
}
TEST(DisplayList, SettersAndGettersIgnoreNull) {
    CDisplayList dl(2540);
    dl.SetElementX(nullptr, 5);
    dl.SetElementShape(nullptr, DL_CIRC);
    dl.SetElementVisible(nullptr, false);
    dl.SetElementId(nullptr, id(1));
    // A null element reads as zero or as an empty id, and setting a field on it does nothing.
    EXPECT_EQ(dl.GetElementX(nullptr), 0);
    EXPECT_EQ(dl.GetElementId(nullptr), id{});
}

TEST(DisplayList, EveryLayerOperationRefusesLayersOutsideTheTable) {
    CDisplayList dl(2540);
    // -1 and 32 lie just outside the valid range of 0 to 31.
    for (int layer : {-1, 32, 1000}) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(add_line(dl, layer, 0), nullptr);
        // Here the layer itself is valid and only the last argument, the visibility layer, is out
        // of range; the element is refused all the same.
        EXPECT_EQ(dl.Add(id(), nullptr, 12, DL_LINE, true, 0, 0, 0, 0, 0, 0, 0, 0, 0, layer),
                  nullptr);
        EXPECT_EQ(dl.AddSelector(id(), nullptr, layer, DL_LINE, true, 0, 0, 0, 0, 0, 0, 0, 0),
                  nullptr);
        EXPECT_FALSE(dl.SetLayerColor(layer, Qt::red));
        // Reading a bad layer gives fixed answers: white, not visible, and position -1.
        EXPECT_EQ(dl.GetLayerColor(layer), QColor(Qt::white));
        dl.SetLayerVisible(layer, true);
        EXPECT_FALSE(dl.GetLayerVisible(layer));
        EXPECT_EQ(dl.GetLayerDrawPosition(layer), -1);
        dl.RemoveAllFromLayer(layer);
    }
    // 31 is the last valid layer, so the limit does not cut off one too many.
    EXPECT_TRUE(dl.SetLayerColor(31, Qt::red));
    EXPECT_EQ(dl.GetLayerColor(31), QColor(Qt::red));
}

TEST(DisplayList, NewListHasDefaultColoursAndIdentityOrder) {
    CDisplayList dl(2540);
    EXPECT_EQ(dl.GetLayerColor(0), QColor(0, 0, 0));
    EXPECT_EQ(dl.GetLayerColor(5), QColor(59, 127, 0));
    EXPECT_EQ(dl.GetLayerColor(13), QColor(51, 125, 63));
    // Red is layer * 63, green is layer / 4 * 127 and blue is layer / 8 * 63, each modulo 256.
    // Layer 31 gives (161, 121, 189), and the three colours above fit the same rule.
    EXPECT_EQ(dl.GetLayerColor(31), QColor((31 * 63) % 256, (7 * 127) % 256, (3 * 63) % 256));
    for (int layer = 0; layer < MAX_LAYERS; ++layer)
        EXPECT_EQ(dl.GetLayerDrawPosition(layer), layer);
}

TEST(DisplayList, DrawingOrderMustHoldEveryLayerOnce) {
    CDisplayList dl(2540);
    std::array<int, MAX_LAYERS> order = dl.GetDrawingOrder();
    std::swap(order[12], order[14]);
    ASSERT_TRUE(dl.SetDrawingOrder(order));
    // order[12] now holds 14, so layer 14 has position 12: the array maps positions to layers, and
    // this getter does the reverse.
    EXPECT_EQ(dl.GetLayerDrawPosition(14), 12);
    EXPECT_EQ(dl.GetLayerDrawPosition(12), 14);
    std::array<int, MAX_LAYERS> twice = order;
    // Layer 14 now appears at positions 12 and 13, and layer 13 is missing.
    twice[13] = twice[12];
    EXPECT_FALSE(dl.SetDrawingOrder(twice));
    std::array<int, MAX_LAYERS> outside = order;
    outside[0] = 32;
    EXPECT_FALSE(dl.SetDrawingOrder(outside));
    // A refused order must leave the last accepted one in force, not a partly copied one.
    EXPECT_EQ(dl.GetDrawingOrder(), order);
}

TEST(DisplayList, HighlightFillsAndCancelClearsLayerThree) {
    CDisplayList dl(2540);
    EXPECT_EQ(dl.Highlight(DL_HOLLOW_RECT, 2540, 5080, 7620, 10160, 0, 12), 0);
    dl.Highlight(DL_LINE, 0, 0, 2540, 0, 2540);
    auto els = dl.GetLayerElements(LAY_HILITE);
    ASSERT_EQ(els.size(), 2u);
    EXPECT_EQ(els[0]->gtype, DL_HOLLOW_RECT);
    EXPECT_EQ(els[0]->m_id, id{});
    EXPECT_EQ(els[0]->ptr, nullptr);
    // The highlight is listed under LAY_HILITE, but its visibility follows layer 12, the last
    // argument above.
    EXPECT_EQ(els[0]->visibility_layer, 12);
    // Highlight takes no separate centre; the first point is used for it too.
    EXPECT_EQ(dl.GetElementXc(els[0]), 2540);
    EXPECT_EQ(dl.GetElementYc(els[0]), 5080);
    EXPECT_EQ(dl.CancelHighlight(), 0);
    EXPECT_TRUE(dl.GetLayerElements(LAY_HILITE).empty());
}

} // namespace
