// New, Open, Close, Save As and Exit with a scripted user: the save prompt, a failed save that
// stops the command, the new project's folder and the question before replacing a file.

#include "DocumentFixture.h"

namespace {

// Runs the file commands against a scripted shell and prompter and records the two signals the
// document sends: requests to exit are counted, and each change of project state is kept in order.
// A test scripts the user's answers first, then calls the command, then compares the document, the
// disk and the recorded signals.
class FileCommandsTest : public DocumentTest {
protected:
    void SetUp() override {
        // The document has to exist before its signals can be connected.
        MakeDocument();
        QObject::connect(doc.get(), &CCorvaneDoc::exitRequested, [this] { ++exits; });
        QObject::connect(doc.get(), &CCorvaneDoc::projectStateChanged,
                         [this](bool open) { states.push_back(open); });
    }

    // Where a new project lands when the dialog gives the name "board" and the usual folder.
    fs::path BoardFile() const { return ProjectsFolder() / "board.cvp"; }

    /// A new project with one change not yet saved.
    void ModifiedProject() {
        // New has just written the file, so the mark is set by hand to make the next close ask.
        NewProject();
        doc->ProjectModified(true);
    }

    int exits = 0;
    // One entry per signal, true when a project is open after it.
    std::vector<bool> states;
};

TEST_F(FileCommandsTest, StartsWithNoProjectAndTheAddCommandsGreyed) {
    EXPECT_FALSE(doc->IsProjectOpen());
    EXPECT_EQ(doc->WindowTitle(), "Corvane - no project open");
    // Holds even with no project open; it is the first write of a project that ends it.
    EXPECT_TRUE(doc->IsPendingFirstSave());
    EXPECT_FALSE(doc->OnUpdateAddCommands());
}

TEST_F(FileCommandsTest, NewWritesTheEmptyProjectAtOnce) {
    NewProject();
    EXPECT_TRUE(fs::exists(BoardFile()));
    EXPECT_EQ(doc->ProjectFilePath(), BoardFile().string());
    EXPECT_EQ(doc->ProjectFolder(), ProjectsFolder().string());
    EXPECT_EQ(doc->Options().project_name, "board");
    // The file on disk is already up to date, so closing right away asks nothing.
    EXPECT_FALSE(doc->IsProjectModified());
    EXPECT_FALSE(doc->IsPendingFirstSave());
    // New reports the closed state first, even though no project was open, and the open state
    // after it.
    EXPECT_EQ(states, std::vector<bool>({false, true}));
}

TEST_F(FileCommandsTest, NewCancelledInTheDialogLeavesNoProjectOpen) {
    // The first New succeeds. The second closes that project before showing its dialog, so
    // refusing the dialog does not bring it back.
    NewProject();
    shell.accept = false;
    EXPECT_FALSE(doc->OnFileNew());
    EXPECT_FALSE(doc->IsProjectOpen());
    EXPECT_EQ(doc->WindowTitle(), "Corvane - no project open");
}

TEST_F(FileCommandsTest, NewIntoAMissingFolderAsksToCreateIt) {
    // Two levels are missing, so creating the folder must create its parent as well.
    shell.folder = (m_root / "fresh" / "deep").string();
    prompter.Script({PromptAnswer::No});
    EXPECT_FALSE(doc->OnFileNew());
    EXPECT_FALSE(doc->IsProjectOpen());
    // The refusal must leave the disk as it was, without a half-made path.
    EXPECT_FALSE(fs::exists(shell.folder));

    prompter.Script({PromptAnswer::Yes});
    EXPECT_TRUE(doc->OnFileNew());
    EXPECT_TRUE(fs::exists(fs::path(shell.folder) / "board.cvp"));
    EXPECT_EQ(prompter.messages.at(1),
              "Folder \"" + shell.folder + "\" doesn't exist, create it ?");
}

TEST_F(FileCommandsTest, NewAsksBeforeReplacingAnExistingProject) {
    // Not a project at all: its single line shows whether the file was touched.
    WriteTextFile(BoardFile(), "precious\n");
    prompter.Script({PromptAnswer::No});
    EXPECT_FALSE(doc->OnFileNew());
    EXPECT_FALSE(doc->IsProjectOpen());
    EXPECT_EQ(TextFileReader(BoardFile()).ReadLine(), "precious");
    // The question comes before any backup is made, so a refusal leaves no second file behind.
    EXPECT_FALSE(fs::exists(BoardFile().string() + ".bak"));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0],
              "Project file \"" + BoardFile().string() + "\" already exists, replace it ?");

    prompter.Script({PromptAnswer::Yes});
    EXPECT_TRUE(doc->OnFileNew());
    // The old line is gone, and the file starts as a project does.
    EXPECT_EQ(TextFileReader(BoardFile()).ReadLine(), "[options]");
}

