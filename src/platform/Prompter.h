#pragma once
// How the layers below the widgets ask and tell the user: a message, a question, a beep.
// The shell answers with real message boxes; tests pass a scripted prompter.

#include <string_view>

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class PromptAnswer { Ok, Cancel, Yes, No };

class Prompter {
public:
    virtual ~Prompter() = default;

    /// Shows a modal message with the given buttons and returns the button chosen.
    virtual PromptAnswer Ask(std::string_view text, PromptButtons buttons) = 0;

    /// The sound of a refused key or command.
    virtual void Beep() = 0;

    /// A plain message with an OK button.
    void Message(std::string_view text) { Ask(text, PromptButtons::Ok); }

    /// A message with an OK button and a "Don't show this message again" check box; true when
    /// the user ticked the box. A prompter without check boxes shows a plain message.
    virtual bool MessageWithDontShowAgain(std::string_view text) {
        Message(text);
        return false;
    }
};
