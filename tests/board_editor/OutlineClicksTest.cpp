// Drawing board outlines, copper areas, area cutouts and solder-mask cutouts by clicks: each
// closed by a click on its first corner or by the right button, undone and redone as one
// event, and abandoned without a trace.

#include "board_editor/DragTestFixture.h"

#include "model/nets/NetList.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Draws four kinds of closed shapes by clicks and runs the same tests on each. The test parameter,
// 0 to 3, indexes both the table of ShapeKind functions and the list of names, so the two must
// keep the same order. A test notes the count and the saved text, starts the drawing, clicks
// corners, ends it, and then looks at the newest shape and the file. The last tests use the plain
// fixture for cases of a single kind. The class is declared ahead because the function types in
// ShapeKind name it.
class OutlineClicksTest;

/// One kind of shape: how its drawing starts, how many shapes (or area contours) there are,
/// and the corners of the newest one.
struct ShapeKind {
    // The functions take the fixture as an argument and capture nothing, because the table is
    // static and outlives the fixture object of each test.
    std::function<void(OutlineClicksTest&)> start;
    std::function<int(OutlineClicksTest&)> count;
    std::function<const CPolyLine&(OutlineClicksTest&)> newest;
};

const char* const KIND_NAMES[] = {"board_outline", "copper_area", "area_cutout", "mask_cutout"};

class OutlineClicksTest : public DragTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        OpenOutlines();
        // The answer names N2, the net whose areas the copper_area entry of Kinds() counts; change
        // both together.
        view->Dialogs().add_area = [](const AddAreaRequest&) {
            return std::optional<AddAreaResult>({"N2", 13, 0});
        };
        view->Dialogs().add_mask_cutout = [] {
            return std::optional<MaskCutoutChoice>({LAY_SM_TOP, 0});
        };
    }

    const ShapeKind& Kind() const;
    // A member, so that the lambdas of the table can also reach what the fixture and its bases
    // keep protected.
    static const std::array<ShapeKind, 4>& Kinds();

    /// A triangle of three clicks inside the area, right of its cutout.
    void ClickTriangle() {
        // The tests close the shape by clicking this first point again, so their clicks on (16,
        // 16) must match it.
        Click(16, 16);
        Click(19, 16);
        Click(19, 20);
    }
};

const std::array<ShapeKind, 4>& OutlineClicksTest::Kinds() {
    using T = OutlineClicksTest;
    static const std::array<ShapeKind, 4> KINDS{{
        {[](T& t) { t.view->RunCommand(ID_ADD_BOARD_OUTLINE); },
         [](T& t) { return int(t.doc->BoardOutlines().size()); },
         [](T& t) -> const CPolyLine& { return t.doc->BoardOutlines().back(); }},
        {[](T& t) { t.view->RunCommand(ID_ADD_COPPER_AREA); },
         [](T& t) { return t.Net("N2").NumAreas(); },
         [](T& t) -> const CPolyLine& { return t.Area("N2", t.Net("N2").NumAreas() - 1); }},
        {[](T& t) {
             // The cutout command works on the selected area, so a corner of N1's area is selected
             // first. The cutout becomes one more contour of that area: the count is of contours,
             // and the newest shape is the whole area, whose last contour is the new hole.
             t.SelectAreaCornerAt("N1", 2, 15);
             t.view->RunCommand(ID_AREA_CORNER_ADD_AREA_CUTOUT);
         },
         [](T& t) { return t.Area("N1").CountContours(); },
         [](T& t) -> const CPolyLine& { return t.Area("N1"); }},
        {[](T& t) { t.view->RunCommand(ID_ADD_SOLDER_MASK_CUTOUT); },
         [](T& t) { return int(t.doc->SolderMaskCutouts().size()); },
         [](T& t) -> const CPolyLine& { return t.doc->SolderMaskCutouts().back(); }},
    }};
    return KINDS;
}

const ShapeKind& OutlineClicksTest::Kind() const {
    return Kinds()[std::size_t(GetParam())];
}

/// The last contour of the outline: its corners as (x, y) in mm.
std::vector<std::pair<double, double>> LastContour(const CPolyLine& poly) {
    std::vector<std::pair<double, double>> out;
    // A plain outline has the single contour 0; in an area with cutouts the last contour is the
    // one added last. Both corner bounds in the loop are inclusive.
    const int contour = poly.CountContours() - 1;
    for (int i = poly.GetContourFirstCorner(contour); i <= poly.GetContourLastCorner(contour); ++i)
        out.emplace_back(poly.GetCornerX(i) / 1e6, poly.GetCornerY(i) / 1e6);
    return out;
}

