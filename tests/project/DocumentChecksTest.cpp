// The Tools menu's checks as the document runs them: what each writes into the log, what
// the copper-area check changes and records for undo, and the design rule check's error list.

#include "CommandFixture.h"

#include "model/drc/DRErrorList.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

/// R1 and R2 joined by a routed trace (net A), R3 and R4 by a ratline only (net B).
std::string PartlyRoutedBoard() {
    // R1's pin 2 lies at 10 + 1 = 11 mm and R2's pin 1 at 20 - 1 = 19 mm, so the trace from 11 to
    // 19 mm ends exactly on both pins. The pin lines count from 1, while the connect lines name
    // pins from 0: TopTrace's 0 and 1 are R1.2 and R2.1. Net B's connection runs the same way at y
    // = 30 mm, but its segment has width 0.
    return TestBoard({{"R1", 10, 10}, {"R2", 20, 10}, {"R3", 10, 30}, {"R4", 20, 30}},
                     "net: \"A\" 2 1 0 0 0 0 1\n"
                     "  pin: 1 R1.2\n"
                     "  pin: 2 R2.1\n" +
                         TopTrace(1, 0, 1, 11, 19, 10) +
                         "net: \"B\" 2 1 0 0 0 0 1\n"
                         "  pin: 1 R3.2\n"
                         "  pin: 2 R4.1\n"
                         "  connect: 1 0 1 1 0\n"
                         "    vtx: 1 11000000 30000000 12 0 0 0 0\n"
                         "    seg: 1 6 0 0 0\n"
                         "    vtx: 2 19000000 30000000 12 0 0 0 0\n");
}

/// R1 and R2 in net GND, no copper areas yet.
std::string GroundBoard() {
    // The net starts with pins but no connections, so a test decides alone what copper it holds.
    // The pins lie at (9, 10) and (19, 10) mm.
    return TestBoard({{"R1", 10, 10}, {"R2", 20, 10}}, "net: \"GND\" 2 0 0 0 0 0 1\n"
                                                       "  pin: 1 R1.1\n"
                                                       "  pin: 2 R2.1\n");
}

using DocumentChecks = CommandTest;

} // namespace

TEST_F(DocumentChecks, EachReportingCheckShowsTheLogAndWritesOnlyItsReport) {
    Open(PartlyRoutedBoard());
    // Written after Open, which clears the log itself; otherwise its absence below would say
    // nothing about the check.
    log.AddLine("left from before\r\n");

    doc.OnToolsCheckPartsAndNets();
    EXPECT_EQ(shell.log_shown, 1);
    EXPECT_THAT(log.Text(), Not(HasSubstr("left from before")));
    // The expected text comes from the part list itself, so the test fixes the order and framing
    // of the reports, not their wording.
    std::string parts_report;
    doc.PartList().VerifyParts(parts_report);
    EXPECT_THAT(log.Text(), StartsWith(parts_report + "\r\n"));
    // The 2 is the length of the "\r\n" after the part report; anything beyond it must come from
    // the second report.
    EXPECT_GT(log.Text().size(), parts_report.size() + 2) << "the net report follows";

    doc.OnToolsCheckConnectivity();
    // Net A is routed from pin to pin, so net B's ratline alone must keep the all-clear line out
    // of the log.
    EXPECT_THAT(log.Text(), HasSubstr("\"B\""));
    EXPECT_THAT(log.Text(), Not(HasSubstr("NO UNROUTED CONNECTIONS")));
    EXPECT_FALSE(doc.IsProjectModified());
}

TEST_F(DocumentChecks, ConnectivityOfAFullyRoutedBoardSaysSo) {
    // The same routed net as in PartlyRoutedBoard, without the ratline net.
    Open(TestBoard({{"R1", 10, 10}, {"R2", 20, 10}}, "net: \"A\" 2 1 0 0 0 0 1\n"
                                                     "  pin: 1 R1.2\n"
                                                     "  pin: 2 R2.1\n" +
                                                         TopTrace(1, 0, 1, 11, 19, 10)));
    doc.OnToolsCheckConnectivity();
    // The whole log is compared, so a line about a routed connection would fail here too.
    EXPECT_EQ(log.Text(), "********* NO UNROUTED CONNECTIONS ************\r\n");
}

