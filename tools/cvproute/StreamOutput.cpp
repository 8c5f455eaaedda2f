/*
 * Writes text to a stream without its carriage returns, and answers prompts at once without
 * reading any input.
 */
#include "StreamOutput.h"

#include <string>

void Print(std::ostream& stream, std::string_view text) {
    for (const char c : text)
        if (c != '\r')
            stream.put(c);
    stream.flush();
}

PromptAnswer StreamPrompter::Ask(std::string_view text, PromptButtons buttons) {
    // A prompt's text gets its line end here; log lines must bring their own.
    Print(m_stream, std::string(text) + "\n");
    switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
    case PromptButtons::YesNoCancelDefaultNo:
        return PromptAnswer::No;
    case PromptButtons::OkCancel:
        return PromptAnswer::Cancel;
    case PromptButtons::Ok:
        break;
    }
    return PromptAnswer::Ok;
}
