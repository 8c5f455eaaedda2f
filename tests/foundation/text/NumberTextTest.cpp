/*
 * Feeds text to the number readers and lengths to the writers, with lengths counted in nanometres.
 * Bad input is reported differently by each reader: my_atoi and my_atof throw CorvaneError,
 * text_to_length gives 0, and text_to_length_in_range gives an empty optional for a length beyond
 * the range. The fixture at the end switches the C, C++ and Qt default locales and checks that the
 * same functions still read and write a decimal point.
 */
#include "foundation/text/NumberText.h"

#include "platform/Error.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <optional>

namespace {

// Shared by the my_atoi and my_atof tables; a double holds every 32-bit int exactly, so one type
// of expected value serves both.
struct ReadCase {
    const char* text;
    std::optional<double> expected; ///< std::nullopt: the text is refused
};

TEST(NumberText, MyAtoiReadsLengthsAndRefusesBadText) {
    // Only the whole part is scaled: "1.5MM" gives 1 * 1000000. "MIL" and "mil" are units, but
    // "10Mil" is just 10. A zero result is accepted for "0", "+0" or "abc" and refused for "0.5",
    // " 0" or "0,0". The range is checked after scaling: "-84550MIL" would be -84550 * 25400 =
    // -2147570000, below the smallest int of -2147483648.
    const ReadCase cases[] = {
        {"10MIL", 254000},
        {"10mil", 254000},
        {"10Mil", 10},
        {"2MM", 2000000},
        {"1.5MM", 1000000},
        {"MM", 0},
        {"MIL", 0},
        {"", 0},
        {"0", 0},
        {"+0", 0},
        {"-0", 0},
        {"abc", 0},
        {"12abc", 12},
        {"1.9", 1},
        {" -7", -7},
        {"2147483647", 2147483647.0},
        {"-2147483648", -2147483648.0},
        {"0.5", std::nullopt},
        {" 0", std::nullopt},
        {"0,0", std::nullopt},
        {"0.5MM", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"3000MM", std::nullopt},
        {"-84550MIL", std::nullopt},
        {"inf", std::nullopt},
        {"-NaN", std::nullopt},
        // Around plain digits, which are read the short way: blanks, a second sign, nine
        // digits and ten, leading zeros.
        {"999999999", 999999999},
        {"-999999999", -999999999},
        {"1000000000", 1000000000},
        {"0000000012", 12},
        {"+-1", 0},
        {"-", 0},
        {"- 1", std::nullopt},
        {"\t5", 5},
        {"5\t", 5},
        {"1 2", 1},
        {"0MIL", 0},
        {"-0MM", 0},
        // Eight digits are looked at together: a character just beside the digits at any
        // place of the eight, or as the ninth, leaves the number to the full reader.
        {"12345678", 12345678},
        {"+87654321", 87654321},
        {"-104000000", -104000000},
        {"1234567x", 1234567},
        {"1234:678", 1234},
        {"/2345678", std::nullopt},
        {"12345678/", 12345678},
        {"12345678MM", std::nullopt},
        {"00000008MIL", 203200},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.expected) {
            EXPECT_EQ(my_atoi(c.text), *c.expected);
        } else {
            EXPECT_THROW(my_atoi(c.text), CorvaneError);
        }
    }
    // EXPECT_THROW checks only the type of the exception, so the message is compared by hand.
    // FAIL() catches the case where nothing is thrown.
    try {
        my_atoi("0.5MM");
        FAIL();
    } catch (const CorvaneError& e) {
        EXPECT_STREQ(e.what(), "my_atoi() unable to convert string \"0.5MM\" to int");
    }
}

