// The project-wide commands driven through scripted dialogs: what each applies of what its
// dialog returns, what it leaves, and how it marks the project and records undo.

#include "CommandFixture.h"

#include "model/footprints/FootLib.h"
#include "model/footprints/LibraryWrite.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetInfo.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// Net A: R1.2 to R2.1 routed; net B: R3.2 to R4.1 routed; net C: R5.1 alone. A trace of B
/// runs on inner layer 1 when `inner_trace`.
std::string ThreeNetBoard(bool inner_trace = false) {
    // TopTrace puts the segment on layer 12, the top copper. The text "seg: 1 12" is nine
    // characters long, and replacing it by "seg: 1 14" moves the segment to inner layer 1.
    std::string b_trace = TopTrace(1, 0, 1, 11, 19, 30);
    if (inner_trace)
        b_trace.replace(b_trace.find("seg: 1 12"), 9, "seg: 1 14");
    return TestBoard(
        {{"R1", 10, 10}, {"R2", 20, 10}, {"R3", 10, 30}, {"R4", 20, 30}, {"R5", 40, 40}},
        "net: \"A\" 2 1 0 0 0 0 1\n"
        "  pin: 1 R1.2\n"
        "  pin: 2 R2.1\n" +
            TopTrace(1, 0, 1, 11, 19, 10) +
            "net: \"B\" 2 1 0 0 0 0 1\n"
            "  pin: 1 R3.2\n"
            "  pin: 2 R4.1\n" +
            b_trace +
            "net: \"C\" 1 0 0 0 0 0 1\n"
            "  pin: 1 R5.1\n");
}

std::vector<std::string> PinsOf(const CNetList& nets, std::string_view name) {
    // The net must exist, as the result of FindNet is used unchecked. Pins come in the order the
    // net holds them, and the ElementsAre checks depend on that order.
    std::vector<std::string> pins;
    for (const cpin& pin : nets.FindNet(name)->pin)
        pins.push_back(pin.ref_des + "." + pin.pin_name);
    return pins;
}

class BoardCommands : public CommandTest {
protected:
    // Leaves the project unmodified but with one undo step. A test can therefore tell a command
    // that empties undo from one that leaves it alone.
    void OpenThreeNets(bool inner_trace = false) {
        Open(ThreeNetBoard(inner_trace));
        // Something to undo, so that a test sees it go.
        UndoScope scope;
        scope.nets = {"C"};
        doc.PushUndoEvent(scope);
    }

    /// Project/Options answered by `edit` on what the dialog was given.
    void RunOptions(std::function<void(NewProjectChoice&, ProjectOptions&)> edit) {
        // The dialog refers to `edit`, which lives only as long as this call, so each run of the
        // options has to go through RunOptions again.
        doc.Dialogs().project_options = [&](NewProjectChoice& names, ProjectOptions& options) {
            edit(names, options);
            return true;
        };
        doc.OnProjectOptions();
    }
};

} // namespace

// --- View/Layers and Project/Options ------------------------------------------------------

TEST_F(BoardCommands, LayersDialogOkShowsItsTableAndMarksCancelChangesNothing) {
    OpenThreeNets();
    // Edits the table and then cancels: the command must not take the edit for an answer.
    doc.Dialogs().layers = [](int, LayerTable& layers) {
        layers[LAY_SILK_TOP].visible = false;
        return false;
    };
    doc.OnViewLayers();
    EXPECT_FALSE(doc.IsProjectModified());

    int layers_in_use = 0;
    doc.Dialogs().layers = [&](int in_use, LayerTable& layers) {
        layers_in_use = in_use;
        layers[LAY_SILK_TOP].visible = false;
        return true;
    };
    doc.OnViewLayers();
    // Copper starts at layer 12 and the board has four copper layers, so 12 + 4 = 16 layers are in
    // use.
    EXPECT_EQ(layers_in_use, 16);
    EXPECT_FALSE(doc.GetLayerVisible(LAY_SILK_TOP));
    // Visibility is held twice, by the document and by the display list that draws the board; the
    // command has to bring both up to date.
    EXPECT_FALSE(doc.BoardDisplayList().GetLayerVisible(LAY_SILK_TOP));
    EXPECT_TRUE(doc.IsProjectModified());
}

