/*
 * Calls AskUnlessSwitchedOff twice in each case, with a scripted prompter and with one that
 * overrides plain Ask, and compares the answers, the number of messages shown and the state of the
 * switch. The MessageSwitch carries the state from the first call to the second, so both must get
 * the same object.
 */
#include "platform/Prompter.h"

#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    const char* name;
    PromptButtons buttons;
    PromptAnswer first_answer;
    bool ticked;
    bool switch_on_after;
};

const SwitchCase SWITCH_CASES[] = {
    {"ok_not_ticked", PromptButtons::Ok, PromptAnswer::Ok, false, true},
    {"ok_ticked", PromptButtons::Ok, PromptAnswer::Ok, true, false},
    {"cancel_ticked", PromptButtons::OkCancel, PromptAnswer::Cancel, true, true},
    {"ok_ticked_in_ok_cancel", PromptButtons::OkCancel, PromptAnswer::Ok, true, false},
};

TEST(PrompterTest, TheSwitchGoesOffOnlyForOkWithTheBoxTickedAndThenTheMessageIsSilent) {
    for (const SwitchCase& c : SWITCH_CASES) {
        SCOPED_TRACE(c.name);
        // The script holds one answer, spent on the first call. In "cancel_ticked" the second call
        // shows the message again and still expects Ok, so the prompter has to answer Ok once its
        // script is used up.
        ScriptedPrompter prompter({c.first_answer});
        prompter.tick_check_box = c.ticked;
        MessageSwitch message;

        EXPECT_EQ(prompter.AskUnlessSwitchedOff("warning", c.buttons, message), c.first_answer);
        EXPECT_EQ(message.show, c.switch_on_after);

        // The second time: shown again only while the switch is on; silent means OK.
        EXPECT_EQ(prompter.AskUnlessSwitchedOff("warning", c.buttons, message), PromptAnswer::Ok);
        EXPECT_EQ(prompter.check_box_messages, c.switch_on_after ? 2 : 1);
    }
}

/// A prompter that knows only plain messages.
class PlainPrompter : public Prompter {
public:
    PromptAnswer Ask(std::string_view, PromptButtons) override {
        ++asked;
        return PromptAnswer::Ok;
    }
    void Beep() override {}
    int asked = 0;
};

TEST(PrompterTest, APrompterWithoutTheCheckBoxShowsThePlainMessageEveryTime) {
    PlainPrompter prompter;
    MessageSwitch message;
    prompter.AskUnlessSwitchedOff("note", PromptButtons::Ok, message);
    prompter.AskUnlessSwitchedOff("note", PromptButtons::Ok, message);
    // No tick can come back from a plain Ask, so the switch stays on and both calls arrive here.
    EXPECT_EQ(prompter.asked, 2);
    EXPECT_TRUE(message.show);
}

} // namespace
