#pragma once
// What the document asks of the widgets above it. The shell implements these interfaces and
// hands them to the document; without them (in tests, or before the windows exist) the
// document does its own work and skips theirs.

#include "foundation/text/Units.h"
#include "project/ProjectOptions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CNetList;
class CPartList;
class CPolyLine;
class DRErrorList;
struct DesignRules;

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
};

/// What the design rule check dialog hands back however it was closed.
struct AnnularRings {
    Length for_pins = 0;
    Length for_vias = 0;
};

/// The dialogs that the document's project-wide commands open. Each is a function that the
/// shell sets once the dialog exists; a command whose dialog is not set does nothing, and the
/// shell offers no menu item for it. Each returns false (or none) when cancelled and leaves
/// its arguments as they were then.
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
};
