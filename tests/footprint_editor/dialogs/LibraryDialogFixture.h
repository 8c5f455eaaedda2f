#pragma once
// What the library dialogs work on, for their tests: a folder of library files copied from
// the test data, a footprint cache, the folder map, the run's memory, a log, a scripted
// prompter and a small font, gathered into a LibraryContext.

#include "footprint_editor/FootprintDialogs.h"
#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "support/TestFontFiles.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class LibraryDialogFixture {
public:
    using Lines = std::vector<std::string>;

    static inline const std::filesystem::path DATA =
        std::filesystem::path(CORVANE_TEST_DATA) / "footprint_editor";

    LibraryDialogFixture() {
        std::filesystem::create_directory(Libraries());
        folders.SetDefaultFolder(Libraries().string());
    }

    /// The library folder the dialogs open on.
    std::filesystem::path Libraries() const { return root / "lib"; }

    /// Copies a library file of the test data into the library folder; its path.
    std::filesystem::path CopyLibrary(const std::string& data_file,
                                      const std::string& as = {}) const {
        const std::filesystem::path path = Libraries() / (as.empty() ? data_file : as);
        std::filesystem::copy_file(DATA / data_file, path);
        return path;
    }

    /// A footprint of eight pins under `name`, its author telling versions apart.
    static std::unique_ptr<CShape> Footprint(const std::string& name,
                                             const std::string& author = "new") {
        auto fp = std::make_unique<CShape>();
        fp->MakeFromString(name, "DIP_8");
        fp->author = author;
        return fp;
    }

    void Cache(const std::string& name, const std::string& author) {
        cache[name] = Footprint(name, author);
    }

    /// The footprints of a library file, as a fresh index reads them.
    Lines Names(const std::filesystem::path& path) {
        CFootLibFolder index;
        StringLog quiet;
        ScriptedPrompter silent;
        index.IndexAllLibs(path.parent_path().string(), quiet, silent);
        Lines names;
        if (const auto lib = index.GetLibIndexByPath(path.string()))
            for (int i = 0; i < index.GetNumFootprints(*lib); ++i)
                names.push_back(index.GetFootprintName(*lib, i));
        return names;
    }

    /// The author of a footprint of the file, read back.
    std::string AuthorIn(const std::filesystem::path& path, const std::string& name) {
        CFootLibFolder index;
        StringLog quiet;
        ScriptedPrompter silent;
        index.IndexAllLibs(path.parent_path().string(), quiet, silent);
        const auto found = index.SearchFileForFootprint(name, path.string());
        if (!found)
            return "<none>";
        CShape read;
        read.MakeFromFile(path, found->start_offset, name, silent);
        return read.author;
    }

    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    TempFolder root;
    FootprintCache cache;
    CFootLibFolderMap folders;
    LibraryFileMemory memory;
    StringLog log;
    ScriptedPrompter prompter;
    TestFontFiles fonts{{}, {}};
    LibraryContext context{cache, folders,  memory,     memory.cache_expanded,
                           log,   prompter, *fonts.font};
};
