/*
 * Answers from a CommandState alone whether a command or a menu can be chosen or is shown. The
 * three public checks go through RuleHolds or the row's rule, and a drag under way overrules every
 * rule for enabling but leaves visibility alone. The rules for view and footprint commands also
 * look up the command's row and need a handler there.
 */
#include "app/CommandTable.h"

#include "board_editor/ViewCommands.h"
#include "footprint_editor/FootprintCommands.h"
#include "footprint_editor/FootprintDragCommands.h"

namespace {

bool RuleHolds(EnableRule rule, int id, const CommandState& state) {
    switch (rule) {
    case EnableRule::Always:
        return true;
    case EnableRule::ProjectOpen:
        return state.project_open;
    case EnableRule::CanUndo:
        return state.project_open && state.can_undo;
    case EnableRule::CanRedo:
        return state.project_open && state.can_redo;
    case EnableRule::GroupSelected:
        return state.project_open && state.group_selected;
    case EnableRule::RecentFile:
        // With two recent files, entries 0 and 1 pass. An id outside the range gives -1, which
        // would pass too, so the rule belongs on recent-file rows only.
        return RecentFileIndex(id) < state.recent_files;
    case EnableRule::FootprintEditor:
        return state.footprint_editor;
    case EnableRule::ViewCommand: {
        const ViewCommandRow* row = FindViewCommand(id);
        return state.project_open && row && row->handler;
    }
    case EnableRule::AddPart:
        return state.project_open && state.add_part_dialog && state.add_commands;
    case EnableRule::AddCommand:
        return state.add_commands && RuleHolds(EnableRule::ViewCommand, id, state);
    case EnableRule::ClipboardFilled:
        return state.project_open && state.clipboard_filled;
    case EnableRule::ProjectHasParts:
        return state.project_open && state.can_save_as_library;
    case EnableRule::Never:
        return false;
    case EnableRule::FootprintCanUndo:
        return state.footprint_can_undo;
    case EnableRule::FootprintCanRedo:
        return state.footprint_can_redo;
    case EnableRule::FootprintCommand: {
        // The drag commands are asked first: an id found there is decided by that row, even when
        // its handler is null.
        const FootprintCommandRow* row = FindFootprintDragCommand(id);
        if (!row)
            row = FindFootprintCommand(id);
        return row && row->handler;
    }
    }
    return false;
}

} // namespace

int RecentFileIndex(int id) {
    if (id < ID_FILE_MRU_FILE1 || id > ID_FILE_MRU_FILE4)
        return -1;
    return id - ID_FILE_MRU_FILE1;
}

bool IsCommandEnabled(const CommandRow& row, const CommandState& state) {
    return !state.dragging && RuleHolds(row.rule, row.id, state);
}

bool IsCommandVisible(const CommandRow& row, const CommandState& state) {
    switch (row.rule) {
    case EnableRule::RecentFile:
        // Entry 0 is shown even when the list is empty, where RuleHolds keeps it grey.
        return RecentFileIndex(row.id) == 0 || RecentFileIndex(row.id) < state.recent_files;
    case EnableRule::FootprintEditor:
        return state.footprint_editor;
    default:
        return true;
    }
}

bool IsMenuEnabled(const MenuRow& row, const CommandState& state) {
    // A menu has no command id, so 0 is passed: its row needs a rule that goes by the state alone.
    return !state.dragging && RuleHolds(row.rule, 0, state);
}
