// The router tool's console: questions are answered without changing anything, messages are
// printed with plain line ends.

#include "StreamOutput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(StreamPrompter, AnswersEveryQuestionTheWayThatChangesNothing) {
    const std::pair<PromptButtons, PromptAnswer> cases[] = {
        {PromptButtons::Ok, PromptAnswer::Ok},
        {PromptButtons::OkCancel, PromptAnswer::Cancel},
        {PromptButtons::YesNo, PromptAnswer::No},
        {PromptButtons::YesNoCancel, PromptAnswer::No},
        {PromptButtons::YesNoCancelDefaultNo, PromptAnswer::No},
    };
    for (const auto& [buttons, answer] : cases) {
        std::ostringstream stream;
        StreamPrompter prompter(stream);
        EXPECT_EQ(prompter.Ask("Overwrite?\r\nThe file exists", buttons), answer) << int(buttons);
        EXPECT_EQ(stream.str(), "Overwrite?\nThe file exists\n");
    }
}

} // namespace
