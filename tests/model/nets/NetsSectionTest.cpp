/*
 * Drives the reader and writer of the [nets] section with real temporary files and checks the net
 * list that results. SectionFixture carries the path: Load writes text to a file, opens it and
 * hands it to LoadNetsSection, while Save writes the list out, commits and reads the bytes back.
 * Tests that need the reader's position afterwards, or the returned list of renamings, open the
 * file themselves. A refused line surfaces as a CorvaneError, a missing section as a message in
 * the scripted prompter, and a name that can't be written as a failed result.
 */
#include "NetFixture.h"

#include "foundation/outlines/PolyLine.h"
#include "platform/Error.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Suite, test, tag and process id together keep tests running in different processes off each
// other's files. The tag parts input from output; the same tag within one test gives the same path
// again. It works only while a test is running, since the names come from the current test.
std::filesystem::path temp_file(std::string_view tag) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() / fmt::format("corvane_nets_{}_{}_{}_{}.txt",
                                                                test->test_suite_name(),
                                                                test->name(), tag, getpid());
}

// Binary mode keeps carriage returns as they are. A file that can't be opened gives an empty
// string, not an error.
std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string without_cr(std::string text) {
    std::erase(text, '\r');
    return text;
}

struct SectionFixture : ::testing::Test, NetFixture {
    /// Reads the text as a project file holding the nets section.
    void Load(std::string_view text, double version = 1.4) {
        const std::filesystem::path path = temp_file("in");
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // in the file before the reader opens it.
        std::ofstream(path, std::ios::binary) << text;
        TextFileReader file(path);
        // Removed before the load, not after it: a load that throws, as the bad lines do, then
        // leaves no file behind.
        std::filesystem::remove(path);
        nets.LoadNetsSection(file, version, identity_layer_map(), prompter);
    }

    std::string Save() {
        const std::filesystem::path path = temp_file("out");
        TextFileWriter file(path);
        EXPECT_EQ(nets.SaveNetsSection(file), NetsWriteResult::Ok);
        // The bytes can be read under this path only after the commit; a writer destroyed without
        // one leaves no file there.
        file.Commit();
        std::string text = without_cr(read_bytes(path));
        std::filesystem::remove(path);
        return text;
    }

    cnet& Net(std::string_view name) {
        cnet* net = nets.FindNet(name);
        EXPECT_NE(net, nullptr) << name;
        return *net;
    }

    ScriptedPrompter prompter;
};

using NetsSectionTest = SectionFixture;

TEST_F(NetsSectionTest, EveryKindOfLineReadsAndWritesBackUnchanged) {
    const std::string file = read_bytes(CORVANE_TEST_DATA "/nets/nets_section.cvp");
    // Runs from the header up to, but without, "[texts]", so whatever stands before the next
    // header must be written back too.
    const std::string section =
        file.substr(file.find("[nets]"), file.find("[texts]") - file.find("[nets]"));
    Load(file);
    EXPECT_EQ(Save(), section);

    const cnet& gnd = Net("GND");
    ASSERT_EQ(gnd.NumCons(), 3);
    EXPECT_TRUE(gnd.connect[0].locked);
    const cvertex& tee = gnd.connect[1].vtx[1];
    EXPECT_EQ(tee.tee_ID, 77);
    EXPECT_EQ(tee.via_w, 700000) << "a needed via keeps the file's sizes";
    EXPECT_EQ(nets.GetTeeIds(), std::vector<int>{77});
    ASSERT_EQ(gnd.NumAreas(), 1);
    EXPECT_EQ(gnd.area[0].poly->CountContours(), 2);
    EXPECT_FALSE(Net("VCC").visible);
    EXPECT_TRUE(Net("VCC").connect[1].vtx[1].force_via_flag);
    // Loading links the other way as well: the part's pin must point at this very net object, so
    // addresses are compared.
    EXPECT_EQ(FakeParts::Of(*parts.FindPart("U1")).pins[0].net, &gnd);
}

TEST_F(NetsSectionTest, LeavesTheFileAtTheNextSection) {
    const std::filesystem::path path = temp_file("in");
    std::ofstream(path, std::ios::binary) << "[nets]\nnet: \"A\" 0 0 0 0 0 0\n\n[texts]\nx\n";
    TextFileReader file(path);
    nets.LoadNetsSection(file, 1.4, identity_layer_map(), prompter);
    // The header that ends the section must still be unread, so that a reader of the next section
    // finds it.
    EXPECT_EQ(file.ReadLine(), "[texts]");
    std::filesystem::remove(path);
}

