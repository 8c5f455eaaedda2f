/*
 * Feeds launch results to ShowShellError and compares what reaches a scripted prompter: a known
 * error gives its own text, another failing code a general one, and a success nothing.
 */
#include "ui/ShellErrors.h"

#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellErrorsTest, AFailedLaunchShowsItsTextAndASuccessShowsNothing) {
    TestApplication();
    // Codes without a text of their own are shown as eight hexadecimal digits of the unsigned
    // 32-bit value: 25 gives 00000019 and -2 gives fffffffe.
    const struct {
        int result;
        std::vector<std::string> shown;
    } cases[] = {
        {SHELL_OUT_OF_RESOURCES, {"Free memory space and/or system resource are not enough."}},
        {SHELL_FILE_NOT_FOUND, {"The specified file was not found."}},
        {SHELL_PATH_NOT_FOUND, {"The specified path was not found.\n"}},
        {SHELL_NO_ASSOCIATION,
         {"There is no application associated with the given file name extension.\nThis error "
          "will also be returned if you attempt to print a file that is not printable."}},
        {SHELL_DLL_NOT_FOUND, {"The specified DLL was not found."}},
        {1, {"Undefined Shell Error - 0x00000001"}},
        {25, {"Undefined Shell Error - 0x00000019"}},
        {-2, {"Undefined Shell Error - 0xfffffffe"}},
        {33, {}},
        {42, {}},
    };
    for (const auto& c : cases) {
        // A new prompter for each case keeps earlier messages out of the comparison.
        ScriptedPrompter prompter;
        ShowShellError(c.result, prompter);
        EXPECT_EQ(prompter.messages, c.shown) << c.result;
    }
}

} // namespace
