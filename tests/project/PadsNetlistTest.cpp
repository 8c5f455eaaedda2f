/*
 * Checks the PADS netlist reader and writer by comparing whole results as text. The fixture writes
 * a given text to a temporary file, reads it into its part, net and log members, and turns the
 * lists back into short lines for comparison. The writer tests compare exact bytes or the report
 * of what was left out, and the round-trip tests write a file, commit it and read it again through
 * a context of their own. The read helper does not empty the members, so a test that reads several
 * texts first clears what it compares again.
 */
#include "project/PadsNetlist.h"

#include "model/footprints/Shape.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using ::testing::HasSubstr;

/// A netlist file in a folder of its own, read through the reader with two footprints
/// known: "RES" (pins 1 and 2) and "SO8" (pins 1 to 8), and a board part "U9" with "SO8".
class NetlistReadTest : public ::testing::Test {
protected:
    // The two text measures are given only to RES, so that the test of new part entries can tell
    // that a part takes its reference text size and stroke width from its footprint.
    NetlistReadTest() {
        res.name = "RES";
        res.ref_text.size = 1000000;
        res.ref_text.stroke_width = 100000;
        for (const char* pin : {"1", "2"})
            res.pins.push_back(padstack{.name = pin});
        so8.name = "SO8";
        for (int pin = 1; pin <= 8; ++pin)
            so8.pins.push_back(padstack{.name = std::to_string(pin)});
    }

    // Gives the reader's verdict and leaves the records in the fixture's members. By default both
    // sections are read; a test passes flags to leave one out.
    NetlistReadResult Read(const std::string& text, int flags = IMPORT_PARTS | IMPORT_NETS) {
        const fs::path path = folder / "in.net";
        // Binary mode keeps "\n" and "\r\n" exactly as the test gives them on every platform. The
        // unnamed stream is destroyed at the end of this statement, which flushes and closes the
        // file before the reader opens it.
        std::ofstream(path, std::ios::binary) << text;
        TextFileReader file(path);
        const NetlistReadContext context{
            .footprint = [this](std::string_view name) -> const CShape* {
                // A null pointer means that the name is unknown. The reader then still keeps the
                // part, without a shape, and logs the footprint as not found.
                return name == "RES" ? &res : name == "SO8" ? &so8 : nullptr;
            },
            .board_part = [this](std::string_view ref) -> std::optional<const CShape*> {
                // The optional tells "no such part on the board" apart from a part with its
                // footprint. This is how a net can use U9 although no part section lists it.
                if (ref == "U9")
                    return &so8;
                return std::nullopt;
            },
            .log = log,
        };
        return ReadPadsPcbNetlist(file, flags, &parts, &nets, context);
    }

    /// The parts as "ref value package footprint-or-dash" lines.
    std::string Parts() const {
        // The brackets make an empty value and blanks inside a package visible: "R1 [] [SO 8] -"
        // is a part without value whose footprint was not found.
        std::string out;
        for (const part_info& p : parts)
            out += fmt::format("{} [{}] [{}] {}\n", p.ref_des, p.value, p.package,
                               p.shape ? p.shape->name : "-");
        return out;
    }
    /// The nets as "name: ref.pin ref.pin" lines.
    std::string Nets() const {
        std::string out;
        for (const net_info& n : nets) {
            out += n.name + ":";
            for (const NetInfoPin& pin : n.pins)
                out += fmt::format(" {}.{}", pin.ref_des, pin.pin_name);
            out += "\n";
        }
        return out;
    }

    TempFolder folder;
    // The read parts hold pointers to these two shapes, so the shapes are declared before the
    // lists and outlive them.
    CShape res;
    CShape so8;
    StringLog log;
    std::vector<part_info> parts;
    std::vector<net_info> nets;
};

