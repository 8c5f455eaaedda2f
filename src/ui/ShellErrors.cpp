/*
 * Turns the integer result of a launch into a translated message and shows it through a Prompter.
 * ShellErrorText searches a constant table whose English texts double as the keys of the
 * translation lookup, and falls back to a text carrying the number. An empty optional means there
 * was no failure, and that alone decides whether ShowShellError opens a box.
 */
#include "ui/ShellErrors.h"

#include "platform/Prompter.h"

#include <fmt/format.h>

#include <QCoreApplication>

#include <array>
#include <cstdint>

namespace {

struct ShellErrorEntry {
    ShellResult result;
    const char* text;
};

// The size has to follow the rows: one row too many does not compile, and one too few leaves a
// zeroed entry with a null text. The context in each macro must stay equal to the one
// ShellErrorText passes to translate(), or the text is shown untranslated.
constexpr std::array<ShellErrorEntry, 13> SHELL_ERRORS{{
    {SHELL_OUT_OF_RESOURCES,
     QT_TRANSLATE_NOOP("ShellErrors", "Free memory space and/or system resource are not enough.")},
    {SHELL_FILE_NOT_FOUND, QT_TRANSLATE_NOOP("ShellErrors", "The specified file was not found.")},
    {SHELL_PATH_NOT_FOUND, QT_TRANSLATE_NOOP("ShellErrors", "The specified path was not found.\n")},
    {SHELL_ACCESS_DENIED,
     QT_TRANSLATE_NOOP("ShellErrors", "The operating system denied access to the specified file.")},
    {SHELL_OUT_OF_MEMORY,
     QT_TRANSLATE_NOOP("ShellErrors", "There was not enough memory to complete the operation.")},
    {SHELL_BAD_FORMAT,
     QT_TRANSLATE_NOOP("ShellErrors",
                       "The .exe file is invalid (non-Win32 .exe or error in .exe image).")},
    {SHELL_SHARING_VIOLATION, QT_TRANSLATE_NOOP("ShellErrors", "A sharing violation occurred.")},
    {SHELL_ASSOCIATION_INCOMPLETE,
     QT_TRANSLATE_NOOP("ShellErrors", "The file name association is incomplete or invalid.")},
    {SHELL_DDE_TIMEOUT,
     QT_TRANSLATE_NOOP(
         "ShellErrors",
         "The DDE transaction could not be completed because the request timed out.")},
    {SHELL_DDE_FAILED, QT_TRANSLATE_NOOP("ShellErrors", "The DDE transaction failed.")},
    {SHELL_DDE_BUSY,
     QT_TRANSLATE_NOOP("ShellErrors", "The DDE transaction could not be completed because other "
                                      "DDE transactions were being processed.")},
    {SHELL_NO_ASSOCIATION,
     QT_TRANSLATE_NOOP("ShellErrors",
                       "There is no application associated with the given file name extension.\n"
                       "This error will also be returned if you attempt to print a file that is "
                       "not printable.")},
    {SHELL_DLL_NOT_FOUND, QT_TRANSLATE_NOOP("ShellErrors", "The specified DLL was not found.")},
}};

} // namespace

std::optional<std::string> ShellErrorText(int result) {
    if (result > SHELL_LAST_ERROR)
        return std::nullopt;
    for (const ShellErrorEntry& entry : SHELL_ERRORS)
        if (entry.result == result)
            return QCoreApplication::translate("ShellErrors", entry.text).toStdString();
    // Without the cast a negative value would be printed with a minus sign; as unsigned, -1 gives
    // ffffffff and 1 gives 00000001.
    const std::string value = fmt::format("{:08x}", static_cast<std::uint32_t>(result));
    // The number goes in after the translation, because the lookup key is the text with %1 still
    // in it.
    return QCoreApplication::translate("ShellErrors", "Undefined Shell Error - 0x%1")
        .arg(QString::fromStdString(value))
        .toStdString();
}

void ShowShellError(int result, Prompter& prompter) {
    if (const std::optional<std::string> text = ShellErrorText(result))
        prompter.Message(*text);
}
