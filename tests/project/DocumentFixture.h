#pragma once
// A document in a folder of its own: its program folder, the user's and a common
// configuration folder all lie in a temporary folder, so no configuration of the machine
// is read. The shell is a fake that answers the new-project dialog from the test.

#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"
#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

/// A board view that does nothing but answer; `dragging` says whether a drag is under way.
class QuietView : public BoardViewHooks {
public:
    void ClearSelection() override {}
    void EnterCursorMode(int) override {}
    void ForceCursorMode(int) override {}
    bool IsDragMode() const override { return dragging; }
    void OnViewShowAll() override {}
    void RequestFullRepaint() override {}
    void PaintNow() override {}
    bool IsActiveView() const override { return true; }
    void RequestRepaint() override {}
    int CursorMode() const override { return 0; }
    cpart* SelectedPart() const override { return nullptr; }
    int SelectPart(cpart*) override { return 0; }
    void MoveSelectedPart(bool) override {}

    bool dragging = false;
};

class FakeShell : public ShellHooks {
public:
    bool IsFootprintEditorActive() const override { return false; }
    void OnFootprintFileNew() override {}
    void OnFootprintFileImport() override {}
    void OnFootprintFileSaveAs() override {}

    bool RunNewProjectDialog(NewProjectChoice& choice, ProjectOptions& options) override {
        ++dialogs;
        if (!accept)
            return false;
        choice.project_name = name;
        choice.project_folder = folder;
        options.num_copper_layers = copper_layers;
        return true;
    }

    void AddToRecentFileList(const std::string& path) override { recent.push_back(path); }
    std::optional<std::string> MostRecentFile() const override {
        if (recent.empty())
            return std::nullopt;
        return recent.back();
    }
    std::string ProjectRootFolder() const override { return folder; }
    std::string LibraryRootFolder() const override { return "../lib/"; }
    void ShowLogWindow() override { ++log_shown; }
    void OpenFootprintEditor() override { ++footprint_editor_opened; }

    // What the new-project dialog answers.
    bool accept = true;
    std::string name = "board";
    std::string folder;
    int copper_layers = 4;

    int dialogs = 0;
    int log_shown = 0;
    int footprint_editor_opened = 0;
    std::vector<std::string> recent;
};

/// Writes a text file, making its folder.
inline void WriteTextFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    TextFileWriter writer(path);
    writer.Write(text);
    writer.Commit();
}

class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() {
        QCoreApplication::setApplicationName("Corvane");
        UseFolder(fs::path(m_temp.path().toStdString()));
    }

    /// Moves every folder of the test (program, configuration, projects) into a new folder of
    /// this name in the test's own, to see that a folder of any name works. Before the
    /// document is made.
    void UseFolderNamed(const std::string& name) {
        UseFolder(fs::path(m_temp.path().toStdString()) / name);
    }

    fs::path ProgramFolder() const { return m_root / "bin"; }
    fs::path UserConfigFolder() const { return m_root / "user_config" / "Corvane"; }
    fs::path CommonConfigFolder() const { return m_root / "common_config" / "Corvane"; }
    fs::path ProjectsFolder() const { return m_root / "projects"; }

    /// Makes the document; what it told the user on the way is dropped unless
    /// `keep_messages`.
    CCorvaneDoc& MakeDocument(bool keep_messages = false) {
        doc = std::make_unique<CCorvaneDoc>(ProgramFolder(), prompter, log);
        doc->SetShell(&shell);
        if (!keep_messages)
            prompter.messages.clear();
        return *doc;
    }

    /// A new project "board" in the projects folder, written and unchanged.
    void NewProject() {
        fs::create_directories(ProjectsFolder());
        ASSERT_TRUE(doc->OnFileNew());
        ASSERT_TRUE(doc->IsProjectOpen());
        prompter.messages.clear();
    }

    void UseFolder(const fs::path& root) {
        m_root = root;
        qputenv("XDG_CONFIG_HOME", (m_root / "user_config").string().c_str());
        qputenv("XDG_CONFIG_DIRS", (m_root / "common_config").string().c_str());
        qputenv("XDG_DATA_HOME", (m_root / "user_data").string().c_str());
        qputenv("XDG_DATA_DIRS", (m_root / "common_data").string().c_str());
        // The program folder holds the font and a configuration file that changes nothing.
        fs::create_directories(ProgramFolder());
        for (const char* file : {"Hershey.smf", "Hershey.xtb"})
            fs::copy_file(fs::path(CORVANE_PROGRAM_FOLDER) / file, ProgramFolder() / file);
        WriteTextFile(ProgramFolder() / "default.cfg", "[options]\n[end]\n");
        shell.folder = (m_root / "projects").string();
    }

    QTemporaryDir m_temp;
    fs::path m_root;
    ScriptedPrompter prompter;
    StringLog log;
    FakeShell shell;
    std::unique_ptr<CCorvaneDoc> doc;
};
