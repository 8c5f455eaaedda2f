// What the view shows after a change of the selection: the highlight is painted over the
// kept board image, and the picture is the one a full repaint gives; a board that changed
// is painted afresh whatever the caller said.

#include "board_editor/BoardViewFixture.h"

#include "foundation/display/DisplayList.h"

#include <QTest>

#include <cmath>
#include <functional>

namespace {

constexpr Length MM = 1000000;

class BoardViewHighlightTest : public BoardViewTest {
protected:
    /// The clicks board: outline 0,0 to 50,30 mm; R1 at (10,10) joined by N1 through a via
    /// at (20,10) to R2 at (30,10), an area of N1 at 2,25 to 8,28, "HELLO" at 25,20.
    void OpenClicks() {
        ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/clicks.cvp"));
        prompter.messages.clear();
    }

    /// The client pixel of a board point (mm).
    QPoint Px(double x_mm, double y_mm) const {
        const ViewMapping& m = view->Mapping();
        const QRect area = view->DrawingRect();
        const double x = area.left() + (x_mm * MM - m.org_x) / m.nm_per_pixel;
        const double y = area.top() + area.height() - (y_mm * MM - m.org_y) / m.nm_per_pixel;
        return QPoint(int(std::lround(x)), int(std::lround(y)));
    }

    /// What the screen shows: the paint event's picture.
    QImage Shown() { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    /// Runs `change`, then checks that the next paint painted the board afresh `repaints`
    /// times and shows what a full repaint shows; returns that picture.
    QImage ShownAfter(const std::function<void()>& change, int repaints) {
        const int before = view->BoardPaintCount();
        change();
        const QImage shown = Shown();
        EXPECT_EQ(view->BoardPaintCount() - before, repaints);
        EXPECT_TRUE(shown == Grab());
        return shown;
    }
};

TEST_F(BoardViewHighlightTest, ASelectionClickPaintsOnlyTheHighlightAndShowsAFullRepaint) {
    OpenClicks();
    struct Case {
        const char* what;
        double x, y;
        bool highlight_box; ///< checked: a selected net dims the other copper
        int repaints;       ///< of the board under the highlight
    };
    const Case cases[] = {
        {"part", 10, 10.3, false, 0},
        {"segment", 15, 10, false, 0},
        {"area corner", 8, 28, false, 0},
        {"text", 25.3, 20.4, false, 0},
        {"nothing", 35, 25, false, 0},
        // With the box checked a selected net stays bright and the other copper dims: the
        // board itself changes, but not between items of the same net.
        {"part, box checked", 9.2, 10, true, 0},
        {"its pad of no net", 9.2, 10, true, 0},
        {"a segment of N1", 15, 10, true, 1},
        {"the via of N1", 20, 10, true, 0},
        {"nothing, box checked", 35, 25, true, 1},
    };
    QImage last = Shown();
    bool box = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.highlight_box != box) {
            box = c.highlight_box;
            view->SetHighlightBoxChecked(box);
            last = Shown();
        }
        const QImage shown = ShownAfter(
            [&] { QTest::mouseClick(view.get(), Qt::LeftButton, {}, Px(c.x, c.y)); }, c.repaints);
        EXPECT_FALSE(shown == last); // the highlight is seen to move
        last = shown;
    }
}

TEST_F(BoardViewHighlightTest, ABoardChangedBehindAHighlightOnlyRepaintIsPaintedAfresh) {
    OpenClicks();
    CDisplayList& dlist = *view->DisplayList();
    Shown();
    // A copper element moved through the list: its revision tells the view.
    ShownAfter(
        [&] {
            dl_element* el = dlist.GetLayerElements(LAY_TOP_COPPER).front();
            dlist.SetElementX(el, dlist.GetElementX(el) + 2 * MM);
            view->InvalidateHighlight();
        },
        1);
    // The highlight layer and the never painted selection layer leave the board as it is.
    ShownAfter(
        [&] {
            dlist.Highlight(DL_HOLLOW_RECT, 5 * MM, 5 * MM, 15 * MM, 15 * MM, 0);
            dl_element* sel = dlist.GetLayerElements(LAY_SELECTION).front();
            dlist.SetElementX(sel, dlist.GetElementX(sel) + MM);
            view->InvalidateHighlight();
        },
        0);
    // A layer hidden, then the highlight drawn under the copper: the layers drawn after the
    // highlight go over it, as a full repaint draws them.
    ShownAfter(
        [&] {
            dlist.SetLayerVisible(LAY_SILK_TOP, false);
            view->InvalidateHighlight();
        },
        1);
    std::array<int, MAX_LAYERS> order = dlist.GetDrawingOrder();
    std::swap(order[std::size_t(dlist.GetLayerDrawPosition(LAY_HILITE))],
              order[std::size_t(dlist.GetLayerDrawPosition(LAY_BOTTOM_COPPER))]);
    ASSERT_TRUE(dlist.SetDrawingOrder(order));
    ShownAfter([&] { QTest::mouseClick(view.get(), Qt::LeftButton, {}, Px(15, 10)); }, 1);
    ShownAfter([&] { QTest::mouseClick(view.get(), Qt::LeftButton, {}, Px(10, 10.3)); }, 0);
    // A pane alone is painted into the kept image.
    ShownAfter(
        [&] {
            view->State().m_selMaskBits ^= 1;
            view->State().m_leftPaneInvalid = true;
            view->InvalidatePanes();
        },
        0);
}

} // namespace
