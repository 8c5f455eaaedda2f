#pragma once
// The commands of an editor's menu bar, toolbar and keys as one table: each row has its id,
// its menu, its text, its key, what it does and the one rule for when it can be chosen. The
// rules are plain functions of the program's state, so they are tested without a window.

#include <span>

class CCorvaneApp;

/// Command ids, with the numbers they have always had.
enum CommandId : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,
    ID_FILE_CONVERT_LIBRARY = 250,
    ID_FILE_IMPORT_NETLIST = 244,
    ID_FILE_EXPORT_NETLIST = 32792,
    ID_FILE_SAVE_PROJECT_AS_LIBRARY = 32943,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_FOOTPRINT_EDITOR = 2119,
    ID_FILE_OPEN_FOOTPRINT_EDITOR = 297,
    ID_FILE_GENERATE_CAM_FILES = 266,
    ID_FILE_GENERATE_REPORT_FILE = 32909,
    ID_FILE_IMPORT_SES = 32885,
    ID_FILE_EXPORT_DSN = 32886,
    ID_VIEW_PCB_EDITOR = 248,
    ID_FP_RETURN_TO_PCB = 294,
    ID_EDIT_PASTE_FROM_FILE = 32875,
    ID_VIEW_SHOW_BOARD_OUTLINE = 268,
    ID_VIEW_SHOW_ALL = 269,
    ID_VIEW_LAYERS = 236,
    ID_VIEW_LOG = 32853,
    ID_PROJECT_OPTIONS = 304,
    ID_TOOLS_CHECK_PARTS_AND_NETS = 32824,
    ID_TOOLS_CHECK_TRACES = 32865,
    ID_TOOLS_CHECK_CONNECTIVITY = 32826,
    ID_TOOLS_CHECK_COPPER_AREAS = 32855,
    ID_TOOLS_REPEAT_DRC = 32906,
    ID_TOOLS_CLEAR_DRC = 32802,
    ID_TOOLS_DRC = 32800,
    ID_PROJECT_NETS = 198,
    ID_PROJECT_COMBINE_NETS = 32939,
    ID_PROJECT_PARTS = 239,
    ID_TOOLS_AUTOROUTER = 32887,
    ID_TOOLS_MAKE_PDF = 32791,
    ID_TOOLS_FOOTPRINT_WIZARD = 274,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_VIEW_GRID_TOOLBAR = 32941,
    ID_HELP_KEYBOARD_SHORTCUTS = 32852,
    ID_HELP_WEBSITE = 32793,
    ID_HELP_AUTOROUTER_WEBSITE = 32888,
    ID_HELP_USER_GUIDE = 32893,
    ID_HELP_ROUTER_GUIDE = 2374,
};

/// What the rules look at.
struct CommandState {
    bool project_open = false;
    bool can_undo = false;
    bool can_redo = false;
    /// The board view has a group selected (copy, cut, save group).
    bool group_selected = false;
    /// A drag is under way: the drag-time menu bar, in which nothing can be chosen.
    bool dragging = false;
    int recent_files = 0;
    /// A footprint editor has been built into the program.
    bool footprint_editor = false;
    /// The document has its Add Part dialog.
    bool add_part_dialog = false;
    /// The document allows its Add commands: the board view is active and a new project's
    /// first save is not pending.
    bool add_commands = false;
    /// The last copy of a group copied something.
    bool clipboard_filled = false;
    /// The project has parts and the document its save-as-library dialog.
    bool can_save_as_library = false;
    /// The footprint editor's snapshot stacks hold something to undo or redo.
    bool footprint_can_undo = false;
    bool footprint_can_redo = false;
};

/// When a command can be chosen (and, for the last two, whether it is offered at all).
enum class EnableRule {
    Always,
    ProjectOpen,
    CanUndo,
    CanRedo,
    GroupSelected,
    /// A recent-file entry: offered while the list holds it (entry 1 shows greyed on an
    /// empty list).
    RecentFile,
    /// Leads to the footprint editor: offered only when there is one.
    FootprintEditor,
    /// A command of the board view (ViewCommands.h): with a project open, once a topic
    /// offers it.
    ViewCommand,
    /// Adding a part: with a project open, the Add Part dialog there and the document
    /// allowing its Add commands.
    AddPart,
    /// Adding a copper area or a text: a command of the board view that the document allows
    /// as one of its Add commands.
    AddCommand,
    /// Edit/Paste: with a project open once a copy has filled the clipboard.
    ClipboardFilled,
    /// File/Save project as library: with a project that has parts.
    ProjectHasParts,
    /// Shown, never chosen.
    Never,
    /// The footprint editor's Undo and Redo.
    FootprintCanUndo,
    FootprintCanRedo,
    /// A command of the footprint view: once the editor has it.
    FootprintCommand,
};

/// The top-level menus, in the order of the bar.
enum class MenuName { File, Edit, View, Project, Tools, Add, Help };

struct MenuRow {
    MenuName menu;
    const char* text; ///< source text, translated in the context "Commands"
    EnableRule rule;
};

struct CommandRow {
    int id;
    MenuName menu;
    const char* text;     ///< source text, translated in the context "Commands"
    const char* shortcut; ///< portable key text ("Ctrl+Z"), empty for none
    void (*handler)(CCorvaneApp& app);
    EnableRule rule;
    bool separator_before = false;
    /// Shows a check mark: the main window sets it from what the command shows or hides.
    bool checkable = false;
};

/// One editor's menu bar: its top-level menus and its commands, in menu order.
struct CommandTable {
    std::span<const MenuRow> menus;
    std::span<const CommandRow> commands;
};

/// The recent-file entry (0 to 3) of a recent-file command, or -1.
int RecentFileIndex(int id);
bool IsCommandEnabled(const CommandRow& row, const CommandState& state);
bool IsCommandVisible(const CommandRow& row, const CommandState& state);
bool IsMenuEnabled(const MenuRow& row, const CommandState& state);