TEST_F(DocumentChecks, CheckTracesFramesItsReportAndEmptiesUndoEvenWithNothingRepaired) {
    Open(PartlyRoutedBoard());
    UndoScope scope;
    scope.nets = {"A"};
    // Gives the history something to lose: Open leaves it empty, and the zero counts below would
    // then hold even if the command never touched it.
    doc.PushUndoEvent(scope);
    doc.PushUndoEvent(scope, true);
    // The view starts in mode 0, so another mode is set first to show that the command resets it.
    view.mode = ScriptedView::PART_SELECTED_MODE;

    doc.OnToolsCheckTraces();

    std::string report;
    doc.NetList().CheckTeesAndBranches(&report); // nothing to repair: the same report again
    // The frame is written even when the report between its two lines has nothing to tell.
    EXPECT_EQ(log.Text(), "Checking traces for zero-length or colinear segments:\r\n" + report +
                              "\r\n*******  DONE *******\r\n");
    EXPECT_EQ(doc.UndoList().ItemCount(), 0);
    EXPECT_EQ(doc.RedoList().ItemCount(), 0);
    EXPECT_EQ(view.mode, 0);
}

// --- Copper areas ---------------------------------------------------------------------------

TEST_F(DocumentChecks, CopperAreasOnABoardWithoutAreasWritesOnlyDoneAndStillMarks) {
    Open(GroundBoard());
    doc.OnToolsCheckCopperAreas();
    // With no areas the net does not even get its "net ...: n areas" line.
    EXPECT_EQ(log.Text(), "*******  DONE *******\r\n");
    // No event is left to undo, yet the project is marked as modified: the mark does not depend on
    // a change having been made.
    EXPECT_EQ(doc.UndoList().ItemCount(), 0);
    EXPECT_TRUE(doc.IsProjectModified());
}

TEST_F(DocumentChecks, OverlappingAreasAreCombinedAsOneUndoEventThatRestoresBoth) {
    Open(GroundBoard());
    // The two squares share the region from (20, 20) to (30, 30) mm, on one layer and in one net,
    // which is what lets them be combined.
    AddArea("GND", LAY_TOP_COPPER, 0, 0, 30, 30);
    AddArea("GND", LAY_TOP_COPPER, 20, 20, 50, 50);
    // Taken as text before the check, because the check replaces the areas and a pointer or index
    // into them would not describe the old state.
    const std::vector<std::string> before = AreaOutlines("GND");

    doc.OnToolsCheckCopperAreas();

    // Each area is first checked by itself and only then against the others, so both OK lines come
    // before the combining, and the count in the first line is the one from before it.
    EXPECT_EQ(log.Text(), "net \"GND\": 2 areas\r\n"
                          "    area 1 is OK\r\n"
                          "    area 2 is OK\r\n"
                          "    areas 1 and 2 intersect and have been combined\r\n"
                          "*******  DONE *******\r\n");
    EXPECT_EQ(doc.NetList().FindNet("GND")->NumAreas(), 1);
    EXPECT_TRUE(doc.IsProjectModified());

    // One undo must bring back the second area as well as the first one's old outline.
    doc.OnEditUndo();
    EXPECT_EQ(AreaOutlines("GND"), before);
    EXPECT_EQ(doc.UndoList().ItemCount(), 0) << "the whole check was one event";
}

