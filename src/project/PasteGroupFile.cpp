// Pasting a group from a file: a group file is a project file that holds a piece of a board.
// Of its options only the copper-layer count matters; the rest of it is read by the project
// file's own section readers into new clipboard lists, which replace the clipboard only once
// the whole group has read, so that a refused file leaves everything as it was.

#include "project/CorvaneDoc.h"

#include "foundation/text/NumberText.h"
#include "model/parts/PartList.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <QtGlobal>

#include <fmt/format.h>

#include <limits>
#include <utility>

namespace {

constexpr std::string_view COPPER_LAYERS_KEY = "n_copper_layers:";
constexpr std::string_view FOOTPRINTS_HEADER = "[footprints]";
constexpr std::string_view TOO_MANY_LAYERS_MESSAGE =
    "The group file that you are pasting has more layers than the current project.\n\n"
    "This is not allowed.\n\n"
    "You can reduce the number of layers in the group file by editing it in Corvane.";

/// Reads on to the first line that starts with `prefix` exactly (no blanks before it) and
/// returns it, leaving the file after it; throws `missing` when the file ends first.
std::string ReadUpToLineStarting(TextFileReader& file, std::string_view prefix,
                                 std::string_view missing, std::uint64_t& line_start) {
    while (true) {
        line_start = file.Position();
        std::optional<std::string> line = file.ReadLine();
        if (!line)
            throw CorvaneError(std::string(missing));
        if (line->starts_with(prefix))
            return std::move(*line);
    }
}

/// The group's copper-layer count: what follows the key, read like the C library's integer
/// conversion (no digits give 0). A count too large for an int is larger than any project's.
int CopperLayersOfLine(std::string_view line) {
    return read_leading_int(line.substr(COPPER_LAYERS_KEY.size()))
        .value_or(std::numeric_limits<int>::max());
}

/// The number of an options line "version: 1.234", none for any other line.
std::optional<double> GroupFileVersion(std::string_view line) {
    constexpr std::string_view key = "version:";
    if (!line.starts_with(key))
        return std::nullopt;
    std::string_view number = line.substr(key.size());
    while (!number.empty() && (number.front() == ' ' || number.front() == '\t'))
        number.remove_prefix(1);
    const double v = my_atof(std::string(number));
    return v > 0 ? std::optional(v) : std::nullopt;
}

} // namespace

CCorvaneDoc::Clipboard CCorvaneDoc::MakeClipboard() const {
    Clipboard clip;
    clip.parts = std::make_unique<CPartList>(nullptr, m_smfontutil.get(), m_prompter);
    clip.nets = std::make_unique<CNetList>(nullptr, clip.parts.get());
    clip.parts->SetNetList(clip.nets.get());
    clip.parts->SetFootprintCache(&m_footprint_cache);
    clip.texts = std::make_unique<CTextList>();
    return clip;
}

CCorvaneDoc::Clipboard CCorvaneDoc::ReadGroupFile(TextFileReader& file, const std::string& path,
                                                  std::vector<std::string>& added) {
    std::uint64_t line_start = 0;
    // The nets are read as the version that wrote the group file wrote them (forced vias
    // came with a later version); a file that does not say is read as the project was.
    double version = m_read_version;
    std::string layers_line;
    while (true) {
        layers_line = ReadUpToLineStarting(
            file, "", "Unable to find the n_copper_layers line in file", line_start);
        if (layers_line.starts_with(COPPER_LAYERS_KEY))
            break;
        if (const std::optional<double> v = GroupFileVersion(layers_line))
            version = *v;
    }
    if (CopperLayersOfLine(layers_line) > m_options.num_copper_layers)
        throw CorvaneError(std::string(TOO_MANY_LAYERS_MESSAGE));
    ReadUpToLineStarting(file, FOOTPRINTS_HEADER, "Unable to find [footprints] section in file",
                         line_start);
    file.Seek(line_start);

    FootprintCache group_footprints;
    ReadFootprints(file, &group_footprints);
    // The project's footprint of a name wins over the group's, even where the two differ.
    for (auto& [key, shape] : group_footprints) {
        const std::string name = shape->name;
        if (m_footprint_cache.try_emplace(name, std::move(shape)).second)
            added.push_back(name);
    }

    Clipboard group = MakeClipboard();
    ReadBoardOutline(file, &group.board_outlines);
    ReadSolderMaskCutouts(file, &group.sm_cutouts);
    const std::vector<RenamedRecord> parts = group.parts->LoadPartsSection(file);
    const std::vector<RenamedRecord> nets =
        group.nets->LoadNetsSection(file, version, m_file_layer_map, m_prompter);
    group.texts->LoadTextsSection(file, m_file_layer_map, m_prompter);
    LogRenamedRecords("group file", path, parts, nets);
    return group;
}

void CCorvaneDoc::OnEditPasteFromFile() {
    if (!m_project_open)
        return;
    const FileQuestion question{InitialFileFolder(), "", "",
                                QT_TRANSLATE_NOOP("Prompter", "All Files (*)"),
                                QT_TRANSLATE_NOOP("Prompter", "Paste group from file")};
    const std::optional<std::string> path = m_prompter.ChooseOpenFile(question);
    if (!path)
        return;
    std::optional<TextFileReader> file;
    try {
        file.emplace(*path);
    } catch (const CorvaneError&) {
        m_prompter.Message(fmt::format("Unable to open file {}", *path));
        return;
    }

    std::vector<std::string> added;
    try {
        Clipboard group = ReadGroupFile(*file, *path, added);
        ResetUndoState();
        // The old clipboard leaves with `group`, its nets before the parts they refer to.
        std::swap(m_clip, group);
    } catch (const std::exception& e) {
        // The group's parts went with it, so nothing uses the footprints it brought.
        for (const std::string& name : added)
            m_footprint_cache.erase(name);
        m_prompter.Message(WithFilePlace(e.what(), *path, file->LineNumber()));
        return;
    }
    file.reset();
    emit groupReadyToPaste();
}
