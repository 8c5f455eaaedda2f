// Setting up a new project: every option to its default, then the values of the first
// "default.cfg" found in the program folder, the user's configuration folder or a common one.

#include "project/CorvaneDoc.h"

#include "foundation/text/Trim.h"
#include "model/parts/PartList.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "platform/folders/UserFolders.h"
#include "platform/text/TextFile.h"

#include <QtGlobal>

#include <QStandardPaths>
#include <QStringList>

#include <fmt/format.h>

#include <array>
#include <system_error>

namespace {

constexpr std::string_view CONFIG_FILE_NAME = "default.cfg";
constexpr std::string_view NO_CONFIG_MESSAGE = QT_TRANSLATE_NOOP(
    "Prompter",
    "Unable to open global configuration file \"default.cfg\"\nUsing application defaults");
constexpr std::string_view DEFAULT_PROJECT_FOLDER = "../projects/";
constexpr std::string_view NO_OPTIONS_MESSAGE = "Unable to find [options] section in file";

/// The options reader's messages speak of the project file; read from "default.cfg", each
/// says which file it is about.
struct ConfigurationMessage {
    std::string_view project;
    std::string_view configuration;
};
constexpr std::array<ConfigurationMessage, 3> CONFIGURATION_MESSAGES{{
    {"unexpected EOF in project file", "unexpected EOF in global configuration file"},
    {"error parsing [options] section of project file",
     "error parsing [options] section of global configuration file"},
    {"Reading project file failed: Cancelled by user",
     "Reading global configuration file failed: Cancelled by user"},
}};

std::string_view ConfigurationMessageOf(std::string_view message) {
    for (const ConfigurationMessage& m : CONFIGURATION_MESSAGES)
        if (message == m.project)
            return m.configuration;
    return message;
}

/// Whether the file has its "[options]" line; the file is back at its start either way.
bool HasOptionsSection(TextFileReader& file) {
    bool found = false;
    for (auto line = file.ReadLineView(); line && !found; line = file.ReadLineView())
        found = trim(*line) == "[options]";
    file.Seek(0);
    return found;
}

/// The program's own folder in each folder of a standard location, the user's own first.
/// The name is fixed: every program of the project (editor, benchmark, tools) shares them.
std::vector<std::filesystem::path> Locations(QStandardPaths::StandardLocation location) {
    std::vector<std::filesystem::path> folders;
    for (const QString& folder : QStandardPaths::standardLocations(location))
        if (!folder.isEmpty())
            folders.push_back(std::filesystem::path(folder.toStdString()) / "Corvane");
    return folders;
}

} // namespace

std::vector<std::filesystem::path> CCorvaneDoc::GlobalConfigurationFolders() const {
    // The program folder, then the user's configuration folder, then the common ones: the
    // system's configuration folders and the application's data folders.
    std::vector<std::filesystem::path> folders{m_app_dir};
    for (const auto& folder : Locations(QStandardPaths::GenericConfigLocation))
        folders.push_back(folder);
    for (const auto& folder : Locations(QStandardPaths::GenericDataLocation))
        folders.push_back(folder);
    std::erase_if(folders, [](const std::filesystem::path& folder) { return folder.empty(); });
    return folders;
}

std::string CCorvaneDoc::AbsoluteFolder(const std::string& folder) const {
    // Relative folders count from the program folder; the document never changes the
    // process's current directory.
    std::filesystem::path path = folder;
    if (path.is_relative())
        path = m_app_dir / path;
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(path, error);
    if (error)
        absolute = path.lexically_normal();
    std::string text = absolute.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::string CCorvaneDoc::UsersFolder(const std::string& folder, std::string_view name) const {
    const std::string full = AbsoluteFolder(folder);
    if (full != AbsoluteFolder(ProgramNeighbour(m_app_dir, name).string()))
        return full;
    return AbsoluteFolder(UserFolder(m_app_dir, name).string());
}

void CCorvaneDoc::SetDefaultOptions() {
    // A new project keeps the snap angles, the report options and the parent folder of the
    // one before; everything else starts again from the defaults.
    ProjectOptions defaults;
    defaults.snap_angle = m_options.snap_angle;
    defaults.fp_snap_angle = m_options.fp_snap_angle;
    defaults.report_options = m_options.report_options;
    defaults.parent_folder = m_options.parent_folder;
    defaults.full_library_folder = UsersFolder(defaults.library_folder, LIBRARY_FOLDER_NAME);
    m_options = std::move(defaults);

    m_path_to_folder = DEFAULT_PROJECT_FOLDER;
    m_pcb_filename.clear();
    m_pcb_full_path.clear();
    m_board_outline.clear();
    m_sm_cutout.clear();

    ApplyOptionsToModel();
    ApplyLayersToDisplayList();
    for (int layer = 0; layer < NUM_FOOTPRINT_LAYERS; ++layer) {
        const Rgb c = GetFootprintLayerColor(layer);
        m_dlist_fp->SetLayerColor(layer, QColor(c.r, c.g, c.b));
        m_dlist_fp->SetLayerVisible(layer, true);
    }
    m_dlist->SetVisibleGrid(true, m_options.visible_grid.spacing);
}

void CCorvaneDoc::InitializeNewProject() {
    SetDefaultOptions();
    for (const std::filesystem::path& folder : GlobalConfigurationFolders()) {
        const std::filesystem::path file_path = folder / CONFIG_FILE_NAME;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file_path, error))
            continue;
        std::optional<TextFileReader> file;
        try {
            file.emplace(file_path);
        } catch (const CorvaneError&) {
            continue; // unreadable: the next folder may hold one
        }
        try {
            // Without its section the file would give no values and still empty the grids.
            if (!HasOptionsSection(*file))
                throw CorvaneError(std::string(NO_OPTIONS_MESSAGE));
            ReadOptions(*file); // passes what it read on to the model, also when it throws
        } catch (const CorvaneError& e) {
            m_options.full_library_folder =
                UsersFolder(m_options.library_folder, LIBRARY_FOLDER_NAME);
            throw CorvaneError(WithFilePlace(ConfigurationMessageOf(e.what()), file_path.string(),
                                             file->LineNumber()))
                .Prefixed("CCorvaneDoc::InitializeNewProject()\n");
        }
        m_options.full_library_folder = UsersFolder(m_options.library_folder, LIBRARY_FOLDER_NAME);
        return;
    }
    m_prompter.Message(NO_CONFIG_MESSAGE);
}

void CCorvaneDoc::InitializeNewProjectOrDefaults() {
    try {
        InitializeNewProject();
    } catch (const CorvaneError& e) {
        m_prompter.Message(e.what());
        m_log.AddLine(fmt::format("{}\r\nThe global configuration file was not used: the "
                                  "application defaults stand.\r\n",
                                  e.what()));
        // A half-read configuration is neither the user's nor the program's.
        SetDefaultOptions();
        m_file_layer_map = identity_layer_map();
        m_read_version = PROGRAM_VERSION;
    }
}
