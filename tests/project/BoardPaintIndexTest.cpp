// A real board read from its file is painted through the layers' index exactly as a walk over
// every element paints it, over random windows from one world unit a pixel to the whole board;
// and its selection elements, filed together once the board is read, are hit as they are once
// filed again one by one.

#include "ProjectFixture.h"

#include "support/PaintedElements.h"

namespace {

TEST_F(ProjectFileTest, IndexedPaintDrawsWhatAFullScanFindsOnARealBoard) {
    OpenCopy("every_line.cvp");
    CDisplayList& dl = doc.BoardDisplayList();
    std::mt19937 random(7);
    std::size_t shown = 0;
    for (int w = 0; w < 400; ++w) {
        // The board lies within 50 mm of the origin.
        painted_elements::MapRandomWindow(dl, random, 50000000);
        for (int layer = LAY_BACKGND; layer < MAX_LAYERS; ++layer) {
            const std::vector<const dl_element*> painted = dl.GetPaintedElements(layer);
            ASSERT_EQ(painted, painted_elements::ByFullScan(dl, layer))
                << "window " << w << " layer " << layer;
            shown += painted.size();
        }
    }
    EXPECT_GT(shown, 0u);
}

TEST_F(ProjectFileTest, AReadBoardIsHitAsWhenItsSelectorsAreFiledOneByOne) {
    OpenCopy("every_line.cvp");
    CDisplayList& dl = doc.BoardDisplayList();
    const std::vector<dl_element*> selectors = dl.GetLayerElements(LAY_SELECTION);
    ASSERT_GT(selectors.size(), 50u);
    // At both ends and the middle of every selector, and a little beside them.
    std::vector<Point> points;
    for (const dl_element* el : selectors) {
        const int x = dl.GetElementX(el), y = dl.GetElementY(el);
        const int x2 = dl.GetElementX2(el), y2 = dl.GetElementY2(el);
        for (const Point& p : {Point{x, y}, Point{x2, y2}, Point{x / 2 + x2 / 2, y / 2 + y2 / 2}})
            for (const int d : {0, 25400, -127000})
                points.push_back(Point{p.x + d, p.y - d});
    }
    const auto hits = [&] {
        std::vector<std::string> out;
        std::size_t found = 0;
        for (const Point& p : points) {
            const HitResult hit = dl.HitTest(p.x, p.y);
            found += hit.owner != nullptr;
            out.push_back(fmt::format("{} {}: {} {} {} {} {} on {} of {}", p.x, p.y, hit.m_id.type,
                                      hit.m_id.st, hit.m_id.i, hit.m_id.sst, hit.m_id.ii, hit.layer,
                                      fmt::ptr(hit.owner)));
        }
        EXPECT_GT(found, points.size() / 4);
        return out;
    };
    const std::vector<std::string> read = hits();
    for (dl_element* el : selectors)
        dl.SetElementX(el, dl.GetElementX(el)); // taken out of the index and filed again
    EXPECT_EQ(read, hits());
}

} // namespace
