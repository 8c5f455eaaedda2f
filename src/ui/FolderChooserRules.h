#pragma once
// The rules of the folder chooser, apart from its window: which names and folder paths are
// acceptable, and what pressing OK does with a folder that is not there yet (ask, then make
// every missing level).

#include <string_view>

class Prompter;

/// The longest folder path accepted, in bytes (the system's limit less the closing zero).
inline constexpr std::size_t MAX_FOLDER_PATH = 4095;
/// The longest name of one file or folder, in bytes.
inline constexpr std::size_t MAX_FILE_NAME = 255;

/// One name of a file or folder: 1 to MAX_FILE_NAME bytes, not "." or "..", neither beginning nor
/// ending with a blank or a tab, not ending with a full stop, and free of the characters " * / : <
/// > ? \ | and the zero byte. A leading full stop (a hidden folder) is allowed.
bool IsValidFileName(std::string_view name);

/// An absolute folder path: "/" itself, or "/" followed by valid names separated by single
/// slashes, without a closing slash, at most MAX_FOLDER_PATH bytes.
bool IsValidFolderPath(std::string_view path);

/// What OK does with the path the user chose or typed. An invalid path is refused with a
/// message; a folder that is not there is made, level by level, when the user agrees. True
/// when the folder exists afterwards and the chooser may close; false keeps it open.
bool AcceptFolder(std::string_view path, Prompter& prompter);
