/*
 * Exercises reading and writing of footprint blocks: text goes through CShape::MakeFromFile into a
 * shape, and WriteFootprint turns a shape back into text. Most tests save a literal block in a
 * temporary directory, read it and check the fields, the result code and the messages. Others fill
 * a CShape by hand and compare the written bytes, or read from the shared library file, which is
 * entered at the offsets of its name lines. The fixture owns the directory and a prompter that
 * records what reader and writer report, so tests can also require silence. Tables of cases drive
 * many of the tests, and a new rule of the format usually means one more row.
 */
#include "model/footprints/Shape.h"

#include "model/texts/TextList.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Multiplying by this turns mils into the nanometres that shapes hold, so 10 * mil is 254000.
constexpr Length mil = NM_PER_MIL;

// CORVANE_TEST_DATA is a macro that has to be defined when this is compiled. The tests index this
// library by position, so the order of its footprints matters as well as their content.
const fs::path LIBRARY = fs::path(CORVANE_TEST_DATA) / "footprints" / "library.cvl";

// Binary mode keeps the line ends as they are on disk, which the exact comparison with "\r\n" text
// relies on.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Offsets of the "name:" lines of a library, as the library index finds them.
std::vector<std::uint64_t> FootprintOffsets(const fs::path& path) {
    // This reader is separate from the caller's, so scanning the library does not move a position
    // the caller is using.
    TextFileReader file(path);
    std::vector<std::uint64_t> offsets;
    // The position is taken before each ReadLine, so it is the start of the line being tested and
    // not of the one after it. Seeking there makes the name line the first one MakeFromFile reads.
    // The loop ends when ReadLine has no line left.
    for (std::uint64_t at = file.Position(); auto line = file.ReadLine(); at = file.Position())
        if (line->starts_with("name:"))
            offsets.push_back(at);
    return offsets;
}

// GoogleTest builds a new fixture for each test, so directory, prompter and recorded messages
// start empty every time. Within one test they are shared: messages add up over the cases of a
// loop, and files saved under the same name replace each other.
class FootprintFormat : public ::testing::Test {
protected:
    FootprintFormat() {
        // The process id separates test programs running at the same time, and the counter
        // separates fixtures within one process. Without both, one destructor could delete files
        // another test still reads.
        static std::atomic<int> counter = 0;
        m_dir = fs::temp_directory_path() / ("corvane_footprints_" + std::to_string(::getpid()) +
                                             "_" + std::to_string(counter++));
        fs::create_directories(m_dir);
    }
    ~FootprintFormat() override { fs::remove_all(m_dir); }

