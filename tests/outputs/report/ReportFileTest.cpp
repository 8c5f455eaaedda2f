/*
 * Checks the text that ComposeReport builds and the file that WriteReport leaves, mostly for one
 * small board. SetUp places that board in a new document before each ReportTest test, so a test
 * may change parts and nets without affecting the others. The option bits shape the text: 0 gives
 * the full report in mils, the bits of 0x1f take sections out, and further bits add error lists or
 * change units and angles. The tests that write look at line ends, encoding and what a failed
 * write leaves behind.
 */
#include "outputs/report/ReportFile.h"

#include "outputs/drill/SmallBoard.h"

#include "model/drc/DRErrorList.h"
#include "platform/Error.h"
#include "project/DocumentFixture.h"
#include "project/ProjectFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// A new project holding a small board: a through-hole part, two surface parts (one on the
/// bottom), a part with its own adhesive spots, a test point whose hole shares a drill map
/// bucket with the through-hole part's, a part without footprint, and two vias.
class ReportTest : public DocumentTest {
protected:
    // The board is built into the lists of the document, so the document and its project have to
    // exist first. Each test gets a fresh pair.
    void SetUp() override {
        MakeDocument();
        NewProject();
        board = std::make_unique<SmallBoard>(doc->PartList(), doc->NetList(), doc->BoardOutlines());
        Build(*board);
    }
    // The parts go before the footprints that the board holds.
    void TearDown() override { doc.reset(); }

    // Lengths are in nanometres. The outline of 2000 by 1000 mil is drawn 10 mil wide, and half of
    // that on each side gives the reported extent of 2010 by 1010.
    static void Build(SmallBoard& b) {
        b.Board(0, 0, 50800000, 25400000, 254000);
        const CShape& dip =
            b.Footprint("DIP", {th_pin("1", {0, 0}, 800000), th_pin("2", {2540000, 0}, 790000)});
        const CShape& smd =
            b.Footprint("SMD", {smt_pin("1", {-1016000, 0}), smt_pin("2", {1016000, 0})});
        CShape& glued = b.Footprint("GLUED", {smt_pin("A", {0, 0})});
        glued.adhesive_spots = {{GluePosition::Set, 0, 508000, 0},
                                {GluePosition::Set, 254000, -508000, 0}};
        // 800272 nm and the 800000 of the DIP both print as 31.5 mil, yet the drill list must keep
        // them as two rows of one hole each.
        const CShape& tp = b.Footprint("TP", {th_pin("1", {0, 0}, 800272)});
        b.Part("U1", &dip, {2540000, 2540000}).value = "LM358";
        // The last argument is a clockwise angle, so 90 here is reported as 270 counter-clockwise,
        // and pin 1, 40 mil left of the centre when unturned, ends up 40 mil above it.
        b.Part("r2", &smd, {10160000, 5080000}, 0, 90).value = "10k";
        b.Part("R1", &smd, {20320000, 5080000}, 1, 180);
        b.Part("C1", &glued, {30480000, 10160000});
        b.Part("TP1", &tp, {40640000, 10160000});
        b.Part("X1", nullptr, {0, 0}, 0, 0, "NONE");
        // The trace runs from pin 1 at (100, 100) to the via at (400, 800) mil. Its middle, (250,
        // 450), is the place given for it in the DRC errors.
        b.StubNet("N1", "U1", "1", {{10160000, 20320000}}, {Via{600000, 300000}});
        b.StubNet("N2", "TP1", "1", {{40640000, 20320000}}, {Via{600000, 300000}});
    }

    // The opening lines for a report in mils. The unit is fixed in the text, so this does not fit
    // a report made with REPORT_UNITS_MM.
    std::string Title() const {
        return fmt::format("Corvane project report (default units = MIL)\n"
                           "============================================\n"
                           "Project name: board\n"
                           "Project file: {}\n"
                           "Default library folder: {}\n",
                           doc->ProjectFilePath(), doc->Options().full_library_folder);
    }

    // Holds the footprints that the parts point to. Members of this class are destroyed before
    // those of its base, where doc lives, so TearDown has to reset doc explicitly to get the order
    // right.
    std::unique_ptr<SmallBoard> board;
};