TEST_P(OutlineClicksTest, AClickOnTheFirstCornerClosesTheShapeAsOneUndoEvent) {
    const std::string before = Saved();
    const int count = Kind().count(*this);
    Kind().start(*this);
    ClickTriangle();
    EXPECT_TRUE(IsDragMode(view->CursorMode()));
    Click(16, 16);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    // Stops the test here on failure, since the newest shape would then be an older one.
    ASSERT_EQ(Kind().count(*this), count + 1);
    const CPolyLine& shape = Kind().newest(*this);
    EXPECT_TRUE(shape.IsClosed());
    using P = std::pair<double, double>;
    std::vector<P> corners = LastContour(shape);
    // Sorted because the contour may start at another corner or run the other way round; only the
    // set of corners is compared.
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (std::vector<P>{{16, 16}, {19, 16}, {19, 20}}));
    const std::string drawn = Saved();
    EXPECT_NE(drawn, before);

    Undo();
    EXPECT_EQ(Kind().count(*this), count);
    EXPECT_EQ(Saved(), before);
    Redo();
    EXPECT_EQ(Saved(), drawn);
}

TEST_P(OutlineClicksTest, TheRightButtonClosesAShapeOfThreeCorners) {
    const std::string before = Saved();
    const int count = Kind().count(*this);
    Kind().start(*this);
    ClickTriangle();
    RightButton();
    // A closed area cutout leaves its first corner selected.
    EXPECT_EQ(view->CursorMode(), GetParam() == 2 ? CUR_AREA_CORNER_SELECTED : CUR_NONE_SELECTED);
    ASSERT_EQ(Kind().count(*this), count + 1);
    EXPECT_TRUE(Kind().newest(*this).IsClosed());
    // The right button closes the shape with the corners already clicked and adds none of its own.
    EXPECT_EQ(LastContour(Kind().newest(*this)).size(), 3u);
    Undo();
    EXPECT_EQ(Saved(), before);
}

TEST_P(OutlineClicksTest, TheRightButtonAbandonsAShapeOfFewerCornersAtEveryStep) {
    const std::string before = Saved();
    const int count = Kind().count(*this);
    // With 0 corners the drawing is dropped before its first click; with 2 they are (16, 16) and
    // (17, 16), one short of a shape. The count and text were taken before the loop, so a leftover
    // of one round also fails the next.
    for (int corners = 0; corners <= 2; ++corners) {
        Kind().start(*this);
        for (int i = 0; i < corners; ++i)
            Click(16 + i, 16);
        RightButton();
        EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED) << corners << " corners";
        EXPECT_EQ(Kind().count(*this), count) << corners << " corners";
        EXPECT_EQ(Saved(), before) << corners << " corners";
    }
}

TEST_P(OutlineClicksTest, AClickOnTheFirstOfTwoCornersIsRefusedAndTheShapeGoesOn) {
    const int count = Kind().count(*this);
    Kind().start(*this);
    Click(16, 16);
    Click(19, 16);
    const int mode = view->CursorMode();
    Click(16, 16);
    // Two corners enclose nothing, so the click only beeps and the drawing stays in the same mode.
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_EQ(view->CursorMode(), mode);
    // A point one step beside the first corner is a corner of its own.
    Click(16.1, 16.1);
    Click(16, 16);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    ASSERT_EQ(Kind().count(*this), count + 1);
    // The corners are (16, 16), (19, 16) and (16.1, 16.1). A fourth would mean that the refused
    // click had been kept.
    EXPECT_EQ(LastContour(Kind().newest(*this)).size(), 3u);
}

