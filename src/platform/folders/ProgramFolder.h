#pragma once
// Where the programs find the files they read (the stroke font, "default.cfg", the
// translations) and the programs they start. Run from the build folder, that is the folder of
// the program file itself. Installed, the commands sit in the system's folder of programs and
// their files in the shared data folder, whose program folder the install lays out like the
// build's: the files, links to the programs, and "lib" and "doc" beside it.

#include <filesystem>
#include <string_view>

/// The file whose presence marks a program folder.
inline constexpr std::string_view PROGRAM_FOLDER_MARK = "default.cfg";

/// The program folder for programs that lie in `executable_folder`: that folder when it holds
/// "default.cfg"; else the installed program folder, `installed_relative` taken from
/// `executable_folder`, when that holds it; else `executable_folder`, whose missing files the
/// program then reports as it always has. The result is absolute and normalised.
std::filesystem::path FindProgramFolder(const std::filesystem::path& executable_folder,
                                        const std::filesystem::path& installed_relative);

/// The same with the installed layout of this build.
std::filesystem::path FindProgramFolder(const std::filesystem::path& executable_folder);
