#pragma once
// How the layers below the widgets ask and tell the user: a message, a question, a beep.
// The shell answers with real message boxes; tests pass a scripted prompter.

#include <optional>
#include <string>
#include <string_view>

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class PromptAnswer { Ok, Cancel, Yes, No };

/// A question for a file name: where the chooser starts and what it offers.
struct FileQuestion {
    std::string initial_folder;
    /// The name shown at first ("*.cvp" when there is none yet).
    std::string initial_name;
    /// Appended when the user gives a name without one ("cvp").
    std::string default_extension;
    /// Filters in the chooser's form: "PCB files (*.cvp);;All Files (*)".
    std::string filter;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    /// Shows a modal message with the given buttons and returns the button chosen.
    virtual PromptAnswer Ask(std::string_view text, PromptButtons buttons) = 0;

    /// The sound of a refused key or command.
    virtual void Beep() = 0;

    /// Asks for an existing file to read; none when the user cancels. A prompter that
    /// cannot show a file chooser answers none.
    virtual std::optional<std::string> ChooseOpenFile(const FileQuestion&) { return std::nullopt; }

    /// Asks for the name of a file to write (the chooser asks before replacing one); none
    /// when the user cancels. A prompter that cannot show a file chooser answers none.
    virtual std::optional<std::string> ChooseSaveFile(const FileQuestion&) { return std::nullopt; }

    /// A plain message with an OK button.
    void Message(std::string_view text) { Ask(text, PromptButtons::Ok); }
};
