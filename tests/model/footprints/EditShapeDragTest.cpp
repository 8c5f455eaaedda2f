#include "model/footprints/EditShape.h"

#include "model/footprints/PlaceholderFont.h"

#include "foundation/display/DisplayList.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr Length MIL = NM_PER_MIL;

/// A footprint of two through-hole pins, a surface-mount pin without a selector, both
/// placeholders, the centroid and two adhesive spots, drawn on a list mapped onto a 200 by
/// 200 pixel image at one mil a pixel with the footprint origin in the middle.
struct Editing : ::testing::Test {
    static constexpr int SIZE = 200;
    PlaceholderFont test_font;
    CDisplayList dl{1};
    CEditShape fp;

    Editing() {
        dl.SetMapping(QRect(0, 0, SIZE, SIZE), QRect(0, 0, SIZE, SIZE), 0, 0, MIL, -100 * MIL,
                      -100 * MIL);
        for (int layer = 0; layer < MAX_LAYERS; ++layer)
            dl.SetLayerColor(layer, QColor(255, 255, 255));
        for (int i = 0; i < 2; ++i) {
            padstack& ps = fp.pins.emplace_back();
            ps.x = i * 50 * MIL;
            ps.hole = 20 * MIL;
            ps.top = ps.bottom = ps.inner = pad{PadShape::ROUND, 0, 0, 40 * MIL};
            ps.top_mask = pad{PadShape::ROUND, 0, 0, 44 * MIL};
        }
        fp.pins.emplace_back(); // neither pads nor hole
        fp.adhesive_spots = {glue{GluePosition::Set, 20 * MIL, 0, 30 * MIL},
                             glue{GluePosition::Set, 0, 0, -30 * MIL}};
        fp.ref_text = TextPlacement{20 * MIL, -80 * MIL, 60 * MIL, 0, MIL};
        fp.value_text = TextPlacement{20 * MIL, -80 * MIL, -80 * MIL, 0, MIL};
        fp.Draw(dl, *test_font.font);
    }

    /// Whether each element of the list is visible, by element.
    std::map<const dl_element*, bool> Visibility() const {
        std::map<const dl_element*, bool> out;
        for (int layer = 0; layer < MAX_LAYERS; ++layer)
            for (const dl_element* el : dl.GetLayerElements(layer))
                out[el] = el->visible;
        return out;
    }

    std::vector<const dl_element*> Hidden() const {
        std::vector<const dl_element*> out;
        for (const auto& [el, visible] : Visibility())
            if (!visible)
                out.push_back(el);
        return out;
    }

    std::vector<dl_element*> Highlights() const { return dl.GetLayerElements(FP_HILITE); }

    QImage DragImage() const {
        QImage img(SIZE, SIZE, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        dl.DrawDragImage(p);
        return img;
    }
};

/// Whether the drag lines (white) pass within a pixel of footprint point (x, y) mils; the
/// dotted grey cross-hair through the drag origin does not count.
bool lit(const QImage& img, int x_mil, int y_mil) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (img.pixelColor(100 + x_mil + dx, 100 - y_mil + dy) == QColor(255, 255, 255))
                return true;
    return false;
}