// The header is matched in its exact upper case, blanks around it are ignored, and one foreign
// line may precede it. A header on the third line comes too late.
TEST_F(NetlistReadTest, HeaderMustStandOnOneOfTheFirstTwoLines) {
    struct Case {
        const char* text;
        NetlistReadResult result;
    };
    // Several accepted texts have no "*END*", so the end of the file closes the last section just
    // as well. The refused "*END*" text shows that a keyword alone does not make a netlist.
    const Case cases[] = {
        {"*PADS-PCB*\n*PART*\nR1 RES\n*END*\n", NetlistReadResult::Read},
        {"*PADS2000*\n*PART*\nR1 RES\n", NetlistReadResult::Read},
        {"comment\r\n  *PADS-PCB*  \r\n*PART*\r\nR1 RES\r\n", NetlistReadResult::Read},
        {"a\nb\n*PADS-PCB*\n*PART*\nR1 RES\n", NetlistReadResult::NotANetlist},
        {"*pads-pcb*\n*PART*\nR1 RES\n", NetlistReadResult::NotANetlist},
        {"one\ntwo\n", NetlistReadResult::NotANetlist}, // the third read counts as line 3
        // No header at all: an empty file (a failed export), or one line.
        {"", NetlistReadResult::NotANetlist},
        {"just one line\n", NetlistReadResult::NotANetlist},
        {"*END*\nR1 RES\nR2 RES\n", NetlistReadResult::NotANetlist},
    };
    for (const Case& c : cases) {
        parts.clear();
        log.Clear();
        EXPECT_EQ(Read(c.text), c.result) << c.text;
        // Only a file read as a netlist yields anything, and a refused one logs nothing.
        if (c.result == NetlistReadResult::NotANetlist) {
            EXPECT_TRUE(parts.empty()) << c.text;
            EXPECT_EQ(log.Text(), "") << c.text;
        }
    }
}

// Each case fixes all three results at once: the parts kept, the nets kept and the exact warnings.
// A line that is merely odd keeps its record with a warning, while an illegal one loses it.
TEST_F(NetlistReadTest, LinesGiveTheirRecordsAndEveryBadLineItsWarning) {
    struct Case {
        std::string line; ///< one line of the part section, or of the nets after "*NET*"
        bool net_section;
        std::string parts;
        std::string nets;
        std::string log;
    };
    // Each length lies just above a limit that the expected texts show: references, net names and
    // pin names are cut to 39 characters, packages to 59. The warning quotes the full name first,
    // and later warnings use the cut one.
    const std::string long_ref(45, 'R');
    const std::string long_pkg(70, 'P');
    const std::string long_net(41, 'N');
    const std::string long_pin(42, '7');
    // In a part line the '@' parts value from package, so "10k@RES" gives value "10k" and package
    // "RES". In a pin line the identifiers are checked before any pin is looked up, which is why
    // the warning for "U9.9" comes last although it stands before "R.1". "R.1" is refused because
    // a pin needs at least four characters, and two blanks in a row yield an empty identifier. A
    // refused or nameless net swallows its pin lines without further warnings.
    const Case cases[] = {
        {"R1 10k@RES", false, "R1 [10k] [RES] RES\n", "", ""},
        {"R1\t  SO 8", false, "R1 [] [SO 8] -\n", "",
         "  line 3: Part \"R1\" footprint \"SO 8\" not found\r\n"},
        {"R1", false, "R1 [] [] -\n", "", "  line 3: Part \"R1\" footprint \"\" not found\r\n"},
        {"/ a comment", false, "", "", ""},
        {long_ref + " RES", false, std::string(39, 'R') + " [] [RES] RES\n", "",
         "  line 3: Reference designator \"" + long_ref + "\" too long, truncated\r\n"},
        {"R1 " + long_pkg, false, "R1 [] [" + std::string(59, 'P') + "] -\n", "",
         "  line 3: Package name \"" + long_pkg +
             "\" too long, truncated\r\n"
             "  line 3: Part \"R1\" footprint \"" +
             std::string(59, 'P') + "\" not found\r\n"},
        {"R1 " + std::string(PART_VALUE_MAX + 5, 'V') + "@RES", false,
         "R1 [" + std::string(PART_VALUE_MAX, 'V') + "] [RES] RES\n", "",
         fmt::format("  line 3: Part \"R1\" value too long, cut to {} characters\r\n",
                     PART_VALUE_MAX)},
        {"R.1 RES", false, "", "",
         "  line 3: Part \"R.1\" illegal reference designator, ignored\r\n"},
        {"R,1 RES", false, "", "",
         "  line 3: Part \"R,1\" illegal reference designator, ignored\r\n"},
        {"R1 10\"k@RES", false, "", "",
         "  line 3: Part \"R1\" package \"10\"k@RES\" illegal, ignored\r\n"},
        {"*SIGNAL* VCC extra\nR1.1 U9.2", true, "", "VCC: U9.2\n",
         "  line 4: Net \"VCC\" pin \"R1.1\": part \"R1\" not found, ignored\r\n"},
        {"*SIGNAL* A\nU9.1  U9.2 U9.9 R.1 U9 .5 U9.", true, "", "A: U9.1 U9.2\n",
         "  line 4: Pin identifier \"\" illegal, ignored\r\n"
         "  line 4: Pin identifier \"R.1\" illegal, ignored\r\n"
         "  line 4: Pin identifier \"U9\" illegal, ignored\r\n"
         "  line 4: Pin identifier \".5\" illegal, ignored\r\n"
         "  line 4: Pin identifier \"U9.\" illegal, ignored\r\n"
         "  line 4: Net \"A\" pin \"U9.9\": footprint \"SO8\" has no pin \"9\", ignored\r\n"},
        {"*SIGNAL* A\nU9.1\n*SIGNAL* B\nU9.1 U9.2", true, "", "A: U9.1\nB: U9.2\n",
         "  line 6: Net \"B\" pin \"U9.1\" is duplicate, ignored\r\n"},
        {"*SIGNAL* A\nU9.1\n*SIGNAL* A\nU9.2", true, "", "A: U9.1\n",
         "  line 5: Net name \"A\" is duplicate, ignored\r\n"},
        {"*SIGNAL* \"Q\nU9.1", true, "", "", "  line 3: Net name \"\"Q\" illegal, ignored\r\n"},
        {"*SIGNAL*\nU9.1", true, "", "", ""},
        {"*SIGNAL* " + long_net + "\nU9." + long_pin + " U9.3", true, "",
         std::string(39, 'N') + ": U9.3\n",
         "  line 3: Net name \"" + long_net +
             "\" too long, truncated\r\n"
             "                    truncated to \"" +
             std::string(39, 'N') +
             "\"\r\n"
             "  line 4: Pin name \"" +
             long_pin +
             "\" too long, truncated\r\n"
             "  line 4: Net \"" +
             std::string(39, 'N') + "\" pin \"U9." + std::string(39, '7') +
             "\": footprint \"SO8\" has no pin \"" + std::string(39, '7') + "\", ignored\r\n"},
    };
    for (const Case& c : cases) {
        parts.clear();
        nets.clear();
        log.Clear();
        const std::string text = fmt::format("*PADS-PCB*\n{}\n{}\n*END*\nR9 RES\n",
                                             c.net_section ? "*NET*" : "*PART*", c.line);
        ASSERT_EQ(Read(text), NetlistReadResult::Read) << c.line;
        EXPECT_EQ(Parts(), c.parts) << c.line;
        EXPECT_EQ(Nets(), c.nets) << c.line;
        EXPECT_EQ(log.Text(), c.log) << c.line;
    }
}