/// The lines of the text as lists of their blank-separated words.
std::vector<std::vector<std::string>> Words(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    // Splitting at blanks makes a comparison independent of column widths. Empty cells vanish as
    // well, so the row of X1 would be just "X1" and "NONE", and an empty line gives an empty list.
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        lines.emplace_back(std::istream_iterator<std::string>(words),
                           std::istream_iterator<std::string>());
    }
    return lines;
}

// Pins add up as 2 for U1, 2 each for r2 and R1, and 1 each for C1 and TP1, which makes 8; three
// of them are drilled, and with the two vias that gives 5 holes. The parts are sorted without
// regard to case, so r2 stands between R1 and TP1. C1 has two adhesive spots, hence two groups of
// GLUE columns, and its spot of width 0 is shown as 25 mil. The SMD parts define no spots and show
// one at their centroid.
TEST_F(ReportTest, WholeReportInMils) {
    EXPECT_EQ(ComposeReport(*doc, 0), Title() +
                                          R"(
Board statistics
==============
Number of copper layers: 4
Number of board outlines: 1
Board outline(s) extent: X = 2010 MIL; Y = 1010 MIL
Number of parts: 6 (without footprints = 1)
Number of pins: 8 (3 through-hole, 5 SMT)
Number of vias: 2
Number of holes: 5

Drill list
==========
NUMBER  DIAMETER
------  --------
    1   31.5 MIL
    1   31.5 MIL
    1   31.1 MIL
    2   11.8 MIL

Part list
=========
For parts on top: the angle is in degrees CCW, as viewed from the top
For parts on the bottom: the angle is in degrees CCW, as viewed from the bottom by flipping the PCB left-right
All centroid coordinates are as viewed from the top

REF  PACKAGE  VALUE  FOOTPRINT  PINS  HOLES    SIDE  ANGLE  CENT X  CENT Y  PIN1 X  PIN1 Y  GLUE W  GLUE X  GLUE Y  GLUE W  GLUE X  GLUE Y
---  -------  -----  ---------  ----  -----    ----  -----  ------  ------  ------  ------  ------  ------  ------  ------  ------  ------
 C1      PKG             GLUED     1      0     top      0    1200     400                      25    1220     400      10    1180     400
 R1      PKG               SMD     2      0  bottom    180     800     200     760     200      25     800     200
 r2      PKG    10k        SMD     2      0     top    270     400     200     400     240      25     400     200
TP1      PKG                TP     1      1     top      0    1600     400    1600     400
 U1      PKG  LM358        DIP     2      2     top      0     100     100     100     100
 X1     NONE

Gerber file settings
====================
Include board outline: YES
Include moires: NO
Include layer description text: NO
Include pilot holes: NO
Connect SMT pins to copper areas: NO
Use thermals for SMT pins: YES
Use thermals for through-hole pins: YES
Use thermals for vias: YES
Make solder-mask cutouts for vias: YES
Use 90-degree thermals for round pins: NO
Copper to copper-fill clearance: 10 MIL
Hole-edge to copper-fill clearance: 15 MIL
Solder mask clearance: 8 MIL
Pilot hole diameter: 10 MIL
Minimum silkscreen line width: 5 MIL
Thermal relief line width: 10 MIL
Board outline line width: 5 MIL
Minimum annular ring width (pins): 7 MIL
Minimum annular ring width (vias): 5 MIL
Amount to shrink SMT pads for paste mask: 0 MIL

DRC settings
============
Minimum trace width: 10 MIL
Minimum pad to pad clearance: 10 MIL
Minimum pad to trace clearance: 10 MIL
Minimum trace to trace clearance: 10 MIL
Minimum hole to copper clearance: 15 MIL
Minimum hole to hole clearance: 25 MIL
Minimum annular ring (pins): 7 MIL
Minimum annular ring (vias): 5 MIL
Minimum board edge to copper clearance: 25 MIL
Minimum board edge to hole clearance: 25 MIL
Minimum copper area to copper area clearance: 10 MIL
)");
}

