/*
 * Checks the [texts] section of a project file, both written and read. Texts saved from the board
 * are compared byte for byte with the expected file and then loaded into a second list. Other
 * tests write the file by hand to cover units, the layer map, bad lines and a section that is not
 * there. Bad content ends in a CorvaneError, while a section that is not found is reported through
 * the prompter.
 */
#include "model/texts/TextList.h"

#include "model/texts/TestFont.h"

#include "foundation/display/DisplayList.h"
#include "platform/Error.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>

namespace {

using ::testing::HasSubstr;

// Maps each layer number from 0 to 31 to itself, so the layers in the file arrive unchanged.
std::array<int, 32> IdentityMap() {
    std::array<int, 32> map{};
    std::iota(map.begin(), map.end(), 0);
    return map;
}

// The path is put together in the constructor body, after the folder exists. The folder is
// declared first, so it outlives everything that uses the file.
class TextsSection : public ::testing::Test {
protected:
    TextsSection() { path = folder / "texts.cvp"; }

    /// Writes the bytes as they stand on disk.
    void WriteFile(std::string_view bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
    // Read in binary so that the \r\n line ends can be compared. A file that cannot be opened
    // gives an empty string.
    std::string ReadFile() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    /// Reads the file into `into` with the identity layer map.
    void Load(CTextList& into) {
        // A new reader for each call, so the search for the section starts at the top of the file.
        TextFileReader reader(path);
        into.LoadTextsSection(reader, IdentityMap(), prompter);
    }

    TempFolder folder;
    std::filesystem::path path;
    TestFont test_font;
    CDisplayList dlist{2540};
    CTextList board{&dlist, test_font.font.get()};
    ScriptedPrompter prompter;
};

TEST_F(TextsSection, RoundTripKeepsEveryValueButTheGuid) {
    board.AddText(100000, -200000, 90, true, true, 12, 1270000, 203200, "A B  C");
    board.AddText(0, 0, 0, false, false, 7, 22000, 2000, "");
    board.AddText(-5, 7, 270, false, true, 29, 1, 0, "Gr\xC3\xB6\xC3\x9F\x65 \xC2\xB5m \xC3\xA9");
    {
        // The scope ends the writer before the file is read back.
        TextFileWriter writer(path);
        board.SaveTextsSection(writer);
        // The section does not write its own end, and a reader that meets the end of the file
        // instead of a next section fails.
        writer.Write("[end]\n");
        writer.Commit();
    }
    // After the string come x, y, layer, angle, mirror, font size, stroke width and negative flag,
    // which is not the argument order of AddText. The strings are UTF-8 in memory and ISO 8859-1
    // on disk, so the two bytes C3 B6 become the single byte F6.
    EXPECT_EQ(ReadFile(), "[texts]\r\n\r\n"
                          "text: \"A B  C\" 100000 -200000 12 90 1 1270000 203200 1\r\n\r\n"
                          "text: \"\" 0 0 7 0 0 22000 2000 0\r\n\r\n"
                          "text: \"Gr\xF6\xDF\x65 \xB5m \xE9\" -5 7 29 270 0 1 0 1\r\n\r\n"
                          "[end]\r\n");

    CTextList read(&dlist, test_font.font.get());
    Load(read);
    EXPECT_EQ(read, board);
    EXPECT_NE(read.GetText(0).m_guid, board.GetText(0).m_guid);
    EXPECT_FALSE(read.GetText(0).Strokes().empty()); // read texts are drawn
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(TextsSection, ReaderTakesOldLinesUnitsAndTheLayerMap) {
    WriteFile("[options]\r\nx: 1\r\n[texts]\r\n\r\n"
              "// a comment, and a line of another kind, are skipped\r\n"
              "other: 1 2\r\n"
              "text: \"R\" 10MIL 1MM 7 0 0 50MIL 5MIL\r\n"
              "text: \"S\" 1 2 8 180 1 3 4 1\r\n"
              "[end]\r\n");
    auto map = IdentityMap();
    // Swapping two layers shows that the map is applied exactly once: 7 becomes 8, and a second
    // pass would turn it back into 7.
    map[7] = 8;
    map[8] = 7;
    TextFileReader reader(path);
    board.LoadTextsSection(reader, map, prompter);
    ASSERT_EQ(board.GetNumTexts(), 2u);
    const CText& r = board.GetText(0);
    EXPECT_EQ(r.m_str, "R");
    // A MIL is 25400 nm, so 10MIL is 254000 and 50MIL is 1270000. A MM is 1000000 nm.
    EXPECT_EQ(r.m_x, 254000);
    EXPECT_EQ(r.m_y, 1000000);
    EXPECT_EQ(r.m_layer, 8);
    EXPECT_EQ(r.m_font_size, 1270000);
    EXPECT_EQ(r.m_stroke_width, 127000);
    EXPECT_FALSE(r.m_negative); // a line without the negative flag
    const CText& s = board.GetText(1);
    EXPECT_EQ(s.m_layer, 7);
    EXPECT_EQ(s.m_angle, 180);
    EXPECT_TRUE(s.m_mirror);
    EXPECT_TRUE(s.m_negative);
}

TEST_F(TextsSection, BadTextIsRefusedNamingTheLineAndKeepsWhatWasRead) {
    // Stands before the bad line in each file, to show that texts read before the error stay in
    // the list.
    const std::string good = "text: \"ok\" 1 2 7 0 0 3 4 0\r\n";
    struct Case {
        std::string line;
        std::vector<std::string> message_parts;
    };
    // The string counts as one of the 8 values, so "short" with its six numbers has 7. The
    // negative flag would be the ninth and may be left out. Layers run from 0 to 31, which makes
    // 32 and -1 the nearest bad ones.
    const Case cases[] = {
        {"text: \"short\" 1 2 7 0 0 3\r\n", {"fewer than 8 values", "text: \"short\" 1 2 7 0 0 3"}},
        {"text: \"high\" 1 2 32 0 0 3 4\r\n", {"layer 32 out of range", "text: \"high\""}},
        {"text: \"low\" 1 2 -1 0 0 3 4\r\n", {"layer -1 out of range", "text: \"low\""}},
        {"text: \"half\" 1 0.5 7 0 0 3 4\r\n", {"0.5"}},
        {"", {"unexpected EOF in project file"}},
        // A huge line is quoted by its start only.
        {"text: \"" + std::string(1 << 20, 'w') + "\" 1 2 7\r\n",
         {"fewer than 8 values", "text: \"www", "w...\n"}},
        {"text: \"" + std::string(1 << 20, 'w') + "\" 1 2 32 0 0 3 4\r\n",
         {"layer 32 out of range", "text: \"www", "w...\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The case with an empty line leaves out [end] as well, so the file stops right after the
        // good text.
        WriteFile("[texts]\r\n\r\n" + good + c.line + (c.line.empty() ? "" : "[end]\r\n"));
        CTextList read;
        try {
            Load(read);
            ADD_FAILURE() << "no error";
        } catch (const CorvaneError& error) {
            for (const std::string& part : c.message_parts)
                EXPECT_THAT(error.what(), HasSubstr(part));
            // The limit holds for the lines of more than a million characters too, as they are cut
            // before they are quoted.
            EXPECT_LT(std::string_view(error.what()).size(), 300u);
        }
        ASSERT_EQ(read.GetNumTexts(), 1u);
        EXPECT_EQ(read.GetText(0).m_str, "ok");
    }
}

TEST_F(TextsSection, MissingSectionIsToldAndReadsNothing) {
    WriteFile("[options]\r\n[end]\r\n");
    Load(board);
    EXPECT_EQ(board.GetNumTexts(), 0u);
    // Exactly one message, and Load returns normally instead of throwing.
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"Unable to find [texts] section in file"});
}

TEST_F(TextsSection, TextWithAQuoteFailsTheWriteAndWritesNothing) {
    // A legal text goes first, so a writer that checked each text only on reaching it would
    // already have put this one out.
    board.AddText(0, 0, 0, false, false, 7, 1, 1, "fine");
    board.AddText(0, 0, 0, false, false, 7, 1, 1, "5\" disk");
    TextFileWriter writer(path);
    try {
        board.SaveTextsSection(writer);
        ADD_FAILURE() << "no error";
    } catch (const CorvaneError& error) {
        EXPECT_THAT(error.what(), HasSubstr("5\" disk"));
    }
    // Committed in spite of the error, to show that the writer had been given nothing, not even
    // the section heading.
    writer.Commit();
    EXPECT_EQ(ReadFile(), "");
}

} // namespace
