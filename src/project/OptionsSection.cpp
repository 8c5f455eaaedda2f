// The "[options]" section of project, group and configuration files: one table of keys in
// the order they are written, read back by one loop.

#include "project/CorvaneDoc.h"

#include "foundation/text/KeyLine.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <QtGlobal>

#include <fmt/format.h>

#include <cmath>
#include <variant>

namespace {

constexpr std::string_view EOF_MESSAGE = "unexpected EOF in project file";
constexpr std::string_view PARSE_MESSAGE = "error parsing [options] section of project file";
/// More width-menu lines than this are not a menu but a damaged file.
constexpr int MAX_WIDTH_MENU_ITEMS = 1000;

/// How a value stands in the file.
enum class Form {
    QuotedPath,    ///< "path", stored so that a path in any script reads back
    QuotedInteger, ///< "12"
    Integer,       ///< 12
    Angle,         ///< 12, read as a real number cut to an integer
    UnitsWord,     ///< MIL or MM
    Grid,          ///< a spacing line (%f) and one item line per list entry
};

using TextField = std::string& (*)(ProjectOptions&);
using IntField = int& (*)(ProjectOptions&);
using UnitsField = Units& (*)(ProjectOptions&);
using GridField = GridList& (*)(ProjectOptions&);
using Field = std::variant<TextField, IntField, UnitsField, GridField>;

struct OptionKey {
    std::string_view key;
    Form form;
    Field field;
    bool blank_after = false;
    /// The key of the item lines of a grid list.
    std::string_view item_key = {};
};

#define TEXT(m) TextField([](ProjectOptions& o) -> std::string& { return o.m; })
#define INT(m) IntField([](ProjectOptions& o) -> int& { return o.m; })
#define GRID(m) GridField([](ProjectOptions& o) -> GridList& { return o.m; })

// Between version/file_version (first) and the width menu and layers (last), in the order
// of the file.
const std::vector<OptionKey> OPTION_KEYS{
    // The project is named as its file, so its name is stored as a path.
    {"project_name", Form::QuotedPath, TEXT(project_name)},
    {"full_library_folder", Form::QuotedPath, TEXT(full_library_folder)},
    {"CAM_folder", Form::QuotedPath, TEXT(CAM_folder)},
    {"ses_file_path", Form::QuotedPath, TEXT(ses_file_path)},
    {"netlist_file_path", Form::QuotedPath, TEXT(netlist_file_path)},
    {"SMT_connect_copper", Form::QuotedInteger, INT(SMT_connect_copper)},
    {"default_glue_width", Form::QuotedInteger, INT(default_glue_width)},
    {"dsn_flags", Form::QuotedInteger, INT(dsn_flags)},
    {"dsn_bounds_poly", Form::QuotedInteger, INT(dsn_bounds_poly)},
    {"dsn_signals_poly", Form::QuotedInteger, INT(dsn_signals_poly)},
    {"autosave_interval", Form::Integer, INT(autosave_interval)},
    {"auto_ratline_disable", Form::QuotedInteger, INT(auto_ratline_disable)},
    {"auto_ratline_disable_min_pins", Form::QuotedInteger, INT(auto_ratline_disable_min_pins)},
    {"netlist_import_flags", Form::Integer, INT(netlist_import_flags)},
    {"units", Form::UnitsWord, UnitsField([](ProjectOptions& o) -> Units& { return o.units; }),
     true},
    {"visible_grid_spacing", Form::Grid, GRID(visible_grid), true, "visible_grid_item"},
    {"placement_grid_spacing", Form::Grid, GRID(placement_grid), true, "placement_grid_item"},
    {"routing_grid_spacing", Form::Grid, GRID(routing_grid), true, "routing_grid_item"},
    {"snap_angle", Form::Angle, INT(snap_angle), true},
    {"fp_visible_grid_spacing", Form::Grid, GRID(fp_visible_grid), true, "fp_visible_grid_item"},
    {"fp_placement_grid_spacing", Form::Grid, GRID(fp_placement_grid), true,
     "fp_placement_grid_item"},
    {"fp_snap_angle", Form::Angle, INT(fp_snap_angle), true},
    {"fill_clearance", Form::Integer, INT(fill_clearance)},
    {"mask_clearance", Form::Integer, INT(mask_clearance)},
    {"thermal_width", Form::Integer, INT(thermal_width)},
    {"min_silkscreen_width", Form::Integer, INT(min_silkscreen_width)},
    {"board_outline_width", Form::Integer, INT(board_outline_width)},
    {"hole_clearance", Form::Integer, INT(hole_clearance)},
    {"pilot_diameter", Form::Integer, INT(pilot_diameter)},
    {"annular_ring_for_pins", Form::Integer, INT(annular_ring_for_pins)},
    {"annular_ring_for_vias", Form::Integer, INT(annular_ring_for_vias)},
    {"shrink_paste_mask", Form::Integer, INT(shrink_paste_mask)},
    {"cam_flags", Form::Integer, INT(cam_flags)},
    {"cam_layers", Form::Integer, INT(cam_layers)},
    {"cam_drill_file", Form::Integer, INT(cam_drill_file)},
    {"cam_units", Form::Integer, INT(cam_units)},
    {"cam_n_x", Form::Integer, INT(cam_n_x)},
    {"cam_n_y", Form::Integer, INT(cam_n_y)},
    {"cam_space_x", Form::Integer, INT(cam_space_x)},
    {"cam_space_y", Form::Integer, INT(cam_space_y), true},
    {"report_options", Form::Integer, INT(report_options)},
    {"drc_check_unrouted", Form::Integer, INT(drc.bCheckUnrouted)},
    {"drc_trace_width", Form::Integer, INT(drc.trace_width)},
    {"drc_pad_pad", Form::Integer, INT(drc.pad_pad)},
    {"drc_pad_trace", Form::Integer, INT(drc.pad_trace)},
    {"drc_trace_trace", Form::Integer, INT(drc.trace_trace)},
    {"drc_hole_copper", Form::Integer, INT(drc.hole_copper)},
    {"drc_annular_ring_pins", Form::Integer, INT(drc.annular_ring_pins)},
    {"drc_annular_ring_vias", Form::Integer, INT(drc.annular_ring_vias)},
    {"drc_board_edge_copper", Form::Integer, INT(drc.board_edge_copper)},
    {"drc_board_edge_hole", Form::Integer, INT(drc.board_edge_hole)},
    {"drc_hole_hole", Form::Integer, INT(drc.hole_hole)},
    {"drc_copper_copper", Form::Integer, INT(drc.copper_copper), true},
    {"default_trace_width", Form::Integer, INT(trace_w)},
    {"default_via_pad_width", Form::Integer, INT(via_w)},
    {"default_via_hole_width", Form::Integer, INT(via_hole_w)},
};

#undef TEXT
#undef INT
#undef GRID

// Read, never written.
const std::vector<OptionKey> READ_ONLY_KEYS{
    {"parent_folder", Form::QuotedPath,
     TextField([](ProjectOptions& o) -> std::string& { return o.parent_folder; })},
    {"library_folder", Form::QuotedPath,
     TextField([](ProjectOptions& o) -> std::string& { return o.library_folder; })},
};

/// A grid entry as length text: inch-based entries in MIL, metric ones in MM.
std::string GridItemText(double entry) {
    const auto nm = static_cast<Length>(std::trunc(std::fabs(entry)));
    return length_to_text(nm, entry > 0 ? MIL : MM, true, false, UnitSpacing::Joined, 8, true);
}

/// A grid entry read back: a "MM" or "mm" suffix makes it a metric entry. An entry with its
/// unit is read to the nearest nanometre, since it was written cut to whole nanometres: read
/// as the C library does, "16.66665354MIL" would come back a hair below 423333 nm and be
/// written 1 nm shorter at every save.
double GridItemValue(std::string_view text) {
    const double value = my_atof(text);
    const bool metric = text.size() >= 2 && (text.ends_with("MM") || text.ends_with("mm"));
    const bool inch = text.size() >= 4 && (text.ends_with("MIL") || text.ends_with("mil"));
    const double nm = metric || inch ? std::round(value) : value;
    return metric ? -nm : nm;
}

std::string FormatValue(const OptionKey& entry, ProjectOptions& options) {
    switch (entry.form) {
    case Form::QuotedPath:
        return fmt::format("\"{}\"", PathToFileText(std::get<TextField>(entry.field)(options)));
    case Form::QuotedInteger:
        return fmt::format("\"{}\"", std::get<IntField>(entry.field)(options));
    case Form::Integer:
    case Form::Angle:
        return fmt::format("{}", std::get<IntField>(entry.field)(options));
    case Form::UnitsWord:
        return std::get<UnitsField>(entry.field)(options) == MIL ? "MIL" : "MM";
    case Form::Grid:
        return fmt::format("{:f}", std::get<GridField>(entry.field)(options).spacing);
    }
    return {};
}

void WriteSection(TextFileWriter& file, const CCorvaneDoc& doc) {
    ProjectOptions options = doc.Options(); // the table's accessors need a mutable object
    file.Write("[options]\n\n");
    file.Write(fmt::format("version: {:5.3f}\n", PROGRAM_VERSION));
    file.Write(fmt::format("file_version: {:5.3f}\n", FILE_VERSION));
    for (const OptionKey& entry : OPTION_KEYS) {
        file.Write(fmt::format("{}: {}\n", entry.key, FormatValue(entry, options)));
        if (entry.form == Form::Grid)
            for (double item : std::get<GridField>(entry.field)(options).items)
                file.Write(fmt::format("  {}: {}\n", entry.item_key, GridItemText(item)));
        if (entry.blank_after)
            file.Write("\n");
    }
    file.Write(fmt::format("n_width_menu: {}\n", options.width_menu.size()));
    for (std::size_t i = 0; i < options.width_menu.size(); ++i) {
        const WidthMenuItem& item = options.width_menu[i];
        file.Write(fmt::format("  width_menu_item: {} {} {} {}\n", i + 1, item.trace_w, item.via_w,
                               item.via_hole_w));
    }
    file.Write("\n");
    file.Write(fmt::format("n_copper_layers: {}\n", options.num_copper_layers));
    for (int layer = 0; layer < options.NumBoardLayers(); ++layer) {
        const LayerState& state = options.layers[static_cast<std::size_t>(layer)];
        file.Write(fmt::format("  layer_info: \"{}\" {} {} {} {} {}\n", GetPcbLayerName(layer),
                               layer, state.color.r, state.color.g, state.color.b,
                               state.visible ? 1 : 0));
    }
    file.Write("\n");
}

} // namespace

