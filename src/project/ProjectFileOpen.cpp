// Reading a project file: the sections in their order, each by the component that owns its
// data, and then the project opened as a whole. A file that does not read is refused with a
// message that says what is wrong and on which line; the project is then not open. Parts and
// nets that the readers kept under another name are told in the log by their lines.

#include "project/CorvaneDoc.h"

#include "foundation/text/Trim.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "platform/Error.h"
#include "platform/Log.h"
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
        // Every header opens with '[': the lines without one need no look.
        const std::optional<std::string_view> line = file.ReadLineViewWith("[");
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

/// The line numbers of byte positions in increasing order, each the line that starts there,
/// in one reading of the file.
std::vector<std::size_t> LineNumbersAt(const std::string& path,
                                       const std::vector<std::uint64_t>& positions) {
    std::vector<std::size_t> numbers;
    try {
        TextFileReader reader(path);
        std::size_t lines = 0;
        for (const std::uint64_t position : positions) {
            while (reader.Position() < position && reader.ReadLineView())
                ++lines;
            numbers.push_back(lines + 1);
        }
    } catch (const CorvaneError&) {
        numbers.resize(positions.size(), 0);
    }
    return numbers;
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

void CCorvaneDoc::LogRenamedRecords(std::string_view file_kind, const std::string& path,
                                    const std::vector<RenamedRecord>& parts,
                                    const std::vector<RenamedRecord>& nets) {
    if (parts.empty() && nets.empty())
        return;
    // The parts section comes before the nets section: the positions rise throughout.
    std::vector<std::uint64_t> positions;
    for (const auto* records : {&parts, &nets})
        for (const RenamedRecord& r : *records)
            positions.push_back(r.position);
    const std::vector<std::size_t> lines = LineNumbersAt(path, positions);
    ShowAndClearLog();
    m_log.AddLine(fmt::format("Reading {} \"{}\":\r\n", file_kind, path));
    std::size_t i = 0;
    for (const auto& [records, kind] : {std::pair{&parts, "Part"}, std::pair{&nets, "Net"}})
        for (const RenamedRecord& r : *records)
            m_log.AddLine(fmt::format("  line {}: {} \"{}\" is duplicate, renamed \"{}\"\r\n",
                                      lines[i++], kind, r.name, r.new_name));
}

bool CCorvaneDoc::FileOpen(const std::string& path) {
    if (FileClose() == CloseResult::Cancelled)
        return false;
    if (m_view)
        m_view->ClearSelection();
    InitializeNewProjectOrDefaults();
    // The board's elements are filed in the display list's index together, once it is read.
    const FilingHold filing(*m_dlist);

    std::optional<TextFileReader> file;
    try {
        file.emplace(path);
    } catch (const CorvaneError&) {
        m_prompter.Message(fmt::format("Unable to open file {}", path));
        return false;
    }
    std::vector<RenamedRecord> renamed_parts;
    std::vector<RenamedRecord> renamed_nets;
    try {
        CheckSections(*file);
        ReadOptions(*file);
        m_plist->SetPinAnnularRing(m_options.annular_ring_for_pins);
        m_nlist->SetViaAnnularRing(m_options.annular_ring_for_vias);
        ReadFootprints(*file);
        ReadBoardOutline(*file);
        ReadSolderMaskCutouts(*file);
        renamed_parts = m_plist->LoadPartsSection(*file);
        renamed_nets =
            m_nlist->LoadNetsSection(*file, m_read_version, m_file_layer_map, m_prompter);
        m_tlist->LoadTextsSection(*file, m_file_layer_map, m_prompter);
        // Here, so that memory running out while the elements are filed is told as a failed
        // open.
        m_dlist->EndFilingHold();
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
    // With records renamed the board is not the file: the next save keeps them all.
    LogRenamedRecords("project file", path, renamed_parts, renamed_nets);
    ProjectModified(!renamed_parts.empty() || !renamed_nets.empty());
    if (m_view) {
        m_view->OnViewShowAll();
        m_view->PaintNow();
    }
    m_plist->WarnObsoleteHeaderFootprints(m_header_warning);
    return true;
}
