// File/Export .dsn file and File/Import .ses file: the project goes to the router tool as a
// saved project file, and the routed result comes back as a copy of the project that is
// opened in its place. The tool is started with its arguments as a list, never through a
// shell, and every path handed to it is absolute, so no name can pass for an option.

#include "project/CorvaneDoc.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/process/ProcessRunner.h"
#include "platform/text/TextFile.h"
#include "project/RouterExchange.h"

#include <QtGlobal>

#include <fmt/format.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view EXPORT_SAVE_QUESTION = QT_TRANSLATE_NOOP(
    "Prompter", "This function creates a .dsn file from the last saved project file.\n"
                "However, your project has changed since it was last saved.\n\n"
                "Do you want to save the project now ?");
constexpr std::string_view IMPORT_SAVE_QUESTION =
    QT_TRANSLATE_NOOP("Prompter", "Project modified, save before import (recommended) ?");

std::string Quoted(const std::string& path) {
    return fmt::format("\"{}\"", path);
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

/// Removes a file left by an earlier run, telling it in the log.
void DeleteIfPresent(const fs::path& path, Log& log) {
    if (!Exists(path))
        return;
    log.AddLine(fmt::format("Delete: {}\r\n", path.string()));
    std::error_code ignored;
    fs::remove(path, ignored);
}

} // namespace

void CCorvaneDoc::OnFileExportDsn() {
    if (!m_project_open)
        return;
    if (m_project_modified) {
        const PromptAnswer answer =
            m_prompter.Ask(EXPORT_SAVE_QUESTION, PromptButtons::YesNoCancel);
        if (answer == PromptAnswer::Cancel)
            return;
        if (answer == PromptAnswer::Yes)
            OnFileSave();
    }
    const int outlines = static_cast<int>(m_board_outline.size());
    if (m_options.dsn_signals_poly >= outlines)
        m_options.dsn_signals_poly = 0;
    if (m_options.dsn_bounds_poly >= outlines)
        m_options.dsn_bounds_poly = 0;
    DsnExportChoice choice{DesignFilePath(m_pcb_full_path), outlines, m_options.dsn_bounds_poly,
                           m_options.dsn_signals_poly, m_options.dsn_flags};
    if (!m_dialogs.export_dsn || !m_dialogs.export_dsn(choice))
        return;
    ShowAndClearLog();
    m_options.dsn_flags = choice.flags;
    m_options.dsn_bounds_poly = choice.bounds_poly;
    m_options.dsn_signals_poly = choice.signals_poly;
    m_log.AddLine(fmt::format("Saving project file: {}\r\n", Quoted(m_pcb_full_path)));
    // The tool reads the file, so it must hold the current board and options.
    if (!OnFileSave()) {
        m_log.AddLine("The project could not be saved: no .dsn file was made\r\n");
        return;
    }
    m_log.AddLine(fmt::format("Creating .dsn file: {}\r\n", Quoted(choice.design_path)));
    const std::string program = (m_app_dir / ROUTER_TOOL_NAME).string();
    const std::vector<std::string> arguments =
        DsnToolArguments(choice.flags, choice.bounds_poly, choice.signals_poly,
                         fs::absolute(m_pcb_full_path).string());
    m_log.AddLine(fmt::format("Run: {}\r\n", CommandLineText(program, arguments)));
    RunProcessToLog(program, arguments, &m_log);
}

void CCorvaneDoc::OnFileImportSes() {
    if (!m_project_open)
        return;
    SesImportChoice choice{m_options.ses_file_path, m_pcb_full_path, m_ses_import_verbose};
    if (!m_dialogs.import_ses || !m_dialogs.import_ses(choice))
        return;
    m_ses_import_verbose = choice.verbose;
    ShowAndClearLog();
    if (choice.session_path != m_options.ses_file_path) {
        m_options.ses_file_path = choice.session_path;
        ProjectModified(true, true);
    }
    if (m_project_modified &&
        m_prompter.Ask(IMPORT_SAVE_QUESTION, PromptButtons::YesNo) == PromptAnswer::Yes)
        OnFileSave();

    std::error_code error;
    const fs::path session = fs::absolute(choice.session_path, error);
    if (choice.session_path.empty() || error || !fs::is_regular_file(session, error)) {
        m_log.AddLine(
            fmt::format("Unable to open session file {}\r\n", Quoted(choice.session_path)));
        return;
    }
    const std::string routed_path = RoutedProjectPath(m_pcb_full_path);
    if (routed_path.empty() || m_path_to_folder.empty()) {
        m_log.AddLine("The project has no file yet: save it before importing a session\r\n");
        return;
    }
    const fs::path folder = fs::absolute(m_path_to_folder);
    const fs::path temp = folder / ROUTER_TEMP_PROJECT;
    const fs::path routed_temp = folder / ROUTER_TEMP_ROUTED_PROJECT;
    const fs::path routed = fs::absolute(routed_path);
    DeleteIfPresent(temp, m_log);
    DeleteIfPresent(routed, m_log);
    // A result of an earlier run must not pass for this run's.
    DeleteIfPresent(routed_temp, m_log);

    m_log.AddLine(fmt::format("Save: {}\r\n", temp.string()));
    // Written as it stands, without the save command: the document's names, modified
    // state and undo lists stay those of its own file.
    try {
        TextFileWriter writer(temp);
        WriteProject(writer);
        writer.Commit();
    } catch (const CorvaneError& e) {
        m_log.AddLine(fmt::format("Unable to write {}: {}\r\n", Quoted(temp.string()), e.what()));
        return;
    }

    const std::string program = (m_app_dir / ROUTER_TOOL_NAME).string();
    const std::vector<std::string> arguments =
        SessionMergeArguments(choice.verbose, temp.string(), session.string());
    m_log.AddLine(
        fmt::format("Run: {}\r\n", SessionMergeCommandText(program, choice.verbose, temp.string(),
                                                           session.string())));
    RunProcessToLog(program, arguments, &m_log);

    if (!Exists(routed_temp)) {
        m_log.AddLine(fmt::format("\r\nCvpROUTE failed to create routed project file: {}\r\n",
                                  Quoted(routed_temp.string())));
        return;
    }
    m_log.AddLine(fmt::format("\r\nRename: {} to {}\r\n", Quoted(routed_temp.string()),
                              Quoted(routed.string())));
    fs::rename(routed_temp, routed, error);
    if (error) {
        m_log.AddLine(fmt::format("\r\nRenaming project file from {} to {} failed:\r\n{}\r\n",
                                  routed_temp.string(), routed.string(), error.message()));
        return;
    }
    m_log.AddLine(fmt::format("\r\nLoad: {}\r\n", routed.string()));
    if (!OpenRecentFile(routed.string())) {
        m_log.AddLine(
            fmt::format("Unable to open the routed project {}\r\n", Quoted(routed.string())));
        return;
    }
    m_options.ses_file_path = choice.session_path;
    m_log.AddLine(fmt::format("Re-import: {}\r\n", session.string()));
    ImportSessionFile(session.string(), &m_log, choice.verbose);
    m_log.AddLine("\r\n*********** Done ***********\r\n");
    ProjectModified(true, true);
    RequestViewRepaint();
}
