// A real board read from its file is painted through the layers' index exactly as a walk over
// every element paints it, over random windows from one world unit a pixel to the whole board.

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

} // namespace
