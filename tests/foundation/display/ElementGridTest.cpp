// The layers' index never changes what is painted: over random windows, the elements that a
// paint draws are exactly those a walk over the whole layer finds, in the same order, also
// after elements moved, changed shape or width, or were removed; and each element is filed
// under the cells its box meets, on either side of a cell's edge.

#include "foundation/display/ElementGrid.h"
#include "foundation/display/DisplayList.h"

#include "support/PaintedElements.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace {

/// Half the side of the board, in nanometres: 400 mm.
constexpr int EXTENT = 400000000;
constexpr std::array<int, 4> LAYERS{LAY_SILK_TOP, LAY_PAD_THRU, LAY_TOP_COPPER, LAY_BOTTOM_COPPER};
/// Every shape, an unknown one among them (16), which is never painted.
constexpr std::array<int, 23> SHAPES{DL_NONE,
                                     DL_LINE,
                                     DL_CIRC,
                                     DL_DONUT,
                                     DL_SQUARE,
                                     DL_RECT,
                                     DL_RRECT,
                                     DL_OVAL,
                                     DL_OCTAGON,
                                     DL_HOLE,
                                     DL_HOLLOW_CIRC,
                                     DL_HOLLOW_RECT,
                                     DL_HOLLOW_RRECT,
                                     DL_HOLLOW_OVAL,
                                     DL_HOLLOW_OCTAGON,
                                     DL_RECT_X,
                                     16,
                                     DL_ARC_CW,
                                     DL_ARC_CCW,
                                     DL_CURVE_CW,
                                     DL_CURVE_CCW,
                                     DL_CENTROID,
                                     DL_X};

class RandomBoard {
public:
    explicit RandomBoard(unsigned seed) : random(seed) {}

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

    /// Mostly short items as a board has them, now and then one across the whole board.
    int Reach() {
        return Pick(0, 9) == 0 ? Pick(-2 * EXTENT / 3, 2 * EXTENT / 3) : Pick(-5000000, 5000000);
    }

    void AddElement() {
        const int x = Pick(-EXTENT, EXTENT), y = Pick(-EXTENT, EXTENT);
        const int shape = SHAPES[std::size_t(Pick(0, int(SHAPES.size()) - 1))];
        const int layer = LAYERS[std::size_t(Pick(0, int(LAYERS.size()) - 1))];
        const int visibility = Pick(0, 7) == 0 ? LAY_SILK_BOTTOM : 0;
        const int width = Pick(0, 7) == 0 ? -Pick(0, 2000000) : Pick(0, 3000000);
        dl_element* el =
            dl.Add(id(ID_NET, 1, 2), nullptr, layer, shape, Pick(0, 9) != 0, width, width / 2, x, y,
                   x + Reach(), y + Reach(), x, y, 100000, visibility);
        ASSERT_NE(el, nullptr);
        elements.push_back(el);
    }

    /// Moves, reshapes, widens or removes a random element through the list's setters.
    void Edit() {
        const std::size_t k = std::size_t(Pick(0, int(elements.size()) - 1));
        dl_element* el = elements[k];
        switch (Pick(0, 6)) {
        case 0:
            dl.SetElementX(el, Pick(-EXTENT, EXTENT));
            break;
        case 1:
            dl.SetElementY(el, Pick(-EXTENT, EXTENT));
            break;
        case 2:
            dl.SetElementX2(el, dl.GetElementX(el) + Reach());
            break;
        case 3:
            dl.SetElementY2(el, dl.GetElementY(el) + Reach());
            break;
        case 4:
            dl.SetElementWidth(el, Pick(-1000000, 20000000));
            break;
        case 5:
            dl.SetElementShape(el, SHAPES[std::size_t(Pick(0, int(SHAPES.size()) - 1))]);
            break;
        default:
            dl.Remove(el);
            elements.erase(elements.begin() + std::ptrdiff_t(k));
            break;
        }
    }

    void ExpectPaintedAsByFullScan(int windows) {
        for (int w = 0; w < windows; ++w) {
            painted_elements::MapRandomWindow(dl, random, EXTENT);
            for (int layer : LAYERS) {
                const std::vector<const dl_element*> painted = dl.GetPaintedElements(layer);
                ASSERT_EQ(painted, painted_elements::ByFullScan(dl, layer))
                    << "window " << w << " layer " << layer << " at " << dl.GetWorldPerPixel()
                    << " units a pixel";
                shown += painted.size();
            }
        }
    }

    CDisplayList dl{2540};
    std::mt19937 random;
    std::vector<dl_element*> elements;
    std::size_t shown = 0;
};

