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
#include <unordered_map>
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

namespace {

/// A stroke from (x, y) to (x2, y2), filed by its box; a negative width is never to be found.
std::optional<ElementBox> stroke_box(const dl_element& el) {
    if (el.w < 0)
        return std::nullopt;
    return ElementBox{std::min(el.x, el.x2), std::min(el.y, el.y2), std::max(el.x, el.x2),
                      std::max(el.y, el.y2)};
}

/// The same strokes in two indexes, one filed by Insert one by one, the other in bulk.
class OneByOneAndBulk {
public:
    static constexpr int CELL = 10;

    explicit OneByOneAndBulk(unsigned seed) : random(seed) {
        for (std::size_t k = 0; k < one.size(); ++k) {
            Place(k);
            one[k].filing.seq = bulk[k].filing.seq = k;
        }
    }

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

    /// A point, a stroke over a few cells, over more cells than an element is filed under,
    /// or one never to be found.
    void Place(std::size_t k) {
        const int x = Pick(-300, 300), y = Pick(-300, 300);
        const int kind = Pick(0, 9);
        const int reach = kind < 5 ? 0 : kind < 8 ? Pick(1, 3 * CELL) : 12 * CELL;
        for (dl_element* el : {&one[k], &bulk[k]}) {
            el->x = x;
            el->y = y;
            el->x2 = x + reach;
            el->y2 = y - reach;
            el->w = kind == 9 ? -1 : 0;
        }
    }

    /// Files elements first .. last - 1 that neither index holds: one by one in the one,
    /// in bulk in `shares` shares in the other, filled in an order of their own.
    void File(std::size_t first, std::size_t last, std::size_t shares) {
        std::vector<dl_element*> coming;
        for (std::size_t k = first; k < last; ++k) {
            if (bulk[k].filing.filed) {
                coming.push_back(&bulk[k]); // filed already: left where it is
            } else if (k % 7 == 3) {
                coming.push_back(nullptr); // an empty slot of a layer's table
            } else {
                one_grid.Insert(&one[k]);
                coming.push_back(&bulk[k]);
            }
        }
        bulk_grid.PrepareBulk(coming, shares);
        ASSERT_LE(bulk_grid.BulkShares(), std::max<std::size_t>(shares, 1));
        for (std::size_t s = bulk_grid.BulkShares(); s-- > 0;)
            bulk_grid.FillBulkShare(s);
    }

    void Erase(std::size_t k) {
        one_grid.Erase(&one[k]);
        bulk_grid.Erase(&bulk[k]);
    }

    void ExpectSameAnswers(int queries) {
        ASSERT_EQ(bulk_grid.OccupiedCells(), one_grid.OccupiedCells());
        for (int q = 0; q < queries; ++q) {
            const int x = Pick(-350, 350), y = Pick(-350, 350);
            const ElementBox box{x, y, x + Pick(0, 200), y + Pick(0, 200)};
            ASSERT_EQ(Named(bulk_grid.Query(box, 1000), bulk),
                      Named(one_grid.Query(box, 1000), one))
                << "query at " << x << ", " << y;
        }
    }

    /// The answer by the elements' numbers, the same for both sets of elements.
    static std::optional<std::vector<std::size_t>>
    Named(const std::optional<std::vector<const dl_element*>>& found,
          const std::vector<dl_element>& set) {
        if (!found)
            return std::nullopt;
        std::vector<std::size_t> numbers;
        for (const dl_element* el : *found)
            numbers.push_back(std::size_t(el - set.data()));
        return numbers;
    }

    std::mt19937 random;
    std::vector<dl_element> one = std::vector<dl_element>(600), bulk = one;
    ElementGrid one_grid{CELL, stroke_box}, bulk_grid{CELL, stroke_box};
};

} // namespace