// The same board in other units: 2010 mil is 51.054 mm, and 8 mil is 0.2032 mm, cut to three
// decimals as 0.203. The drill list gives mils as well as millimetres.
TEST_F(ReportTest, MillimetresClockwiseBottomViewedFromTop) {
    const std::string report =
        ComposeReport(*doc, REPORT_UNITS_MM | REPORT_ANGLES_CW | REPORT_BOTTOM_VIEWED_TOP);
    EXPECT_THAT(report, HasSubstr("(default units = MM)\n"));
    EXPECT_THAT(report, HasSubstr("Board outline(s) extent: X = 51.054 MM; Y = 25.654 MM\n"));
    EXPECT_THAT(report, HasSubstr("NUMBER  DIAMETER\n------  --------\n"
                                  "    1   0.8 MM (31.5 MIL)\n"
                                  "    1   0.8 MM (31.5 MIL)\n"
                                  "    1   0.79 MM (31.1 MIL)\n"
                                  "    2   0.3 MM (11.8 MIL)\n"));
    EXPECT_THAT(report, HasSubstr("the angle is in degrees CW, as viewed from the top\n"
                                  "For parts on the bottom: the angle is in degrees CW, as viewed "
                                  "from the top\n"));
    EXPECT_THAT(report, HasSubstr("Solder mask clearance: 0.203 MM\n"));
    const auto lines = Words(report);
    using Row = std::vector<std::string>;
    // A bottom part reported at 0 stays 0 seen from the top; r2's 270 counter-clockwise is
    // 90 clockwise.
    EXPECT_THAT(lines,
                ::testing::Contains(Row{"R1", "PKG", "SMD", "2", "0", "bottom", "0", "20.32",
                                        "5.08", "19.304", "5.08", "0.635", "20.32", "5.08"}));
    // Positions do not depend on how the angle is expressed: pin 1 is at 6.096 mm, the same 240
    // mil as in the report in mils.
    EXPECT_THAT(lines,
                ::testing::Contains(Row{"r2", "PKG", "10k", "SMD", "2", "0", "top", "90", "10.16",
                                        "5.08", "10.16", "6.096", "0.635", "10.16", "5.08"}));
}

// Every heading is looked for under every bit, so a bit that removed a second section, or the
// wrong one, would be caught.
TEST_F(ReportTest, EachSectionBitLeavesOutItsSectionAlone) {
    struct Case {
        int bit;
        const char* heading;
    };
    const Case cases[] = {
        {REPORT_NO_BOARD_STATISTICS, "\nBoard statistics\n"},
        {REPORT_NO_DRILL_LIST, "\nDrill list\n"},
        {REPORT_NO_PART_LIST, "\nPart list\n"},
        {REPORT_NO_CAM_SETTINGS, "\nGerber file settings\n"},
        {REPORT_NO_DRC_SETTINGS, "\nDRC settings\n"},
    };
    for (const Case& c : cases) {
        const std::string report = ComposeReport(*doc, c.bit);
        EXPECT_THAT(report, HasSubstr("Project name: board\n")) << c.heading;
        // Both loops walk the same array by reference, so equal addresses mean the same case.
        for (const Case& other : cases)
            if (&other == &c)
                EXPECT_THAT(report, Not(HasSubstr(other.heading))) << c.heading;
            else
                EXPECT_THAT(report, HasSubstr(other.heading)) << c.heading << other.heading;
    }
    // All five section bits together leave the title and nothing after it, not even an empty line.
    const std::string title_only = ComposeReport(*doc, 0x1f);
    EXPECT_EQ(title_only, Title());
}

// The two error bits are tested apart and then together. The unrouted connection must appear only
// under connectivity, and the two thin traces only under DRC.
TEST_F(ReportTest, ErrorsOfAFreshCheckUnderTheirOwnHeadings) {
    // An unrouted connection between r2 and R1, and traces thinner than the 10 mil rule.
    CNetList& nets = doc->NetList();
    cnet& net = *nets.AddNet("N3", 0, 0, 0, 0);
    nets.AddPinToNet(net, "r2", "1", false);
    nets.AddPinToNet(net, "R1", "1", false);
    // The connection joins pins 0 and 1 of the net, in the order they were added, and has no
    // trace, which makes it unrouted.
    ASSERT_TRUE(nets.AddPinToPinConnection(net, 0, 1).has_value());
    const std::string unrouted = "\"N3\": unrouted connection from r2.1 to R1.1\n";

    const std::string connectivity = ComposeReport(*doc, 0x1f | REPORT_CONNECTIVITY_ERRORS);
    EXPECT_EQ(connectivity, Title() + "\nConnectivity errors\n===================\n" + unrouted);
    // The report runs a check of its own and must not leave the errors it finds in the list of the
    // document.
    EXPECT_EQ(doc->DrcErrors().GetSize(), 0);

    const std::string drc = ComposeReport(*doc, 0x1f | REPORT_DRC_ERRORS);
    EXPECT_EQ(drc, Title() + "\nDRC errors\n==========\n"
                             "\"N1\" trace width = 9.8 mil, x=250, y=450\n"
                             "\"N2\" trace width = 9.8 mil, x=1600, y=600\n");
    EXPECT_EQ(doc->DrcErrors().GetSize(), 0);

    const std::string both =
        ComposeReport(*doc, 0x1f | REPORT_DRC_ERRORS | REPORT_CONNECTIVITY_ERRORS);
    EXPECT_THAT(both, HasSubstr("\nDRC errors\n==========\n\"N1\" trace width"));
    EXPECT_THAT(both, HasSubstr("\nConnectivity errors\n===================\n" + unrouted));
}