TEST_F(DocumentChecks, CopperAreasOfSeveralNetsAreOneEventAndAreasOnTwoLayersNeverPair) {
    Open(TestBoard({{"R1", 10, 10}, {"R2", 20, 10}},
                   "net: \"GND\" 1 0 0 0 0 0 1\n  pin: 1 R1.1\n"
                   "net: \"VCC\" 1 0 0 0 0 0 1\n  pin: 1 R2.1\n"));
    // GND's areas overlap from (10, 10) to (30, 30) mm but lie on different layers, while VCC's
    // overlap from (65, 65) to (70, 70) mm on the same one. Only the VCC pair may be combined.
    AddArea("GND", LAY_TOP_COPPER, 0, 0, 30, 30);
    AddArea("GND", LAY_BOTTOM_COPPER, 10, 10, 40, 40);
    AddArea("VCC", LAY_TOP_COPPER, 60, 60, 70, 70);
    AddArea("VCC", LAY_TOP_COPPER, 65, 65, 80, 80);
    // Clipping writes every outline anew (its corners may start elsewhere); undo brings the
    // outlines back as they were.
    const std::vector<std::string> gnd = AreaOutlines("GND");
    const std::vector<std::string> vcc = AreaOutlines("VCC");

    doc.OnToolsCheckCopperAreas();

    // Area numbers start again at 1 in each net, and the DONE line closes the whole run, not each
    // net.
    EXPECT_EQ(log.Text(), "net \"GND\": 2 areas\r\n"
                          "    area 1 is OK\r\n"
                          "    area 2 is OK\r\n"
                          "net \"VCC\": 2 areas\r\n"
                          "    area 1 is OK\r\n"
                          "    area 2 is OK\r\n"
                          "    areas 1 and 2 intersect and have been combined\r\n"
                          "*******  DONE *******\r\n");
    EXPECT_EQ(doc.NetList().FindNet("GND")->NumAreas(), 2);
    // A single undo has to restore both nets: VCC, whose areas were combined, and GND, whose count
    // stayed at 2.
    doc.OnEditUndo();
    EXPECT_EQ(AreaOutlines("VCC"), vcc);
    EXPECT_EQ(AreaOutlines("GND"), gnd);
    EXPECT_EQ(doc.UndoList().ItemCount(), 0);
}

TEST_F(DocumentChecks, AnAreaSplitByClippingIsCheckedInTurn) {
    Open(GroundBoard());
    // A bow tie: its sides cross at (10, 10), so clipping leaves two triangles.
    CNetList& nets = doc.NetList();
    cnet& gnd = *nets.FindNet("GND");
    // The corners run (0, 0), (20, 20), (20, 0), (0, 20) mm. The first side and the third are the
    // two diagonals of the square, hence the crossing in its middle.
    const int ia = nets.NewArea(gnd, LAY_TOP_COPPER, 0, 0, CPolyLine::NO_HATCH);
    nets.AddAreaCorner(gnd, ia, 20 * ONE_MM, 20 * ONE_MM, 0, false);
    nets.AddAreaCorner(gnd, ia, 20 * ONE_MM, 0, 0, false);
    nets.AddAreaCorner(gnd, ia, 0, 20 * ONE_MM, 0, false);
    nets.CloseArea(gnd, ia, 0);

    doc.OnToolsCheckCopperAreas();

    // The first line counts 1 area because it is written before clipping; the triangle split off
    // becomes area 2 and is checked in the same run. Only the start of the log is compared, which
    // leaves open what is said of the two triangles as a pair, as they touch at (10, 10).
    EXPECT_THAT(log.Text(),
                StartsWith("net \"GND\": 1 areas\r\n"
                           "    area 1 is self-intersecting, areas may be renumbered\r\n"
                           "    area 2 is OK\r\n"));
}

TEST_F(DocumentChecks, AnAreaThatVanishesInClippingDoesNotHideTheNextOne) {
    Open(GroundBoard());
    CNetList& nets = doc.NetList();
    cnet& gnd = *nets.FindNet("GND");
    // Three corners in a line enclose nothing.
    const int flat = nets.NewArea(gnd, LAY_TOP_COPPER, 0, 0, CPolyLine::NO_HATCH);
    // All three corners have y = 0, so the outline runs to 20 mm and back along itself.
    nets.AddAreaCorner(gnd, flat, 10 * ONE_MM, 0, 0, false);
    nets.AddAreaCorner(gnd, flat, 20 * ONE_MM, 0, 0, false);
    nets.CloseArea(gnd, flat, 0);
    AddArea("GND", LAY_TOP_COPPER, 40, 40, 50, 50);
    // Both areas must exist before the check, or the single area left at the end would prove
    // nothing.
    ASSERT_EQ(gnd.NumAreas(), 2);

    doc.OnToolsCheckCopperAreas();

    // Once the flat area is gone, the square moves from index 1 to index 0 and is reported as area
    // 1. A loop that stepped on after the removal would pass over it, and its OK line would be
    // missing.
    EXPECT_EQ(log.Text(), "net \"GND\": 2 areas\r\n"
                          "    area 1 is OK\r\n"
                          "*******  DONE *******\r\n");
    EXPECT_EQ(gnd.NumAreas(), 1);
}

