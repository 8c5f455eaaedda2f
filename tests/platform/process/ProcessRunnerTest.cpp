/*
 * Runs real programs through RunProcessToLog and compares what reaches the log, and the result
 * returned, with what the program wrote. ChunkLog keeps the pieces apart, so a test can look at
 * the joined text and also at when a piece came. The scripts go through /bin/sh as an explicit
 * program with "-c"; other programs are started directly with their argument list.
 */
#include "platform/process/ProcessRunner.h"

#include "platform/Log.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// Keeps every chunk of text as it was added, to see what arrived when.
class ChunkLog : public Log {
public:
    void AddLine(std::string_view text) override { chunks.emplace_back(text); }
    void Clear() override { chunks.clear(); }
    std::string Text() const {
        std::string all;
        for (const std::string& chunk : chunks)
            all += chunk;
        return all;
    }
    std::vector<std::string> chunks;
};

// The exit status plays no part in the result: the script "exit 3" also has to come back as
// OutputEnded, with an empty log.
std::string RunScript(const std::string& script) {
    ChunkLog log;
    EXPECT_EQ(RunProcessToLog("/bin/sh", {"-c", script}, &log), RunResult::OutputEnded);
    return log.Text();
}

TEST(ProcessRunner, OutputArrivesWholeAndInOrder) {
    struct Case {
        const char* name;
        const char* script;
        std::string expected;
    };
    const Case cases[] = {
        {"nothing", "exit 3", ""},
        {"both channels in order", "echo one; echo two >&2; echo three", "one\ntwo\nthree\n"},
        {"zero bytes left out", R"(printf 'a\000b'; printf '\000\000c')", "abc"},
        {"UTF-8 passes", R"(printf 'caf\303\251')", "caf\xC3\xA9"},
        {"long output", "head -c 200000 /dev/zero | tr '\\000' x", std::string(200000, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunScript(c.script), c.expected) << c.name;
}

// The program ends at once; a background process it started writes later through the same
// output. The run lasts until that output ends too, and the log has the first text before.
TEST(ProcessRunner, ReadsUntilBackgroundProcessesCloseTheOutput) {
    ChunkLog log;
    EXPECT_EQ(RunProcessToLog("/bin/sh", {"-c", "(sleep 0.5; echo late) & echo early"}, &log),
              RunResult::OutputEnded);
    EXPECT_EQ(log.Text(), "early\nlate\n");
    // An ASSERT, because front() on an empty vector is undefined. Two chunks or more show that
    // "early" was handed over before the wait for "late", not collected until the end.
    ASSERT_GE(log.chunks.size(), 2u);
    EXPECT_EQ(log.chunks.front(), "early\n");
}

TEST(ProcessRunner, ArgumentsReachTheProgramAsTheyStand) {
    QTemporaryDir folder;
    const std::string marker = folder.filePath("made-by-shell").toStdString();
    // A shell would squeeze the two blanks, expand the star and create the marker file by either
    // touch. /bin/echo gets this as one argument and joins it to the next with one blank.
    const std::string tricky = "a  b; touch " + marker + " $(touch " + marker + ") \"q\" *";
    ChunkLog log;
    RunProcessToLog("/bin/echo", {tricky, "with blank"}, &log);
    EXPECT_EQ(log.Text(), tricky + " with blank\n");
    EXPECT_FALSE(std::filesystem::exists(marker));

    // A program whose path has blanks is started as it stands, no quoting needed.
    const std::string tool = folder.filePath("my tool; rm -rf x").toStdString();
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before it is started.
    std::ofstream(tool) << "#!/bin/sh\necho \"ran with $#: $1\"\n";
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    ChunkLog tool_log;
    EXPECT_EQ(RunProcessToLog(tool, {"one arg"}, &tool_log), RunResult::OutputEnded);
    EXPECT_EQ(tool_log.Text(), "ran with 1: one arg\n");
}

TEST(ProcessRunner, ProgramThatCannotStartIsLoggedAsFailed) {
    QTemporaryDir folder;
    const std::string not_executable = folder.filePath("plain.txt").toStdString();
    std::ofstream(not_executable) << "echo hello\n";
    // A missing path, a file without the right to execute, and a bare name that no folder of the
    // search path holds.
    for (const std::string& program :
         {std::string("/no/such/program"), not_executable, std::string("no-such-program-xyz")}) {
        ChunkLog log;
        EXPECT_EQ(RunProcessToLog(program, {}, &log), RunResult::FailedToStart) << program;
        EXPECT_EQ(log.Text(), "Failed!\r\n") << program;
    }
    // Without a log the results stay the same and the output is dropped.
    EXPECT_EQ(RunProcessToLog("/no/such/program", {}, nullptr), RunResult::FailedToStart);
    EXPECT_EQ(RunProcessToLog("/bin/sh", {"-c", "echo discarded"}, nullptr),
              RunResult::OutputEnded);
}

} // namespace
