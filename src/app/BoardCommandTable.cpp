/*
 * Builds two constant command tables, one for the board editor's menu bar and one for the
 * footprint editor's. A row ties a command id to its menu, its source text, its shortcut, a
 * handler that takes the application, and the name of the rule that enables it. When a handler
 * runs, it asks the application for the document, the board view or the footprint view and passes
 * the command on, so the tables hold no object of the running program. Both editors share one
 * block of Help rows, which WithHelp joins to their own at compile time. The two functions at the
 * end are the only way in.
 */
#include "app/BoardCommandTable.h"

#include "app/CorvaneApp.h"
#include "app/MainFrame.h"
#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardView.h"
#include "footprint_editor/FootprintCommandIds.h"
#include "footprint_editor/FootprintView.h"
#include "project/CorvaneDoc.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// Fetched anew by each handler that needs it. The rows are constants built at compile time, before
// an application exists, so they could not keep a reference to the document themselves.
CCorvaneDoc& Doc(CCorvaneApp& app) {
    return app.Document();
}
// The board view is reached through the main frame, so a handler using this can run only once the
// frame and its view exist. The footprint table uses it too, for the printer and for Print Setup.
CCorvaneView& View(CCorvaneApp& app) {
    return app.MainFrame().BoardView();
}
// A row's handler receives only the application, so the position in the recent list has to be part
// of the function itself. The instances count from 0 while the ids count from 1: ID_FILE_MRU_FILE1
// runs OnFileMruFile<0> and ID_FILE_MRU_FILE4 runs OnFileMruFile<3>.
template <int Index> void OnFileMruFile(CCorvaneApp& app) {
    app.OnFileMruFile(Index);
}
/// The board view's own commands run through its command table, as its context menus do.
template <int Id> void RunViewCommand(CCorvaneApp& app) {
    // Id is fixed at compile time because the handler is given no id when it runs. A row therefore
    // names its id twice, once as its own and once here, and the two must agree, or the menu entry
    // would run another command.
    View(app).RunCommand(Id);
}
// The command id also tells the frame which bar is meant, so the three bar rows need no lookup
// from command to bar. The row's id and this argument must be the same.
template <int Id> void ToggleBar(CCorvaneApp& app) {
    app.MainFrame().ToggleBar(Id);
}
/// The footprint editor's own commands run through its command table, as its keys do.
template <int Id> void RunFootprintCommand(CCorvaneApp& app) {
    // qobject_cast gives null both for a null pointer and for an object of another class. The
    // command then does nothing, so a handler that runs while no footprint view is there has no
    // effect.
    if (auto* view = qobject_cast<CFootprintView*>(app.FootprintView()))
        view->RunCommand(Id);
}

/// The footprint view prints to the printer the board view keeps for the whole program.
template <void (CFootprintView::*Print)(QPrinter&)> void PrintFootprint(CCorvaneApp& app) {
    // Print is a member function pointer given as a template argument, so one body serves
    // printing, direct printing and the preview. The board view is asked for its printer only
    // after the cast has succeeded. Because the printer is passed by reference, what the footprint
    // view changes on it stays in force for the board view's next print.
    if (auto* view = qobject_cast<CFootprintView*>(app.FootprintView()))
        (view->*Print)(View(app).Printer());
}

using E = EnableRule;
using M = MenuName;

