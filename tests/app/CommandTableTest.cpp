// The enable rules of the board editor's command table, without a window.

#include "app/BoardCommandTable.h"
#include "board_editor/BoardCommandIds.h"
#include "board_editor/ViewCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Looks the row up by its id in a newly built board table; an id without a row fails the test with
// the id printed. The table object ends with the call, so the returned reference relies on the
// rows being stored outside that object.
const CommandRow& Row(int id) {
    const CommandTable table = BoardCommandTable();
    const auto row = std::ranges::find(table.commands, id, &CommandRow::id);
    EXPECT_NE(row, table.commands.end()) << id;
    return *row;
}

/// A project open in the board editor, saved at least once.
CommandState WithProject() {
    // The other flags keep their defaults. The tests below count on undo, redo, the add-part
    // dialog and dragging being off here, and switch them on one at a time.
    CommandState state;
    state.project_open = true;
    state.add_commands = true;
    return state;
}

TEST(CommandTableTest, CommandsThatNeedAProjectAreGreyedWithoutOne) {
    struct Case {
        int id;
        // Both columns are expected results of IsCommandEnabled: this one for a default
        // CommandState, the next for the state from WithProject().
        bool without_project;
        bool with_project;
    };
    const Case cases[] = {
        {ID_FILE_NEW, true, true},
        {ID_FILE_OPEN, true, true},
        {ID_APP_EXIT, true, true},
        {ID_APP_ABOUT, true, true},
        {ID_HELP_USER_GUIDE, true, true},
        {ID_FILE_CLOSE, false, true},
        {ID_FILE_SAVE, false, true},
        {ID_FILE_SAVE_AS, false, true},
        {ID_FILE_PRINT, false, true},
        {ID_VIEW_SHOW_ALL, false, true},
        {ID_VIEW_LAYERS, false, true},
        {ID_PROJECT_OPTIONS, false, true},
        {ID_TOOLS_REPEAT_DRC, false, true},
        {ID_TOOLS_CHECK_COPPER_AREAS, false, true},
        // Undo and redo also need something to undo or redo.
        {ID_EDIT_UNDO, false, false},
        {ID_EDIT_REDO, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(IsCommandEnabled(Row(c.id), CommandState{}), c.without_project);
        EXPECT_EQ(IsCommandEnabled(Row(c.id), WithProject()), c.with_project);
    }

    const CommandTable table = BoardCommandTable();
    for (const MenuRow& menu : table.menus) {
        // File and Help are the menus expected to open without a project. A new menu that should
        // also work then has to be added to this condition.
        const bool always = menu.menu == MenuName::File || menu.menu == MenuName::Help;
        EXPECT_EQ(IsMenuEnabled(menu, CommandState{}), always) << menu.text;
        EXPECT_TRUE(IsMenuEnabled(menu, WithProject())) << menu.text;
    }
}

TEST(CommandTableTest, UndoRedoFollowTheListsAndADragGreysEverything) {
    CommandState state = WithProject();
    state.can_undo = true;
    // The two flags are independent: can_undo alone enables Undo and leaves Redo grey.
    EXPECT_TRUE(IsCommandEnabled(Row(ID_EDIT_UNDO), state));
    EXPECT_FALSE(IsCommandEnabled(Row(ID_EDIT_REDO), state));
    state.can_redo = true;
    EXPECT_TRUE(IsCommandEnabled(Row(ID_EDIT_REDO), state));

    // The project is open and both undo flags are set here, so commands that were enabled a moment
    // ago must now be refused because of the drag alone.
    state.dragging = true;
    const CommandTable table = BoardCommandTable();
    for (const CommandRow& row : table.commands)
        EXPECT_FALSE(IsCommandEnabled(row, state)) << row.id;
    for (const MenuRow& menu : table.menus)
        EXPECT_FALSE(IsMenuEnabled(menu, state)) << menu.text;
}

TEST(CommandTableTest, RecentFilesAndTheFootprintEditorAreOfferedOnlyWhenThere) {
    CommandState state;
    // An empty list shows its first entry greyed and hides the others.
    EXPECT_TRUE(IsCommandVisible(Row(ID_FILE_MRU_FILE1), state));
    EXPECT_FALSE(IsCommandEnabled(Row(ID_FILE_MRU_FILE1), state));
    EXPECT_FALSE(IsCommandVisible(Row(ID_FILE_MRU_FILE2), state));
    // With two recent files, entry 2 is enabled and entry 3 lies past the end of the list, so it
    // is hidden. The state has no open project, so the recent files must not depend on one.
    state.recent_files = 2;
    EXPECT_TRUE(IsCommandEnabled(Row(ID_FILE_MRU_FILE2), state));
    EXPECT_FALSE(IsCommandVisible(Row(ID_FILE_MRU_FILE3), state));

    for (int id : {ID_VIEW_FOOTPRINT_EDITOR, ID_FILE_OPEN_FOOTPRINT_EDITOR}) {
        EXPECT_FALSE(IsCommandVisible(Row(id), state));
        state.footprint_editor = true;
        EXPECT_TRUE(IsCommandVisible(Row(id), state));
        EXPECT_TRUE(IsCommandEnabled(Row(id), state));
        // Switched off again so that the second id also starts from the hidden state.
        state.footprint_editor = false;
    }
}

TEST(CommandTableTest, EveryIdIsInTheTableOnceAndEveryRowHasAHandler) {
    for (const CommandTable& table : {BoardCommandTable(), FootprintCommandTable()}) {
        for (const CommandRow& row : table.commands) {
            // A lookup such as Row() stops at the first match and would hide a second row with the
            // same id, so the rows are counted instead.
            EXPECT_EQ(std::ranges::count(table.commands, row.id, &CommandRow::id), 1) << row.id;
            EXPECT_NE(row.handler, nullptr) << row.id;
            // The menu a row names must exist in the same table, the board's or the footprint
            // editor's.
            EXPECT_NE(std::ranges::find(table.menus, row.menu, &MenuRow::menu), table.menus.end())
                << row.id;
        }
    }
}

} // namespace

