// The File commands of the board editor: New, Open, Close, Save, Save As and Exit, with the
// save prompt that guards every one of them that would drop changes.

#include "project/CorvaneDoc.h"

#include "model/parts/PartList.h"
#include "platform/Prompter.h"
#include "platform/folders/UserFolders.h"

#include <QtGlobal>

#include <fmt/format.h>

#include <system_error>

namespace {

constexpr std::string_view PROJECT_EXTENSION = ".cvp";
constexpr std::string_view PROJECT_FILTER =
    QT_TRANSLATE_NOOP("Prompter", "PCB files (*.cvp);;All Files (*)");

std::string ProjectTitle(std::string_view file_name) {
    return fmt::format("Corvane - {}", file_name);
}

} // namespace

// Asks only when a project is open and modified. Cancel, or Yes followed by a failed save, returns
// Cancelled before anything has been touched, so the project stays as it was. No goes on and drops
// the changes. New, Open and Exit go ahead only on Closed.
CloseResult CCorvaneDoc::FileClose() {
    if (m_project_open && m_project_modified) {
        const PromptAnswer answer = m_prompter.Ask(
            fmt::format("Project \"{}\" has been modified, save it ?", m_options.project_name),
            PromptButtons::YesNoCancel);
        if (answer == PromptAnswer::Cancel)
            return CloseResult::Cancelled;
        // A save that failed has told why; closing now would lose the changes.
        if (answer == PromptAnswer::Yes && !SaveProject())
            return CloseResult::Cancelled;
    }
    // The selection is dropped while the selected items still exist; the lists below are about to
    // be emptied.
    if (m_view)
        m_view->ClearSelection();

    m_sm_cutout.clear();
    // The errors' markers leave the display list before it is emptied.
    m_drelist->Clear();
    // The recorded events describe the board being dropped; undone later, they would bring its
    // items back into the next project.
    ResetUndoState();
    m_board_outline.clear();
    m_nlist->RemoveAllNets();
    m_plist->RemoveAllParts();
    m_tlist->RemoveAllTexts();
    m_dlist->RemoveAll();
    // The clipboard lists go too, so nothing copied here can be pasted into the next project.
    m_clip.nets->RemoveAllNets();
    m_clip.parts->RemoveAllParts();
    m_clip.texts->RemoveAllTexts();
    m_clip.board_outlines.clear();
    m_clip.sm_cutouts.clear();
    m_footprint_cache.clear();

    m_project_open = false;
    emit projectStateChanged(false);
    ProjectModified(false);
    m_auto_elapsed = 0;
    // Forced, because the view may already be in mode 0 and its set-up still has to run again.
    if (m_view)
        m_view->ForceCursorMode(0);
    SetWindowTitle(std::string(NO_PROJECT_TITLE));
    if (m_view)
        m_view->PaintNow();
    return CloseResult::Closed;
}