TEST_F(BoardCommands, OptionsTakeTheDialogsValuesAndEmptyUndo) {
    OpenThreeNets();
    NewProjectChoice given;
    RunOptions([&](NewProjectChoice& names, ProjectOptions& options) {
        // Copied before anything is edited, to check afterwards what the dialog was offered.
        given = names;
        names.project_name = "renamed";
        options.trace_w = 300000;
        options.autosave_interval = 600;
        options.default_glue_width = 500000;
        options.SMT_connect_copper = 1;
        options.units = MIL; // not the dialog's: left as it was
    });
    EXPECT_EQ(given.project_name, "checks");
    EXPECT_EQ(given.project_folder, folder.Path().string());
    EXPECT_EQ(doc.Options().project_name, "renamed");
    EXPECT_EQ(doc.Options().trace_w, 300000);
    EXPECT_EQ(doc.Options().autosave_interval, 600);
    EXPECT_EQ(doc.Options().default_glue_width, 500000);
    // This option has to reach the net list as well, which keeps its own setting.
    EXPECT_TRUE(doc.NetList().GetSMTconnect());
    EXPECT_EQ(doc.Options().units, MM);
    EXPECT_TRUE(doc.IsProjectModified());
    // OpenThreeNets left one step here, so 0 shows that the command emptied the list.
    EXPECT_EQ(doc.UndoList().ItemCount(), 0);
}

TEST_F(BoardCommands, FewerLayersCancelledKeepTheCountButEmptyTheClipboard) {
    OpenThreeNets(true);
    // Something in the clipboard, so that its emptying can be seen.
    doc.GetClipboard().nets->AddNet("X", 0, 0, 0, 0);
    std::vector<std::pair<int, int>> asked;
    doc.Dialogs().reassign_layers = [&](int old_count, int new_count) {
        asked.emplace_back(old_count, new_count);
        // An empty optional is the Cancel of the reassign dialog; the options dialog itself was
        // answered with OK.
        return std::optional<std::vector<int>>();
    };
    RunOptions([](NewProjectChoice&, ProjectOptions& options) { options.num_copper_layers = 2; });

    // Asked exactly once, with the old count first.
    EXPECT_THAT(asked, ElementsAre(std::pair(4, 2)));
    EXPECT_EQ(doc.Options().num_copper_layers, 4);
    EXPECT_EQ(doc.NetList().GetNumCopperLayers(), 4);
    // The clipboard is lost even though the change was called off, while the layer count and the
    // trace of B stay as they were.
    EXPECT_TRUE(doc.GetClipboard().nets->Nets().empty());
    EXPECT_EQ(doc.NetList().FindNet("B")->connect[0].seg[0].layer, LAY_INNER1);
}

// The reassign answer has one entry per old copper layer, in the order top, bottom, inner 1, inner
// 2. Each entry is the new position, or -1 to drop the layer. The trace of B is on layer 14,
// position 2, whose entry 0 sends it to layer 12, the top.
TEST_F(BoardCommands, FewerLayersReassignedMoveTheTraces) {
    OpenThreeNets(true);
    doc.Dialogs().reassign_layers = [](int, int) {
        // Top and bottom stay; inner 1 goes to the top, where the pads are; inner 2 goes.
        return std::optional<std::vector<int>>({0, 1, 0, -1});
    };
    RunOptions([](NewProjectChoice&, ProjectOptions& options) { options.num_copper_layers = 2; });

    // The count is kept in three places, the options, the part list and the net list, and they
    // have to agree after the command.
    EXPECT_EQ(doc.Options().num_copper_layers, 2);
    EXPECT_EQ(doc.PartList().GetNumCopperLayers(), 2);
    EXPECT_EQ(doc.NetList().GetNumCopperLayers(), 2);
    EXPECT_EQ(doc.NetList().FindNet("B")->connect[0].seg[0].layer, LAY_TOP_COPPER);
}

TEST_F(BoardCommands, MoreLayersShowTheNewInnerLayers) {
    OpenThreeNets();
    // Going from four to six copper layers adds layers 16 and 17, inner 3 and 4. They are hidden
    // beforehand, so that seeing them visible afterwards must be the work of the command.
    doc.SetLayerVisible(16, false);
    doc.SetLayerVisible(17, false);
    RunOptions([](NewProjectChoice&, ProjectOptions& options) { options.num_copper_layers = 6; });

    EXPECT_EQ(doc.Options().num_copper_layers, 6);
    EXPECT_EQ(doc.NetList().GetNumCopperLayers(), 6);
    for (int layer : {16, 17}) {
        EXPECT_TRUE(doc.GetLayerVisible(layer)) << layer;
        EXPECT_TRUE(doc.BoardDisplayList().GetLayerVisible(layer)) << layer;
        // The new layers also take their default colours, the ones a six-layer board starts with.
        EXPECT_EQ(doc.GetLayerColor(layer), DefaultBoardLayers(6)[layer].color) << layer;
    }
}

