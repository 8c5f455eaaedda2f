/*
 * Runs ConvertIvexFile on short Ivex texts and judges it by the library on disk, the log and the
 * returned result. The fixture writes a text to its input path, converts it to its output path and
 * parses that library again with CShape::MakeFromFile, so tests see nanometres and a y axis that
 * points the other way from the Ivex one. Convert has to run before ReadBack, because the output
 * file is the only link between them. The log gathers text over all conversions of a test, so
 * tests that match it case by case clear it first.
 */
#include "outputs/ivex/IvexConverter.h"

#include "foundation/text/Trim.h"
#include "model/footprints/Shape.h"
#include "model/texts/TextList.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Nanometres in one mil. A text without a UNITS line is expected to be read in mils, so a bare 40
// comes back as 40 * 25400 = 1016000.
constexpr Length MIL_ = 25400;

std::string ReadBytes(const fs::path& path) {
    // Binary mode keeps the \r\n pairs that the tests compare byte for byte. A path that cannot be
    // opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    // The stream is a temporary, closed at the end of this statement, so the content is complete
    // before the converter opens the file. Opening it also drops whatever the file held before.
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Converts Ivex text from a file of its own and reads the library back with the project's
/// footprint reader.
class IvexConverterTest : public ::testing::Test {
protected:
    // A second call in the same test overwrites the input, and a successful one replaces the
    // library as well, so ReadBack shows the latest conversion only. The log is not reset here.
    IvexFileResult Convert(std::string_view ivex) {
        WriteBytes(input, ivex);
        return ConvertIvexFile(input, output, log, prompter);
    }

    // Gathers the footprints in file order, taking a line that starts with "name:" as the
    // beginning of one and passing over the rest. A footprint that fails to read is reported but
    // stays in the list, so the size counts name lines met by the loop, not successful reads.
    std::vector<std::unique_ptr<CShape>> ReadBack() const {
        std::vector<std::unique_ptr<CShape>> shapes;
        TextFileReader file(output);
        ScriptedPrompter reader_prompter;
        while (true) {
            // Taken before the line is read, because the line has to be read to be recognised and
            // is then needed again.
            const std::uint64_t start = file.Position();
            const std::optional<std::string> line = file.ReadLine();
            if (!line)
                return shapes;
            if (!trim(*line).starts_with("name:"))
                continue;
            // MakeFromFile reads a footprint from its name line on, so the file goes back to the
            // start of that line. The loop then continues from wherever the reader stopped.
            file.Seek(start);
            auto& shape = *shapes.emplace_back(std::make_unique<CShape>());
            const FootprintRead read = shape.MakeFromFile(file, {}, reader_prompter);
            EXPECT_EQ(read.result, FootprintReadResult::Ok) << read.message;
        }
    }

    /// The one footprint of a converted file.
    std::unique_ptr<CShape> ConvertOne(std::string_view ivex) {
        const IvexFileResult result = Convert(ivex);
        // EXPECT is used here because the ASSERT macros of GoogleTest return without a value and
        // so do not compile in a function that returns a pointer.
        EXPECT_EQ(result.status, IvexFileStatus::Converted) << result.message;
        std::vector<std::unique_ptr<CShape>> shapes = ReadBack();
        EXPECT_EQ(shapes.size(), 1u) << log.Text();
        // On failure the caller gets a default shape in place of null, so its own checks fail one
        // by one and do not crash on the first dereference.
        return shapes.empty() ? std::make_unique<CShape>() : std::move(shapes.front());
    }

    // Members are initialised in the order of their declaration, and input and output are built
    // from folder, so folder has to stay above them.
    TempFolder folder;
    fs::path input = folder / "parts.mod";
    fs::path output = folder / "parts.cvl";
    StringLog log;
    ScriptedPrompter prompter;
};

constexpr std::string_view R0805 = R"(UNITS MM
PAD STACK P1 0 {
  RECT 1 1.5 0.6 0 0 T
}
BEGIN
  NAME r0805
  PAD DEF -0.9 0 0 P1 1
  PAD STEP X+1.8 2
END
)";

