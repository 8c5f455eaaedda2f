// The board view's real dialogs.

#include "board_editor/BoardDialogs.h"

#include "board_editor/dialogs/AddAreaDlg.h"
#include "board_editor/dialogs/EditCornerDlg.h"
#include "board_editor/dialogs/FindPartDlg.h"
#include "board_editor/dialogs/MoveOriginDlg.h"
#include "board_editor/dialogs/OutlineStyleDlgs.h"

BoardDialogs BoardDialogs::Real(QWidget* parent) {
    BoardDialogs dialogs;
    dialogs.move_origin = [parent](Units units, Prompter& prompter) {
        return RunMoveOriginDialog(parent, prompter, units);
    };
    dialogs.find_part = [parent](const CPartList& parts) {
        return RunFindPartDialog(parent, parts);
    };
    dialogs.add_area = [parent](const AddAreaRequest& r) { return RunAddAreaDialog(parent, r); };
    dialogs.add_mask_cutout = [parent] { return RunAddMaskCutoutDialog(parent); };
    dialogs.edit_corner = [parent](const CornerRequest& r) {
        return RunEditCornerDialog(parent, r);
    };
    dialogs.side_style = [parent](int style) { return RunSideStyleDialog(parent, style); };
    dialogs.area_hatch = [parent](int hatch) { return RunAreaHatchDialog(parent, hatch); };
    return dialogs;
}