/// The Help menu, the same in both editors' bars.
constexpr std::array HELP_COMMANDS{
    CommandRow{ID_HELP_KEYBOARD_SHORTCUTS, M::Help,
               QT_TRANSLATE_NOOP("Commands", "Keyboard shortcuts"), "",
               [](CCorvaneApp& a) { a.OnHelpKeyboardShortcuts(); }, E::Always},
    CommandRow{ID_HELP_WEBSITE, M::Help, QT_TRANSLATE_NOOP("Commands", "Corvane website"), "",
               [](CCorvaneApp& a) { a.OnHelpWebsite(); }, E::Always, true},
    CommandRow{ID_HELP_AUTOROUTER_WEBSITE, M::Help,
               QT_TRANSLATE_NOOP("Commands", "FreeRouting website"), "",
               [](CCorvaneApp& a) { a.OnHelpAutorouterWebsite(); }, E::Always},
    CommandRow{ID_HELP_USER_GUIDE, M::Help,
               QT_TRANSLATE_NOOP("Commands", "Corvane User Guide (PDF)"), "",
               [](CCorvaneApp& a) { a.OnHelpUserGuide(); }, E::Always, true},
    CommandRow{ID_HELP_ROUTER_GUIDE, M::Help,
               QT_TRANSLATE_NOOP("Commands", "CvpROUTE User Guide (PDF)"), "",
               [](CCorvaneApp& a) { a.OnHelpRouterGuide(); }, E::Always},
    CommandRow{ID_APP_ABOUT, M::Help, QT_TRANSLATE_NOOP("Commands", "&About Corvane..."), "",
               [](CCorvaneApp& a) { a.OnAppAbout(); }, E::Always, true},
};

/// An editor's own rows with the Help menu's after them, as the last menu of the bar.
template <std::size_t N>
constexpr std::array<CommandRow, N + HELP_COMMANDS.size()>
WithHelp(const std::array<CommandRow, N>& own) {
    // The braces give each row a defined value, as the constant evaluation needs before the copies
    // assign to them. The size is exactly the sum of both parts, so the two copies leave no blank
    // row behind.
    std::array<CommandRow, N + HELP_COMMANDS.size()> rows{};
    // Fills positions 0 to N - 1 and keeps the order in which the editor lists its rows.
    std::ranges::copy(own, rows.begin());
    // Begins right after the editor's last row. With N = 58 the six Help rows go to positions 58
    // to 63, the last of 64. A row added to HELP_COMMANDS enlarges both editors' arrays by itself,
    // as the size is taken from that array.
    std::ranges::copy(HELP_COMMANDS, rows.begin() + N);
    return rows;
}

// The menus of the bar from left to right. File is under E::Always because it holds commands that
// need no project, such as New, Open and Exit. A menu's rule is separate from those of its rows:
// Tools is under E::ProjectOpen, yet its Footprint Wizard row is under E::Always.
// QT_TRANSLATE_NOOP only marks a text for the translation files and leaves it in the source
// language, so it has to be translated in the context "Commands" when it is shown.
constexpr std::array BOARD_MENUS{
    MenuRow{M::File, QT_TRANSLATE_NOOP("Commands", "&File"), E::Always},
    MenuRow{M::Edit, QT_TRANSLATE_NOOP("Commands", "&Edit"), E::ProjectOpen},
    MenuRow{M::View, QT_TRANSLATE_NOOP("Commands", "&View"), E::ProjectOpen},
    MenuRow{M::Project, QT_TRANSLATE_NOOP("Commands", "&Project"), E::ProjectOpen},
    MenuRow{M::Tools, QT_TRANSLATE_NOOP("Commands", "&Tools"), E::ProjectOpen},
    MenuRow{M::Add, QT_TRANSLATE_NOOP("Commands", "&Add"), E::ProjectOpen},
    MenuRow{M::Help, QT_TRANSLATE_NOOP("Commands", "&Help"), E::Always},
};

