#pragma once
// The message for a failed launch of a document or web page. The launcher maps its failure
// to one of the results below (the numbers are those the launch service has always used);
// a result above 32 means the launch succeeded.

#include <optional>
#include <string>

class Prompter;

enum ShellResult : int {
    SHELL_OUT_OF_RESOURCES = 0,
    SHELL_FILE_NOT_FOUND = 2,
    SHELL_PATH_NOT_FOUND = 3,
    SHELL_ACCESS_DENIED = 5,
    SHELL_OUT_OF_MEMORY = 8,
    SHELL_BAD_FORMAT = 11,
    SHELL_SHARING_VIOLATION = 26,
    SHELL_ASSOCIATION_INCOMPLETE = 27,
    SHELL_DDE_TIMEOUT = 28,
    SHELL_DDE_FAILED = 29,
    SHELL_DDE_BUSY = 30,
    SHELL_NO_ASSOCIATION = 31,
    SHELL_DLL_NOT_FOUND = 32,
    /// The largest result that is a failure.
    SHELL_LAST_ERROR = 32,
};

/// The translated text for a launch result, in UTF-8: the table's text, or "Undefined Shell
/// Error - 0x" and the value as eight hexadecimal digits for any other failure (negative
/// values as their 32-bit pattern); none for a result above 32.
std::optional<std::string> ShellErrorText(int result);

/// Shows the text of a failed launch with an OK button; shows nothing above 32.
void ShowShellError(int result, Prompter& prompter);
