// The starter library as the build made it, read back through the library index and the
// footprint reader, and the list faults that must stop the build.

#include "FootprintList.h"

#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"

#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path STARTER_LIST = fs::path(CORVANE_RESOURCES_FOLDER) / "starter_library.txt";
// The library is looked up relative to the built program, so these tests need the build to have
// written it first.
const fs::path LIBRARY_FOLDER = fs::path(CORVANE_PROGRAM_FOLDER) / ".." / "lib";
const fs::path STARTER_LIBRARY = LIBRARY_FOLDER / "corvane_starter.cvl";

std::string ReadBytes(const fs::path& path) {
    // Binary mode keeps carriage returns as they are in the file, which the line end test depends
    // on.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(StarterLibrary, EveryListedFootprintReadsBackAsTheGeneratorBuiltIt) {
    const std::vector<ListedFootprint> list = ReadFootprintList(STARTER_LIST);
    // A lower bound on the list, so that the loop below cannot pass by having little or nothing to
    // check.
    ASSERT_GE(list.size(), 60u);

    ScriptedPrompter prompter;
    StringLog log;
    CFootLibFolder folder;
    folder.IndexAllLibs(LIBRARY_FOLDER.string(), log, prompter);
    const std::optional<int> lib = folder.GetLibIndexByPath(STARTER_LIBRARY.string());
    ASSERT_TRUE(lib) << log.Text();
    // Together with the lookup of every listed name below, equal counts rule out footprints in the
    // library that the list does not have.
    EXPECT_EQ(folder.GetNumFootprints(*lib), static_cast<int>(list.size()));

    for (const ListedFootprint& listed : list) {
        SCOPED_TRACE(listed.name);
        const std::optional<FootprintLocation> found =
            folder.SearchFileForFootprint(listed.name, STARTER_LIBRARY.string());
        ASSERT_TRUE(found);
        CShape read;
        // Reads at the offset the index gave, so a wrong offset in the index shows up here as well
        // as a fault in the reader.
        ASSERT_EQ(read.MakeFromFile(found->full_path, found->start_offset, listed.name, prompter),
                  FootprintReadResult::Ok);
        // The expected shape is generated afresh from the list entry, not taken from the library,
        // so both sides of the comparison come by different routes.
        const std::unique_ptr<CShape> built = MakeListedFootprint(listed, STARTER_LIST);
        EXPECT_TRUE(read.Compare(*built));
        EXPECT_EQ(read.units, built->units);
        EXPECT_EQ(read.description, listed.text);
        EXPECT_FALSE(read.pins.empty());
    }
    // Neither indexing nor reading a footprint may have raised a message.
    EXPECT_THAT(prompter.messages, ::testing::IsEmpty());
}

TEST(StarterLibrary, IsWrittenWithTheLineEndsOfTheOtherFiles) {
    const std::string bytes = ReadBytes(STARTER_LIBRARY);
    ASSERT_FALSE(bytes.empty());
    // Visits each line feed and wants a carriage return right before it. The test for at > 0 comes
    // first because at - 1 would wrap around for a line feed at byte 0.
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "bare line feed at byte " << at;
}

// One faulty list and the error it must cause. The name becomes part of the test's name, so it has
// to be unique and made of characters GoogleTest accepts there.
struct ListFault {
    const char* name;
    const char* list;
    const char* message; ///< a part of the error
};

class FaultyList : public ::testing::TestWithParam<ListFault> {};

TEST_P(FaultyList, StopsWithTheLineAndWritesNoLibrary) {
    TempFolder temp;
    const fs::path list_file = temp / "list.txt";
    {
        // The block commits the list and ends the writer before the file is read back.
        TextFileWriter writer(list_file);
        writer.Write(GetParam().list);
        writer.Commit();
    }
    const fs::path library = temp / "out.cvl";
    ScriptedPrompter prompter;
    try {
        WriteFootprintLibrary(ReadFootprintList(list_file), list_file, library, prompter);
        // Reached only when nothing was thrown; without it an accepted list would skip the handler
        // and its check of the message.
        FAIL() << "the list was accepted";
    } catch (const CorvaneError& e) {
        // Compares a part only, so that a message may carry the path of the temporary folder,
        // which differs between runs.
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().message));
    }
    // Holds for late faults too: RefusedDescription has two good footprints before the bad one,
    // and even those must not leave a file behind.
    EXPECT_FALSE(fs::exists(library));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FaultyList,
    ::testing::Values(
        ListFault{"RefusedDescription",
                  "// two good ones first\nfootprint: A DIP_8\nfootprint: B SIP_4\n"
                  "footprint: C SOIC_8_PW0\n",
                  "list.txt:4: the footprint description generator refuses \"SOIC_8_PW0\""},
        ListFault{"NameTwice", "footprint: A DIP_8\n\nfootprint: A SIP_4\n",
                  "list.txt:3: \"A\" is listed twice"},
        ListFault{"NoDescription", "footprint: A\n",
                  "list.txt:1: a footprint needs a name and a description"},
        ListFault{"OtherKey", "part: A DIP_8\n", "list.txt:1: \"footprint:\" expected"},
        ListFault{"LongName",
                  "footprint: "
                  "A123456789B123456789C123456789D123456789E123456789F123456789 DIP_8\n",
                  "longer than 59 characters"}),
    [](const ::testing::TestParamInfo<ListFault>& info) { return std::string(info.param.name); });

} // namespace