// A step is relative to the pad before it: -0.9 + 1.8 = 0.9 mm, or 900000. The length of 1.5 mm is
// split into two extents of 750000, while the width stays whole. The selection rectangle counts
// only half the width, even along x where the pad is longer: -900000 - 300000 - 203200 = -1403200
// on the left.
TEST_F(IvexConverterTest, ASurfaceMountPartBecomesAFootprintInItsUnits) {
    const auto shape = ConvertOne(R0805);
    EXPECT_EQ(shape->name, "R0805");
    EXPECT_EQ(shape->author, "Ivex");
    ASSERT_EQ(shape->GetNumPins(), 2);
    for (const auto& [index, x] : {std::pair{0, -900000}, std::pair{1, 900000}}) {
        const padstack& pin = shape->pins[index];
        EXPECT_EQ(pin.name, index == 0 ? "1" : "2");
        EXPECT_EQ(pin.x, x);
        EXPECT_EQ(pin.y, 0);
        EXPECT_EQ(pin.hole, 0);
        EXPECT_EQ(pin.top.shape, PadShape::RECT);
        EXPECT_EQ(pin.top.left_extent, 750000);
        EXPECT_EQ(pin.top.right_extent, 750000);
        EXPECT_EQ(pin.top.width, 600000);
        EXPECT_EQ(pin.bottom.shape, PadShape::NONE);
        EXPECT_EQ(pin.top_mask.shape, PadShape::DEFAULT);
    }
    // The pads' half widths around the pins, and 8 mil more.
    EXPECT_EQ(shape->sel_rect, (Rect{-900000 - 300000 - 203200, 300000 + 203200,
                                     900000 + 300000 + 203200, -300000 - 203200}));
    // The start of a part is logged at its NAME line, not at BEGIN, and with the name already in
    // upper case.
    EXPECT_EQ(log.Text(), "Converting Ivex file " + input.string() +
                              "...\r\nLine:6,  start converting part \"R0805\" \r\ndone\r\n");
}

// An OVAL of equal length and width reads back as ROUND. Steps add up and keep the angle of the
// PAD DEF: Y+100 goes to y = -100 mil because the axis is turned over, and X-50 then starts from
// there, giving (-50, -100).
TEST_F(IvexConverterTest, AThroughHoleStackGivesRoundPadsOnEveryLayerAndStepsRunDown) {
    const auto shape = ConvertOne(R"(PAD STACK TH 30 {
OVAL 1 60 60 0 0 T
OVAL 1 60 60 0 0 B
}
BEGIN
NAME DIP
PAD DEF 0 0 90 TH 1
PAD STEP Y+100 2
PAD STEP X-50 3
END
)");
    ASSERT_EQ(shape->GetNumPins(), 3);
    const padstack& pin = shape->pins[0];
    EXPECT_EQ(shape->units, MIL);
    EXPECT_EQ(pin.hole, 30 * MIL_);
    EXPECT_EQ(pin.angle, 90);
    // The stack has entries for T and B only, yet the inner pad is expected too, since this stack
    // has a hole of 30 mil.
    for (const pad* p : {&pin.top, &pin.inner, &pin.bottom}) {
        EXPECT_EQ(p->shape, PadShape::ROUND);
        EXPECT_EQ(p->width, 60 * MIL_);
    }
    EXPECT_EQ(shape->pins[1].y, -100 * MIL_);
    EXPECT_EQ(shape->pins[1].angle, 90);
    EXPECT_EQ(shape->pins[2].x, -50 * MIL_);
    EXPECT_EQ(shape->pins[2].y, -100 * MIL_);
}

// The order of the entries matters. The top takes the C entry, 30 mil wide, although TB would also
// serve it; the P entry before it does not count for the top, or the width would be 20. The bottom
// takes TB, and its equal sides of 60 make it SQUARE and not RECT.
TEST_F(IvexConverterTest, EachPadComesFromTheFirstEntryForItsLayer) {
    const auto shape = ConvertOne(R"(PAD STACK S 0 {
RECT 1 40 20 0 0 P
RECT 1 50 30 0 0 C
RECT 1 60 60 0 0 TB
OVAL 1 70 20 0 0 I
}
BEGIN
PAD DEF 0 0 0 S A
END
)");
    ASSERT_EQ(shape->GetNumPins(), 1);
    const padstack& pin = shape->pins[0];
    EXPECT_EQ(pin.top.shape, PadShape::RECT);
    EXPECT_EQ(pin.top.width, 30 * MIL_);
    EXPECT_EQ(pin.bottom.shape, PadShape::SQUARE);
    EXPECT_EQ(pin.bottom.width, 60 * MIL_);
    // Without a hole the inner pad is not written, so it does not read back.
    EXPECT_EQ(pin.inner.shape, PadShape::NONE);
}

