#pragma once
// A Prompter for tests: answers from a script, in order, and records what it was asked.

#include "platform/Prompter.h"

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class ScriptedPrompter : public Prompter {
public:
    /// Answers given in order; when the script runs out, every question gets `fallback`.
    explicit ScriptedPrompter(std::deque<PromptAnswer> answers = {},
                              PromptAnswer fallback = PromptAnswer::Ok)
        : m_answers(std::move(answers)), m_fallback(fallback) {}

    /// Appends answers to the script, for a prompter made before the test knows them.
    void Script(std::initializer_list<PromptAnswer> answers) {
        m_answers.insert(m_answers.end(), answers.begin(), answers.end());
    }

    PromptAnswer Ask(std::string_view text, PromptButtons) override {
        messages.emplace_back(text);
        if (m_answers.empty())
            return m_fallback;
        PromptAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    /// A box with the check box answers from the same script; the box counts as ticked when
    /// `tick_check_box` is set and the answer is Ok.
    CheckedAnswer AskWithCheckBox(std::string_view text, PromptButtons buttons) override {
        ++check_box_messages;
        const PromptAnswer answer = Ask(text, buttons);
        return {answer, tick_check_box && answer == PromptAnswer::Ok};
    }

    void Beep() override { ++beeps; }

    /// File questions are answered from `file_answers` in order (none once it runs out).
    std::optional<std::string> ChooseOpenFile(const FileQuestion& question) override {
        return NextFile(question);
    }
    std::optional<std::string> ChooseSaveFile(const FileQuestion& question) override {
        return NextFile(question);
    }

    std::vector<std::string> messages;
    /// How many of the messages had the check box.
    int check_box_messages = 0;
    bool tick_check_box = false;
    int beeps = 0;
    std::deque<std::optional<std::string>> file_answers;
    std::vector<FileQuestion> file_questions;

private:
    std::optional<std::string> NextFile(const FileQuestion& question) {
        file_questions.push_back(question);
        if (file_answers.empty())
            return std::nullopt;
        std::optional<std::string> answer = file_answers.front();
        file_answers.pop_front();
        return answer;
    }

    std::deque<PromptAnswer> m_answers;
    PromptAnswer m_fallback;
};