TEST_F(NetsSectionTest, ARepeatedNameIsRenamedPastTheNamesOfItsSectionAlone) {
    // "A_2" is taken further down the section; neither a "net:" that opens no line nor one
    // past the section takes "A_3".
    const std::filesystem::path path = temp_file("in");
    std::ofstream(path, std::ios::binary)
        << "[nets]\r\nnet: \"A\" 0 0 0 0 0 0\r\n\r\nnet: \"A\" 0 0 0 0 0 0\r\n"
           "// net: \"A_3\" 0 0 0 0 0 0\r\n \tnet: \"A_2\" 0 0 0 0 0 0\r\n"
           "[texts]\r\nnet: \"A_3\" 0 0 0 0 0 0\r\n";
    TextFileReader file(path);
    const std::vector<RenamedRecord> renamed =
        nets.LoadNetsSection(file, 1.4, identity_layer_map(), prompter);
    std::filesystem::remove(path);
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0].new_name, "A_3");
    // The byte offset of the second "A" line: 8 for "[nets]" with its line end, 22 for the first
    // net line and 2 for the blank line make 32. Both bytes of each line end count.
    EXPECT_EQ(renamed[0].position, 32u);
    std::vector<std::string> names;
    for (const auto& [name, net] : nets.Nets())
        names.push_back(name);
    // The list runs by name, not in file order, where "A_3" comes before "A_2".
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A_2", "A_3"}));
    // "A_2" had to be known before the second "A" was named, yet looking ahead leaves the reader
    // where the section ends.
    EXPECT_EQ(file.ReadLine(), "[texts]");
}

TEST_F(NetsSectionTest, MissingSectionIsToldAndChangesNothing) {
    nets.AddNet("KEEP", 0, 0, 0, 0);
    Load("[parts]\n[texts]\n");
    // Load returns normally here: the lack of the section is reported through the prompter and not
    // thrown.
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Unable to find [nets] section in file"});
    EXPECT_EQ(nets.Nets().size(), 1u);
}

// For a line that was read but doesn't fit: a wrong key, too few fields, a number out of sequence
// or an index out of range.
constexpr std::string_view PARSE = "error parsing [nets] section of project file";
// For lines that run out, inside a net or before the next section header has ended the section.
constexpr std::string_view END = "unexpected EOF in project file";

struct BadSection {
    const char* what;
    const char* body; ///< the section after "[nets]"
    std::string message;
};

