/*
 * Checks the drill file of small boards in two ways: against the exact bytes expected, and through
 * the holes that gerbv finds in it. A DrillBoard owns the parts, nets and outlines; a test fills
 * them through its SmallBoard helper and then calls Write, which runs WriteExcellonDrill and
 * returns the bytes. ReadWithGerbv takes such bytes, lets gerbv convert them and parses the result
 * into flashes in inches.
 */
#include "outputs/drill/ExcellonDrill.h"

#include "outputs/drill/SmallBoard.h"

#include "platform/Log.h"
#include "platform/process/ProcessRunner.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

/// The text with every "\n" as the file's "\r\n".
std::string Crlf(std::string_view text) {
    // Expects bare "\n" in the text; a "\r\n" passed in would come out as "\r\r\n".
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Parts and nets refer to each other: the net list takes the part list when it is made, and the
// part list is given the net list in the constructor body, when both exist. Members are destroyed
// in reverse order, so board goes first, and the destructor has to empty both lists before that.
struct DrillBoard {
    DrillBoard() { parts.SetNetList(&nets); }
    // The nets and parts go before the footprints that the board holds.
    ~DrillBoard() {
        nets.RemoveAllNets();
        parts.RemoveAllParts();
    }

    // Counts and gaps describe the panel, with the gaps in nanometres. Without with_lists the
    // writer gets null lists but still the outlines.
    std::string Write(int n_x = 1, int n_y = 1, int space_x = 0, int space_y = 0,
                      bool with_lists = true) {
        TextFileWriter file("unused.drl");
        EXPECT_EQ(WriteExcellonDrill({.file = file,
                                      .part_list = with_lists ? &parts : nullptr,
                                      .net_list = with_lists ? &nets : nullptr,
                                      .board_outlines = &outlines,
                                      .cam_n_x = n_x,
                                      .cam_n_y = n_y,
                                      .cam_space_x = space_x,
                                      .cam_space_y = space_y}),
                  0);
        return file.Bytes();
    }

    // The order of these members matters: parts needs the prompter, nets needs parts, and board
    // needs the three before it.
    ScriptedPrompter prompter;
    CPartList parts{nullptr, nullptr, prompter};
    CNetList nets{nullptr, &parts};
    std::vector<CPolyLine> outlines;
    SmallBoard board{parts, nets, outlines};
};

/// One inch wide, half an inch high; part U1 with holes of 0.80 and 0.79 mm (both 31 mil) and
/// 1 mm (39 mil), part J1 on the bottom turned a quarter, a surface part, a part without
/// footprint, a stub with a via half way and one at its end, and a stub whose end has a via
/// pad but no hole.
struct SmallDrillBoard : DrillBoard {
    SmallDrillBoard() {
        board.Board(0, 0, 25400000, 12700000);
        const CShape& dip =
            board.Footprint("DIP", {th_pin("1", {0, 0}, 800000), th_pin("2", {2540000, 0}, 790000),
                                    th_pin("3", {5080000, 0}, MM_NM)});
        board.Part("U1", &dip, {2540000, -254000});
        const CShape& header =
            board.Footprint("HDR", {th_pin("1", {0, 0}, MM_NM), th_pin("2", {2540000, 0}, 800000)});
        board.Part("J1", &header, {12700000, 7620000}, 1, 90);
        const CShape& smd = board.Footprint("SMD", {smt_pin("1", {0, 0})});
        board.Part("R1", &smd, {20320000, 2540000});
        board.Part("X1", nullptr, {0, 0});
        // The vias run parallel to the points: a hole at (0.4, 0.2) inch, none at the bend and one
        // at (0.6, 0.4).
        board.StubNet("N1", "U1", "1",
                      {{10160000, 5080000}, {10160000, 10160000}, {15240000, 10160000}},
                      {Via{600000, 300000}, std::nullopt, Via{600000, 300000}});
        cnet& no_hole =
            board.StubNet("N2", "R1", "1", {{20320000, 5080000}}, {Via{600000, 300000}});
        // With the hole width at 0 the via at (0.8, 0.2) inch must not appear in any expected
        // output, although its pad remains.
        no_hole.connect.at(0).vtx.back().via_hole_w = 0;
    }
};

TEST(ExcellonDrill, SmallBoardPanelTwoByOneExactly) {
    // Hole sizes are cut to whole mils, not rounded: 300000 nm is 11.8 mil and gives tool 11,
    // while 0.80 mm (31.5) and 0.79 mm (31.1) share tool 31. Tools are numbered as their sizes
    // first turn up, parts before vias, not by size. Coordinates are in 1/10000 inch, so U1 at
    // 2540000, -254000 nm is X001000Y-000100. Under each tool, the holes of one board come before
    // those of the next.
    SmallDrillBoard b;
    // J1 is on the bottom turned 90 degrees: mirrored and turned, its pin 2 lies 0.1 inch above its
    // origin. The panel's pitch is the board's inch plus the 0.1 inch gap: 11000 units.
    EXPECT_EQ(b.Write(2, 1, 2540000, 0), Crlf(";Holesize 1 =   31.0 PLATED MILS\n"
                                              ";Holesize 2 =   39.0 PLATED MILS\n"
                                              ";Holesize 3 =   11.0 PLATED MILS\n"
                                              ";FILE_FORMAT=2:4\n"
                                              "M48\n"
                                              "INCH,TZ\n"
                                              "T01C0.031\n"
                                              "T02C0.039\n"
                                              "T03C0.011\n"
                                              "%\n"
                                              "G05\n"
                                              "G90\n"
                                              "T01\n"
                                              "X001000Y-000100\n"
                                              "X002000Y-000100\n"
                                              "X005000Y004000\n"
                                              "X012000Y-000100\n"
                                              "X013000Y-000100\n"
                                              "X016000Y004000\n"
                                              "T02\n"
                                              "X003000Y-000100\n"
                                              "X005000Y003000\n"
                                              "X014000Y-000100\n"
                                              "X016000Y003000\n"
                                              "T03\n"
                                              "X004000Y002000\n"
                                              "X006000Y004000\n"
                                              "X015000Y002000\n"
                                              "X017000Y004000\n"
                                              "M30\n"));
}

TEST(ExcellonDrill, RowsRepeatUpThePanelInsideEachColumn) {
    DrillBoard b;
    // The board is 0.1 by 0.2 inch. Rows are 0.2 + 0.01 inch apart, so the hole at Y000100 repeats
    // at Y002200; columns without a gap are 1000 units apart. Both rows of a column come before
    // the next column.
    b.board.Board(0, 0, 2540000, 5080000);
    const CShape& one = b.board.Footprint("ONE", {th_pin("1", {0, 0}, 800000)});
    b.board.Part("P1", &one, {254000, 254000});
    EXPECT_THAT(b.Write(2, 2, 0, 254000),
                ::testing::HasSubstr(Crlf("T01\nX000100Y000100\nX000100Y002200\n"
                                          "X001100Y000100\nX001100Y002200\nM30\n")));
}

TEST(ExcellonDrill, BoardWithoutHolesHasHeaderAndEndOnly) {
    DrillBoard b;
    b.board.Board(0, 0, 25400000, 25400000);
    const CShape& smd = b.board.Footprint("SMD", {smt_pin("1", {0, 0})});
    b.board.Part("R1", &smd, {0, 0});
    // No tool is defined or selected, whatever the panel's size. The same text is expected when
    // both lists are null, even though that board has holes.
    const std::string expected = Crlf(";FILE_FORMAT=2:4\nM48\nINCH,TZ\n%\nG05\nG90\nM30\n");
    EXPECT_EQ(b.Write(3, 3, 0, 0), expected);
    SmallDrillBoard missing_lists;
    EXPECT_EQ(missing_lists.Write(1, 1, 0, 0, false), expected);
}

TEST(ExcellonDrill, PanelBeyondThirtyTwoBitsOfNanometres) {
    // 99 boards of an inch reach 2.5 m, past the largest 32-bit nanometre count.
    DrillBoard b;
    b.board.Board(0, 0, 25400000, 25400000);
    const CShape& one = b.board.Footprint("ONE", {th_pin("1", {0, 0}, 800000)});
    b.board.Part("P1", &one, {12700000, -12700000});
    // The last copy starts 98 inches along, and its hole half an inch further gives X985000. In
    // nanometres 98 inches are 2489200000, above the 32-bit limit of 2147483647, so a narrow sum
    // would go wrong from the 86th board on.
    const std::string file = b.Write(99, 1, 0, 0);
    EXPECT_THAT(file, ::testing::HasSubstr(Crlf("X975000Y-005000\nX985000Y-005000\nM30\n")));
}

// --- Read back by gerbv ---------------------------------------------------------------------

struct Flash {
    double x = 0; ///< inch
    double y = 0;
    double diameter = 0;
};

// Reads with a decimal point whatever the locale is, and gives 0 for text that does not start with
// a number.
double ToDouble(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// The holes as gerbv reads the drill file: it converts the file to RS-274X, whose flashes
/// and aperture sizes are parsed back here.
std::vector<Flash> ReadWithGerbv(const std::string& drill_bytes) {
    TempFolder folder;
    const auto drill = folder.Path() / "board.drl";
    const auto gerber = folder.Path() / "board.gbr";
    WriteFileAtomically(drill, drill_bytes);
    // Keeps gerbv's messages for the searches below. "nrecognised" goes without its first letter,
    // so it matches with a capital or a small one.
    StringLog log;
    EXPECT_EQ(
        RunProcessToLog("gerbv", {"-x", "rs274x", "-o", gerber.string(), drill.string()}, &log),
        RunResult::OutputEnded);
    // gerbv warns of anything in the header it does not understand.
    EXPECT_THAT(log.Text(), ::testing::Not(::testing::HasSubstr("nrecognised")));
    EXPECT_THAT(log.Text(), ::testing::Not(::testing::HasSubstr("Undefined")));
    std::ifstream in(gerber);
    const std::string text{std::istreambuf_iterator<char>(in), {}};

    // The second digit after X is the number of decimals, and coordinates are written without a
    // point: with 5 decimals the scale is 100000 and X10000 means 0.1 inch. The scale found for X
    // is used for Y too.
    const std::regex format(R"(%FSLAX(\d)(\d)Y\d\d\*%)");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(text, m, format));
    const double scale = std::pow(10.0, std::stoi(m[2].str()));
    // The flashes are compared in inches, so the file must declare that unit.
    EXPECT_THAT(text, ::testing::HasSubstr("%MOIN*%"));
    std::map<int, double> apertures;
    // Takes round apertures only, by number: "%ADD10C,0.0310*%" stores 0.031 under 10.
    const std::regex aperture(R"(%ADD(\d+)C,([0-9.]+)\*%)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), aperture);
         it != std::sregex_iterator(); ++it)
        apertures[std::stoi((*it)[1].str())] = ToDouble((*it)[2].str());
    std::vector<Flash> flashes;
    // An aperture stays selected until the next G54 command, so the diameter is carried from match
    // to match.
    double diameter = 0;
    // One pattern for both commands keeps them in file order, which ties a flash to the aperture
    // chosen before it. Group 1 is matched only by a selection.
    const std::regex step(R"(G54D(\d+)\*|X(-?\d+)Y(-?\d+)D03\*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), step);
         it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched)
            diameter = apertures[std::stoi((*it)[1].str())];
        else
            flashes.push_back(
                {std::stod((*it)[2].str()) / scale, std::stod((*it)[3].str()) / scale, diameter});
    }
    return flashes;
}