// The numbers after a MOUNTING shape are x, y, drill and pad size. The pins are named MH1, MH2 and
// so on in the order of their lines.
TEST_F(IvexConverterTest, MountingHolesBecomePinsAfterThePartsOwn) {
    const auto shape = ConvertOne(R"(PAD STACK S 0 {
RECT 1 40 20 0 0 T
}
BEGIN
PAD DEF 0 0 0 S 1
MOUNTING ROUND 100 0 40 50
MOUNTING SQUARE -100 0 40 100
MOUNTING EMPTY 0 200 120 0
END
)");
    ASSERT_EQ(shape->GetNumPins(), 4);
    // An inner size of 0 stands for no inner pad at all, so the loop below expects the shape NONE
    // for it.
    struct Hole {
        const char* name;
        Length x, y;
        PadShape shape;
        Length pad, inner;
    };
    // Both padded holes are drilled 40 mil. The round one has an inner pad as large as its outer
    // pad, 50, while the square one keeps a round inner pad of 60 under an outer pad of 100.
    const Hole holes[] = {
        {"MH1", 100 * MIL_, 0, PadShape::ROUND, 50 * MIL_, 50 * MIL_},
        {"MH2", -100 * MIL_, 0, PadShape::SQUARE, 100 * MIL_, 60 * MIL_},
        {"MH3", 0, -200 * MIL_, PadShape::NONE, 0, 0},
    };
    for (int i = 0; i < 3; ++i) {
        const Hole& h = holes[i];
        // Index 0 is the part's own pin, so the holes start at 1.
        const padstack& pin = shape->pins[i + 1];
        SCOPED_TRACE(h.name);
        EXPECT_EQ(pin.name, h.name);
        EXPECT_EQ(pin.x, h.x);
        EXPECT_EQ(pin.y, h.y);
        EXPECT_EQ(pin.top.shape, h.shape);
        EXPECT_EQ(pin.bottom.shape, h.shape);
        EXPECT_EQ(pin.top.width, h.pad);
        EXPECT_EQ(pin.inner.shape, h.inner ? PadShape::ROUND : PadShape::NONE);
        EXPECT_EQ(pin.inner.width, h.inner);
    }
    // The empty hole reaches half its drill beyond its centre.
    EXPECT_EQ(shape->sel_rect.bottom, -260 * MIL_ - 8 * MIL_);
    // The leftmost item is the square hole: its centre at -100 less half its pad of 100 gives -150
    // mil, before the margin of 8.
    EXPECT_EQ(shape->sel_rect.left, -150 * MIL_ - 8 * MIL_);
}

// The file gives the middle of a text and the converter moves it to the anchor. The length is
// taken as characters times height, so REF at height 50 is 3 * 50 = 150 long and moves by 75 to
// the left and 25 down. REF and VAL fill ref_text and value_text and are not added to the list of
// texts.
TEST_F(IvexConverterTest, TextsAreAnchoredAtTheirLowerLeftByAngle) {
    const auto shape = ConvertOne(R"(BEGIN
TEXT 0 0 0 - 50 - 8 REF
TEXT 10 20 90 - 40 - 0 VAL
TEXT 0 0 180 - 20 - 5 "AB"
TEXT 0 0 270 - 20 - 5 CD
TEXT 0 0 45 - 20 - 5 EF
TEXT 0 0 0 - 20 - 5 ""
END
)");
    EXPECT_EQ(shape->ref_text, (TextPlacement{50 * MIL_, -75 * MIL_, -25 * MIL_, 0, 8 * MIL_}));
    // 90 degrees: half the height to the left, half the length up; a width of 0 is 7 mil.
    EXPECT_EQ(shape->value_text,
              (TextPlacement{40 * MIL_, -10 * MIL_, -20 * MIL_ + 60 * MIL_, 90, 7 * MIL_}));
    // Six TEXT lines leave three texts: REF and VAL have places of their own, and the empty string
    // adds nothing.
    ASSERT_EQ(shape->texts->GetNumTexts(), 3u);
    struct Expected {
        const char* text;
        Length x, y;
        int angle;
    };
    // "AB" at height 20 is 40 long, so its half length is 20 and its half height 10. At 180
    // degrees both shifts change sign, at 270 they swap axes, and at 45, which is not a quarter
    // turn, the text is not moved. The quotes around AB are not part of the text.
    const Expected texts[] = {
        {"AB", 20 * MIL_, 10 * MIL_, 180},
        {"CD", 10 * MIL_, -20 * MIL_, 270},
        {"EF", 0, 0, 45},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const CText& t = shape->texts->GetText(i);
        SCOPED_TRACE(texts[i].text);
        EXPECT_EQ(t.m_str, texts[i].text);
        EXPECT_EQ(t.m_x, texts[i].x);
        EXPECT_EQ(t.m_y, texts[i].y);
        EXPECT_EQ(t.m_angle, texts[i].angle);
        EXPECT_EQ(t.m_font_size, 20 * MIL_);
        EXPECT_EQ(t.m_stroke_width, 5 * MIL_);
        EXPECT_EQ(t.m_layer, FOOTPRINT_TEXT_LAYER);
    }
}

