// The board view's real dialogs.

#include "board_editor/BoardDialogs.h"

#include "board_editor/dialogs/FindPartDlg.h"
#include "board_editor/dialogs/MoveOriginDlg.h"
#include "board_editor/dialogs/PasteGroupDlg.h"

BoardDialogs BoardDialogs::Real(QWidget* parent) {
    BoardDialogs dialogs;
    dialogs.move_origin = [parent](Units units, Prompter& prompter) {
        return RunMoveOriginDialog(parent, prompter, units);
    };
    dialogs.find_part = [parent](const CPartList& parts) {
        return RunFindPartDialog(parent, parts);
    };
    dialogs.paste_group = [parent](std::vector<PasteNetRow> rows, Units units, Prompter& prompter) {
        return RunPasteGroupDialog(parent, std::move(rows), units, prompter);
    };
    return dialogs;
}
