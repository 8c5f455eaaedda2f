// The router exchange on a small board: sessions written by hand laid into the project (wires
// on every layer, vias, a trace ending on a pin and a branch ending on another trace), the
// export and import commands run with the real router tool, and what a failed run leaves.

#include "DocumentFixture.h"

#include "foundation/undo/UndoList.h"
#include "model/parts/PartList.h"
#include "project/RouterExchange.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {

// Lays router sessions into a copy of a sample board and checks the traces, the log and the files
// that come of it. The fixture opens the board and builds session text from pin places and points,
// so that a net is put together from Wire and Via. Some tests call ImportSessionFile on the open
// document; others run the export and import commands, which ask the Dialogs callbacks for their
// choices and start the router tool. The tool has to be put in place with InstallTool first,
// except where a failed start is the case under test. Traces taken before and after a run show
// whether a net was left alone.
constexpr Length NM_PER_UNIT = 254; // a session at (resolution mil 100)

/// An undo record that does nothing: it only has to be there.
struct Recorded : UndoData {};

// Binary mode keeps line ends and nul bytes as they are, so two files can be compared byte by
// byte. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The view carries its length, so nul bytes are written too. The stream is a temporary that closes
// at the end of the statement, so the file is complete before anything opens it.
void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class RouterExchangeTest : public DocumentTest {
protected:
    // Works on a copy, because saves and router runs write beside the board. The document is made
    // before the file is opened, and the messages are cleared last, so a test finds only those of
    // its own steps.
    void SetUp() override {
        fs::create_directories(ProjectsFolder());
        board = ProjectsFolder() / "board.cvp";
        fs::copy_file(fs::path(CORVANE_TEST_DATA) / "projects" / "every_line.cvp", board);
        MakeDocument();
        ASSERT_TRUE(doc->FileOpen(board.string()));
        prompter.messages.clear();
    }

    /// The router tool beside the document's program, as the build installs it.
    void InstallTool() {
        // The copy fails when the target is already there, so a test calls this at most once.
        fs::copy_file(fs::path(CORVANE_PROGRAM_FOLDER) / ROUTER_TOOL_NAME,
                      ProgramFolder() / ROUTER_TOOL_NAME);
    }

    /// A pin's place in session units.
    std::string At(const std::string& ref, const std::string& pin) const {
        const cpart* part = doc->PartList().FindPart(ref);
        EXPECT_NE(part, nullptr) << ref;
        const Point p = doc->PartList().GetPinPointByName(*part, pin);
        return At(p);
    }
    static std::string At(Point p) {
        // Rounds to the nearest unit by adding half of 254 away from zero, because integer
        // division cuts toward zero. 22000000 nm gives 22000127 / 254 = 86614, and -200 nm gives
        // -327 / 254 = -1 where a bare division would give 0. The same point gives the same text
        // each time, so wire ends and vias meet exactly.
        const auto unit = [](Length nm) { return (nm + (nm >= 0 ? 127 : -127)) / NM_PER_UNIT; };
        return fmt::format("{} {}", unit(p.x), unit(p.y));
    }
    static std::string Wire(const std::string& layer, const std::string& from,
                            const std::string& to) {
        // A path of two points, 100 units or 25400 nm wide. Keywords, points and closing brackets
        // stand on lines of their own, because the session is read line by line.
        return fmt::format("        (wire\n          (path {} 100\n            {}\n            {}\n"
                           "          )\n        )\n",
                           layer, from, to);
    }
    static std::string Via(Point p) {
        // The closing bracket needs its own line: the reader stays in the via until it meets one,
        // and would otherwise swallow what follows.
        return fmt::format("        (via Via_1 {}\n        )\n", At(p));
    }
    // Wraps the nets in a fixed frame and writes board.ses, the same file on each call. Both
    // resolutions are mil 100, so a unit is 254 nm, and the circle of Via_1 makes a via 2800 * 254
    // = 711200 nm wide. The placement puts C1 on the back at 90 degrees, although the pin places
    // used in the nets come from the board itself.
    fs::path WriteSession(const std::string& nets) {
        const fs::path path = ProjectsFolder() / "board.ses";
        WriteTextFile(path, "(session board.ses\n  (base_design board.dsn)\n  (placement\n"
                            "    (resolution mil 100)\n    (component \"R 0603\"\n"
                            "      (place C1 100 100 back 90)\n    )\n  )\n  (routes\n"
                            "    (resolution mil 100)\n    (parser\n      (host_cad x)\n    )\n"
                            "    (library_out\n      (padstack Via_1\n        (shape\n"
                            "          (circle Top 2800 0 0)\n        )\n      )\n    )\n"
                            "    (network_out\n" +
                                nets + "    )\n  )\n)\n");
        return path;
    }

    /// V+ 5 from the bottom pad of Rä1 to the top pad of C1 over the bottom, the first inner
    /// and the top layer, with a via at each change.
    std::string PowerNet() const {
        // Neighbouring pieces use the same text for a and for b, which lets the import join three
        // wires and two vias into one connection.
        const Point a{22000000, 15000000}, b{28000000, 15000000};
        return "      (net \"V+ 5\"\n" + Wire("Bottom", At("R\u00e41", "2"), At(a)) + Via(a) +
               Wire("Inner_1", At(a), At(b)) + Via(b) + Wire("Top", At(b), At("C1", "1")) +
               "      )\n";
    }
    /// "GND é": a trace between the two pins of U@1 through a junction on the second inner
    /// layer, and a branch from the bottom pad of Rä1 through a via ending on it.
    std::string GroundNet() const {
        // Three wires end at j: the two halves of the trace and the inner part of the branch. That
        // makes j the tee. The branch changes from the bottom to the second inner layer at c,
        // where its via stands.
        const Point j{12000000, 20000000}, c{18000000, 20000000};
        return "      (net \"GND \u00e9\"\n" + Wire("Inner_2", At("U@1", "1"), At(j)) +
               Wire("Inner_2", At(j), At("U@1", "A@\u00fc")) +
               Wire("Bottom", At("R\u00e41", "1"), At(c)) + Via(c) + Wire("Inner_2", At(c), At(j)) +
               "      )\n";
    }

    /// Every connection of the net as text: pins, then each segment and vertex.
    std::vector<std::string> Traces(const std::string& net_name) const {
        // An unknown net gives an empty list, the same as a net without connections. A test that
        // compares lists should therefore make sure that the first one holds something.
        const cnet* net = doc->NetList().FindNet(net_name);
        std::vector<std::string> traces;
        for (int ic = 0; net && ic < net->NumCons(); ++ic) {
            const cconnect& c = net->connect[ic];
            // A connection without an end pin shows -1, so a stub that starts at pin 3 begins with
            // "3--1".
            std::string text = fmt::format("{}-{}", c.start_pin, c.end_pin.value_or(-1));
            for (const cseg& s : c.seg)
                text += fmt::format(" s{}:{}", s.layer, s.width);
            // The tee number is part of the text, so a branch that was taken out and laid again
            // under a new number shows up as a change.
            for (const cvertex& v : c.vtx)
                text += fmt::format(" v{},{},{},{}", v.x, v.y, v.via_w, v.tee_ID);
            traces.push_back(text);
        }
        return traces;
    }

    fs::path board;
};

