#include "platform/process/ProcessRunner.h"

#include "platform/Log.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// Keeps every piece of text as it was added, to see what arrived when.
class PieceLog : public Log {
public:
    void AddLine(std::string_view text) override { pieces.emplace_back(text); }
    void Clear() override { pieces.clear(); }
    std::string Text() const {
        std::string all;
        for (const std::string& piece : pieces)
            all += piece;
        return all;
    }
    std::vector<std::string> pieces;
};

std::string RunScript(const std::string& script) {
    PieceLog log;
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
    PieceLog log;
    EXPECT_EQ(RunProcessToLog("/bin/sh", {"-c", "(sleep 0.5; echo late) & echo early"}, &log),
              RunResult::OutputEnded);
    EXPECT_EQ(log.Text(), "early\nlate\n");
    ASSERT_GE(log.pieces.size(), 2u);
    EXPECT_EQ(log.pieces.front(), "early\n");
}

TEST(ProcessRunner, ArgumentsReachTheProgramAsTheyStand) {
    QTemporaryDir folder;
    const std::string marker = folder.filePath("made-by-shell").toStdString();
    const std::string tricky = "a  b; touch " + marker + " $(touch " + marker + ") \"q\" *";
    PieceLog log;
    RunProcessToLog("/bin/echo", {tricky, "with blank"}, &log);
    EXPECT_EQ(log.Text(), tricky + " with blank\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(ProcessRunner, ProgramThatCannotStartIsLoggedAsFailed) {
    QTemporaryDir folder;
    const std::string not_executable = folder.filePath("plain.txt").toStdString();
    std::ofstream(not_executable) << "echo hello\n";
    for (const std::string& program :
         {std::string("/no/such/program"), not_executable, std::string("no-such-program-xyz")}) {
        PieceLog log;
        EXPECT_EQ(RunProcessToLog(program, {}, &log), RunResult::FailedToStart) << program;
        EXPECT_EQ(log.Text(), "Failed!\r\n") << program;
    }
    EXPECT_EQ(RunProcessToLog("/no/such/program", {}, nullptr), RunResult::FailedToStart);
    EXPECT_EQ(RunProcessToLog("/bin/sh", {"-c", "echo discarded"}, nullptr),
              RunResult::OutputEnded);
}

} // namespace