// The rows stand in blocks that follow the order of BOARD_MENUS; Help is left out because WithHelp
// adds it. Handlers come in two forms: lambdas without captures, which call the application, the
// document or the view directly, and template instances such as RunViewCommand, which carry a
// number. Neither form tests the enable rule, which the row merely names. The three ToggleBar rows
// are the only ones that set the second flag at the end. Two ids, ID_FILE_OPEN_FOOTPRINT_EDITOR
// and ID_VIEW_FOOTPRINT_EDITOR, lead to the same call, so the rule E::FootprintEditor must be kept
// on both.
constexpr std::array BOARD_EDITOR_COMMANDS{
    CommandRow{ID_FILE_NEW, M::File, QT_TRANSLATE_NOOP("Commands", "&New"), "Ctrl+N",
               [](CCorvaneApp& a) { Doc(a).OnFileNew(); }, E::Always},
    CommandRow{ID_FILE_OPEN, M::File, QT_TRANSLATE_NOOP("Commands", "&Open..."), "Ctrl+O",
               [](CCorvaneApp& a) { Doc(a).OnFileOpen(); }, E::Always},
    CommandRow{ID_FILE_OPEN_FOOTPRINT_EDITOR, M::File,
               QT_TRANSLATE_NOOP("Commands", "Open Footprint Editor..."), "",
               [](CCorvaneApp& a) { a.OnViewFootprintEditor(); }, E::FootprintEditor},
    CommandRow{ID_FILE_CLOSE, M::File, QT_TRANSLATE_NOOP("Commands", "&Close"), "",
               [](CCorvaneApp& a) { Doc(a).OnFileClose(); }, E::ProjectOpen},
    CommandRow{ID_FILE_SAVE, M::File, QT_TRANSLATE_NOOP("Commands", "&Save"), "Ctrl+S",
               [](CCorvaneApp& a) { Doc(a).OnFileSave(); }, E::ProjectOpen, true},
    CommandRow{ID_FILE_SAVE_AS, M::File, QT_TRANSLATE_NOOP("Commands", "Save &As..."), "",
               [](CCorvaneApp& a) { Doc(a).OnFileSaveAs(); }, E::ProjectOpen},
    CommandRow{ID_FILE_SAVE_PROJECT_AS_LIBRARY, M::File,
               QT_TRANSLATE_NOOP("Commands", "Save project as library..."), "",
               [](CCorvaneApp& a) { Doc(a).OnFileSaveProjectAsLibrary(); }, E::ProjectHasParts},
    CommandRow{ID_FILE_IMPORT_NETLIST, M::File, QT_TRANSLATE_NOOP("Commands", "Import netlist..."),
               "", [](CCorvaneApp& a) { Doc(a).OnFileImportNetlist(); }, E::ProjectOpen, true},
    CommandRow{ID_FILE_EXPORT_NETLIST, M::File, QT_TRANSLATE_NOOP("Commands", "Export netlist..."),
               "", [](CCorvaneApp& a) { Doc(a).OnFileExportNetlist(); }, E::ProjectOpen},
    CommandRow{ID_FILE_CONVERT_LIBRARY, M::File,
               QT_TRANSLATE_NOOP("Commands", "Convert library..."), "",
               [](CCorvaneApp& a) { Doc(a).OnFileConvertLibrary(); }, E::Always, true},
    CommandRow{ID_FILE_GENERATE_CAM_FILES, M::File,
               QT_TRANSLATE_NOOP("Commands", "Generate CAM files..."), "",
               [](CCorvaneApp& a) { Doc(a).OnFileGenerateCamFiles(); }, E::ProjectOpen},
    CommandRow{ID_FILE_GENERATE_REPORT_FILE, M::File,
               QT_TRANSLATE_NOOP("Commands", "Generate report file..."), "",
               [](CCorvaneApp& a) { Doc(a).OnFileGenerateReportFile(); }, E::ProjectOpen},
    CommandRow{ID_FILE_EXPORT_DSN, M::File, QT_TRANSLATE_NOOP("Commands", "Export .dsn file..."),
               "", [](CCorvaneApp& a) { Doc(a).OnFileExportDsn(); }, E::ProjectOpen, true},
    CommandRow{ID_FILE_IMPORT_SES, M::File, QT_TRANSLATE_NOOP("Commands", "Import .ses file..."),
               "", [](CCorvaneApp& a) { Doc(a).OnFileImportSes(); }, E::ProjectOpen},
    CommandRow{ID_FILE_PRINT, M::File, QT_TRANSLATE_NOOP("Commands", "&Print..."), "Ctrl+P",
               [](CCorvaneApp& a) { View(a).OnFilePrint(); }, E::ProjectOpen, true},
    CommandRow{ID_FILE_PRINT_PREVIEW, M::File, QT_TRANSLATE_NOOP("Commands", "Print Pre&view"), "",
               [](CCorvaneApp& a) { View(a).OnFilePrintPreview(); }, E::ProjectOpen},
    CommandRow{ID_FILE_PRINT_SETUP, M::File, QT_TRANSLATE_NOOP("Commands", "P&rint Setup..."), "",
               [](CCorvaneApp& a) { View(a).OnFilePrintSetup(); }, E::Always},
    CommandRow{ID_FILE_MRU_FILE1, M::File, QT_TRANSLATE_NOOP("Commands", "Recent File"), "",
               &OnFileMruFile<0>, E::RecentFile, true},
    CommandRow{ID_FILE_MRU_FILE2, M::File, "", "", &OnFileMruFile<1>, E::RecentFile},
    CommandRow{ID_FILE_MRU_FILE3, M::File, "", "", &OnFileMruFile<2>, E::RecentFile},
    CommandRow{ID_FILE_MRU_FILE4, M::File, "", "", &OnFileMruFile<3>, E::RecentFile},
    CommandRow{ID_APP_EXIT, M::File, QT_TRANSLATE_NOOP("Commands", "E&xit"), "",
               [](CCorvaneApp& a) { Doc(a).OnFileExit(); }, E::Always, true},

    CommandRow{ID_EDIT_UNDO, M::Edit, QT_TRANSLATE_NOOP("Commands", "&Undo"), "Ctrl+Z",
               [](CCorvaneApp& a) { a.OnEditUndo(); }, E::CanUndo},
    CommandRow{ID_EDIT_REDO, M::Edit, QT_TRANSLATE_NOOP("Commands", "&Redo"), "Ctrl+Y",
               [](CCorvaneApp& a) { a.OnEditRedo(); }, E::CanRedo},
    CommandRow{ID_EDIT_COPY, M::Edit, QT_TRANSLATE_NOOP("Commands", "&Copy"), "Ctrl+C",
               &RunViewCommand<ID_EDIT_COPY>, E::GroupSelected, true},
    CommandRow{ID_EDIT_CUT, M::Edit, QT_TRANSLATE_NOOP("Commands", "Cu&t"), "Ctrl+X",
               &RunViewCommand<ID_EDIT_CUT>, E::GroupSelected},
    CommandRow{ID_EDIT_PASTE, M::Edit, QT_TRANSLATE_NOOP("Commands", "&Paste"), "Ctrl+V",
               &RunViewCommand<ID_EDIT_PASTE>, E::ClipboardFilled},
    CommandRow{ID_EDIT_SAVE_GROUP_TO_FILE, M::Edit,
               QT_TRANSLATE_NOOP("Commands", "Save group to file..."), "",
               &RunViewCommand<ID_EDIT_SAVE_GROUP_TO_FILE>, E::GroupSelected, true},
    CommandRow{ID_EDIT_PASTE_FROM_FILE, M::Edit,
               QT_TRANSLATE_NOOP("Commands", "Paste group from file..."), "",
               [](CCorvaneApp& a) { Doc(a).OnEditPasteFromFile(); }, E::ProjectOpen},

    CommandRow{ID_VIEW_SHOW_ALL, M::View, QT_TRANSLATE_NOOP("Commands", "Show All"), "",
               [](CCorvaneApp& a) { View(a).OnViewShowAll(); }, E::ProjectOpen},
    CommandRow{ID_VIEW_SHOW_BOARD_OUTLINE, M::View,
               QT_TRANSLATE_NOOP("Commands", "Show board outline"), "",
               [](CCorvaneApp& a) { View(a).OnViewShowBoardOutline(); }, E::ProjectOpen},
    CommandRow{ID_VIEW_SHOW_PART, M::View, QT_TRANSLATE_NOOP("Commands", "Show part..."), "",
               &RunViewCommand<ID_VIEW_SHOW_PART>, E::ViewCommand},
    CommandRow{ID_VIEW_LAYERS, M::View, QT_TRANSLATE_NOOP("Commands", "Layers..."), "",
               [](CCorvaneApp& a) { Doc(a).OnViewLayers(); }, E::ProjectOpen, true},
    CommandRow{ID_VIEW_LOG, M::View, QT_TRANSLATE_NOOP("Commands", "Show Log..."), "",
               [](CCorvaneApp& a) { Doc(a).OnViewLog(); }, E::ProjectOpen},
    CommandRow{ID_VIEW_TOOLBAR, M::View, QT_TRANSLATE_NOOP("Commands", "&Toolbar"), "",
               &ToggleBar<ID_VIEW_TOOLBAR>, E::Always, true, true},
    CommandRow{ID_VIEW_STATUS_BAR, M::View, QT_TRANSLATE_NOOP("Commands", "&Status Bar"), "",
               &ToggleBar<ID_VIEW_STATUS_BAR>, E::Always, false, true},
    CommandRow{ID_VIEW_GRID_TOOLBAR, M::View, QT_TRANSLATE_NOOP("Commands", "&Grid Toolbar"), "",
               &ToggleBar<ID_VIEW_GRID_TOOLBAR>, E::Always, false, true},

    CommandRow{ID_PROJECT_OPTIONS, M::Project, QT_TRANSLATE_NOOP("Commands", "Options..."), "",
               [](CCorvaneApp& a) { Doc(a).OnProjectOptions(); }, E::ProjectOpen},
    CommandRow{ID_PROJECT_PARTS, M::Project, QT_TRANSLATE_NOOP("Commands", "Parts..."), "",
               [](CCorvaneApp& a) { Doc(a).OnProjectParts(); }, E::ProjectOpen},
    CommandRow{ID_PROJECT_NETS, M::Project, QT_TRANSLATE_NOOP("Commands", "Nets..."), "",
               [](CCorvaneApp& a) { Doc(a).OnProjectNets(); }, E::ProjectOpen},
    CommandRow{ID_PROJECT_COMBINE_NETS, M::Project,
               QT_TRANSLATE_NOOP("Commands", "Combine Nets..."), "",
               [](CCorvaneApp& a) { Doc(a).OnProjectCombineNets(); }, E::ProjectOpen},

    CommandRow{ID_TOOLS_CHECK_PARTS_AND_NETS, M::Tools,
               QT_TRANSLATE_NOOP("Commands", "Check parts and nets"), "",
               [](CCorvaneApp& a) { Doc(a).OnToolsCheckPartsAndNets(); }, E::ProjectOpen},
    CommandRow{ID_TOOLS_CHECK_TRACES, M::Tools, QT_TRANSLATE_NOOP("Commands", "Check traces"), "",
               [](CCorvaneApp& a) { Doc(a).OnToolsCheckTraces(); }, E::ProjectOpen},
    CommandRow{ID_TOOLS_CHECK_CONNECTIVITY, M::Tools,
               QT_TRANSLATE_NOOP("Commands", "Check Connectivity"), "",
               [](CCorvaneApp& a) { Doc(a).OnToolsCheckConnectivity(); }, E::ProjectOpen},
    CommandRow{ID_TOOLS_CHECK_COPPER_AREAS, M::Tools,
               QT_TRANSLATE_NOOP("Commands", "Check Copper Areas"), "",
               [](CCorvaneApp& a) { Doc(a).OnToolsCheckCopperAreas(); }, E::ProjectOpen},
    CommandRow{ID_TOOLS_DRC, M::Tools, QT_TRANSLATE_NOOP("Commands", "Design Rule Check..."), "",
               [](CCorvaneApp& a) { Doc(a).OnToolsDrc(); }, E::ProjectOpen, true},
    CommandRow{ID_TOOLS_REPEAT_DRC, M::Tools, QT_TRANSLATE_NOOP("Commands", "Repeat DRC"), "Ctrl+D",
               [](CCorvaneApp& a) { Doc(a).OnToolsRepeatDrc(); }, E::ProjectOpen},
    CommandRow{ID_TOOLS_CLEAR_DRC, M::Tools, QT_TRANSLATE_NOOP("Commands", "Clear DRC Errors"), "",
               [](CCorvaneApp& a) { Doc(a).OnToolsClearDrc(); }, E::ProjectOpen},
    CommandRow{ID_TOOLS_AUTOROUTER, M::Tools,
               QT_TRANSLATE_NOOP("Commands", "FreeRoute autorouter..."), "",
               [](CCorvaneApp& a) { a.OnToolsAutorouter(); }, E::Always, true},
    CommandRow{ID_VIEW_FOOTPRINT_EDITOR, M::Tools,
               QT_TRANSLATE_NOOP("Commands", "Footprint Editor"), "",
               [](CCorvaneApp& a) { a.OnViewFootprintEditor(); }, E::FootprintEditor, true},
    CommandRow{ID_TOOLS_FOOTPRINT_WIZARD, M::Tools,
               QT_TRANSLATE_NOOP("Commands", "Footprint Wizard..."), "",
               [](CCorvaneApp& a) { Doc(a).OnToolsFootprintWizard(); }, E::Always},
    CommandRow{ID_TOOLS_MAKE_PDF, M::Tools,
               QT_TRANSLATE_NOOP("Commands", "Make PDF from Library File..."), "",
               [](CCorvaneApp& a) { a.OnToolsMakePdf(); }, E::Always},
    CommandRow{ID_TOOLS_MOVE_ORIGIN, M::Tools, QT_TRANSLATE_NOOP("Commands", "Move origin"), "",
               &RunViewCommand<ID_TOOLS_MOVE_ORIGIN>, E::ViewCommand, true},

    CommandRow{ID_NONE_ADD_PART, M::Add, QT_TRANSLATE_NOOP("Commands", "Part..."), "",
               &RunViewCommand<ID_NONE_ADD_PART>, E::AddPart},
    CommandRow{ID_ADD_BOARD_OUTLINE, M::Add, QT_TRANSLATE_NOOP("Commands", "Board Outline"), "",
               &RunViewCommand<ID_ADD_BOARD_OUTLINE>, E::ViewCommand},
    CommandRow{ID_ADD_COPPER_AREA, M::Add, QT_TRANSLATE_NOOP("Commands", "Copper Area"), "",
               &RunViewCommand<ID_ADD_COPPER_AREA>, E::AddCommand},
    CommandRow{ID_ADD_SOLDER_MASK_CUTOUT, M::Add,
               QT_TRANSLATE_NOOP("Commands", "Solder Mask Cutout"), "",
               &RunViewCommand<ID_ADD_SOLDER_MASK_CUTOUT>, E::ViewCommand},
    CommandRow{ID_ADD_TEXT, M::Add, QT_TRANSLATE_NOOP("Commands", "Text"), "",
               &RunViewCommand<ID_ADD_TEXT>, E::AddCommand},
};