void CCorvaneDoc::WriteOptions(TextFileWriter& file) const {
    try {
        WriteSection(file, *this);
    } catch (const CorvaneError& e) {
        throw e.Prefixed("CCorvaneDoc::WriteOptions()\n");
    }
}

// --- Reading ----------------------------------------------------------------------------

namespace {

/// The next line of the section, trimmed; none at the line that ends it (the file is then
/// back at that line's start). Throws at the end of the file.
std::optional<std::string> NextSectionLine(TextFileReader& file) {
    const std::uint64_t position = file.Position();
    std::optional<std::string> line = file.ReadLine();
    if (!line)
        throw CorvaneError(std::string(EOF_MESSAGE));
    std::string trimmed(trim(*line));
    if (!trimmed.empty() && trimmed.front() == '[') {
        file.Seek(position);
        return std::nullopt;
    }
    return trimmed;
}

const OptionKey* FindKey(const std::vector<OptionKey>& table, std::string_view key) {
    for (const OptionKey& entry : table)
        if (entry.key == key || (entry.form == Form::Grid && entry.item_key == key))
            return &entry;
    return nullptr;
}

void RequireParams(const KeyLine& line, std::size_t count) {
    if (line.params.size() < count)
        throw CorvaneError(std::string(PARSE_MESSAGE));
}

/// Takes the value of one table key into the options.
void ReadValue(const OptionKey& entry, const KeyLine& line, ProjectOptions& options) {
    RequireParams(line, 1);
    const std::string& text = line.params[0];
    switch (entry.form) {
    case Form::QuotedPath:
        std::get<TextField>(entry.field)(options) = PathFromFileText(text);
        return;
    case Form::QuotedInteger:
    case Form::Integer:
        std::get<IntField>(entry.field)(options) = my_atoi(text);
        return;
    case Form::Angle:
        std::get<IntField>(entry.field)(options) = static_cast<int>(my_atof(text));
        return;
    case Form::UnitsWord:
        std::get<UnitsField>(entry.field)(options) = text == "MM" ? MM : MIL;
        return;
    case Form::Grid: {
        GridList& grid = std::get<GridField>(entry.field)(options);
        if (line.key == entry.item_key) {
            grid.items.push_back(GridItemValue(line.params.size() == 2 ? line.params[1] : text));
        } else {
            // A spacing of 0 or less would stop the grid from ever snapping; it keeps the
            // spacing it had.
            const double spacing = my_atof(text);
            if (spacing > 0)
                grid.spacing = spacing;
        }
        return;
    }
    }
}

/// The width menu: exactly `count` item lines, numbered from 1, follow the count line.
std::vector<WidthMenuItem> ReadWidthMenu(TextFileReader& file, const KeyLine& count_line) {
    RequireParams(count_line, 1);
    const Length count = my_atoi(count_line.params[0]);
    if (count < 0 || count > MAX_WIDTH_MENU_ITEMS)
        throw CorvaneError(std::string(PARSE_MESSAGE));
    std::vector<WidthMenuItem> menu;
    for (int i = 1; i <= count; ++i) {
        std::optional<std::string> text = file.ReadLine();
        if (!text)
            throw CorvaneError(std::string(EOF_MESSAGE));
        const KeyLine line = parse_key_line(*text);
        if (line.key != "width_menu_item" || line.params.size() < 4 || my_atoi(line.params[0]) != i)
            throw CorvaneError(std::string(PARSE_MESSAGE));
        menu.push_back({my_atoi(line.params[1]), my_atoi(line.params[2]), my_atoi(line.params[3])});
    }
    return menu;
}

std::optional<int> BoardLayerByName(std::string_view name) {
    for (int layer = 0; layer < NUM_LAYER_SLOTS; ++layer)
        if (GetPcbLayerName(layer) == name)
            return layer;
    return std::nullopt;
}

/// At the end of the section: the footprint editor's grids and snap angle follow the
/// board's where the file gave none.
void CompleteFootprintGrids(ProjectOptions& options) {
    if (options.fp_visible_grid.items.empty()) {
        options.fp_visible_grid.spacing = options.visible_grid.spacing;
        options.fp_visible_grid.items = options.visible_grid.items;
    }
    if (options.fp_placement_grid.items.empty()) {
        options.fp_placement_grid.spacing = options.placement_grid.spacing;
        options.fp_placement_grid.items = options.placement_grid.items;
    }
    if (options.fp_snap_angle != 0 && options.fp_snap_angle != 45 && options.fp_snap_angle != 90)
        options.fp_snap_angle = options.snap_angle;
}

} // namespace

