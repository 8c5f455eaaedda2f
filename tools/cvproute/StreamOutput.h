#pragma once
// How the router tool talks on the console: the project code's log lines and messages go to a
// stream, and its questions are answered so that nothing is changed on anyone's behalf.

#include "platform/Log.h"
#include "platform/Prompter.h"

#include <ostream>
#include <string_view>

/// Text to a stream with plain line ends, whichever the writer used.
void Print(std::ostream& stream, std::string_view text);

class StreamLog : public Log {
public:
    explicit StreamLog(std::ostream& stream) : m_stream(stream) {}
    void AddLine(std::string_view text) override { Print(m_stream, text); }
    void Clear() override {}

private:
    std::ostream& m_stream;
};

/// Messages go to the stream; a question with a No is answered No, one with a Cancel but no
/// No is cancelled, and a message with only OK is acknowledged.
class StreamPrompter : public Prompter {
public:
    explicit StreamPrompter(std::ostream& stream) : m_stream(stream) {}
    PromptAnswer Ask(std::string_view text, PromptButtons buttons) override;
    void Beep() override {}

private:
    std::ostream& m_stream;
};
