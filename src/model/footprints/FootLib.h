#pragma once
// The index of footprint library folders. For every folder met it lists the library files
// (".cvl") with the names of their footprints and the byte offsets where each one starts, so
// that a footprint is found by name and read from its file without reading whole libraries.
// An index lives in memory only; it is built the first time its folder is asked for.

#include "platform/Prompter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Log;

/// One footprint of a library file.
struct CFootLibEntry {
    /// Byte offset of the footprint's "name:" line, where the footprint reader starts.
    std::uint64_t start_offset = 0;
    /// As the "name:" line gives it, without the quotes and the blanks around it.
    std::string name;
    /// Byte offset just past the "name:" line of the next footprint of the file, none for the
    /// file's last footprint. Replacing a footprint in place drops the lines up to here and
    /// writes that "name:" line again after the new footprint.
    std::optional<std::uint64_t> end_offset;
};

/// One library file of a folder.
struct CFootLib {
    /// Without folder.
    std::string file_name;
    /// The folder's path joined with the file name.
    std::string full_path;
    /// Whether the library dialogs show the file's node expanded; indexing folds it.
    bool expanded = false;
    /// Set once the file has been read, even when it could not be opened.
    bool indexed = false;
    /// Read from the starter folder, where the user does not write, rather than the folder's
    /// own files.
    bool starter = false;
    /// In file order.
    std::vector<CFootLibEntry> entries;
};

/// Where a footprint lies, as a search finds it.
struct FootprintLocation {
    int library = 0;
    int footprint = 0;
    std::string full_path;
    std::uint64_t start_offset = 0;
    std::optional<std::uint64_t> end_offset;
};

/// The index of one folder. Library and footprint indices are positions in its arrays; an
/// index outside them throws std::out_of_range.
class CFootLibFolder {
public:
    /// An index with a message switch of its own.
    CFootLibFolder() = default;
    /// An index whose message about an unreadable file shares `unreadable_file_message` with
    /// other indexes.
    explicit CFootLibFolder(std::shared_ptr<MessageSwitch> unreadable_file_message)
        : m_unreadable_file_message(std::move(unreadable_file_message)) {}

    /// Forgets all libraries and names; the path becomes "".
    void Clear();

    /// Rebuilds the whole index from the ".cvl" files of the folder, in the order of their
    /// names, logging each one. A folder that cannot be read leaves the index empty after a
    /// message.
    void IndexAllLibs(std::string_view folder_path, Log& log, Prompter& prompter);

    /// Indexes one file of the folder again, or adds it as a new library. A file that cannot
    /// be read is kept as a library without footprints, after a message that the user may
    /// switch off. The folder's own file takes the place of a starter library of the same name.
    void IndexLib(std::string_view file_name, Prompter& prompter);

    /// Adds, after the folder's own files, each library file of `starter_folder` whose name
    /// the folder has none of, read where it lies, logging each one.
    void IndexStarterLibs(std::string_view starter_folder, Log& log, Prompter& prompter);
    /// The starter library of that file name.
    std::optional<int> GetStarterLib(std::string_view file_name) const;

    const std::string& GetPath() const { return m_path; }
    int GetNumLibs() const { return static_cast<int>(m_libraries.size()); }
    const CFootLib& GetLib(int lib) const { return Lib(lib); }
    const std::string& GetLibFileName(int lib) const { return Lib(lib).file_name; }
    const std::string& GetFullPath(int lib) const { return Lib(lib).full_path; }
    /// The library with exactly this full path.
    std::optional<int> GetLibIndexByPath(std::string_view full_path) const;
    int GetNumFootprints(int lib) const { return static_cast<int>(Lib(lib).entries.size()); }
    const std::string& GetFootprintName(int lib, int footprint) const;
    /// The footprint's start offset.
    std::uint64_t GetFootprintOffset(int lib, int footprint) const;

    bool IsLibExpanded(int lib) const { return Lib(lib).expanded; }
    void SetLibExpanded(int lib, bool expanded) { Lib(lib).expanded = expanded; }

