/*
 * Checks the index of footprint libraries: which files of a folder count, the names and byte
 * offsets taken from their name lines, and which file a search by name leads to. The tests write
 * real files into a temporary folder, index it and compare names, offsets, log text and messages.
 * Several go on to read the file at an indexed offset, since an offset is right only if the
 * footprint reader can start there. The later tests go through the map of folders, which creates
 * an index on first request and hands out the same one afterwards.
 */
#include "model/footprints/FootLib.h"

#include "model/footprints/Shape.h"

#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so folder, log and messages start empty. Within
// one test they pile up over the calls, and the tests compare the whole text or count.
class FootLibTest : public ::testing::Test {
protected:
    std::string Folder() const { return folder.path().toStdString(); }
    std::string PathOf(const std::string& name) const {
        return (fs::path(Folder()) / name).string();
    }

    void Put(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps the bytes as given. Text mode would turn \n into two bytes on Windows
        // and shift the offsets under test. The stream is a temporary, so the file is closed
        // before the next statement indexes it, and writing to an existing name replaces its
        // contents.
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }

    /// The line that starts at the offset, as the footprint reader would meet it.
    std::string LineAt(const std::string& full_path, std::uint64_t offset) const {
        TextFileReader file(full_path);
        file.Seek(offset);
        // A seek to the end of the file yields no line, which shows as "<end>" in a failed
        // comparison.
        return file.ReadLine().value_or("<end>");
    }

    std::vector<std::string> Names(const CFootLibFolder& index, int lib) const {
        std::vector<std::string> names;
        for (int i = 0; i < index.GetNumFootprints(lib); ++i)
            names.push_back(index.GetFootprintName(lib, i));
        // The order is that of the name lines in the file, duplicates and empty names included.
        return names;
    }

    /// The file name of the library where a search without path finds the footprint.
    std::string FoundIn(const CFootLibFolder& index, std::string_view name) const {
        const auto found = index.SearchFileForFootprint(name);
        // Gives the file name without its folder, so a test that must tell two files of the same
        // name apart also looks at the full path.
        return found ? index.GetLibFileName(found->library) : "<none>";
    }

    CFootLibFolder IndexFolder() {
        CFootLibFolder index;
        index.IndexAllLibs(Folder(), log, prompter);
        return index;
    }

    QTemporaryDir folder;
    StringLog log;
    ScriptedPrompter prompter;
};

