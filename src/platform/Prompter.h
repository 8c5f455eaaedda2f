#pragma once
// How the layers below the widgets ask and tell the user: a message, a question, a message
// the user may switch off, a file to open or save, a beep.
// The shell answers with real message boxes; tests pass a scripted prompter.

#include <optional>
#include <string>
#include <string_view>

/// The buttons of a box. Enter presses Ok, Yes or, in the save prompt YesNoCancel, Cancel;
/// YesNoCancelDefaultNo has the same three buttons with No under Enter, for a question asked
/// once for each of many files, where Enter leaves that file alone and goes on with the next.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoCancelDefaultNo };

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
    /// The chooser's title; empty: the usual "Open" or "Save As".
    std::string title;
};

/// One message's "Don't show this message again" switch. The code that shows the message
/// keeps it until the program ends; it is never saved, so the message comes back next time.
struct MessageSwitch {
    bool show = true;
};

/// The answer of a box with the check box: the button, and whether the box was ticked when
/// the user pressed OK (Cancel, Escape and the close box never count as ticked).
struct CheckedAnswer {
    PromptAnswer answer = PromptAnswer::Ok;
    bool dont_show_again = false;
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

    /// Shows a message (buttons Ok or OkCancel) with a "Don't show this message again" check
    /// box. A prompter without such a box shows the plain message.
    virtual CheckedAnswer AskWithCheckBox(std::string_view text, PromptButtons buttons) {
        return {Ask(text, buttons), false};
    }

    /// Shows the message only while its switch is on, and turns the switch off when the user
    /// ticks the check box and presses OK. A message that is switched off answers Ok.
    PromptAnswer AskUnlessSwitchedOff(std::string_view text, PromptButtons buttons,
                                      MessageSwitch& message) {
        if (!message.show)
            return PromptAnswer::Ok;
        const CheckedAnswer answer = AskWithCheckBox(text, buttons);
        if (answer.answer == PromptAnswer::Ok && answer.dont_show_again)
            message.show = false;
        return answer.answer;
    }

    /// A plain message with an OK button.
    void Message(std::string_view text) { Ask(text, PromptButtons::Ok); }
};
