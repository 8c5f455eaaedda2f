#include "outputs/gerber/Aperture.h"

#include <gtest/gtest.h>

namespace {

using T = ApertureType;

TEST(ApertureTest, OnlyTheSizesOfItsTypeDecideEquality) {
    struct Case {
        CAperture a, b;
        bool same;
    };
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
    EXPECT_EQ(AddUniqueAperture({T::ROUND, 100}, list, true), 0);
    EXPECT_EQ(AddUniqueAperture({T::SQUARE, 100}, list, true), 1);
    EXPECT_EQ(AddUniqueAperture({T::ROUND, 100, 7}, list, true), 0);
    EXPECT_EQ(AddUniqueAperture({T::OVAL, 1, 2}, list, false), std::nullopt);
    EXPECT_EQ(list.size(), 2u);
}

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
        {T::OVAL_THERMAL, 2032000, 1117600, 254000, 101600},
        {T::NONE, 0},
    };
    std::string out;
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
                   "%ADD19OVALTHERM,0.040000X0.022000X0.005000X0.004000*%\n");
    std::string spokes;
    AppendApertureDefinitions(spokes, {{T::THERMAL, 2032000, 1524000}}, 0, true);
    EXPECT_EQ(spokes, "%AMTHERM10*7,0,0,0.080000,0.060000,0.000000,0.0*%\n%ADD10THERM10*%\n");
}

TEST(ApertureTest, EveryMacroIsOneClosedExtendedCommand) {
    std::string out;
    AppendApertureMacros(out);
    for (const char* name : {"%AMRNDREC*\n", "%AMRECTHERM*\n", "%AMOVALTHERM*\n"})
        EXPECT_NE(out.find(name), std::string::npos) << name;
    // Three macros: each opens with "%AM" and closes with "*%" on its last line.
    int open = 0, close = 0;
    for (std::size_t p = out.find("%AM"); p != std::string::npos; p = out.find("%AM", p + 1))
        ++open;
    for (std::size_t p = out.find("*%\n"); p != std::string::npos; p = out.find("*%\n", p + 1))
        ++close;
    EXPECT_EQ(open, 3);
    EXPECT_EQ(close, 3);
}

} // namespace
