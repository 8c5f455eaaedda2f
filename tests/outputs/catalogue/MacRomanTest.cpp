#include "outputs/catalogue/MacRoman.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MacRomanCase {
    std::string utf8;
    std::string mac_roman;
};

TEST(MacRomanTest, ConvertsEveryKindOfCharacter) {
    const MacRomanCase cases[] = {
        {"SOIC-8 (1.27 mm)", "SOIC-8 (1.27 mm)"},
        {"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF", "\x80\x85\x86\x8A\x9A\x9F\xA7"},
        {"\u00E9\u00E8\u00EA\u00E7\u00F1\u00E5\u00F8", "\x8E\x8F\x90\x8D\x96\x8C\xBF"},
        {"\u00B0 \u00B1 \u00B5 \u00A9 \u00AE \u00A0", "\xA1 \xB1 \xB5 \xA9 \xA8 \xCA"},
        {"\u2013\u2014\u201C\u201D\u2018\u2019\u2026\u2022", "\xD0\xD1\xD2\xD3\xD4\xD5\xC9\xA5"},
        {"\u2122 \u0152 \uFB01 \u00A4 \u00FF", "\xAA \xCE \xDE \xDB \xD8"},
        // Without a Mac Roman glyph: spelled in letters it has.
        {"2\u00D73 mm\u00B2 10k\u03A9 \u03BCF \u00BD", "2x3 mm2 10kOhm \xB5"
                                                       "F 1/2"},
        {"\u4E2D\u6587 \u20AC", "?? ?"},
        {"a\tb\x01"
         "c",
         "a b?c"},
        // Broken UTF-8: a lone continuation byte, a cut sequence, a byte never in UTF-8.
        {"x\x80y\xC3", "x?y?"},
        {"\xFF\xE2\x82", "??"},
    };
    for (const MacRomanCase& c : cases)
        EXPECT_EQ(Utf8ToMacRoman(c.utf8), c.mac_roman) << c.utf8;
}

} // namespace
