/*
 * Checks how apertures are compared, collected without duplicates and written out as Gerber text.
 * Equality comes first because the list relies on it to reuse an entry, and an entry's index then
 * fixes its D code. The text tests compare whole definitions character by character, then split
 * the macros into blocks and check each primitive. Sizes go in as nanometres and come out as
 * inches, so 254000 reads 0.010000.
 */
#include "outputs/gerber/Aperture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using T = ApertureType;

// Each type compares just the sizes it uses, so leftover values in the other fields must not split
// one aperture into two.
TEST(ApertureTest, OnlyTheSizesOfItsTypeDecideEquality) {
    struct Case {
        CAperture a, b;
        bool same;
    };
    // The third size shows the rule best: it is a radius for RRECT and a spoke width for
    // RECT_THERMAL, so it counts there, while RECT and THERMAL ignore it. Width and length are not
    // interchangeable: 100 by 200 differs from 200 by 100. A type value outside the named ones is
    // unequal even to an identical aperture.
    const Case cases[] = {
        {{T::NONE, 1, 2, 3, 4}, {T::NONE, 5, 6, 7, 8}, true},
        {{T::ROUND, 254000, 1}, {T::ROUND, 254000, 2}, true},
        {{T::ROUND, 254000}, {T::SQUARE, 254000}, false},
        {{T::RECT, 100, 200, 1}, {T::RECT, 100, 200, 2}, true},
        {{T::RECT, 100, 200}, {T::RECT, 200, 100}, false},
        {{T::RRECT, 100, 200, 1}, {T::RRECT, 100, 200, 2}, false},
        {{T::THERMAL, 100, 50, 9}, {T::THERMAL, 100, 50, 8}, true},
        {{T::RECT_THERMAL, 100, 50, 9, 1}, {T::RECT_THERMAL, 100, 50, 9, 2}, true},
        {{T::RECT_THERMAL, 100, 50, 9}, {T::RECT_THERMAL, 100, 50, 8}, false},
        {{T::OVAL_THERMAL, 100, 50, 9, 1}, {T::OVAL_THERMAL, 100, 50, 9, 2}, false},
        {{T::OCTAGON, 100, 1}, {T::OCTAGON, 100, 2}, true},
        {{T::OVAL, 100, 200}, {T::OVAL, 100, 201}, false},
        {{static_cast<T>(11), 1}, {static_cast<T>(11), 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.SameAs(c.b), c.same)
            << static_cast<int>(c.a.type) << " " << c.a.size1 << "/" << c.b.size1;
}

TEST(ApertureTest, TheListKeepsTheFirstOfEqualAperturesInOrderOfUse) {
    std::vector<CAperture> list;
    // The result is the index in the list, whether the aperture was just added or found.
    EXPECT_EQ(AddUniqueAperture({T::ROUND, 100}, list, true), 0);
    EXPECT_EQ(AddUniqueAperture({T::SQUARE, 100}, list, true), 1);
    // The extra 7 is a size ROUND ignores, so this finds entry 0 and adds nothing.
    EXPECT_EQ(AddUniqueAperture({T::ROUND, 100, 7}, list, true), 0);
    // With false the call only looks up: a missing aperture yields nullopt and the list stays at
    // two entries.
    EXPECT_EQ(AddUniqueAperture({T::OVAL, 1, 2}, list, false), std::nullopt);
    EXPECT_EQ(list.size(), 2u);
}

// Entry 0 becomes D10 and entry 9 becomes D19; the closing NONE entry writes nothing.
TEST(ApertureTest, DefinitionsStateSizesInInchesWithTheirDCodes) {
    const std::vector<CAperture> list = {
        {T::ROUND, 254000},
        {T::SQUARE, 508000},
        {T::RECT, 254000, 762000},
        {T::RRECT, 254000, 762000, 50800},
        {T::MOIRE, 10160000, 8890000},
        {T::THERMAL, 2032000, 1524000},
        {T::RECT_THERMAL, 2032000, 1117600, 254000},
        {T::OCTAGON, 1524000},
        {T::OVAL, 254000, 762000},
        // Square corners keep the outlines short: one box beside the spokes in each quarter.
        {T::OVAL_THERMAL, 2032000, 1117600, 254000, 0},
        {T::NONE, 0},
    };
    std::string out;
    // The second size is written first, as X: RECT 254000 by 762000 gives 0.030000X0.010000.
    // RNDREC and RECTHERM take half sizes, so 762000 becomes 0.015000. The octagon is given across
    // its flats but written across its corners: 0.06 / cos(22.5°) = 0.064944. THERMAL takes its
    // spoke width, 0.010000, from the third argument rather than from the aperture.
    AppendApertureDefinitions(out, list, 254000, false);
    EXPECT_EQ(out, "%ADD10C,0.010000*%\n"
                   "%ADD11R,0.020000X0.020000*%\n"
                   "%ADD12R,0.030000X0.010000*%\n"
                   "%ADD13RNDREC,0.015000X0.005000X0.002000*%\n"
                   "%AMMOIRE14*6,0,0,0.350000,0.005,0.050,3,0.005,0.400000,0.0*%\n"
                   "%ADD14MOIRE14*%\n"
                   "%AMTHERM15*7,0,0,0.080000,0.060000,0.010000,45.0*%\n"
                   "%ADD15THERM15*%\n"
                   "%ADD16RECTHERM,0.040000X0.022000X0.005000*%\n"
                   "%ADD17P,0.064944X8X22.5*%\n"
                   "%ADD18O,0.030000X0.010000*%\n"
                   "%AMOVALTHERM19*\n"
                   "4,1,4,0.005000,0.005000,0.040000,0.005000,0.040000,0.022000,0.005000,"
                   "0.022000,0.005000,0.005000,0*\n"
                   "4,1,4,-0.005000,0.022000,-0.040000,0.022000,-0.040000,0.005000,-0.005000,"
                   "0.005000,-0.005000,0.022000,0*\n"
                   "4,1,4,-0.005000,-0.005000,-0.040000,-0.005000,-0.040000,-0.022000,-0.005000,"
                   "-0.022000,-0.005000,-0.005000,0*\n"
                   "4,1,4,0.005000,-0.022000,0.040000,-0.022000,0.040000,-0.005000,0.005000,"
                   "-0.005000,0.005000,-0.022000,0*%\n"
                   "%ADD19OVALTHERM19*%\n");
    std::string spokes;
    // The last argument turns the spokes from 45 degrees to 0, and a spoke width of 0 is written
    // as it stands.
    AppendApertureDefinitions(spokes, {{T::THERMAL, 2032000, 1524000}}, 0, true);
    EXPECT_EQ(spokes, "%AMTHERM10*7,0,0,0.080000,0.060000,0.000000,0.0*%\n%ADD10THERM10*%\n");
}

/// The macros of `text`: each name and its blocks, the text between the '*'s.
std::vector<std::pair<std::string, std::vector<std::string>>> macros_of(const std::string& text) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (std::size_t at = text.find("%AM"); at != std::string::npos;
         at = text.find("%AM", at + 1)) {
        // Searching from at + 1 steps over the opening '%', so this finds the one that closes the
        // command.
        const std::size_t end = text.find('%', at + 1);
        std::string body = text.substr(at + 3, end - at - 3);
        // Line breaks go first so that each block starts with its primitive code, which the caller
        // tests by prefix.
        std::erase(body, '\n');
        std::vector<std::string> blocks;
        // "THERM10*7,0,0*" yields "THERM10" and "7,0,0"; text after the last '*' is dropped.
        for (std::size_t from = 0, star; (star = body.find('*', from)) != std::string::npos;
             from = star + 1)
            blocks.push_back(body.substr(from, star - from));
        const std::string name = blocks.empty() ? "" : blocks.front();
        // The first block is the macro's name, copied above before it is erased here, so that only
        // the body remains.
        if (!blocks.empty())
            blocks.erase(blocks.begin());
        out.emplace_back(name, blocks);
    }
    return out;
}

TEST(ApertureTest, EveryMacroIsOneClosedExtendedCommandOfDarkPrimitivesOnly) {
    std::string out;
    AppendApertureMacros(out);
    // These are the two shared macros that RRECT and RECT_THERMAL definitions refer to by name.
    for (const char* name : {"%AMRNDREC*\n", "%AMRECTHERM*\n"})
        EXPECT_NE(out.find(name), std::string::npos) << name;
    // Each macro opens with "%AM" and closes with "*%" on its last line.
    int open = 0, close = 0;
    for (std::size_t p = out.find("%AM"); p != std::string::npos; p = out.find("%AM", p + 1))
        ++open;
    for (std::size_t p = out.find("*%\n"); p != std::string::npos; p = out.find("*%\n", p + 1))
        ++close;
    // Count before any definitions are appended: every %ADD line also ends in "*%" and would raise
    // the closing count.
    EXPECT_EQ(open, 2);
    EXPECT_EQ(close, 2);

    // The thermals are flashed clear, and readers disagree on a clear primitive in a macro
    // flashed clear: some erase the whole layer. So every primitive that has an exposure,
    // in the header's macros and in those of single apertures, is dark.
    AppendApertureDefinitions(out,
                              {{T::MOIRE, 10160000, 8890000},
                               {T::THERMAL, 2032000, 1524000},
                               {T::OVAL_THERMAL, 2032000, 1117600, 254000, 101600},
                               {T::OVAL_THERMAL, 2032000, 1117600, 254000, 558800},
                               {T::OVAL_THERMAL, 1000000, 1000000, 2000000, 0}},
                              254000, false);
    const auto macros = macros_of(out);
    // Two shared macros plus one for each of the five apertures appended above.
    ASSERT_EQ(macros.size(), 7u);
    for (const auto& [name, blocks] : macros) {
        // The last oval thermal has spokes wider than its box, 2000000 against 1000000, which
        // leaves no quarter to draw; its macro must still hold a block.
        EXPECT_FALSE(blocks.empty()) << name;
        for (const std::string& block : blocks) {
            if (block.starts_with('$') || block.starts_with("0 "))
                continue; // a variable or a comment
            const std::string code = block.substr(0, block.find(','));
            EXPECT_TRUE(code == "1" || code == "4" || code == "5" || code == "6" || code == "7" ||
                        code == "20" || code == "21")
                << name << ": " << block;
            if (code != "6" && code != "7") { // moire and thermal have no exposure
                // The exposure must be a literal 1; one passed in through a variable would fail
                // too.
                EXPECT_TRUE(block.starts_with(code + ",1,")) << name << ": " << block;
            }
        }
    }
}

} // namespace