// One box, one line, eight arcs and one circle make 11 outlines, in file order. The ARC line with
// code 9 is the twelfth and adds none.
TEST_F(IvexConverterTest, OutlinesKeepTheirCornersAndArcSenses) {
    const auto shape = ConvertOne(R"(BEGIN
OUTLINE BOX 0 0 100 50
OUTLINE LINE 0 0 10 20
OUTLINE ARC 0 0 10 1
OUTLINE ARC 0 0 10 2
OUTLINE ARC 0 0 10 3
OUTLINE ARC 0 0 10 4
OUTLINE ARC 0 0 10 5
OUTLINE ARC 0 0 10 6
OUTLINE ARC 0 0 10 7
OUTLINE ARC 0 0 10 8
OUTLINE ARC 0 0 300 9
OUTLINE CIRCLE 0 0 10
END
)");
    ASSERT_EQ(shape->outlines.size(), 11u);
    const CPolyLine& box = shape->outlines[0];
    ASSERT_EQ(box.CountCorners(), 4);
    EXPECT_TRUE(box.IsClosed());
    // Corner 2 lies diagonally across from corner 0, so it shows both sides of the box and the
    // sign change of y.
    EXPECT_EQ(box.GetCornerX(2), 100 * MIL_);
    EXPECT_EQ(box.GetCornerY(2), -50 * MIL_);
    EXPECT_FALSE(shape->outlines[1].IsClosed());
    EXPECT_EQ(shape->outlines[1].GetCornerY(1), -20 * MIL_);
    EXPECT_EQ(box.GetLineWidth(), 7 * MIL_);

    struct Arc {
        int x1, y1, x2, y2;
        SideStyle style;
    };
    // Ends in mils, with y already pointing up. Codes 5 to 8 cover the same quarters as 1 to 4 but
    // run backwards: code 1 goes clockwise from (0, 10) to (10, 0), and code 5 goes
    // counter-clockwise from (10, 0) to (0, 10).
    const Arc arcs[] = {
        {0, 10, 10, 0, SideStyle::ARC_CW},    {10, 0, 0, -10, SideStyle::ARC_CW},
        {0, -10, -10, 0, SideStyle::ARC_CW},  {-10, 0, 0, 10, SideStyle::ARC_CW},
        {10, 0, 0, 10, SideStyle::ARC_CCW},   {0, -10, 10, 0, SideStyle::ARC_CCW},
        {-10, 0, 0, -10, SideStyle::ARC_CCW}, {0, 10, -10, 0, SideStyle::ARC_CCW},
    };
    for (int code = 1; code <= 8; ++code) {
        // The box and the line take indices 0 and 1, so the arc of code 1 is at index 2.
        const CPolyLine& arc = shape->outlines[static_cast<std::size_t>(code + 1)];
        const Arc& a = arcs[code - 1];
        SCOPED_TRACE(code);
        ASSERT_EQ(arc.CountCorners(), 2);
        EXPECT_FALSE(arc.IsClosed());
        EXPECT_EQ(arc.GetCornerX(0), a.x1 * MIL_);
        EXPECT_EQ(arc.GetCornerY(0), a.y1 * MIL_);
        EXPECT_EQ(arc.GetCornerX(1), a.x2 * MIL_);
        EXPECT_EQ(arc.GetCornerY(1), a.y2 * MIL_);
        EXPECT_EQ(arc.GetSideStyle(0), a.style);
    }
    // The circle is stored as four quarter arcs in a closed outline, starting at the right and
    // running counter-clockwise, which puts corner 1 at the top.
    const CPolyLine& circle = shape->outlines[10];
    ASSERT_EQ(circle.CountCorners(), 4);
    EXPECT_TRUE(circle.IsClosed());
    EXPECT_EQ(circle.GetCornerX(0), 10 * MIL_);
    EXPECT_EQ(circle.GetCornerY(1), 10 * MIL_);
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(circle.GetSideStyle(side), SideStyle::ARC_CCW);
    // The arc of code 9 adds no outline, but its circle still counts in the extent.
    EXPECT_EQ(shape->sel_rect, (Rect{-308 * MIL_, 308 * MIL_, 308 * MIL_, -308 * MIL_}));

    // A circle counts in no extent: only the box does.
    const auto circled = ConvertOne(R"(BEGIN
OUTLINE CIRCLE 0 0 100
OUTLINE BOX 0 0 10 10
END
)");
    // The box spans 0 to 10 in x and 0 to -10 in y, so with 8 mil added the right side is 18 and
    // the bottom -18. A counted circle would have given 108 on each side.
    EXPECT_EQ(circled->sel_rect, (Rect{-8 * MIL_, 8 * MIL_, 18 * MIL_, -18 * MIL_}));
}

