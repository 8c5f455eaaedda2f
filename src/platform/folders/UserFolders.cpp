/*
 * Chooses between a folder beside the program folder and one in the user's data folder, by testing
 * write access to the first. UserFolder joins these steps and creates a folder only in the second
 * case.
 */
#include "platform/folders/UserFolders.h"

#include <QStandardPaths>
#include <QString>

#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

fs::path ProgramNeighbour(const fs::path& program_folder, std::string_view name) {
    std::error_code error;
    const fs::path absolute = fs::absolute(program_folder, error);
    return ((error ? program_folder : absolute) / ".." / name).lexically_normal();
}

bool MayWriteFolder(const fs::path& folder) {
    std::error_code error;
    fs::path at = folder.lexically_normal();
    // A missing folder is made inside the nearest folder that is there.
    while (!fs::exists(at, error) && at.has_relative_path() && at != at.parent_path())
        at = at.parent_path();
    // A relative path of which nothing exists, such as "new/lib", climbs to "new" and then to the
    // empty path, which stands for the current folder.
    if (at.empty())
        at = fs::current_path(error);
    return fs::is_directory(at, error) && ::access(at.c_str(), W_OK | X_OK) == 0;
}

fs::path UserDataFolder() {
    return fs::path(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
}

fs::path UserFolder(const fs::path& program_folder, std::string_view name,
                    const fs::path& user_data_folder,
                    const std::function<bool(const fs::path&)>& may_write) {
    const fs::path beside = ProgramNeighbour(program_folder, name);
    // Without a data folder there is no alternative, so the neighbour is returned with may_write
    // not asked.
    if (user_data_folder.empty() || may_write(beside))
        return beside;
    const fs::path own = (user_data_folder / name).lexically_normal();
    std::error_code error;
    fs::create_directories(own, error);
    return own;
}
