// The board view's context menus: the pop-up of each selection mode, its items in order, and
// the items each selection greys.

#include "SelectionFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/ContextMenuTable.h"
#include "board_editor/SelectionFacts.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

using ContextMenusTest = SelectionTest;

// Works on its own copy. Sorting both sides makes the order irrelevant, while a missing, extra or
// doubled item still fails.
std::vector<int> Sorted(std::vector<int> ids) {
    std::ranges::sort(ids);
    return ids;
}

} // namespace

TEST_F(ContextMenusTest, TheSelectionGreysWhatItDoesNotAllow) {
    OpenBentTraces();
    // Gives the case of the forced via its vertex; without it vertex 1 of N2 would not be known to
    // carry one.
    doc->NetList().SetForcedVia(*Net("N2"), 0, 1, false);
    // A null net or part means that the selection has none. The greyed list is complete, so an
    // item greyed without being listed fails as well.
    struct Case {
        const char* what;
        int mode;
        id sel;
        const char* net;
        const char* part;
        std::vector<int> greyed;
    };
    // The pairs show what decides. A horizontal side is already straight and cannot become an arc,
    // so its three conversions are greyed. A glued part can only be unglued, and the other way
    // round. Segment 0 starts at a pad and cannot be moved, segment 1 can, but neither can be
    // deleted. Without a via there is no via size to set.
    const Case cases[] = {
        {"a corner of a four-corner outline",
         CUR_BOARD_CORNER_SELECTED,
         id(ID_BOARD, 1, 0, ID_SEL_CORNER, 2),
         nullptr,
         nullptr,
         {}},
        {"a straight horizontal board side",
         CUR_BOARD_SIDE_SELECTED,
         id(ID_BOARD, 1, 0, ID_SEL_SIDE, 0),
         nullptr,
         nullptr,
         {ID_BOARD_SIDE_CONVERT_TO_STRAIGHT, ID_BOARD_SIDE_CONVERT_TO_ARCCW,
          ID_BOARD_SIDE_CONVERT_TO_ARCCCW}},
        {"a part not glued",
         CUR_PART_SELECTED,
         id(ID_PART, PART_SEL),
         nullptr,
         "R1",
         {ID_PART_UNGLUE}},
        {"a glued part", CUR_PART_SELECTED, id(ID_PART, PART_SEL), nullptr, "R2", {ID_PART_GLUE}},
        {"a pad on a net",
         CUR_PAD_SELECTED,
         id(ID_PART, PART_SEL_PAD, 1),
         nullptr,
         "R1",
         {ID_PAD_ATTACH_TO_NET}},
        {"a segment from a pad",
         CUR_SEG_SELECTED,
         id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 0),
         "N1",
         nullptr,
         {ID_SEGMENT_MOVE, ID_SEGMENT_DELETE_SEGMENT}},
        {"a segment clear of pads",
         CUR_SEG_SELECTED,
         id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 1),
         "N1",
         nullptr,
         {ID_SEGMENT_DELETE_SEGMENT}},
        {"a vertex without via",
         CUR_VTX_SELECTED,
         id(ID_NET, ID_CONNECT, 0, ID_SEL_VERTEX, 2),
         "N1",
         nullptr,
         {ID_VERTEX_SET_VIA_SIZE}},
        {"a forced via",
         CUR_VTX_SELECTED,
         id(ID_NET, ID_CONNECT, 0, ID_SEL_VERTEX, 1),
         "N2",
         nullptr,
         {}},
        {"a connection between pins",
         CUR_CONNECT_SELECTED,
         id(ID_NET, ID_CONNECT, 0),
         "N1",
         nullptr,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The null check comes before the look-up, so no name is searched for where a case has no
        // net or part.
        Select(c.mode, c.sel, c.net ? Net(c.net) : nullptr, c.part ? Part(c.part) : nullptr);
        // A selection whose index does not exist falls back to no selection; the greyed items
        // would then be those of a different menu.
        ASSERT_EQ(view->CursorMode(), c.mode);
        EXPECT_EQ(Sorted(GreyedContextItems(c.mode, ReadSelectionFacts(*view))), Sorted(c.greyed));
    }
}

