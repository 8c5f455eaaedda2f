// Autosave: when the timer writes a copy, which number the copy takes, what a copy leaves of
// the document, a folder that cannot be made, ticks inside its message box, and an autosave
// killed at any moment.

#include "DocumentFixture.h"
#include "ProjectFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using ::testing::HasSubstr;

namespace {

using FakeView = QuietView;

/// The copies in a folder, by name.
std::vector<std::string> Names(const fs::path& folder) {
    // The folder has to exist, since directory_iterator throws on a missing one; tests that expect
    // no copy therefore ask fs::exists instead. Subfolders and names with a leading dot are listed
    // too.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is read in no defined order, so without the sort the comparisons with fixed
    // lists of names would depend on the file system.
    std::ranges::sort(names);
    return names;
}

class AutosaveTest : public ProjectFileTest {
protected:
    // Each test starts from a freshly opened project with an interval of 300. The messages are
    // cleared last, after opening the project, so that whatever is found there later came from the
    // test itself.
    AutosaveTest() {
        project = OpenCopy("every_line.cvp");
        doc.SetBoardView(&view);
        doc.Options().autosave_interval = 300;
        prompter.messages.clear();
    }

    // One tick adds 10 to m_auto_elapsed while counting is on: 30 ticks make 300.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            doc.OnTimerTick();
    }

    // Only builds the path. The folder appears with the first copy, or when a test makes it.
    fs::path Autosaves() const { return folder / "Autosave"; }

    fs::path project;
    FakeView view;
};

} // namespace

TEST_F(AutosaveTest, ACopyIsWrittenAtTheFirstTickPastTheIntervalAndChangesNothingElse) {
    const std::string original = ReadBytes(project);
    const fs::path cwd = fs::current_path();
    // The added text exists only in memory, so finding it in the copy proves that the document was
    // written and not the project file duplicated.
    doc.TextList().AddText(0, 0, 0, false, false, 7, 1000000, 100000, "added");
    doc.ProjectModified(true);
    const int undo_items = doc.UndoList().ItemCount();
    const std::string title = doc.WindowTitle();

    // 30 ticks bring the counter to exactly 300, which is not yet past the interval; the 31st tick
    // is the one that writes.
    Ticks(30);
    EXPECT_EQ(doc.m_auto_elapsed, 300);
    EXPECT_FALSE(fs::exists(Autosaves()));
    Ticks(1);
    ASSERT_EQ(Names(Autosaves()), std::vector<std::string>{"board.cvp.001"}) << Messages();
    EXPECT_THAT(ReadBytes(Autosaves() / "board.cvp.001"), HasSubstr("text: \"added\""));
    EXPECT_TRUE(prompter.messages.empty()) << Messages();

    // Only the autosave's own state changes.
    EXPECT_FALSE(doc.IsModifiedSinceAutosave());
    EXPECT_EQ(doc.m_auto_elapsed, 0);
    EXPECT_TRUE(doc.IsProjectModified());
    EXPECT_EQ(doc.WindowTitle(), title);
    EXPECT_EQ(doc.UndoList().ItemCount(), undo_items);
    EXPECT_EQ(doc.ProjectFilePath(), project.string());
    EXPECT_EQ(ReadBytes(project), original);
    EXPECT_FALSE(fs::exists(folder / "board.cvp.bak"));
    EXPECT_EQ(fs::current_path(), cwd);

    // Nothing more until the next change, however long the project stays open.
    Ticks(100);
    // 100 ticks would count to 1000, over three times the interval. The counter stays at 0 because
    // the copy cleared the mark that makes ticks count.
    EXPECT_EQ(doc.m_auto_elapsed, 0);
    EXPECT_EQ(Names(Autosaves()).size(), 1U);
}

TEST_F(AutosaveTest, TicksCountOnlyWhileThereAreChangesNotYetAutosaved) {
    // Unchanged: no counting.
    Ticks(40);
    EXPECT_EQ(doc.m_auto_elapsed, 0);

    // During a drag the counter goes on, and the copy waits for the first tick after it.
    doc.ProjectModified(true);
    // 40 ticks reach 400, well past 300, so the drag alone holds the copy back.
    view.dragging = true;
    Ticks(40);
    EXPECT_EQ(doc.m_auto_elapsed, 400);
    EXPECT_FALSE(fs::exists(Autosaves()));
    view.dragging = false;
    Ticks(1);
    EXPECT_EQ(Names(Autosaves()).size(), 1U);

    // Autosave switched off: counting, never writing.
    doc.Options().autosave_interval = 0;
    doc.ProjectModified(true);
    Ticks(40);
    EXPECT_EQ(doc.m_auto_elapsed, 400);
    EXPECT_EQ(Names(Autosaves()).size(), 1U);

    // No project open: nothing at all.
    doc.OnFileClose();
    // The counter still holds 400 from the step before, so it is set to 0 to show that ticks add
    // nothing without a project.
    doc.m_auto_elapsed = 0;
    Ticks(40);
    EXPECT_EQ(doc.m_auto_elapsed, 0);
    EXPECT_FALSE(doc.AutoSave());
}

