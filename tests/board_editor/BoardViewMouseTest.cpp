// The board view's pointer driven through Qt's events: what a click selects, the selection
// mask, the group by Ctrl-click and by rectangle, pin swaps, the left pane, the function-key
// row and the double click.

#include "board_editor/BoardViewFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardPointer.h"
#include "board_editor/BoardSelection.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "ui/FunctionKeyRow.h"
#include "ui/LeftPane.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

namespace {

constexpr Length MM = 1000000;

class BoardViewMouseTest : public BoardViewTest {
protected:
    /// Opens the clicks board: outline 0,0 to 50,30 mm; a mask cutout 40,2 to 45,6; R1, R2,
    /// R3 and R4 on top at (10,10), (30,10), (10,20), (40,20); N1 R1.2 to R2.1 routed on top
    /// to a via at (20,10) and on the bottom on to R2, with an area 2,25 to 8,28; N2 a
    /// ratline R3.2 to R2.2; N3 a stub from R3.1 to (5,20); R4 unconnected; "HELLO" at 25,20.
    void OpenClicks() {
        ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/clicks.cvp"));
        ASSERT_TRUE(doc->IsProjectOpen());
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

    void Click(QPoint p, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(view.get(), Qt::LeftButton, keys, p);
    }
    void ClickAt(double x_mm, double y_mm, Qt::KeyboardModifiers keys = {}) {
        Click(Px(x_mm, y_mm), keys);
    }

    cpart* Part(const char* ref) { return doc->PartList().FindPart(ref); }
    cnet* Net(const char* name) { return doc->NetList().FindNet(name); }
    const BoardViewState& S() const { return view->State(); }
    int LeftPaneWidth() const { return view->LeftPaneWidth(); }
};

TEST_F(BoardViewMouseTest, EachKindOfItemIsSelectedWithItsModeAndId) {
    OpenClicks();
    struct Case {
        const char* what;
        double x, y;
        int mode;
        id sel;
        const char* status; ///< the start of pane 3, where the mode has a text
    };
    const Case cases[] = {
        {"part box", 10, 10.3, CUR_PART_SELECTED, id(ID_PART, PART_SEL),
         "part R1 \"R 0603\", x 393.7, y 393.7, angle 0, top"},
        {"ref text", 10.3, 11.5, CUR_REF_SELECTED, id(ID_PART, PART_SEL_REF, 0, 2), "ref text: R1"},
        {"value text", 10.3, 8.5, CUR_VALUE_SELECTED, id(ID_PART, PART_SEL_VALUE, 0, 2),
         "value: 10k"},
        {"segment", 15, 10, CUR_SEG_SELECTED, id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 0), nullptr},
        {"bottom segment", 25, 10, CUR_SEG_SELECTED, id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 1),
         nullptr},
        {"ratline", 20.8, 15, CUR_RAT_SELECTED, id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 0), nullptr},
        {"via vertex", 20, 10, CUR_VTX_SELECTED, id(ID_NET, ID_CONNECT, 0, ID_SEL_VERTEX, 1),
         nullptr},
        {"stub end", 5, 20, CUR_END_VTX_SELECTED, id(ID_NET, ID_CONNECT, 0, ID_SEL_VERTEX, 1),
         nullptr},
        {"area side", 5, 25, CUR_AREA_SIDE_SELECTED, id(ID_NET, ID_AREA, 0, ID_SEL_SIDE, 0),
         nullptr},
        {"area corner", 8, 28, CUR_AREA_CORNER_SELECTED, id(ID_NET, ID_AREA, 0, ID_SEL_CORNER, 2),
         nullptr},
        {"board corner", 50, 0, CUR_BOARD_CORNER_SELECTED, id(ID_BOARD, 1, 0, ID_SEL_CORNER, 1),
         nullptr},
        {"board side", 25, 0, CUR_BOARD_SIDE_SELECTED, id(ID_BOARD, 1, 0, ID_SEL_SIDE, 0), nullptr},
        {"mask corner", 45, 6, CUR_SMCUTOUT_CORNER_SELECTED,
         id(ID_SM_CUTOUT, ID_SM_CUTOUT, 0, ID_SEL_CORNER, 2), nullptr},
        {"mask side", 42.5, 2, CUR_SMCUTOUT_SIDE_SELECTED,
         id(ID_SM_CUTOUT, ID_SM_CUTOUT, 0, ID_SEL_SIDE, 0), nullptr},
        {"text", 25.3, 20.4, CUR_TEXT_SELECTED, id(ID_TEXT, ID_TEXT_SEL), "Text \"HELLO\""},
        {"nothing", 35, 25, CUR_NONE_SELECTED, id(), "No selection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->ClearSelection();
        ClickAt(c.x, c.y);
        EXPECT_EQ(view->CursorMode(), c.mode);
        EXPECT_EQ(S().m_selId, c.sel)
            << S().m_selId.type << " " << S().m_selId.st << " " << S().m_selId.i << " "
            << S().m_selId.sst << " " << S().m_selId.ii;
        if (c.status)
            EXPECT_TRUE(status[STATUS_SELECTION].startsWith(c.status))
                << status[STATUS_SELECTION].toStdString();
    }
}