TEST(ElementGrid, ElementsFiledInBulkAreFoundAsIfFiledOneByOne) {
    // Each row files some elements one by one first (an index already in use), the rest in
    // bulk in so many shares; then elements are taken out and filed again, in bulk or one by
    // one, which must find their places in the cells that the bulk filled.
    struct Row {
        const char* name;
        std::size_t before;
        std::size_t shares;
    };
    const std::vector<Row> rows{
        {"an empty index, one share", 0, 1}, {"an empty index, a few shares", 0, 3},
        {"more shares than rows", 0, 500},   {"no share asked for", 0, 0},
        {"an index in use", 250, 4},
    };
    for (const Row& row : rows) {
        for (unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(::testing::Message() << row.name << ", seed " << seed);
            OneByOneAndBulk grids(seed);
            for (std::size_t k = 0; k < row.before; ++k) {
                grids.one_grid.Insert(&grids.one[k]);
                grids.bulk_grid.Insert(&grids.bulk[k]);
            }
            grids.File(row.before, grids.one.size(), row.shares);
            grids.ExpectSameAnswers(100);
            for (std::size_t k = 0; k < grids.one.size(); k += 3)
                grids.Erase(k);
            grids.ExpectSameAnswers(50);
            for (std::size_t k = 0; k < grids.one.size(); k += 6)
                grids.Place(k); // moved while out of the index
            grids.File(0, grids.one.size(), row.shares);
            grids.ExpectSameAnswers(50);
            for (std::size_t k = 1; k < grids.one.size(); k += 4) {
                grids.Erase(k);
                grids.Place(k);
                grids.one_grid.Insert(&grids.one[k]);
                grids.bulk_grid.Insert(&grids.bulk[k]);
            }
            grids.ExpectSameAnswers(50);
        }
    }
}

namespace {

enum class Step { Add, Remove, Move, Ask, ClearLayer, ClearAll, EndHold, Hold };

/// Two display lists given the same elements: one files each as it comes, the other holds
/// its filing where a row says so. Whatever they are asked, they answer alike.
class HeldAndUnheldLists {
public:
    static constexpr int EXTENT = 40000000; // nanometres: 40 mm

    explicit HeldAndUnheldLists(unsigned seed) : random(seed) { held.HoldFiling(); }

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

    void Do(Step step) {
        switch (step) {
        case Step::Add: {
            const int x = Pick(-EXTENT, EXTENT), y = Pick(-EXTENT, EXTENT);
            const int reach = Pick(0, 9) == 0 ? Pick(-EXTENT, EXTENT) : Pick(-3000000, 3000000);
            const int shape = std::array{DL_LINE, DL_HOLLOW_RECT, DL_HOLLOW_CIRC, DL_X}[Pick(0, 3)];
            const bool selector = Pick(0, 1) == 0;
            const int w = Pick(0, 2000000);
            const int n = int(elements.size());
            for (CDisplayList* dl : {&unheld, &held}) {
                dl_element* el =
                    selector ? dl->AddSelector(id(ID_NET, 1, n), nullptr, LAY_TOP_COPPER, shape,
                                               true, w, 0, x, y, x + reach, y + reach, 0, 0)
                             : dl->Add(id(ID_NET, 1, n), nullptr, LAY_TOP_COPPER, shape, true, w, 0,
                                       x, y, x + reach, y + reach, x, y);
                (dl == &held ? held_elements : elements).push_back(el);
            }
            selectors.push_back(selector);
            break;
        }
        case Step::Remove:
        case Step::Move: {
            if (elements.empty())
                return;
            const std::size_t k = std::size_t(Pick(0, int(elements.size()) - 1));
            if (step == Step::Remove) {
                unheld.Remove(elements[k]);
                held.Remove(held_elements[k]);
                elements.erase(elements.begin() + std::ptrdiff_t(k));
                held_elements.erase(held_elements.begin() + std::ptrdiff_t(k));
                selectors.erase(selectors.begin() + std::ptrdiff_t(k));
            } else {
                const int x = Pick(-EXTENT, EXTENT);
                unheld.SetElementX(elements[k], x);
                held.SetElementX(held_elements[k], x);
            }
            break;
        }
        case Step::Ask: {
            std::mt19937 same = random;
            painted_elements::MapRandomWindow(unheld, random, EXTENT);
            painted_elements::MapRandomWindow(held, same, EXTENT);
            ASSERT_EQ(Named(held.GetPaintedElements(LAY_TOP_COPPER), held_elements),
                      Named(unheld.GetPaintedElements(LAY_TOP_COPPER), elements));
            for (int i = 0; i < 5; ++i) {
                const int x = Pick(-EXTENT, EXTENT), y = Pick(-EXTENT, EXTENT);
                const HitResult a = held.HitTest(x, y), b = unheld.HitTest(x, y);
                ASSERT_EQ(a.m_id, b.m_id) << "hit at " << x << ", " << y;
                ASSERT_EQ(a.layer, b.layer);
            }
            ++asked;
            break;
        }
        case Step::ClearLayer:
            for (CDisplayList* dl : {&unheld, &held})
                dl->RemoveAllFromLayer(LAY_SELECTION);
            Forget(false);
            break;
        case Step::ClearAll:
            unheld.RemoveAll();
            held.RemoveAll();
            Forget(true);
            break;
        case Step::EndHold:
            held.EndFilingHold();
            break;
        case Step::Hold:
            held.HoldFiling();
            break;
        }
    }

