// The board view's keyboard on the real view: routing-layer keys, Esc, the arrow keys that
// nudge the selection in one undo event per run, moving a segment to another layer, and the
// refusals.

#include "SelectionFixture.h"

#include <QKeyEvent>
#include <QtTest/QTest>

namespace {

using KeysTest = SelectionTest;

} // namespace

// A layer key acts on the routing layer only if the board has that layer. A key for a layer the
// board lacks is ignored silently, while one for a hidden layer is refused with a beep and a
// message.
TEST_F(KeysTest, LayerKeysChooseTheRoutingLayerOfTheBoard) {
    OpenTwoParts();
    struct Case {
        Qt::Key key;
        int layer; ///< the active layer afterwards
    };
    // A two-layer board: '1' top, '2' bottom, every other layer key nothing.
    const Case cases[] = {{Qt::Key_2, LAY_BOTTOM_COPPER},
                          {Qt::Key_3, LAY_BOTTOM_COPPER},
                          {Qt::Key_Q, LAY_BOTTOM_COPPER},
                          {Qt::Key_1, LAY_TOP_COPPER}};
    // The cases build on each other: '2' leaves the bottom layer active, so '3' and 'Q' would show
    // any change they made, and '1' brings back the top layer that the hidden-layer check below
    // starts from.
    for (const Case& c : cases) {
        QTest::keyClick(view.get(), c.key);
        EXPECT_EQ(view->State().m_activeLayer, c.layer) << c.key;
    }
    EXPECT_EQ(prompter.beeps, 0);

    doc->SetLayerVisible(LAY_BOTTOM_COPPER, false);
    QTest::keyClick(view.get(), Qt::Key_2);
    EXPECT_EQ(view->State().m_activeLayer, LAY_TOP_COPPER);
    EXPECT_EQ(prompter.beeps, 1);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "Can't route on invisible layer");
}

// T widens a segment to its connection and N widens that to the whole net; Esc drops the selection
// altogether.
TEST_F(KeysTest, EscClearsTheSelectionAndTAndNWidenIt) {
    OpenTwoParts();
    view->SelectPart(Part("R1"));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);

    SelectSegment("N1", 0, 1);
    QTest::keyClick(view.get(), Qt::Key_T);
    EXPECT_EQ(view->CursorMode(), CUR_CONNECT_SELECTED);
    QTest::keyClick(view.get(), Qt::Key_N);
    EXPECT_EQ(view->CursorMode(), CUR_NET_SELECTED);
    EXPECT_EQ(view->GetSelectedNet(), Net("N1"));
    EXPECT_EQ(status[STATUS_SELECTION], "net \"N1\"");

    // A pad's net; a pad without a net stays selected.
    const int pin2 = 1, pin1 = 0;
    // Pins are indexed from 0, so this is the pad of R1's pin 1, which has no net; pin 2, at index
    // 1, is on N1.
    Select(CUR_PAD_SELECTED, id(ID_PART, PART_SEL_PAD, pin1), nullptr, Part("R1"));
    QTest::keyClick(view.get(), Qt::Key_N);
    EXPECT_EQ(view->CursorMode(), CUR_PAD_SELECTED);
    Select(CUR_PAD_SELECTED, id(ID_PART, PART_SEL_PAD, pin2), nullptr, Part("R1"));
    QTest::keyClick(view.get(), Qt::Key_N);
    EXPECT_EQ(view->CursorMode(), CUR_NET_SELECTED);
    EXPECT_EQ(view->GetSelectedNet(), Net("N1"));
}

// Nudges in a row share one undo event, whatever their step, and the status text shows the offset
// summed over the run. The traces on the part's pins follow each step.
TEST_F(KeysTest, ArrowsNudgeAPartAndARunIsOneUndoEvent) {
    OpenBentTraces();
    cpart* r1 = Part("R1");
    const std::string before = Saved();
    const Length x0 = r1->x;
    const Length grid = Length(doc->Options().placement_grid.spacing);
    view->SelectPart(r1);
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(view.get(), Qt::Key_Right);
    QTest::keyClick(view.get(), Qt::Key_Up, Qt::ShiftModifier); // one mil up
    EXPECT_EQ(r1->x, x0 + 3 * grid);
    EXPECT_EQ(r1->y, 10000000 + NM_PER_MIL);
    // The pin's connection end followed the part.
    EXPECT_EQ(Vertex("N1", 0, 0), (Point{r1->m_arrPartPins[1].x, r1->m_arrPartPins[1].y}));
    EXPECT_TRUE(doc->IsProjectModified());
    // The offset is shown in mils: three grid steps make 150.0, so the grid is 50 mils, and the
    // shifted press adds 1.0 upwards.
    EXPECT_TRUE(status[STATUS_SELECTION].contains("dx = 150.0, dy = 1.0,"))
        << status[STATUS_SELECTION].toStdString();

    // One undo takes back all four presses, the three grid steps and the single mil.
    doc->OnEditUndo();
    EXPECT_EQ(r1->x, x0);
    EXPECT_EQ(Saved(), before);

    // Any other key ends the run: the next press opens a second event.
    view->SelectPart(r1);
    QTest::keyClick(view.get(), Qt::Key_Left);
    QTest::keyClick(view.get(), Qt::Key_2);
    QTest::keyClick(view.get(), Qt::Key_Left);
    EXPECT_EQ(r1->x, x0 - 2 * grid);
    // Only the press after the '2' is taken back, so the part stops one grid step left of x0 and
    // not at x0 itself.
    doc->OnEditUndo();
    EXPECT_EQ(r1->x, x0 - grid);
}