TEST_F(BoardViewMouseTest, ASecondClickOnTheSameSpotSelectsTheItemBelow) {
    OpenClicks();
    ClickAt(9.2, 10);
    EXPECT_EQ(view->CursorMode(), CUR_PART_SELECTED);
    ClickAt(9.2, 10);
    EXPECT_EQ(view->CursorMode(), CUR_PAD_SELECTED);
    EXPECT_EQ(S().m_selId, id(ID_PART, PART_SEL_PAD, 0));
    EXPECT_EQ(S().m_selPart, Part("R1"));
}

TEST_F(BoardViewMouseTest, TheSelectionMaskLeavesAKindOutOfTheHitTest) {
    OpenClicks();
    const int rows = doc->Options().NumBoardLayers();
    Click(MaskRowRect(rows, SEL_MASK_PARTS, LeftPaneWidth()).center());
    EXPECT_EQ(S().m_selMaskBits, SEL_MASK_ALL & ~1);
    EXPECT_EQ(S().m_maskIds[SEL_MASK_PARTS].ii, MASK_EXCLUDED);
    ClickAt(10, 10.3); // only the part's box is there
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    ClickAt(9.2, 10); // the pad is found at the first click now
    EXPECT_EQ(view->CursorMode(), CUR_PAD_SELECTED);
    Click(MaskRowRect(rows, SEL_MASK_PARTS, LeftPaneWidth()).center());
    EXPECT_EQ(S().m_selMaskBits, SEL_MASK_ALL);
    ClickAt(10, 10.3);
    EXPECT_EQ(view->CursorMode(), CUR_PART_SELECTED);
}

TEST_F(BoardViewMouseTest, ARubberBandSelectsAGroupAndCtrlAddsToTheSelection) {
    OpenClicks();
    auto drag = [this](QPoint from, QPoint to, Qt::KeyboardModifiers keys) {
        QTest::mousePress(view.get(), Qt::LeftButton, keys, from);
        // Ten pixels away no rectangle starts yet.
        QMouseEvent near(QEvent::MouseMove, from + QPoint(6, 4), view->mapToGlobal(from),
                         Qt::NoButton, Qt::LeftButton, keys);
        QApplication::sendEvent(view.get(), &near);
        EXPECT_FALSE(S().m_rubberBandActive);
        QMouseEvent far(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                        keys);
        QApplication::sendEvent(view.get(), &far);
        EXPECT_TRUE(S().m_rubberBandActive);
        QTest::mouseRelease(view.get(), Qt::LeftButton, keys, to);
        EXPECT_FALSE(S().m_rubberBandActive);
    };
    // Around R1 and R3; the stub of R3 reaches out of it, the trace of R1 too.
    drag(Px(7, 22), Px(13, 7), {});
    EXPECT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    EXPECT_EQ(status[STATUS_SELECTION], "Group selected");
    EXPECT_EQ(S().m_groupIds, (std::vector<id>{GROUP_PART_ID, GROUP_PART_ID}));
    EXPECT_EQ(S().m_groupPtrs, (std::vector<void*>{Part("R1"), Part("R3")}));

    // A selected part heads the group that Ctrl and a rectangle make; the via comes along
    // as a vertex, the segments whose both ends are inside as segments.
    view->ClearSelection();
    ClickAt(30, 10.3);
    ASSERT_EQ(view->CursorMode(), CUR_PART_SELECTED);
    drag(Px(14, 12), Px(22, 8), Qt::ControlModifier);
    EXPECT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    EXPECT_EQ(S().m_groupIds,
              (std::vector<id>{GROUP_PART_ID, id(ID_NET, ID_CONNECT, 0, ID_SEL_VERTEX, 1)}));
    EXPECT_EQ(S().m_groupPtrs, (std::vector<void*>{Part("R2"), Net("N1")}));

    // A rectangle over nothing clears the selection.
    drag(Px(32, 28), Px(38, 22), {});
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    EXPECT_TRUE(S().m_groupIds.empty());
}