TEST(ElementGrid, PaintDrawsWhatAFullScanFindsInRandomWindows) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RandomBoard board(seed);
        board.dl.SetLayerVisible(LAY_SILK_BOTTOM, false);
        for (int i = 0; i < 4000; ++i)
            board.AddElement();
        board.ExpectPaintedAsByFullScan(150);
        for (int i = 0; i < 3000; ++i)
            board.Edit();
        board.ExpectPaintedAsByFullScan(150);
        board.dl.RemoveAllFromLayer(LAY_TOP_COPPER);
        board.elements.clear(); // some of them are gone
        for (int i = 0; i < 500; ++i)
            board.AddElement();
        board.ExpectPaintedAsByFullScan(50);
        EXPECT_GT(board.shown, 0u); // the windows did show something
    }
}

TEST(ElementGrid, ElementsPiledUnderTheSameCellsComeOutInAnyOrder) {
    // A long text whose strokes pile up, or many traces across one corner of the cells: taking
    // one element out moves another within each of its cells, which must still be found.
    constexpr int CELL = 10160000; // a side of the paint index's cells
    std::mt19937 random(7);
    CDisplayList dl{2540};
    std::vector<dl_element*> pile;
    for (int i = 0; i < 3000; ++i) {
        const int kind = i % 7;
        // In the middle of one cell, across the corner of four, or across a hundred.
        const int x = kind == 0 ? CELL / 2 : CELL - 25400;
        const int reach = kind == 0 ? 0 : kind == 6 ? 10 * CELL : 50800;
        pile.push_back(dl.Add(id(ID_NET, 1, i), nullptr, LAY_TOP_COPPER, DL_LINE, true, 2540, 0, x,
                              x, x + reach, x + reach, 0, 0));
    }
    const auto expect_painted_as_by_full_scan = [&](const char* after) {
        for (int w = 0; w < 60; ++w) {
            painted_elements::MapRandomWindow(dl, random, 3 * CELL);
            ASSERT_EQ(dl.GetPaintedElements(LAY_TOP_COPPER),
                      painted_elements::ByFullScan(dl, LAY_TOP_COPPER))
                << after << ", window " << w;
        }
    };
    const auto remove = [&](std::size_t k) {
        dl.Remove(pile[k]);
        pile.erase(pile.begin() + std::ptrdiff_t(k));
    };
    for (std::size_t k = 0; k < pile.size(); k += 2)
        remove(k); // every other one, oldest first
    expect_painted_as_by_full_scan("every other one removed");
    for (int i = 0; i < 500; ++i)
        remove(pile.size() - 1); // newest first
    expect_painted_as_by_full_scan("the newest removed");
    for (int i = 0; i < 500; ++i)
        dl.SetElementX2(pile[std::size_t(i)], CELL + i); // moved within their cells
    while (pile.size() > 20)
        remove(std::uniform_int_distribution<std::size_t>(0, pile.size() - 1)(random));
    expect_painted_as_by_full_scan("moved and removed at random");
}

} // namespace

namespace {

/// A mark at (x, y), filed by the box of its point.
std::optional<ElementBox> point_box(const dl_element& el) {
    return ElementBox{el.x, el.y, el.x, el.y};
}

} // namespace

TEST(ElementGrid, PointsOnAndBesideCellEdgesAreFiledInTheCellTheirFloorNames) {
    // A point exactly on an edge belongs to the cell above it, on either side of zero; a query
    // of one point finds the elements of its cell and only those.
    for (const int cell : {1, 3, 49, 1000, 4000, 65537}) {
        SCOPED_TRACE(cell);
        ElementGrid grid(cell, point_box);
        std::vector<std::int64_t> coordinates;
        for (std::int64_t k = -3; k <= 3; ++k)
            for (std::int64_t d = -1; d <= 1; ++d)
                coordinates.push_back(k * cell + d);
        std::vector<dl_element> elements(coordinates.size());
        for (std::size_t i = 0; i < coordinates.size(); ++i) {
            elements[i].x = std::int32_t(coordinates[i]);
            elements[i].y = std::int32_t(coordinates[coordinates.size() - 1 - i]);
            elements[i].filing.seq = i;
            grid.Insert(&elements[i]);
        }
        const auto cell_of = [&](std::int64_t v) {
            return static_cast<std::int64_t>(std::floor(double(v) / cell));
        };
        for (const dl_element& at : elements) {
            std::vector<const dl_element*> expected;
            for (const dl_element& el : elements)
                if (cell_of(el.x) == cell_of(at.x) && cell_of(el.y) == cell_of(at.y))
                    expected.push_back(&el);
            EXPECT_EQ(grid.Query(ElementBox{at.x, at.y, at.x, at.y}, 1), expected)
                << "at " << at.x << ", " << at.y;
        }
        // Far beyond any coordinate a query still names the right cell: none holds anything.
        const std::int64_t beyond = std::int64_t{1} << 50;
        EXPECT_EQ(grid.Query(ElementBox{beyond, -beyond, beyond, -beyond}, 1),
                  std::vector<const dl_element*>{});
    }
}