TEST(ExcellonDrill, GerbvReadsEveryHoleWhereTheBoardHasIt) {
    SmallDrillBoard b;
    const std::vector<Flash> flashes = ReadWithGerbv(b.Write(2, 1, 2540000, 0));
    // Each hole of the board in inches, and the same one board pitch (1.1 inch) along.
    const std::vector<Flash> board = {
        {0.1, -0.01, 0.031}, {0.2, -0.01, 0.031}, {0.5, 0.4, 0.031}, {0.3, -0.01, 0.039},
        {0.5, 0.3, 0.039},   {0.4, 0.2, 0.011},   {0.6, 0.4, 0.011},
    };
    // With 14 distinct holes expected and exactly 14 flashes, finding each of them below also
    // rules out extra and doubled holes.
    ASSERT_EQ(flashes.size(), 2 * board.size());
    for (const Flash& hole : board) {
        for (const double dx : {0.0, 1.1}) {
            // The order of the flashes does not matter. The tolerance only absorbs floating-point
            // error; it is a hundredth of the drill file's step of 0.0001 inch.
            const bool found = std::ranges::any_of(flashes, [&](const Flash& f) {
                return std::abs(f.x - (hole.x + dx)) < 1e-6 && std::abs(f.y - hole.y) < 1e-6 &&
                       std::abs(f.diameter - hole.diameter) < 1e-6;
            });
            EXPECT_TRUE(found) << hole.x + dx << ", " << hole.y << " d " << hole.diameter;
        }
    }
}

} // namespace
