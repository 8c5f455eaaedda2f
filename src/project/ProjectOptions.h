#pragma once
// The project-wide settings of a board: versions, folders, grids, units, widths, layers, the
// photoplot settings, the design rules, autosave and the exchange settings. A value-
// initialised ProjectOptions holds exactly the defaults a new project starts from; the
// member initialisers below are that table, and "default.cfg" and the "[options]" section
// of a project file override them key by key.

#include "foundation/text/Units.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The program that writes the files and the file format it writes.
inline constexpr double PROGRAM_VERSION = 1.359;
inline constexpr double FILE_VERSION = 1.344;

/// Board layers 0 to 11 are fixed; copper layers follow from 12 (top, bottom, inner 1...).
inline constexpr int NUM_FIXED_BOARD_LAYERS = 12;
inline constexpr int MAX_COPPER_LAYERS = 16;
inline constexpr int NUM_LAYER_SLOTS = 32;
/// The footprint editor uses the first 15 of its layer slots.
inline constexpr int NUM_FOOTPRINT_LAYERS = 15;

/// The names the "layer_info" lines store, by board layer number (0 to 31).
std::string_view GetPcbLayerName(int layer);

/// A layer colour, 8 bits a component.
struct Rgb {
    std::uint8_t r = 127;
    std::uint8_t g = 127;
    std::uint8_t b = 127;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The colour shown for a layer outside the tables.
inline constexpr Rgb UNUSED_LAYER_COLOR{127, 127, 127};

struct LayerState {
    Rgb color = UNUSED_LAYER_COLOR;
    bool visible = false;
    friend bool operator==(const LayerState&, const LayerState&) = default;
};

using LayerTable = std::array<LayerState, NUM_LAYER_SLOTS>;

/// The board layer table of a project with `copper_layers` copper layers: the default
/// colours, visible below copper_layers + 12.
LayerTable DefaultBoardLayers(int copper_layers);
/// The footprint editor's table: its 15 layers visible in their default colours.
LayerTable DefaultFootprintLayers();

/// One line of the width menu, nm.
struct WidthMenuItem {
    Length trace_w = 0;
    Length via_w = 0;
    Length via_hole_w = 0;
    friend bool operator==(const WidthMenuItem&, const WidthMenuItem&) = default;
};

/// The twelve design rules, nm (the first a flag).
struct DesignRules {
    int bCheckUnrouted = 0;
    int trace_width = 254000;
    int pad_pad = 254000;
    int pad_trace = 254000;
    int trace_trace = 254000;
    int hole_copper = 381000;
    int annular_ring_pins = 177800;
    int annular_ring_vias = 127000;
    int board_edge_copper = 635000;
    int board_edge_hole = 635000;
    int hole_hole = 635000;
    int copper_copper = 254000;
    friend bool operator==(const DesignRules&, const DesignRules&) = default;
};

/// A grid list entry above 0 is an inch-based spacing in nm; one of 0 or less a metric
/// spacing whose absolute value is in nm. The current spacing is always positive.
struct GridList {
    std::vector<double> items;
    double spacing = 0;
    friend bool operator==(const GridList&, const GridList&) = default;
};

/// Every option of a project. Lengths are nm.
struct ProjectOptions {
    // Folders and names (text keys). parent_folder and library_folder are read, never
    // written; library_folder may be relative to the program folder.
    std::string project_name;
    std::string parent_folder = "../projects/";
    std::string library_folder = "../lib/";
    std::string full_library_folder;
    std::string CAM_folder;
    std::string ses_file_path;
    std::string netlist_file_path;

    int SMT_connect_copper = 0;
    int default_glue_width = 635000;
    int dsn_flags = 0;
    int dsn_bounds_poly = 0;
    int dsn_signals_poly = 0;
    /// Seconds; 0 switches autosave off.
    int autosave_interval = 0;
    int auto_ratline_disable = 0;
    int auto_ratline_disable_min_pins = 100;
    int netlist_import_flags = 902;
    Units units = MIL;

    GridList visible_grid{{2540000, 3175000, 5080000, 6350000, 10160000, 12700000, 25400000},
                          5080000};
    GridList placement_grid{{254000, 508000, 635000, 1016000, 1270000, 2540000, 5080000, 6350000,
                             10160000, 12700000, 25400000},
                            1270000};
    GridList routing_grid{{25400, 50800, 63500, 84666.6666666582, 101600, 127000, 211666.6666666582,
                           254000, 423333.333333164, 508000, 635000, 1016000, 1270000, 2540000},
                          254000};
    /// Degrees: 0 (none), 45 or 90. A new project keeps the snap angles it finds.
    int snap_angle = 45;
    GridList fp_visible_grid{{2540000, 3175000, 5080000, 6350000, 10160000}, 5080000};
    GridList fp_placement_grid{{254000, 508000, 635000, 1016000, 1270000, 2540000, 5080000, 6350000,
                                10160000, 12700000, 25400000},
                               1270000};
    int fp_snap_angle = 45;
    /// The footprint editor's units; in no file.
    Units fp_units = MIL;

    // Photoplots.
    int fill_clearance = 254000;
    int mask_clearance = 203200;
    int thermal_width = 254000;
    int min_silkscreen_width = 127000;
    int board_outline_width = 127000;
    int hole_clearance = 381000;
    int pilot_diameter = 254000;
    int annular_ring_for_pins = 177800;
    int annular_ring_for_vias = 127000;
    int shrink_paste_mask = 0;
    int cam_flags = 4097;
    int cam_layers = 15732735;
    int cam_drill_file = 1;
    int cam_units = MIL;
    int cam_n_x = 1;
    int cam_n_y = 1;
    int cam_space_x = 0;
    int cam_space_y = 0;
    /// The CAM dialog's warning about zero clearances; every new project shows it again.
    bool bShowZeroClearanceWarning = true;

    /// Report option bits; kept by a new project, 0 at the start of every options read.
    int report_options = 0;
    DesignRules drc;

    int trace_w = 254000;
    int via_w = 711200;
    int via_hole_w = 355600;
    std::vector<WidthMenuItem> width_menu{
        {152400, 609600, 381000},  {203200, 609600, 381000}, {254000, 609600, 381000},
        {304800, 609600, 381000},  {381000, 762000, 457200}, {508000, 762000, 457200},
        {635000, 1016000, 508000},
    };

    /// 1 to 16; the board has num_copper_layers + 12 layers.
    int num_copper_layers = 4;
    LayerTable layers = DefaultBoardLayers(4);
    LayerTable fp_layers = DefaultFootprintLayers();

    int NumBoardLayers() const { return num_copper_layers + NUM_FIXED_BOARD_LAYERS; }

    friend bool operator==(const ProjectOptions&, const ProjectOptions&) = default;
};