TEST_F(BoardCommands, TheLibraryIndexFollowsOnlyAChangedLibraryFolder) {
    OpenThreeNets();
    const std::string full = doc.Options().full_library_folder;
    // A last folder different from the default one, so that a needless reset of the index would
    // show.
    doc.LibraryFolders().SetLastFolder("/last");
    // OK with nothing edited: the library folder is the same, so the last folder survives.
    RunOptions([](NewProjectChoice&, ProjectOptions&) {});
    EXPECT_EQ(doc.LibraryFolders().GetDefaultFolder(), full);
    EXPECT_EQ(doc.LibraryFolders().GetLastFolder(), "/last");

    // With a new folder both the default and the last folder move to it. The path need not exist,
    // as the test compares only the names.
    RunOptions([](NewProjectChoice& names, ProjectOptions&) { names.library_folder = "/new/lib"; });
    EXPECT_EQ(doc.Options().full_library_folder, "/new/lib");
    EXPECT_EQ(doc.LibraryFolders().GetDefaultFolder(), "/new/lib");
    EXPECT_EQ(doc.LibraryFolders().GetLastFolder(), "/new/lib");
}

// --- Parts and nets -----------------------------------------------------------------------

TEST_F(BoardCommands, PartsAndNetsDialogsApplyOnOkWithEmptyUndo) {
    OpenThreeNets();
    doc.Dialogs().part_list = [](std::vector<part_info>& parts, FootprintCache&, CFootLibFolderMap&,
                                 Units) {
        // The records are the dialog's working copy: marking one as deleted and then cancelling
        // leaves the part list, the project mark and undo alone.
        parts.at(0).deleted = true;
        return false;
    };
    const int parts = doc.PartList().GetNumParts();
    doc.OnProjectParts();
    EXPECT_FALSE(doc.IsProjectModified());
    EXPECT_GT(doc.UndoList().ItemCount(), 0);
    EXPECT_EQ(doc.PartList().GetNumParts(), parts);

    // OK: the view lets go of its selection before a part goes, and the records are applied
    // once.
    view.selected = &doc.PartList().Parts().front();
    // -1 stands for a selection that was never cleared. The hook notes how many parts there were
    // at that moment, and the full count proves that clearing came before the removal.
    int parts_at_clear = -1;
    view.on_clear = [&] { parts_at_clear = doc.PartList().GetNumParts(); };
    doc.Dialogs().part_list = [](std::vector<part_info>& parts, FootprintCache&, CFootLibFolderMap&,
                                 Units) {
        parts.at(0).deleted = true;
        return true;
    };
    doc.OnProjectParts();
    EXPECT_EQ(parts_at_clear, parts);
    EXPECT_EQ(view.selected, nullptr);
    // One record was deleted, so exactly one part is missing.
    EXPECT_EQ(doc.PartList().GetNumParts(), parts - 1);
    EXPECT_EQ(doc.UndoList().ItemCount(), 0);
    // The hook writes to a variable of this test, and the nets command that follows should not run
    // it again.
    view.on_clear = nullptr;

    // A net renamed in its record is to be found under the new name only; the old name must not
    // stay behind as a second net.
    doc.Dialogs().net_list = [](std::vector<net_info>& nets, const CPartList&,
                                const std::vector<WidthMenuItem>&) {
        for (net_info& net : nets)
            if (net.name == "C")
                net.name = "C2";
        return true;
    };
    doc.OnProjectNets();
    EXPECT_EQ(doc.NetList().FindNet("C"), nullptr);
    EXPECT_NE(doc.NetList().FindNet("C2"), nullptr);
    EXPECT_TRUE(doc.IsProjectModified());
    EXPECT_EQ(doc.UndoList().ItemCount(), 0);
}

TEST_F(BoardCommands, CombiningBIntoAMovesItsPinsAndTraces) {
    OpenThreeNets();
    // The list of nets to combine holds the target itself and names B twice. Neither may lose pins
    // of A or add those of B a second time.
    doc.Dialogs().combine_nets = [](const CNetList&, const CPartList&) {
        return std::optional<NetCombineChoice>({"A", {"A", "B", "B"}});
    };
    doc.OnProjectCombineNets();

    const CNetList& nets = doc.NetList();
    EXPECT_EQ(nets.FindNet("B"), nullptr);
    // The pins of A come first and those of B after them, each once.
    EXPECT_THAT(PinsOf(nets, "A"), ElementsAre("R1.2", "R2.1", "R3.2", "R4.1"));
    // Collects the parts where routed connections start. Ratlines are skipped, and the check for
    // an empty connection has to come before its first segment is read. R1 is the old trace of A,
    // R3 the one that came over from B.
    std::set<std::string> traces;
    for (const cconnect& c : nets.FindNet("A")->connect)
        if (!c.seg.empty() && !c.seg[0].IsRatline())
            traces.insert(nets.FindNet("A")->pin[c.start_pin].ref_des);
    EXPECT_EQ(traces, (std::set<std::string>{"R1", "R3"}));
    EXPECT_EQ(doc.Options().netlist_import_flags, 904);
    EXPECT_TRUE(doc.IsProjectModified());
    EXPECT_EQ(doc.UndoList().ItemCount(), 0);
    EXPECT_EQ(doc.RedoList().ItemCount(), 0);
    EXPECT_EQ(shell.log_shown, 1);
}