// Needs no view or document: the greyed items follow from the mode and the facts alone, so states
// that are hard to draw on a board can be set directly.
TEST(ContextMenuTable, FactsTheSmallBoardLacksGreyTheirItems) {
    struct Case {
        const char* what;
        int mode;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*set)(SelectionFacts&);
        std::vector<int> greyed;
    };
    // Each case changes a few facts and leaves the rest at their defaults; an empty lambda tests
    // the defaults themselves. With three corners none can be deleted, since two would enclose
    // nothing. The last two cases show that Add Part needs both its dialog and the add commands:
    // with the commands alone it is greyed by itself, with the dialog alone all three add items
    // are.
    const Case cases[] = {
        {"a cutout of three corners",
         CUR_SMCUTOUT_CORNER_SELECTED,
         [](SelectionFacts& f) { f.contour_corners = 3; },
         {ID_SM_CORNER_DELETE_CORNER}},
        {"an outline of three corners",
         CUR_BOARD_CORNER_SELECTED,
         [](SelectionFacts& f) { f.contour_corners = 3; },
         {ID_BOARD_CORNER_DELETE_CORNER}},
        {"a slanting straight side",
         CUR_BOARD_SIDE_SELECTED,
         [](SelectionFacts&) {},
         {ID_BOARD_SIDE_CONVERT_TO_STRAIGHT}},
        {"a clockwise arc side",
         CUR_BOARD_SIDE_SELECTED,
         [](SelectionFacts& f) { f.side_style = SideStyle::ARC_CW; },
         {ID_BOARD_SIDE_CONVERT_TO_ARCCW, ID_BOARD_SIDE_INSERT_CORNER}},
        {"the free end of a plain stub",
         CUR_SEG_SELECTED,
         [](SelectionFacts& f) { f.stub = f.last_segment = f.can_move_segment = true; },
         {ID_SEGMENT_UNROUTE_TRACE, ID_SEGMENT_UNROUTE_SEGMENT}},
        {"a stub ending in a tee",
         CUR_SEG_SELECTED,
         [](SelectionFacts& f) {
             // Compared with the plain stub above, the via or tee at the end is the one fact
             // added, and it frees both unroute items.
             f.stub = f.last_segment = f.stub_end_forced_via_or_tee = f.can_move_segment = true;
         },
         {}},
        {"a locked single ratline",
         CUR_RAT_SELECTED,
         [](SelectionFacts& f) { f.connection_locked = f.single_segment = f.first_segment = true; },
         {ID_RATLINE_LOCK_CONNECTION, ID_RATLINE_CHANGE_PIN}},
        {"the first of three ratlines",
         CUR_RAT_SELECTED,
         [](SelectionFacts& f) { f.first_segment = true; },
         {ID_RATLINE_UNLOCK_CONNECTION}},
        {"a middle ratline",
         CUR_RAT_SELECTED,
         [](SelectionFacts&) {},
         {ID_RATLINE_UNLOCK_CONNECTION, ID_RATLINE_CHANGE_PIN}},
        {"a stub's end without via",
         CUR_END_VTX_SELECTED,
         [](SelectionFacts&) {},
         {ID_END_VERTEX_SET_VIA_SIZE, ID_END_VERTEX_REMOVE_VIA}},
        {"a stub's end with a via",
         CUR_END_VTX_SELECTED,
         [](SelectionFacts& f) { f.vertex_has_via = true; },
         {ID_END_VERTEX_ADD_VIA}},
        {"a stub connection",
         CUR_CONNECT_SELECTED,
         [](SelectionFacts& f) { f.connection_stub = true; },
         {ID_CONNECT_UNROUTE_TRACE}},
        {"an outer area corner",
         CUR_AREA_CORNER_SELECTED,
         [](SelectionFacts& f) { f.on_outer_contour = true; },
         {ID_AREA_CORNER_DELETE_CUTOUT}},
        {"a cutout's area side",
         CUR_AREA_SIDE_SELECTED,
         [](SelectionFacts&) {},
         {ID_AREA_EDGE_ADD_AREA_CUTOUT, ID_AREA_EDGE_APPLY_CLEARANCES}},
        {"no Add Part dialog",
         CUR_NONE_SELECTED,
         [](SelectionFacts& f) { f.add_commands = true; },
         {ID_NONE_ADD_PART}},
        {"a new project before its first save",
         CUR_NONE_SELECTED,
         [](SelectionFacts& f) { f.add_part_dialog = true; },
         {ID_NONE_ADD_PART, ID_NONE_ADD_TEXT, ID_NONE_ADD_COPPER_AREA}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, so no fact carries over from the one before.
        SelectionFacts f;
        c.set(f);
        EXPECT_EQ(Sorted(GreyedContextItems(c.mode, f)), Sorted(c.greyed));
    }
    // No pop-up for a design-rule error or any drag.
    for (int mode : {CUR_DRE_SELECTED, CUR_NUM_SELECTED_MODES, CUR_DRAG_PART, CUR_MOVE_SEGMENT})
        EXPECT_EQ(ContextPopupOfMode(mode), nullptr) << mode;
    // CUR_NUM_SELECTED_MODES is a bound and not a mode of its own, so the loop stops before it.
    for (int mode = CUR_NONE_SELECTED; mode < CUR_NUM_SELECTED_MODES; ++mode)
        EXPECT_EQ(ContextPopupOfMode(mode) != nullptr, mode != CUR_DRE_SELECTED) << mode;
}

