/*
 * Checks how CStrokeFont reads its glyph and translation files, finds the glyph for a character
 * code and font number, and turns that glyph's points into strokes with a bounding box.
 * StrokeFontTest writes hand-made bytes into a temporary folder, and Load then builds a font from
 * whatever the test has put there, so every Write has to come before the Load that should see it.
 * The walk test needs no files and steps through a glyph's points directly. The ConvertedFont
 * tests share one font loaded from the program folder and only query it.
 */
#include "foundation/font/StrokeFont.h"

#include "foundation/font/StrokeFontFormat.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <bit>
#include <fstream>

namespace {

namespace layout = stroke_font_format;

constexpr double P = layout::kPenUpX; // a pen-up marker's x

/// Little-endian bytes of the font files, built by hand so that each test says what it holds.
struct Bytes {
    std::string data;

    // The parameter is 64 bits wide so that -2 and 0xFFFFFFFF can both be passed as they are; only
    // the low four bytes are kept. I32(258) appends 02 01 00 00 and I32(-2) appends FE FF FF FF.
    // Returning the object lets a test chain the fields in file order.
    Bytes& I32(std::int64_t value) {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return *this;
    }
    // Shifts the bit pattern rather than the number, so the stored value is exact. Double(1) has
    // the bits 0x3FF0000000000000 and appends six zero bytes, then F0 and 3F.
    Bytes& Double(double value) {
        auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            data.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        return *this;
    }
    // A record is the point count followed by an x and a y for each point, 4 + 16 * n bytes, so
    // four points take 68. The count written here matches the points; a test that wants a wrong
    // count writes it with I32 instead.
    Bytes& Glyph(const std::vector<PointD>& points) {
        I32(static_cast<std::int64_t>(points.size()));
        for (const PointD& p : points)
            Double(p.x).Double(p.y);
        return *this;
    }
};

// The position of a glyph in the outer vector is the index by which a TranslationFile entry names
// it.
Bytes GlyphFile(const std::vector<std::vector<PointD>>& glyphs) {
    Bytes bytes;
    bytes.I32(static_cast<std::int64_t>(glyphs.size()));
    for (const auto& glyph : glyphs)
        bytes.Glyph(glyph);
    return bytes;
}

/// A translation file mapping the given (font, code) pairs to glyph indices.
Bytes TranslationFile(const std::vector<std::tuple<int, int, int>>& entries) {
    // Pairs that are not listed stay at kNoGlyph, so a test names only the characters it uses and
    // the file still has its full length. If a pair is listed twice, the later glyph wins.
    std::vector<int> table(layout::kFontCount * layout::kCodeCount, layout::kNoGlyph);
    for (auto [font, code, glyph] : entries)
        table[layout::TranslationEntry(font, code)] = glyph;
    Bytes bytes;
    for (int value : table)
        bytes.I32(value);
    return bytes;
}

// GoogleTest makes a new fixture for each test, so each one starts with an empty folder and a
// prompter without messages.
class StrokeFontTest : public ::testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // following Load sees all of it. Binary mode keeps a 0x0A byte from becoming two bytes on
    // Windows. Writing a name again replaces the old content, which the loop over damaged files
    // depends on.
    void Write(const char* name, const std::string& data) {
        std::ofstream(std::filesystem::path(folder.path().toStdString()) / name, std::ios::binary)
            << data;
    }
    void WriteFont(const Bytes& glyphs, const Bytes& translation) {
        Write(layout::kGlyphFileName, glyphs.data);
        Write(layout::kTranslationFileName, translation.data);
    }
    // The prompter is shared by all fonts a test loads, so messages pile up until the test clears
    // them.
    CStrokeFont Load() { return CStrokeFont(folder.path().toStdString(), prompter); }

    QTemporaryDir folder;
    ScriptedPrompter prompter;
};

// Carries one index through the whole walk and records the kind of each step. End stops the loop
// without being recorded, so a glyph with nothing to walk gives an empty list.
std::vector<GlyphStep> Walk(const SMCharacter& glyph) {
    std::vector<GlyphStep> steps;
    int index = 0;
    for (GlyphPoint p = glyph.GetFirstPoint(index); p.step != GlyphStep::End;
         p = glyph.GetNextPoint(index))
        steps.push_back(p.step);
    return steps;
}

