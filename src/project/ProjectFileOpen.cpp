// Reading a project file: the sections in their order, each by the component that owns its
// data, and then the project opened as a whole. A file that does not read is refused with a
// message that says what is wrong and on which line; the project is then not open.

#include "project/CorvaneDoc.h"

#include "foundation/text/Trim.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/folders/UserFolders.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <unordered_map>

namespace {

/// The section headers every project file holds, in their order; a pair names the two
/// headers that are read alike.
struct SectionHeader {
    std::string_view name;
    std::string_view alias;
};

constexpr std::array<SectionHeader, 7> REQUIRED_SECTIONS{{
    {"[options]", ""},
    {"[footprints]", "[shapes]"},
    {"[board]", ""},
    {"[solder_mask_cutouts]", ""},
    {"[parts]", ""},
    {"[nets]", ""},
    {"[texts]", ""},
}};

/// A file whose sections are not all there, in order, is refused before any is read: read
/// one by one, a missing section would hide every later one and open half a project.
void CheckSections(TextFileReader& file) {
    auto next = REQUIRED_SECTIONS.begin();
    while (next != REQUIRED_SECTIONS.end()) {
        const std::optional<std::string_view> line = file.ReadLineView();
        if (!line)
            throw CorvaneError(fmt::format("Unable to find {} section in file", next->name));
        const std::string_view text = trim(*line);
        if (text == next->name || (!next->alias.empty() && text == next->alias))
            ++next;
    }
    file.Seek(0);
}

/// A net pin of a part that is not on the board, or of a pin that its footprint lacks, would
/// stay in the net unseen and be written back as it came.
std::optional<std::string> FindUnknownNetPin(const CNetList& nets, const CPartList& parts) {
    // By reference designator; the first part of a reference wins, as in the part list.
    std::unordered_map<std::string_view, const cpart*> by_ref;
    for (const cpart& part : parts.Parts())
        by_ref.try_emplace(part.ref_des, &part);
    for (const auto& [name, net] : nets.Nets())
        for (const cpin& pin : net->pin) {
            const auto found = by_ref.find(pin.ref_des);
            if (found == by_ref.end())
                return fmt::format("fatal error in net \"{}\"\npart \"{}\" doesn't exist", name,
                                   pin.ref_des);
            const cpart* part = found->second;
            if (!part->shape || !part->shape->GetPinIndexByName(pin.pin_name))
                return fmt::format("fatal error in net \"{}\"\npin \"{}\" doesn't exist in the "
                                   "footprint of part \"{}\"",
                                   name, pin.pin_name, pin.ref_des);
        }
    return std::nullopt;
}

/// The file name of a path and its folder, the folder without a closing separator.
struct PathParts {
    std::string folder;
    std::string file_name;
};

PathParts SplitPath(const std::string& path) {
    const std::filesystem::path p(path);
    return {p.parent_path().string(), p.filename().string()};
}

} // namespace

bool CCorvaneDoc::FileOpen(const std::string& path) {
    if (FileClose() == CloseResult::Cancelled)
        return false;
    if (m_view)
        m_view->ClearSelection();
    InitializeNewProjectOrDefaults();

    std::optional<TextFileReader> file;
    try {
        file.emplace(path);
    } catch (const CorvaneError&) {
        m_prompter.Message(fmt::format("Unable to open file {}", path));
        return false;
    }
    try {
        CheckSections(*file);
        ReadOptions(*file);
        m_plist->SetPinAnnularRing(m_options.annular_ring_for_pins);
        m_nlist->SetViaAnnularRing(m_options.annular_ring_for_vias);
        ReadFootprints(*file);
        ReadBoardOutline(*file);
        ReadSolderMaskCutouts(*file);
        m_plist->LoadPartsSection(*file);
        m_nlist->LoadNetsSection(*file, m_read_version, m_file_layer_map, m_prompter);
        m_tlist->LoadTextsSection(*file, m_file_layer_map, m_prompter);
    } catch (const std::exception& e) {
        // What was read stays on the board, but the project is not open; the next File
        // command empties it.
        m_prompter.Message(WithFilePlace(e.what(), path, file->LineNumber()));
        if (m_view)
            m_view->PaintNow();
        return false;
    }
    if (const std::optional<std::string> unknown = FindUnknownNetPin(*m_nlist, *m_plist)) {
        m_prompter.Message(WithFilePlace(*unknown, path, 0));
        if (m_view)
            m_view->PaintNow();
        return false;
    }

    if (m_options.full_library_folder.empty())
        m_options.full_library_folder = UsersFolder(m_options.library_folder, LIBRARY_FOLDER_NAME);
    SetLibraryFolder(m_options.full_library_folder);

    const PathParts parts = SplitPath(path);
    m_pcb_full_path = path;
    m_pcb_filename = parts.file_name;
    m_path_to_folder = parts.folder;
    SetWindowTitle(fmt::format("Corvane - {}", m_pcb_filename));
    if (m_options.project_name.empty()) {
        std::string_view name = m_pcb_filename;
        if (name.ends_with(".cvp"))
            name.remove_suffix(4);
        m_options.project_name = name;
    }

    // Before the project is shown: the shell greys the Add commands while a first save is
    // pending, and an opened project has none.
    m_pending_first_save = false;
    ShowProjectOpened();
    if (m_shell)
        m_shell->AddToRecentFileList(path);
    ApplyLayersToDisplayList();
    ProjectModified(false);
    if (m_view) {
        m_view->OnViewShowAll();
        m_view->PaintNow();
    }
    m_plist->WarnObsoleteHeaderFootprints(m_header_warning);
    return true;
}