// The grip at (100, 50) is (100, -50) after y is turned over, and everything placed in the part
// moves by its negative. The pin at the origin lands on (-100, 50) mil, that is -2540000 and
// 1270000.
TEST_F(IvexConverterTest, TheGripBecomesTheOriginAndCommentsNameTheNextPartsSource) {
    const IvexFileResult result = Convert(R"(PAD STACK S 0 {
RECT 1 40 20 0 0 T
}
// Source "Maker's book"
// Manufacture : acme
BEGIN
NAME first
GRIP 100 50
PAD DEF 0 0 0 S 1
ADHESIVE DOT 10 10 5
TEXT 0 0 0 - 10 - 0 VAL
END
BEGIN
NAME second
PAD DEF 0 0 0 S 1
END
)");
    ASSERT_EQ(result.status, IvexFileStatus::Converted);
    EXPECT_EQ(result.conversion.parts_written, 2);
    const auto shapes = ReadBack();
    ASSERT_EQ(shapes.size(), 2u);
    const CShape& first = *shapes[0];
    // The value of the comment is taken in upper case and without the surrounding quotes; the
    // apostrophe inside stays.
    EXPECT_EQ(first.source, "MAKER'S BOOK");
    EXPECT_EQ(first.description, "ACME");
    EXPECT_EQ(first.pins[0].x, -2540000);
    EXPECT_EQ(first.pins[0].y, 1270000);
    ASSERT_EQ(first.adhesive_spots.size(), 1u);
    // The spot at (10, -10) less the grip at (100, -50) gives (-90, 40).
    EXPECT_EQ(first.adhesive_spots[0], (glue{GluePosition::Set, 5 * MIL_, -90 * MIL_, 40 * MIL_}));
    // The text first moves to its anchor at (-15, -5), half of 3 * 10 and half of 10, and then by
    // the grip: -15 - 100 = -115 and -5 + 50 = 45.
    EXPECT_EQ(first.value_text.x, -115 * MIL_);
    EXPECT_EQ(first.value_text.y, 45 * MIL_);

    // Source, description and grip belong to one part and must be cleared before the next, or this
    // pin would not be at 0.
    const CShape& second = *shapes[1];
    EXPECT_EQ(second.source, "");
    EXPECT_EQ(second.description, "");
    EXPECT_EQ(second.pins[0].x, 0);
    // The value text carries over, placed as the file placed it.
    EXPECT_EQ(second.value_text.x, -15 * MIL_);
    EXPECT_EQ(second.value_text.y, -5 * MIL_);
}

