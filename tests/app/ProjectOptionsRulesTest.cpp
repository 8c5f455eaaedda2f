/*
 * Tests the rules behind the project options form as plain functions, with no window opened. The
 * main path runs in three steps: OpenProjectOptionsForm turns stored nanometres and seconds into
 * whole mils and minutes, CheckProjectOptionsForm names the first field that OK must refuse, and
 * ApplyProjectOptionsForm writes an accepted form back into the options and the chosen names. The
 * tests that apply a form check it first, because the limits keep the conversion back within
 * range. The remaining tests cover the rows of the width menu and the text rules that tie a
 * project's name, folder and file together.
 */
#include "app/ProjectOptionsRules.h"

#include "project/DocumentHooks.h"
#include "project/ProjectOptions.h"

#include <gtest/gtest.h>

namespace {

/// A form that OK accepts, to spoil one field at a time.
ProjectOptionsForm GoodForm() {
    // Default options have to pass the check themselves. Otherwise the refusal cases below could
    // report a default value instead of the field they spoil.
    const ProjectOptions options;
    return OpenProjectOptionsForm(true, {"board", "/p/board", "/lib"}, options);
}

// Lengths are stored in nanometres at 25400 to the mil, and the form drops fractions: 266700 is
// 10.5 mil and shows as 10, and 90 seconds show as 1 minute. Pressing OK without an edit therefore
// stores 254000 and 60.
TEST(ProjectOptionsRulesTest, OpeningShowsWholeMilsAndMinutesAndOkGivesThemBack) {
    ProjectOptions options;
    options.trace_w = 254000;    // 10 mil
    options.via_w = 266700;      // 10.5 mil
    options.via_hole_w = 355600; // 14 mil
    options.default_glue_width = 635000;
    options.autosave_interval = 90;
    options.width_menu = {{152400, 609600, 381000}, {266700, 762000, 457200}};
    options.SMT_connect_copper = 1;
    options.auto_ratline_disable = 1;
    options.auto_ratline_disable_min_pins = 250;

    const ProjectOptionsForm form = OpenProjectOptionsForm(false, {"b", "/p", "/l"}, options);
    EXPECT_EQ(form.trace_width, 10);
    EXPECT_EQ(form.via_pad_width, 10);
    EXPECT_EQ(form.via_hole_width, 14);
    EXPECT_EQ(form.glue_width, 25);
    EXPECT_TRUE(form.autosave_enabled);
    EXPECT_EQ(form.autosave_minutes, 1);
    EXPECT_EQ(form.width_menu, (std::vector<WidthRow>{{6, 24, 15}, {10, 30, 18}}));
    ASSERT_EQ(CheckProjectOptionsForm(form), std::nullopt);

    NewProjectChoice names;
    // Starts as a copy, so that the last comparison can tell whether applying the form touched an
    // option that the form does not carry.
    ProjectOptions back = options;
    ApplyProjectOptionsForm(form, names, back);
    EXPECT_EQ(back.via_w, 254000);
    EXPECT_EQ(back.autosave_interval, 60);
    EXPECT_EQ(back.width_menu[1], (WidthMenuItem{254000, 762000, 457200}));
    EXPECT_EQ(back.SMT_connect_copper, 1);
    EXPECT_EQ(back.auto_ratline_disable, 1);
    EXPECT_EQ(back.auto_ratline_disable_min_pins, 250);
    EXPECT_EQ(names.project_name, "b");
    EXPECT_EQ(names.project_folder, "/p");
    EXPECT_EQ(names.library_folder, "/l");
    // What the dialog does not show stays as it was.
    back.via_w = options.via_w;
    // The pad width, the interval and the second menu row are the values that rounding changed.
    // Once they are put back, the whole structure must equal the one the form was opened from.
    back.autosave_interval = options.autosave_interval;
    back.width_menu = options.width_menu;
    EXPECT_EQ(back, options);
}

// Zero minutes would be refused with autosave on. With the box off the field is passed over, and
// applying the form stores 0 instead of keeping the earlier 600 seconds.
TEST(ProjectOptionsRulesTest, AutosaveSwitchedOffGivesAnIntervalOfZero) {
    ProjectOptionsForm form = GoodForm();
    form.autosave_enabled = false;
    form.autosave_minutes = 0;
    ProjectOptions options;
    options.autosave_interval = 600;
    NewProjectChoice names;
    ASSERT_EQ(CheckProjectOptionsForm(form), std::nullopt);
    ApplyProjectOptionsForm(form, names, options);
    EXPECT_EQ(options.autosave_interval, 0);
}

// Several fields can be bad at once but only one problem is returned, so the order of the checks
// is part of the rule: the numbers come first, then the name, then the two folders.
TEST(ProjectOptionsRulesTest, OkRefusesTheFirstBadFieldInTheOrderOfTheDialog) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*spoil)(ProjectOptionsForm&);
        // The bool after the field is true for a text left empty. Such a problem gives no limits,
        // while a number out of range carries its lowest and highest accepted value.
        FieldProblem problem;
    };
    const Case cases[] = {
        {"no copper layers",
         [](ProjectOptionsForm& f) { f.copper_layers = 0; },
         {OptionsField::CopperLayers, false, 1, 16}},
        {"17 copper layers",
         [](ProjectOptionsForm& f) { f.copper_layers = 17; },
         {OptionsField::CopperLayers, false, 1, 16}},
        {"glue 0",
         [](ProjectOptionsForm& f) { f.glue_width = 0; },
         {OptionsField::GlueWidth, false, 1, 1000}},
        {"trace 1001",
         [](ProjectOptionsForm& f) { f.trace_width = 1001; },
         {OptionsField::TraceWidth, false, 1, 1000}},
        // 100000 mil would overflow on the way to nanometres.
        {"via pad overflowing",
         [](ProjectOptionsForm& f) { f.via_pad_width = 100000; },
         {OptionsField::ViaPadWidth, false, 1, 1000}},
        {"via hole negative",
         [](ProjectOptionsForm& f) { f.via_hole_width = -5; },
         {OptionsField::ViaHoleWidth, false, 1, 1000}},
        {"autosave 0 minutes",
         [](ProjectOptionsForm& f) {
             // The minutes are checked just while autosave is on, so the case has to switch it on
             // as well.
             f.autosave_enabled = true;
             f.autosave_minutes = 0;
         },
         {OptionsField::AutosaveMinutes, false, 1, 1440}},
        {"autosave beyond a day",
         [](ProjectOptionsForm& f) {
             f.autosave_enabled = true;
             // At 60 seconds a minute this is 2,400,000,000, more than a 32-bit int holds. The
             // limit of 1440 minutes stops it before the conversion.
             f.autosave_minutes = 40000000;
         },
         {OptionsField::AutosaveMinutes, false, 1, 1440}},
        {"pins -1",
         [](ProjectOptionsForm& f) { f.ratline_min_pins = -1; },
         {OptionsField::RatlinePins, false, 0, 10000}},
        {"pins 10001",
         [](ProjectOptionsForm& f) { f.ratline_min_pins = 10001; },
         {OptionsField::RatlinePins, false, 0, 10000}},
        {"no name", [](ProjectOptionsForm& f) { f.name.clear(); }, {OptionsField::Name, true}},
        {"no folder",
         [](ProjectOptionsForm& f) { f.project_folder.clear(); },
         {OptionsField::ProjectFolder, true}},
        {"no library",
         [](ProjectOptionsForm& f) { f.library_folder.clear(); },
         {OptionsField::LibraryFolder, true}},
        {"numbers before texts",
         [](ProjectOptionsForm& f) {
             f.name.clear();
             f.ratline_min_pins = 20000;
         },
         {OptionsField::RatlinePins, false, 0, 10000}},
        {"name before folders",
         [](ProjectOptionsForm& f) {
             // The library folder is cleared first on purpose: the answer follows the order of the
             // checks, not the order in which the fields were spoiled.
             f.library_folder.clear();
             f.name.clear();
         },
         {OptionsField::Name, true}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh form, so no spoiled field carries over to the next one.
        ProjectOptionsForm form = GoodForm();
        c.spoil(form);
        EXPECT_EQ(CheckProjectOptionsForm(form), c.problem) << c.name;
    }

    // The limits themselves are accepted; a switched-off autosave is not looked at.
    ProjectOptionsForm edges = GoodForm();
    edges.copper_layers = 16;
    edges.glue_width = 1;
    edges.trace_width = 1000;
    edges.autosave_enabled = true;
    edges.autosave_minutes = 1440;
    edges.ratline_min_pins = 0;
    EXPECT_EQ(CheckProjectOptionsForm(edges), std::nullopt);
    edges.autosave_enabled = false;
    edges.autosave_minutes = -7;
    EXPECT_EQ(CheckProjectOptionsForm(edges), std::nullopt);
}

