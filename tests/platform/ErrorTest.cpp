/*
 * Checks that an error message holding a NUL stays whole as a C string: the NUL shows as a
 * backslash and a zero.
 */
#include "platform/Error.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorTest, AMessageKeepsEverythingAfterANulByte) {
    using namespace std::string_literals;
    const CorvaneError error("name \"a\0b\"\nin line 3"s);
    EXPECT_STREQ(error.what(), "name \"a\\0b\"\nin line 3");
    EXPECT_STREQ(error.Prefixed("Reader\n").what(), "Reader\nname \"a\\0b\"\nin line 3");
    EXPECT_STREQ(CorvaneError("plain").what(), "plain");
}

} // namespace