// Three degrees of failure are told apart. An unknown step costs its line, and GOOD1 is still
// written with one pin. A pad without a pin name costs its part, although the message speaks of
// aborting. An undefined stack ends the conversion, so NEVER is not even started.
TEST_F(IvexConverterTest, BadLinesAreReportedOneByOneAndTheGoodPartsConverted) {
    const IvexFileResult result = Convert(R"(PAD STACK S 0 {
RECT 1 40 20 0 0 T
}
BEGIN
NAME GOOD1
PAD DEF 0 0 0 S 1
PAD STEP Z+10 2
END
BEGIN
NAME NOPIN
PAD DEF 0 0 0 S 1
PAD DEF 0 0 0 S
END
BEGIN
NAME GOOD2
PAD DEF 0 0 0 S 1
END
BEGIN
NAME BADSTACK
PAD DEF 0 0 0 T 1
END
BEGIN
NAME NEVER
END
)");
    ASSERT_EQ(result.status, IvexFileStatus::Converted);
    EXPECT_TRUE(result.conversion.aborted);
    EXPECT_EQ(result.conversion.parts_written, 2);
    // Only NOPIN counts as dropped. BADSTACK, the part that ended the conversion, shows in the
    // aborted flag and not in this number.
    EXPECT_EQ(result.conversion.parts_dropped, 1);
    EXPECT_EQ(log.Text(), "Converting Ivex file " + input.string() +
                              "...\r\n"
                              "Line:5,  start converting part \"GOOD1\" \r\n"
                              "Line:7,    unknown pad step \"Z+10\", line skipped\r\n"
                              "Line:10,  start converting part \"NOPIN\" \r\n"
                              "Line:12,    illegal pin \"\", abort conversion\r\n"
                              "Line:15,  start converting part \"GOOD2\" \r\n"
                              "Line:19,  start converting part \"BADSTACK\" \r\n"
                              "Line:20,    undefined pad stack name\"T\", abort conversion\r\n"
                              "done\r\n");
    const auto shapes = ReadBack();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->name, "GOOD1");
    EXPECT_EQ(shapes[0]->GetNumPins(), 1);
    EXPECT_EQ(shapes[1]->name, "GOOD2");
}

TEST_F(IvexConverterTest, EveryAbortingLineKeepsThePartsBeforeIt) {
    struct Case {
        const char* name;
        const char* bad_line;
        std::string expected;
        /// A number that cannot be taken ends the conversion without "done".
        bool done;
    };
    // At 25400 nm a mil, 50000 mil is 1.27 m. In the arc case centre and radius are each 0.762 m
    // and pass alone, but their sum is 60000 mil, or 1524000000 nm, which is why that message
    // shows a computed length and not the text of the file.
    const Case cases[] = {
        {"unreadable number", "OUTLINE LINE 0 0 ABC 10",
         "Line:9, my_atof() unable to convert string \"ABC\" to double, abort conversion\r\n",
         false},
        {"unknown mounting shape", "MOUNTING OVAL 0 0 10 20",
         "Line:9,    unknown mounting hole shape\"OVAL\", abort conversion\r\n", true},
        {"length beyond a metre", "OUTLINE LINE 0 0 50000 10",
         "Line:9, length \"50000\" lies beyond 1 m, abort conversion\r\n", false},
        {"arc beyond a metre", "OUTLINE ARC 30000 0 30000 1",
         "Line:9, 1524000000 nm lies beyond 1 m, abort conversion\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        const IvexFileResult result = Convert(std::string(R"(PAD STACK S 0 {
RECT 1 40 20 0 0 T
}
BEGIN
PAD DEF 0 0 0 S 1
END
BEGIN
NAME BAD
)") + c.bad_line + "\nEND\n");
        EXPECT_EQ(result.status, IvexFileStatus::Converted);
        EXPECT_TRUE(result.conversion.aborted);
        EXPECT_EQ(result.conversion.parts_written, 1);
        // The leading line break makes the expected message start a log line, so text in front of
        // it would be noticed.
        EXPECT_TRUE(log.Text().ends_with("\r\n" + c.expected + (c.done ? "done\r\n" : "")))
            << log.Text();
        EXPECT_EQ(ReadBack().size(), 1u);
    }
}

// A BEGIN inside an open part closes that part as dropped and opens the next one; the end of the
// file does the same for the last. This is not an abort, so SECOND is still written.
TEST_F(IvexConverterTest, APartWithoutEndIsNamedAndDroppedNotMerged) {
    const IvexFileResult result = Convert(R"(PAD STACK S 0 {
RECT 1 40 20 0 0 T
}
BEGIN
NAME FIRST
PAD DEF 0 0 0 S 1
BEGIN
NAME SECOND
PAD DEF 0 0 0 S 1
PAD STEP X+100 2
END
BEGIN
PAD DEF 0 0 0 S 1
)");
    EXPECT_EQ(result.status, IvexFileStatus::Converted);
    EXPECT_FALSE(result.conversion.aborted);
    EXPECT_EQ(result.conversion.parts_found, 3);
    EXPECT_EQ(result.conversion.parts_written, 1);
    EXPECT_EQ(result.conversion.parts_dropped, 2);
    EXPECT_EQ(log.Text(), "Converting Ivex file " + input.string() +
                              "...\r\n"
                              "Line:5,  start converting part \"FIRST\" \r\n"
                              "Line:7,    part \"FIRST\" has no END, part dropped\r\n"
                              "Line:8,  start converting part \"SECOND\" \r\n"
                              "Line:13,    part \"\" has no END, part dropped\r\n"
                              "done\r\n");
    const auto shapes = ReadBack();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->name, "SECOND");
    // SECOND has its PAD DEF and its step. A third pin would mean that the one from FIRST had
    // leaked in.
    EXPECT_EQ(shapes[0]->GetNumPins(), 2);
}