TEST(CommandTableTest, TheViewsMenuItemsWaitForTheirCommandsAndAddPartForItsDialog) {
    const CommandTable table = BoardCommandTable();
    // Filled in table order, so the comparison below fixes the order of the Add items as well as
    // which ones there are.
    std::vector<int> add_menu;
    for (const CommandRow& row : table.commands)
        if (row.menu == MenuName::Add)
            add_menu.push_back(row.id);
    EXPECT_EQ(add_menu,
              (std::vector<int>{ID_NONE_ADD_PART, ID_ADD_BOARD_OUTLINE, ID_ADD_COPPER_AREA,
                                ID_ADD_SOLDER_MASK_CUTOUT, ID_ADD_TEXT}));
    // The Add menu sits between Tools and Help.
    const auto tools = std::ranges::find(table.menus, MenuName::Tools, &MenuRow::menu);
    // Stops the test if Tools is the last menu, because the next line reads the entry after it.
    ASSERT_NE(tools + 1, table.menus.end());
    EXPECT_EQ((tools + 1)->menu, MenuName::Add);

    // A view item is there with a project once a topic offers its command.
    for (int id : {ID_ADD_BOARD_OUTLINE, ID_ADD_COPPER_AREA, ID_ADD_SOLDER_MASK_CUTOUT, ID_ADD_TEXT,
                   ID_VIEW_SHOW_PART, ID_TOOLS_MOVE_ORIGIN}) {
        // The expected value is worked out from the view's own command list: no row, or a row with
        // a null handler, means that the item stays grey even with a project. Giving a command its
        // handler therefore needs no change here.
        const ViewCommandRow* command = FindViewCommand(id);
        EXPECT_FALSE(IsCommandEnabled(Row(id), CommandState{})) << id;
        EXPECT_EQ(IsCommandEnabled(Row(id), WithProject()), command && command->handler) << id;
    }
    CommandState state = WithProject();
    // Saving the project as a library needs parts to save.
    EXPECT_FALSE(IsCommandEnabled(Row(ID_FILE_SAVE_PROJECT_AS_LIBRARY), state));
    state.can_save_as_library = true;
    EXPECT_TRUE(IsCommandEnabled(Row(ID_FILE_SAVE_PROJECT_AS_LIBRARY), state));
    // can_save_as_library is still true, so it is the missing project that greys the item.
    state.project_open = false;
    EXPECT_FALSE(IsCommandEnabled(Row(ID_FILE_SAVE_PROJECT_AS_LIBRARY), state));
    state = WithProject();
    EXPECT_FALSE(IsCommandEnabled(Row(ID_NONE_ADD_PART), state));
    state.add_part_dialog = true;
    EXPECT_TRUE(IsCommandEnabled(Row(ID_NONE_ADD_PART), state));
    state.dragging = true;
    EXPECT_FALSE(IsCommandEnabled(Row(ID_NONE_ADD_PART), state));
}

TEST(CommandTableTest, TheDocumentsAddCommandsWaitForTheFirstSaveAndTheOtherAddItemsDoNot) {
    CommandState state = WithProject();
    // Without the dialog Add Part would be grey in both states, and the check after the save flag
    // is set would fail.
    state.add_part_dialog = true;
    state.add_commands = false; // a new project that could not be written yet
    struct Case {
        int id;
        bool enabled;
    };
    const Case cases[] = {
        {ID_NONE_ADD_PART, false},    {ID_ADD_COPPER_AREA, false},       {ID_ADD_TEXT, false},
        {ID_ADD_BOARD_OUTLINE, true}, {ID_ADD_SOLDER_MASK_CUTOUT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(IsCommandEnabled(Row(c.id), state), c.enabled);
        // The same row is asked again as if the project had been saved. All five must then be
        // enabled, and the flag goes back so that the next row starts unsaved.
        state.add_commands = true;
        EXPECT_TRUE(IsCommandEnabled(Row(c.id), state));
        state.add_commands = false;
    }
}