TEST_F(AutosaveTest, TheNextCopyFollowsTheNewestAndTheNumbersCycle) {
    struct Case {
        const char* what;
        std::vector<std::string> copies; // oldest first; names ending '=' share the previous time
        std::string expected;
    };
    // The position in the list sets the age, so 007 is left out of the loop and appended last. It
    // becomes the newest although 025 has the highest number, and the next copy is 008.
    std::vector<std::string> all;
    for (int n = 1; n <= 25; ++n)
        if (n != 7)
            all.push_back(fmt::format("board.cvp.{:03d}", n));
    all.push_back("board.cvp.007");
    // After 025 the numbers start again at 001. The extension 0ab is newest and does count, but
    // gives no number, so 001 follows and not 005; 1xx and 0100 are passed over. With 012 and 005
    // at the same time, 005 comes first by name and 006 follows.
    const std::vector<Case> cases = {
        {"no copy yet", {}, "board.cvp.001"},
        {"007 the newest of 25", all, "board.cvp.008"},
        {"025 the newest", {"board.cvp.003", "board.cvp.025"}, "board.cvp.001"},
        {"a name that is no number", {"board.cvp.004", "board.cvp.0ab"}, "board.cvp.001"},
        {"equal times: the first by name",
         {"board.cvp.009", "board.cvp.012", "board.cvp.005="},
         "board.cvp.006"},
        {"other files do not count",
         {"board.cvp.002", "other.cvp.010", "board.cvp.1xx", "board.cvp.0100"},
         "board.cvp.003"},
    };
    // The times are set by hand, a second apart and all in the past, so the order does not hang on
    // how fast the files are written.
    const auto start = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const Case& c : cases) {
        fs::remove_all(Autosaves());
        fs::create_directory(Autosaves());
        auto time = start;
        for (std::string name : c.copies) {
            const bool same_time = name.back() == '=';
            if (same_time)
                name.pop_back();
            else
                time += std::chrono::seconds(1);
            // Writing a file renews its time, so the time has to be set after the contents.
            WriteBytes(Autosaves() / name, "old");
            fs::last_write_time(Autosaves() / name, time);
        }
        // A newer folder with a copy's name does not count.
        fs::create_directory(Autosaves() / "board.cvp.099");

        EXPECT_TRUE(doc.AutoSave()) << c.what;
        // The new copy is known by its contents, not by a new name, because it may replace an
        // existing one, as 008 does in the second case. The check for a regular file keeps
        // ReadBytes away from the folder 099.
        std::vector<std::string> written;
        for (const std::string& name : Names(Autosaves()))
            if (fs::is_regular_file(Autosaves() / name) && ReadBytes(Autosaves() / name) != "old")
                written.push_back(name);
        EXPECT_EQ(written, std::vector<std::string>{c.expected}) << c.what;
    }
    EXPECT_TRUE(prompter.messages.empty()) << Messages();
}