// Each nudge of a glued part asks first. No leaves the part where it is and still glued, so the
// next press asks again; Yes unglues and moves it.
TEST_F(KeysTest, AGluedPartMovesOnlyWhenTheUserUnglues) {
    OpenTwoParts();
    cpart* r2 = Part("R2");
    ASSERT_TRUE(r2->glued);
    const Length x0 = r2->x;
    view->SelectPart(r2);
    prompter.Script({PromptAnswer::No, PromptAnswer::Yes});
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(r2->x, x0);
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_NE(r2->x, x0);
    EXPECT_FALSE(r2->glued);
    // Index 2 is F3, counted from 0 for F1; it offers to glue the part now that it is loose.
    EXPECT_EQ(view->State().m_fkeyOption[2], FK_GLUE_PART);
    // The ungluing and the move lie in the same event: a single undo restores both.
    doc->OnEditUndo();
    EXPECT_EQ(r2->x, x0);
    EXPECT_TRUE(r2->glued);
}

// With Shift the layer key changes the selected segment and not the routing layer. A segment that
// ends on a surface pad must stay on the pad's layer, or it would lose its contact.
TEST_F(KeysTest, ShiftWithALayerKeyMovesTheSegmentUnlessItEndsOnASurfacePad) {
    OpenBentTraces();
    // N2's middle segment ends on no pad: it goes to the bottom, the routing layer stays.
    SelectSegment("N2", 0, 1);
    QTest::keyClick(view.get(), Qt::Key_2, Qt::ShiftModifier);
    EXPECT_EQ(Net("N2")->connect[0].seg[1].layer, LAY_BOTTOM_COPPER);
    EXPECT_EQ(view->State().m_activeLayer, LAY_TOP_COPPER);
    EXPECT_EQ(prompter.beeps, 0);

    // N1's first segment ends on R1's top pad: refused, and nothing recorded.
    const std::string before = Saved();
    SelectSegment("N1", 0, 0);
    QTest::keyClick(view.get(), Qt::Key_2, Qt::ShiftModifier);
    EXPECT_EQ(Net("N1")->connect[0].seg[0].layer, LAY_TOP_COPPER);
    EXPECT_EQ(prompter.beeps, 1);
    // The refused press left no event behind, so this undo reaches back to N2's layer change. The
    // board then differs from the text saved after that change.
    doc->OnEditUndo();
    EXPECT_EQ(Net("N2")->connect[0].seg[1].layer, LAY_TOP_COPPER);
    EXPECT_NE(Saved(), before);
}

// A nudged segment keeps its direction, and its ends slide along the lines of the neighbouring
// segments, which keep theirs. The left neighbour runs from (9.2, 10) to (12, 6), 2.8 mm across
// for 4 mm down, so 1 mm further down moves that end 0.7 mm right, from 12 to 12.7; the right end
// mirrors it, from 28 to 27.3.
TEST_F(KeysTest, ASegmentNudgesSidewaysItsNeighboursStretching) {
    OpenBentTraces();
    const Length grid = Length(doc->Options().routing_grid.spacing);
    const std::string before = Saved();
    // N2: (9.2, 10) (12, 6) (28, 6) (30.8, 10) mm; the middle segment moves down.
    SelectSegment("N2", 0, 1);
    ASSERT_TRUE(view->CanMoveSegment());
    QTest::keyClick(view.get(), Qt::Key_Down);
    QTest::keyClick(view.get(), Qt::Key_Down);
    EXPECT_EQ(prompter.beeps, 0);
    // Both ends slide along their diagonal neighbours (dx = 0.7 dy).
    EXPECT_EQ(Vertex("N2", 0, 1), (Point{12000000 + 7 * 2 * grid / 10, 6000000 - 2 * grid}));
    EXPECT_EQ(Vertex("N2", 0, 2), (Point{28000000 - 7 * 2 * grid / 10, 6000000 - 2 * grid}));
    // Both presses belong to one run, so one undo is enough.
    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);
}