TEST_F(RouterExchangeTest, ASessionLaysWiresOnEveryLayerWithViasAndLeavesUnlistedNets) {
    // Taken before the import: the session lists only the power net, and this one has to come
    // through unchanged.
    const std::vector<std::string> ground = Traces("GND \u00e9");
    ASSERT_FALSE(ground.empty());
    doc->ImportSessionFile(WriteSession(PowerNet()).string(), &log, false);
    EXPECT_EQ(Traces("GND \u00e9"), ground);
    const cnet& power = *doc->NetList().FindNet("V+ 5");
    // Three wires and two vias have to come out as one connection from pin to pin, not as loose
    // pieces.
    ASSERT_EQ(power.NumCons(), 1) << log.Text();
    const cconnect& c = power.connect[0];
    ASSERT_FALSE(c.IsStub());
    // A multiset, so that a second segment on one of the layers would fail the comparison too.
    std::multiset<int> layers;
    for (const cseg& s : c.seg)
        layers.insert(s.layer);
    EXPECT_EQ(layers, (std::multiset<int>{LAY_TOP_COPPER, LAY_BOTTOM_COPPER, LAY_INNER1}));
    int vias = 0;
    // Counts the vertices as wide as the circle of Via_1, 711200 nm, which leaves out those that
    // carry no such via.
    for (const cvertex& v : c.vtx)
        vias += v.via_w == 2800 * NM_PER_UNIT ? 1 : 0;
    EXPECT_EQ(vias, 2);
    EXPECT_NE(log.Text().find("success: all paths routed"), std::string::npos) << log.Text();
}