TEST_F(FootLibTest, EntriesHoldNamesAndOffsetsOfNameLinesOnly) {
    const std::string header = "// a library\r\n\r\n";
    const std::string first = "name: \"SO8\"\r\n";
    // Two lines here hold the word without starting with it: one inside a quoted pin name, one
    // indented. Taking either for a footprint would add entries and shift the ends of their
    // neighbours.
    const std::string body = "  units: MIL\r\n  pin: \"name: 1\" 0 0 0 0\r\n    name: indented\r\n";
    const std::string second = "name:   plain one  \r\n";
    // The quoted name loses its outer blanks just as the unquoted one before it does, and the line
    // ends in a bare \n among lines with \r\n.
    const std::string third = "name: \" spaced \"\n";
    Put("lib.cvl", header + first + body + second + body + third + body);

    CFootLibFolder index = IndexFolder();
    ASSERT_EQ(index.GetNumLibs(), 1);
    const CFootLib& lib = index.GetLib(0);
    EXPECT_EQ(lib.file_name, "lib.cvl");
    EXPECT_EQ(lib.full_path, PathOf("lib.cvl"));
    EXPECT_TRUE(lib.indexed);
    EXPECT_THAT(Names(index, 0), ElementsAre("SO8", "plain one", "spaced"));

    // Offsets count bytes, line ends included. The header takes 16 of them, so the first entry
    // starts at 16, and the second follows after the first name line and its body.
    const std::uint64_t at_second = header.size() + first.size() + body.size();
    const std::uint64_t at_third = at_second + second.size() + body.size();
    ASSERT_EQ(lib.entries.size(), 3u);
    EXPECT_EQ(lib.entries[0].start_offset, header.size());
    EXPECT_EQ(lib.entries[1].start_offset, at_second);
    EXPECT_EQ(lib.entries[2].start_offset, at_third);
    // Each footprint's end lies just past the next footprint's name line.
    EXPECT_EQ(lib.entries[0].end_offset, at_second + second.size());
    EXPECT_EQ(lib.entries[1].end_offset, at_third + third.size());
    // No name line follows the last footprint, so its end stays open.
    EXPECT_EQ(lib.entries[2].end_offset, std::nullopt);

    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(LineAt(lib.full_path, index.GetFootprintOffset(0, i)),
                    HasSubstr(index.GetFootprintName(0, i)));
    EXPECT_EQ(log.Text(), "Indexing library: \"lib.cvl\"\r\n");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(FootLibTest, FolderWalkTakesLibraryFilesInNameOrder) {
    Put("b.cvl", "name: SO8\n");
    Put("a.cvl", "name: SO8\nname: DIP8\n");
    // The ending is matched without regard to case, and a file without a single name line is still
    // a library.
    Put("C.CVL", "");
    Put("notes.txt", "name: NOT_A_LIBRARY\n");
    // A folder is not taken for a library, even with the right ending.
    fs::create_directory(PathOf("folder.cvl"));

    CFootLibFolder index = IndexFolder();
    EXPECT_EQ(index.GetPath(), Folder());
    ASSERT_EQ(index.GetNumLibs(), 3);
    // Names sort by character code, so the capital C comes before the small a.
    EXPECT_EQ(index.GetLibFileName(0), "C.CVL");
    EXPECT_EQ(index.GetLibFileName(1), "a.cvl");
    EXPECT_EQ(index.GetLibFileName(2), "b.cvl");
    EXPECT_EQ(index.GetNumFootprints(0), 0);
    EXPECT_EQ(index.GetLibIndexByPath(PathOf("b.cvl")), 2);
    // Paths are compared with regard to case, unlike the ending of the file name.
    EXPECT_EQ(index.GetLibIndexByPath(PathOf("B.cvl")), std::nullopt);
    EXPECT_EQ(FoundIn(index, "NOT_A_LIBRARY"), "<none>");
    EXPECT_EQ(log.Text(), "Indexing library: \"C.CVL\"\r\n"
                          "Indexing library: \"a.cvl\"\r\n"
                          "Indexing library: \"b.cvl\"\r\n");

    // A name in several files goes to the one indexed last, unless a file is named.
    EXPECT_EQ(FoundIn(index, "SO8"), "b.cvl");
    const auto in_a = index.SearchFileForFootprint("SO8", PathOf("a.cvl"));
    ASSERT_TRUE(in_a);
    EXPECT_EQ(in_a->library, 1);
    EXPECT_EQ(in_a->footprint, 0);
    EXPECT_EQ(in_a->full_path, PathOf("a.cvl"));
    EXPECT_EQ(in_a->start_offset, 0u);
    // The end lies past the name line of DIP8: 10 bytes for the first line and 11 for the second
    // give 21, here also the size of the file.
    EXPECT_EQ(in_a->end_offset, std::string("name: SO8\nname: DIP8\n").size());
    // A named file without the footprint falls back to the name map.
    const auto fallback = index.SearchFileForFootprint("DIP8", PathOf("b.cvl"));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->library, 1);
    EXPECT_EQ(fallback->footprint, 1);
    EXPECT_EQ(index.SearchFileForFootprint("so8"), std::nullopt);
}