// Rows stay sorted by trace width through adding and editing. A new row whose trace width is
// already present goes before the old one, as {8, 40, 20} does before {8, 24, 15}.
TEST(ProjectOptionsRulesTest, WidthMenuLinesAreCheckedAndKeptInTraceOrder) {
    std::vector<WidthRow> rows{{6, 24, 15}, {8, 24, 15}, {10, 24, 15}};
    AddWidthRow(rows, {12, 30, 18});
    AddWidthRow(rows, {4, 20, 12});
    AddWidthRow(rows, {8, 40, 20});
    EXPECT_EQ(rows,
              (std::vector<WidthRow>{
                  {4, 20, 12}, {6, 24, 15}, {8, 40, 20}, {8, 24, 15}, {10, 24, 15}, {12, 30, 18}}));

    // Changing the trace width from 4 to 11 moves the row. The others close up to 6, 8, 8, 10, 12,
    // and the edited row lands at index 4, just before 12.
    EditWidthRow(rows, 0, {11, 20, 12});
    EXPECT_EQ(rows.back(), (WidthRow{12, 30, 18}));
    EXPECT_EQ(rows[4], (WidthRow{11, 20, 12}));
    // Removes the row with trace 11, which leaves five. Index 99 lies past the end and is ignored.
    DeleteWidthRow(rows, 4);
    DeleteWidthRow(rows, 99);
    EXPECT_EQ(rows.size(), 5u);

    // Each width is held to 1 to 1000 mil by itself. The columns are not compared with each other.
    EXPECT_EQ(CheckWidthRow({1, 1000, 1}), std::nullopt);
    EXPECT_EQ(CheckWidthRow({0, 10, 10}), (FieldProblem{OptionsField::RowTrace, false, 1, 1000}));
    EXPECT_EQ(CheckWidthRow({10, 100000, 10}),
              (FieldProblem{OptionsField::RowViaPad, false, 1, 1000}));
    EXPECT_EQ(CheckWidthRow({10, 10, 1001}),
              (FieldProblem{OptionsField::RowViaHole, false, 1, 1000}));
}

