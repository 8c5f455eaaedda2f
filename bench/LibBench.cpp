// How long the library index takes on large libraries: writes a library of 2000 footprints and
// a folder of 50 libraries into the given folder with the footprint writer, then times reading
// the large library through its index and indexing the folder.
//
//   corvane_libbench FOLDER
//
// prints "read_library MILLISECONDS" and "index_folder MILLISECONDS".

#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

constexpr int LIBRARY_FOOTPRINTS = 2000;
constexpr int FOLDER_LIBRARIES = 50;
constexpr int FOOTPRINTS_PER_FOLDER_LIBRARY = 200;
/// A small-outline package: two rows of pads and a body outline.
constexpr int PINS = 16;

/// Counts messages instead of showing them; a benchmark run that asks anything is spoilt.
class CountingPrompter : public Prompter {
public:
    PromptAnswer Ask(std::string_view text, PromptButtons) override {
        std::cerr << text << '\n';
        ++messages;
        return PromptAnswer::Ok;
    }
    void Beep() override {}
    int messages = 0;
};

void MakeFootprint(CShape& shape, const std::string& name) {
    shape.Clear();
    shape.name = name;
    shape.author = "bench";
    shape.units = MIL;
    const Length pitch = 50 * NM_PER_MIL;
    for (int i = 0; i < PINS; ++i) {
        padstack pin;
        pin.name = std::to_string(i + 1);
        const bool left_row = i < PINS / 2;
        const int row_position = left_row ? i : PINS - 1 - i;
        pin.x = left_row ? -150 * NM_PER_MIL : 150 * NM_PER_MIL;
        pin.y = -row_position * pitch;
        pin.angle = left_row ? 0 : 180;
        pin.top = {PadShape::RRECT, 40 * NM_PER_MIL, 40 * NM_PER_MIL, 25 * NM_PER_MIL,
                   5 * NM_PER_MIL};
        shape.pins.push_back(pin);
    }
    CPolyLine body;
    body.BeginPolyline(0, 8 * NM_PER_MIL, 0, -100 * NM_PER_MIL, 50 * NM_PER_MIL, 0);
    body.AddCorner(100 * NM_PER_MIL, 50 * NM_PER_MIL);
    body.AddCorner(100 * NM_PER_MIL, -400 * NM_PER_MIL);
    body.AddCorner(-100 * NM_PER_MIL, -400 * NM_PER_MIL);
    body.CloseContour();
    shape.outlines.push_back(std::move(body));
    shape.ref_text = {50 * NM_PER_MIL, 0, 100 * NM_PER_MIL, 0, 7 * NM_PER_MIL};
    shape.GenerateSelectionRectangle();
}

void WriteLibrary(const fs::path& path, const std::string& prefix, int count, Prompter& prompter) {
    TextFileWriter file(path);
    CShape shape;
    for (int i = 0; i < count; ++i) {
        MakeFootprint(shape, fmt::format("{}_{:04}", prefix, i));
        if (shape.WriteFootprint(file, prompter) != FootprintWriteResult::Ok)
            throw CorvaneError(fmt::format("Cannot write footprint {}", shape.name));
    }
    file.Commit();
}

template <typename Work> long long Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

/// Indexes the library and reads every footprint of it back through the index, as the
/// add-part dialog and the catalogue do. Returns the number of footprints read.
int ReadLibrary(const fs::path& folder, const std::string& file_name, Prompter& prompter) {
    CFootLibFolder index;
    StringLog log;
    index.IndexAllLibs(folder.string(), log, prompter);
    const auto lib = index.GetLibIndexByPath((folder / file_name).string());
    if (!lib)
        throw CorvaneError("The library was not indexed");
    TextFileReader file(index.GetFullPath(*lib));
    CShape shape;
    int read = 0;
    for (int i = 0; i < index.GetNumFootprints(*lib); ++i) {
        file.Seek(index.GetFootprintOffset(*lib, i));
        if (shape.MakeFromFile(file, index.GetFootprintName(*lib, i), prompter) ==
            FootprintReadResult::Ok)
            ++read;
    }
    return read;
}

int Run(const fs::path& root) {
    CountingPrompter prompter;
    const fs::path library_folder = root / "library";
    const fs::path folder = root / "folder";
    fs::create_directories(library_folder);
    fs::create_directories(folder);
    WriteLibrary(library_folder / "large.cvl", "LARGE", LIBRARY_FOOTPRINTS, prompter);
    for (int i = 0; i < FOLDER_LIBRARIES; ++i)
        WriteLibrary(folder / fmt::format("lib{:02}.cvl", i), fmt::format("L{:02}", i),
                     FOOTPRINTS_PER_FOLDER_LIBRARY, prompter);

    int read = 0;
    const long long read_ms =
        Milliseconds([&] { read = ReadLibrary(library_folder, "large.cvl", prompter); });
    CFootLibFolderMap map;
    StringLog log;
    int libraries = 0;
    const long long index_ms = Milliseconds(
        [&] { libraries = map.GetFolder(folder.string(), log, prompter).GetNumLibs(); });

    if (read != LIBRARY_FOOTPRINTS || libraries != FOLDER_LIBRARIES || prompter.messages != 0) {
        std::cerr << fmt::format("Read {} of {} footprints, indexed {} of {} libraries\n", read,
                                 LIBRARY_FOOTPRINTS, libraries, FOLDER_LIBRARIES);
        return 1;
    }
    std::cout << fmt::format("read_library {}\nindex_folder {}\n", read_ms, index_ms);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: corvane_libbench FOLDER\n";
        return 2;
    }
    try {
        return Run(argv[1]);
    } catch (const CorvaneError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