TEST_F(BoardCommands, CombiningIntoANetThatIsNotThereChangesNothing) {
    OpenThreeNets();
    const std::string before = Summary(doc);
    // No net Z is on the board. The command has to notice this before it touches A or B, since the
    // summary must stay the same, and it tells the user once.
    doc.Dialogs().combine_nets = [](const CNetList&, const CPartList&) {
        return std::optional<NetCombineChoice>({"Z", {"A", "B"}});
    };
    doc.OnProjectCombineNets();
    EXPECT_EQ(Summary(doc), before);
    EXPECT_FALSE(doc.IsProjectModified());
    EXPECT_EQ(prompter.messages.size(), 1u);
}

// --- Adding and editing a part --------------------------------------------------------------

namespace {

/// The add-part dialog: appends R9 at (50, 50) mm, or edits the record at `index` (a new
/// reference "R7" and a move to (60, 60) mm).
struct ScriptedAddPart {
    // Plays the dialog for both commands: no index means adding, an index means editing that
    // record. The edit trusts the index to be within the list.
    std::optional<AddPartAnswer> operator()(std::vector<part_info>& parts, std::optional<int> index,
                                            FootprintCache& footprints, CFootLibFolderMap&, Units) {
        // Counted before the answer is looked at, so a cancelled run counts as well.
        ++runs;
        asked_index = index;
        // Cancel returns before any record is touched.
        if (!answer)
            return std::nullopt;
        if (!index) {
            part_info& added = parts.emplace_back();
            added.ref_des = "R9";
            added.package = "0603";
            // The record only borrows the footprint; the cache goes on owning it. The cache must
            // hold "R", or at() throws.
            added.shape = footprints.at("R").get();
            added.x = 50 * ONE_MM;
            added.y = 50 * ONE_MM;
        } else {
            part_info& edited = parts[static_cast<std::size_t>(*index)];
            edited.ref_des = "R7";
            edited.x = 60 * ONE_MM;
            edited.y = 60 * ONE_MM;
        }
        return answer;
    }

    // Empty means Cancel. Otherwise it is handed back as it is, with its flag for dragging the
    // part into position.
    std::optional<AddPartAnswer> answer;
    int runs = 0;
    std::optional<int> asked_index;
};

} // namespace

TEST_F(BoardCommands, AddPartWithAndWithoutDragSelectsItAndUndoRemovesIt) {
    OpenThreeNets();
    const std::string before = Summary(doc);
    ScriptedAddPart dialog;
    // Installed by reference, so that the test can change the answer between runs and read back
    // what the dialog was asked. A copy inside the dialog table would not see these changes.
    doc.Dialogs().add_part = std::ref(dialog);

    // Both rounds start from the same board: the first takes R9 away again by undo, the second by
    // hand.
    for (const bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "drag to position" : "placed");
        dialog.answer = AddPartAnswer{drag};
        // Taken anew in each round, just before the command, so the drag round compares with the
        // state its own run started from.
        const int undo_items = doc.UndoList().ItemCount();
        doc.OnAddPart();
        EXPECT_EQ(dialog.asked_index, std::nullopt);
        cpart* part = doc.PartList().FindPart("R9");
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(view.selected, part);
        EXPECT_EQ(view.mode, ScriptedView::PART_SELECTED_MODE);
        EXPECT_TRUE(doc.IsProjectModified());
        if (drag) {
            // The view records the part when its drag drops it; a cancelled drag removes it.
            EXPECT_EQ(doc.UndoList().ItemCount(), undo_items);
            // Does what a cancelled drag would do, as the scripted view does not carry the move
            // out.
            doc.PartList().RemovePart(*part);
            continue;
        }
        doc.OnEditUndo();
        EXPECT_EQ(doc.PartList().FindPart("R9"), nullptr);
        EXPECT_EQ(Summary(doc), before);
    }
    // Two rounds but one entry: only the drag started a move. The value is true for a new part; an
    // edited part records false.
    EXPECT_THAT(view.moves, ElementsAre(true));

    // Cancel: no part and no undo step.
    dialog.answer.reset();
    const int undo_items = doc.UndoList().ItemCount();
    doc.OnAddPart();
    EXPECT_EQ(doc.PartList().FindPart("R9"), nullptr);
    EXPECT_EQ(doc.UndoList().ItemCount(), undo_items);
}