void CCorvaneDoc::ReadOptions(TextFileReader& file) {
    for (GridList* grid :
         {&m_options.visible_grid, &m_options.placement_grid, &m_options.routing_grid,
          &m_options.fp_visible_grid, &m_options.fp_placement_grid})
        grid->items.clear();
    m_options.project_name.clear();
    m_options.autosave_interval = 0;
    m_options.drc.bCheckUnrouted = 0;
    m_options.SMT_connect_copper = 0;
    m_options.default_glue_width = ProjectOptions{}.default_glue_width;
    m_options.report_options = 0;
    m_file_layer_map = identity_layer_map();
    // The values read, or reset, reach the model also when a bad line ends the read.
    struct ApplyAtEnd {
        CCorvaneDoc& doc;
        ~ApplyAtEnd() { doc.ApplyOptionsToModel(); }
    } apply_at_end{*this};

    for (;;) {
        std::optional<std::string> line = file.ReadLine();
        if (!line) {
            m_prompter.Message(
                QT_TRANSLATE_NOOP("Prompter", "Unable to find [options] section in file"));
            return;
        }
        if (trim(*line) == "[options]")
            break;
    }

    while (std::optional<std::string> text = NextSectionLine(file)) {
        const KeyLine line = parse_key_line(*text);
        if (line.result <= KEY_LINE_EMPTY)
            continue; // empty, comment, or no key at all
        ReadKeyLine(file, line);
    }
    CompleteFootprintGrids(m_options);
    m_dlist->SetVisibleGrid(true, m_options.visible_grid.spacing);
    emit gridListsChanged();
}