TEST_P(OutlineClicksTest, AnArcChosenBeforeAClickShapesTheSideThatEndsThere) {
    Kind().start(*this);
    Click(16, 16);
    view->State().m_polyStyle = int(SideStyle::ARC_CW); // F2 while placing
    Click(19, 20);
    // The style applies to the side that ends at the next click. Without going back to straight,
    // the remaining sides would be arcs too and the count of one would fail.
    view->State().m_polyStyle = int(SideStyle::STRAIGHT);
    Click(16, 20);
    Click(16, 16);
    // Clipping may start an area's contour elsewhere and turn a hole the other way round:
    // the arc joins (16, 16) and (19, 20).
    const CPolyLine& shape = Kind().newest(*this);
    const int contour = shape.CountContours() - 1;
    int arcs = 0;
    for (int i = shape.GetContourFirstCorner(contour); i <= shape.GetContourLastCorner(contour);
         ++i) {
        // Tested as not straight instead of as ARC_CW, because an arc changes its direction when
        // its contour is turned round.
        const bool arc = shape.GetSideStyle(i) != SideStyle::STRAIGHT;
        arcs += arc ? 1 : 0;
        if (arc) {
            // The end is asked for instead of taken as i + 1, since the side from the last corner
            // leads back to the first.
            const int end = shape.GetSideEndCorner(i);
            std::set<std::pair<Length, Length>> ends{
                {shape.GetCornerX(i), shape.GetCornerY(i)},
                {shape.GetCornerX(end), shape.GetCornerY(end)}};
            EXPECT_EQ(ends,
                      (std::set<std::pair<Length, Length>>{{Mm(16), Mm(16)}, {Mm(19), Mm(20)}}));
        }
    }
    EXPECT_EQ(arcs, 1);
}

// The range leaves out its end, giving 0 to 3, one value for each entry of Kinds(). Names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, OutlineClicksTest, ::testing::Range(0, 4),
                         [](const auto& info) { return std::string(KIND_NAMES[info.param]); });

TEST_F(DragTest, TheViewsPointerDrawsAnOutlineAndClosesItOnItsSnappedFirstCorner) {
    OpenOutlines();
    const std::string before = Saved();
    view->RunCommand(ID_ADD_BOARD_OUTLINE);
    MouseClick(55, 15);
    MouseClick(65, 15);
    MouseClick(65, 25);
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_BOARD);
    MouseClick(55, 15);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    // The board opens with three outlines, so the new one is the fourth, at index 3.
    ASSERT_EQ(doc->BoardOutlines().size(), 4u);
    EXPECT_TRUE(doc->BoardOutlines()[3].IsClosed());
    EXPECT_EQ(doc->BoardOutlines()[3].CountCorners(), 3);
    // The right button abandons the next one, and no context menu follows it.
    view->RunCommand(ID_ADD_BOARD_OUTLINE);
    MouseClick(55, 15);
    MouseClick(65, 15, Qt::RightButton);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    EXPECT_EQ(doc->BoardOutlines().size(), 4u);
    // A single undo is enough, which shows that the abandoned outline left no event of its own.
    Undo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(DragTest, ACutoutThatMakesTheAreaUnclippableIsTakenOutAgain) {
    OpenOutlines();
    const std::string before = Saved();
    SelectAreaCornerAt("N1", 2, 15);
    view->RunCommand(ID_AREA_CORNER_ADD_AREA_CUTOUT);
    Click(16, 16);
    view->State().m_polyStyle = int(SideStyle::ARC_CW); // an arc across the area's edge
    Click(24, 20);
    view->State().m_polyStyle = int(SideStyle::STRAIGHT);
    Click(16, 20);
    Click(16, 16);
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"Error: Unable to clip polygon due to intersecting arc"});
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    // The outer contour and the cutout that the area had from the start. The file matches again
    // without any Undo.
    EXPECT_EQ(Area("N1").CountContours(), 2);
    EXPECT_EQ(Saved(), before);
}

TEST_F(DragTest, ClosingAnAreaWithTheRightButtonSelectsNothingAndKeepsTheNetsAreas) {
    OpenOutlines();
    view->Dialogs().add_area = [](const AddAreaRequest& request) {
        // The command runs with no net selected, so the request brings none and the answer has to
        // choose one.
        EXPECT_FALSE(request.net);
        return std::optional<AddAreaResult>({"N1", 12, CPolyLine::DIAGONAL_EDGE});
    };
    view->RunCommand(ID_ADD_COPPER_AREA);
    EXPECT_EQ(view->CursorMode(), CUR_ADD_AREA);
    Click(30, 20);
    Click(35, 20);
    Click(35, 25);
    RightButton();
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    // N1 already had one area. The new triangle lies apart from it and must be added beside it, at
    // index 1.
    ASSERT_EQ(Net("N1").NumAreas(), 2);
    EXPECT_EQ(Area("N1", 1).GetHatch(), CPolyLine::DIAGONAL_EDGE);
    // The hatch chosen in the dialog is also kept in the view's state, apart from the area itself.
    EXPECT_EQ(view->State().m_lastNewAreaHatch, CPolyLine::DIAGONAL_EDGE);
}

} // namespace