TEST_F(FootLibTest, ReindexingAFileKeepsNamesOtherFilesHold) {
    Put("a.cvl", "name: SHARED\nname: ONLY_A\n");
    Put("b.cvl", "name: SHARED\nname: GONE\n");
    CFootLibFolder index = IndexFolder();
    ASSERT_EQ(FoundIn(index, "SHARED"), "b.cvl");

    // b loses SHARED and GONE: SHARED is found in a again, GONE nowhere.
    Put("b.cvl", "name: NEW\n");
    // The file is given by its name within the folder. A library already in the index keeps its
    // place, so b stays at 1 and the count at 2.
    index.IndexLib("b.cvl", prompter);
    EXPECT_EQ(index.GetNumLibs(), 2);
    EXPECT_THAT(Names(index, 1), ElementsAre("NEW"));
    EXPECT_EQ(FoundIn(index, "SHARED"), "a.cvl");
    EXPECT_EQ(FoundIn(index, "GONE"), "<none>");
    EXPECT_EQ(FoundIn(index, "NEW"), "b.cvl");

    // a file indexed again that still holds a name takes it over.
    Put("b.cvl", "name: NEW\nname: SHARED\n");
    index.IndexLib("b.cvl", prompter);
    EXPECT_EQ(FoundIn(index, "SHARED"), "b.cvl");
    // Re-indexing a, which still holds SHARED, gives it back to a; a new file is appended.
    index.IndexLib("a.cvl", prompter);
    EXPECT_EQ(FoundIn(index, "SHARED"), "a.cvl");
    Put("c.cvl", "name: ONLY_A\n");
    index.IndexLib("c.cvl", prompter);
    EXPECT_EQ(index.GetNumLibs(), 3);
    // The file indexed last takes the name, even though a.cvl still holds it.
    EXPECT_EQ(FoundIn(index, "ONLY_A"), "c.cvl");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(FootLibTest, LibrariesAndOffsetsBeyondAnyPackingLimit) {
    constexpr int LIBRARIES = 300;
    // Three digits make the order of names the order of numbers: without the zeros lib10 would
    // sort before lib2, and library i would not hold FPi.
    for (int i = 0; i < LIBRARIES; ++i)
        Put(fmt::format("lib{:03}.cvl", i), fmt::format("name: FP{}\n", i));
    // A footprint starting beyond 16 MB.
    const std::string filler(1000, 'x');
    std::string big;
    // Adds lines of 1004 bytes until the text is past 2^24 + 5000 bytes, so the offset of the
    // footprint after it does not fit into 24 bits.
    while (big.size() < (std::uint64_t{1} << 24) + 5000)
        big += "// " + filler + "\n";
    Put("zbig.cvl", big + "name: FAR\n");

    CFootLibFolder index = IndexFolder();
    ASSERT_EQ(index.GetNumLibs(), LIBRARIES + 1);
    // The first and the last library, and those on both sides of 128 and 256, where an index kept
    // in 7 or 8 bits would wrap.
    for (int i : {0, 127, 128, 255, 256, 299}) {
        const auto found = index.SearchFileForFootprint(fmt::format("FP{}", i));
        ASSERT_TRUE(found) << i;
        EXPECT_EQ(found->library, i);
        EXPECT_EQ(found->start_offset, 0u);
    }
    const auto far = index.SearchFileForFootprint("FAR");
    ASSERT_TRUE(far);
    // The name zbig.cvl sorts after the 300 others, which puts it at index 300.
    EXPECT_EQ(far->library, LIBRARIES);
    EXPECT_EQ(far->start_offset, big.size());
    EXPECT_EQ(LineAt(far->full_path, far->start_offset), "name: FAR");
}

TEST_F(FootLibTest, UnreadableFolderGivesAMessageAndAnEmptyIndex) {
    Put("file.cvl", "name: X\n");
    // A path that does not exist and one that names a file fail in the same way.
    for (const std::string& path : {PathOf("missing"), PathOf("file.cvl")}) {
        prompter.messages.clear();
        CFootLibFolder index;
        index.IndexAllLibs(path, log, prompter);
        EXPECT_EQ(index.GetNumLibs(), 0);
        // The path is kept even though nothing could be read from it.
        EXPECT_EQ(index.GetPath(), path);
        EXPECT_THAT(prompter.messages,
                    ElementsAre(fmt::format("Unable to open library folder \"{}\"", path)));
    }
}

TEST_F(FootLibTest, UnreadableFileIsALibraryWithoutFootprints) {
    Put("good.cvl", "name: X\n");
    CFootLibFolder index = IndexFolder();
    index.IndexLib("missing.cvl", prompter);
    // The file that could not be opened is appended as a library without names, and counts as
    // indexed.
    ASSERT_EQ(index.GetNumLibs(), 2);
    EXPECT_EQ(index.GetNumFootprints(1), 0);
    EXPECT_TRUE(index.GetLib(1).indexed);
    EXPECT_THAT(prompter.messages, ElementsAre(fmt::format("Unable to open library file\n\n \"{}\"",
                                                           PathOf("missing.cvl"))));
    EXPECT_EQ(FoundIn(index, "X"), "good.cvl");

    // A file that has become unreadable loses its names.
    fs::remove(PathOf("good.cvl"));
    index.IndexLib("good.cvl", prompter);
    // The library stays in its place, and only its names go, from the search as well.
    EXPECT_EQ(index.GetNumFootprints(0), 0);
    EXPECT_EQ(FoundIn(index, "X"), "<none>");
}

TEST_F(FootLibTest, BadLinesLeaveTheIndexUsable) {
    // No value, a lone quote and an empty pair of quotes each give an entry with an empty name, so
    // the footprints after them keep their indices.
    std::string junk = "name:\nname: \"\nname:\"\"\n";
    // The length is passed because the text starts with a zero byte, at which a plain C string
    // would end. The 16 covers the bytes up to and including the \n.
    junk += std::string("\0\xff\xfe garbage \x01\r\r\n", 16);
    junk.append(100000, 'y');
    junk += "\n";
    // The byte e9 on its own is not valid UTF-8. It is read as the single-byte code of an accented
    // e, and the index holds the name in UTF-8. The last line has no line end.
    junk += "name: \"\xe9t\xe9\"\nname: LAST";
    Put("bad.cvl", junk);

    CFootLibFolder index = IndexFolder();
    EXPECT_THAT(Names(index, 0), ElementsAre("", "", "", "\u00e9t\u00e9", "LAST"));
    EXPECT_EQ(FoundIn(index, "\u00e9t\u00e9"), "bad.cvl");
    const auto last = index.SearchFileForFootprint("LAST");
    ASSERT_TRUE(last);
    // The last line is 10 bytes long. The offset counts bytes of the file: counted in the
    // converted text it would be 2 too high, as each accented letter takes two bytes in UTF-8.
    EXPECT_EQ(last->start_offset, junk.size() - 10);
    EXPECT_EQ(last->end_offset, std::nullopt);
    EXPECT_EQ(LineAt(last->full_path, last->start_offset), "name: LAST");
}

TEST_F(FootLibTest, IndicesOutsideTheArraysThrow) {
    Put("lib.cvl", "name: X\n");
    CFootLibFolder index = IndexFolder();
    // With one library of one footprint, index 1 is the first outside on either side, and -1 must
    // not wrap round to a large index.
    const std::vector<std::pair<int, int>> outside = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& [lib, footprint] : outside) {
        EXPECT_THROW(index.GetFootprintName(lib, footprint), std::out_of_range);
        EXPECT_THROW(index.GetFootprintOffset(lib, footprint), std::out_of_range);
    }
    EXPECT_THROW(index.GetLibFileName(1), std::out_of_range);
    EXPECT_THROW(index.GetFullPath(-1), std::out_of_range);
    EXPECT_THROW(index.GetNumFootprints(1), std::out_of_range);
    EXPECT_THROW(index.SetLibExpanded(1, true), std::out_of_range);
}