    /// A file holding exactly these bytes.
    fs::path Save(std::string_view bytes, std::string_view file_name = "block.cvl") {
        const fs::path path = m_dir / file_name;
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the path is returned, so a reader opened next sees all the bytes.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Pairs the result with the reader's position afterwards, shown by the line that comes next. A
    // nullopt next_line means the block ran to the end of the file.
    struct Outcome {
        FootprintReadResult result;
        std::optional<std::string> next_line; ///< what the caller reads after the block
    };

    // Always saves to block.cvl, so each call replaces the text of the last one. An empty wanted
    // name accepts whatever name the block has.
    Outcome Read(CShape& shape, std::string_view text, std::string_view wanted = {}) {
        TextFileReader file(Save(text));
        // Only the result code is kept here. A test that needs the message text has to hold the
        // FootprintRead itself, as RefusedBlocks does.
        const FootprintReadResult result = shape.MakeFromFile(file, wanted, prompter);
        // ReadLine runs after MakeFromFile on the same reader, so it returns the first line the
        // block did not consume.
        return {result, file.ReadLine()};
    }

    /// The block as WriteFootprint gives it, or nullopt when it refuses.
    std::optional<std::string> Written(const CShape& shape) {
        const fs::path path = m_dir / "written.cvl";
        TextFileWriter file(path);
        if (shape.WriteFootprint(file, prompter) != FootprintWriteResult::Ok)
            return std::nullopt;
        // Commit has to come before ReadBytes, which opens the path afresh. A refused write
        // returns earlier and is not committed.
        file.Commit();
        return ReadBytes(path);
    }

    ScriptedPrompter prompter;
    fs::path m_dir;
};

// Round trip in two steps: the shape read from the library must equal the shape read from its
// written form, and writing that second shape must give the same text again. The second step
// catches values that drift a little with each pass.
TEST_F(FootprintFormat, EveryFootprintOfTheLibraryReadsBackFromWhatIsWritten) {
    const std::vector<std::string> names{"MIL_ALL_PADS", "NM_SMD", "MM_UNITS", "NO_UNITS"};
    TextFileReader library(LIBRARY);
    const auto offsets = FootprintOffsets(LIBRARY);
    // Stops the test here on a mismatch, because the loop uses one index for both lists. A
    // footprint added to the library needs its name in the list above, at the same position.
    ASSERT_EQ(offsets.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // One reader serves all footprints, and the seek puts it back on a name line whatever the
        // previous read consumed.
        library.Seek(offsets[i]);
        CShape shape;
        ASSERT_EQ(shape.MakeFromFile(library, names[i], prompter), FootprintReadResult::Ok)
            << names[i];
        const auto text = Written(shape);
        ASSERT_TRUE(text) << names[i];
        CShape again;
        TextFileReader copy(Save(*text, "copy.cvl"));
        ASSERT_EQ(again.MakeFromFile(copy, names[i], prompter), FootprintReadResult::Ok);
        EXPECT_TRUE(again.Compare(shape)) << *text;
        // Compares whole texts as optionals, so a refusal to write the copy also fails here.
        EXPECT_EQ(Written(again), text) << names[i];
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(FootprintFormat, LibraryFootprintKeepsWhatItsLinesSay) {
    CShape shape;
    // This overload opens the library itself and takes an offset. Offset 0 in the list belongs to
    // MIL_ALL_PADS, the first name line.
    ASSERT_EQ(shape.MakeFromFile(LIBRARY, FootprintOffsets(LIBRARY)[0], "MIL_ALL_PADS", prompter),
              FootprintReadResult::Ok);
    EXPECT_EQ(shape.units, MIL);
    EXPECT_EQ(shape.source, "Data sheet, page 3");
    // Top is larger than bottom, so y grows upwards in footprint coordinates.
    EXPECT_EQ(shape.sel_rect,
              (Rect{.left = -60 * mil, .top = 160 * mil, .right = 660 * mil, .bottom = -60 * mil}));
    EXPECT_EQ(shape.value_text, (TextPlacement{40 * mil, 0, -100 * mil, 90, 114300}));
    EXPECT_EQ(shape.centroid, (Centroid{CentroidType::Set, 300 * mil, 50 * mil, 90}));
    ASSERT_EQ(shape.adhesive_spots.size(), 2u);
    EXPECT_EQ(shape.adhesive_spots[1], (glue{GluePosition::Set, 20 * mil, 300 * mil, 50 * mil}));
    ASSERT_EQ(shape.texts->GetNumTexts(), 2u);
    EXPECT_TRUE(shape.texts->GetText(1).m_mirror);
    ASSERT_EQ(shape.outlines.size(), 2u);
    EXPECT_FALSE(shape.outlines[0].IsClosed());
    EXPECT_EQ(shape.outlines[0].GetSideStyle(0), SideStyle::ARC_CW);
    EXPECT_EQ(shape.outlines[0].GetSideStyle(1), SideStyle::ARC_CCW);
    EXPECT_TRUE(shape.outlines[1].IsClosed());
    EXPECT_EQ(shape.outlines[1].GetLineWidth(), 10 * mil);

    // Fatal on purpose: the checks below index pins up to 6 and would read past the end of a
    // shorter list.
    ASSERT_EQ(shape.GetNumPins(), 7);
    const padstack& through = shape.pins[1];
    EXPECT_EQ(through.hole, 30 * mil);
    // The members of pad run shape, left, right, width, radius, connection, while a pad line in
    // the file gives the width straight after the shape. Keep the two orders apart when copying
    // numbers between them.
    EXPECT_EQ(through.inner, (pad{PadShape::ROUND, 0, 0, 50 * mil, 0, AreaConnection::Thermal}));
    EXPECT_EQ(through.bottom.area_connection, AreaConnection::NoThermal);
    EXPECT_EQ(through.top_mask.width, 70 * mil);
    EXPECT_EQ(through.top_paste.shape, PadShape::NONE);
    EXPECT_EQ(through.bottom_mask.shape, PadShape::DEFAULT);
    EXPECT_EQ(shape.pins[0].top.shape, PadShape::NONE);
    EXPECT_EQ(shape.pins[4].top.corner_radius, 5 * mil);
    EXPECT_EQ(shape.pins[5].top.shape, PadShape::NONE);
    EXPECT_EQ(shape.pins[5].bottom.shape, PadShape::OVAL);
    // Fractions of a mil are kept: 35.5 mil is 901700 nm, a whole number of nanometres.
    EXPECT_EQ(shape.pins[6].hole, 35.5 * mil);
    EXPECT_EQ(shape.pins[6].top.width, 62.5 * mil);
}

TEST_F(FootprintFormat, BlockEndsAndLeavesTheNextLineToTheCaller) {
    const std::string block = "name: \"A\"\n  n_pins: 1\n    pin: \"1\" 0 0 0 0\n";
    // Each row appends something else after the same one-pin block. An "end" line is consumed, so
    // the caller gets "after". A following name line or section header is left for the caller,
    // while blank lines and comments before it are skipped. With nothing after the block, the
    // caller gets nullopt.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {block, std::nullopt},
        {block + "end\nafter\n", "after"},
        {block + "\nname: \"B\"\n  n_pins: 0\n", "name: \"B\""},
        {block + "// comment\n[options]\n", "[options]"},
    };
    for (const auto& [text, next_line] : cases) {
        CShape shape;
        const Outcome outcome = Read(shape, text);
        EXPECT_EQ(outcome.result, FootprintReadResult::Ok) << text;
        EXPECT_EQ(outcome.next_line, next_line) << text;
        EXPECT_EQ(shape.GetNumPins(), 1) << text;
    }
}

// Separates blocks that are not the wanted footprint, which give a result code and no message,
// from blocks with bad text, whose message quotes the line and, in most rows, gives the reason.
TEST_F(FootprintFormat, RefusedBlocks) {
    struct Case {
        const char* what;
        std::string text;
        std::string wanted;
        FootprintReadResult result;
        std::string message; ///< for bad text: the line named and why
    };
    // A valid one-pin start. Pad lines need a pin before them, so rows that test a bad pad line
    // put this first to get past that check.
    const std::string pin = "  n_pins: 1\n    pin: \"1\" 0 0 0 0\n";
    // The message quotes the bad line without its indentation, so the expected texts below start
    // at the keyword.
    const std::string bad_line = "bad line in footprint \"A\": ";
    const Case cases[] = {
        {"empty file", "", "", FootprintReadResult::FileError, ""},
        {"no name line", "  units: MIL\nname: \"A\"\n", "", FootprintReadResult::NotThisFootprint,
         ""},
        {"name without value", "name:\n", "", FootprintReadResult::NotThisFootprint, ""},
        {"names compare exactly", "name: \"so8\"\n", "SO8", FootprintReadResult::NotThisFootprint,
         ""},
        {"too many pins",
         "name: \"A\"\n  n_pins: 2\n    pin: \"1\" 0 0 0 0\n"
         "    pin: \"2\" 0 0 0 0\n    pin: \"3\" 0 0 0 0\n",
         "", FootprintReadResult::BadText,
         bad_line + "\"pin: \"3\" 0 0 0 0\"\r\nmore pins than \"n_pins\" declares"},
        {"pad line before any pin", "name: \"A\"\n  top_pad: 1 60 0 0 0\n" + pin, "",
         FootprintReadResult::BadText,
         bad_line + "\"top_pad: 1 60 0 0 0\"\r\nno pin before this pad line"},
        {"corner before any outline", "name: \"A\"\n    next_corner: 1 2 0\n", "",
         FootprintReadResult::BadText, bad_line + "\"next_corner: 1 2 0\""},
        {"unreadable integer", "name: \"A\"\n  n_pins: 1\n    pin: \"1\" 0 0 0 0.5\n", "",
         FootprintReadResult::BadText, bad_line + "\"pin: \"1\" 0 0 0 0.5\"\r\nmy_atoi()"},
        {"no such description", "name: \"A\"\n  str: NOSUCH_8\n", "", FootprintReadResult::BadText,
         bad_line + "\"str: NOSUCH_8\""},
        {"copper shape past the octagon", "name: \"A\"\n" + pin + "      top_pad: 7 60 0 0 0\n", "",
         FootprintReadResult::BadText, bad_line + "\"top_pad: 7 60 0 0 0\"\r\nno such pad shape"},
        {"negative copper shape", "name: \"A\"\n" + pin + "      bottom_pad: -1 60 0 0 0\n", "",
         FootprintReadResult::BadText, "no such pad shape"},
        {"inner pad that follows nothing",
         "name: \"A\"\n" + pin + "      inner_pad: 99 1 0 0 0 0\n", "",
         FootprintReadResult::BadText, "no such pad shape"},
        {"negative mask shape", "name: \"A\"\n" + pin + "      top_paste: -5 1 0 0 0\n", "",
         FootprintReadResult::BadText, "no such pad shape"},
        // A huge line is quoted by its start only.
        {"huge bad line", "name: \"A\"\n    next_corner: 1 2 " + std::string(1 << 20, '0') + "\n",
         "", FootprintReadResult::BadText, bad_line + "\"next_corner: 1 2 000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CShape shape;
        TextFileReader file(Save(c.text));
        // Held as a FootprintRead, not just its result code, because the message is checked too.
        const FootprintRead read = shape.MakeFromFile(file, c.wanted, prompter);
        EXPECT_EQ(read.result, c.result);
        if (c.message.empty())
            EXPECT_EQ(read.message, "");
        else
            EXPECT_THAT(read.message, testing::HasSubstr(c.message));
        // Guards the quoting limit: the row with about a million zeros must still give a short
        // message.
        EXPECT_LT(read.message.size(), 300u);
    }
    CShape shape;
    EXPECT_EQ(shape.MakeFromFile(m_dir / "missing.cvl", 0, "", prompter),
              FootprintReadResult::CannotOpen);
    // Read from a library at its offset, the message names the library and the line.
    const fs::path library = Save("name: \"B\"\n" + pin + "name: \"A\"\n" + pin +
                                  "      top_pad: 7 60 0 0 0\n");
    // Offset 43 is the start of the second block: 10 bytes for the name line of "B", 12 for the
    // n_pins line and 21 for the pin line. The line number in the message still counts from the
    // top of the file, 3 lines for "B" and the fourth of "A", hence 7. A change to the pin text
    // moves both numbers.
    const FootprintRead read = shape.MakeFromFile(library, 43, "A", prompter);
    EXPECT_EQ(read.result, FootprintReadResult::BadText);
    EXPECT_THAT(read.message,
                testing::EndsWith("no such pad shape\nin line 7 of file \"" + library.string() +
                                  "\""));
    EXPECT_TRUE(prompter.messages.empty());
}

// Blocks that are accepted although a line is short, repeated or out of range. Each row gives the
// text after the name line and a function that checks the resulting shape.
TEST_F(FootprintFormat, ReaderEdgeCases) {
    struct Case {
        const char* what;
        std::string body; ///< after the name line
        std::function<void(const CShape&)> check;
    };
    const Case cases[] = {
        {"short copper pad line: no radius or connection",
         "  units: MIL\n  n_pins: 1\n    pin: \"1\" 0 0 0 0\n      top_pad: 4 40 10 10\n"
         "      top_mask: 1 10 0 0\n",
         [](const CShape& s) {
             // Four values are enough for a copper pad, in the order shape, width, left, right.
             // Radius and connection must then equal the defaults of pad. The mask line with four
             // values does not take effect, so its shape stays DEFAULT.
             EXPECT_EQ(s.pins[0].top, (pad{PadShape::RRECT, 10 * mil, 10 * mil, 40 * mil}));
             EXPECT_EQ(s.pins[0].top_mask.shape, PadShape::DEFAULT);
         }},
        {"mask shape above 49 follows the copper",
         "  n_pins: 1\n    pin: \"1\" 0 0 0 0\n      top_mask: 60 1 0 0 0\n"
         "      bottom_paste: 49 1 0 0 0\n",
         [](const CShape& s) {
             // The limit lies between the two rows: 60 becomes DEFAULT, while 49 is kept as the
             // number it is.
             EXPECT_EQ(s.pins[0].top_mask.shape, PadShape::DEFAULT);
             EXPECT_EQ(static_cast<int>(s.pins[0].bottom_paste.shape), 49);
         }},
        {"radius clamped to left extent and half width",
         "  units: MIL\n  n_pins: 2\n    pin: \"1\" 0 0 0 0\n      top_pad: 4 40 10 50 30\n"
         "    pin: \"2\" 0 0 0 0\n      top_pad: 4 11 40 0 30\n",
         [](const CShape& s) {
             // The radius asked for is 30 mil. Pin 1 has left extent 10 and half width 20, so 10
             // wins. Pin 2 has left extent 40 and half width 5.5, so 5.5 wins. The right extent
             // takes no part: pin 2 has 0 there and still gets a radius.
             EXPECT_EQ(s.pins[0].top.corner_radius, 10 * mil);
             EXPECT_EQ(s.pins[1].top.corner_radius, 11 * mil / 2);
         }},
        {"short pin line ignored", "  n_pins: 2\n    pin: \"1\" 0 0\n",
         [](const CShape& s) { EXPECT_EQ(s.GetNumPins(), 0); }},
        {"second pin count starts the pins again",
         "  n_pins: 1\n    pin: \"1\" 0 0 0 0\n  n_pins: 2\n    pin: \"a\" 0 0 0 0\n"
         "    pin: \"b\" 0 0 0 0\n",
         [](const CShape& s) {
             // A failed ASSERT inside these functions leaves only the function, which protects the
             // index below, and the loop goes on to the next row.
             ASSERT_EQ(s.GetNumPins(), 2);
             EXPECT_EQ(s.pins[0].name, "a");
         }},
        {"one-corner outline dropped",
         "  outline_polyline: 1 0 0\n  outline_polyline: 1 0 0\n    next_corner: 5 5\n",
         [](const CShape& s) {
             // The first outline has just its starting corner when the next one begins, so it
             // disappears. The second gains a corner from next_corner and stays with two.
             ASSERT_EQ(s.outlines.size(), 1u);
             EXPECT_EQ(s.outlines[0].CountCorners(), 2);
         }},
        {"unit words win over the units line",
         "  units: MM\n  n_pins: 1\n    pin: \"1\" 20NM 10MIL 0.25 0\n",
         [](const CShape& s) {
             // A pin line runs name, hole, x, y, angle. The suffixes make the hole 20 nm and x 10
             // mil, or 254000 nm. The bare 0.25 follows the units line and becomes 250000 nm. The
             // suffixes leave shape.units alone.
             EXPECT_EQ(s.units, MM);
             EXPECT_EQ(s.pins[0].x, 254000);
             EXPECT_EQ(s.pins[0].y, 250000);
             EXPECT_EQ(s.pins[0].hole, 20);
         }},
        {"no units line: nanometres, then millimetres", "  n_pins: 1\n    pin: \"1\" 5 12344 0 0\n",
         [](const CShape& s) {
             // Without a units line the bare number counts as nanometres, yet the shape ends up
             // with MM as its units. The value 12344 also loses its last digit and comes out as
             // 12340.
             EXPECT_EQ(s.units, MM);
             EXPECT_EQ(s.pins[0].x, 12340);
         }},
        {"texts: short and long lines",
         "  text: \"a b\" 10 1 2 90 1\n  text: \"n\" 10 1 2 0 1 1 6 1\n",
         [](const CShape& s) {
             // A text line runs string, size, x, y, angle, stroke width, then optionally mirror,
             // layer and negative. The first line stops after the stroke width and gets the
             // defaults, while the second sets mirror 1, layer 6 and negative 1.
             const CText& a = s.texts->GetText(0);
             EXPECT_EQ(a.m_str, "a b");
             EXPECT_EQ(a.m_layer, FOOTPRINT_TEXT_LAYER);
             EXPECT_FALSE(a.m_mirror);
             const CText& n = s.texts->GetText(1);
             EXPECT_TRUE(n.m_mirror && n.m_negative);
             EXPECT_EQ(n.m_layer, 6);
         }},
        {"no centroid line: the centre of the pads",
         "  n_pins: 2\n    pin: \"1\" 0 0 0 0\n      top_pad: 1 10 0 0 0\n"
         "    pin: \"2\" 0 101 0 0\n      top_pad: 1 10 0 0 0\n",
         [](const CShape& s) {
             // The pins sit at x 0 and x 101, and the expected centre is the whole number 50. The
             // type stays Default, which tells a computed centroid from one given in the file.
             EXPECT_EQ(s.centroid, (Centroid{CentroidType::Default, 50, 0, 0}));
         }},
        {"centroid without angle", "  centroid: 1 50 60\n",
         [](const CShape& s) {
             EXPECT_EQ(s.centroid, (Centroid{CentroidType::Set, 50, 60, 0}));
         }},
    };
    for (const auto& c : cases) {
        CShape shape;
        // Fatal, so a block that was not read ends the test before its half-filled shape is
        // checked.
        ASSERT_EQ(Read(shape, "name: \"A\"\n" + c.body).result, FootprintReadResult::Ok) << c.what;
        SCOPED_TRACE(c.what);
        c.check(shape);
    }
}

// With no value_text line the value text copies size, angle and stroke width from the reference,
// and sits two text sizes below it as seen along the text. For size 100 at (100, 100), angle 0
// gives y = 100 - 200 = -100, and angle 90 moves the same 200 along x instead, to -100.
TEST_F(FootprintFormat, ValueTextDefaultsToTwoSizesFromTheReference) {
    const std::pair<int, Point> cases[] = {
        {0, {100, -100}}, {90, {-100, 100}}, {180, {100, 300}}, {270, {300, 100}}};
    for (const auto& [angle, at] : cases) {
        CShape shape;
        const std::string text =
            "name: \"A\"\n  ref_text: 100 100 100 " + std::to_string(angle) + " 70\n";
        ASSERT_EQ(Read(shape, text).result, FootprintReadResult::Ok);
        EXPECT_EQ(shape.value_text, (TextPlacement{100, at.x, at.y, angle, 70})) << angle;
    }
}

// Cutting a name is not an error: the read still gives Ok and each cut is reported through the
// prompter. The 61-character footprint name keeps 59 characters and the 41-character pin name
// keeps 39.
TEST_F(FootprintFormat, LongNamesAreCutWithAMessage) {
    const std::string name(61, 'N');
    // 41 characters, the last é: one byte on disk, two in memory.
    const std::string pin = std::string(40, 'p') + "\xC3\xA9";
    CShape shape;
    const Outcome outcome = Read(shape, "name: \"" + name + "\"\n  n_pins: 1\n    pin: \"" +
                                            std::string(40, 'p') + "\xE9\" 0 0 0 0\n");
    ASSERT_EQ(outcome.result, FootprintReadResult::Ok);
    EXPECT_EQ(shape.name, std::string(59, 'N'));
    // The é is among the characters cut off, so no part of its two-byte form may remain at the
    // end.
    EXPECT_EQ(shape.pins[0].name, std::string(39, 'p'));
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0], "Footprint name \"" + name + "\" too long\nTruncated to \"" +
                                        std::string(59, 'N') + "\"");
    // By the time the pins are read the footprint name is already cut, so this message names the
    // footprint by its short form but quotes the pin name in full, converted to UTF-8.
    EXPECT_EQ(prompter.messages[1], "Footprint \"" + std::string(59, 'N') + "\": pin name \"" +
                                        pin + "\" too long\nTruncated to \"" +
                                        std::string(39, 'p') + "\"");
    // A name asked for is the name in the file, before any cut.
    CShape again;
    EXPECT_EQ(Read(again, "name: \"" + name + "\"\n", name).result, FootprintReadResult::Ok);
}

// Pins down the exact bytes, including order of lines, indentation, number format and line ends. A
// change to the writer's layout shows here even if the reader would still accept the result.
TEST_F(FootprintFormat, WriterLaysOutTheBlockExactly) {
    CShape shape;
    shape.name = "G";
    shape.description = "small";
    padstack smd;
    smd.name = "1";
    smd.top = pad{PadShape::RECT, 40 * mil, 10 * mil, 20 * mil}; // left, right, width
    // 12700 nm is half a mil, so the width must be written as 0.5 and not rounded to a whole
    // number.
    smd.bottom_mask = pad{PadShape::ROUND, 0, 0, 12700};
    padstack through;
    through.name = "2";
    through.hole = 30 * mil;
    through.x = 100 * mil;
    through.angle = 90;
    // Only the top pad is set. The expected text still has inner_pad and bottom_pad lines full of
    // zeros, because the pin has a hole. The first pin has none and gets just the lines that carry
    // something.
    through.top = pad{PadShape::SQUARE, 0, 0, 60 * mil, 0, AreaConnection::Never};
    shape.pins = {smd, through};
    shape.adhesive_spots.push_back(glue{GluePosition::AtCentroid, 0, 0, 0});
    CPolyLine& poly = shape.outlines.emplace_back();
    poly.BeginPolyline(0, 7 * mil, 0, 0, 0, CPolyLine::NO_HATCH);
    poly.AddCorner(10 * mil, 20 * mil, SideStyle::ARC_CCW, false);
    poly.AddCorner(0, 20 * mil, SideStyle::STRAIGHT, false);
    poly.CloseContour(SideStyle::STRAIGHT, false);
    // The coordinates are in nanometres: -2540 is written as -0.1 mil and the size 25400 as 1. The
    // expected line then ends with stroke width 0.1, mirror 1 and layer 4.
    shape.texts->AddText(0, -2540, 0, true, false, 4, 25400, 2540, "t x", false);
    // Lines for values the test leaves alone, such as sel_rect and ref_text, show the defaults of
    // a new CShape, so changing those defaults changes this text. The empty author and source give
    // no line, and a blank line ends the block.
    EXPECT_EQ(Written(shape), "name: \"G\"\r\n"
                              "description: \"small\"\r\n"
                              "  units: MIL\r\n"
                              "  sel_rect: 0 0 500 500\r\n"
                              "  ref_text: 100 100 200 0 10\r\n"
                              "  value_text: 100 100 0 0 10\r\n"
                              "  centroid: 0 0 0 0\r\n"
                              "  adhesive: 0 0 0 0\r\n"
                              "  text: \"t x\" 1 0 -0.1 0 0.1 1 4\r\n"
                              "  outline_polyline: 7 0 0\r\n"
                              "    next_corner: 10 20 2\r\n"
                              "    next_corner: 0 20 0\r\n"
                              "    close_polyline: 0\r\n"
                              "  n_pins: 2\r\n"
                              "    pin: \"1\" 0 0 0 0\r\n"
                              "      top_pad: 3 20 40 10 0\r\n"
                              "      bottom_mask: 1 0.5 0 0 0\r\n"
                              "    pin: \"2\" 30 100 0 90\r\n"
                              "      top_pad: 2 60 0 0 0 1\r\n"
                              "      inner_pad: 0 0 0 0 0 0\r\n"
                              "      bottom_pad: 0 0 0 0 0\r\n"
                              "\r\n");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(FootprintFormat, MillimetreFootprintIsWrittenInNanometresAndKeepsItsUnits) {
    CShape shape;
    ASSERT_EQ(shape.MakeFromFile(LIBRARY, FootprintOffsets(LIBRARY)[2], "MM_UNITS", prompter),
              FootprintReadResult::Ok);
    ASSERT_EQ(shape.units, MM);
    const auto text = Written(shape);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("  units: NM\r\n"), std::string::npos);
    EXPECT_NE(text->find("    pin: \"2\" 800000 1270000 254000 0\r\n"), std::string::npos);
    EXPECT_EQ(shape.units, MM);
}

// Strings stand between plain quotes on one line and are stored one byte per character, so a
// quote, a line break or a character outside ISO 8859-1 makes the writer refuse the whole
// footprint.
TEST_F(FootprintFormat, WriterRefusesTextsThatCannotBeReadBack) {
    const std::pair<const char*, std::function<void(CShape&)>> cases[] = {
        {"name", [](CShape& s) { s.name = "a\"b"; }},
        {"author", [](CShape& s) { s.author = "\""; }},
        {"source", [](CShape& s) { s.source = "x\ny"; }},
        {"description", [](CShape& s) { s.description = "5\" reel"; }},
        {"pin name", [](CShape& s) { s.pins.back().name = "\"1"; }},
        {"text",
         [](CShape& s) { s.texts->AddText(0, 0, 0, false, false, 4, 1, 1, "\"q\"", false); }},
        {"character beyond ISO 8859-1", [](CShape& s) { s.description = "\xE2\x82\xAC"; }},
    };
    for (const auto& [what, change] : cases) {
        CShape shape;
        // The pin name case changes pins.back(), which needs a pin to be there.
        shape.pins.emplace_back().name = "1";
        // Writing the unchanged shape first shows that the refusal below comes from the change
        // alone.
        ASSERT_TRUE(Written(shape)) << what;
        change(shape);
        EXPECT_EQ(Written(shape), std::nullopt) << what;
    }
}

// Unlike an unwritable string, an odd mask or paste shape does not stop the writer: it reports the
// shape through the prompter and writes the number as it stands.
TEST_F(FootprintFormat, BadMaskShapeIsWrittenAfterAMessage) {
    CShape shape;
    shape.pins.emplace_back().name = "1";
    shape.pins[0].bottom_paste.shape = static_cast<PadShape>(7);
    const auto text = Written(shape);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("      bottom_paste: 7 0 0 0 0\r\n"), std::string::npos);
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"Error: Trying to write bad pad shape in footprint"});
}

// The str line generates the whole footprint from its description. The name from the name line
// survives, and the n_pins: 0 line after it does not clear the 8 generated pins.
TEST_F(FootprintFormat, DescriptionLineBuildsTheFootprint) {
    CShape shape;
    ASSERT_EQ(
        Read(shape, "name: \"MY_DIP\"\n  author: \"gone\"\n  str: DIP_8\n  n_pins: 0\n").result,
        FootprintReadResult::Ok);
    EXPECT_EQ(shape.name, "MY_DIP");
    EXPECT_EQ(shape.GetNumPins(), 8);
    // The generated reference has its own size and position, so the expected value text is derived
    // from it: the same two-size drop as for a plain block at angle 0.
    const TextPlacement& ref = shape.ref_text;
    EXPECT_EQ(shape.value_text,
              (TextPlacement{ref.size, ref.x, ref.y - 2 * ref.size, 0, ref.stroke_width}));
}

} // namespace