void CCorvaneDoc::ReadKeyLine(TextFileReader& file, const KeyLine& line) {
    const std::string& key = line.key;
    if (key == "version" || key == "file_version" || key == "project_name") {
        if (line.params.size() != 1)
            return;
        if (key == "project_name") {
            m_options.project_name = PathFromFileText(line.params[0]);
        } else if (key == "version") {
            m_read_version = my_atof(line.params[0]);
        } else if (const double version = my_atof(line.params[0]); version > PROGRAM_VERSION) {
            const std::string warning = fmt::format(
                "Warning: the file version is {:5.3f}\n\nYou are running an earlier Corvane "
                "version {:5.3f}\n\nErrors may occur\n\nClick on OK to continue reading or "
                "CANCEL to cancel",
                version, PROGRAM_VERSION);
            if (m_prompter.Ask(warning, PromptButtons::OkCancel) == PromptAnswer::Cancel)
                throw CorvaneError("Reading project file failed: Cancelled by user");
        }
        return;
    }
    if (key == "n_width_menu") {
        m_options.width_menu = ReadWidthMenu(file, line);
        return;
    }
    if (key == "n_copper_layers") {
        RequireParams(line, 1);
        const Length layers = my_atoi(line.params[0]);
        if (layers < 1 || layers > MAX_COPPER_LAYERS)
            throw CorvaneError(std::string(PARSE_MESSAGE));
        SetNumCopperLayers(layers);
        return;
    }
    if (key == "layer_info") {
        ReadLayerInfo(line);
        return;
    }
    const OptionKey* entry = FindKey(OPTION_KEYS, key);
    if (!entry)
        entry = FindKey(READ_ONLY_KEYS, key);
    if (entry)
        ReadValue(*entry, line, m_options);
}

void CCorvaneDoc::ReadLayerInfo(const KeyLine& line) {
    RequireParams(line, 2);
    const std::optional<int> layer = BoardLayerByName(line.params[0]);
    if (!layer) {
        m_prompter.Message(fmt::format("Warning: layer \"{}\" not supported", line.params[0]));
        return;
    }
    RequireParams(line, 6);
    // A file number outside the map stands for no layer of the file that could be used.
    const Length file_layer = my_atoi(line.params[1]);
    if (file_layer >= 0 && file_layer < NUM_LAYER_SLOTS)
        m_file_layer_map[static_cast<std::size_t>(file_layer)] = *layer;
    auto component = [&](std::size_t i) {
        return static_cast<std::uint8_t>(my_atoi(line.params[i]) & 0xff);
    };
    SetLayerColor(*layer, Rgb{component(2), component(3), component(4)});
    SetLayerVisible(*layer, my_atoi(line.params[5]) != 0);
}