// Covers both kinds of line, since a reader with a fixed line buffer could cut a pin list or a
// part value without any warning.
TEST_F(NetlistReadTest, LongLinesAreReadWhole) {
    // 60 pins on one line, far beyond 256 characters: none may be lost.
    std::string pins;
    std::string expected = "BUS:";
    std::string pin_parts;
    std::string expected_parts;
    for (int i = 1; i <= 60; ++i) {
        // The name has 22 characters before its number, so each entry takes 26 or 27 with pin and
        // blank, and the 60 together 1611.
        pins += fmt::format("PART_WITH_A_LONG_NAME_{}.1 ", i);
        expected += fmt::format(" PART_WITH_A_LONG_NAME_{}.1", i);
        // Every part used by the net is listed with RES, which has a pin 1. Otherwise the pins
        // would be dropped as unknown and not because of the line's length.
        pin_parts += fmt::format("PART_WITH_A_LONG_NAME_{} RES\n", i);
        expected_parts += fmt::format("PART_WITH_A_LONG_NAME_{} [] [RES] RES\n", i);
    }
    // The line has 30 + 3 + 230 + 4 = 267 characters. Its value must come back uncut, so the test
    // also relies on PART_VALUE_MAX being at least 230.
    const std::string part_line = std::string(30, 'C') + "   " + std::string(230, 'v') + "@RES";
    // Guards the test itself: with shorter texts the comparisons below would pass without proving
    // anything about long lines.
    ASSERT_GE(pins.size(), 256u);
    ASSERT_GE(part_line.size(), 256u);
    const std::string text = "*PADS-PCB*\n*PART*\n" + part_line + "\n" + pin_parts +
                             "*NET*\n*SIGNAL* BUS\n" + pins + "\n*END*\n";
    ASSERT_EQ(Read(text), NetlistReadResult::Read);
    EXPECT_EQ(Parts(), std::string(30, 'C') + " [" + std::string(230, 'v') + "] [RES] RES\n" +
                           expected_parts);
    EXPECT_EQ(Nets(), expected + "\n");
}