TEST_F(AutosaveTest, ALinkInPlaceOfTheCopyIsReplacedNotWrittenThrough) {
    const std::string original = ReadBytes(project);
    fs::create_directory(Autosaves());
    // With 025 as the newest copy the next number is 001, which is where the link sits.
    WriteBytes(Autosaves() / "board.cvp.025", "old");
    fs::create_symlink(project, Autosaves() / "board.cvp.001");
    // Setting the time follows the link, so it is the project file that becomes an hour old.
    // Otherwise the link could pass for the newest copy.
    fs::last_write_time(Autosaves() / "board.cvp.001",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    doc.TextList().AddText(0, 0, 0, false, false, 7, 1000000, 100000, "added");

    EXPECT_TRUE(doc.AutoSave());
    EXPECT_EQ(ReadBytes(project), original);
    EXPECT_FALSE(fs::is_symlink(Autosaves() / "board.cvp.001"));
    EXPECT_THAT(ReadBytes(Autosaves() / "board.cvp.001"), HasSubstr("text: \"added\""));
}

TEST_F(AutosaveTest, AFolderThatCannotBeMadeIsToldOnEveryTick) {
    WriteBytes(folder / "Autosave", "a file in the way");
    doc.ProjectModified(true);
    // The counter stands at the interval, so the very next tick is due.
    doc.m_auto_elapsed = 300;

    Ticks(1);
    ASSERT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(prompter.messages[0],
              fmt::format("Unable to create autosave folder \"{}\"", Autosaves().string()));
    // A failed autosave keeps its mark and stays due, which is why two more ticks bring two more
    // messages.
    EXPECT_TRUE(doc.IsModifiedSinceAutosave());
    Ticks(2);
    EXPECT_EQ(prompter.messages.size(), 3U);
    EXPECT_EQ(ReadBytes(folder / "Autosave"), "a file in the way");
}

namespace {

/// A prompter whose message boxes receive timer ticks while they are open.
class TickingPrompter : public ScriptedPrompter {
public:
    // The base class records the message first, so it is already counted when the ticks arrive.
    // The depth limit stops boxes from nesting without end should a tick open another one.
    PromptAnswer Ask(std::string_view text, PromptButtons buttons) override {
        const PromptAnswer answer = ScriptedPrompter::Ask(text, buttons);
        if (doc && depth < 50) {
            ++depth;
            for (int i = 0; i < 3; ++i)
                doc->OnTimerTick();
            --depth;
        }
        return answer;
    }
    // Null until the test sets it, so boxes shown while the project opens send no ticks.
    CCorvaneDoc* doc = nullptr;
    int depth = 0;
};

} // namespace

TEST(AutosaveReentry, TicksInsideItsMessageBoxStartNoOtherAutosave) {
    TempFolder folder;
    TickingPrompter prompter;
    StringLog log;
    CCorvaneDoc doc(CORVANE_PROGRAM_FOLDER, prompter, log);
    const fs::path project = folder / "board.cvp";
    fs::copy_file(ProjectData("every_line.cvp"), project);
    ASSERT_TRUE(doc.FileOpen(project.string()));
    WriteBytes(folder / "Autosave", "a file in the way");
    doc.Options().autosave_interval = 60;
    doc.ProjectModified(true);
    doc.m_auto_elapsed = 60;
    prompter.messages.clear();
    prompter.doc = &doc;

    doc.OnTimerTick();
    // The box sent three ticks while it was open, and none of them added a message.
    EXPECT_EQ(prompter.messages.size(), 1U);
    // Once the box is closed, the next tick tries again.
    doc.OnTimerTick();
    EXPECT_EQ(prompter.messages.size(), 2U);
}

TEST_F(AutosaveTest, AnAutosaveKilledAtAnyMomentLeavesTheOldCopyOrTheWholeNewOne) {
    // A large project, so that writing a copy takes long enough to be killed half-way.
    for (int i = 0; i < 20000; ++i)
        doc.TextList().AddText(i * 1000, i * 1000, 0, false, false, 7, 1000000, 100000,
                               fmt::format("text number {}", i), false);
    // The reference copy. The document is not changed after this, so every later autosave has to
    // produce the same bytes.
    ASSERT_TRUE(doc.AutoSave());
    const std::string whole = ReadBytes(Autosaves() / "board.cvp.001");
    ASSERT_THAT(whole, HasSubstr("text number 19999"));
    const std::string project_bytes = ReadBytes(project);
    const std::string old = "an older copy";

    std::mt19937 random(11);
    for (int round = 0; round < 12; ++round) {
        // Each round begins with all 25 numbers taken by old copies. A new copy can then only
        // replace one, and the count must still be 25 at the end.
        fs::remove_all(Autosaves());
        fs::create_directory(Autosaves());
        for (int n = 1; n <= 25; ++n)
            WriteBytes(Autosaves() / fmt::format("board.cvp.{:03d}", n), old);
        // The child works on its own copy of the document in memory but writes to the same folder.
        // It saves in an endless loop, so it cannot fall through into the rest of the test.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                doc.AutoSave();
        }
        // The kill comes after 0 to 0.3 seconds, spread so that it hits different moments of the
        // saving.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300000)(random)));
        // SIGKILL cannot be caught, so the child gets no chance to tidy up. Waiting for it makes
        // sure that nothing is still being written when the folder is read.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int copies = 0;
        for (const std::string& name : Names(Autosaves())) {
            if (name.starts_with(".")) // the one unfinished copy, beside its target
                continue;
            ++copies;
            const std::string now = ReadBytes(Autosaves() / name);
            EXPECT_TRUE(now == old || now == whole) << "round " << round << " " << name;
        }
        EXPECT_EQ(copies, 25) << "round " << round;
        EXPECT_EQ(ReadBytes(project), project_bytes);
    }
}