TEST_F(BoardCommands, EditPartPropertiesWithoutSelectionDoesNothing) {
    OpenThreeNets();
    ScriptedAddPart dialog;
    // An answer is ready, so a run would go through. That `runs` stays 0 shows the dialog was not
    // opened at all.
    dialog.answer = AddPartAnswer{};
    doc.Dialogs().add_part = std::ref(dialog);
    doc.OnPartProperties();
    EXPECT_EQ(dialog.runs, 0);
    EXPECT_FALSE(doc.IsProjectModified());
}

TEST_F(BoardCommands, EditPartPropertiesIsMarkedEvenWhenDraggedAndUndoes) {
    OpenThreeNets();
    const std::string before = Summary(doc);
    ScriptedAddPart dialog;
    doc.Dialogs().add_part = std::ref(dialog);

    for (const bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "drag to position" : "placed");
        // Undo in the round before does not give back an unmodified project here, so the mark is
        // cleared by hand for the second round to prove something.
        doc.ProjectModified(false);
        view.SelectPart(doc.PartList().FindPart("R1"));
        dialog.answer = AddPartAnswer{drag};
        doc.OnPartProperties();
        // R1 is the first part on the board, so the selected part has to reach the dialog as
        // record 0.
        EXPECT_EQ(dialog.asked_index, 0);
        cpart* part = doc.PartList().FindPart("R7");
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->x, 60 * ONE_MM);
        EXPECT_EQ(view.selected, part);
        EXPECT_TRUE(doc.IsProjectModified());
        // The net pin follows the new reference: R1.2 reads R7.2 and keeps its place in the net.
        EXPECT_THAT(PinsOf(doc.NetList(), "A"), ElementsAre("R7.2", "R2.1"));
        doc.OnEditUndo();
        // This holds for the drag round too. An edit records its undo step at once, unlike adding
        // with a drag, where the step waits for the drop.
        EXPECT_EQ(Summary(doc), before); // the traces at its pins too
    }
    EXPECT_THAT(view.moves, ElementsAre(false));
}

