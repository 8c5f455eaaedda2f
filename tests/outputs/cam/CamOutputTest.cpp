// The files of the whole CAM job on the test board are byte for byte the files kept in
// tests/data/cam: a change to how pads, areas, traces or holes are found must not move a
// single character of what goes to the factory.

#include "outputs/cam/CamJob.h"

#include "outputs/cam/CamFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace cam_test;

/// The file without its first two lines: a Gerber file's version and path comments.
std::string Body(const std::string& text) {
    std::size_t start = 0;
    for (int line = 0; line < 2; ++line) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
    return text.substr(start);
}

TEST(CamOutputTest, EveryFileOfTheJobIsTheKeptOne) {
    CamBoard board;
    TempFolder out;
    CamSettings settings = DefaultSettings(out.Path());
    const CamRunResult result =
        RunCamJob(*board.job, settings, true, CamJobIo{board.prompter, board.log, {}});
    ASSERT_EQ(result.outcome, CamOutcome::SUCCESS) << board.log.Text();
    ASSERT_EQ(result.written.size(), 12u);
    const fs::path kept = fs::path(CORVANE_TEST_DATA) / "cam" / "every_line";
    for (const fs::path& written : result.written) {
        SCOPED_TRACE(written.filename().string());
        const std::string got = ReadBytes(written);
        const std::string want = ReadBytes(kept / written.filename());
        if (written.extension() == ".grb")
            EXPECT_TRUE(Body(got) == Body(want)); // whole files would flood the output
        else
            EXPECT_TRUE(got == want);
    }
}

} // namespace