// One text is read twice with different flags. It repeats both section keywords and puts a
// "*SIGNAL*" line among the parts, so the outcome shows which keywords end a section under each
// flag.
TEST_F(NetlistReadTest, FlagsChooseWhatIsReadAndSectionsFollowTheKeywords) {
    const std::string text = "*PADS-PCB*\n*PART*\nR1 RES\n*SIGNAL* X\n*NET*\n*SIGNAL* A\n"
                             "R1.1 U9.1\n*PART*\nR2 RES\n*NET*\nR1.2\n*SIGNAL* B\nU9.2\n*END*\n";
    ASSERT_EQ(Read(text, IMPORT_PARTS), NetlistReadResult::Read);
    // Inside the part section a "*SIGNAL*" line is a part line.
    EXPECT_EQ(Parts(), "R1 [] [RES] RES\n*SIGNAL* [] [X] -\nR2 [] [RES] RES\n");
    EXPECT_EQ(Nets(), "");

    // The nets need no clearing here, as the read for parts alone has just been checked to leave
    // them empty.
    parts.clear();
    log.Clear();
    ASSERT_EQ(Read(text, IMPORT_NETS), NetlistReadResult::Read);
    EXPECT_EQ(Parts(), "");
    // Without parts the "*SIGNAL*" line of the part section starts a net; "R1.2" follows
    // "*NET*", which ends net A. R1 is no part then: its pin is left out.
    EXPECT_EQ(Nets(), "X:\nA: U9.1\nB: U9.2\n");
    EXPECT_THAT(log.Text(),
                HasSubstr("line 7: Net \"A\" pin \"R1.1\": part \"R1\" not found, ignored"));
}

// The entries are shared with other ways of changing a board, so the fields that a file does not
// give must have the values of a new part or net.
TEST_F(NetlistReadTest, PartEntriesAreNewPartsPlacedAutomatically) {
    ASSERT_EQ(Read("*PADS-PCB*\n*PART*\nR1 1k@RES\n*NET*\n*SIGNAL* A\nR1.1 R1.2\n"),
              NetlistReadResult::Read);
    ASSERT_EQ(parts.size(), 1u);
    const part_info& p = parts[0];
    // A null part pointer marks an entry with no existing part behind it, and the same holds for
    // the net pointer below.
    EXPECT_EQ(p.part, nullptr);
    EXPECT_EQ(p.ref_size, 1000000);
    EXPECT_EQ(p.ref_width, 100000);
    EXPECT_TRUE(p.bOffBoard);
    EXPECT_FALSE(p.deleted || p.shape_changed || p.value_vis);
    ASSERT_EQ(nets.size(), 1u);
    const net_info& n = nets[0];
    EXPECT_EQ(n.net, nullptr);
    EXPECT_TRUE(n.visible && n.modified);
    // Widths of zero and cleared apply flags show that the file sets no trace or via sizes.
    EXPECT_FALSE(n.w || n.v_w || n.v_h_w || n.apply_trace_width || n.apply_via_width || n.deleted);
    EXPECT_EQ(log.Text(), "");
}

// --- Writing ------------------------------------------------------------------------------

std::string Written(int flags, const std::vector<part_info>& parts,
                    const std::vector<net_info>& nets) {
    // The text is taken from the writer's memory and Commit is not called here, so the file name
    // does not matter. Each caller expects a complete export, hence the check that nothing was
    // reported as left out.
    TextFileWriter file("unused.net");
    StringLog left_out;
    WritePadsPcbNetlist(file, flags, parts, nets, left_out);
    EXPECT_EQ(left_out.Text(), "");
    return file.Bytes();
}

// Gives one pin "1" on each of the parts R1 to R<count>, so a count above 8 makes the writer start
// another line.
std::vector<NetInfoPin> Pins(int count) {
    std::vector<NetInfoPin> pins;
    for (int i = 1; i <= count; ++i)
        pins.push_back({fmt::format("R{}", i), "1"});
    return pins;
}