TEST(NumberText, MyAtofReadsNumbersAndRefusesBadText) {
    // Unlike my_atoi, this reader keeps the fraction, so "0.5MM" is 500000 and not an error, and
    // it refuses "abc" instead of giving 0. Empty text still reads as 0. The range applies to
    // doubles as well: -2000MM is accepted, while 3000MM and 1e30 are refused.
    const ReadCase cases[] = {
        {"0.5MM", 500000.0},
        {"1.27mm", 1270000.0},
        {"2.5", 2.5},
        {"0.0", 0.0},
        {" 0", 0.0},
        {"-0", 0.0},
        {"", 0.0},
        {"1e3", 1000.0},
        {".5", 0.5},
        {"12abc", 12.0},
        {"1,5", 1.0},
        {"2e", 2.0},
        {"-2000MM", -2e9},
        {"abc", std::nullopt},
        {"\t0", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e30", std::nullopt},
        {"1e400", std::nullopt},
        {"3000MM", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.expected) {
            EXPECT_EQ(my_atof(c.text), *c.expected);
        } else {
            EXPECT_THROW(my_atof(c.text), CorvaneError);
        }
    }
    try {
        my_atof("abc");
        FAIL();
    } catch (const CorvaneError& e) {
        EXPECT_STREQ(e.what(), "my_atof() unable to convert string \"abc\" to double");
    }
}

TEST(NumberText, TextToLengthReadsDialogTextAndNeverFails) {
    struct Case {
        const char* text;
        Units units;
        bool round;
        double expected;
    };
    // The units argument applies only when the text names no unit in capitals: "10mil" with MM is
    // 10 * 1000000. Rounding goes to the nearest 10 nm, halves away from zero, so "15NM" gives 20
    // and "-15" gives -20. The range is checked after rounding: 2147483646 would become
    // 2147483650, above the largest int, and so gives 0. Without rounding, even fractions of a
    // nanometre survive.
    const Case cases[] = {
        {"10MIL", MM, true, 254000},
        {"10mil", MM, true, 10000000},
        {"1.27", MM, true, 1270000},
        {"15NM", MIL, true, 20},
        {"-15", NM, true, -20},
        {"14.9", NM, true, 10},
        {"0.0001", MIL, true, 0},
        {"2", MIL, false, 50800},
        {"1.00001", NM, false, 1.00001},
        {"abc", MM, true, 0},
        {"2147483644", NM, true, 2147483640},
        {"2147483646", NM, true, 0},
        {"3000MM", MM, true, 0},
        {"1e30", NM, false, 0},
        {"inf", MM, false, 0},
        {"-7", MIL, false, -177800},
        {"+999999999", MM, true, 0},
        {"999999999", NM, true, 1000000000},
        {" 12", NM, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text_to_length(c.text, c.units, c.round), c.expected);
    }
    // Unrounded, a negative zero stays one, as dialogs show it.
    EXPECT_TRUE(std::signbit(text_to_length("-0", MM, false)));
    // Comparing values could not tell these two apart, because -0.0 == 0.0 holds; only the sign
    // bit differs.
    EXPECT_FALSE(std::signbit(text_to_length("0", MM, false)));
}

TEST(NumberText, TextToLengthInRangeTellsALengthBeyondTheRangeFromZero) {
    // Text that is no number still gives 0 here; only a length out of range gives std::nullopt.
    // Rounding comes first again, so 2147483644 fits as 2147483640 while 2147483646 does not fit.
    const std::pair<const char*, std::optional<Length>> cases[] = {
        {"10MIL", 254000},
        {"14.9", 10},
        {"abc", 0},
        {"0", 0},
        {"2147483644", 2147483640},
        {"-2147483644", -2147483640},
        {"2147483646", std::nullopt},
        {"99999999MIL", std::nullopt},
        {"-3000MM", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(text_to_length_in_range(text, NM), expected);
    }
}

TEST(NumberText, LengthToTextWritesUnitsAndDecimals) {
    struct Case {
        Length length;
        Units units;
        bool append, lower;
        UnitSpacing spacing;
        int decimals;
        bool strip;
        const char* expected;
    };
    constexpr auto J = UnitSpacing::Joined;
    constexpr auto B = UnitSpacing::Blank;
    // Stripping removes zeros after the decimal point only, so 100 NM stays "100". The sign
    // survives rounding to nothing: -1 nm is about -0.00004 mil, written "-0.000" and stripped to
    // "-0". Nanometres are written without decimals whatever count is asked for.
    const Case cases[] = {
        {254000, MIL, true, false, B, 3, true, "10 MIL"},
        {1270000, MM, true, true, J, 4, true, "1.27mm"},
        {0, MIL, false, false, J, 3, true, "0"},
        {-25400, MIL, false, false, J, 3, false, "-1.000"},
        {12345, NM, true, false, J, 3, true, "12345NM"},
        {12345, NM, true, true, B, 3, true, "12345 nm"},
        {100, NM, false, false, J, 3, true, "100"},
        {1000000, MM, false, false, J, 0, true, "1"},
        {-1, MIL, false, false, J, 3, true, "-0"},
        {2147483647, MM, true, false, J, 6, false, "2147.483647MM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(
            length_to_text(c.length, c.units, c.append, c.lower, c.spacing, c.decimals, c.strip),
            c.expected);
    }
}

TEST(NumberText, NumberToTextKeepsFourDecimalsWithoutTrailingZeros) {
    // The value is rounded to the fourth decimal, not cut: 1234.56789 becomes 1234.5679. A tiny
    // negative value keeps its sign as "-0".
    const std::pair<double, const char*> cases[] = {
        {100, "100"},     {2.5, "2.5"}, {0, "0"}, {-0.00001, "-0"}, {1234.56789, "1234.5679"},
        {-40.1, "-40.1"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(number_to_text(value), expected);
}

TEST(NumberText, PartAnglesAreShownCounterClockwiseAndConvertBack) {
    // The reverse of 0 must be 0 and not 360, so that angles stay below a full turn.
    EXPECT_EQ(reverse_angle(0), 0);
    EXPECT_EQ(reverse_angle(90), 270);
    // With the footprint at 0, a part on top is shown reversed, 90 as 270, and one on the bottom
    // is shown unchanged.
    EXPECT_EQ(reported_part_angle(90, 0, false), 270);
    EXPECT_EQ(reported_part_angle(90, 0, true), 90);
    EXPECT_EQ(internal_part_angle(270, 0, false), 90);
    for (const bool bottom : {false, true})
        for (int footprint = 0; footprint < 360; ++footprint)
            for (int angle = 0; angle < 360; ++angle) {
                // Converting back needs the same footprint angle and side. The assertion ends the
                // test at the first mismatch, since the loops cover 2 * 360 * 360 = 259200
                // combinations.
                const int shown = reported_part_angle(angle, footprint, bottom);
                ASSERT_EQ(internal_part_angle(shown, footprint, bottom), angle)
                    << "footprint " << footprint << " bottom " << bottom;
            }
    // This value is -8589934592, whose low 32 bits are all zero; narrowed to an int on the way it
    // would give 0 instead of -1.
    EXPECT_EQ(sign_of(-2147483648LL * 4), -1);
    EXPECT_EQ(sign_of(0), 0);
    EXPECT_EQ(sign_of(7), 1);
}

/// Decimal comma and grouping dots, as a German locale writes numbers.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so a stream using this locale writes 1000 as "1.000".
    std::string do_grouping() const override { return "\3"; }
};

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // Without an installed German locale the C library keeps its own; the C++ and Qt
        // defaults below are switched regardless.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            std::setlocale(LC_ALL, "de_DE");
        // The locale takes ownership of the facet and deletes it with the last locale that uses
        // it, so no delete is needed here.
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // All three defaults belong to the whole process and would otherwise carry over into tests
    // that run later. GoogleTest calls this even when the test body has failed.
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
};

TEST_F(CommaLocale, NumberTextStaysWithDecimalPoint) {
    EXPECT_EQ(my_atof("1.27mm"), 1270000.0);
    // A reader that followed the locale would take the comma as the decimal point and give 1.5.
    EXPECT_EQ(my_atof("1,5"), 1.0);
    EXPECT_EQ(my_atoi("1,5"), 1);
    EXPECT_EQ(text_to_length("0.5MM", MIL, true), 500000.0);
    EXPECT_EQ(length_to_text(1270000, MM, true, false, UnitSpacing::Blank, 4, true), "1.27 MM");
    // 25400000 / 25400 is 1000, just large enough for grouping to show: the German form would be
    // "1.000,000".
    EXPECT_EQ(length_to_text(25400000, MIL, false, false, UnitSpacing::Joined, 3, false),
              "1000.000");
    EXPECT_EQ(number_to_text(1234.5), "1234.5");
    // 2540 nm is 0.1 mil, which binary floating point cannot hold exactly, so the round trip is
    // allowed a few units in the last place.
    EXPECT_DOUBLE_EQ(my_atof(length_to_text(2540, MIL, true, false, UnitSpacing::Joined, 4, true)),
                     2540.0);
}

} // namespace
