/*
 * Converts between the stored project options and the form the dialog shows, checks that form, and
 * keeps the width menu in order. Opening turns nanometres into mils and seconds into minutes, and
 * applying turns them back; a check belongs between the two, as applying does none itself. The
 * checks run over tables that pair a field with a member of the form, and the order of a table
 * decides which problem is reported first. Nothing here touches a window or keeps state.
 */
#include "app/ProjectOptionsRules.h"

#include "foundation/text/Units.h"
#include "project/DocumentHooks.h"
#include "project/ProjectOptions.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace {

constexpr int SECONDS_PER_MINUTE = 60;

// Integer division drops any part of a mil left over.
int ToMils(int nm) {
    return nm / NM_PER_MIL;
}
int ToNm(int mils) {
    return mils * NM_PER_MIL;
}

/// One number of the form with the range OK accepts.
struct RangeCheck {
    OptionsField field;
    int ProjectOptionsForm::*value;
    int min;
    int max;
};

// A number joins the check by getting an entry here; the member pointer lets one loop read them
// all. Both limits are accepted values, so 1 copper layer passes and 0 does not.
constexpr std::array RANGE_CHECKS{
    RangeCheck{OptionsField::CopperLayers, &ProjectOptionsForm::copper_layers, 1,
               MAX_COPPER_LAYERS},
    RangeCheck{OptionsField::GlueWidth, &ProjectOptionsForm::glue_width, MIN_WIDTH_MILS,
               MAX_WIDTH_MILS},
    RangeCheck{OptionsField::TraceWidth, &ProjectOptionsForm::trace_width, MIN_WIDTH_MILS,
               MAX_WIDTH_MILS},
    RangeCheck{OptionsField::ViaPadWidth, &ProjectOptionsForm::via_pad_width, MIN_WIDTH_MILS,
               MAX_WIDTH_MILS},
    RangeCheck{OptionsField::ViaHoleWidth, &ProjectOptionsForm::via_hole_width, MIN_WIDTH_MILS,
               MAX_WIDTH_MILS},
    RangeCheck{OptionsField::AutosaveMinutes, &ProjectOptionsForm::autosave_minutes,
               MIN_AUTOSAVE_MINUTES, MAX_AUTOSAVE_MINUTES},
    RangeCheck{OptionsField::RatlinePins, &ProjectOptionsForm::ratline_min_pins, 0,
               MAX_RATLINE_PINS},
};

/// The text fields that must not be empty, in the order they are checked.
struct TextCheck {
    OptionsField field;
    std::string ProjectOptionsForm::*value;
};

constexpr std::array TEXT_CHECKS{
    TextCheck{OptionsField::Name, &ProjectOptionsForm::name},
    TextCheck{OptionsField::ProjectFolder, &ProjectOptionsForm::project_folder},
    TextCheck{OptionsField::LibraryFolder, &ProjectOptionsForm::library_folder},
};

struct RowCheck {
    OptionsField field;
    int WidthRow::*value;
};

constexpr std::array ROW_CHECKS{
    RowCheck{OptionsField::RowTrace, &WidthRow::trace},
    RowCheck{OptionsField::RowViaPad, &WidthRow::via_pad},
    RowCheck{OptionsField::RowViaHole, &WidthRow::via_hole},
};

bool InRange(int value, int min, int max) {
    return value >= min && value <= max;
}

// Sorts by trace width alone. Lines of equal trace keep their order, which AddWidthRow relies on.
void SortRows(std::vector<WidthRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WidthRow& a, const WidthRow& b) { return a.trace < b.trace; });
}

} // namespace

ProjectOptionsForm OpenProjectOptionsForm(bool new_project, const NewProjectChoice& names,
                                          const ProjectOptions& options) {
    ProjectOptionsForm form;
    form.new_project = new_project;
    form.name = names.project_name;
    form.project_folder = names.project_folder;
    form.library_folder = names.library_folder;
    form.copper_layers = options.num_copper_layers;
    form.smt_connect_copper = options.SMT_connect_copper != 0;
    form.glue_width = ToMils(options.default_glue_width);
    form.trace_width = ToMils(options.trace_w);
    form.via_pad_width = ToMils(options.via_w);
    form.via_hole_width = ToMils(options.via_hole_w);
    // An interval of 0 means autosave is off; 300 seconds opens as enabled with 5 minutes.
    form.autosave_enabled = options.autosave_interval != 0;
    form.autosave_minutes = options.autosave_interval / SECONDS_PER_MINUTE;
    form.ratline_disable = options.auto_ratline_disable != 0;
    form.ratline_min_pins = options.auto_ratline_disable_min_pins;
    for (const WidthMenuItem& item : options.width_menu)
        form.width_menu.push_back(
            {ToMils(item.trace_w), ToMils(item.via_w), ToMils(item.via_hole_w)});
    return form;
}

