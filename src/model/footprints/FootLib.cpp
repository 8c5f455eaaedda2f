// Building and searching the library folder index. Folders are walked without changing the
// current directory; a folder or file that cannot be read costs a message, never the index.

#include "model/footprints/FootLib.h"

#include "foundation/text/Trim.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view NAME_KEY = "name:";
constexpr std::string_view LIBRARY_EXTENSION = ".cvl";

/// Library files are named "*.cvl" in any letter case, as they come from other systems too.
bool IsLibraryFileName(const fs::path& name) {
    const std::string extension = name.extension().string();
    // The form of std::equal with both ends also compares lengths, so ".cvlx" and an empty
    // extension fail. Folding covers ASCII letters only and does not depend on the locale. A file
    // called just ".cvl" has no extension for std::filesystem and is not a library.
    return std::equal(
        extension.begin(), extension.end(), LIBRARY_EXTENSION.begin(), LIBRARY_EXTENSION.end(),
        [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

/// The library files of a folder, sorted by name so that every index of it is the same;
/// none when the folder cannot be read.
std::optional<std::vector<std::string>> LibraryFileNames(const std::string& folder) {
    std::error_code error;
    fs::directory_iterator it(fs::path(folder), error);
    if (error)
        return std::nullopt;
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            return std::nullopt;
        // An entry whose type cannot be read is left out without giving up the folder, hence an
        // error code of its own. A directory named "x.cvl" is left out too.
        std::error_code type_error;
        if (IsLibraryFileName(it->path().filename()) && it->is_regular_file(type_error))
            names.push_back(it->path().filename().string());
    }
    // A failed increment turns the iterator into the end iterator and so leaves the loop; without
    // this test a half-read folder would pass for a complete one.
    if (error)
        return std::nullopt;
    // The order also decides which file wins a footprint name held by several. It goes by
    // character code, so "Z.cvl" comes before "a.cvl" and the latter, indexed later, gets the
    // name.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Case and position count: "Name:" or an indented "name:" starts no footprint.
bool IsFootprintNameLine(std::string_view line) {
    return line.starts_with(NAME_KEY);
}

// The rest of the line, trimmed, without one closing and one opening quote, trimmed again.
std::string FootprintNameOfLine(std::string_view line) {
    // The min keeps substr from throwing on a line shorter than the key. From name: "DIP 8 " the
    // steps give "DIP 8 " with its quotes, then without them, then DIP 8 without the blank.
    std::string_view name = trim(line.substr(std::min(line.size(), NAME_KEY.size())));
    // A lone quote is removed here and leaves an empty name, for which the next test is false.
    if (name.ends_with('"'))
        name.remove_suffix(1);
    if (name.starts_with('"'))
        name.remove_prefix(1);
    return std::string(trim(name));
}

// Works on the text alone: links are not followed and a relative path does not match its absolute
// form. "/a/b/../c/" becomes "/a/c/" and then "/a/c"; the size test keeps the root "/" from
// becoming empty.
std::string LibraryFolderKey(std::string_view folder_path) {
    std::string key = fs::path(folder_path).lexically_normal().string();
    while (key.size() > 1 && key.ends_with('/'))
        key.pop_back();
    return key;
}

// The message switch is left alone, so a message the user turned off stays off through a rebuild.
void CFootLibFolder::Clear() {
    m_path.clear();
    m_libraries.clear();
    m_name_map.clear();
}

void CFootLibFolder::IndexAllLibs(std::string_view folder_path, Log& log, Prompter& prompter) {
    Clear();
    // Set before reading because IndexLib joins file names to it; it stays set when the folder
    // cannot be read.
    m_path = folder_path;
    const auto names = LibraryFileNames(m_path);
    if (!names) {
        prompter.Message(fmt::format("Unable to open library folder \"{}\"", m_path));
        return;
    }
    for (const std::string& name : *names) {
        log.AddLine(fmt::format("Indexing library: \"{}\"\r\n", name));
        IndexLib(name, prompter);
    }
}

// A known file or a replaced starter keeps its position, so the indices of other libraries stay
// valid. Suppose libraries 0 and 1 are the only ones, both hold "R1" and the map names 1. If file
// 1 has lost "R1", ForgetNames removes it, ReadLib does not bring it back and ReenterNames gives
// it to 0. If file 1 still has it, ReadLib maps it to 1 again and ReenterNames skips it.
void CFootLibFolder::IndexLib(std::string_view file_name, Prompter& prompter) {
    const std::string full_path = (fs::path(m_path) / file_name).string();
    std::vector<std::string> forgotten;
    int lib;
    if (const auto known = GetLibIndexByPath(full_path)) {
        lib = *known;
        // Must run before ReadLib, which clears the entries that tell which names to forget.
        forgotten = ForgetNames(lib);
    } else if (const auto starter = GetStarterLib(file_name)) {
        lib = *starter;
        forgotten = ForgetNames(lib);
        m_libraries[lib].full_path = full_path;
        // Cleared before ReadLib, which lets only non-starter libraries take over names already in
        // the map.
        m_libraries[lib].starter = false;
    } else {
        lib = GetNumLibs();
        m_libraries.push_back({std::string(file_name), full_path});
    }
    ReadLib(lib, prompter);
    ReenterNames(forgotten, lib);
}

void CFootLibFolder::ReadLib(int lib, Prompter& prompter) {
    CFootLib& library = Lib(lib);
    // The caller must have taken this library's names out of the map already; one left there
    // without an entry makes SearchFileForFootprint throw.
    library.entries.clear();
    library.expanded = false;
    library.indexed = true;
    std::optional<TextFileReader> file;
    try {
        file.emplace(library.full_path);
    } catch (const CorvaneError&) {
        prompter.AskUnlessSwitchedOff(
            fmt::format("Unable to open library file\n\n \"{}\"", library.full_path),
            PromptButtons::Ok, *m_unreadable_file_message);
        return;
    }
    for (;;) {
        // Taken before the read, so it is the offset of the line's first byte; after the read,
        // Position is just past the line.
        const std::uint64_t start = file->Position();
        const std::optional<std::string> line = file->ReadLine();
        if (!line)
            break;
        if (!IsFootprintNameLine(*line))
            continue;
        // The previous footprint ends after this line, not before it. For a "name:" line in bytes
        // 200 to 213, the previous end is 214 while the new start is 200.
        if (!library.entries.empty())
            library.entries.back().end_offset = file->Position();
        library.entries.push_back({start, FootprintNameOfLine(*line)});
        // A starter library never hides a footprint of the folder's own files.
        if (library.starter)
            m_name_map.try_emplace(library.entries.back().name, lib);
        else
            m_name_map.insert_or_assign(library.entries.back().name, lib);
    }
    library.entries.shrink_to_fit();
}

// To be called after IndexAllLibs, which would clear what is added here. If the starter folder
// cannot be read, the folder's own libraries stay as they are.
void CFootLibFolder::IndexStarterLibs(std::string_view starter_folder, Log& log,
                                      Prompter& prompter) {
    const std::string folder(starter_folder);
    const auto names = LibraryFileNames(folder);
    if (!names) {
        prompter.Message(fmt::format("Unable to open library folder \"{}\"", folder));
        return;
    }
    for (const std::string& name : *names) {
        // Names are compared exactly, so "A.cvl" does not keep out "a.cvl".
        const bool own = std::ranges::any_of(
            m_libraries, [&](const CFootLib& library) { return library.file_name == name; });
        if (own)
            continue;
        log.AddLine(fmt::format("Indexing library: \"{}\"\r\n", name));
        CFootLib library{name, (fs::path(folder) / name).string()};
        library.starter = true;
        // ReadLib works on a position in the array, so the library goes in first, already marked
        // as a starter.
        m_libraries.push_back(std::move(library));
        ReadLib(GetNumLibs() - 1, prompter);
    }
}

std::optional<int> CFootLibFolder::GetStarterLib(std::string_view file_name) const {
    for (int lib = 0; lib < GetNumLibs(); ++lib) {
        if (m_libraries[lib].starter && m_libraries[lib].file_name == file_name)
            return lib;
    }
    return std::nullopt;
}

std::vector<std::string> CFootLibFolder::ForgetNames(int lib) {
    std::vector<std::string> forgotten;
    for (const CFootLibEntry& entry : Lib(lib).entries) {
        const auto it = m_name_map.find(entry.name);
        // Names that the map gives to another library stay there. A name occurring twice in this
        // library is returned once, as the second lookup no longer finds it.
        if (it != m_name_map.end() && it->second == lib) {
            forgotten.push_back(entry.name);
            m_name_map.erase(it);
        }
    }
    return forgotten;
}

void CFootLibFolder::ReenterNames(const std::vector<std::string>& names, int except_lib) {
    for (const std::string& name : names) {
        // ReadLib has just entered this name again, so its new owner stands.
        if (m_name_map.contains(name))
            continue;
        for (int lib = GetNumLibs() - 1; lib >= 0; --lib) {
            if (lib != except_lib && FindInLib(lib, name)) {
                m_name_map.emplace(name, lib);
                break;
            }
        }
    }
}

// The strings are compared as they are, without normalizing; IndexLib finds its files because it
// joins each path from m_path in the same way.
std::optional<int> CFootLibFolder::GetLibIndexByPath(std::string_view full_path) const {
    for (int lib = 0; lib < GetNumLibs(); ++lib) {
        if (m_libraries[lib].full_path == full_path)
            return lib;
    }
    return std::nullopt;
}

const std::string& CFootLibFolder::GetFootprintName(int lib, int footprint) const {
    return Lib(lib).entries.at(static_cast<std::size_t>(footprint)).name;
}

std::uint64_t CFootLibFolder::GetFootprintOffset(int lib, int footprint) const {
    return Lib(lib).entries.at(static_cast<std::size_t>(footprint)).start_offset;
}

std::optional<FootprintLocation>
CFootLibFolder::SearchFileForFootprint(std::string_view name,
                                       std::optional<std::string_view> full_path) const {
    std::optional<int> lib;
    std::optional<int> footprint;
    if (full_path) {
        // The path is a preference, not a limit: if that library lacks the name, the search falls
        // through to the map and may return another file, which the result's full_path tells.
        for (int i = 0; i < GetNumLibs() && !footprint; ++i) {
            if (m_libraries[i].full_path == *full_path) {
                lib = i;
                footprint = FindInLib(i, name);
            }
        }
    }
    if (!footprint) {
        const auto it = m_name_map.find(name);
        if (it == m_name_map.end())
            return std::nullopt;
        lib = it->second;
        footprint = FindInLib(*lib, name);
        // Every name in the map must have an entry in the library it points to; IndexLib keeps
        // this by forgetting names before it reads the file again.
        if (!footprint)
            throw std::logic_error("library index: a name is mapped to a library without it");
    }
    const CFootLib& library = m_libraries[*lib];
    const CFootLibEntry& entry = library.entries[*footprint];
    // The result holds copies, so it outlives changes to the index, but its offsets fit the file
    // only as it was when indexed.
    return FootprintLocation{*lib, *footprint, library.full_path, entry.start_offset,
                             entry.end_offset};
}

std::optional<int> CFootLibFolder::FindInLib(int lib, std::string_view name) const {
    const auto& entries = Lib(lib).entries;
    // If a file holds the same name twice, the first one is found and the second can be reached
    // only by index.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const CFootLibEntry& entry) { return entry.name == name; });
    if (it == entries.end())
        return std::nullopt;
    return static_cast<int>(it - entries.begin());
}

const CFootLib& CFootLibFolder::Lib(int lib) const {
    // A negative index becomes a huge unsigned value, so at() rejects it as well.
    return m_libraries.at(static_cast<std::size_t>(lib));
}

CFootLib& CFootLibFolder::Lib(int lib) {
    return m_libraries.at(static_cast<std::size_t>(lib));
}

// Takes effect when GetFolder builds the index of that folder, so it must be set before; an index
// already held gains no starter libraries.
void CFootLibFolderMap::SetStarterFolder(std::string folder_path, std::string starter_folder) {
    m_starter_for = LibraryFolderKey(folder_path);
    m_starter_folder = std::move(starter_folder);
}

bool CFootLibFolderMap::IsFolderIndexed(std::string_view folder_path) const {
    return m_folders.contains(LibraryFolderKey(folder_path));
}

void CFootLibFolderMap::AddFolder(std::string_view folder_path,
                                  std::unique_ptr<CFootLibFolder> index) {
    std::unique_ptr<CFootLibFolder>& held = m_folders[LibraryFolderKey(folder_path)];
    // An index already held is never replaced, which keeps references returned by GetFolder valid;
    // the one passed in is then destroyed.
    if (!held)
        held = std::move(index);
}

CFootLibFolder& CFootLibFolderMap::GetFolder(std::string_view folder_path, Log& log,
                                             Prompter& prompter) {
    const std::string key = LibraryFolderKey(folder_path);
    std::unique_ptr<CFootLibFolder>& held = m_folders[key];
    if (held)
        return *held;
    // Built apart and stored only when complete: if building throws, the folder stays registered
    // without an index and the next call tries again. An unreadable folder does not throw and is
    // held as an index without own libraries.
    auto index = std::make_unique<CFootLibFolder>(m_unreadable_file_message);
    log.AddLine(fmt::format("Indexing library folder \"{}\"\r\n", key));
    index->IndexAllLibs(key, log, prompter);
    if (!m_starter_folder.empty() && key == m_starter_for)
        index->IndexStarterLibs(m_starter_folder, log, prompter);
    log.AddLine("\r\n");
    held = std::move(index);
    log.AddLine("\r\n");
    return *held;
}

void CFootLibFolderMap::LibraryFileWritten(std::string_view full_path, Prompter& prompter) {
    const fs::path path(full_path);
    // Uses find rather than [], which would register the folder. A folder without an index is
    // skipped, since its first GetFolder reads the file anyway. For "/libs/a.cvl" the key is
    // "/libs" and IndexLib gets "a.cvl".
    const auto it = m_folders.find(LibraryFolderKey(path.parent_path().string()));
    if (it != m_folders.end() && it->second && IsLibraryFileName(path.filename()))
        it->second->IndexLib(path.filename().string(), prompter);
}