// A part that goes, or a footprint without some of the part's pins, leaves net pins that no
// project file holds: they go with it, and the board saves to a file that opens the same.
TEST_F(BoardCommands, PartEditsTakeThePinsThatWentOutOfTheNets) {
    // This footprint has a pin "1" and no pin "2". Net A holds R1.2, so giving R1 this footprint
    // takes that net pin away.
    const std::string one_pin = "name: \"R1PIN\"\n"
                                "  units: NM\n"
                                "  sel_rect: -1500000 -500000 1500000 500000\n"
                                "  ref_text: 1000000 0 800000 0 100000\n"
                                "  n_pins: 1\n"
                                "    pin: \"1\" 0 -1000000 0 0\n"
                                "      top_pad: 3 800000 400000 400000 0\n";
    std::string board = ThreeNetBoard();
    // Goes in ahead of the board section, so that the footprint is in the cache once the file is
    // open.
    board.insert(board.find("[board]"), one_pin);
    // Shared by the two footprint cases, so that the parts dialog and the properties command are
    // given the same change and must leave the same net.
    const auto one_pin_for_r1 = [](std::vector<part_info>& parts, FootprintCache& footprints) {
        part_info& r1 = parts.at(0);
        r1.shape = footprints.at("R1PIN").get();
        r1.shape_changed = true;
    };
    struct Case {
        const char* name;
        // Installs the dialog and runs its command on a board that was just opened.
        std::function<void(CCorvaneDoc&)> edit;
        std::string pin_of_a; ///< the one pin that net A keeps
    };
    const Case cases[] = {
        {"a part deleted in the parts dialog",
         [](CCorvaneDoc& d) {
             d.Dialogs().part_list = [](std::vector<part_info>& parts, FootprintCache&,
                                        CFootLibFolderMap&, Units) {
                 // Record 1 is R2, the other end of net A, so R1.2 is the pin that remains.
                 parts.at(1).deleted = true; // R2
                 return true;
             };
             d.OnProjectParts();
         },
         "R1.2"},
        {"a footprint with fewer pins from the parts dialog",
         [&](CCorvaneDoc& d) {
             d.Dialogs().part_list = [&](std::vector<part_info>& parts, FootprintCache& footprints,
                                         CFootLibFolderMap&, Units) {
                 one_pin_for_r1(parts, footprints);
                 return true;
             };
             d.OnProjectParts();
         },
         "R2.1"},
        {"a footprint with fewer pins from the part's properties",
         [&](CCorvaneDoc& d) {
             d.Dialogs().add_part = [&](std::vector<part_info>& parts, std::optional<int>,
                                        FootprintCache& footprints, CFootLibFolderMap&, Units) {
                 one_pin_for_r1(parts, footprints);
                 return std::optional<AddPartAnswer>(AddPartAnswer{});
             };
             // The properties command works on the selected part, so R1 has to be selected first.
             view.SelectPart(d.PartList().FindPart("R1"));
             d.OnPartProperties();
         },
         "R2.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(board);
        c.edit(doc);
        EXPECT_THAT(PinsOf(doc.NetList(), "A"), ElementsAre(c.pin_of_a));
        // The round trip through the file. A net pin that names a part or pin no longer there
        // would be in the saved summary but missing after reopening, and the two summaries would
        // differ.
        ASSERT_TRUE(doc.OnFileSave()) << Messages();
        const std::string saved = Summary(doc);
        ASSERT_TRUE(doc.FileOpen((folder / "board.cvp").string())) << Messages();
        EXPECT_EQ(Summary(doc), saved);
    }
}

// --- Wizard, converter, CAM and report ------------------------------------------------------

TEST_F(BoardCommands, CamWithoutBoardOutlineOnlySaysSo) {
    // The last argument leaves out the board outline.
    Open(TestBoard({{"R1", 10, 10}}, "", false));
    int runs = 0;
    // Counts the run and returns true, so a dialog opened by mistake would show in `runs`.
    doc.Dialogs().cam = [&](const CamJob&, CamSettings&) { return ++runs, true; };
    doc.OnFileGenerateCamFiles();
    EXPECT_EQ(runs, 0);
    EXPECT_THAT(prompter.messages,
                ElementsAre("A board outline must be present for CAM file generation"));
    // The default CAM folder is filled in only once the outline has been found.
    EXPECT_THAT(doc.Options().CAM_folder, IsEmpty());
}

TEST_F(BoardCommands, CamKeepsWhatItsDialogReturnsAndMarksOnlyRealChanges) {
    struct Row {
        const char* what;
        // `edit` is what the user changes, `ok` how the dialog closes, and `marks` whether the
        // project counts as modified afterwards.
        std::function<void(CamSettings&)> edit;
        bool ok;
        bool marks;
    };
    // The first three rows change settings that are kept without marking the project. The next
    // three mark it. The last repeats the edit of the clearance row with Cancel, so the answer
    // alone makes the difference.
    const std::vector<Row> rows{
        {"panel only", [](CamSettings& s) { s.cam_n_x = 3, s.cam_space_y = 1000; }, true, false},
        {"paste mask", [](CamSettings& s) { s.shrink_paste_mask = 5000; }, true, false},
        {"warning off", [](CamSettings& s) { s.show_zero_clearance_warning = false; }, true, false},
        {"clearance", [](CamSettings& s) { s.fill_clearance = 300000; }, true, true},
        {"folder", [](CamSettings& s) { s.cam_folder = "/elsewhere"; }, true, true},
        {"pin ring", [](CamSettings& s) { s.annular_ring_for_pins = 200000; }, true, true},
        {"cancelled", [](CamSettings& s) { s.fill_clearance = 300000; }, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh board for every row, so neither the mark nor the CAM folder carries over from
        // the row before.
        Open(ThreeNetBoard());
        const ProjectOptions before = doc.Options();
        CamSettings returned;
        doc.Dialogs().cam = [&](const CamJob& job, CamSettings& settings) {
            EXPECT_EQ(job.copper_layers, 4);
            // Compares addresses: the job refers to the document's own part list and not to a copy
            // of it.
            EXPECT_EQ(&job.parts, &doc.PartList());
            // A project without a CAM folder offers the folder CAM inside the project folder.
            EXPECT_EQ(settings.cam_folder, folder.Path().string() + "/CAM");
            row.edit(settings);
            // Copied after the edit, so the checks below compare with exactly what the dialog gave
            // back.
            returned = settings;
            return row.ok;
        };
        doc.OnFileGenerateCamFiles();
        EXPECT_EQ(doc.IsProjectModified(), row.marks);
        // Cancel still leaves the default folder in the options, and does so without marking the
        // project.
        EXPECT_EQ(doc.Options().CAM_folder,
                  row.ok ? returned.cam_folder : folder.Path().string() + "/CAM");
        if (row.ok) {
            EXPECT_EQ(doc.Options().cam_n_x, returned.cam_n_x);
            EXPECT_EQ(doc.Options().cam_space_y, returned.cam_space_y);
            EXPECT_EQ(doc.Options().shrink_paste_mask, returned.shrink_paste_mask);
            EXPECT_EQ(doc.Options().bShowZeroClearanceWarning,
                      returned.show_zero_clearance_warning);
            EXPECT_EQ(doc.Options().fill_clearance, returned.fill_clearance);
            // The pin ring is handed on to the part list, which keeps it for its pads.
            EXPECT_EQ(doc.PartList().GetPinAnnularRing(), returned.annular_ring_for_pins);
        } else {
            EXPECT_EQ(doc.Options().fill_clearance, before.fill_clearance);
        }
    }
}

TEST_F(BoardCommands, ReportOptionsAreKeptAsTheDialogClosedAndToolsTakeNothingBack) {
    OpenThreeNets();
    // 3 and 12 share no bits, so keeping the old options or mixing them with the new ones would
    // show.
    doc.Options().report_options = 3;
    int given = -1;
    // The report dialog returns just its options, with no word on OK or Cancel, so the command
    // keeps them either way.
    doc.Dialogs().report = [&](const CCorvaneDoc& d, int options) {
        EXPECT_EQ(&d, &doc);
        given = options;
        return 12; // changed, then Cancel
    };
    doc.OnFileGenerateReportFile();
    EXPECT_EQ(given, 3);
    EXPECT_EQ(doc.Options().report_options, 12);

    const std::string before = Summary(doc);
    int wizard = 0;
    int converter = 0;
    doc.Dialogs().footprint_wizard = [&](FootprintCache& footprints, CFootLibFolderMap&) {
        // The wizard gets the document's own footprint cache, not a copy.
        EXPECT_EQ(&footprints, &doc.Footprints());
        ++wizard;
    };
    doc.Dialogs().convert_library = [&] {
        ++converter;
        // No files converted, so there is nothing to add to the folder index.
        return std::vector<std::string>{};
    };
    doc.OnToolsFootprintWizard();
    doc.OnFileConvertLibrary();
    EXPECT_EQ(wizard, 1);
    EXPECT_EQ(converter, 1);
    EXPECT_EQ(Summary(doc), before);
    EXPECT_FALSE(doc.IsProjectModified());
}

TEST_F(BoardCommands, SaveProjectAsLibraryGivesEachFootprintOnceInPartListOrder) {
    OpenThreeNets();
    // A second footprint of the same shape. Its name is set after Copy, so that it is "C2"
    // whatever Copy brings along.
    auto other = std::make_unique<CShape>();
    other->Copy(*doc.Footprints().at("R"));
    other->name = "C2";
    // Taken before the move, which leaves `other` empty. The shape itself stays at the same
    // address in the cache.
    const CShape* c2 = other.get();
    doc.Footprints()["C2"] = std::move(other);
    // R1 and R4 now use C2, and R2, R3 and R5 still use R. The five parts should therefore give
    // two footprints, C2 first because R1 leads the part list.
    for (const char* ref : {"R1", "R4"})
        doc.PartList().PartFootprintChanged(*doc.PartList().FindPart(ref), c2);
    // There are parts, but no dialog is installed yet, and the command needs both.
    EXPECT_FALSE(doc.CanSaveProjectAsLibrary());

    std::vector<std::string> given;
    // Hides the fixture's `folder` for the rest of this test.
    std::string folder;
    int runs = 0;
    doc.Dialogs().save_project_as_library = [&](const std::vector<const CShape*>& footprints,
                                                const std::string& start) {
        for (const CShape* fp : footprints)
            given.push_back(fp->name);
        folder = start;
        ++runs;
        // No file was written, so the index has nothing to take up.
        return std::nullopt;
    };
    ASSERT_TRUE(doc.CanSaveProjectAsLibrary());
    const std::string before = Summary(doc);
    doc.OnFileSaveProjectAsLibrary();
    EXPECT_THAT(given, ElementsAre("C2", "R"));
    EXPECT_EQ(folder, doc.LibraryFolders().GetLastFolder());
    EXPECT_EQ(Summary(doc), before);
    EXPECT_FALSE(doc.IsProjectModified());

    // Without parts there is nothing to save.
    doc.NetList().RemoveAllNets();
    doc.PartList().RemoveAllParts();
    EXPECT_FALSE(doc.CanSaveProjectAsLibrary());
    doc.OnFileSaveProjectAsLibrary();
    // Still the one run from before: without parts the dialog does not open.
    EXPECT_EQ(runs, 1);
}

TEST_F(BoardCommands, TheLibraryFilesThatCommandsWriteAreInTheFolderIndexAtOnce) {
    OpenThreeNets();
    const fs::path libraries = folder / "lib";
    fs::create_directories(libraries);
    StringLog index_log;
    doc.LibraryFolders().SetLastFolder(libraries.string());
    // This first call indexes the folder while it is empty. Libraries that turn up later must have
    // been added by the commands, since the index already exists.
    ASSERT_EQ(doc.LibraryFolders().GetFolder(libraries.string(), index_log, prompter).GetNumLibs(),
              0);
    // Each writes its file the way its dialog does; a file outside every indexed folder is
    // left for its folder's first indexing.
    const fs::path elsewhere = folder / "other" / "elsewhere.cvl";
    fs::create_directories(elsewhere.parent_path());
    // Writes a real library with the one footprint R and returns its path. That returned path is
    // how a command learns which file is new.
    const auto write = [&](const fs::path& target) {
        const CShape* const footprints[] = {doc.Footprints().at("R").get()};
        EXPECT_TRUE(WriteLibraryFile(target, footprints, prompter).Written());
        return target.string();
    };
    // The first file belongs in the indexed folder, the second in a folder that nobody has
    // indexed.
    for (const fs::path& target : {libraries / "board.cvl", elsewhere}) {
        doc.Dialogs().save_project_as_library = [&](const std::vector<const CShape*>&,
                                                    const std::string&) {
            return std::optional(write(target));
        };
        doc.OnFileSaveProjectAsLibrary();
    }
    doc.Dialogs().convert_library = [&] {
        // One answer with both kinds of file: the command has to go through the whole list and
        // sort out each path by itself.
        return std::vector<std::string>{write(libraries / "converted.cvl"), write(elsewhere)};
    };
    doc.OnFileConvertLibrary();

    // Asks for the same folder again and should get the index kept since the first call, now with
    // both files.
    const CFootLibFolder& index =
        doc.LibraryFolders().GetFolder(libraries.string(), index_log, prompter);
    ASSERT_EQ(index.GetNumLibs(), 2);
    for (int lib = 0; lib < 2; ++lib) {
        // The libraries are in order by name, board before converted.
        EXPECT_EQ(index.GetLibFileName(lib), lib == 0 ? "board.cvl" : "converted.cvl");
        ASSERT_EQ(index.GetNumFootprints(lib), 1);
        EXPECT_EQ(index.GetFootprintName(lib, 0), "R");
    }
    EXPECT_TRUE(index.SearchFileForFootprint("R"));
    // Writing a file there must not start an index for that folder, as one holding only this file
    // would hide whatever else the folder contains.
    EXPECT_FALSE(doc.LibraryFolders().IsFolderIndexed(elsewhere.parent_path().string()));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(BoardCommands, CommandsWithoutTheirDialogDoNothing) {
    OpenThreeNets();
    const std::string before = Summary(doc);
    // No dialog was installed after opening, so each command has to check for its dialog before
    // calling it, and also before it empties undo or marks the project.
    for (void (CCorvaneDoc::*command)() :
         {&CCorvaneDoc::OnViewLayers, &CCorvaneDoc::OnProjectOptions, &CCorvaneDoc::OnProjectParts,
          &CCorvaneDoc::OnProjectNets, &CCorvaneDoc::OnProjectCombineNets, &CCorvaneDoc::OnAddPart,
          &CCorvaneDoc::OnFileGenerateCamFiles, &CCorvaneDoc::OnFileGenerateReportFile})
        (doc.*command)();
    EXPECT_EQ(Summary(doc), before);
    EXPECT_FALSE(doc.IsProjectModified());
    EXPECT_GT(doc.UndoList().ItemCount(), 0);
    // The CAM command fills in its default folder only when it has a dialog to show it in.
    EXPECT_THAT(doc.Options().CAM_folder, IsEmpty());
}

// --- Router layer names -----------------------------------------------------------------------

TEST(LayerNumberFromName, NamesTheLayersTheBoardHasAndNothingElse) {
    ScriptedPrompter prompter;
    StringLog log;
    CCorvaneDoc doc(CORVANE_PROGRAM_FOLDER, prompter, log);
    struct Row {
        const char* name;
        int copper_layers;
        int layer;
    };
    // Top is 12, Bottom 13 and Inner_n 13 + n, with n from 1 to the copper count less 2. With 16
    // layers Inner_14 gives 27 and Inner_15 gives -1. Names must match exactly: another case, a
    // sign, a space or trailing letters give -1, as does a number too large for an int. A board
    // with one copper layer has no Bottom.
    const Row rows[] = {
        {"Top", 4, 12},       {"Bottom", 4, 13},
        {"Inner_1", 4, 14},   {"Inner_2", 4, 15},
        {"Inner_3", 4, -1},   {"Inner_10", 16, 23},
        {"Inner_14", 16, 27}, {"Inner_15", 16, -1},
        {"top", 4, -1},       {"TOP", 4, -1},
        {"Inner_1MM", 4, -1}, {"Inner_", 4, -1},
        {"Inner_0", 4, -1},   {"Inner_-1", 4, -1},
        {"Inner_+1", 4, -1},  {"Inner_ 1", 4, -1},
        {"Inner_1", 2, -1},   {"Inner1", 4, -1},
        {"", 4, -1},          {"Inner_99999999999", 16, -1},
        {"Top", 1, 12},       {"Bottom", 1, -1},
        {"Bottom", 2, 13},
    };
    for (const Row& row : rows) {
        // The count is read from the options at each call, so one document serves for all rows.
        doc.Options().num_copper_layers = row.copper_layers;
        EXPECT_EQ(doc.LayerNumberFromName(row.name), row.layer)
            << row.name << " with " << row.copper_layers << " copper layers";
    }
}