TEST_F(FootLibTest, ExpandedFlagIsFoldedByIndexing) {
    Put("lib.cvl", "name: X\n");
    CFootLibFolder index = IndexFolder();
    EXPECT_FALSE(index.IsLibExpanded(0));
    index.SetLibExpanded(0, true);
    EXPECT_TRUE(index.IsLibExpanded(0));
    // Indexing builds the entry for the library anew, and the flag goes back to folded.
    index.IndexLib("lib.cvl", prompter);
    EXPECT_FALSE(index.IsLibExpanded(0));
}

TEST_F(FootLibTest, FolderMapIndexesEachFolderOnce) {
    Put("lib.cvl", "name: X\n");
    CFootLibFolderMap map;
    map.SetDefaultFolder(Folder());
    map.AddFolder(Folder());
    // True as soon as the folder is added, although its files are scanned only by the first
    // GetFolder, the call that is given the log. The trailing slash makes no difference.
    EXPECT_TRUE(map.IsFolderIndexed(Folder() + "/"));
    EXPECT_FALSE(map.IsFolderIndexed(Folder() + "/other"));

    CFootLibFolder& index = map.GetFolder(Folder() + "/", log, prompter);
    EXPECT_EQ(index.GetPath(), Folder());
    EXPECT_EQ(index.GetFullPath(0), PathOf("lib.cvl"));
    // There is no folder named sub, so the path is resolved by its text and not by asking the
    // disk. The same address shows that no second index was made.
    EXPECT_EQ(&map.GetFolder(Folder() + "/sub/..", log, prompter), &index);
    // The heading appears once for two requests, so the second did not scan the folder again.
    EXPECT_EQ(log.Text(), fmt::format("Indexing library folder \"{}\"\r\n"
                                      "Indexing library: \"lib.cvl\"\r\n\r\n\r\n",
                                      Folder()));

    // An index already held stays; one given for a new folder is taken.
    auto other = std::make_unique<CFootLibFolder>();
    map.AddFolder(Folder(), std::move(other));
    EXPECT_EQ(&map.GetFolder(Folder(), log, prompter), &index);
    auto given = std::make_unique<CFootLibFolder>();
    // The address is noted before the move, which leaves the pointer null.
    CFootLibFolder* given_address = given.get();
    map.AddFolder("/elsewhere", std::move(given));
    EXPECT_EQ(&map.GetFolder("/elsewhere/", log, prompter), given_address);
}

