/*
 * Runs tables of pin names, part references and GUID texts through their parsers and compares the
 * pieces that come back. Refusal takes two forms: split_pin_name and guid_from_text return an
 * empty optional, while split_ref_designator hands back the whole text as prefix with number 0.
 */
#include "foundation/text/Names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Names, SplitPinNameAcceptsLettersThenDigits) {
    struct Case {
        const char* name;
        bool legal;
        const char* prefix;
        const char* digits;
        int number;
    };
    // A name without digits is legal and reads -1, which keeps it apart from a real number 0.
    // Digits too large for an int refuse the whole name. The digits text keeps leading zeros that
    // the number loses: "A007" gives "007" and 7.
    const Case cases[] = {
        {"A12", true, "A", "12", 12},
        {"7", true, "", "7", 7},
        {"GND", true, "GND", "", -1},
        {"A007", true, "A", "007", 7},
        {"VCC_3", true, "VCC_", "3", 3},
        {"A1B", false},
        {"1A", false},
        {"A 1", false},
        {"", false},
        {"A.1", false},
        {"A99999999999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pin = split_pin_name(c.name);
        ASSERT_EQ(pin.has_value(), c.legal);
        // Refused rows leave prefix and digits null, so the pieces are compared only when a pin
        // came back.
        if (pin) {
            EXPECT_EQ(pin->prefix, c.prefix);
            EXPECT_EQ(pin->digits, c.digits);
            EXPECT_EQ(pin->number, c.number);
        }
    }
    for (const char forbidden : std::string(" .,;:/!@#$%^&*(){}[]|<>?\\~'\""))
        EXPECT_FALSE(split_pin_name(std::string("A") + forbidden + "1")) << forbidden;
}

TEST(Names, SplitRefDesignatorTakesTrailingNumber) {
    struct Case {
        const char* reference;
        const char* prefix;
        int number;
    };
    // Only digits at the very end count, so "U1A" stays whole with number 0. A number that
    // overflows is left in the prefix too.
    const Case cases[] = {
        {"U12", "U", 12},
        {"R", "R", 0},
        {"12", "", 12},
        {"U1A", "U1A", 0},
        {"", "", 0},
        {"IC007", "IC", 7},
        {"U99999999999", "U99999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        const RefDesignator split = split_ref_designator(c.reference);
        EXPECT_EQ(split.prefix, c.prefix);
        EXPECT_EQ(split.number, c.number);
    }
}

TEST(Names, GuidTextRoundTripsAndRefusesOtherText) {
    const QUuid guid = QUuid::createUuid();
    const std::string text = guid_to_text(guid);
    EXPECT_EQ(text.size(), 36u);
    EXPECT_EQ(guid_from_text(text), guid);

    const std::string fixed = "0123abcd-89ab-cdef-0123-456789abcdef";
    ASSERT_TRUE(guid_from_text(fixed));
    EXPECT_EQ(guid_to_text(*guid_from_text(fixed)), fixed);
    // Upper case hex digits are read as the same GUID, but writing gives lower case.
    EXPECT_EQ(guid_from_text("0123ABCD-89AB-CDEF-0123-456789ABCDEF"), guid_from_text(fixed));
    EXPECT_EQ(guid_from_text("00000000-0000-0000-0000-000000000000"), QUuid());

    for (const char* bad :
         {"", "{0123abcd-89ab-cdef-0123-456789abcdef}", "0123abcd-89ab-cdef-0123-456789abcdeg",
          "0123abcd+89ab-cdef-0123-456789abcdef"})
        EXPECT_EQ(guid_from_text(bad), std::nullopt) << bad;
}

} // namespace
