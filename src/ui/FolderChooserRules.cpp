/*
 * Decides whether a folder path is acceptable and creates the folder if the user agrees.
 * AcceptFolder checks the text of the path first, so nothing malformed reaches the file system,
 * then looks for the folder, asks, and makes the missing levels. Every refusal except the user's
 * own is explained through the prompter.
 */
#include "ui/FolderChooserRules.h"

#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <system_error>

namespace {

// The explicit length of 10 counts the zero byte; without it the view would end before that byte.
constexpr std::string_view FORBIDDEN_CHARACTERS{"\"*/:<>?\\|\0", 10};

// These texts are only marked for translation here; Message looks them up under the same context,
// "CPathDialog".
const char* const INVALID_TEXT =
    QT_TRANSLATE_NOOP("CPathDialog", "The folder:\n\n%1\n\nis invalid. Please reenter.");
const char* const CREATE_TEXT =
    QT_TRANSLATE_NOOP("CPathDialog", "The folder:\n\n%1\n\ndoes not exist. Do you want the "
                                     "folder to be created?");
const char* const NOT_CREATED_TEXT = QT_TRANSLATE_NOOP(
    "CPathDialog", "The folder:\n\n%1\n\ncan not be created. Please double check.");

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Message(const char* text, std::string_view path) {
    return QCoreApplication::translate("CPathDialog", text)
        .arg(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())))
        .toStdString();
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    // With the error code given, a missing or unreadable path answers false instead of throwing.
    return std::filesystem::is_directory(path, error);
}

/// Makes every missing level of an absolute path from the root down; true when the whole
/// path is a folder afterwards.
bool MakeFolderLevels(const std::filesystem::path& path) {
    std::filesystem::path level;
    for (const std::filesystem::path& name : path) {
        // For "/a/b" the levels are "/", "/a" and "/a/b".
        level /= name;
        if (!IsFolder(level)) {
            std::error_code error;
            std::filesystem::create_directory(level, error);
            // The folder itself is tested, not the result of the creation, so one that another
            // process made in the meantime counts as success. Levels made before a failure stay.
            if (!IsFolder(level))
                return false;
        }
    }
    return true;
}

} // namespace

bool IsValidFileName(std::string_view name) {
    if (name.empty() || name.size() > MAX_FILE_NAME || name == "." || name == "..")
        return false;
    if (IsBlank(name.front()) || IsBlank(name.back()) || name.back() == '.')
        return false;
    return name.find_first_of(FORBIDDEN_CHARACTERS) == std::string_view::npos;
}

bool IsValidFolderPath(std::string_view path) {
    if (path.empty() || path.size() > MAX_FOLDER_PATH || path.front() != '/')
        return false;
    if (path == "/")
        return true;
    std::string_view rest = path.substr(1);
    while (true) {
        const std::size_t slash = rest.find('/');
        // Without a further slash the length is npos and the whole rest is taken. "/a//b" and
        // "/a/" both produce an empty name here and are refused.
        if (!IsValidFileName(rest.substr(0, slash)))
            return false;
        if (slash == std::string_view::npos)
            return true;
        rest.remove_prefix(slash + 1);
    }
}

bool AcceptFolder(std::string_view path, Prompter& prompter) {
    if (!IsValidFolderPath(path)) {
        prompter.Ask(Message(INVALID_TEXT, path), PromptButtons::Ok);
        return false;
    }
    const std::filesystem::path folder(path);
    if (IsFolder(folder))
        return true;
    if (prompter.Ask(Message(CREATE_TEXT, path), PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    if (!MakeFolderLevels(folder)) {
        prompter.Ask(Message(NOT_CREATED_TEXT, path), PromptButtons::Ok);
        return false;
    }
    return true;
}