TEST_F(FootLibTest, TheUnreadableFileMessageOffersItsSwitchAndOnceTickedStaysAwayInEveryFolder) {
    const std::string other = PathOf("other");
    fs::create_directory(other);
    CFootLibFolderMap map;
    // This reference is used again after another folder has joined the map, so the map must keep
    // its indexes at fixed addresses.
    CFootLibFolder& first = map.GetFolder(Folder(), log, prompter);
    first.IndexLib("missing.cvl", prompter);
    EXPECT_EQ(prompter.check_box_messages, 1);
    prompter.tick_check_box = true;
    first.IndexLib("missing.cvl", prompter);
    EXPECT_EQ(prompter.check_box_messages, 2);

    // The tick is taken back, so the silence that follows can come only from the switch the map
    // remembers and not from the prompter.
    prompter.tick_check_box = false;
    first.IndexLib("gone.cvl", prompter);
    map.GetFolder(other, log, prompter).IndexLib("missing.cvl", prompter);
    EXPECT_EQ(prompter.messages.size(), 2u);
    // These are missing.cvl and gone.cvl: indexing the first a second time did not append it
    // again.
    EXPECT_EQ(first.GetNumLibs(), 2); // each kept, without footprints

    // The switch belongs to the map, which lives as long as the program.
    CFootLibFolderMap next_run;
    next_run.GetFolder(other, log, prompter).IndexLib("missing.cvl", prompter);
    EXPECT_EQ(prompter.messages.size(), 3u);
}

TEST_F(FootLibTest, LastFolderFallsBackToTheDefault) {
    CFootLibFolderMap map;
    EXPECT_EQ(map.GetDefaultFolder(), "");
    map.SetDefaultFolder("/libs");
    // Until a last folder is set the default stands in for it. Setting one leaves the default as
    // it was.
    EXPECT_EQ(map.GetLastFolder(), "/libs");
    map.SetLastFolder("/mine");
    EXPECT_EQ(map.GetLastFolder(), "/mine");
    EXPECT_EQ(map.GetDefaultFolder(), "/libs");
}

