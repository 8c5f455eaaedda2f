// File/Import netlist and File/Export netlist driven through scripted dialogs on a small
// board: what each import option keeps or replaces, what a refused or cancelled import
// leaves, and an export that imports back to the same nets.

#include "CommandFixture.h"

#include "model/nets/NetInfo.h"
#include "project/PadsNetlist.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

/// The resistor footprint again under another name, "RB".
const std::string SECOND_FOOTPRINT = "name: \"RB\"\n"
                                     "  units: NM\n"
                                     "  sel_rect: -1500000 -500000 1500000 500000\n"
                                     "  ref_text: 1000000 0 800000 0 100000\n"
                                     "  n_pins: 2\n"
                                     "    pin: \"1\" 0 -1000000 0 0\n"
                                     "      top_pad: 3 800000 400000 400000 0\n"
                                     "    pin: \"2\" 0 1000000 0 0\n"
                                     "      top_pad: 3 800000 400000 400000 0\n";

/// Three pins in a row, "R3PIN".
const std::string THREE_PIN_FOOTPRINT = "name: \"R3PIN\"\n"
                                        "  units: NM\n"
                                        "  sel_rect: -1500000 -500000 1500000 500000\n"
                                        "  ref_text: 1000000 0 800000 0 100000\n"
                                        "  n_pins: 3\n"
                                        "    pin: \"1\" 0 -1000000 0 0\n"
                                        "      top_pad: 3 800000 400000 400000 0\n"
                                        "    pin: \"2\" 0 0 0 0\n"
                                        "      top_pad: 3 800000 400000 400000 0\n"
                                        "    pin: \"3\" 0 1000000 0 0\n"
                                        "      top_pad: 3 800000 400000 400000 0\n";

/// Net A: R1.2 to R2.1 routed; net B: R3.2 to R4.1 routed; net C: R5.1 alone. Footprints "R"
/// (every part's) and "RB".
std::string Board() {
    // Parts are placed in millimetres and a pin of "R" sits 1 mm to either side of the part. R1.2
    // is therefore at 10 + 1 = 11 and R2.1 at 20 - 1 = 19, which are the two ends given to
    // TopTrace(). Moving a part means changing its trace as well.
    std::string board =
        TestBoard({{"R1", 10, 10}, {"R2", 20, 10}, {"R3", 10, 30}, {"R4", 20, 30}, {"R5", 40, 40}},
                  "net: \"A\" 2 1 0 0 0 0 1\n"
                  "  pin: 1 R1.2\n"
                  "  pin: 2 R2.1\n" +
                      TopTrace(1, 0, 1, 11, 19, 10) +
                      "net: \"B\" 2 1 0 0 0 0 1\n"
                      "  pin: 1 R3.2\n"
                      "  pin: 2 R4.1\n" +
                      TopTrace(1, 0, 1, 11, 19, 30) +
                      "net: \"C\" 1 0 0 0 0 0 1\n"
                      "  pin: 1 R5.1\n");
    // In front of "[board]" the text still belongs to the footprints, where the new one must
    // stand.
    board.insert(board.find("[board]"), SECOND_FOOTPRINT);
    // Packages named as their footprints, as an export writes them.
    for (std::size_t at; (at = board.find("\"0603\"")) != std::string::npos;)
        board.replace(at, 6, "\"R\"");
    return board;
}

/// No parts and no nets, but both footprints.
std::string EmptyBoard() {
    // With both footprints here the imported parts get their shapes; a part whose footprint is not
    // found comes in without one.
    std::string board = TestBoard({}, "");
    board.insert(board.find("[board]"), SECOND_FOOTPRINT);
    return board;
}

/// R5 is missing, R2 has footprint "RB", R6 is new; net B is gone and its pins are in D with
/// R6.1; net C is missing.
constexpr const char* NETLIST = "*PADS-PCB*\n"
                                "*PART*\n"
                                "R1 R\n"
                                "R2 RB\n"
                                "R3 R\n"
                                "R4 R\n"
                                "R6 1k@R\n"
                                "*NET*\n"
                                "*SIGNAL* A\n"
                                "R1.2 R2.1\n"
                                "*SIGNAL* D\n"
                                "R3.2 R4.1 R6.1\n"
                                "*END*\n";