TEST_F(BoardViewMouseTest, CtrlClickAddsAndRemovesGroupMembers) {
    OpenClicks();
    ClickAt(10, 10.3, Qt::ControlModifier); // nothing selected: no group starts
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    ClickAt(10, 10.3);
    ClickAt(30, 10.3, Qt::ControlModifier);
    EXPECT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    EXPECT_EQ(S().m_selId.type, ID_GROUP_SELECTED);
    EXPECT_EQ(S().m_groupPtrs, (std::vector<void*>{Part("R1"), Part("R2")}));
    // Ratlines, plain vertices and things that are no group items never join.
    ClickAt(20.8, 15, Qt::ControlModifier);
    ClickAt(5, 20, Qt::ControlModifier);
    EXPECT_EQ(S().m_groupIds.size(), 2U);
    ClickAt(15, 10, Qt::ControlModifier);
    ASSERT_EQ(S().m_groupIds.size(), 3U);
    EXPECT_EQ(S().m_groupIds[2], id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 0));
    ClickAt(30, 10.3, Qt::ControlModifier);
    EXPECT_EQ(S().m_groupPtrs, (std::vector<void*>{Part("R1"), Net("N1")}));
    ClickAt(10, 10.3, Qt::ControlModifier);
    ClickAt(15, 10, Qt::ControlModifier);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    EXPECT_TRUE(S().m_groupIds.empty());
}

TEST_F(BoardViewMouseTest, NHeldOnAPadSelectsItsNet) {
    OpenClicks();
    Click(MaskRowRect(doc->Options().NumBoardLayers(), SEL_MASK_PARTS, LeftPaneWidth()).center());
    QTest::keyPress(view.get(), Qt::Key_N);
    ClickAt(29.2, 10);
    EXPECT_EQ(view->CursorMode(), CUR_NET_SELECTED);
    EXPECT_EQ(view->GetSelectedNet(), Net("N1"));
    EXPECT_EQ(status[STATUS_SELECTION], "net \"N1\"");
    ClickAt(39.2, 20); // R4.1 has no net: the pad itself
    EXPECT_EQ(view->CursorMode(), CUR_PAD_SELECTED);
    QTest::keyRelease(view.get(), Qt::Key_N);
    ClickAt(29.2, 10);
    EXPECT_EQ(view->CursorMode(), CUR_PAD_SELECTED);
}

TEST_F(BoardViewMouseTest, SHeldSwapsTwoPinsAfterAsking) {
    OpenClicks();
    const int rows = doc->Options().NumBoardLayers();
    for (int bit : {SEL_MASK_PARTS, SEL_MASK_CON, SEL_MASK_VIA})
        Click(MaskRowRect(rows, bit, LeftPaneWidth()).center());
    cpart& r1 = *Part("R1");
    cpart& r4 = *Part("R4");
    // Two unconnected pins: refused.
    ClickAt(40.8, 20);
    ASSERT_EQ(view->CursorMode(), CUR_PAD_SELECTED);
    QTest::keyPress(view.get(), Qt::Key_S);
    ClickAt(39.2, 20);
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"No connections to swap"});
    QTest::keyRelease(view.get(), Qt::Key_S);

    // Cancelled: nothing changes; accepted: the pins change nets, one undo event.
    prompter.messages.clear();
    ClickAt(10.8, 10);
    ASSERT_EQ(S().m_selPart, &r1);
    QTest::keyPress(view.get(), Qt::Key_S);
    prompter.Script({PromptAnswer::Cancel, PromptAnswer::Ok});
    ClickAt(39.2, 20);
    EXPECT_EQ(doc->PartList().GetPinNet(r1, "2"), Net("N1"));
    ClickAt(39.2, 20);
    QTest::keyRelease(view.get(), Qt::Key_S);
    ASSERT_EQ(prompter.messages.size(), 2U);
    EXPECT_EQ(prompter.messages[1], "Swap R1.2 (\"N1\") and R4.1 (\"unconnected\") ?");
    EXPECT_EQ(doc->PartList().GetPinNet(r1, "2"), nullptr);
    EXPECT_EQ(doc->PartList().GetPinNet(r4, "1"), Net("N1"));
    EXPECT_EQ(view->CursorMode(), CUR_PAD_SELECTED);
    EXPECT_EQ(S().m_selPart, &r1);
    EXPECT_TRUE(doc->IsProjectModified());
    doc->OnEditUndo();
    EXPECT_EQ(doc->PartList().GetPinNet(r1, "2"), Net("N1"));
    EXPECT_EQ(doc->PartList().GetPinNet(r4, "1"), nullptr);
}