// --- The design rule check --------------------------------------------------------------------

namespace {

/// Net A's trace is 254000 nm wide: a least trace width above that makes one error.
constexpr int WIDER_THAN_TRACE = 300000;

} // namespace

TEST_F(DocumentChecks, RepeatDrcUsesTheStoredRulesAndLeavesTheModifiedStateAlone) {
    Open(PartlyRoutedBoard());
    // The rule is written straight into the options, as the repeated check opens no dialog to ask
    // for it. 254000 is below 300000, so net A's trace fails; net B's ratline adds no error.
    doc.Options().drc.trace_width = WIDER_THAN_TRACE;
    doc.OnToolsRepeatDrc();
    EXPECT_EQ(doc.DrcErrors().GetSize(), 1);
    EXPECT_THAT(log.Text(), HasSubstr("\"A\""));
    EXPECT_FALSE(doc.IsProjectModified());
    EXPECT_EQ(shell.log_shown, 1);

    // Each run starts from an empty list, and the errors' markers go with them.
    doc.Options().drc.trace_width = 100000;
    // Now 254000 is above the least width of 100000, so the same trace passes.
    doc.OnToolsRepeatDrc();
    EXPECT_EQ(doc.DrcErrors().GetSize(), 0);
    EXPECT_TRUE(doc.BoardDisplayList().GetLayerElements(LAY_DRC_ERROR).empty());
    EXPECT_FALSE(doc.IsProjectModified());
}

TEST_F(DocumentChecks, ClearingErrorsDeselectsASelectedErrorFirst) {
    Open(PartlyRoutedBoard());
    doc.Options().drc.trace_width = WIDER_THAN_TRACE;
    // Both commands empty the list, so each must first drop a selection that points at one of its
    // errors.
    for (void (CCorvaneDoc::*command)() :
         {&CCorvaneDoc::OnToolsClearDrc, &CCorvaneDoc::OnToolsRepeatDrc}) {
        // Refills the list for each pass, since the first command leaves it empty.
        doc.OnToolsRepeatDrc();
        ASSERT_EQ(doc.DrcErrors().GetSize(), 1);
        view.mode = CUR_MODE_DRC_ERROR_SELECTED;
        // Counted from here, so that clearing done while setting up does not enter into the
        // comparison.
        const int clears = view.clears;
        (doc.*command)();
        EXPECT_EQ(view.mode, 0);
        EXPECT_EQ(view.clears, clears + 1);
    }
    // The loop ended with a repeated check, so there is an error in the list again for this call
    // to remove.
    doc.OnToolsClearDrc();
    EXPECT_EQ(doc.DrcErrors().GetSize(), 0);
    EXPECT_FALSE(doc.IsProjectModified());

    // Outside mode 18 the selection stays.
    doc.OnToolsRepeatDrc();
    view.mode = ScriptedView::PART_SELECTED_MODE;
    doc.OnToolsClearDrc();
    EXPECT_EQ(view.mode, ScriptedView::PART_SELECTED_MODE);
    EXPECT_EQ(doc.DrcErrors().GetSize(), 0);
}