/// A footprint of a few pins and an outline, different for each seed.
void MakeFootprint(CShape& shape, const std::string& name, int seed) {
    // The tests pass the same shape several times, so what the call before left in it has to go
    // first.
    shape.Clear();
    shape.name = name;
    shape.units = MIL;
    for (int i = 0; i < 2 + seed; ++i) {
        padstack pin;
        pin.name = std::to_string(i + 1);
        // The seed shifts the pins as well as adding to them: with seed 3 there are five, and the
        // second lies at 103 mil.
        pin.x = (100 * i + seed) * NM_PER_MIL;
        pin.hole = 30 * NM_PER_MIL;
        pin.top = pin.bottom = pin.inner = {PadShape::ROUND, 0, 0, 60 * NM_PER_MIL};
        shape.pins.push_back(pin);
    }
    CPolyLine outline;
    outline.BeginPolyline(0, 10 * NM_PER_MIL, 0, -50 * NM_PER_MIL, 50 * NM_PER_MIL, 0);
    outline.AddCorner(seed * 100 * NM_PER_MIL, -50 * NM_PER_MIL);
    shape.outlines.push_back(std::move(outline));
    shape.GenerateSelectionRectangle();
}

TEST_F(FootLibTest, FootprintsReadBackThroughTheIndex) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> libraries = {
        {"first.cvl", {"DIP8", "SHARED", "TO92"}}, {"second.cvl", {"SHARED", "SIP4"}}};
    // The seed runs on across both files: DIP8 gets 0, the first SHARED 1, TO92 2, the second
    // SHARED 3 and SIP4 4. The two of the same name therefore differ.
    int seed = 0;
    for (const auto& [file_name, names] : libraries) {
        TextFileWriter file(PathOf(file_name));
        CShape shape;
        for (const std::string& name : names) {
            MakeFootprint(shape, name, seed++);
            ASSERT_EQ(shape.WriteFootprint(file, prompter), FootprintWriteResult::Ok);
        }
        // A footprint with more pins than it declares, among the good ones.
        if (file_name == "first.cvl")
            file.Write("name: \"BROKEN\"\n  n_pins: 1\n    pin: \"1\" 0 0 0 0\n    pin: \"2\" 0 0 "
                       "0 0\n\n");
        // The file must be complete on disk before the folder is indexed further down.
        file.Commit();
    }
    CFootLibFolder index = IndexFolder();

    const auto read = [&](std::string_view name, std::optional<std::string_view> path) {
        const auto found = index.SearchFileForFootprint(name, path);
        // ASSERT needs a function that returns nothing, so the lambda uses EXPECT and hands back
        // an empty shape on failure, which then fails the comparison too.
        EXPECT_TRUE(found) << name;
        auto shape = std::make_unique<CShape>();
        if (found) {
            EXPECT_EQ(shape->MakeFromFile(found->full_path, found->start_offset, name, prompter),
                      FootprintReadResult::Ok)
                << name;
        }
        return shape;
    };
    // Starting over in the same order gives each name the seed it was written with.
    seed = 0;
    for (const auto& [file_name, names] : libraries) {
        for (const std::string& name : names) {
            CShape expected;
            MakeFootprint(expected, name, seed++);
            EXPECT_TRUE(read(name, PathOf(file_name))->Compare(expected)) << name;
        }
    }
    // Without a path the file indexed last wins, which is second.cvl. Its SHARED was made with
    // seed 3 and has five pins, where the one in first.cvl has three.
    EXPECT_EQ(read("SHARED", std::nullopt)->GetNumPins(), 2 + 3);
    const auto broken = index.SearchFileForFootprint("BROKEN");
    ASSERT_TRUE(broken);
    CShape shape;
    // Indexing looks at name lines alone, so the bad footprint is listed like the others and is
    // refused only when read, with a result and no message.
    EXPECT_EQ(shape.MakeFromFile(broken->full_path, broken->start_offset, "BROKEN", prompter),
              FootprintReadResult::BadText);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(FootLibTest, ALibraryWithAByteOrderMarkOrCrLineEndsReadsAsWithCrLf) {
    // Serves as a buffer in memory: its bytes are taken out below, and it is not committed to a
    // file.
    TextFileWriter scratch{fs::path()};
    CShape shape;
    for (int seed = 0; seed < 2; ++seed) {
        MakeFootprint(shape, fmt::format("FP{}", seed), seed);
        ASSERT_EQ(shape.WriteFootprint(scratch, prompter), FootprintWriteResult::Ok);
    }
    // Each \r\n loses its second byte, which leaves \r alone as the line end. The search goes on
    // one place further, where the next line now begins.
    std::string cr_only = scratch.Bytes();
    for (std::size_t at = cr_only.find("\r\n"); at != std::string::npos;
         at = cr_only.find("\r\n", at + 1))
        cr_only.erase(at + 1, 1);
    const std::string mark = "\xEF\xBB\xBF";
    // The mark comes before the first name line, which must be recognised all the same, and its
    // three bytes must not upset the offsets from which the footprints are read.
    for (const std::string& bytes : {mark + scratch.Bytes(), cr_only, mark + cr_only}) {
        SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 20)));
        Put("lib.cvl", bytes);
        CFootLibFolder index = IndexFolder();
        ASSERT_EQ(index.GetNumLibs(), 1);
        EXPECT_THAT(Names(index, 0), ElementsAre("FP0", "FP1"));
        for (int seed = 0; seed < 2; ++seed) {
            const std::string name = fmt::format("FP{}", seed);
            const auto found = index.SearchFileForFootprint(name);
            ASSERT_TRUE(found);
            CShape read, expected;
            EXPECT_EQ(read.MakeFromFile(found->full_path, found->start_offset, name, prompter),
                      FootprintReadResult::Ok);
            MakeFootprint(expected, name, seed);
            EXPECT_TRUE(read.Compare(expected))
                << name << " read with " << read.GetNumPins() << " pins";
        }
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(FootLibTest, AUsersFolderOffersTheStarterLibrariesItLacksUntilItHasItsOwn) {
    QTemporaryDir installed;
    const std::string starter = installed.path().toStdString();
    std::ofstream(fs::path(starter) / "starter.cvl") << "name: \"SO8\"\nname: \"DIP8\"\n";
    std::ofstream(fs::path(starter) / "shared.cvl") << "name: \"OLD\"\n";
    // Has the name of a starter library but other contents, so it hides that one completely: OLD
    // must not be found.
    Put("shared.cvl", "name: \"MINE\"\n");
    Put("user_created.cvl", "name: \"DIP8\"\n");

    CFootLibFolderMap map;
    // Set before the folder is first requested, since that request builds the index with the
    // starter's files in it. The slash at the end does not keep the folder from being recognised.
    map.SetStarterFolder(Folder() + "/", starter);
    CFootLibFolder& index = map.GetFolder(Folder(), log, prompter);
    // The user's files first; of the starter's, only the one whose name the user lacks.
    ASSERT_EQ(index.GetNumLibs(), 3);
    EXPECT_EQ(index.GetLibFileName(2), "starter.cvl");
    EXPECT_EQ(index.GetFullPath(2), (fs::path(starter) / "starter.cvl").string());
    EXPECT_TRUE(index.GetLib(2).starter);
    EXPECT_FALSE(index.GetLib(0).starter);
    EXPECT_THAT(Names(index, 2), ElementsAre("SO8", "DIP8"));
    EXPECT_EQ(FoundIn(index, "SO8"), "starter.cvl");
    EXPECT_EQ(FoundIn(index, "DIP8"), "user_created.cvl"); // the user's own comes first
    EXPECT_EQ(FoundIn(index, "OLD"), "<none>");
    EXPECT_EQ(index.GetStarterLib("starter.cvl"), 2);
    EXPECT_EQ(index.GetStarterLib("shared.cvl"), std::nullopt);

    // A file of the starter's name saved into the user's folder takes its place.
    Put("starter.cvl", "name: \"SO8\"\nname: \"DIP8\"\nname: \"NEW\"\n");
    // The new file takes over index 2 from the starter library, so the count stays at 3 while the
    // full path now leads to the user's folder.
    index.IndexLib("starter.cvl", prompter);
    ASSERT_EQ(index.GetNumLibs(), 3);
    EXPECT_EQ(index.GetFullPath(2), PathOf("starter.cvl"));
    EXPECT_FALSE(index.GetLib(2).starter);
    EXPECT_EQ(FoundIn(index, "NEW"), "starter.cvl");

    // Other folders offer nothing of it.
    QTemporaryDir other;
    EXPECT_EQ(map.GetFolder(other.path().toStdString(), log, prompter).GetNumLibs(), 0);
    EXPECT_TRUE(prompter.messages.empty());
}

} // namespace