// Returns true only when the new project has been written to disk. The old project is closed
// before the dialog opens, so cancelling any later question leaves no project open. If only the
// final save fails, the new project is already open and stays so.
bool CCorvaneDoc::OnFileNew() {
    if (m_shell && m_shell->IsFootprintEditorActive()) {
        m_shell->OnFootprintFileNew();
        return false;
    }
    if (FileClose() == CloseResult::Cancelled)
        return false;
    if (m_view)
        m_view->ClearSelection();
    InitializeNewProjectOrDefaults();
    if (!m_shell)
        return false; // no dialog to ask for the project's name and folders

    NewProjectChoice choice{"", m_shell->ProjectRootFolder(), m_shell->LibraryRootFolder()};
    if (!m_shell->RunNewProjectDialog(choice, m_options))
        return false;

    const std::string folder = AbsoluteFolder(choice.project_folder);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        if (m_prompter.Ask(fmt::format("Folder \"{}\" doesn't exist, create it ?", folder),
                           PromptButtons::YesNo) != PromptAnswer::Yes)
            return false;
        // The folder is tested again instead of trusting the return value, since
        // create_directories also returns false when the directory is already there. The
        // error_code overloads keep a file system failure from throwing.
        std::filesystem::create_directories(folder, error);
        if (!std::filesystem::is_directory(folder, error)) {
            m_prompter.Message(fmt::format("Unable to create folder \"{}\"", folder));
            return false;
        }
    }
    // With the name "amp" and the folder "/work", the file name is "amp.cvp" and the full path
    // "/work/amp.cvp".
    const std::string file_name = choice.project_name + std::string(PROJECT_EXTENSION);
    const std::string path = (std::filesystem::path(folder) / file_name).string();
    // The empty project is written at once: an existing project of that name would be
    // replaced (and its backup with it) without the user knowing.
    if (std::filesystem::exists(path, error) &&
        m_prompter.Ask(fmt::format("Project file \"{}\" already exists, replace it ?", path),
                       PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;

    // The project's name and paths are set only after the last question, so backing out earlier
    // leaves them alone. SaveProject below takes its target from them.
    m_options.project_name = choice.project_name;
    m_pcb_filename = file_name;
    m_path_to_folder = folder;
    m_pcb_full_path = path;
    SetWindowTitle(ProjectTitle(file_name));
    m_options.library_folder = choice.library_folder;
    m_options.full_library_folder = AbsoluteFolder(choice.library_folder);
    SetLibraryFolder(m_options.full_library_folder);

    ApplyOptionsToModel();
    for (int layer = 0; layer < m_options.NumBoardLayers(); ++layer)
        SetLayerVisible(layer, true);
    ApplyLayersToDisplayList();
    ShowProjectOpened();
    return SaveProject();
}

// Puts the document into the state of a freshly opened project: commands enabled, nothing
// modified, autosave time restarted.
void CCorvaneDoc::ShowProjectOpened() {
    m_project_open = true;
    emit projectStateChanged(true);
    if (m_view) {
        m_view->RequestFullRepaint();
        m_view->ForceCursorMode(0);
    }
    m_project_modified = false;
    m_project_modified_since_autosave = false;
    m_auto_elapsed = 0;
    SendUndoState();
}

// The result ends in "/" so that it reads as a folder: a recent file "/work/amp.cvp" gives
// "/work/". Without a shell or a recent file it falls back to the user's projects folder.
std::string CCorvaneDoc::InitialFileFolder() const {
    if (m_shell)
        if (std::optional<std::string> recent = m_shell->MostRecentFile())
            return std::filesystem::path(*recent).parent_path().string() + "/";
    return UsersFolder(m_options.parent_folder, PROJECTS_FOLDER_NAME) + "/";
}

// The current project is closed before the file is chosen, so cancelling the chooser returns false
// with no project open.
bool CCorvaneDoc::OnFileOpen() {
    if (m_shell && m_shell->IsFootprintEditorActive()) {
        m_shell->OnFootprintFileImport();
        return false;
    }
    // Copied before closing and resetting, so the chooser can still propose the file that was
    // open.
    const std::string last_file_name = m_pcb_filename;
    if (FileClose() == CloseResult::Cancelled)
        return false;
    if (m_view)
        m_view->ClearSelection();
    InitializeNewProjectOrDefaults();
    const FileQuestion question{InitialFileFolder(),
                                last_file_name.empty() ? "*.cvp" : last_file_name, "cvp",
                                std::string(PROJECT_FILTER)};
    const std::optional<std::string> path = m_prompter.ChooseOpenFile(question);
    return path && FileOpen(*path);
}

void CCorvaneDoc::OnFileClose() {
    FileClose();
}

bool CCorvaneDoc::OnFileSave() {
    if (m_shell && m_shell->IsFootprintEditorActive()) {
        m_shell->OnFootprintFileSaveAs();
        return false;
    }
    return SaveProject();
}

// FileClose relies on the result to keep a project whose save failed. The modified flag and the
// undo events are cleared only once the file is written.
bool CCorvaneDoc::SaveProject() {
    PurgeFootprintCache();
    if (!FileSave(m_path_to_folder, m_pcb_filename, m_path_to_folder, m_pcb_filename, true))
        return false; // stays modified, undo stays
    ProjectModified(false);
    ResetUndoState();
    m_pending_first_save = false;
    return true;
}

bool CCorvaneDoc::OnFileSaveAs() {
    const FileQuestion question{InitialFileFolder(),
                                m_pcb_filename.empty() ? "*.cvp" : m_pcb_filename, "cvp",
                                std::string(PROJECT_FILTER)};
    const std::optional<std::string> path = m_prompter.ChooseSaveFile(question);
    if (!path)
        return false;
    const std::filesystem::path chosen(*path);
    const std::string file_name = chosen.filename().string();
    const std::string folder = chosen.parent_path().string();
    // The first pair is where to write, the second where the project lives now; a plain save
    // passes the same pair twice. The document's own paths change only after success, so a failed
    // save leaves it tied to its former file.
    if (!FileSave(folder, file_name, m_path_to_folder, m_pcb_filename, true)) {
        m_prompter.Message(QT_TRANSLATE_NOOP("Prompter", "File save failed"));
        return false;
    }
    m_pcb_filename = file_name;
    m_pcb_full_path = *path;
    m_path_to_folder = folder;
    if (m_shell)
        m_shell->AddToRecentFileList(*path);
    SetWindowTitle(ProjectTitle(file_name));
    ProjectModified(false);
    return true;
}

// Exit is requested only once the project is closed; a cancelled prompt or a failed save keeps the
// program running.
void CCorvaneDoc::OnFileExit() {
    if (FileClose() != CloseResult::Cancelled)
        emit exitRequested();
}

bool CCorvaneDoc::OpenRecentFile(const std::string& path) {
    return FileOpen(path);
}

// Adding needs the board view to be the active one and no first save pending; SaveProject lifts
// that second condition when it succeeds.
bool CCorvaneDoc::OnUpdateAddCommands() const {
    return m_view && m_view->IsActiveView() && !m_pending_first_save;
}