// The footprint's own name wins over the package text: R1 is written with "RES" and not "0805".
// Parts without a shape fall back on the package.
TEST(NetlistWrite, PartsAndNetsAsTheFlagsSay) {
    CShape res;
    res.name = "RES";
    const std::vector<part_info> parts{
        {.ref_des = "R1", .package = "0805", .value = "10k", .shape = &res},
        {.ref_des = "R2", .package = "SO 8", .value = ""},
        {.ref_des = "R3", .package = "AX", .value = "1M"},
    };
    const std::vector<net_info> nets{
        {.name = "GND", .pins = Pins(9)},
        {.name = "NC", .pins = {}},
    };
    // Eight pins go on a line, each followed by a blank, so nine pins need a second line. A net
    // without pins still gets its "*SIGNAL*" line.
    const std::string net_lines = "\r\n*NET*\r\n*SIGNAL* GND\r\n"
                                  "R1.1 R2.1 R3.1 R4.1 R5.1 R6.1 R7.1 R8.1 \r\n"
                                  "R9.1 \r\n"
                                  "*SIGNAL* NC\r\n";
    EXPECT_EQ(Written(EXPORT_PARTS | EXPORT_NETS, parts, nets),
              "*PADS-PCB*\r\n*PART*\r\nR1 RES\r\nR2 SO 8\r\nR3 AX\r\n" + net_lines + "*END*\r\n");
    // A value is put before the '@' only with EXPORT_VALUES. R2 has an empty value and is written
    // without an '@'.
    EXPECT_EQ(Written(EXPORT_PARTS | EXPORT_VALUES, parts, nets),
              "*PADS-PCB*\r\n*PART*\r\nR1 10k@RES\r\nR2 SO 8\r\nR3 1M@AX\r\n*END*\r\n");
    EXPECT_EQ(Written(EXPORT_NETS, parts, nets), "*PADS-PCB*\r\n" + net_lines + "*END*\r\n");
}

// A character that the file's encoding lacks makes the writer throw, unlike the names that merely
// break the format and are reported and skipped.
TEST(NetlistWrite, ANameTheFileCannotHoldIsAnError) {
    const std::vector<net_info> nets{{.name = "V\xE2\x82\xAC", .pins = Pins(1)}}; // a euro sign
    TextFileWriter file("unused.net");
    StringLog left_out;
    EXPECT_THROW(WritePadsPcbNetlist(file, EXPORT_NETS, {}, nets, left_out), CorvaneError);
}

// The 17 pins fill two lines of eight and start a third, so the reader must also join continued
// pin lines into one net.
TEST_F(NetlistReadTest, WhatIsWrittenReadsBackTheSame) {
    std::vector<net_info> written{
        {.name = "GND", .pins = {{"R1", "2"}, {"U9", "4"}}},
        {.name = "N\xC3\xA9t", .pins = Pins(17)}, // an e with acute accent: one byte on disk
    };
    const std::vector<part_info> written_parts{{.ref_des = "R1", .package = "RES", .value = "1k"}};
    const fs::path path = folder / "out.net";
    TextFileWriter file(path);
    StringLog left_out;
    WritePadsPcbNetlist(file, EXPORT_PARTS | EXPORT_NETS | EXPORT_VALUES, written_parts, written,
                        left_out);
    // The reader below opens the path itself, so the content has to be committed first.
    file.Commit();
    EXPECT_EQ(left_out.Text(), "");

    TextFileReader reader(path);
    // R1 has its footprint from the file, the other parts are on the board.
    const NetlistReadContext context{
        .footprint = [this](std::string_view name) -> const CShape* {
            return name == "RES" ? &res : nullptr;
        },
        .board_part = [this](std::string_view ref) -> std::optional<const CShape*> {
            // Every reference but U9 counts as a board part with RES, which lets R2 to R17 resolve
            // although the file lists only R1.
            return ref == "U9" ? &so8 : &res;
        },
        .log = log};
    ASSERT_EQ(ReadPadsPcbNetlist(reader, IMPORT_PARTS | IMPORT_NETS, &parts, &nets, context),
              NetlistReadResult::Read);
    EXPECT_EQ(Parts(), "R1 [1k] [RES] RES\n");
    EXPECT_EQ(log.Text(), "");
    ASSERT_EQ(nets.size(), written.size());
    // Comparing by index also requires the nets and their pins to keep their order.
    for (std::size_t i = 0; i < nets.size(); ++i) {
        EXPECT_EQ(nets[i].name, written[i].name);
        EXPECT_EQ(nets[i].pins, written[i].pins);
    }
}