TEST_F(RouterExchangeTest, AWireEndingOnAnotherWireBecomesABranchOnATee) {
    doc->ImportSessionFile(WriteSession(GroundNet()).string(), &log, true);
    const cnet& ground = *doc->NetList().FindNet("GND \u00e9");
    ASSERT_EQ(ground.NumCons(), 2) << log.Text();
    // The order of the two connections is not promised, so the stub is looked for. If neither is a
    // stub, the check on the branch below stops the test.
    const cconnect& trace = ground.connect[0].IsStub() ? ground.connect[1] : ground.connect[0];
    const cconnect& branch = ground.connect[0].IsStub() ? ground.connect[0] : ground.connect[1];
    ASSERT_TRUE(branch.IsStub());
    // The halves of the trace meet at j, which makes vtx[1] the junction.
    ASSERT_EQ(trace.NumSegs(), 2);
    // The number must differ from 0 before the two are compared, or two vertices tied to nothing
    // would pass as equal.
    EXPECT_NE(branch.vtx.back().tee_ID, 0);
    EXPECT_EQ(branch.vtx.back().tee_ID, trace.vtx[1].tee_ID);
    ASSERT_EQ(branch.NumSegs(), 2);
    EXPECT_EQ(branch.seg[0].layer, LAY_BOTTOM_COPPER);
    // Inner_2 is the layer after LAY_INNER1. The branch reaches it through the via at vtx[1], the
    // point c.
    EXPECT_EQ(branch.seg[1].layer, LAY_INNER1 + 1);
    EXPECT_TRUE(branch.vtx[1].HasVia());
    EXPECT_NE(log.Text().find("branch: "), std::string::npos) << log.Text();
}

TEST_F(RouterExchangeTest, BadSessionLinesAreToldAndTheirNetsKeepTheirTraces) {
    const std::vector<std::string> ground = Traces("GND \u00e9");
    // One net that the project lacks and one known net whose only path names a layer that the
    // board lacks. The second is left with nothing usable, and its old traces have to stay instead
    // of being cleared.
    const std::string nets = "      (net Nowhere\n      )\n      (net \"GND \u00e9\"\n" +
                             Wire("Inner_9", "0 0", "10 10") + "      )\n";
    doc->ImportSessionFile(WriteSession(nets).string(), &log, false);
    EXPECT_NE(log.Text().find("net \"Nowhere\" is not in the project, skipped"), std::string::npos)
        << log.Text();
    EXPECT_NE(log.Text().find("layer \"Inner_9\" is not on the board"), std::string::npos);
    EXPECT_NE(log.Text().find("no path of net \"GND \u00e9\" can be used, its traces stay"),
              std::string::npos);
    EXPECT_EQ(Traces("GND \u00e9"), ground);
    // A board of one copper layer has no bottom.
    log.Clear();
    doc->Options().num_copper_layers = 1;
    // Read after the layer count was changed, so the comparison below shows the effect of the
    // import alone.
    const std::vector<std::string> power = Traces("V+ 5");
    doc->ImportSessionFile(
        WriteSession("      (net \"V+ 5\"\n" + Wire("Bottom", "0 0", "10 10") + "      )\n")
            .string(),
        &log, false);
    EXPECT_NE(log.Text().find("layer \"Bottom\" is not on the board, path of net \"V+ 5\" "
                              "dropped"),
              std::string::npos)
        << log.Text();
    EXPECT_EQ(Traces("V+ 5"), power);
    log.Clear();
    // A path with no file behind it is reported in the log as well.
    doc->ImportSessionFile((ProjectsFolder() / "none.ses").string(), &log, false);
    EXPECT_NE(log.Text().find("Unable to open session file"), std::string::npos);
}