// With no parts the count also loses its remark about missing footprints. The drill list is a
// heading followed directly by the empty line before the next section.
TEST_F(ReportTest, EmptyBoardHasHeadingsAndNoRows) {
    doc->NetList().RemoveAllNets();
    doc->PartList().RemoveAllParts();
    const std::string report = ComposeReport(*doc, REPORT_NO_CAM_SETTINGS | REPORT_NO_DRC_SETTINGS);
    EXPECT_THAT(report,
                HasSubstr("Number of parts: 0\nNumber of pins: 0 (0 through-hole, 0 SMT)\n"));
    EXPECT_THAT(report, HasSubstr("NUMBER  DIAMETER\n------  --------\n\nPart list\n"));
    // The text ends with the dashes under the column names of the part list, so no row follows
    // them.
    EXPECT_TRUE(report.ends_with("-----  ------  ------  ------  ------\n"));
}

// Failure is tested in two ways, by text that cannot be encoded and by a target that is in the
// way. Both have to throw.
TEST_F(ReportTest, WriteReplacesTheFileWholeOrLeavesItAlone) {
    const fs::path target = fs::path(doc->ProjectFolder()) / REPORT_FILE_NAME;
    WriteReport(*doc, 0x1f, target);
    // The composed text has bare \n line ends, while the file is expected to have \r\n.
    std::string crlf;
    for (char c : Title())
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ReadBytes(target), crlf);

    // Text the file cannot hold fails the whole report; the old one stays as it was.
    doc->PartList().FindPart("U1")->value = "10 \u03a9";
    // The options are 0 here because the value stands in the part list; with 0x1f it would not be
    // in the text and nothing would fail.
    EXPECT_THROW(WriteReport(*doc, 0, target), CorvaneError);
    EXPECT_EQ(ReadBytes(target), crlf);

    // So does a target that cannot be replaced.
    const fs::path blocked = fs::path(doc->ProjectFolder()) / "blocked";
    // A folder that contains another one cannot simply be replaced by a file.
    fs::create_directories(blocked / "inside");
    // The value goes back to plain text first, so that the target is the only reason left for the
    // next call to throw.
    doc->PartList().FindPart("U1")->value = "LM358";
    EXPECT_THROW(WriteReport(*doc, 0, blocked), CorvaneError);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
}

using ReportInAnyFolder = DocumentTest;

// Uses the plain document fixture under a name of its own, since this test needs no board. The
// folder and the project name are set before the document is made, so that all paths in the title
// contain them.
TEST_F(ReportInAnyFolder, TheProjectAndItsFoldersMayBeNamedInAnyScript) {
    UseFolderNamed("\u0414\u043c\u0438\u0442\u0440\u0438\u0439");
    shell.name = "\u57fa\u677f";
    MakeDocument();
    NewProject();
    const fs::path target = ProjectsFolder() / REPORT_FILE_NAME;
    // Unlike the part value in the test above, characters beyond the plain encoding must not fail
    // the report when they belong to the project name or a folder.
    ASSERT_NO_THROW(WriteReport(*doc, 0x1f, target));
    // Stored as paths are: the UTF-8 signature, then the UTF-8 bytes.
    const std::string signature = "\xEF\xBB\xBF";
    // The signature stands before each of the three values and not once at the head of the file,
    // so it is expected in the middle of the lines.
    EXPECT_THAT(ReadBytes(target),
                HasSubstr("Project name: " + signature +
                          "\u57fa\u677f\r\nProject file: " + signature + doc->ProjectFilePath() +
                          "\r\nDefault library folder: " + signature +
                          doc->Options().full_library_folder + "\r\n"));
}

} // namespace
