// The board view's real dialogs.

#include "board_editor/BoardDialogs.h"

#include "board_editor/dialogs/AddAreaDlg.h"
#include "board_editor/dialogs/EditCornerDlg.h"
#include "board_editor/dialogs/OutlineStyleDlgs.h"

BoardDialogs BoardDialogs::Real(QWidget* parent) {
    BoardDialogs dialogs;
    dialogs.add_area = [parent](const AddAreaRequest& r) { return RunAddAreaDialog(parent, r); };
    dialogs.add_mask_cutout = [parent] { return RunAddMaskCutoutDialog(parent); };
    dialogs.edit_corner = [parent](const CornerRequest& r) {
        return RunEditCornerDialog(parent, r);
    };
    dialogs.side_style = [parent](int style) { return RunSideStyleDialog(parent, style); };
    dialogs.area_hatch = [parent](int hatch) { return RunAreaHatchDialog(parent, hatch); };
    return dialogs;
}