// Also the mask that lifts the file dialog's choice out of the flags and leaves the keep and
// retain bits alone.
constexpr int PARTS_AND_NETS = IMPORT_PARTS | IMPORT_NETS;

// A net that does not exist and a net without pins both give an empty list. Where the difference
// matters, ask FindNet() as well.
std::vector<std::string> PinsOf(const CNetList& nets, std::string_view name) {
    std::vector<std::string> pins;
    if (const cnet* net = nets.FindNet(name))
        for (const cpin& pin : net->pin)
            pins.push_back(pin.ref_des + "." + pin.pin_name);
    return pins;
}

/// Every net by name with its pins, as a set per net.
std::map<std::string, std::set<std::string>> AllNets(const CNetList& nets) {
    // Sets make the comparison independent of pin order. A net without pins gets no entry, since
    // the name is added with its first pin.
    std::map<std::string, std::set<std::string>> out;
    for (const auto& [name, net] : nets.Nets())
        for (const cpin& pin : net->pin)
            out[name].insert(pin.ref_des + "." + pin.pin_name);
    return out;
}

// A ratline is a connection not yet laid as copper, so one segment of another kind in the net is
// enough.
bool HasRoutedTrace(const CNetList& nets, std::string_view name) {
    const cnet* net = nets.FindNet(name);
    if (!net)
        return false;
    for (const cconnect& c : net->connect)
        for (const cseg& s : c.seg)
            if (!s.IsRatline())
                return true;
    return false;
}

// "gone" is a part that is not on the board, "-" one that is there without a footprint. An import
// can lead to both, and the tests have to tell them apart.
std::string FootprintOf(CCorvaneDoc& doc, std::string_view ref) {
    const cpart* part = doc.PartList().FindPart(ref);
    return !part ? "gone" : part->shape ? part->shape->name : "-";
}

// Runs the import and export commands with functions in place of the dialogs. ScriptImport()
// prepares one netlist and the two answers; the test then calls OnFileImportNetlist() and looks at
// the board, the log and the values recorded below.
class NetlistCommands : public CommandTest {
protected:
    /// The netlist written into the test's folder; the file dialog answers it with the
    /// `scope` bits in the flags it was given, the options dialog with `options` (none:
    /// Cancel) and counts its runs.
    void ScriptImport(const std::string& text, int scope, std::optional<int> options) {
        // Kept in a member that the dialog function reads when it runs. A test can change the path
        // after ScriptImport(), as the one with the missing file does.
        netlist = (folder / "in.net").string();
        WriteTextFile(netlist, text);
        doc.Dialogs().import_netlist_file = [this, scope](const std::string& start, int given) {
            start_path = start;
            // The scope replaces the two bits and the rest passes through: PARTS_AND_NETS |
            // KEEP_NETS with the scope IMPORT_NETS comes back as IMPORT_NETS | KEEP_NETS.
            return std::optional<NetlistFileChoice>({netlist, (given & ~PARTS_AND_NETS) | scope});
        };
        doc.Dialogs().import_options = [this, options](int given) {
            ++options_runs;
            options_given = given;
            return options;
        };
    }

    void OpenWithUndo() {
        Open(Board());
        // One undo step, pushed after the board is open, so that a list emptied by an import can
        // be told from one left alone.
        UndoScope scope;
        scope.nets = {"C"};
        doc.PushUndoEvent(scope);
    }

    std::string netlist;
    std::string start_path; ///< where the file dialog started
    // Not set back by ScriptImport(), so a test that loops has to clear it.
    int options_runs = 0;
    int options_given = 0;
};