std::optional<FieldProblem> CheckProjectOptionsForm(const ProjectOptionsForm& form) {
    // Numbers are checked before texts: with 0 copper layers and no name, the layers are reported.
    for (const RangeCheck& check : RANGE_CHECKS) {
        // The minutes box of a switched-off autosave holds 0 and is not looked at.
        if (check.field == OptionsField::AutosaveMinutes && !form.autosave_enabled)
            continue;
        if (!InRange(form.*check.value, check.min, check.max))
            return FieldProblem{check.field, false, check.min, check.max};
    }
    for (const TextCheck& check : TEXT_CHECKS)
        if ((form.*check.value).empty())
            return FieldProblem{check.field, true};
    return std::nullopt;
}

void ApplyProjectOptionsForm(const ProjectOptionsForm& form, NewProjectChoice& names,
                             ProjectOptions& options) {
    names.project_name = form.name;
    names.project_folder = form.project_folder;
    names.library_folder = form.library_folder;
    options.num_copper_layers = form.copper_layers;
    options.SMT_connect_copper = form.smt_connect_copper ? 1 : 0;
    options.default_glue_width = ToNm(form.glue_width);
    options.trace_w = ToNm(form.trace_width);
    options.via_w = ToNm(form.via_pad_width);
    options.via_hole_w = ToNm(form.via_hole_width);
    // Switched off is stored as 0, the value that opening reads as off; 5 minutes are stored as
    // 300 seconds.
    options.autosave_interval =
        form.autosave_enabled ? form.autosave_minutes * SECONDS_PER_MINUTE : 0;
    options.auto_ratline_disable = form.ratline_disable ? 1 : 0;
    options.auto_ratline_disable_min_pins = form.ratline_min_pins;
    // The form carries the whole menu, so the old lines go first; otherwise each OK would append a
    // second set.
    options.width_menu.clear();
    for (const WidthRow& row : form.width_menu)
        options.width_menu.push_back({ToNm(row.trace), ToNm(row.via_pad), ToNm(row.via_hole)});
}

std::string ProjectFolderForName(std::string_view opening_folder, std::string_view name) {
    std::string folder(opening_folder);
    // Adds a slash only where one is missing: "/work" and "/work/" both give "/work/amp" for
    // "amp". An empty folder gets none, as that would turn the name into a path from the root.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    folder += name;
    return folder;
}

FileQuestion ProjectFileQuestion(std::string_view folder, std::string_view name) {
    FileQuestion question;
    question.initial_folder = folder;
    if (!question.initial_folder.empty() && question.initial_folder.back() != '/')
        question.initial_folder += '/';
    // A project without a name offers the pattern "*.cvp"; "amp" offers "amp.cvp".
    question.initial_name = name.empty() ? std::string("*.cvp") : std::string(name) + ".cvp";
    question.default_extension = "cvp";
    // The macro only marks the text for translators under the context "Prompter"; the filter
    // itself is stored untranslated.
    question.filter = QT_TRANSLATE_NOOP("Prompter", "PCB files (*.cvp);;All Files (*)");
    return question;
}

// Splits at the last slash and drops the last extension: "/work/amp.v2.cvp" gives folder "/work"
// and name "amp.v2". A path without a slash leaves the folder empty.
ChosenProjectFile SplitChosenProjectFile(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    ChosenProjectFile chosen;
    // A dot in first place is part of the name, so ".cvp" stays whole instead of becoming empty.
    chosen.name =
        std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
    // For a file in the root, such as "/amp.cvp", the slash itself is kept as the folder.
    if (slash != std::string_view::npos)
        chosen.folder = std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
    return chosen;
}

std::optional<FieldProblem> CheckWidthRow(const WidthRow& row) {
    for (const RowCheck& check : ROW_CHECKS)
        if (!InRange(row.*check.value, MIN_WIDTH_MILS, MAX_WIDTH_MILS))
            return FieldProblem{check.field, false, MIN_WIDTH_MILS, MAX_WIDTH_MILS};
    return std::nullopt;
}

void AddWidthRow(std::vector<WidthRow>& rows, const WidthRow& row) {
    // Put in front before the stable sort, the new line ends up ahead of older ones with the same
    // trace width.
    rows.insert(rows.begin(), row);
    SortRows(rows);
}

// The row must not refer to an element of the same vector, since the deletion shifts the elements
// before the row is read. With an index past the end nothing is deleted and the row is simply
// added.
void EditWidthRow(std::vector<WidthRow>& rows, std::size_t index, const WidthRow& row) {
    DeleteWidthRow(rows, index);
    AddWidthRow(rows, row);
}

void DeleteWidthRow(std::vector<WidthRow>& rows, std::size_t index) {
    // An index past the end is ignored, which also covers an empty menu.
    if (index < rows.size())
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
}
