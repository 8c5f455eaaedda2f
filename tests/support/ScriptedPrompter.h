#pragma once
// A Prompter for tests: answers from a script, in order, and records what it was asked.

#include "platform/Prompter.h"

#include <deque>
#include <string>
#include <vector>

class ScriptedPrompter : public Prompter {
public:
    /// Answers given in order; when the script runs out, every question gets `fallback`.
    explicit ScriptedPrompter(std::deque<PromptAnswer> answers = {},
                              PromptAnswer fallback = PromptAnswer::Ok)
        : m_answers(std::move(answers)), m_fallback(fallback) {}

    PromptAnswer Ask(std::string_view text, PromptButtons) override {
        messages.emplace_back(text);
        if (m_answers.empty())
            return m_fallback;
        PromptAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    void Beep() override { ++beeps; }

    std::vector<std::string> messages;
    int beeps = 0;

private:
    std::deque<PromptAnswer> m_answers;
    PromptAnswer m_fallback;
};