TEST_F(ContextMenusTest, TheMenuOfNoSelectionRunsWhatExistsAndGreysTheRest) {
    OpenTwoParts();
    // The caller owns the menu; assigning a new one further down deletes the old.
    std::unique_ptr<QMenu> menu = view->BuildContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "None");
    QStringList texts;
    QStringList enabled;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
        if (action->isEnabled())
            enabled << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"Add Part", "Add Text", "Add Copper Area", "Add Board Outline",
                                  "View All", "Footprint Editor"}));
    // Commands no topic offers yet are greyed; Add Part waits for its dialog.
    EXPECT_TRUE(enabled.contains("View All"));
    EXPECT_FALSE(enabled.contains("Add Part"));

    // Accepts whatever arguments the dialog is called with and returns no answer, as if it had
    // been cancelled. Its presence alone enables Add Part.
    doc->Dialogs().add_part = [](auto&&...) { return std::optional<AddPartAnswer>(); };
    // The enabled state is set while the menu is built, so the change shows only in a new one.
    menu = view->BuildContextMenu();
    EXPECT_TRUE(menu->actions()[0]->isEnabled());

    // Its View All fits the board, as the command does.
    view->OnViewShowAll();
    // The reference scale, taken right after a fit, to which the menu's command has to return.
    const double fitted = view->Mapping().nm_per_pixel;
    // Two notches are needed: the first only centres, the second within a second zooms, here by
    // 1.4.
    view->OnMouseWheel(120, QPoint(500, 300), CCorvaneView::Clock::now());
    view->OnMouseWheel(120, QPoint(500, 300), CCorvaneView::Clock::now());
    ASSERT_NE(view->Mapping().nm_per_pixel, fitted);
    // An action carries its command number as data; index 4 is View All, the fifth item in the
    // list checked above.
    ASSERT_TRUE(view->RunCommand(menu->actions()[4]->data().toInt()));
    EXPECT_DOUBLE_EQ(view->Mapping().nm_per_pixel, fitted);

    // Every selection mode but the design-rule error has its pop-up; drags have none.
    view->SelectPart(Part("R1"));
    menu = view->BuildContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Part");
    EXPECT_EQ(menu->actions().size(), 11);
    view->EnterCursorMode(CUR_DRAG_PART);
    EXPECT_EQ(view->BuildContextMenu(), nullptr);
}

TEST_F(ContextMenusTest, NoMenuRightAfterADragOrForASelectionThatIsGone) {
    OpenTwoParts();
    view->SelectPart(Part("R1"));
    // The flag holds for one request: it is cleared instead of a menu being shown, and the
    // selection survives.
    view->State().m_skipContextMenu = true;
    view->OnContextMenu(QPoint(100, 100));
    EXPECT_FALSE(view->State().m_skipContextMenu);
    EXPECT_EQ(view->CursorMode(), CUR_PART_SELECTED);

    // Selected properly first and then altered by hand, past the two segments of N1. The selection
    // is checked again before a menu is built, so the view drops it and the call returns without a
    // menu.
    SelectSegment("N1", 0, 1);
    view->State().m_selId.ii = 7;
    view->OnContextMenu(QPoint(100, 100));
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
}
