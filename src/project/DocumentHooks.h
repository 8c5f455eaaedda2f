#pragma once
// What the document asks of the widgets above it. The shell implements these interfaces and
// hands them to the document; without them (in tests, or before the windows exist) the
// document does its own work and skips theirs.

#include "foundation/text/Units.h"
#include "project/ProjectOptions.h"
#include "project/RouterExchange.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCorvaneDoc;
class CDisplayList;
class CFootLibFolderMap;
class CNetList;
class CPartList;
class CPolyLine;
class CShape;
class CTextList;
class DRErrorList;
struct DesignRules;
struct cpart;
struct net_info;
struct part_info;

/// Footprints by name (the document's cache).
using FootprintCache = std::map<std::string, std::unique_ptr<CShape>, std::less<>>;

/// The board view's cursor mode in which a design-rule error is selected.
inline constexpr int CUR_MODE_DRC_ERROR_SELECTED = 18;

/// The board view, as the document drives it.
class BoardViewHooks {
public:
    virtual ~BoardViewHooks() = default;

    /// Cancels every highlight, empties the groups and the selection, enters cursor mode 0.
    virtual void ClearSelection() = 0;
    /// Enters the cursor mode; nothing happens when it is the current one.
    virtual void EnterCursorMode(int mode) = 0;
    /// Enters the cursor mode even when it is the current one, so that its set-up runs again.
    virtual void ForceCursorMode(int mode) = 0;
    /// True while a placing or dragging mode is on; undo, redo and autosave wait for it.
    virtual bool IsDragMode() const = 0;
    /// Zooms to the common extent of the board's outlines, parts, nets and texts.
    virtual void OnViewShowAll() = 0;
    /// Repaints everything on the next paint, and asks for one.
    virtual void RequestFullRepaint() = 0;
    /// Paints the view at once.
    virtual void PaintNow() = 0;
    /// Whether the board view is the main window's active view.
    virtual bool IsActiveView() const = 0;
    /// Asks for a paint of the board as it is (the window invalidated without erasing).
    virtual void RequestRepaint() = 0;
    virtual int CursorMode() const = 0;
    /// The part the user has selected; null when none is.
    virtual cpart* SelectedPart() const = 0;
    /// Unless a placing or dragging mode is on: clears the selection, selects and highlights
    /// the part and enters the part-selected mode. Repaints in every case. Returns 0.
    virtual int SelectPart(cpart* part) = 0;
    /// Starts moving the selected part with the mouse until a click puts it down. A part just
    /// added (`new_part`) hangs on the cursor where it is, and cancelling removes it again.
    virtual void MoveSelectedPart(bool new_part) = 0;
};

/// What the user enters in the project options dialog opened for a new project. The
/// dialog shows and edits the fields and the options in place.
struct NewProjectChoice {
    std::string project_name;
    std::string project_folder;
    std::string library_folder;
};

/// The application and its main window, as the document uses them.
class ShellHooks {
public:
    virtual ~ShellHooks() = default;

    /// Whether the footprint editor is the active editor; the File commands then go to it.
    virtual bool IsFootprintEditorActive() const = 0;
    virtual void OnFootprintFileNew() = 0;
    virtual void OnFootprintFileImport() = 0;
    virtual void OnFootprintFileSaveAs() = 0;

    /// Runs the project options dialog in new-project mode. It starts from `choice` and the
    /// copper layers, SMT connection, glue width, default widths, autosave, ratline and
    /// width-menu values of `options`, and edits them in place; false when cancelled.
    virtual bool RunNewProjectDialog(NewProjectChoice& choice, ProjectOptions& options) = 0;

    virtual void AddToRecentFileList(const std::string& path) = 0;
    /// The newest entry of the recent-file list; none when it is empty.
    virtual std::optional<std::string> MostRecentFile() const = 0;
    /// The folders a new project and its library start in.
    virtual std::string ProjectRootFolder() const = 0;
    virtual std::string LibraryRootFolder() const = 0;

    /// Shows the log window, repaints it and brings it to the top (it is the document's Log).
    virtual void ShowLogWindow() = 0;
    // parts: the board's commands that open the footprint editor
    /// Makes the footprint editor the active editor (Tools/Footprint Editor does the same).
    virtual void OpenFootprintEditor() = 0;
};

/// What the combine-nets dialog returns: the net to keep and the names chosen for combining
/// (which may include the kept net itself).
struct NetCombineChoice {
    std::string keep;
    std::vector<std::string> combine;
};

/// What the add-part dialog returns besides its records.
struct AddPartAnswer {
    /// "Drag to position": the part follows the mouse until it is placed.
    bool drag_to_position = false;
};

/// What a netlist file chooser returns: the file, and the flags its choices made.
struct NetlistFileChoice {
    std::string path;
    int flags = 0;
};

/// The photoplot settings the CAM dialog edits and the document keeps, nm unless noted.
struct CamSettings {
    std::string cam_folder;
    bool show_zero_clearance_warning = true;
    int cam_units = 0; ///< Units code
    int fill_clearance = 0;
    int mask_clearance = 0;
    int thermal_width = 0;
    int pilot_diameter = 0;
    int min_silkscreen_width = 0;
    int board_outline_width = 0;
    int hole_clearance = 0;
    int annular_ring_for_pins = 0;
    int annular_ring_for_vias = 0;
    int shrink_paste_mask = 0;
    int cam_n_x = 1; ///< panel: boards across and up, and the gaps between them
    int cam_n_y = 1;
    int cam_space_x = 0;
    int cam_space_y = 0;
    int cam_flags = 0;
    int cam_layers = 0;
    int cam_drill_file = 0;

