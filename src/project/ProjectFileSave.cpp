// Writing the project file. The whole file is composed in memory first, so a section that
// cannot be written (a name that would not read back, a character outside ISO 8859-1) fails
// the save before anything on disk changes. The file is then written beside its target and
// read back; only when it is whole is the old file kept as ".bak" and the new one renamed
// over it. At every moment the target is either the old file or the whole new one, and a
// failed save leaves both the target and its ".bak" as they were.

#include "project/CorvaneDoc.h"

#include "model/parts/PartList.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

/// The last line of every project file; a file read back without it is not whole.
constexpr std::string_view END_LINE = "[end]";

[[noreturn]] void ThrowSectionFailed(std::string_view section) {
    throw CorvaneError(fmt::format("The {} section cannot be written", section));
}

/// The file a save to `target` really replaces: a link's own target.
fs::path ResolvedTarget(const fs::path& target) {
    std::error_code error;
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::weakly_canonical(target, error);
        if (!error)
            return resolved;
    }
    return target;
}

/// Where the new file is written before it replaces the target: beside it, hidden, and the
/// same name on every save, so an interrupted save leaves one stray file at most.
fs::path StagedPath(const fs::path& target) {
    return target.parent_path() / fmt::format(".{}.saving", target.filename().string());
}

/// Reads the staged file back: it must end with the closing line of the project.
void CheckWhole(const fs::path& staged) {
    TextFileReader reader(staged);
    std::string last;
    while (std::optional<std::string> line = reader.ReadLine())
        last = std::move(*line);
    if (last != END_LINE)
        throw CorvaneError(fmt::format("The file \"{}\" did not read back whole", staged.string()));
}

} // namespace

void CCorvaneDoc::WriteProject(TextFileWriter& file) const {
    WriteOptions(file);
    if (!WriteFootprints(file))
        ThrowSectionFailed("[footprints]");
    WriteBoardOutline(file);
    WriteSolderMaskCutouts(file);
    if (!m_plist->SavePartsSection(file))
        ThrowSectionFailed("[parts]");
    if (m_nlist->SaveNetsSection(file) != NetsWriteResult::Ok)
        ThrowSectionFailed("[nets]");
    m_tlist->SaveTextsSection(file);
    file.WriteLine(END_LINE);
}

bool CCorvaneDoc::FileSave(const std::string& folder, const std::string& file_name,
                           const std::optional<std::string>& current_folder,
                           const std::optional<std::string>& current_file_name, bool make_backup) {
    if (!m_project_open)
        return false;
    const fs::path path = fs::path(folder) / file_name;
    // Only a save over the project's own file keeps the old one.
    const bool backup = make_backup && current_folder && current_file_name &&
                        *current_folder == folder && *current_file_name == file_name;
    const fs::path target = ResolvedTarget(path);
    const fs::path staged = StagedPath(target);
    try {
        // The rename that puts the new file in place would replace a read-only one.
        CheckCanReplace(path);
        TextFileWriter writer(staged);
        WriteProject(writer);
        writer.Commit();
        CheckWhole(staged);
        ReplaceFile(staged, target, backup);
    } catch (const CorvaneError& e) {
        std::error_code ignored;
        fs::remove(staged, ignored);
        m_prompter.Message(
            fmt::format("File save failed\nUnable to write \"{}\"\n{}", path.string(), e.what()));
        if (m_view)
            m_view->PaintNow();
        return false;
    }
    if (m_shell && !m_pcb_full_path.empty())
        m_shell->AddToRecentFileList(m_pcb_full_path);
    const bool first_save = m_pending_first_save;
    m_pending_first_save = false;
    // The keys of no selection offer the Add commands only from the first save on.
    if (first_save && m_view && m_view->CursorMode() == 0)
        m_view->ForceCursorMode(0);
    m_auto_elapsed = 0;
    return true;
}