    /// Finds a footprint by its exact name: first in the library with the given full path,
    /// when one is given and holds it, else wherever the folder's name map puts it.
    std::optional<FootprintLocation>
    SearchFileForFootprint(std::string_view name,
                           std::optional<std::string_view> full_path = std::nullopt) const;

private:
    const CFootLib& Lib(int lib) const;
    CFootLib& Lib(int lib);
    /// The first footprint of the library with exactly this name.
    std::optional<int> FindInLib(int lib, std::string_view name) const;
    /// Takes the names that the map gives to `lib` out of it; returns them.
    std::vector<std::string> ForgetNames(int lib);
    /// Gives each name that is no longer in the map to the last other library holding it.
    void ReenterNames(const std::vector<std::string>& names, int except_lib);
    void ReadLib(int lib, Prompter& prompter);

    std::string m_path;
    std::vector<CFootLib> m_libraries;
    /// Footprint name to the library that holds it; of several, the one indexed last.
    std::map<std::string, int, std::less<>> m_name_map;
    /// Never null.
    std::shared_ptr<MessageSwitch> m_unreadable_file_message = std::make_shared<MessageSwitch>();
};

/// The indexes of every library folder met while the program runs, by folder path, with the
/// project's library folder and the folder last chosen in a library dialog.
class CFootLibFolderMap {
public:
    /// Whether the folder is registered or indexed.
    bool IsFolderIndexed(std::string_view folder_path) const;

    /// Enters an index for the folder, or with none only registers the folder so that it is
    /// indexed when first asked for. An index already held for the folder stays.
    void AddFolder(std::string_view folder_path, std::unique_ptr<CFootLibFolder> index = nullptr);

    /// The folder's index, built first (logging its progress) when there is none yet.
    CFootLibFolder& GetFolder(std::string_view folder_path, Log& log, Prompter& prompter);

    /// A library file was written: the index of its folder, where one is built already,
    /// reads the file anew or adds it, so that the library dialogs list it at once.
    void LibraryFileWritten(std::string_view full_path, Prompter& prompter);

    void SetDefaultFolder(std::string folder_path) { m_default_folder = std::move(folder_path); }
    const std::string& GetDefaultFolder() const { return m_default_folder; }

    /// The index of `folder_path` offers the library files of `starter_folder` too, after its
    /// own and where it has none of the same name: the program's starter library, read where
    /// it was installed, for a library folder of the user's elsewhere.
    void SetStarterFolder(std::string folder_path, std::string starter_folder);

    void SetLastFolder(std::string folder_path) { m_last_folder = std::move(folder_path); }
    /// The default folder while no other was chosen.
    const std::string& GetLastFolder() const {
        return m_last_folder.empty() ? m_default_folder : m_last_folder;
    }

private:
    /// Null for a folder registered but not yet indexed.
    std::map<std::string, std::unique_ptr<CFootLibFolder>, std::less<>> m_folders;
    /// The indexes the map builds share the switch of the message about an unreadable file:
    /// once the user ticks "Don't show this message again", no folder shows it again while
    /// the map lives, which is as long as the program runs.
    std::shared_ptr<MessageSwitch> m_unreadable_file_message = std::make_shared<MessageSwitch>();
    std::string m_default_folder;
    std::string m_last_folder;
    std::string m_starter_for; ///< the key of the folder that offers the starter folder
    std::string m_starter_folder;
};

/// Whether a line of a library file starts a footprint, as the index reads it: "name:" at
/// the very start of the line.
bool IsFootprintNameLine(std::string_view line);
/// The footprint name of such a line: the rest of the line without the blanks and the quotes
/// around it.
std::string FootprintNameOfLine(std::string_view line);

/// The key of a folder in the map: the path with "." and ".." parts and a closing separator
/// taken away. Letter case counts, as it does in the file system.
std::string LibraryFolderKey(std::string_view folder_path);