    friend bool operator==(const CamSettings&, const CamSettings&) = default;
};

/// What the CAM dialog reads of the project to write its files.
struct CamJob {
    double program_version = 0;
    std::string project_folder;
    std::filesystem::path program_folder;
    int copper_layers = 0;
    int smt_connect_copper = 0;
    const std::vector<CPolyLine>& board_outlines;
    const std::vector<CPolyLine>& sm_cutouts;
    CPartList& parts;
    CNetList& nets;
    CTextList& texts;
    CDisplayList& board_display_list;
};

/// What the design rule check dialog hands back however it was closed.
struct AnnularRings {
    Length for_pins = 0;
    Length for_vias = 0;
};

/// The dialogs that the document's project-wide commands open. Each is a function that the
/// shell sets once the dialog exists; a command whose dialog is not set does nothing, and the
/// shell offers no menu item for it. Each that returns bool or an optional returns false (or
/// none) when cancelled and leaves its arguments as they were then.
struct DialogHooks {
    /// View/Layers: edits the visibility and colour of the board layers in place; layers
    /// from `layers_in_use` on cannot be switched.
    std::function<bool(int layers_in_use, LayerTable& layers)> layers;
    /// Project/Options for the open project: edits the names and the dialog's options.
    std::function<bool(NewProjectChoice& names, ProjectOptions& options)> project_options;
    /// Fewer copper layers: the new layer of each old copper layer (-1: its traces go).
    std::function<std::optional<std::vector<int>>(int old_count, int new_count)> reassign_layers;
    /// Tools/Design Rule Check: edits `rules` and runs the check itself into `errors`.
    std::function<AnnularRings(Units units, DesignRules& rules, CPartList& parts, CNetList& nets,
                               DRErrorList& errors, int copper_layers,
                               const std::vector<CPolyLine>& board_outlines, AnnularRings rings)>
        design_rule_check;

    /// Project/Parts: edits the records of the parts (one per part, filled from the part list);
    /// true on OK. The footprints it stores in the cache stay there even on Cancel.
    std::function<bool(std::vector<part_info>& parts, FootprintCache& footprints,
                       CFootLibFolderMap& libraries, Units units)>
        part_list;
    /// Project/Nets: edits the records of the nets (one per net, filled from the net list).
    std::function<bool(std::vector<net_info>& nets, const CPartList& parts,
                       const std::vector<WidthMenuItem>& width_menu)>
        net_list;
    /// Project/Combine Nets: the net to keep and the nets chosen to join it.
    std::function<std::optional<NetCombineChoice>(const CNetList& nets, const CPartList& parts)>
        combine_nets;
    /// Add Part (`index` none) and Edit Part Properties (`index` of the part's record): edits
    /// the records of every part; a new part is appended as the last record.
    std::function<std::optional<AddPartAnswer>(std::vector<part_info>& parts,
                                               std::optional<int> index, FootprintCache& footprints,
                                               CFootLibFolderMap& libraries, Units units)>
        add_part;
    /// Tools/Footprint Wizard, stand-alone: it saves what it makes into a library itself.
    std::function<void(FootprintCache& footprints, CFootLibFolderMap& libraries)> footprint_wizard;
    /// File/Convert library: converts library files by itself; returns the files it made.
    std::function<std::vector<std::string>()> convert_library;
    /// File/Save project as library: lets the user order and strike out the footprints, then
    /// writes them into a library file itself; the chooser starts in `folder`. Returns the
    /// file written.
    std::function<std::optional<std::string>(const std::vector<const CShape*>& footprints,
                                             const std::string& folder)>
        save_project_as_library;
    /// File/Generate CAM files: writes the files itself; edits `settings`.
    std::function<bool(const CamJob& job, CamSettings& settings)> cam;
    /// File/Import netlist: the file to read, the chooser starting at `initial_path` (a file,
    /// or a folder ending in '/'); its parts-and-nets choice is shown from the import flags and
    /// returned in them.
    std::function<std::optional<NetlistFileChoice>(const std::string& initial_path,
                                                   int import_flags)>
        import_netlist_file;
    /// The import options, asked when the project already has parts or nets: the import
    /// flags as confirmed. Unset, the stored flags stand.
    std::function<std::optional<int>(int import_flags)> import_options;
    /// File/Export netlist: the file to write (the chooser, starting in `initial_folder`, asks
    /// before replacing one) and the export flags, shown from `export_flags`.
    std::function<std::optional<NetlistFileChoice>(const std::string& initial_folder,
                                                   int export_flags)>
        export_netlist_file;
    /// File/Generate report file: writes the report itself. Returns the report options as the
    /// dialog was closed, whether by OK or Cancel.
    std::function<int(const CCorvaneDoc& doc, int report_options)> report;
    /// File/Export .dsn file: edits the outline indices and the flags.
    std::function<bool(DsnExportChoice& choice)> export_dsn;
    /// File/Import .ses file: edits the session path and the verbose flag.
    std::function<bool(SesImportChoice& choice)> import_ses;
};