TEST_F(FileCommandsTest, ClosePromptAnswers) {
    struct Case {
        const char* name;
        PromptAnswer answer;
        bool closed;
        bool saved;
    };
    const Case cases[] = {
        {"cancel keeps the project", PromptAnswer::Cancel, false, false},
        {"no closes without saving", PromptAnswer::No, true, false},
        {"yes saves and closes", PromptAnswer::Yes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cancelled case leaves its project open and modified; without resetting the mark,
        // this close would ask a question of its own.
        doc->ProjectModified(false); // start again without a prompt
        doc->FileClose();
        // Removes the board of the previous case, so that New does not ask whether to replace it.
        fs::remove_all(ProjectsFolder());
        ModifiedProject();
        doc->Options().cam_n_x = 7; // only a save puts it on disk
        prompter.Script({c.answer});
        // Saving and not saving both end as Closed; only the file tells them apart, which is why
        // it is read below.
        const CloseResult result = doc->FileClose();
        EXPECT_EQ(result, c.closed ? CloseResult::Closed : CloseResult::Cancelled);
        EXPECT_EQ(doc->IsProjectOpen(), !c.closed);
        EXPECT_EQ(prompter.messages.at(0), "Project \"board\" has been modified, save it ?");
        bool on_disk = false;
        // Read to its end, as the option may stand on any line; ReadLine returns no value once the
        // file is used up.
        TextFileReader file(BoardFile());
        while (std::optional<std::string> line = file.ReadLine())
            on_disk = on_disk || *line == "cam_n_x: 7";
        EXPECT_EQ(on_disk, c.saved);
        if (!c.closed) {
            // Cancelling must not lose the mark, or the next close would drop the change without
            // asking.
            EXPECT_TRUE(doc->IsProjectModified());
            EXPECT_EQ(doc->WindowTitle(), "Corvane - board.cvp*");
        }
    }
}

TEST_F(FileCommandsTest, FailedSaveAtTheClosePromptStopsEveryCommand) {
    ModifiedProject();
    // The folder goes while the project is open, so the save that each Yes asks for fails.
    fs::remove_all(ProjectsFolder()); // nowhere left to write
    shell.accept = true;

    prompter.Script({PromptAnswer::Yes});
    // A failed save gives the same result as the user's Cancel, so the commands built on closing
    // stop in the same way.
    EXPECT_EQ(doc->FileClose(), CloseResult::Cancelled);
    prompter.Script({PromptAnswer::Yes});
    EXPECT_FALSE(doc->OnFileNew());
    prompter.Script({PromptAnswer::Yes});
    EXPECT_FALSE(doc->OnFileOpen());
    prompter.Script({PromptAnswer::Yes});
    doc->OnFileExit();

    EXPECT_EQ(exits, 0);
    // ModifiedProject used the one dialog; the later New stopped at the failed save, before its
    // own.
    EXPECT_EQ(shell.dialogs, 1); // only the first New reached the dialog
    EXPECT_TRUE(doc->IsProjectOpen());
    EXPECT_TRUE(doc->IsProjectModified());
    EXPECT_EQ(doc->WindowTitle(), "Corvane - board.cvp*");
}

TEST_F(FileCommandsTest, ExitClosesUnlessCancelled) {
    ModifiedProject();
    prompter.Script({PromptAnswer::Cancel});
    doc->OnFileExit();
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(doc->IsProjectOpen());

    // The project is still open and modified after the cancelled exit, so the question comes
    // again.
    prompter.Script({PromptAnswer::No});
    doc->OnFileExit();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(doc->IsProjectOpen());
}

TEST_F(FileCommandsTest, OpenCancelledLeavesTheProjectClosed) {
    NewProject();
    // The project is closed before the file is asked for, so a cancelled choice leaves none open.
    EXPECT_FALSE(doc->OnFileOpen()); // the scripted chooser has no answer
    EXPECT_FALSE(doc->IsProjectOpen());
    ASSERT_EQ(prompter.file_questions.size(), 1u);
    // The name of the project just closed is still offered as the starting point.
    EXPECT_EQ(prompter.file_questions[0].initial_name, "board.cvp");
    EXPECT_EQ(prompter.file_questions[0].default_extension, "cvp");
}

TEST_F(FileCommandsTest, OpenReadsTheChosenProject) {
    NewProject();
    doc->FileClose();
    // The answer must be queued before the command, which takes it when it asks for the file.
    prompter.file_answers.push_back(BoardFile().string());
    EXPECT_TRUE(doc->OnFileOpen());
    EXPECT_TRUE(doc->IsProjectOpen());
    EXPECT_EQ(doc->WindowTitle(), "Corvane - board.cvp");
    EXPECT_EQ(doc->ProjectFileName(), "board.cvp");
}

TEST_F(FileCommandsTest, SaveAsTakesTheNewNameOnlyWhenWritten) {
    NewProject();
    doc->ProjectModified(true);
    // The folder "missing" does not exist, so the file cannot be written.
    prompter.file_answers.push_back((m_root / "missing" / "other.cvp").string());
    EXPECT_FALSE(doc->OnFileSaveAs());
    EXPECT_EQ(prompter.messages.back(), "File save failed");
    // The name changes only after a successful write: a failure keeps both the old name and the
    // modified mark, so a later save still goes to board.cvp.
    EXPECT_EQ(doc->ProjectFileName(), "board.cvp");
    EXPECT_TRUE(doc->IsProjectModified());

    const fs::path other = ProjectsFolder() / "other.cvp";
    prompter.file_answers.push_back(other.string());
    EXPECT_TRUE(doc->OnFileSaveAs());
    EXPECT_EQ(doc->ProjectFileName(), "other.cvp");
    EXPECT_EQ(doc->ProjectFilePath(), other.string());
    EXPECT_EQ(doc->WindowTitle(), "Corvane - other.cvp");
    EXPECT_FALSE(doc->IsProjectModified());
    // The recent files get the new path, the same one the document now holds.
    EXPECT_EQ(shell.recent.back(), other.string());
    EXPECT_TRUE(fs::exists(other));
}

} // namespace