TEST_F(BoardViewMouseTest, TheLeftPaneTogglesLayersButNotTheFirstTwo) {
    OpenClicks();
    CDisplayList& dlist = doc->BoardDisplayList();
    Click(LayerBoxRect(LAY_SILK_TOP).center());
    EXPECT_FALSE(doc->GetLayerVisible(LAY_SILK_TOP));
    EXPECT_FALSE(dlist.GetLayerVisible(LAY_SILK_TOP));
    ClickAt(25.3, 20.4); // a text on a hidden layer is not hit
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    Click(LayerBoxRect(LAY_SILK_TOP).center());
    EXPECT_TRUE(doc->GetLayerVisible(LAY_SILK_TOP));
    for (int layer : {LAY_SELECTION, LAY_BACKGND}) {
        Click(LayerBoxRect(layer).center());
        EXPECT_TRUE(doc->GetLayerVisible(layer));
    }
    // Ratlines shown again bring a notice, until its box is ticked once.
    prompter.tick_check_box = true;
    for (int k = 0; k < 2; ++k) {
        Click(LayerBoxRect(LAY_RAT_LINE).center());
        EXPECT_FALSE(dlist.GetLayerVisible(LAY_RAT_LINE));
        Click(LayerBoxRect(LAY_RAT_LINE).center());
        EXPECT_TRUE(dlist.GetLayerVisible(LAY_RAT_LINE));
    }
    EXPECT_EQ(prompter.check_box_messages, 1);
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0],
              "Ratlines turned back on, but may not be up to date.\n\nPress F9 to recalculate.");
}

TEST_F(BoardViewMouseTest, ADoubleClickDoesNotPressASecondTime) {
    OpenClicks();
    // As the system sends it: press, release, double click, release. A second press would
    // exclude the part and find nothing else there.
    const QPoint p = Px(10, 10.3);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, p);
    EXPECT_EQ(view->CursorMode(), CUR_PART_SELECTED);
    EXPECT_EQ(S().m_selPart, Part("R1"));
    EXPECT_FALSE(S().m_leftButtonDown);
}

TEST_F(BoardViewMouseTest, AReleaseWithoutAPressInTheViewDoesNothing) {
    OpenClicks();
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, Px(10, 10.3));
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
}

TEST(BoardPointerTest, ClicksInThePanesFindTheirTargets) {
    using Kind = PaneHit::Kind;
    const QSize client(1000, 644);
    const int rows = 14;
    const struct {
        QPoint p;
        PaneHit hit;
    } cases[] = {
        {{40, 620}, {Kind::FunctionKey, 0}},
        {{76, 620}, {}},  // between F1 and F2
        {{310, 620}, {}}, // the gap after F4
        {{330, 620}, {Kind::FunctionKey, 4}},
        {{700, 620}, {Kind::FunctionKey, 8}},
        {{900, 620}, {}},
        {{15, 15}, {Kind::LayerBox, 0}},
        {{50, 16 + 14 * 6}, {Kind::LayerName, 6}},
        {MaskRowRect(rows, 3, 140).center(), {Kind::MaskRow, 3}},
        {{135, 5}, {}},
        {{500, 300}, {Kind::Board, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaneHitAt(c.p, client, 140, 44, rows), c.hit) << c.p.x() << "," << c.p.y();
}

TEST(BoardPointerTest, DoubleClickCommandsByMode) {
    struct Case {
        int mode;
        DoubleClickFacts facts;
        std::optional<int> command;
    };
    const Case cases[] = {
        {CUR_PART_SELECTED, {}, ID_PART_MOVE},
        {CUR_PART_SELECTED, {.shift = true}, ID_PART_EDIT_PART_PROPERTIES},
        {CUR_PAD_SELECTED, {}, std::nullopt},
        {CUR_PAD_SELECTED, {.pin_has_net = true}, ID_PAD_START_STUB_TRACE},
        {CUR_SEG_SELECTED, {.shift = true}, ID_SEGMENT_ADD_VERTEX},
        {CUR_SEG_SELECTED, {.shift = true, .can_move_segment = true}, ID_SEGMENT_MOVE},
        {CUR_RAT_SELECTED, {}, ID_RATLINE_COMPLETE},
        {CUR_VTX_SELECTED, {.shift = true}, ID_VERTEX_SET_POSITION},
        {CUR_BOARD_CORNER_SELECTED, {}, ID_BOARD_CORNER_MOVE},
        {CUR_AREA_SIDE_SELECTED, {}, ID_AREA_EDGE_EDIT_AREA_PARAMS},
        {CUR_VALUE_SELECTED, {}, std::nullopt},
        {CUR_NONE_SELECTED, {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoubleClickCommand(c.mode, c.facts), c.command) << c.mode;
}

} // namespace
