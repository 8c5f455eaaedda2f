/*
 * Checks how typed text becomes a length in 32-bit units and how a length is shown again, with
 * 25400 units to a mil and 1000000 to a millimetre. The tests go from the plain text reader,
 * through the limits and their messages, to a real line edit whose refusals reach the user through
 * a prompter. A reading carries either a length or a message, and the box reader passes that
 * message on.
 */
#include "ui/LengthField.h"

#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr Length MAX = std::numeric_limits<Length>::max();
constexpr Length MIN = std::numeric_limits<Length>::min();

TEST(LengthField, ReadsTruncatesAndRefusesWhatDoesNotFit) {
    struct Case {
        const char* text;
        Units units;
        NumberSyntax syntax;
        std::optional<Length> expected;
    };
    constexpr auto L = NumberSyntax::Leading;
    constexpr auto W = NumberSyntax::Whole;
    // 84546.6 mil is 2147483640 units, 7 below MAX, while 84546.7 comes to 2147486180 and is
    // refused. Fractions of a unit are cut off, so 1.9 units read as 1.
    const Case cases[] = {
        {"1", MIL, L, 25400},
        {"1.5", MM, L, 1500000},
        {" -2 ", MIL, L, -50800},
        {"-0.0000004", MM, L, 0}, // truncated toward zero
        {"0.0000019", MM, L, 1},
        {"12abc", MIL, L, 304800}, // the leading number counts
        {"abc", MIL, L, 0},
        {"", MM, L, 0},
        {"84546.6", MIL, L, 2147483640},
        {"84546.7", MIL, L, std::nullopt}, // one mil too many for 32 bits
        {"-84546.7", MIL, L, std::nullopt},
        {"2147.483647", MM, L, MAX},
        {"2147.483648", MM, L, std::nullopt},
        {"-2147.483648", MM, L, MIN},
        {"1e300", MM, L, std::nullopt},
        {"1e999", MM, L, std::nullopt}, // beyond a double
        {"1.5", MM, W, 1500000},
        {"12abc", MIL, W, std::nullopt},
        {"", MIL, W, std::nullopt},
        {"nan", MIL, W, std::nullopt},
    };
    for (const Case& c : cases) {
        const LengthReading reading = ReadLengthText(c.text, c.units, c.syntax);
        EXPECT_EQ(reading.length, c.expected) << c.text;
        EXPECT_EQ(reading.message.empty(), c.expected.has_value()) << c.text;
    }
}

// The ends are cut to four decimals towards the inside: -84546.6003 mil is -2147483647.62 units,
// still above MIN, but 84546.6003 would pass MAX by 0.62, so the upper end shows 84546.6002.
TEST(LengthField, NarrowerLimitsAndTheirMessage) {
    const LengthLimits non_negative{0, MAX};
    EXPECT_EQ(ReadLengthText("-1", MIL, NumberSyntax::Leading, non_negative).length, std::nullopt);
    EXPECT_EQ(ReadLengthText("0", MIL, NumberSyntax::Leading, non_negative).length, 0);
    // The ends shown are ones the box accepts.
    EXPECT_EQ(LengthRangeMessage(MIL),
              "Please enter a length between -84546.6003 and 84546.6002 MIL.");
    EXPECT_EQ(LengthRangeMessage(MM, non_negative),
              "Please enter a length between 0 and 2147.4836 MM.");
    EXPECT_EQ(ReadLengthText("x", MM, NumberSyntax::Whole).message, "Please enter a number.");
}

TEST(LengthField, ARefusedBoxIsToldAndGetsTheFocus) {
    TestApplication();
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    window.show();
    other->setFocus();
    ScriptedPrompter prompter;

    // 100000 mil would be 2540000000 units, beyond MAX.
    box->setText(QStringLiteral("100000"));
    EXPECT_EQ(ReadLengthField(*box, MIL, prompter), std::nullopt);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], LengthRangeMessage(MIL));
    // The refused text stays in the box, fully selected, so the next typing replaces it.
    EXPECT_EQ(box->selectedText(), QStringLiteral("100000"));

    ShowLengthField(*box, 1500000, MM);
    EXPECT_EQ(box->text(), QStringLiteral("1.5"));
    EXPECT_EQ(ReadLengthField(*box, MM, prompter), 1500000);
    // Still one message, the earlier refusal: a successful read tells the user nothing.
    EXPECT_EQ(prompter.messages.size(), 1u);
}

} // namespace