TEST_F(NetlistCommands, EachOptionKeepsOrReplacesWhatItNames) {
    struct Case {
        const char* name;
        // Holds the bits for both dialogs: the loop cuts the scope out for the file dialog and
        // hands the whole to the options dialog.
        int options;
        std::function<void(CCorvaneDoc&)> check;
    };
    // The first row has no keep bits, so the part and the nets that the file lacks are removed.
    // The later rows change the bits or narrow the scope to see what that saves.
    const Case cases[] = {
        {"remove parts, change footprints, remove nets", PARTS_AND_NETS,
         [](CCorvaneDoc& d) {
             EXPECT_EQ(FootprintOf(d, "R5"), "gone");
             EXPECT_EQ(FootprintOf(d, "R2"), "RB");
             EXPECT_EQ(d.NetList().FindNet("C"), nullptr);
             EXPECT_EQ(d.NetList().FindNet("B"), nullptr);
         }},
        {"keep parts and connections, keep nets", PARTS_AND_NETS | KEEP_PARTS_AND_CON | KEEP_NETS,
         [](CCorvaneDoc& d) {
             EXPECT_EQ(FootprintOf(d, "R5"), "R");
             EXPECT_THAT(PinsOf(d.NetList(), "C"), ElementsAre("R5.1"));
         }},
        {"keep parts but not their connections", PARTS_AND_NETS | KEEP_PARTS_NO_CON | KEEP_NETS,
         [](CCorvaneDoc& d) {
             EXPECT_EQ(FootprintOf(d, "R5"), "R");
             // The net survives through KEEP_NETS but loses its pin: R5 stays as a part without
             // connections.
             EXPECT_THAT(PinsOf(d.NetList(), "C"), IsEmpty());
         }},
        {"keep footprints", PARTS_AND_NETS | KEEP_FP,
         [](CCorvaneDoc& d) { EXPECT_EQ(FootprintOf(d, "R2"), "R"); }},
        {"retain traces", PARTS_AND_NETS | RETAIN_TRACES,
         [](CCorvaneDoc& d) { EXPECT_TRUE(HasRoutedTrace(d.NetList(), "D")); }},
        {"drop traces", PARTS_AND_NETS,
         [](CCorvaneDoc& d) { EXPECT_FALSE(HasRoutedTrace(d.NetList(), "D")); }},
        {"nets only: parts stay as they are", IMPORT_NETS,
         [](CCorvaneDoc& d) {
             // R5 is not in the file and R2 has another footprint there, yet with the parts out of
             // scope neither is touched.
             EXPECT_EQ(FootprintOf(d, "R5"), "R");
             EXPECT_EQ(FootprintOf(d, "R6"), "gone");
             EXPECT_EQ(FootprintOf(d, "R2"), "R");
         }},
        {"parts only: nets stay as they are", IMPORT_PARTS,
         [](CCorvaneDoc& d) {
             EXPECT_EQ(FootprintOf(d, "R6"), "R");
             // The file puts these pins in D; with the nets out of scope they stay in B.
             EXPECT_THAT(PinsOf(d.NetList(), "B"), ElementsAre("R3.2", "R4.1"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithUndo();
        ScriptImport(NETLIST, c.options & PARTS_AND_NETS, c.options);
        doc.OnFileImportNetlist();
        // The stored flags are the answer of the options dialog plus IMPORT_CONFIRMED.
        EXPECT_EQ(doc.Options().netlist_import_flags, c.options | IMPORT_CONFIRMED);
        c.check(doc);
        if (c.options & IMPORT_NETS) {
            EXPECT_THAT(PinsOf(doc.NetList(), "A"), ElementsAre("R1.2", "R2.1"));
            // Without the file's parts, R6 is not on the board: its pin is left out.
            if (c.options & IMPORT_PARTS)
                EXPECT_THAT(PinsOf(doc.NetList(), "D"), ElementsAre("R3.2", "R4.1", "R6.1"));
            else
                EXPECT_THAT(PinsOf(doc.NetList(), "D"), ElementsAre("R3.2", "R4.1"));
        }
        if (c.options & IMPORT_PARTS) {
            const cpart* r6 = doc.PartList().FindPart("R6");
            ASSERT_NE(r6, nullptr);
            // In "1k@R" the text before the @ is the value and the text after it the footprint.
            EXPECT_EQ(r6->value, "1k");
        }
        EXPECT_TRUE(doc.IsProjectModified());
        // The step pushed by OpenWithUndo() is gone: an import cannot be undone, and neither can
        // what came before it.
        EXPECT_EQ(doc.UndoList().ItemCount(), 0);
        EXPECT_THAT(log.Text(), HasSubstr("Reading netlist file \"" + netlist + "\":\r\n"));
        EXPECT_THAT(log.Text(), HasSubstr("************** DONE ****************"));
    }
}

TEST_F(NetlistCommands, BadLinesAreLoggedAndTheRestImported) {
    OpenWithUndo();
    ScriptImport("*PADS-PCB*\n*PART*\nR1 R\nR1 R\nR7 NOSUCH\n*NET*\n*SIGNAL* A\n"
                 "R1.2 R1.9 R8.1 R1\n*END*\n",
                 PARTS_AND_NETS, PARTS_AND_NETS | KEEP_PARTS_AND_CON);
    doc.OnFileImportNetlist();
    const std::string& text = log.Text();
    EXPECT_THAT(text, HasSubstr("  line 4: Part \"R1\" is duplicate, ignored\r\n"));
    EXPECT_THAT(text, HasSubstr("  line 5: Part \"R7\" footprint \"NOSUCH\" not found\r\n"));
    EXPECT_THAT(text, HasSubstr("  line 8: Pin identifier \"R1\" illegal, ignored\r\n"));
    EXPECT_THAT(text, HasSubstr("  line 8: Net \"A\" pin \"R1.9\": footprint \"R\" has no pin "
                                "\"9\", ignored\r\n"));
    EXPECT_THAT(text,
                HasSubstr("  line 8: Net \"A\" pin \"R8.1\": part \"R8\" not found, ignored\r\n"));
    // R2 is kept with its connections; the pins that were ignored are in no net.
    EXPECT_THAT(PinsOf(doc.NetList(), "A"), ElementsAre("R1.2", "R2.1"));
    // The unknown footprint does not keep R7 off the board; it comes in without a shape.
    EXPECT_EQ(FootprintOf(doc, "R7"), "-");
}

TEST_F(NetlistCommands, PinsThatTheProjectFileCannotHoldAreLeftOutAndTheSavedBoardOpens) {
    using namespace std::string_literals;
    // With ".1" this makes 40 characters, one more than the 39 that a pin may have; a reference of
    // 37 would still fit.
    const std::string ref38(38, 'Q');
    const std::string ref39(39, 'Q');
    struct Case {
        const char* name;
        // A string with its own length, because in one row a NUL byte is part of the pin name.
        std::string netlist;
        int flags;
        std::string logged; ///< the line that tells of the pin
        std::string pin;    ///< the pin that is in no net afterwards
    };
    // Keeps what the short netlists leave out, so that the one bad pin is the difference to look
    // at.
    const int keep_the_rest = PARTS_AND_NETS | KEEP_PARTS_AND_CON | KEEP_NETS;
    const std::string parts = "*PADS-PCB*\n*PART*\nR1 R\nR2 R\n";
    const Case cases[] = {
        {"a part that is nowhere", parts + "*NET*\n*SIGNAL* A\nR1.2 R2.1 X99.1\n*END*\n",
         keep_the_rest, "  line 7: Net \"A\" pin \"X99.1\": part \"X99\" not found, ignored\r\n",
         "X99.1"},
        {"a pin that the footprint lacks", parts + "*NET*\n*SIGNAL* A\nR1.2 R2.1 R1.9\n*END*\n",
         keep_the_rest,
         "  line 7: Net \"A\" pin \"R1.9\": footprint \"R\" has no pin \"9\", ignored\r\n", "R1.9"},
        {"a footprint that is not in the library",
         parts + "R7 NOSUCH\n*NET*\n*SIGNAL* A\nR1.2 R2.1 R7.1\n*END*\n", keep_the_rest,
         "  line 8: Net \"A\" pin \"R7.1\": part \"R7\" has no footprint, ignored\r\n", "R7.1"},
        {"a NUL byte", parts + "*NET*\n*SIGNAL* A\nR1.2 R2.1 R5.1\0\n*END*\n"s, keep_the_rest,
         "footprint \"R\" has no pin \"1\0\", ignored\r\n"s, "R5.1\0"s},
        {"a reference of 38 characters",
         parts + ref38 + " R\n*NET*\n*SIGNAL* A\nR1.2 R2.1 " + ref38 + ".1\n*END*\n", keep_the_rest,
         "  line 8: Net \"A\" pin \"" + ref38 + ".1\": \"" + ref38 +
             ".1\" is longer than 39 characters, ignored\r\n",
         ref38 + ".1"},
        {"a reference of 39 characters",
         parts + ref39 + " R\n*NET*\n*SIGNAL* A\nR1.2 R2.1 " + ref39 + ".2\n*END*\n", keep_the_rest,
         "is longer than 39 characters, ignored\r\n", ref39 + ".2"},
        // The board keeps R2's footprint, which has no pin 3.
        {"a pin of a footprint that the board does not take",
         "*PADS-PCB*\n*PART*\nR1 R\nR2 R3PIN\n*NET*\n*SIGNAL* A\nR1.2 R2.1 R2.3\n*END*\n",
         keep_the_rest | KEEP_FP,
         "    Pin R2.3 left out of net \"A\": footprint \"R\" has no pin \"3\"\r\n", "R2.3"},
        // R2 is made again without footprint: its pin cannot stay in net A.
        {"parts only, a footprint that is not in the library",
         "*PADS-PCB*\n*PART*\nR1 R\nR2 NOSUCH\n*END*\n", IMPORT_PARTS | KEEP_PARTS_AND_CON,
         "  Removing pin R2.1 from net \"A\": part \"R2\" has no footprint\r\n", "R2.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string board = Board();
        // The row that gives R2 the footprint R3PIN needs it to be found: pin 3 then passes while
        // the file is read, and falls out later, when the board keeps R2's own two-pin footprint.
        board.insert(board.find("[board]"), THREE_PIN_FOOTPRINT);
        Open(board);
        ScriptImport(c.netlist, c.flags & PARTS_AND_NETS, c.flags);
        doc.OnFileImportNetlist();
        EXPECT_THAT(log.Text(), HasSubstr(c.logged));
        ASSERT_TRUE(doc.OnFileSave()) << Messages();
        const std::string imported = Summary(doc);
        // The line end closes the name. For the NUL row this matters: R5.1 itself is rightly in
        // net C, and just the longer name must be missing.
        EXPECT_THAT(imported, Not(HasSubstr("pin " + c.pin + "\n")));
        ASSERT_TRUE(doc.FileOpen((folder / "board.cvp").string())) << Messages();
        // Equal summaries show that what the import left on the board went into the file and came
        // back whole.
        EXPECT_EQ(Summary(doc), imported);
        EXPECT_THAT(PinsOf(doc.NetList(), "A"), testing::Contains("R1.2"));
    }
}

TEST_F(NetlistCommands, AFileThatIsNoNetlistOrAnEmptyOneIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        const char* text;
        // What the file dialog answers. A file is refused when it has nothing of the kind asked
        // for, so a list of nets fails with IMPORT_PARTS and a list of parts with IMPORT_NETS.
        int scope;
    };
    // A failed export from a schematic program is 0 bytes.
    const Case cases[] = {
        {"no header in the first lines", "hello\nworld\n*PADS-PCB*\n*PART*\nR9 R\n", IMPORT_PARTS},
        {"no bytes", "", PARTS_AND_NETS},
        {"one empty line", "\r\n", PARTS_AND_NETS},
        {"a header alone", "*PADS-PCB*\r\n", PARTS_AND_NETS},
        {"a header and the end", "*PADS-PCB*\r\n*END*\r\n", PARTS_AND_NETS},
        {"empty sections", "*PADS-PCB*\n*PART*\n\n/ no parts\n*NET*\n*END*\n", PARTS_AND_NETS},
        {"nets only, read for its parts", "*PADS-PCB*\n*NET*\n*SIGNAL* A\nR1.2 R2.1\n*END*\n",
         IMPORT_PARTS},
        {"parts only, read for its nets", "*PADS-PCB*\n*PART*\nR1 R\n*END*\n", IMPORT_NETS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithUndo();
        // A marker: a refused file must not be remembered as the last one read.
        doc.Options().netlist_file_path = "old.net";
        const std::string before = Summary(doc);
        const int undo_items = doc.UndoList().ItemCount();
        // The options dialog has an answer ready although it must not open; options_runs would
        // give it away.
        ScriptImport(c.text, c.scope, PARTS_AND_NETS);
        options_runs = 0;
        doc.OnFileImportNetlist();
        EXPECT_EQ(Summary(doc), before);
        EXPECT_EQ(options_runs, 0);
        EXPECT_EQ(doc.UndoList().ItemCount(), undo_items);
        EXPECT_EQ(doc.Options().netlist_file_path, "old.net");
        EXPECT_FALSE(doc.IsProjectModified());
        EXPECT_EQ(log.Text(), "");
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_THAT(prompter.messages[0],
                    HasSubstr("does not appear to be a legal PADS-PCB netlist"));
        // The parts-and-nets choice was confirmed, and stays.
        EXPECT_EQ(doc.Options().netlist_import_flags & PARTS_AND_NETS, c.scope);
        // The next row again expects exactly one message.
        prompter.messages.clear();
    }
}

TEST_F(NetlistCommands, CancelledOptionsChangeNothingButTheChoices) {
    OpenWithUndo();
    const std::string before = Summary(doc);
    const int undo_items = doc.UndoList().ItemCount();
    // Starts with both scope bits so that the narrower answer of the file dialog shows.
    doc.Options().netlist_import_flags = PARTS_AND_NETS | KEEP_NETS;
    ScriptImport(NETLIST, IMPORT_NETS, std::nullopt);
    doc.OnFileImportNetlist();
    EXPECT_EQ(options_runs, 1);
    // The options start from the stored flags with the file dialog's choice.
    EXPECT_EQ(options_given, IMPORT_NETS | KEEP_NETS);
    // No IMPORT_CONFIRMED here: the bit is not set when the options are cancelled.
    EXPECT_EQ(doc.Options().netlist_import_flags, IMPORT_NETS | KEEP_NETS);
    EXPECT_EQ(Summary(doc), before);
    EXPECT_EQ(doc.UndoList().ItemCount(), undo_items);
    EXPECT_FALSE(doc.IsProjectModified());
    // The path is remembered in spite of the Cancel, whereas a refused file leaves the old path in
    // place.
    EXPECT_EQ(doc.Options().netlist_file_path, netlist);
    // The first import starts in the project folder, the next one at the file read last.
    EXPECT_EQ(start_path, doc.ProjectFolder() + "/");
    doc.OnFileImportNetlist();
    EXPECT_EQ(start_path, netlist);
}

TEST_F(NetlistCommands, AFileThatCannotBeReadIsReported) {
    OpenWithUndo();
    const std::string before = Summary(doc);
    ScriptImport(NETLIST, PARTS_AND_NETS, PARTS_AND_NETS);
    // The file written by ScriptImport() stays; the dialog now answers with a path where there is
    // nothing.
    netlist = (folder / "missing.net").string();
    doc.OnFileImportNetlist();
    EXPECT_EQ(Summary(doc), before);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_THAT(prompter.messages[0], HasSubstr("Unable to open file"));
}

TEST_F(NetlistCommands, AnEmptyProjectTakesTheStoredFlagsWithoutAsking) {
    Open(EmptyBoard());
    doc.Options().netlist_import_flags = PARTS_AND_NETS;
    // The scripted options would add KEEP_NETS. The flags checked below lack it, a second sign
    // that the dialog was not used.
    ScriptImport(NETLIST, PARTS_AND_NETS, PARTS_AND_NETS | KEEP_NETS);
    doc.OnFileImportNetlist();
    EXPECT_EQ(options_runs, 0);
    EXPECT_EQ(doc.Options().netlist_import_flags, PARTS_AND_NETS);
    EXPECT_EQ(doc.PartList().GetNumParts(), 5);
    for (const char* ref : {"R1", "R3", "R4", "R6"})
        EXPECT_EQ(FootprintOf(doc, ref), "R") << ref;
    EXPECT_EQ(FootprintOf(doc, "R2"), "RB");
    EXPECT_EQ(AllNets(doc.NetList()),
              (std::map<std::string, std::set<std::string>>{{"A", {"R1.2", "R2.1"}},
                                                            {"D", {"R3.2", "R4.1", "R6.1"}}}));
    EXPECT_TRUE(doc.IsProjectModified());
}

TEST_F(NetlistCommands, SaveFirstWritesTheNewFlagsBeforeTheImport) {
    OpenWithUndo();
    ScriptImport(NETLIST, PARTS_AND_NETS, PARTS_AND_NETS | KEEP_FP | SAVE_BEFORE_IMPORT);
    doc.OnFileImportNetlist();
    // What the saved file must hold: the flags are stored first, then the project is saved, then
    // the import runs. Saving before the flags were stored would write the old ones.
    const int flags = PARTS_AND_NETS | KEEP_FP | SAVE_BEFORE_IMPORT | IMPORT_CONFIRMED;
    const std::string saved = ReadBytes(folder / "board.cvp");
    EXPECT_THAT(saved, HasSubstr(fmt::format("netlist_import_flags: {}\r\n", flags)));
    // R6 comes with the import, so its absence dates the file before it.
    EXPECT_THAT(saved, Not(HasSubstr("R6")));
    EXPECT_EQ(FootprintOf(doc, "R6"), "R");
    // Saved just before, the project is changed again by the import.
    EXPECT_TRUE(doc.IsProjectModified());
}

TEST_F(NetlistCommands, AnExportImportsBackToTheSameNets) {
    Open(Board());
    const fs::path out = folder / "out.net";
    int given = 0;
    doc.Dialogs().export_netlist_file = [&](const std::string& start, int flags) {
        // No slash at the end, unlike the start of a first import.
        EXPECT_EQ(start, doc.ProjectFolder());
        given = flags;
        return std::optional<NetlistFileChoice>({out.string(), NEW_EXPORT_FLAGS});
    };
    ASSERT_TRUE(doc.OnFileExportNetlist());
    EXPECT_EQ(given, NEW_EXPORT_FLAGS);
    EXPECT_FALSE(doc.IsProjectModified());
    EXPECT_EQ(log.Text(), ""); // nothing was left out: the log is not touched
    // Compared byte for byte: CR LF line ends, a blank after the last pin of a net, an empty line
    // before "*NET*".
    EXPECT_EQ(ReadBytes(out),
              "*PADS-PCB*\r\n*PART*\r\nR1 R\r\nR2 R\r\nR3 R\r\nR4 R\r\nR5 R\r\n"
              "\r\n*NET*\r\n*SIGNAL* A\r\nR1.2 R2.1 \r\n*SIGNAL* B\r\nR3.2 R4.1 \r\n"
              "*SIGNAL* C\r\nR5.1 \r\n*END*\r\n");
    const auto nets = AllNets(doc.NetList());

    // Into the board it came from: nothing changes.
    const std::string before = Summary(doc);
    ScriptImport(ReadBytes(out), PARTS_AND_NETS, PARTS_AND_NETS | RETAIN_TRACES);
    // ScriptImport() wrote the netlist as text; this puts the export's exact bytes in its place.
    WriteBytes(netlist, ReadBytes(out));
    doc.OnFileImportNetlist();
    EXPECT_EQ(Summary(doc), before);

    // Into an empty project: the same parts and nets.
    Open(EmptyBoard());
    // The dialogs scripted above still answer, so the same file goes in a second time.
    doc.OnFileImportNetlist();
    EXPECT_EQ(AllNets(doc.NetList()), nets);
    EXPECT_EQ(doc.PartList().GetNumParts(), 5);
}

TEST_F(NetlistCommands, ANetNameWithABlankIsLeftOutOfTheExportAndTold) {
    Open(Board());
    // Blanks divide the entries in the netlist, so "C 1" could not be read back as one name.
    doc.NetList().RenameNets({{doc.NetList().FindNet("C"), "C 1"}});
    const fs::path out = folder / "out.net";
    doc.Dialogs().export_netlist_file = [&](const std::string&, int) {
        return std::optional<NetlistFileChoice>({out.string(), NEW_EXPORT_FLAGS});
    };
    // The count is taken before the export, to see that the log is brought up when a net is left
    // out.
    const int shown = shell.log_shown;
    ASSERT_TRUE(doc.OnFileExportNetlist());
    EXPECT_THAT(log.Text(), HasSubstr("  Net \"C 1\" not exported: its name holds a blank\r\n"));
    EXPECT_GT(shell.log_shown, shown);
    // Searching for "C" covers "C 1" as well: not even the start of the name may have got into the
    // file.
    EXPECT_THAT(ReadBytes(out), Not(HasSubstr("*SIGNAL* C")));

    // Into its own board, keeping the nets the file lacks: nothing changes.
    const std::string before = Summary(doc);
    // KEEP_NETS is what saves "C 1": the file does not name it, and without the bit the import
    // would remove it.
    ScriptImport(ReadBytes(out), PARTS_AND_NETS, PARTS_AND_NETS | KEEP_NETS | RETAIN_TRACES);
    WriteBytes(netlist, ReadBytes(out));
    doc.OnFileImportNetlist();
    EXPECT_EQ(Summary(doc), before);
    EXPECT_THAT(PinsOf(doc.NetList(), "C 1"), ElementsAre("R5.1"));

    // Into an empty project: every part, and the nets that could be written.
    Open(EmptyBoard());
    doc.OnFileImportNetlist();
    // R5 is written as a part although its one net was left out.
    EXPECT_EQ(doc.PartList().GetNumParts(), 5);
    EXPECT_EQ(AllNets(doc.NetList()), (std::map<std::string, std::set<std::string>>{
                                          {"A", {"R1.2", "R2.1"}}, {"B", {"R3.2", "R4.1"}}}));
}

TEST_F(NetlistCommands, AnExportThatCannotBeWrittenSaysSoAndLeavesTheFile) {
    Open(Board());
    const fs::path out = folder / "out.net";
    // Old content, to see that the failed export does not empty or shorten the file it was to
    // replace.
    WriteBytes(out, "old");
    doc.Dialogs().export_netlist_file = [&](const std::string&, int) {
        return std::optional<NetlistFileChoice>({out.string(), NEW_EXPORT_FLAGS});
    };
    // A net name that the one-byte file cannot hold.
    doc.NetList().RenameNets({{doc.NetList().FindNet("C"), "\xE2\x82\xAC"}});
    EXPECT_FALSE(doc.OnFileExportNetlist());
    EXPECT_EQ(ReadBytes(out), "old");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_THAT(prompter.messages[0], HasSubstr("Unable to write netlist file"));

    // A folder that does not exist.
    const fs::path nowhere = folder / "no" / "such" / "out.net";
    doc.Dialogs().export_netlist_file = [&](const std::string&, int) {
        // Parts alone, so that the net name that stopped the first export is out of the way and
        // the folder is the one obstacle.
        return std::optional<NetlistFileChoice>({nowhere.string(), EXPORT_PARTS});
    };
    EXPECT_FALSE(doc.OnFileExportNetlist());
    EXPECT_FALSE(fs::exists(nowhere));
    // The first message is still in the list, so the new one is at index 1. It is about opening
    // the file, where the first was about writing it.
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_THAT(prompter.messages[1], ::testing::StartsWith("Unable to open file\n"));
}

} // namespace