    /// Drops the elements that the lists no longer hold: the selectors, or all.
    void Forget(bool all) {
        for (std::size_t k = elements.size(); k-- > 0;) {
            if (all || selectors[k]) {
                elements.erase(elements.begin() + std::ptrdiff_t(k));
                held_elements.erase(held_elements.begin() + std::ptrdiff_t(k));
                selectors.erase(selectors.begin() + std::ptrdiff_t(k));
            }
        }
    }

    /// The painted elements by their numbers in the order they were added.
    static std::vector<std::size_t> Named(const std::vector<const dl_element*>& found,
                                          const std::vector<dl_element*>& set) {
        std::unordered_map<const dl_element*, std::size_t> number;
        for (std::size_t k = 0; k < set.size(); ++k)
            number.emplace(set[k], k);
        std::vector<std::size_t> numbers;
        for (const dl_element* el : found) {
            const auto it = number.find(el);
            numbers.push_back(it == number.end() ? set.size() : it->second);
        }
        return numbers;
    }

    std::mt19937 random;
    CDisplayList unheld{2540}, held{2540};
    std::vector<dl_element*> elements, held_elements;
    std::vector<bool> selectors;
    std::size_t asked = 0;
};

} // namespace

TEST(ElementGrid, AListHoldingItsFilingAnswersAsOneFilingEachElementAsItComes) {
    // Each row is a run of steps repeated: a board read and then the hold ended, elements
    // removed or moved before they were filed, the list asked while it holds, elements added
    // after it was asked, and layers cleared while elements wait.
    struct Row {
        const char* name;
        std::vector<std::pair<Step, int>> steps; // each step, so many times
    };
    const std::vector<Row> rows{
        {"read, then the hold ended", {{Step::Add, 300}, {Step::EndHold, 1}, {Step::Ask, 10}}},
        {"removed and moved before filing",
         {{Step::Add, 300},
          {Step::Remove, 60},
          {Step::Move, 60},
          {Step::EndHold, 1},
          {Step::Ask, 10},
          {Step::Hold, 1}}},
        {"asked while holding, then added again",
         {{Step::Add, 200},
          {Step::Ask, 3},
          {Step::Add, 100},
          {Step::Move, 20},
          {Step::Ask, 3},
          {Step::Remove, 20},
          {Step::Ask, 3}}},
        {"a board big enough to be filed on several threads",
         {{Step::Add, 40000},
          {Step::Remove, 50},
          {Step::Move, 50},
          {Step::EndHold, 1},
          {Step::Ask, 4},
          {Step::Hold, 1}}},
        {"a layer cleared while elements wait",
         {{Step::Add, 200}, {Step::ClearLayer, 1}, {Step::Add, 50}, {Step::Ask, 5}}},
        {"everything cleared, then read again",
         {{Step::Add, 200},
          {Step::ClearAll, 1},
          {Step::Add, 300},
          {Step::Move, 30},
          {Step::EndHold, 1},
          {Step::Ask, 5},
          {Step::Hold, 1}}},
    };
    for (const Row& row : rows) {
        for (unsigned seed : {1u, 2u}) {
            SCOPED_TRACE(::testing::Message() << row.name << ", seed " << seed);
            HeldAndUnheldLists lists(seed);
            for (int round = 0; round < 3; ++round)
                for (const auto& [step, times] : row.steps)
                    for (int i = 0; i < times; ++i)
                        lists.Do(step);
            EXPECT_GT(lists.asked, 0u);
        }
    }
}
