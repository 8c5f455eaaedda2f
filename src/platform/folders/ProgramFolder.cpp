/*
 * Picks the program folder by probing for the mark file, first in the executable's own folder,
 * then in the installed one; the one-argument form supplies the build's relative path.
 */
#include "platform/folders/ProgramFolder.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

bool HoldsMark(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / PROGRAM_FOLDER_MARK, error);
}

fs::path Normalised(const fs::path& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    // Folds ".." by text alone, without following links: "/usr/bin/../share/x" becomes
    // "/usr/share/x". If no absolute path can be had, the result stays as given.
    return (error ? folder : absolute).lexically_normal();
}

} // namespace

fs::path FindProgramFolder(const fs::path& executable_folder, const fs::path& installed_relative) {
    const fs::path own = Normalised(executable_folder);
    if (HoldsMark(own))
        return own;
    const fs::path installed = Normalised(own / installed_relative);
    if (HoldsMark(installed))
        return installed;
    return own;
}

fs::path FindProgramFolder(const fs::path& executable_folder) {
    // The build gives the installed program folder relative to the installed programs.
    return FindProgramFolder(executable_folder, fs::path(CORVANE_INSTALLED_PROGRAM_FOLDER));
}