// The writer checks names against the reader's rules. One bad pin is left out alone, a bad net
// goes with all its pins, and a part whose value alone is bad is kept without it.
TEST_F(NetlistReadTest, WhatTheReaderWouldMisreadIsLeftOutAndToldLineByLine) {
    const std::vector<part_info> written_parts{
        {.ref_des = "R1", .package = "RES", .value = "1k"},
        {.ref_des = "R 2", .package = "RES"},
        {.ref_des = "R3", .package = "A@B"},                 // read back whole, value empty
        {.ref_des = "R4", .package = "RES", .value = "5@6"}, // written without its value
        {.ref_des = "R.5", .package = "RES"},
        {.ref_des = "*END*", .package = "RES"}, // would end the file there
        {.ref_des = "R6", .package = "SO 8 "},
    };
    // "R" with pin "1" makes "R.1", three characters where the reader wants four. The name of
    // NETLIST_NET_NAME_MAX + 1 characters is the shortest one that is too long.
    const std::vector<net_info> written{
        {.name = "GND",
         .pins = {{"R1", "1"}, {"R 2", "1"}, {"R", "1"}, {"R3", "1"}, {"R4", "x y"}}},
        {.name = "V+ 5", .pins = {{"R1", "2"}}},
        {.name = "N\"q", .pins = {}},
        {.name = std::string(NETLIST_NET_NAME_MAX + 1, 'L'), .pins = {}},
        {.name = "VCC", .pins = {{"R3", "2"}, {"R4", "1"}}},
    };
    const fs::path path = folder / "out.net";
    TextFileWriter file(path);
    StringLog left_out;
    WritePadsPcbNetlist(file, EXPORT_PARTS | EXPORT_NETS | EXPORT_VALUES, written_parts, written,
                        left_out);
    file.Commit();
    // The report lists the parts first and then the nets, each in the order given. The "V+ 5" net
    // gets one line, with none for its pin.
    EXPECT_EQ(left_out.Text(),
              "  Part \"R 2\" not exported: its reference holds a blank\r\n"
              "  Part \"R4\" written without its value: \"5@6\" holds an '@'\r\n"
              "  Part \"R.5\" not exported: its reference holds a '.'\r\n"
              "  Part \"*END*\" not exported: its reference begins like a comment or a keyword\r\n"
              "  Part \"R6\" not exported: its footprint \"SO 8 \" begins or ends with white "
              "space\r\n"
              "  Net \"GND\" pin \"R 2.1\" not exported: its reference holds a blank\r\n"
              "  Net \"GND\" pin \"R.1\" not exported: the format needs at least 4 characters "
              "for a pin\r\n"
              "  Net \"GND\" pin \"R4.x y\" not exported: its pin name holds a blank\r\n"
              "  Net \"V+ 5\" not exported: its name holds a blank\r\n"
              "  Net \"N\"q\" not exported: its name holds a double quote\r\n"
              "  Net \"LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL\" not exported: its name is longer "
              "than 39 characters\r\n");

    // Everything that was written reads back as it was, and the reader finds nothing amiss.
    CShape odd;
    // The footprint has to be known under its full name with the '@', and needs pins 1 and 2
    // because the nets use both on R3.
    odd.name = "A@B";
    for (const char* pin : {"1", "2"})
        odd.pins.push_back(padstack{.name = pin});
    TextFileReader reader(path);
    const NetlistReadContext context{
        .footprint = [&](std::string_view name) -> const CShape* {
            return name == "RES" ? &res : name == "A@B" ? &odd : nullptr;
        },
        .board_part = {},
        .log = log};
    // No board parts are supplied, so each pin that comes back belongs to a part read from this
    // same file.
    ASSERT_EQ(ReadPadsPcbNetlist(reader, IMPORT_PARTS | IMPORT_NETS, &parts, &nets, context),
              NetlistReadResult::Read);
    EXPECT_EQ(Parts(), "R1 [1k] [RES] RES\nR3 [] [A@B] A@B\nR4 [] [RES] RES\n");
    EXPECT_EQ(Nets(), "GND: R1.1 R3.1\nVCC: R3.2 R4.1\n");
    EXPECT_EQ(log.Text(), "");
}

} // namespace
