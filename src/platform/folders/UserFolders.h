#pragma once
// Where the user's own projects and libraries go. Beside the program folder lie "projects" and
// "lib", the starter library's folder. Run from the build folder, or installed for one user,
// the user writes there. Installed for every user those folders are the system's, and the
// user's own lie in the user's data folder under the same names, made the first time they are
// asked for; the starter library is still read where it was installed.

#include <filesystem>
#include <functional>
#include <string_view>

/// The names of the program folder's neighbours that hold the user's files.
inline constexpr std::string_view LIBRARY_FOLDER_NAME = "lib";
inline constexpr std::string_view PROJECTS_FOLDER_NAME = "projects";

/// The program folder's neighbour `name` ("lib", "projects"), absolute and normalised.
std::filesystem::path ProgramNeighbour(const std::filesystem::path& program_folder,
                                       std::string_view name);

/// Whether the user may write into `folder`, or make it where it is missing: the folder, or
/// else its nearest existing parent, is a folder the user may write into.
bool MayWriteFolder(const std::filesystem::path& folder);

/// The program's folder in the user's data folder (the system's place for a program's files
/// of each user).
std::filesystem::path UserDataFolder();

/// The user's folder `name`: the program folder's neighbour of that name where `may_write`
/// allows it, else `name` in `user_data_folder`, made now when it is missing.
std::filesystem::path
UserFolder(const std::filesystem::path& program_folder, std::string_view name,
           const std::filesystem::path& user_data_folder = UserDataFolder(),
           const std::function<bool(const std::filesystem::path&)>& may_write = MayWriteFolder);