// Joining adds a slash between folder and name just where one is needed, and an empty parent
// folder gives the bare name.
TEST(ProjectOptionsRulesTest, FolderFollowsTheNameAndTheProjectFileQuestion) {
    EXPECT_EQ(ProjectFolderForName("/home/u/projects/", "abc"), "/home/u/projects/abc");
    EXPECT_EQ(ProjectFolderForName("/home/u/projects", "abc"), "/home/u/projects/abc");
    EXPECT_EQ(ProjectFolderForName("", "abc"), "abc");

    const FileQuestion named = ProjectFileQuestion("/p/board", "board");
    EXPECT_EQ(named.initial_folder, "/p/board/");
    EXPECT_EQ(named.initial_name, "board.cvp");
    EXPECT_EQ(named.default_extension, "cvp");
    // Without a project name the question offers a pattern in place of a file name.
    EXPECT_EQ(ProjectFileQuestion("/p/", "").initial_name, "*.cvp");

    // Just the last extension is cut off, so a dot inside the name survives. The folder loses its
    // closing slash except at the root, where the slash is the whole folder.
    const ChosenProjectFile chosen = SplitChosenProjectFile("/home/u/work/amp.v2.cvp");
    EXPECT_EQ(chosen.name, "amp.v2");
    EXPECT_EQ(chosen.folder, "/home/u/work");
    EXPECT_EQ(SplitChosenProjectFile("/amp.cvp").folder, "/");
}

} // namespace