QImage blank() {
    QImage img(Editing::SIZE, Editing::SIZE, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

TEST_F(Editing, HighlightsOutlineTheItemsSelector) {
    struct Case {
        std::string item;
        std::function<void()> highlight;
        const dl_element* selector;
        int shape;
    };
    const std::vector<Case> cases{
        {"pad", [&] { fp.HighlightPad(1); }, fp.GetPinElements(1).selector, DL_RECT_X},
        {"centroid", [&] { fp.HighlightCentroid(); }, fp.GetCentroidSelector(), DL_HOLLOW_RECT},
        {"reference", [&] { fp.HighlightRefText(); }, fp.GetRefElements().selector, DL_HOLLOW_RECT},
        {"value", [&] { fp.HighlightValueText(); }, fp.GetValueElements().selector, DL_HOLLOW_RECT},
        {"glue", [&] { fp.HighlightGlue(1); }, fp.GetGlueElements(1).selector, DL_HOLLOW_RECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        dl.CancelHighlight();
        c.highlight();
        const auto hi = Highlights();
        ASSERT_EQ(hi.size(), 1u);
        EXPECT_EQ(hi[0]->gtype, c.shape);
        EXPECT_EQ(hi[0]->w, 1);
        EXPECT_EQ(hi[0]->x, c.selector->x);
        EXPECT_EQ(hi[0]->y, c.selector->y);
        EXPECT_EQ(hi[0]->x2, c.selector->x2);
        EXPECT_EQ(hi[0]->y2, c.selector->y2);
    }

    // Nothing to outline: a pin without pads and hole, a value of size 0.
    dl.CancelHighlight();
    fp.HighlightPad(2);
    fp.value_text.size = 0;
    fp.Draw(dl, *test_font.font);
    fp.HighlightValueText();
    EXPECT_TRUE(Highlights().empty());
    EXPECT_THROW(fp.HighlightPad(3), std::out_of_range);
    EXPECT_THROW(fp.HighlightGlue(2), std::out_of_range);
}

TEST_F(Editing, DragsHideTheirItemAndCancelsRestoreTheList) {
    struct Case {
        std::string item;
        std::function<bool()> start;
        std::function<void()> cancel;
        std::vector<const dl_element*> hidden;
    };
    const PinElements& p0 = fp.GetPinElements(0);
    const PinElements& p1 = fp.GetPinElements(1);
    auto strokes = [](const PlaceholderElements& t) {
        return std::vector<const dl_element*>(t.strokes.begin(), t.strokes.end());
    };
    const std::vector<Case> cases{
        // Copper and hole of the row; the mask pads stay.
        {"pad row",
         [&] { return fp.StartDraggingPadRow(0, 2); },
         [&] {
             fp.CancelDraggingPad(0);
             fp.CancelDraggingPad(1);
         },
         {p0.hole, p0.top, p0.inner, p0.bottom, p1.hole, p1.top, p1.inner, p1.bottom}},
        {"reference", [&] { return fp.StartDraggingRefText(); },
         [&] { fp.CancelDraggingRefText(); }, strokes(fp.GetRefElements())},
        {"value", [&] { return fp.StartDraggingValueText(); },
         [&] { fp.CancelDraggingValueText(); }, strokes(fp.GetValueElements())},
        {"glue",
         [&] { return fp.StartDraggingGlue(1); },
         [&] { fp.CancelDraggingGlue(1); },
         {fp.GetGlueElements(1).spot}},
        {"centroid",
         [&] { return fp.StartDraggingCentroid(); },
         [&] { fp.CancelDraggingCentroid(); },
         {fp.GetCentroidElement()}},
    };
    const auto before = Visibility();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        fp.HighlightCentroid();
        ASSERT_TRUE(c.start());
        auto expected = c.hidden;
        std::ranges::sort(expected);
        EXPECT_EQ(Hidden(), expected);
        EXPECT_TRUE(Highlights().empty());
        EXPECT_NE(DragImage(), blank());
        c.cancel();
        EXPECT_EQ(Visibility(), before);
        EXPECT_EQ(dl.GetDragMode(), DRAG_LINES);
    }
}

TEST_F(Editing, DragsThatCannotStart) {
    const auto before = Visibility();
    EXPECT_FALSE(fp.StartDraggingPadRow(0, 0));
    EXPECT_THROW(fp.StartDraggingPadRow(1, 3), std::out_of_range);
    EXPECT_THROW(fp.StartDraggingGlue(2), std::out_of_range);
    fp.value_text.size = 0;
    fp.Draw(dl, *test_font.font);
    EXPECT_FALSE(fp.StartDraggingValueText());
    EXPECT_EQ(Visibility().size(), before.size() - 11); // the value's strokes and selector
    EXPECT_TRUE(Hidden().empty());
    fp.Undraw();
    EXPECT_FALSE(fp.StartDraggingCentroid());
    EXPECT_FALSE(fp.StartDraggingRefText());
}

TEST_F(Editing, CentroidDragShowsTheAxisOfTheDrawnMark) {
    // The axis is 40 mil long along the counter-clockwise angle; 30 mil out it has left the
    // 20 mil square.
    const std::vector<std::pair<int, QPoint>> cases{
        {0, {1, 0}}, {90, {0, 1}}, {180, {-1, 0}}, {270, {0, -1}}};
    for (const auto& [angle, dir] : cases) {
        SCOPED_TRACE(angle);
        fp.centroid.angle = angle;
        fp.Draw(dl, *test_font.font);
        const dl_element* mark = fp.GetCentroidElement();
        EXPECT_EQ(QPoint(mark->x2 - mark->x, mark->y2 - mark->y), dir * 40 * MIL);
        ASSERT_TRUE(fp.StartDraggingCentroid());
        const QImage img = DragImage();
        EXPECT_TRUE(lit(img, 30 * dir.x(), 30 * dir.y()));
        EXPECT_FALSE(lit(img, -30 * dir.x(), -30 * dir.y()));
        EXPECT_TRUE(lit(img, 20, 10)); // the square's right side
        fp.CancelDraggingCentroid();
    }
}

TEST_F(Editing, DragRectanglesFramePadsAndSpots) {
    // Pins 0 and 1 (40 mil pads at x 0 and 50 mil): the box from -20 to 70 mil, -20 to 20.
    ASSERT_TRUE(fp.StartDraggingPadRow(0, 2));
    QImage img = DragImage();
    EXPECT_TRUE(lit(img, 70, 0));
    EXPECT_TRUE(lit(img, -20, 0));
    EXPECT_TRUE(lit(img, 30, 20));
    EXPECT_FALSE(lit(img, 75, 0));
    fp.CancelDraggingPad(0);

    // A spot of width 0 drags as a 15 mil square about it.
    ASSERT_TRUE(fp.StartDraggingGlue(1));
    img = DragImage();
    EXPECT_TRUE(lit(img, 7, -30));
    EXPECT_TRUE(lit(img, 0, -37));
    EXPECT_FALSE(lit(img, 10, -30));
    fp.CancelDraggingGlue(1);
}

} // namespace