// The message tells a file without any part from one whose parts were all dropped. In both cases
// the existing output has to keep its bytes.
TEST_F(IvexConverterTest, AFileOfNoPartIsSaidSoAndLeavesTheOutputAsItWas) {
    struct Case {
        const char* name;
        const char* ivex;
        std::string message;
    };
    const std::string unwritten = "\nThe output file " + output.string() + " is not written";
    const Case cases[] = {
        {"empty", "", "No part found in input file " + input.string() + unwritten},
        {"pad stacks only", "PAD STACK S 0 {\nRECT 1 40 20 0 0 T\n}\n",
         "No part found in input file " + input.string() + unwritten},
        {"not an Ivex file", "\x89PNG\r\n\x1a\n",
         "No part found in input file " + input.string() + unwritten},
        {"its only part dropped", "PAD STACK S 0 {\nRECT 1 40 20 0 0 T\n}\nBEGIN\nNAME A\n",
         "No part of input file " + input.string() + " could be converted" + unwritten},
    };
    WriteBytes(output, "old library\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first three cases expect the same message, so without this the search below could
        // find the one logged for an earlier case.
        log.Clear();
        const IvexFileResult result = Convert(c.ivex);
        EXPECT_EQ(result.status, IvexFileStatus::NoPartConverted);
        EXPECT_EQ(result.message, c.message);
        EXPECT_NE(log.Text().find(c.message + "\r\n"), std::string::npos) << log.Text();
        EXPECT_EQ(ReadBytes(output), "old library\r\n");
    }
}

// The stack name in the message is empty because no PAD DEF has been met so far, in this part or
// an earlier one. The part EMPTY, which has neither pads nor outlines, is written all the same.
TEST_F(IvexConverterTest, APadStepBeforeAnyPadDefEndsTheConversion) {
    const IvexFileResult result = Convert(R"(PAD STACK S 0 {
RECT 1 40 20 0 0 T
}
BEGIN
NAME EMPTY
END
BEGIN
NAME STEPS
PAD STEP X+10 1
END
)");
    EXPECT_TRUE(result.conversion.aborted);
    EXPECT_EQ(result.conversion.parts_written, 1);
    EXPECT_NE(log.Text().find("Line:9,    undefined pad stack name\"\", abort conversion\r\n"),
              std::string::npos)
        << log.Text();
    const auto shapes = ReadBack();
    ASSERT_EQ(shapes.size(), 1u);
    // A part with nothing in it is a point at the origin, widened by 8 mil.
    EXPECT_EQ(shapes[0]->sel_rect, (Rect{-8 * MIL_, 8 * MIL_, 8 * MIL_, -8 * MIL_}));
}

// The stack in use outlives both the part and its own definition. The first step of the second
// part still has the old 20 mil pad, although S has been defined again by then; only the next PAD
// DEF S picks up the new one of 60.
TEST_F(IvexConverterTest, StepsKeepTheStackOfTheLastPadDefAfterItsNameIsTakenAgain) {
    const IvexFileResult result = Convert(R"(PAD STACK S 0 {
RECT 1 40 20 0 0 T
}
BEGIN
PAD DEF 0 0 0 S 1
END
PAD STACK S 0 {
RECT 1 80 60 0 0 T
}
BEGIN
PAD STEP X+100 1
PAD DEF 0 0 0 S 2
PAD STEP Y-10 3
END
)");
    EXPECT_EQ(result.conversion.parts_written, 2);
    const auto shapes = ReadBack();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->pins[0].top.width, 20 * MIL_);
    ASSERT_EQ(shapes[1]->GetNumPins(), 3);
    EXPECT_EQ(shapes[1]->pins[0].x, 100 * MIL_);
    EXPECT_EQ(shapes[1]->pins[0].top.width, 20 * MIL_);
    EXPECT_EQ(shapes[1]->pins[1].top.width, 60 * MIL_);
    EXPECT_EQ(shapes[1]->pins[2].top.width, 60 * MIL_);
    // Y-10 comes out as +10 because y changes sign.
    EXPECT_EQ(shapes[1]->pins[2].y, 10 * MIL_);
}