// The 58 rows above and the six Help rows, 64 in all. Being constexpr, the array is complete
// before any code runs, so it does not depend on the order in which static objects are set up.
constexpr auto BOARD_COMMANDS = WithHelp(BOARD_EDITOR_COMMANDS);

// Unlike the board's menus, these are all under E::Always, since editing a footprint needs no open
// project; what can be used is decided row by row. There is no Project menu, so a row given
// M::Project in this table would have no menu to go to.
constexpr std::array FOOTPRINT_MENUS{
    MenuRow{M::File, QT_TRANSLATE_NOOP("Commands", "&File"), E::Always},
    MenuRow{M::Edit, QT_TRANSLATE_NOOP("Commands", "&Edit"), E::Always},
    MenuRow{M::View, QT_TRANSLATE_NOOP("Commands", "&View"), E::Always},
    MenuRow{M::Add, QT_TRANSLATE_NOOP("Commands", "&Add"), E::Always},
    MenuRow{M::Tools, QT_TRANSLATE_NOOP("Commands", "&Tools"), E::Always},
    MenuRow{M::Help, QT_TRANSLATE_NOOP("Commands", "&Help"), E::Always},
};

// Some ids also occur in the board's table with another action or rule. ID_FILE_PRINT prints the
// footprint here and the board there, while ID_EDIT_UNDO makes the same call in both but is under
// E::FootprintCanUndo here. Shortcuts are reused as well: Ctrl+S means Save Footprint As here and
// Save there. An id or a shortcut therefore has a meaning only together with the table of the
// editor in use. Print Setup goes to the board view, as that view owns the printer which
// PrintFootprint hands over.
constexpr std::array FOOTPRINT_EDITOR_COMMANDS{
    CommandRow{ID_FP_FILE_NEW, M::File, QT_TRANSLATE_NOOP("Commands", "New Footprint"), "Ctrl+N",
               [](CCorvaneApp& a) { a.OnFootprintFileNew(); }, E::FootprintCommand},
    CommandRow{ID_FP_FILE_IMPORT, M::File, QT_TRANSLATE_NOOP("Commands", "Import footprint..."), "",
               [](CCorvaneApp& a) { a.OnFootprintFileImport(); }, E::FootprintCommand},
    CommandRow{ID_FP_FILE_SAVE_AS, M::File, QT_TRANSLATE_NOOP("Commands", "Save Footprint As..."),
               "Ctrl+S", [](CCorvaneApp& a) { a.OnFootprintFileSaveAs(); }, E::FootprintCommand},
    CommandRow{ID_FILE_PRINT, M::File, QT_TRANSLATE_NOOP("Commands", "&Print..."), "Ctrl+P",
               &PrintFootprint<&CFootprintView::OnFilePrint>, E::Always, true},
    CommandRow{ID_FILE_PRINT_DIRECT, M::File, QT_TRANSLATE_NOOP("Commands", "Print &Directly"), "",
               &PrintFootprint<&CFootprintView::OnFilePrintDirect>, E::Always},
    CommandRow{ID_FILE_PRINT_PREVIEW, M::File, QT_TRANSLATE_NOOP("Commands", "Print Pre&view"), "",
               &PrintFootprint<&CFootprintView::OnFilePrintPreview>, E::Always},
    CommandRow{ID_FILE_PRINT_SETUP, M::File, QT_TRANSLATE_NOOP("Commands", "P&rint Setup..."), "",
               [](CCorvaneApp& a) { View(a).OnFilePrintSetup(); }, E::Always},
    CommandRow{ID_FP_FILE_CLOSE, M::File, QT_TRANSLATE_NOOP("Commands", "Return to PCB layout"), "",
               [](CCorvaneApp& a) { a.OnFootprintFileClose(); }, E::Always, true},
    CommandRow{ID_EDIT_UNDO, M::Edit, QT_TRANSLATE_NOOP("Commands", "&Undo"), "Ctrl+Z",
               [](CCorvaneApp& a) { a.OnEditUndo(); }, E::FootprintCanUndo},
    CommandRow{ID_EDIT_REDO, M::Edit, QT_TRANSLATE_NOOP("Commands", "&Redo"), "Ctrl+Y",
               [](CCorvaneApp& a) { a.OnEditRedo(); }, E::FootprintCanRedo},
    CommandRow{ID_FP_VIEW_ENTIRE_FOOTPRINT, M::View,
               QT_TRANSLATE_NOOP("Commands", "Entire Footprint"), "",
               &RunFootprintCommand<ID_FP_VIEW_ENTIRE_FOOTPRINT>, E::FootprintCommand},
    CommandRow{ID_FP_ADD_PIN, M::Add, QT_TRANSLATE_NOOP("Commands", "Pin"), "",
               &RunFootprintCommand<ID_FP_ADD_PIN>, E::FootprintCommand},
    CommandRow{ID_FP_ADD_POLYLINE, M::Add, QT_TRANSLATE_NOOP("Commands", "Polyline"), "",
               &RunFootprintCommand<ID_FP_ADD_POLYLINE>, E::FootprintCommand},
    CommandRow{ID_FP_ADD_TEXT, M::Add, QT_TRANSLATE_NOOP("Commands", "Text"), "",
               &RunFootprintCommand<ID_FP_ADD_TEXT>, E::FootprintCommand},
    CommandRow{ID_FP_ADD_ADHESIVE, M::Add, QT_TRANSLATE_NOOP("Commands", "Adhesive spot"), "",
               &RunFootprintCommand<ID_FP_ADD_ADHESIVE>, E::FootprintCommand},
    // The hole and slot dialogs exist, but what they give is not yet added to footprints.
    CommandRow{ID_FP_ADD_HOLE, M::Add, QT_TRANSLATE_NOOP("Commands", "Hole"), "",
               &RunFootprintCommand<ID_FP_ADD_HOLE>, E::Never},
    CommandRow{ID_FP_ADD_SLOT, M::Add, QT_TRANSLATE_NOOP("Commands", "Routed Slot"), "",
               &RunFootprintCommand<ID_FP_ADD_SLOT>, E::Never},
    CommandRow{ID_FP_TOOLS_MOVE_ORIGIN, M::Tools, QT_TRANSLATE_NOOP("Commands", "Move origin"), "",
               &RunFootprintCommand<ID_FP_TOOLS_MOVE_ORIGIN>, E::FootprintCommand},
    CommandRow{ID_FP_TOOLS_FOOTPRINT_WIZARD, M::Tools,
               QT_TRANSLATE_NOOP("Commands", "Footprint Wizard..."), "",
               &RunFootprintCommand<ID_FP_TOOLS_FOOTPRINT_WIZARD>, E::FootprintCommand},
    CommandRow{ID_FP_TOOLS_MAKE_PDF, M::Tools,
               QT_TRANSLATE_NOOP("Commands", "Make PDF from Library File..."), "",
               [](CCorvaneApp& a) { a.OnToolsMakePdf(); }, E::Always},
};

// The 20 rows above and the same six Help rows, 26 in all. The Help commands thus have the same
// ids, texts and handlers in both editors, and a change to one of them reaches both bars.
constexpr auto FOOTPRINT_COMMANDS = WithHelp(FOOTPRINT_EDITOR_COMMANDS);

} // namespace

// Menus and commands are handed out as a pair because a row refers to its menu by MenuName. A row
// whose menu is absent from the paired list would have no place in the bar.
CommandTable BoardCommandTable() {
    // Both arrays are constants at namespace scope and live as long as the program, so a table
    // that merely refers to them stays valid after the return.
    return {BOARD_MENUS, BOARD_COMMANDS};
}

// The table for the footprint editor's bar. It must not be merged with the board's, since the two
// share ids such as ID_FILE_PRINT and shortcuts such as Ctrl+N that stand for different actions.
CommandTable FootprintCommandTable() {
    // The menus come first and the rows second, the same order as in BoardCommandTable.
    return {FOOTPRINT_MENUS, FOOTPRINT_COMMANDS};
}