TEST_F(RouterExchangeTest, AnEmptyForeignOrCutSessionIsToldAndNotTakenAsRead) {
    const std::string whole = ReadBytes(WriteSession(PowerNet() + GroundNet()));
    // Cuts inside the first via line of the ground net: the six characters kept from there are
    // "(via V". The power net before it is whole, and the import must still report failure.
    const std::string cut = whole.substr(0, whole.find("(via", whole.find("GND")) + 6);
    const fs::path path = ProjectsFolder() / "board.ses";
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    // The text of the second case holds nul bytes and is given with its length, since a plain
    // literal would end at the first of them, after eight bytes. In the third case the cut falls
    // inside a line, so the line number is the count of line ends plus one.
    const Case cases[] = {
        {"empty", "", "The session file holds no routes\nin file \"" + path.string() + "\""},
        {"not a session", std::string("\x89PNG\r\n\x1a\n\0\0(routes)x\n)\n", 20),
         "The session file holds no routes\nin file \"" + path.string() + "\""},
        {"cut short", cut,
         fmt::format("The session file ends before its routes do\nin line {} of file \"{}\"",
                     std::count(cut.begin(), cut.end(), '\n') + 1, path.string())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        WriteBytes(path, c.bytes);
        EXPECT_FALSE(doc->ImportSessionFile(path.string(), &log, false));
        // The log ends the message with a carriage return and a line feed; the message shown to
        // the user has neither.
        EXPECT_NE(log.Text().find(c.message + "\r\n"), std::string::npos) << log.Text();
        // Without a log the user is told in a message.
        prompter.messages.clear();
        EXPECT_FALSE(doc->ImportSessionFile(path.string(), nullptr, false));
        EXPECT_EQ(prompter.messages, std::vector<std::string>{c.message});
    }
    // The uncut session goes through the same document, which shows that the refusals came from
    // the content of the files and that they leave the document able to import.
    WriteBytes(path, whole);
    EXPECT_TRUE(doc->ImportSessionFile(path.string(), &log, false));
}

TEST_F(RouterExchangeTest, TheToolWritesNoRoutedProjectFromACutSession) {
    InstallTool();
    const std::string whole = ReadBytes(WriteSession(PowerNet() + GroundNet()));
    const fs::path session = ProjectsFolder() / "board.ses";
    // The cut falls between two nets, so the power net is complete and only the closing of the
    // routes is missing. That is enough for no routed copy to be written.
    WriteBytes(session, whole.substr(0, whole.find("(net \"GND")));
    const std::vector<std::string> power = Traces("V+ 5");
    // Stands in for the import dialog: it fills in the session path, and true means that the user
    // agreed.
    doc->Dialogs().import_ses = [&](SesImportChoice& choice) {
        choice.session_path = session.string();
        return true;
    };
    doc->OnFileImportSes();
    EXPECT_NE(log.Text().find("The session file ends before its routes do"), std::string::npos)
        << log.Text();
    EXPECT_EQ(log.Text().find("Routed project written"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("CvpROUTE failed to create routed project file"), std::string::npos);
    EXPECT_FALSE(fs::exists(ProjectsFolder() / "board_routed.cvp"));
    // The document still stands on the original file, and the power net keeps its traces although
    // the session held new ones for it in full.
    EXPECT_EQ(doc->ProjectFilePath(), board.string());
    EXPECT_EQ(Traces("V+ 5"), power);
}

// Whatever a session names, what it lays into the board saves to a file that opens the same:
// a session adds no pin, and it leaves out the nets and paths that the board lacks.
TEST_F(RouterExchangeTest, WhatASessionLaysSavesToAFileThatOpensAgain) {
    const std::vector<std::pair<const char*, std::string>> sessions{
        {"wires and vias", PowerNet()},
        {"a branch on a tee", GroundNet()},
        {"a net the board lacks", "      (net X99\n" + Wire("Top", "0 0", "100 100") + "      )\n"},
        {"a wire that ends on no pin",
         "      (net \"V+ 5\"\n" + Wire("Top", At("C1", "1"), "100 100") + "      )\n"},
        {"a via alone", "      (net \"V+ 5\"\n" + Via({5000000, 5000000}) + "      )\n"},
    };
    for (const auto& [what, nets] : sessions) {
        SCOPED_TRACE(what);
        // Opens the board anew in each round, so that the traces of one session do not pile up on
        // those of the one before.
        ASSERT_TRUE(doc->FileOpen(board.string()));
        doc->ImportSessionFile(WriteSession(nets).string(), &log, false);
        ASSERT_TRUE(doc->FileSave(ProjectsFolder().string(), "routed.cvp", {}, {}, false));
        const std::string routed = ReadBytes(ProjectsFolder() / "routed.cvp");
        // A second document, so that nothing still in memory in the first one can hide a loss in
        // the file.
        CCorvaneDoc reopened(ProgramFolder(), prompter, log);
        ASSERT_TRUE(reopened.FileOpen((ProjectsFolder() / "routed.cvp").string()))
            << prompter.messages.back();
        ASSERT_TRUE(reopened.FileSave(ProjectsFolder().string(), "again.cvp", {}, {}, false));
        // Saving what was read back has to give the same bytes, which catches values that load
        // without complaint but come out altered.
        EXPECT_EQ(ReadBytes(ProjectsFolder() / "again.cvp"), routed);
    }
}

TEST_F(RouterExchangeTest, ExportRunsTheToolWhichWritesTheDesignFileBesideTheProject) {
    InstallTool();
    int asked = 0;
    doc->Dialogs().export_dsn = [&](DsnExportChoice& choice) {
        ++asked;
        // The dialog is offered the project's own path with the extension changed to .dsn.
        EXPECT_EQ(choice.design_path, (ProjectsFolder() / "board.dsn").string());
        EXPECT_EQ(choice.outline_count, 2);
        choice.flags = DSN_VERBOSE | DSN_FROM_TO_ALL;
        // Outlines count from 0 in the choice and from 1 on the command line, so the 1 here
        // becomes the 2 in "-U1,2".
        choice.signals_poly = 1;
        return true;
    };
    doc->OnFileExportDsn();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(fs::exists(ProjectsFolder() / "board.dsn")) << log.Text();
    // The flags chosen above have to arrive as switches: DSN_FROM_TO_ALL as -F3 and DSN_VERBOSE as
    // -V.
    EXPECT_NE(log.Text().find(fmt::format("Run: \"{}\" -F3 -V -U1,2 \"{}\"",
                                          (ProgramFolder() / "cvproute").string(), board.string())),
              std::string::npos)
        << log.Text();
    EXPECT_NE(log.Text().find("Design file written"), std::string::npos) << log.Text();
    // The choice is kept in the options for the next export, yet the project does not count as
    // modified by it.
    EXPECT_EQ(doc->Options().dsn_flags, DSN_VERBOSE | DSN_FROM_TO_ALL);
    EXPECT_FALSE(doc->IsProjectModified());
}

TEST_F(RouterExchangeTest, ImportMergesThroughTheToolAndOpensTheRoutedCopy) {
    InstallTool();
    const fs::path session = WriteSession(PowerNet() + GroundNet());
    // Kept to show at the end that the import works on copies and leaves the user's file byte for
    // byte as it was.
    const std::string before = ReadBytes(board);
    // A result left by an earlier run must not be taken for this one's.
    WriteTextFile(ProjectsFolder() / ROUTER_TEMP_ROUTED_PROJECT, "stale\n");
    doc->Dialogs().import_ses = [&](SesImportChoice& choice) {
        EXPECT_EQ(choice.project_path, board.string());
        choice.session_path = session.string();
        return true;
    };
    // The chosen session path differs from the stored one, which marks the project modified and
    // brings up the question whether to save first. With No, board.cvp stays untouched.
    prompter.Script({PromptAnswer::No});
    doc->OnFileImportSes();
    EXPECT_NE(log.Text().find(fmt::format(
                  "Delete: {}", (ProjectsFolder() / ROUTER_TEMP_ROUTED_PROJECT).string())),
              std::string::npos)
        << log.Text();
    // The tool is run on the temporary project, not on board.cvp. The two blanks after -B are
    // where "-V " would stand.
    EXPECT_NE(log.Text().find(fmt::format(
                  "Run: \"{}\" -B  \"{}\" \"{}\"\r\n", (ProgramFolder() / "cvproute").string(),
                  (ProjectsFolder() / ROUTER_TEMP_PROJECT).string(), session.string())),
              std::string::npos)
        << log.Text();
    EXPECT_NE(log.Text().find("*********** Done ***********"), std::string::npos) << log.Text();
    // The tool's result carries a temporary name at first; it is renamed to this one and then
    // loaded, so the document now stands on the routed copy.
    EXPECT_EQ(doc->ProjectFilePath(), (ProjectsFolder() / "board_routed.cvp").string());
    EXPECT_TRUE(doc->IsProjectModified());
    EXPECT_EQ(doc->Options().ses_file_path, session.string());
    EXPECT_EQ(doc->NetList().FindNet("V+ 5")->NumCons(), 1);
    EXPECT_EQ(doc->NetList().FindNet("GND \u00e9")->NumCons(), 2);
    EXPECT_EQ(ReadBytes(board), before);
}

TEST_F(RouterExchangeTest, AProjectFileWithoutExtensionGetsItsRoutedCopyBesideIt) {
    InstallTool();
    const fs::path bare = ProjectsFolder() / "board";
    // The same board under a name without an extension. The routed copy still gets .cvp, while the
    // base name stays "board".
    fs::copy_file(board, bare);
    ASSERT_TRUE(doc->FileOpen(bare.string()));
    const fs::path session = WriteSession(PowerNet());
    doc->Dialogs().import_ses = [&](SesImportChoice& choice) {
        choice.session_path = session.string();
        return true;
    };
    doc->OnFileImportSes();
    EXPECT_NE(log.Text().find("*********** Done ***********"), std::string::npos) << log.Text();
    EXPECT_EQ(doc->ProjectFilePath(), (ProjectsFolder() / "board_routed.cvp").string());
    EXPECT_EQ(doc->NetList().FindNet("V+ 5")->NumCons(), 1);
}

TEST_F(RouterExchangeTest, AFailedRenameStopsTheImportWithTheProjectAsItWas) {
    InstallTool();
    const fs::path session = WriteSession(PowerNet());
    // A folder that is not empty stands where the routed copy would go: it cannot be replaced.
    const fs::path routed = ProjectsFolder() / "board_routed.cvp";
    fs::create_directories(routed);
    WriteTextFile(routed / "keep.txt", "keep\n");
    const std::vector<std::string> power = Traces("V+ 5");
    doc->Dialogs().import_ses = [&](SesImportChoice& choice) {
        choice.session_path = session.string();
        return true;
    };
    prompter.Script({PromptAnswer::No});
    doc->OnFileImportSes();
    // The rename comes before the load. When it fails, the import ends there, so no "Load: "
    // follows and the document keeps its path and its traces.
    EXPECT_NE(log.Text().find("Renaming project file from"), std::string::npos) << log.Text();
    EXPECT_EQ(log.Text().find("Load: "), std::string::npos);
    EXPECT_EQ(log.Text().find("Done"), std::string::npos);
    EXPECT_EQ(doc->ProjectFilePath(), board.string());
    EXPECT_EQ(Traces("V+ 5"), power);
    EXPECT_TRUE(fs::exists(routed / "keep.txt"));
}

// An ordinary save empties both undo lists and clears the modified flag. The save that hands the
// project to the tool must do neither, since the user's own file has not been written.
TEST_F(RouterExchangeTest, TheTemporarySaveLeavesTheUndoListsAndTheModifiedFlag) {
    // The session path is the stored one and the project is saved: nothing asks or marks.
    const fs::path session = WriteSession(PowerNet());
    // Set ahead of the command, so that choosing the same path changes no option.
    doc->Options().ses_file_path = session.string();
    for (CUndoList* list : {&doc->UndoList(), &doc->RedoList()}) {
        list->NewEvent();
        list->AddItem(
            1, std::make_unique<Recorded>(), [](int, std::unique_ptr<UndoData>, bool) {}, 1);
    }
    doc->Dialogs().import_ses = [&](SesImportChoice& choice) {
        choice.session_path = session.string();
        return true;
    };
    doc->OnFileImportSes(); // no tool: the run fails after the temporary save
    EXPECT_NE(log.Text().find("Save: "), std::string::npos) << log.Text();
    EXPECT_TRUE(fs::exists(ProjectsFolder() / ROUTER_TEMP_PROJECT));
    EXPECT_EQ(doc->UndoList().ItemCount(), 2); // the event's mark and its record
    EXPECT_EQ(doc->RedoList().ItemCount(), 2);
    EXPECT_FALSE(doc->IsProjectModified());
    EXPECT_EQ(doc->ProjectFilePath(), board.string());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(RouterExchangeTest, AFailedRunLeavesTheProjectAsItWasAndStillModified) {
    // No tool in the program folder: it cannot start.
    const fs::path session = WriteSession(PowerNet());
    // A leftover that would pass for a result of this run. It has to be gone afterwards, even
    // though the tool never started.
    WriteTextFile(ProjectsFolder() / ROUTER_TEMP_ROUTED_PROJECT, "stale\n");
    doc->Dialogs().import_ses = [&](SesImportChoice& choice) {
        choice.session_path = session.string();
        return true;
    };
    prompter.Script({PromptAnswer::No}); // do not save before the import
    doc->OnFileImportSes();
    EXPECT_NE(log.Text().find("Failed!"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("CvpROUTE failed to create routed project file"), std::string::npos);
    EXPECT_FALSE(fs::exists(ProjectsFolder() / ROUTER_TEMP_ROUTED_PROJECT));
    EXPECT_EQ(doc->ProjectFilePath(), board.string());
    // Choosing a new session path marked the project modified, and the failed run must not take
    // that back.
    EXPECT_TRUE(doc->IsProjectModified());
    EXPECT_EQ(log.Text().find("Load: "), std::string::npos);
}

/// The same board in a folder, and under a file name, of other scripts.
class RouterExchangeInAnyFolder : public RouterExchangeTest {
protected:
    // The folder name has to be set before the base set-up, which creates the folders and opens
    // the document in them. The board is then copied to a Cyrillic name and opened again, and the
    // member is moved to that copy for the tests to use.
    void SetUp() override {
        UseFolderNamed("\u0414\u043c\u0438\u0442\u0440\u0438\u0439 \u57fa\u677f");
        RouterExchangeTest::SetUp();
        const fs::path named = ProjectsFolder() / "\u043f\u043b\u0430\u0442\u0430.cvp";
        fs::copy_file(board, named);
        board = named;
        ASSERT_TRUE(doc->FileOpen(board.string()));
    }
};

TEST_F(RouterExchangeInAnyFolder, ExportAndImportGoThroughTheToolAndTheRoutedCopyReadsBack) {
    InstallTool();
    doc->Dialogs().export_dsn = [](DsnExportChoice&) { return true; };
    doc->OnFileExportDsn();
    // The design file takes its name from the project, Cyrillic letters included. Its first line
    // has a UTF-8 byte order mark between "(pcb " and the name.
    const fs::path design = ProjectsFolder() / "\u043f\u043b\u0430\u0442\u0430.dsn";
    ASSERT_TRUE(fs::exists(design)) << log.Text();
    // Named as the project's file, stored as a path.
    EXPECT_TRUE(
        ReadBytes(design).starts_with("(pcb \xEF\xBB\xBF\u043f\u043b\u0430\u0442\u0430.dsn\r\n"));

    const fs::path session = WriteSession(PowerNet());
    doc->Dialogs().import_ses = [&](SesImportChoice& choice) {
        choice.session_path = session.string();
        return true;
    };
    prompter.Script({PromptAnswer::No});
    doc->OnFileImportSes();
    EXPECT_NE(log.Text().find("*********** Done ***********"), std::string::npos) << log.Text();
    const fs::path routed = ProjectsFolder() / "\u043f\u043b\u0430\u0442\u0430_routed.cvp";
    EXPECT_EQ(doc->ProjectFilePath(), routed.string());
    EXPECT_EQ(doc->NetList().FindNet("V+ 5")->NumCons(), 1);
    // Remembered before the save, to be compared with what the reopened file gives. The session
    // and library paths run through a folder with Cyrillic and Chinese letters and must come back
    // unaltered.
    const std::string library = doc->Options().full_library_folder;
    ASSERT_TRUE(doc->OnFileSave()) << prompter.messages.size();
    ASSERT_TRUE(doc->FileOpen(routed.string()));
    EXPECT_EQ(doc->Options().ses_file_path, session.string());
    EXPECT_EQ(doc->Options().full_library_folder, library);
    EXPECT_EQ(library, (m_root / "lib").string());
}

// Checks the helpers on plain strings, with no document and no tool.
TEST(RouterExchangeFiles, PathsAndArgumentsFollowTheProjectAndTheFlags) {
    EXPECT_EQ(DesignFilePath("/b/amp.cvp"), "/b/amp.dsn");
    EXPECT_EQ(DesignFilePath("/b/amp"), "/b/amp.dsn");
    EXPECT_EQ(DefaultSessionPath("/b/amp.cvp"), "/b/amp.ses");
    EXPECT_EQ(RoutedProjectPath("/b/amp.cvp"), "/b/amp_routed.cvp");
    // Without an extension to replace there is no default session, so the result is empty; the
    // design path above just gets .dsn added.
    EXPECT_EQ(DefaultSessionPath("nodot"), "");
    // Only the file name's extension is cut; a name without one keeps it whole.
    EXPECT_EQ(DesignFilePath("/a.b/amp"), "/a.b/amp.dsn");
    // The dot in the folder name does not count as an extension.
    EXPECT_EQ(DefaultSessionPath("/a.b/amp"), "");
    EXPECT_EQ(RoutedProjectPath("/a.b/amp"), "/a.b/amp_routed.cvp");
    // The suffix goes in before the last extension, so "amp.x" stays whole.
    EXPECT_EQ(RoutedProjectPath("/a.b/amp.x.cvp"), "/a.b/amp.x_routed.cvp");
    EXPECT_EQ(RoutedProjectPath(""), "");
    using V = std::vector<std::string>;
    // Outlines 0 and 0 give no -U switch, while 0 and 1 give -U1,2. The number after -F is not the
    // flag value itself: 8 gives -F1 and 12 gives -F2.
    EXPECT_EQ(DsnToolArguments(7, 0, 0, "/p.cvp"), (V{"-F3", "-V", "-I", "/p.cvp"}));
    EXPECT_EQ(DsnToolArguments(8, 0, 1, "/p.cvp"), (V{"-F1", "-U1,2", "/p.cvp"}));
    EXPECT_EQ(DsnToolArguments(12, 0, 0, "/p.cvp"), (V{"-F2", "/p.cvp"}));
    // The argument list holds a path with a blank as it is. Quotes belong to the command line
    // text, where the switches stay bare.
    EXPECT_EQ(DsnToolArguments(0, 0, 0, "/p q.cvp"), (V{"/p q.cvp"}));
    EXPECT_EQ(SessionMergeArguments(true, "/t.cvp", "/s.ses"), (V{"-B", "-V", "/t.cvp", "/s.ses"}));
    EXPECT_EQ(CommandLineText("/bin/cvproute", {"-F1", "/a b.cvp"}),
              "\"/bin/cvproute\" -F1 \"/a b.cvp\"");
    // The merge line keeps the blank of its empty or "-V " field.
    EXPECT_EQ(SessionMergeCommandText("/bin/cvproute", false, "/t.cvp", "/s s.ses"),
              "\"/bin/cvproute\" -B  \"/t.cvp\" \"/s s.ses\"");
    EXPECT_EQ(SessionMergeCommandText("/bin/cvproute", true, "/t.cvp", "/s s.ses"),
              "\"/bin/cvproute\" -B -V  \"/t.cvp\" \"/s s.ses\"");
}

} // namespace
