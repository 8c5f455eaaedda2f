/*
 * Saves the parts of one list to a project file and loads them into another, and feeds the reader
 * files written by hand. The round trip compares both the exact bytes and the parts read back. The
 * other tests cover shortened or unusual lines, text that makes the reader throw, a section that
 * is absent, and parts the writer will not save. Both lists share one footprint cache, and the
 * file is removed after each test.
 */
#include "model/parts/PartList.h"

#include "model/footprints/Shape.h"
#include "platform/Error.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using ::testing::HasSubstr;

FootprintCache TwoPinCache() {
    FootprintCache cache;
    auto fp = std::make_unique<CShape>();
    fp->name = "FP";
    // A part given no text settings of its own takes these: U3 below is saved as "50000 5000 0 0
    // 100000 1", which is size, width, angle, x, y and whether it is shown.
    fp->ref_text = {50000, 0, 100000, 0, 5000};
    fp->value_text = {40000, 0, -100000, 0, 4000};
    fp->pins.resize(2);
    fp->pins[0].name = "1";
    fp->pins[1].name = "2";
    cache.emplace("FP", std::move(fp));
    return cache;
}

class PartsSection : public ::testing::Test {
protected:
    PartsSection() {
        // Named after the running test, so that tests running side by side do not write to the
        // same file.
        path =
            std::filesystem::temp_directory_path() /
            ("corvane-parts-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".cvp");
        // One cache for both lists lets ExpectSamePart compare footprints by pointer.
        board.SetFootprintCache(&cache);
        read.SetFootprintCache(&cache);
    }
    ~PartsSection() override { std::filesystem::remove(path); }

    void WriteFile(std::string_view bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
    std::string ReadFile() const {
        // Binary mode keeps the "\r\n" line ends and the single-byte letters as they stand on
        // disk.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    /// Saves the board's parts followed by "[end]"; false when the writer refused.
    bool Save() {
        TextFileWriter writer(path);
        // Leaving before Commit means that a refused save puts no file at `path`, which the last
        // test checks.
        if (!board.SavePartsSection(writer))
            return false;
        // The writer turns "\n" into "\r\n", as the expected bytes of the round trip show.
        writer.Write("[end]\n");
        writer.Commit();
        return true;
    }
    /// Loads the file into `read` and returns the line that follows the section.
    std::optional<std::string> Load() {
        TextFileReader reader(path);
        read.LoadPartsSection(reader);
        // Loading must leave the header of the next section unread; at the end of the file this
        // gives nullopt.
        return reader.ReadLine();
    }
    const CShape* Fp() const { return cache.at("FP").get(); }

    std::filesystem::path path;
    // Cache and prompter are declared ahead of the lists that are handed them, so they are
    // destroyed after them.
    FootprintCache cache = TwoPinCache();
    ScriptedPrompter prompter;
    CPartList board{nullptr, nullptr, prompter};
    CPartList read{nullptr, nullptr, prompter};
};

/// Everything the section keeps of a part.
void ExpectSamePart(const cpart& a, const cpart& b) {
    // `a` is the part read back and `b` the saved one; swapping them would break the check of the
    // value text, which asks `b` whether a value was there to save.
    SCOPED_TRACE(a.ref_des);
    EXPECT_EQ(a.ref_des, b.ref_des);
    EXPECT_EQ(a.package, b.package);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.shape, b.shape);
    EXPECT_EQ(a.m_arrPartPins.size(), b.m_arrPartPins.size());
    EXPECT_EQ(a.m_ref, b.m_ref);
    // Without a value its text placement is not kept.
    EXPECT_EQ(a.m_value, b.value.empty() ? PartText{} : b.m_value);
    EXPECT_EQ(Point(a.x, a.y), Point(b.x, b.y));
    EXPECT_EQ(a.side, b.side);
    EXPECT_EQ(a.angle, b.angle);
    EXPECT_EQ(a.glued, b.glued);
}

TEST_F(PartsSection, RoundTripWithBlanksAndLatin1Letters) {
    // Texts are UTF-8 in memory and one byte per letter in the file: C3 A4 is written as E4.
    cpart& r1 = *board.AddPart(Fp(), "R 1 \xC3\xA4", "0805", 100000, -200000, 1, 450, true, false);
    // The literal is split before "F" because F is a hex digit and would be taken into the \xB5
    // escape.
    board.SetValue(r1,
                   "4.7 \xC2\xB5"
                   "F",
                   100, -200, 270, 30000, 3000, true);
    board.ResizeRefText(r1, 40000, 4000, false);
    // C2 covers the short forms: without a footprint and with a value text of size 0, its ref_text
    // and shape lines stay blank and no numbers follow the value.
    cpart& c2 = *board.AddPart(nullptr, "C2", "", 5, 6, 0, 0, true, false);
    board.SetValue(c2,
                   "Gr\xC3\xB6\xC3\x9F"
                   "e",
                   0, 0, 0, 0, 0, false);
    // U3 has no value, so its value line is left out, whereas an empty package, as in C2, still
    // gets a line.
    board.AddPart(Fp(), "U3", "SO 8", -7, 8, 0, 270, true, true);
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadFile(), "[parts]\r\n\r\n"
                          "part: R 1 \xE4\r\n"
                          "  ref_text: 40000 4000 0 0 100000 0\r\n"
                          "  package: \"0805\"\r\n"
                          "  value: \"4.7 \xB5"
                          "F\" 30000 3000 270 100 -200 1\r\n"
                          "  shape: \"FP\"\r\n"
                          "  pos: 100000 -200000 1 90 0\r\n\r\n"
                          "part: C2\r\n"
                          "  ref_text: \r\n"
                          "  package: \"\"\r\n"
                          "  value: \"Gr\xF6\xDF"
                          "e\"\r\n"
                          "  shape: \r\n"
                          "  pos: 5 6 0 0 0\r\n\r\n"
                          "part: U3\r\n"
                          "  ref_text: 50000 5000 0 0 100000 1\r\n"
                          "  package: \"SO 8\"\r\n"
                          "  shape: \"FP\"\r\n"
                          "  pos: -7 8 0 270 1\r\n\r\n"
                          "[end]\r\n");

    EXPECT_EQ(Load(), "[end]");
    ASSERT_EQ(read.GetNumParts(), 3);
    r1.angle = 90; // written as a whole turn less
    // The two lists are walked in step, so the order of the parts has to survive as well.
    auto part = read.Parts().begin();
    for (const cpart& expected : board.Parts())
        ExpectSamePart(*part++, expected);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(PartsSection, ReaderTakesWhatTheWriterLeavesOut) {
    const std::string long_ref(50, 'L');
    // The reader has to skip the section ahead, pass over an unknown key and a repeated header,
    // and take "ref:" for "part:".
    WriteFile("[options]\r\n[parts]\r\n\r\n"
              "part:   R  5  \r\n"
              "  shape: \"MISSING\"\r\n"
              "  value: \"V\"\r\n"
              "  pos: 1MIL 2MM 1 180 1\r\n"
              "  other: 1 2 3\r\n"
              "[parts]\r\n"
              "ref:" +
              long_ref +
              "\r\n"
              "  ref_text: 100 10 90 1 2\r\n"
              "  shape: \"FP\"\r\n"
              "  pos: 1 2\r\n"
              "[nets]\r\n");
    EXPECT_EQ(Load(), "[nets]");
    ASSERT_EQ(read.GetNumParts(), 2);
    // Blanks around the name are dropped, those inside it are kept.
    const cpart& missing = *read.FindPart("R  5");
    // A footprint name that the cache lacks costs the part its shape and pins, but not its other
    // fields.
    EXPECT_EQ(missing.shape, nullptr);
    EXPECT_TRUE(missing.m_arrPartPins.empty());
    EXPECT_EQ(missing.value, "V");
    // A value line without numbers leaves the value text hidden.
    EXPECT_FALSE(missing.m_value.visible);
    // Numbers may carry units and end up in nanometres: 1MIL is 25400 and 2MM is 2000000.
    EXPECT_EQ(Point(missing.x, missing.y), Point(25400, 2000000));
    EXPECT_EQ(missing.angle, 180);
    EXPECT_TRUE(missing.glued);
    // The reader cuts a reference to 39 characters, so the 50 letters are found under the first
    // 39.
    const cpart* cut = read.FindPart(long_ref.substr(0, 39));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->shape, Fp());
    EXPECT_EQ(cut->m_arrPartPins.size(), 2u);
    // "100 10 90 1 2" is size 100, width 10, angle 90 and the offset (1, 2); with the sixth number
    // left out the text is shown.
    EXPECT_EQ(cut->m_ref, (PartText{true, 1, 2, 90, 100, 10}));
    EXPECT_EQ(cut->value, "");
    EXPECT_EQ(cut->m_value, PartText{});
    EXPECT_EQ(Point(cut->x, cut->y), Point(0, 0)); // a short pos line gives 0
}

TEST_F(PartsSection, BadTextEndsTheSectionWithoutAHalfReadPart) {
    // Each file holds a complete part A ahead of the failing B. The last number consists of digits
    // only, but 99999999999 is above 2147483647, the largest 32-bit int.
    struct {
        const char* what;
        std::string file;
        const char* message;
    } const cases[] = {
        {"no following section", "[parts]\r\n\r\npart: A\r\n  pos: 1 2 0 0 0\r\n\r\npart: B\r\n",
         "unexpected EOF in project file"},
        {"bad number", "[parts]\r\npart: A\r\n\r\npart: B\r\n  pos: 1 0.5 0 0 0\r\n[end]\r\n",
         "bad line in [parts] section: \"pos: 1 0.5 0 0 0\"\r\n"
         "my_atoi() unable to convert string \"0.5\" to int"},
        {"bad text number",
         "[parts]\r\npart: A\r\npart: B\r\n  ref_text: 1 2 3 4 5 99999999999\r\n[end]\r\n",
         "\"ref_text: 1 2 3 4 5 99999999999\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share `read`, so parts of the case before would spoil the count.
        read.RemoveAllParts();
        WriteFile(c.file);
        try {
            Load();
            ADD_FAILURE() << "no error";
        } catch (const CorvaneError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
        // The record before the bad one stays, the bad one leaves nothing behind.
        ASSERT_EQ(read.GetNumParts(), 1);
        EXPECT_EQ(read.GetFirstPart()->ref_des, "A");
    }
}

TEST_F(PartsSection, MissingSectionIsToldAndReadsNothing) {
    WriteFile("[nets]\r\npart: A\r\n[end]\r\n");
    // A missing header does not throw, unlike a bad line: the search runs to the end of the file,
    // the user gets a message, and no line is left to return.
    EXPECT_EQ(Load(), std::nullopt);
    EXPECT_EQ(read.GetNumParts(), 0);
    EXPECT_THAT(prompter.messages,
                ::testing::ElementsAre("Unable to find [parts] section in file"));
}

TEST_F(PartsSection, WriterRefusesTextsThatWouldNotReadBack) {
    // A quote inside a text would end it early when read back, and a line break would split its
    // line in two.
    struct {
        const char* ref;
        const char* package;
        const char* value;
    } const cases[] = {
        {"R\"1", "P", "V"},        {"R1", "P\"Q", "V"},         {"R1", "P", "2\" long"},
        {"R1", "P", "two\nlines"}, {"R1", "P", "10 k\xCE\xA9"}, // no such letter in the file's
                                                                // encoding
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref + std::string(" ") + c.package + " " + c.value);
        board.RemoveAllParts();
        // A file left by an earlier case would make the check for its absence meaningless.
        std::filesystem::remove(path);
        cpart& part = *board.AddPart(Fp(), c.ref, c.package, 0, 0, 0, 0, true, false);
        board.SetValue(part, c.value, 0, 0, 0, 0, 0, false);
        EXPECT_FALSE(Save());
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

} // namespace