TEST_F(NetsSectionTest, BadLinesAreRefusedWithTheirMessage) {
    // Messages are compared byte for byte, line ends included: this prefix has "\r\n\r" where the
    // message about a missing pin has "\r\n\r\n".
    const std::string part_error = "fatal error in net \"N\"\r\n\rpart \"";
    // No body has a further section header, so a bad line that slipped through would run into the
    // END message instead of its own. The first three counts on a net line are pins, connections
    // and areas. A connect line gives its number, start pin, end pin or -1, segment count and
    // lock. Pin lines are numbered from 1 but connect lines count pins from 0, so with one pin a
    // start pin of 1 is already outside.
    const BadSection cases[] = {
        {"net line too short", "net: \"N\" 0 0 0 0 0\n", std::string(PARSE)},
        {"pin line key", "net: \"N\" 1 0 0 0 0 0\n  pn: 1 U1.1\n", std::string(PARSE)},
        {"pin line too short", "net: \"N\" 1 0 0 0 0 0\n  pin: 1\n", std::string(PARSE)},
        {"end of file in a net", "net: \"N\" 2 0 0 0 0 0\n  pin: 1 U1.1\n", std::string(END)},
        {"end of file after the nets", "net: \"N\" 0 0 0 0 0 0\n", std::string(END)},
        {"connect line too short", "net: \"N\" 1 1 0 0 0 0\n  pin: 1 U1.1\n  connect: 1 0 -1 0\n",
         std::string(PARSE)},
        {"start pin outside the pins",
         "net: \"N\" 1 1 0 0 0 0\n  pin: 1 U1.1\n"
         "  connect: 1 1 -1 0 0\n    vtx: 1 0 0 0 0 0 0 0\n",
         std::string(PARSE)},
        {"end pin outside the pins",
         "net: \"N\" 1 1 0 0 0 0\n  pin: 1 U1.1\n"
         "  connect: 1 0 3 1 0\n",
         std::string(PARSE)},
        {"negative start pin", "net: \"N\" 1 1 0 0 0 0\n  pin: 1 U1.1\n  connect: 1 -1 -1 0 0\n",
         std::string(PARSE)},
        {"segment line key",
         "net: \"N\" 1 1 0 0 0 0\n  pin: 1 U1.1\n  connect: 1 0 -1 1 0\n"
         "    vtx: 1 0 0 11 0 0 0 0\n    sg: 1 12 1 0 0\n",
         std::string(PARSE)},
        {"segment layer outside the map",
         "net: \"N\" 1 1 0 0 0 0\n  pin: 1 U1.1\n"
         "  connect: 1 0 -1 1 0\n    vtx: 1 0 0 11 0 0 0 0\n"
         "    seg: 1 32 1 0 0\n    vtx: 2 5 5 0 0 0 0 0\n",
         std::string(PARSE)},
        {"vertex line too short",
         "net: \"N\" 1 1 0 0 0 0\n  pin: 1 U1.1\n"
         "  connect: 1 0 -1 1 0\n    vtx: 1 0 0 11 0 0 0 0\n"
         "    seg: 1 12 1 0 0\n    vtx: 2 5 5 0 0 0\n",
         std::string(PARSE)},
        {"area number", "net: \"N\" 0 0 1 0 0 0\n  area: 2 3 12\n", std::string(PARSE)},
        {"area layer outside the map", "net: \"N\" 0 0 1 0 0 0\n  area: 1 3 -1\n",
         std::string(PARSE)},
        {"corner number",
         "net: \"N\" 0 0 1 0 0 0\n  area: 1 3 12\n    corner: 1 0 0\n"
         "    corner: 3 9 0\n",
         std::string(PARSE)},
        {"number text", "net: \"N\" .5 0 0 0 0 0\n",
         "my_atoi() unable to convert string \".5\" to int"},
        {"start pin's part missing",
         "net: \"N\" 1 1 0 0 0 0\n  pin: 1 Q9.1\n  connect: 1 0 -1 0 0\n",
         part_error + "Q9\" doesn't exist"},
        {"start pin's part without footprint",
         "net: \"N\" 1 1 0 0 0 0\n  pin: 1 X1.1\n  connect: 1 0 -1 0 0\n",
         part_error + "X1\" doesn't haved a footprint"},
        {"start pin missing in the footprint",
         "net: \"N\" 1 1 0 0 0 0\n  pin: 1 U1.9\n  connect: 1 0 -1 0 0\n",
         "fatal error in net \"N\"\r\n\r\npin \"9\" doesn't exist in footprint \"DIP8\" for part "
         "\"U1\""},
    };
    for (const BadSection& c : cases) {
        // Every body that gets as far as a net calls it "N", and a load refused half-way may have
        // left one in the list.
        nets.RemoveAllNets();
        try {
            Load(std::string("[nets]\n") + c.body);
            ADD_FAILURE() << c.what << ": read without error";
        } catch (const CorvaneError& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
}

TEST_F(NetsSectionTest, ShortLinesReadWithTheirDefaults) {
    const std::string name45(45, 'n');
    // Each line stops at the fewest fields allowed: six numbers after the net's name and seven on
    // the second vertex line, where one fewer is refused as too short. The area line has no hatch,
    // and its corners have neither side style nor closing flag.
    Load("[nets]\nnet: \"" + name45 +
         "\" 2 1 1 0 0 0\n  pin: 1 U12\n  pin: 2 R1.1\n"
         "  connect: 1 1 -1 1 0\n    vtx: 1 5000000 0 12 0 0 0\n    seg: 1 12 1 0 0\n"
         "    vtx: 2 5000000 2000000 0 0 0 0\n"
         "  area: 1 3 12\n    corner: 1 0 0\n    corner: 2 9000000 0\n    corner: 3 0 9000000\n"
         "\n[end]\n");
    // A name longer than NET_NAME_MAX is cut, not refused, so the net is found under its first
    // characters.
    const cnet& net = Net(name45.substr(0, NET_NAME_MAX));
    EXPECT_TRUE(net.visible);
    EXPECT_EQ(net.pin[0].ref_des, "");
    // Without a full stop the whole word is the pin name and the reference stays empty.
    EXPECT_EQ(net.pin[0].pin_name, "U12");
    EXPECT_EQ(net.connect.at(0).vtx.at(1).tee_ID, 0);
    const CPolyLine& poly = *net.area.at(0).poly;
    EXPECT_EQ(poly.GetHatch(), CPolyLine::DIAGONAL_FULL);
    EXPECT_EQ(poly.GetSideStyle(0), SideStyle::STRAIGHT);
    // No corner carries a closing flag; reaching the corner count of the area line closes the
    // outline.
    EXPECT_TRUE(poly.IsClosed());
}

TEST_F(NetsSectionTest, AreaDroppedWhileClosingSkipsItsFurtherCorners) {
    // Corner 2 of the first area closes its contour with two corners, too few for an area, so the
    // area goes. Corners 3 and 4 must still be consumed, or the next area line would be read out
    // of step.
    Load("[nets]\nnet: \"A\" 0 0 2 0 0 0\n"
         "  area: 1 4 12 1\n    corner: 1 0 0 0 0\n    corner: 2 5 0 0 1\n"
         "    corner: 3 5 5 0 0\n    corner: 4 0 5 0 1\n"
         "  area: 2 3 12 1\n    corner: 1 0 0 0 0\n    corner: 2 9 0 0 0\n"
         "    corner: 3 9 9 0 1\n"
         "net: \"B\" 0 0 0 0 0 0\n\n[end]\n");
    ASSERT_EQ(Net("A").NumAreas(), 1);
    // The second corner of the dropped area has x 5, so 9 shows that the file's second area is the
    // one kept.
    EXPECT_EQ(Net("A").area[0].poly->GetCornerX(1), 9);
    // The surviving area takes index 0 although the file numbers it 2; its outline's owner id must
    // agree with the index.
    EXPECT_EQ(Net("A").area[0].poly->GetOwnerId().i, 0);
    EXPECT_NE(nets.FindNet("B"), nullptr);
}

// The clean-up after reading merges pieces of traces, so the contacts that the areas found
// while they were read must be found again: else they name vertices that have moved.
TEST_F(NetsSectionTest, AreaContactsFollowTheTracesAsTheyAreAfterTheCleanUp) {
    Load("[nets]\nnet: \"N\" 1 1 1 0 0 0\n  pin: 1 U1.1\n"
         // A stub whose first bend is colinear and goes; its free end lies in the area.
         "  connect: 1 0 -1 3 0\n    vtx: 1 0 0 0 0 0 0 0\n    seg: 1 12 1 0 0\n"
         "    vtx: 2 0 1000000 0 0 0 0 0\n    seg: 2 12 1 0 0\n"
         "    vtx: 3 0 2000000 0 0 0 0 0\n    seg: 3 12 1 0 0\n"
         "    vtx: 4 3000000 3000000 0 0 0 0 0\n"
         "  area: 1 4 12 1\n    corner: 1 2500000 2500000 0 0\n"
         "    corner: 2 3500000 2500000 0 0\n    corner: 3 3500000 3500000 0 0\n"
         "    corner: 4 2500000 3500000 0 1\n\n[end]\n");
    const cnet& net = Net("N");
    ASSERT_EQ(net.connect.at(0).NumSegs(), 2);
    // Connections stand before areas in the file, so the area first met the free end as vertex 3.
    // Losing one bend leaves three vertices, 0 to 2, and a stale entry would point past them.
    ASSERT_EQ(net.area.at(0).vias.size(), 1u);
    EXPECT_EQ(net.area[0].vias[0].ic, 0);
    EXPECT_EQ(net.area[0].vias[0].iv, 2) << "the free end, now vertex 2";
}

TEST_F(NetsSectionTest, ConnectionsAreRebuiltOnTheirPins) {
    Load("[nets]\nnet: \"N\" 4 3 0 0 0 0\n"
         "  pin: 1 U1.1\n  pin: 2 X1.1\n  pin: 3 U1.2\n  pin: 4 R1.1\n"
         // The end pin's part has no footprint: left out with its lines.
         "  connect: 1 0 1 1 0\n    vtx: 1 0 0 0 0 0 0 0\n    seg: 1 12 1 0 0\n"
         "    vtx: 2 9 9 0 0 0 0 0\n"
         // The last vertex lies off the end pin.
         "  connect: 2 0 2 2 0\n    vtx: 1 0 0 0 0 0 0 0\n    seg: 1 12 1 0 0\n"
         "    vtx: 2 500000 500000 0 0 0 0 0\n    seg: 2 12 1 0 0\n"
         "    vtx: 3 777 777 0 0 0 0 0\n"
         // The through-hole end pin is reached (within 10 nm) a vertex early.
         "  connect: 3 3 2 3 0\n    vtx: 1 0 0 0 0 0 0 0\n    seg: 1 12 1 0 0\n"
         "    vtx: 2 3000000 100000 0 0 0 0 0\n    seg: 2 12 1 0 0\n"
         "    vtx: 3 1000009 0 0 0 0 0 0\n    seg: 3 13 1 0 0\n"
         "    vtx: 4 1 1 0 0 0 0 0\n\n[end]\n");
    const cnet& net = Net("N");
    // Three connections were read; the one ending on X1 is gone, so indices here are one less than
    // the order in the file suggests.
    ASSERT_EQ(net.NumCons(), 2);
    const cconnect& off = net.connect[0];
    EXPECT_EQ(off.start_pin, 0);
    ASSERT_EQ(off.NumSegs(), 2);
    // The pin's own position replaces the 777, 777 of the file, so the trace ends exactly on U1.2.
    EXPECT_EQ(off.vtx[2].x, 1000000);
    EXPECT_EQ(off.vtx[2].y, 0);
    EXPECT_EQ(off.vtx[2].pad_layer, LAY_PAD_THRU);
    const cconnect& early = net.connect[1];
    // Vertex 3 lies 9 nm from the pin at x 1000000, so the trace ends there. The third segment, on
    // layer 13, and the vertex at 1, 1 are dropped, and the end is moved onto the pin.
    ASSERT_EQ(early.NumSegs(), 2);
    EXPECT_EQ(early.vtx[0].pad_layer, LAY_TOP_COPPER);
    EXPECT_EQ(early.vtx[2].x, 1000000);
    EXPECT_EQ(early.seg[1].layer, LAY_TOP_COPPER);
}

TEST_F(NetsSectionTest, InteriorForcedViasDependOnTheFileVersion) {
    const std::string text = "[nets]\nnet: \"N\" 2 2 0 0 0 0\n  pin: 1 U1.1\n  pin: 2 U1.2\n"
                             "  connect: 1 0 1 2 0\n    vtx: 1 0 0 0 0 0 0 0\n"
                             "    seg: 1 12 1 0 0\n    vtx: 2 0 800000 0 1 0 0 0\n"
                             "    seg: 2 12 1 0 0\n    vtx: 3 1000000 0 0 0 0 0 0\n"
                             "  connect: 2 1 -1 1 0\n    vtx: 1 0 0 0 0 0 0 0\n"
                             "    seg: 1 12 1 0 0\n    vtx: 2 2000000 0 0 1 0 0 0\n\n[end]\n";
    // Same text both times. The forced via between two segments survives only under the newer
    // version; the one on the free end of the stub survives under both.
    for (const auto& [version, interior] : {std::pair{1.4, true}, std::pair{1.312001, false}}) {
        nets.RemoveAllNets();
        Load(text, version);
        const cnet& net = Net("N");
        EXPECT_EQ(net.connect.at(0).vtx.at(1).force_via_flag, interior) << version;
        // The file gives size 0, so a via that is kept takes the default width, while a cleared
        // one stays at 0.
        EXPECT_EQ(net.connect.at(0).vtx.at(1).via_w, interior ? DEFAULT_VIA_W : 0) << version;
        EXPECT_TRUE(net.connect.at(1).vtx.at(1).force_via_flag) << version;
    }
}

TEST_F(NetsSectionTest, WriterRefusesNamesThatCannotBeReadBack) {
    const std::filesystem::path path = temp_file("out");
    // Each row breaks one rule of the text form: a quote inside a quoted name, a quote in a
    // reference, a space that would split the pin's word, and a full stop that would move the
    // border between reference and pin.
    for (const auto& [net, ref, pin] :
         {std::tuple{"A\"B", "U1", "1"}, std::tuple{"A", "U\"1", "1"}, std::tuple{"A", "U1", "1 2"},
          // The reader splits at the first full stop.
          std::tuple{"A", "U.1", "1"}}) {
        nets.RemoveAllNets();
        nets.AddPinToNet(*nets.AddNet(net, 0, 0, 0, 0), ref, pin, false);
        TextFileWriter file(path);
        EXPECT_EQ(nets.SaveNetsSection(file), NetsWriteResult::Failed) << net << ref << pin;
    }
    // No row was committed, so the refused output never appears under its final path.
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
