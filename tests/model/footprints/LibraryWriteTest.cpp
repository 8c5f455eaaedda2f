// Saving footprints into library files: where a footprint goes in the file, what becomes of
// the other lines, and that a save which cannot go through leaves the file as it was.

#include "model/footprints/LibraryWrite.h"

#include "foundation/text/Trim.h"
#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

// Source of the sample libraries. Library() copies them into the temporary folder, so a save
// changes the copy and leaves these files alone.
const fs::path DATA = fs::path(CORVANE_TEST_DATA) / "footprint_editor";

// Reads in binary mode, so that line endings take part in the comparison too. A file that cannot
// be opened gives an empty string, not an error.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reads until ReadLine() gives no value. An empty line is still a value and is kept, so blank
// lines count when blocks are compared.
Lines LinesOf(const fs::path& path) {
    TextFileReader file(path);
    Lines lines;
    while (auto line = file.ReadLine())
        lines.push_back(*line);
    return lines;
}

/// The lines from the footprint's "name:" line up to the next one (or the end).
Lines BlockOf(const Lines& lines, std::string_view name) {
    // The closing quote belongs to the search text: without it a search for "SO8" would also stop
    // at the line of "SO8W".
    const std::string head = "name: \"" + std::string(name) + "\"";
    // The name line must start at the first column to be found. A name that is not there gives an
    // empty block.
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.starts_with(head); });
    Lines block;
    for (; it != lines.end(); ++it) {
        // The block starts with a "name:" line of its own, so the test for the next one waits
        // until that line has been taken. Blank lines before the next footprint end up in this
        // block.
        if (!block.empty() && it->starts_with("name:"))
            break;
        block.push_back(*it);
    }
    return block;
}

// Changes each line but not their number: a line of blanks becomes an empty line and stays in its
// place.
Lines Trimmed(Lines lines) {
    for (std::string& line : lines)
        line = std::string(trim(line));
    return lines;
}

class LibraryWriteTest : public ::testing::Test {
protected:
    // Puts a private copy of a sample library into the temporary folder. copy_file() throws when
    // the target exists, so a test that wants a fresh copy has to remove the old one first.
    fs::path Library(const std::string& data_file) {
        const fs::path path = folder / data_file;
        fs::copy_file(DATA / data_file, path);
        return path;
    }

    /// The names of the file's footprints, as the folder index reads them.
    Lines Names(const fs::path& path) {
        // A new index for each call, so that the names come from the file as it is on disk now and
        // not from an earlier reading.
        CFootLibFolder index;
        StringLog log;
        index.IndexAllLibs(folder.Path().string(), log, prompter);
        Lines names;
        const int lib = index.GetLibIndexByPath(path.string()).value();
        for (int i = 0; i < index.GetNumFootprints(lib); ++i)
            names.push_back(index.GetFootprintName(lib, i));
        return names;
    }

    /// A footprint of eight pins under `name`, its author telling versions apart.
    static std::unique_ptr<CShape> Footprint(const std::string& name,
                                             const std::string& author = "new") {
        auto fp = std::make_unique<CShape>();
        // EXPECT, because the ASSERT macros return without a value and so do not compile in a
        // function that returns one.
        EXPECT_EQ(fp->MakeFromString(name, "DIP_8"), DescriptionResult::Built);
        fp->author = author;
        return fp;
    }