TEST_F(DocumentChecks, TheDrcDialogKeepsItsRulesAndRingsAndMarksTheProject) {
    Open(PartlyRoutedBoard());
    doc.OnToolsDrc(); // without its dialog: nothing at all
    EXPECT_FALSE(doc.IsProjectModified());

    AnnularRings given;
    // Stands in for the dialog: it changes the rules through the reference, runs the check as the
    // dialog would, and hands the new annular rings back as its result.
    doc.Dialogs().design_rule_check =
        [&](Units units, DesignRules& rules, CPartList& parts, CNetList&, DRErrorList& errors,
            int layers, const std::vector<CPolyLine>& outlines, AnnularRings rings) {
            given = rings;
            EXPECT_EQ(errors.GetSize(), 0) << "emptied before the dialog opens";
            rules.trace_width = WIDER_THAN_TRACE;
            parts.RunDesignRuleCheck(nullptr, layers, units, false, outlines, rules, errors);
            return AnnularRings{111000, 222000};
        };
    doc.OnToolsRepeatDrc(); // one error left from before
    // Differs from what the dialog sets, so the value found afterwards can only have come from the
    // dialog.
    doc.Options().drc.trace_width = 100000;
    doc.OnToolsDrc();

    // The test board's file gives no rings, so the dialog is offered 177800 and 127000 nm, which
    // are 7 and 5 mil.
    EXPECT_EQ(given.for_pins, 177800);
    EXPECT_EQ(given.for_vias, 127000);
    EXPECT_EQ(doc.Options().drc.trace_width, WIDER_THAN_TRACE);
    EXPECT_EQ(doc.Options().annular_ring_for_pins, 111000);
    EXPECT_EQ(doc.Options().annular_ring_for_vias, 222000);
    // The rings must reach the part list and the net list too, not just the options, as both keep
    // their own value.
    EXPECT_EQ(doc.PartList().GetPinAnnularRing(), 111000);
    EXPECT_EQ(doc.NetList().GetViaAnnularRing(), 222000);
    // The error found while the dialog was open is still listed after it closes.
    EXPECT_EQ(doc.DrcErrors().GetSize(), 1);
    EXPECT_TRUE(doc.IsProjectModified());
}

TEST_F(DocumentChecks, ClosingTheProjectEmptiesTheErrorList) {
    Open(PartlyRoutedBoard());
    doc.Options().drc.trace_width = WIDER_THAN_TRACE;
    doc.OnToolsRepeatDrc();
    ASSERT_EQ(doc.DrcErrors().GetSize(), 1);
    // The check left the project unmodified, so closing asks nothing and needs no scripted answer.
    doc.OnFileClose();
    EXPECT_EQ(doc.DrcErrors().GetSize(), 0);
    EXPECT_TRUE(doc.BoardDisplayList().GetLayerElements(LAY_DRC_ERROR).empty());
}

TEST_F(DocumentChecks, OpeningABoardWithObsoleteHeaderFootprintsWarnsUntilSwitchedOff) {
    std::string board = TestBoard({{"J1", 10, 10}}, "");
    // The footprint named like an old 100 mil header with 28 mil holes.
    const std::string old_pin = "    pin: \"1\" 0 -1000000 0 0\n";
    // The lengths 9 and 10 in these replacements are those of the text searched for, quotes
    // included.
    board.replace(board.find("name: \"R\""), 9, "name: \"HDR-100\"");
    // 28 mil are 28 * 25400 = 711200 nm. Only pin 1 gets the hole; pin 2 keeps 0.
    board.replace(board.find(old_pin), old_pin.size(), "    pin: \"1\" 711200 -1000000 0 0\n");
    // The part finds its footprint by name, so its shape line has to be renamed together with the
    // footprint.
    board.replace(board.find("shape: \"R\""), 10, "shape: \"HDR-100\"");

    prompter.tick_check_box = true;
    // One answer is enough, since the second opening must not ask.
    prompter.Script({PromptAnswer::Ok});
    Open(board);
    EXPECT_EQ(prompter.check_box_messages, 1);
    // Open empties the prompter's messages but not this counter, so it runs on over both openings.
    Open(board);
    EXPECT_EQ(prompter.check_box_messages, 1) << "ticked: not shown again in this run";
}