TEST(SMCharacterWalk, PenUpMarkersStartNewPolylines) {
    using enum GlyphStep;
    struct Case {
        const char* name;
        std::vector<PointD> points;
        std::vector<GlyphStep> steps;
    };
    // The first point holds the margins and is never walked, hence no steps for "margins only". In
    // "two polylines" (0, 0) is a move and (1, 0) a stroke; the marker gives no step of its own
    // but turns (2, 2) into a move, (3, 3) is a stroke again, and the last marker ends the walk.
    // "one move" shows that the walk also ends without a closing marker.
    const Case cases[] = {
        {"empty", {}, {}},
        {"margins only", {{-5, 5}}, {}},
        {"one move", {{-5, 5}, {1, 1}}, {Move}},
        {"polyline", {{-5, 5}, {0, 0}, {1, 0}, {1, 1}, {P, P}}, {Move, Stroke, Stroke}},
        {"two polylines",
         {{-5, 5}, {0, 0}, {1, 0}, {P, 0}, {2, 2}, {3, 3}, {P, P}},
         {Move, Stroke, Move, Stroke}},
        // A marker just before the last point makes that point a move, and the walk ends there.
        {"marker at n-2", {{-5, 5}, {0, 0}, {1, 0}, {P, 0}, {7, 7}}, {Move, Stroke, Move}},
        {"marker last", {{-5, 5}, {0, 0}, {1, 0}, {P, 0}}, {Move, Stroke}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walk(SMCharacter(c.points)), c.steps) << c.name;
}

TEST_F(StrokeFontTest, StrokesHaveYUpwardAndTheBoxOfEveryWalkedPoint) {
    WriteFont(GlyphFile({
                  {{-9, 9}, {0, -12}, {4, 9}, {P, 0}, {-3, 2}, {3, 2}, {P, P}},
                  {{-4, 4}, {-4, 9}, {P, 0}, {4, 9}, {P, P}}, // moves only, like a blank
                  {{-5, 5}, {0, 0}, {1, 0}, {P, 0}, {6, -6}}, // marker at n-2
              }),
              TranslationFile({{2, 'A', 0}, {2, ' ', 1}, {2, 'x', 2}, {0, 'A', 1}}));
    CStrokeFont font = Load();
    EXPECT_TRUE(prompter.messages.empty());

    // The file's y grows downward, so (0, -12) to (4, 9) becomes the stroke from (0, 12) to (4,
    // -9). The box covers those ends and the second polyline's, giving x from -3 to 4. The margins
    // -9 and 9 stay out of it, or max_x would be 9.
    CharStrokes a = font.GetCharStrokes('A', 2);
    ASSERT_EQ(a.result, 2);
    EXPECT_EQ(a.strokes, (std::vector<FontStroke>{{0, 12, 4, -9}, {-3, -2, 3, -2}}));
    EXPECT_EQ((std::array{a.min_x, a.min_y, a.max_x, a.max_y}),
              (std::array{-3.0, -9.0, 4.0, 12.0}));

    // Two moves at x = -4 and x = 4 draw nothing, yet they widen the box to 8. A result of 0
    // therefore means a glyph without strokes, which differs from kNoGlyph.
    CharStrokes blank = font.GetCharStrokes(' ', 2);
    EXPECT_EQ(blank.result, 0);
    EXPECT_EQ(blank.max_x - blank.min_x, 8.0);

    // The final move to (6, -6) adds no stroke but still counts for the box, so max_x is 6 and not
    // 1.
    CharStrokes x = font.GetCharStrokes('x', 2);
    EXPECT_EQ(x.result, 1);
    EXPECT_EQ(x.max_x, 6.0);

    // Only the low byte of a code counts; each font number has its own table.
    EXPECT_EQ(font.GetCharStrokes(0x141, 2).result, 2);
    EXPECT_EQ(font.GetGlyphIndex('A', 0), 1);
    // Valid font numbers run from 0 to 11, so these two lie just outside either end.
    for (int bad_font : {-1, 12})
        EXPECT_EQ(font.GetCharStrokes('A', bad_font).result, CharStrokes::kNoGlyph);
    EXPECT_EQ(font.GetCharStrokes('B', 2).result, CharStrokes::kNoGlyph);
}

// The default limit is 64: a glyph with exactly 64 strokes is returned and one with 65 is refused,
// unless the caller passes a higher limit.
TEST_F(StrokeFontTest, StrokeLimitIsInclusive) {
    // The first point is the margins and the second the opening move, so each of the 65 points
    // added below makes one stroke.
    std::vector<PointD> points{{0, 0}, {0, 0}};
    for (int i = 1; i <= 65; ++i)
        points.push_back({static_cast<double>(i), 0});
    points.push_back({P, P});
    // Leaves out the closing marker and the point for i = 65, which makes one stroke fewer; the
    // marker is then put back.
    std::vector<PointD> sixty_four(points.begin(), points.end() - 2);
    sixty_four.push_back({P, P});
    WriteFont(GlyphFile({sixty_four, points}), TranslationFile({{2, 'a', 0}, {2, 'b', 1}}));
    CStrokeFont font = Load();
    EXPECT_EQ(font.GetCharStrokes('a', 2).result, 64);
    CharStrokes too_many = font.GetCharStrokes('b', 2);
    EXPECT_EQ(too_many.result, CharStrokes::kTooManyStrokes);
    // A refused glyph reports an empty box rather than the box of the strokes that would have
    // fitted.
    EXPECT_EQ(too_many.min_x, CharStrokes::kEmptyMin);
    EXPECT_EQ(font.GetCharStrokes('b', 2, 65).result, 65);
}

TEST_F(StrokeFontTest, AGlyphAnswersEachLimitAloneHoweverOftenItIsAsked) {
    std::vector<PointD> points{{0, 0}, {0, 0}};
    for (int i = 1; i <= 65; ++i)
        points.push_back({static_cast<double>(i), -2.0 * i});
    points.push_back({P, P});
    WriteFont(GlyphFile({points}), TranslationFile({{2, 'b', 0}}));
    CStrokeFont font = Load();
    // The generous limit first, so that a font remembering its first answer fails the next.
    struct Ask {
        int limit;
        int result;
    };
    // 65 strokes fit the limits 65 and 100 but not 64 or 0. Asking for 65 again at the end shows
    // that a refusal does not stick either.
    for (const Ask ask : {Ask{65, 65}, Ask{64, CharStrokes::kTooManyStrokes}, Ask{100, 65},
                          Ask{0, CharStrokes::kTooManyStrokes}, Ask{65, 65}}) {
        const CharStrokes& b = font.GetCharStrokes('b', 2, ask.limit);
        EXPECT_EQ(b.result, ask.result) << ask.limit;
        if (ask.result == 65) {
            // Point i is (i, -2i) in the file, so with y turned upward the last stroke runs from
            // (64, 128) to (65, 130).
            EXPECT_EQ(b.strokes.back(), (FontStroke{64, 128, 65, 130})) << ask.limit;
            EXPECT_EQ(b.max_y, 130.0) << ask.limit;
        } else {
            EXPECT_TRUE(b.strokes.empty()) << ask.limit;
        }
    }
}

TEST_F(StrokeFontTest, MissingFilesAreToldAndLeaveCharactersWithoutGlyphs) {
    {
        CStrokeFont font = Load();
        // The order matters in this comparison: the stroke file is reported before the translation
        // file.
        EXPECT_EQ(prompter.messages,
                  (std::vector<std::string>{"Font stroke file was not found",
                                            "Font translation file was not found"}));
        EXPECT_EQ(font.GetCharStrokes('A', 2).result, CharStrokes::kNoGlyph);
    }
    // Translations that point at glyphs the font does not have draw nothing.
    prompter.messages.clear();
    Write(layout::kTranslationFileName, TranslationFile({{2, 'A', 0}}).data);
    CStrokeFont font = Load();
    EXPECT_EQ(prompter.messages, (std::vector<std::string>{"Font stroke file was not found"}));
    // The entry says glyph 0, but without a stroke file there are no glyphs, so even index 0 is
    // out of range and the lookup gives nothing.
    EXPECT_EQ(font.GetGlyphIndex('A', 2), std::nullopt);
    EXPECT_EQ(font.GetCharStrokes('A', 2).result, CharStrokes::kNoGlyph);
}

// Reading stops at the first value that is cut short or makes no sense, and what was read before
// it is kept.
TEST_F(StrokeFontTest, DamagedGlyphFilesAreReadAsFarAsTheyHoldWholeValues) {
    const std::vector<PointD> line{{-5, 5}, {0, 0}, {3, 0}, {P, P}};
    struct Case {
        const char* name;
        Bytes bytes;
        int glyphs;      // glyphs kept
        // Not checked when no glyph is kept.
        int last_points; // points of the last glyph kept
    };
    // "half a count" passes a length because its text contains a zero byte. "huge counts" must not
    // be believed: two doubles follow, so one glyph with one point is kept. A negative point count
    // ends the reading, so the good record after it is lost too. "point cut short" drops three
    // bytes of the last y, and the whole point goes with it, leaving 3 of 4.
    const Case cases[] = {
        {"empty file", Bytes{}, 0, 0},
        {"half a count", Bytes{std::string("\x02\x00", 2)}, 0, 0},
        {"count past the records", Bytes{}.I32(8).Glyph(line).Glyph(line), 2, 4},
        {"huge counts", Bytes{}.I32(0xFFFFFFFF).I32(0x7FFFFFFF).Double(1).Double(2), 1, 1},
        {"negative point count", Bytes{}.I32(3).Glyph(line).I32(-2).Glyph(line), 1, 4},
        {"point cut short",
         [&] {
             Bytes b = GlyphFile({line, line});
             b.data.resize(b.data.size() - 3);
             return b;
         }(),
         2, 3},
    };
    for (const Case& c : cases) {
        Write(layout::kGlyphFileName, c.bytes.data);
        Write(layout::kTranslationFileName, TranslationFile({{2, 'A', 0}, {2, 'B', 1}}).data);
        CStrokeFont font = Load();
        // An assertion and not an expectation, because the Glyph call below would index past the
        // glyphs if fewer were kept.
        ASSERT_EQ(font.GlyphCount(), c.glyphs) << c.name;
        if (c.glyphs > 0) {
            EXPECT_EQ(font.Glyph(c.glyphs - 1).Points().size(), std::size_t(c.last_points))
                << c.name;
        }
        // C has no entry, and A or B may name a glyph that was not kept; asking for all three
        // shows that each lookup still returns.
        for (char32_t code : {U'A', U'B', U'C'})
            EXPECT_GE(font.GetCharStrokes(code, 2).result, CharStrokes::kNoGlyph) << c.name;
    }
}

TEST_F(StrokeFontTest, DamagedTranslationFilesKeepOnlyWholeEntriesThatNameAGlyph) {
    // The glyph file below holds one glyph, so 0 is the only valid index here. An entry takes four
    // bytes, and the cut leaves two of the four that belong to code 200 of font 3.
    Bytes table = TranslationFile({{2, 'A', 0}, {2, 'B', -7}, {2, 'C', 1}, {3, 200, 0}});
    Write(layout::kGlyphFileName, GlyphFile({{{-5, 5}, {0, 0}, {3, 0}, {P, P}}}).data);
    // Cut inside the second block: every entry of the first block is whole.
    table.data.resize(4 * layout::TranslationEntry(3, 200) + 2);
    Write(layout::kTranslationFileName, table.data);
    CStrokeFont font = Load();
    EXPECT_EQ(font.GetGlyphIndex('A', 2), 0);
    EXPECT_EQ(font.GetGlyphIndex('B', 2), std::nullopt); // negative
    EXPECT_EQ(font.GetGlyphIndex('C', 2), std::nullopt); // past the glyph count
    EXPECT_EQ(font.GetGlyphIndex(200, 3), std::nullopt); // cut off
    EXPECT_EQ(font.GetCharStrokes('C', 2).result, CharStrokes::kNoGlyph);
}

// The files that the build converts from the Hershey sets into the program folder.
class ConvertedFont : public ::testing::Test {
protected:
    // Loads the font once for the whole suite instead of once per test. The text after the
    // assertion is evaluated only when it fails, so front() is not called on an empty list.
    static void SetUpTestSuite() {
        ScriptedPrompter prompter;
        font = new CStrokeFont(CORVANE_PROGRAM_FOLDER, prompter);
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    }
    static void TearDownTestSuite() { delete font; }
    static CStrokeFont* font;
};
CStrokeFont* ConvertedFont::font = nullptr;

TEST_F(ConvertedFont, EveryPrintableAsciiCharacterOfFontTwoHasStrokes) {
    // Starts at 33 because the blank, code 32, has no strokes and is checked separately below.
    for (char32_t code = 33; code <= 126; ++code) {
        CharStrokes c = font->GetCharStrokes(code, 2);
        EXPECT_GE(c.result, 1) << "code " << unsigned(code);
        EXPECT_LT(c.max_x - c.min_x, 40.0) << "code " << unsigned(code);
    }
    // The blank draws nothing but still has a box: the users advance by its width plus 8.
    CharStrokes blank = font->GetCharStrokes(' ', 2);
    EXPECT_EQ(blank.result, 0);
    EXPECT_EQ(blank.max_x - blank.min_x, 8.0);
    // Capitals stand on y = -9 and are 21 units tall, which the users' layout expects.
    CharStrokes h = font->GetCharStrokes('H', 2);
    EXPECT_EQ(h.min_y, -9.0);
    EXPECT_EQ(h.max_y, 12.0);
}

// Compares each accented letter with its base letter in the same font. The accent must add strokes
// and must reach more than one unit beyond the base letter's box, upward or downward.
TEST_F(ConvertedFont, LatinOneLettersAreTheirBaseLetterWithAnAccent) {
    struct Case {
        char32_t code;
        char base;
        bool accent_above; // else below, as the cedilla
    };
    const Case cases[] = {
        {U'\u00C0', 'A', true}, {U'\u00C5', 'A', true}, {U'\u00C7', 'C', false},
        {U'\u00C9', 'E', true}, {U'\u00D1', 'N', true}, {U'\u00D6', 'O', true},
        {U'\u00DC', 'U', true}, {U'\u00E2', 'a', true}, {U'\u00E7', 'c', false},
        {U'\u00E8', 'e', true}, {U'\u00F5', 'o', true}, {U'\u00FF', 'y', true},
    };
    for (int f : {2, 5, 9}) {
        for (const Case& c : cases) {
            CharStrokes letter = font->GetCharStrokes(c.code, f);
            CharStrokes base = font->GetCharStrokes(static_cast<unsigned char>(c.base), f);
            ASSERT_GT(letter.result, base.result) << "font " << f << " code " << unsigned(c.code);
            if (f == 2) {
                // Keeps the letters of font 2 within the stroke buffer size; the other two fonts
                // are not held to it here.
                EXPECT_LE(letter.result, CStrokeFont::kStrokeBufferSize) << unsigned(c.code);
            }
            if (c.accent_above) {
                EXPECT_GT(letter.max_y, base.max_y + 1) << "font " << f << " " << unsigned(c.code);
            } else {
                EXPECT_LT(letter.min_y, base.min_y - 1) << "font " << f << " " << unsigned(c.code);
            }
        }
    }
    // The accents of i sit where its dot was; the dot is gone.
    CharStrokes i = font->GetCharStrokes('i', 2);
    CharStrokes i_acute = font->GetCharStrokes(U'\u00ED', 2);
    // Takes the period's stroke count as that of the dot, and the acute as a single stroke: i
    // without its dot, plus one.
    EXPECT_EQ(i_acute.result, i.result - font->GetCharStrokes('.', 2).result + 1);
    for (char32_t sign : {U'\u00B0', U'\u00B1', U'\u00B5', U'\u00D8', U'\u00F8'})
        EXPECT_GE(font->GetCharStrokes(sign, 2).result, 1) << "code " << unsigned(sign);
    // The no-break space has a glyph that draws nothing, so the answer is 0 and not kNoGlyph.
    EXPECT_EQ(font->GetCharStrokes(U'\u00A0', 2).result, 0);
}

// The limit of 1000 lets glyphs with more strokes than the default limit pass, since only their
// presence is in question here.
TEST_F(ConvertedFont, EveryFontNumberHasTheLetters) {
    for (int f = 0; f < 12; ++f)
        for (char32_t code : {U'A', U'z', U'0'})
            EXPECT_GE(font->GetCharStrokes(code, f, 1000).result, 1) << "font " << f;
    EXPECT_EQ(font->GetCharStrokes(U'\t', 2).result, CharStrokes::kNoGlyph);
}

} // namespace