    // Directory iteration has no fixed order, so the names are sorted before they are compared
    // with a list.
    Lines FolderNames() const {
        Lines names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The test framework builds a new fixture for each test, so each test starts with a folder of
    // its own.
    TempFolder folder;
    ScriptedPrompter prompter;
};

TEST_F(LibraryWriteTest, FootprintGoesWhereTheModeSaysAndTheOthersKeepTheirOrder) {
    struct Case {
        const char* name;
        LibraryWriteMode mode;
        Lines names;
    };
    const Case cases[] = {
        // A new footprint goes before the first one of the file.
        {"SO8", LibraryWriteMode::Insert, {"SO8", "DIP8", "SO8W", "SO16"}},
        {"SO8W", LibraryWriteMode::Replace, {"DIP8", "SO8W", "SO16"}},
        {"DIP8", LibraryWriteMode::Replace, {"DIP8", "SO8W", "SO16"}},
        {"SO16", LibraryWriteMode::Replace, {"DIP8", "SO8W", "SO16"}},
        // Overwriting a name the file no longer holds adds it.
        {"GONE", LibraryWriteMode::Replace, {"GONE", "DIP8", "SO8W", "SO16"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the untouched sample. In the first round there is nothing to
        // remove, which is not an error.
        fs::remove(folder / "three.cvl");
        const fs::path path = Library("three.cvl");
        // Has to be read before the save, as the file under this path is about to change.
        const Lines before = LinesOf(path);
        const auto fp = Footprint(c.name);
        ASSERT_TRUE(SaveFootprintIntoLibrary(path, *fp, c.mode, prompter).Written());
        EXPECT_EQ(Names(path), c.names);
        const Lines after = LinesOf(path);
        EXPECT_THAT(BlockOf(after, c.name), ::testing::Contains("author: \"new\""));
        // Every other footprint keeps its lines, without the blanks around them.
        for (const char* other : {"DIP8", "SO8W", "SO16"}) {
            // The saved footprint is left out because its lines are new. For "SO8" and "GONE" all
            // three others are compared. Only the old side is trimmed: the save itself has to
            // strip the blanks.
            if (std::string_view(other) != c.name)
                EXPECT_EQ(BlockOf(after, other), Trimmed(BlockOf(before, other))) << other;
        }
        // The lines before the first footprint stay first.
        EXPECT_EQ(after.front(), before.front());
    }
}

TEST_F(LibraryWriteTest, OverwritingTheLastFootprintDropsItsLinesAndAppendsTheNewOne) {
    const fs::path path = Library("three.cvl");
    const auto fp = Footprint("SO16");
    ASSERT_TRUE(SaveFootprintIntoLibrary(path, *fp, LibraryWriteMode::Replace, prompter).Written());
    const Lines after = LinesOf(path);
    Lines block;
    // The expected lines come from WriteFootprint() itself, collected in a writer without a path,
    // so this test does not fix the format of a footprint.
    TextFileWriter scratch{fs::path()};
    ASSERT_EQ(fp->WriteFootprint(scratch, prompter), FootprintWriteResult::Ok);
    std::istringstream text(Latin1ToUtf8(scratch.Bytes()));
    // Splits at the line feed and cuts a carriage return before it. Without one, find() gives npos
    // and substr() keeps the whole line.
    for (std::string line; std::getline(text, line);)
        block.push_back(line.substr(0, line.find('\r')));
    // Stops here if the file is shorter than the block, since end() minus the block size would
    // then lie before begin().
    ASSERT_GE(after.size(), block.size());
    EXPECT_THAT(Lines(after.end() - static_cast<std::ptrdiff_t>(block.size()), after.end()),
                ElementsAreArray(block));
    // The comparison above sees just the tail of the file; this count shows that the old name line
    // is gone as well.
    EXPECT_EQ(std::count(after.begin(), after.end(), "name: \"SO16\""), 1);
}

TEST_F(LibraryWriteTest, FootprintWhoseNameLineEndsTheFileIsStillReplaced) {
    const fs::path path = Library("name_last.cvl");
    // Fixes the starting point: the index already knows "TAIL", so the save below has to replace
    // it and not add a second one.
    ASSERT_EQ(Names(path), (Lines{"DIP8", "TAIL"}));
    const auto fp = Footprint("TAIL");
    ASSERT_TRUE(SaveFootprintIntoLibrary(path, *fp, LibraryWriteMode::Replace, prompter).Written());
    EXPECT_EQ(Names(path), (Lines{"DIP8", "TAIL"}));
    const Lines lines = LinesOf(path);
    EXPECT_THAT(BlockOf(lines, "TAIL"), ::testing::Contains("author: \"new\""));
}

// Works on lines in memory, without a file. The existing lines come out trimmed, while the new
// block keeps its indentation, as in "  n_pins: 0".
TEST_F(LibraryWriteTest, InsertPlacesTheFootprintBeforeASectionOrAtTheEnd) {
    const Lines block{"name: \"NEW\"", "  n_pins: 0", ""};
    // The section line comes before the first name line, so the block goes above the section. The
    // note stays on top.
    EXPECT_THAT(
        RewriteLibraryLines(Lines{"// notes", "  [footprints]", "name: \"A\""}, block, "NEW",
                            LibraryWriteMode::Insert),
        ElementsAre("// notes", "name: \"NEW\"", "  n_pins: 0", "", "[footprints]", "name: \"A\""));
    // With neither a section nor a footprint to go before, the block lands at the end.
    EXPECT_THAT(
        RewriteLibraryLines(Lines{"  // only notes  "}, block, "NEW", LibraryWriteMode::Insert),
        ElementsAre("// only notes", "name: \"NEW\"", "  n_pins: 0", ""));
    // Replace on an empty library finds nothing to drop and gives the block alone.
    EXPECT_THAT(RewriteLibraryLines(Lines{}, block, "NEW", LibraryWriteMode::Replace),
                ElementsAre("name: \"NEW\"", "  n_pins: 0", ""));
}

TEST_F(LibraryWriteTest, RefusedSaveLeavesTheLibraryExactlyAsItWas) {
    // Taken once, before the first attempt; the comparison near the end covers all the refused
    // saves together.
    const fs::path path = Library("three.cvl");
    const std::string before = Bytes(path);

    ::chmod(path.c_str(), 0444);
    const auto fp = Footprint("SO8");
    LibraryWriteResult result =
        SaveFootprintIntoLibrary(path, *fp, LibraryWriteMode::Insert, prompter);
    EXPECT_EQ(result.status, LibraryWriteStatus::FileFailed);
    // The reason has to name the file.
    EXPECT_THAT(result.reason, ::testing::HasSubstr(path.string()));
    ::chmod(path.c_str(), 0644);

    // A pin name that cannot go between quotes: nothing is written, not even the others.
    auto quoted = Footprint("SO8");
    quoted->pins[0].name = "1\"";
    result = SaveFootprintIntoLibrary(path, *quoted, LibraryWriteMode::Insert, prompter);
    EXPECT_EQ(result.status, LibraryWriteStatus::FootprintRefused);
    EXPECT_EQ(result.footprint, "SO8");
    const auto good = Footprint("GOOD");
    // The good footprint comes first, so the refusal is met after one that could have been
    // written. The file must still not change.
    const CShape* const both[] = {good.get(), quoted.get()};
    EXPECT_EQ(WriteLibraryFile(path, both, prompter).status, LibraryWriteStatus::FootprintRefused);

    // Saving into a library that does not exist fails and does not create it; the folder listing
    // at the end would show it.
    EXPECT_EQ(
        SaveFootprintIntoLibrary(folder / "missing.cvl", *fp, LibraryWriteMode::Insert, prompter)
            .status,
        LibraryWriteStatus::FileFailed);
    EXPECT_EQ(Bytes(path), before);
    // No file written beside it is left behind.
    EXPECT_EQ(FolderNames(), (Lines{"three.cvl"}));
}

// The names run against the alphabet, so a writer that sorted them would fail here. The first
// author equals its footprint's name, which must not confuse the reading back.
TEST_F(LibraryWriteTest, NewLibraryHoldsTheFootprintsInTheGivenOrder) {
    const auto a = Footprint("B_FIRST", "B_FIRST");
    const auto b = Footprint("A_SECOND");
    const CShape* const footprints[] = {a.get(), b.get()};
    const fs::path path = folder / "project.cvl";
    ASSERT_TRUE(WriteLibraryFile(path, footprints, prompter).Written());
    EXPECT_EQ(Names(path), (Lines{"B_FIRST", "A_SECOND"}));
    // Each reads back as it was written.
    CShape read;
    ASSERT_EQ(read.MakeFromFile(path, 0, "B_FIRST", prompter), FootprintReadResult::Ok);
    EXPECT_EQ(read.author, "B_FIRST");
    EXPECT_EQ(read.pins, a->pins);
    EXPECT_EQ(read.ref_text, a->ref_text);
    EXPECT_EQ(read.value_text, a->value_text);
    EXPECT_EQ(read.centroid, a->centroid);
}

} // namespace