// Units apply from their line on and each number is converted as it is read: 1000 micron is
// 1000000 nm, and after the switch to nm the step adds only 500. The unknown unit changes nothing,
// so the PAD DEF after it is still in microns.
TEST_F(IvexConverterTest, UnitsAndUpperCaseApplyToTheWholeLine) {
    const auto shape = ConvertOne("units micron\n"
                                  "pad stack s 0 {\n"
                                  "rect 1 1000 500 0 0 t\n"
                                  "}\n"
                                  "units nonsense\n"
                                  "begin\n"
                                  "name caf\xE9_\xF7\n" // ISO 8859-1 on disk
                                  "pad def 1000 0 0 s a1\n"
                                  "units nm\n"
                                  "pad step x+500 a2\n"
                                  "end\n");
    // The byte E9 becomes the capital C9, written as C3 89 in UTF-8. F7 is the division sign,
    // which sits among the small letters of ISO 8859-1 but has no capital, so it has to stay F7,
    // or C3 B7.
    EXPECT_EQ(shape->name, "CAF\xC3\x89_\xC3\xB7");
    ASSERT_EQ(shape->GetNumPins(), 2);
    EXPECT_EQ(shape->pins[0].name, "A1");
    EXPECT_EQ(shape->pins[0].x, 1000000);
    EXPECT_EQ(shape->pins[0].top.width, 500000);
    EXPECT_EQ(shape->pins[1].x, 1000500);
}

// Comparing path texts would not be enough here: the list holds a detour through another folder, a
// symbolic link and a hard link, which all lead to the same file. Opening any of them for output
// would destroy the input.
TEST_F(IvexConverterTest, TheOutputMayNotBeTheInputUnderAnyName) {
    WriteBytes(input, R0805);
    fs::create_directory(folder / "sub");
    fs::create_symlink(input, folder / "link.mod");
    fs::create_hard_link(input, folder / "hard.mod");
    for (const fs::path& same :
         {input, folder / "sub" / ".." / "parts.mod", folder / "link.mod", folder / "hard.mod"}) {
        SCOPED_TRACE(same.string());
        const IvexFileResult result = ConvertIvexFile(input, same, log, prompter);
        EXPECT_EQ(result.status, IvexFileStatus::OutputIsInput);
        EXPECT_EQ(result.message,
                  "Unable to open output file " + same.string() + ": it is the input file");
    }
    EXPECT_EQ(ReadBytes(input), R0805);
    // The refusal comes before the first log line, so even the "Converting" line is absent.
    EXPECT_EQ(log.Text(), "");
}

TEST_F(IvexConverterTest, FilesThatCannotBeOpenedAreRefusedBeforeAnythingIsWritten) {
    EXPECT_EQ(ConvertIvexFile(folder / "missing.mod", output, log, prompter).message,
              "Unable to open input file " + (folder / "missing.mod").string());
    WriteBytes(input, R0805);
    // An empty path, a path that is a folder, and a file in a folder that does not exist.
    for (const fs::path& bad : {fs::path{}, folder.Path(), folder / "no" / "x.cvl"}) {
        const IvexFileResult result = ConvertIvexFile(input, bad, log, prompter);
        EXPECT_EQ(result.status, IvexFileStatus::CannotWriteOutput);
        EXPECT_EQ(result.message, "Unable to open output file " + bad.string());
    }
    EXPECT_EQ(log.Text(), "");
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(IvexConverterTest, AConversionReplacesAnOldLibraryWhole) {
    WriteBytes(output, "old library\r\n");
    Convert(R0805);
    const std::string first = ReadBytes(output);
    EXPECT_TRUE(first.starts_with("name: \"R0805\"\r\n")) << first;
    // The old content had no "name:" line, so this count alone would not reveal leftovers of it;
    // the check of the first bytes above does that for the start of the file.
    EXPECT_EQ(ReadBack().size(), 1u);
    // Only the library is in the folder: nothing was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

} // namespace
