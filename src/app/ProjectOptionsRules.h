#pragma once
// The rules of the project options dialog, apart from its window. The dialog shows lengths
// in whole mils and the autosave interval in whole minutes; the project holds nanometres
// and seconds. Opening converts one way, a checked OK the other; every field is checked
// before anything is taken back, so that no value can overflow on the way.

#include "platform/Prompter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NewProjectChoice;
struct ProjectOptions;

/// One line of the width menu as the dialog shows it, whole mils.
struct WidthRow {
    int trace = 0;
    int via_pad = 0;
    int via_hole = 0;
    friend bool operator==(const WidthRow&, const WidthRow&) = default;
};

/// The dialog's fields.
struct ProjectOptionsForm {
    bool new_project = false;
    std::string name;
    std::string project_folder;
    std::string library_folder;
    int copper_layers = 0;
    bool smt_connect_copper = false;
    /// Whole mils.
    int glue_width = 0;
    int trace_width = 0;
    int via_pad_width = 0;
    int via_hole_width = 0;
    bool autosave_enabled = false;
    /// Whole minutes; 0 while autosave is off.
    int autosave_minutes = 0;
    bool ratline_disable = false;
    int ratline_min_pins = 0;
    /// In the order shown.
    std::vector<WidthRow> width_menu;
};

/// The fields that are checked, in the order they are checked.
enum class OptionsField {
    CopperLayers,
    GlueWidth,
    TraceWidth,
    ViaPadWidth,
    ViaHoleWidth,
    AutosaveMinutes,
    RatlinePins,
    Name,
    ProjectFolder,
    LibraryFolder,
    // The fields of one width-menu line.
    RowTrace,
    RowViaPad,
    RowViaHole,
};

/// Why OK was refused: a number outside [min, max], or an empty text field.
struct FieldProblem {
    OptionsField field;
    bool empty = false;
    int min = 0;
    int max = 0;
    friend bool operator==(const FieldProblem&, const FieldProblem&) = default;
};

/// The ranges OK accepts.
inline constexpr int MIN_WIDTH_MILS = 1;
inline constexpr int MAX_WIDTH_MILS = 1000;
/// An enabled autosave runs at least every minute and at most once a day.
inline constexpr int MIN_AUTOSAVE_MINUTES = 1;
inline constexpr int MAX_AUTOSAVE_MINUTES = 24 * 60;
inline constexpr int MAX_RATLINE_PINS = 10000;

/// The fields shown when the dialog opens: lengths cut to whole mils, the interval to whole
/// minutes (towards zero).
ProjectOptionsForm OpenProjectOptionsForm(bool new_project, const NewProjectChoice& names,
                                          const ProjectOptions& options);

/// The first field OK refuses (the numbers first, then the texts), or none.
std::optional<FieldProblem> CheckProjectOptionsForm(const ProjectOptionsForm& form);

/// Takes a checked form back: the names as typed, the lengths and the width menu in
/// nanometres, the interval in seconds. Only the fields of the dialog change.
void ApplyProjectOptionsForm(const ProjectOptionsForm& form, NewProjectChoice& names,
                             ProjectOptions& options);

/// For a new project the folder box follows the name while it is typed: the folder given at
/// opening, a separator when it lacks one, then the name.
std::string ProjectFolderForName(std::string_view opening_folder, std::string_view name);

/// What the "..." beside the name asks for: a project file in the folder of the folder box,
/// named after the name when there is one.
FileQuestion ProjectFileQuestion(std::string_view folder, std::string_view name);

/// The name and folder boxes after a project file was chosen: its name without extension,
/// and its folder without a closing separator.
struct ChosenProjectFile {
    std::string name;
    std::string folder;
};
ChosenProjectFile SplitChosenProjectFile(std::string_view path);

// --- The width menu ------------------------------------------------------------------------
/// The first field of a line outside 1 to 1000 mil, or none.
std::optional<FieldProblem> CheckWidthRow(const WidthRow& row);
/// Puts the line at the top, then orders the lines by increasing trace width (lines of equal
/// trace width keep their order).
void AddWidthRow(std::vector<WidthRow>& rows, const WidthRow& row);
/// Replaces line `index` by `row`, which moves to its place in the order.
void EditWidthRow(std::vector<WidthRow>& rows, std::size_t index, const WidthRow& row);
void DeleteWidthRow(std::vector<WidthRow>& rows, std::size_t index);