// A segment can be nudged only if both its neighbours can be lengthened or shortened to meet it.
// Each refusal gives exactly one beep and changes neither the board nor its modified state.
TEST_F(KeysTest, ASegmentNudgeThatCannotMeetItsNeighboursIsRefused) {
    OpenBentTraces();
    struct Case {
        const char* net;
        int is;
        Qt::Key key;
        double grid;
        const char* why;
    };
    const double grid = doc->Options().routing_grid.spacing;
    // N2's trace leaves R1's pad off its centre, clear of the pad: only its place refuses
    // its first segment.
    doc->NetList().MoveVertex(*Net("N2"), 0, 0, 9200000, 11000000);
    SelectSegment("N2", 0, 0);
    // The view's own check lets this segment through, so its refusal in the loop comes from the
    // nudge itself.
    ASSERT_TRUE(view->CanMoveSegment());
    const Case cases[] = {
        {"N1", 0, Qt::Key_Up, grid, "it starts on a pad"},
        {"N2", 0, Qt::Key_Up, grid, "it is the first segment"},
        {"N1", 1, Qt::Key_Up, grid, "the next segment runs parallel"},
        {"N1", 2, Qt::Key_Down, grid, "the previous segment runs parallel"},
        {"N2", 1, Qt::Key_Up, 5000000, "5 mm up, the first segment would turn round"},
    };
    // Taken after the vertex was moved straight in the net list, so that the comparison at the end
    // sees only what the keys did.
    const std::string before = Saved();
    int beeps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // An unshifted arrow moves by one grid spacing, so the spacing sets how far each case
        // tries to go.
        doc->Options().routing_grid.spacing = c.grid;
        SelectSegment(c.net, 0, c.is);
        QTest::keyClick(view.get(), c.key);
        EXPECT_EQ(prompter.beeps, ++beeps);
    }
    EXPECT_FALSE(doc->IsProjectModified());
    // The spacing is put back first, so that both saved texts are made with the same options.
    doc->Options().routing_grid.spacing = grid;
    EXPECT_EQ(Saved(), before);
}

// Command keys react to the first press only, while arrows move once for every press, repeated or
// not.
TEST_F(KeysTest, AutoRepeatedKeysActOnceButHeldArrowsRepeat) {
    OpenTwoParts();
    SelectSegment("N1", 0, 1);
    // The events are built by hand because the auto-repeat flag, the last constructor argument,
    // has to be set. sendEvent delivers at once, so the state can be checked right after it.
    auto send = [&](QEvent::Type type, int key, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(view.get(), &event);
    };
    // Flagged as a repeat, T does not widen the selection, which stays on the segment.
    send(QEvent::KeyPress, Qt::Key_T, true);
    EXPECT_EQ(view->CursorMode(), CUR_SEG_SELECTED);
    send(QEvent::KeyPress, Qt::Key_N, false);
    EXPECT_EQ(view->CursorMode(), CUR_NET_SELECTED);
    // The repeat's release and press keep the key held.
    send(QEvent::KeyRelease, Qt::Key_N, true);
    send(QEvent::KeyPress, Qt::Key_N, true);
    EXPECT_TRUE(view->State().m_heldKeys.IsHeld(Qt::Key_N));
    // Only a release without the repeat flag ends the holding of the key.
    send(QEvent::KeyRelease, Qt::Key_N, false);
    EXPECT_FALSE(view->State().m_heldKeys.IsHeld(Qt::Key_N));

    cpart* r1 = Part("R1");
    const Length x0 = r1->x;
    view->SelectPart(r1);
    send(QEvent::KeyPress, Qt::Key_Right, false);
    send(QEvent::KeyPress, Qt::Key_Right, true);
    // One real press and one repeat make two grid steps.
    EXPECT_EQ(r1->x, x0 + 2 * Length(doc->Options().placement_grid.spacing));
}

// A selection whose id no longer matches the net list is dropped before a key can use it, so
// neither the nudge nor the deletion touches the board.
TEST_F(KeysTest, AStaleSelectionIsClearedAndTheKeyIgnored) {
    OpenTwoParts();
    SelectSegment("N1", 0, 1);
    view->State().m_selId.ii = 5; // the model lost that segment
    QTest::keyClick(view.get(), Qt::Key_Up);
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    EXPECT_FALSE(doc->IsProjectModified());
}

// Page Up divides the nanometres per pixel by 1.4 and Page Down multiplies them again: from 70000
// one step in gives 50000. Home returns to the scale that shows everything.
TEST_F(KeysTest, PageKeysZoomAboutTheCursorAndHomeShowsAll) {
    OpenTwoParts();
    view->OnViewShowAll();
    const double fitted = view->Mapping().nm_per_pixel;
    QTest::keyClick(view.get(), Qt::Key_PageUp);
    EXPECT_NEAR(view->Mapping().nm_per_pixel, fitted / 1.4, 1e-6);
    // Two steps in and one out leave the view one step in from the fitted scale; the tolerance
    // absorbs the rounding of the repeated factors.
    QTest::keyClick(view.get(), Qt::Key_PageUp);
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    EXPECT_NEAR(view->Mapping().nm_per_pixel, fitted / 1.4, 1e-6);
    QTest::keyClick(view.get(), Qt::Key_Home);
    EXPECT_NEAR(view->Mapping().nm_per_pixel, fitted, 1e-6);
}
