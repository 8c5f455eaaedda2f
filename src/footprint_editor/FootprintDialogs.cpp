// The footprint editor's real dialogs.

#include "footprint_editor/FootprintDialogs.h"

#include "footprint_editor/dialogs/AddPinDlg.h"
#include "model/footprints/EditShape.h"

FootprintDialogs FootprintDialogs::Real(QWidget* parent) {
    FootprintDialogs dialogs;
    dialogs.add_pin = [parent](CEditShape& fp, const AddPinRequest& request,
                               Prompter& prompter) -> std::optional<AddPinResult> {
        // An edited pin that the footprint does not have opens nothing.
        if (request.mode == AddPinMode::Edit && (request.pin < 0 || request.pin >= fp.GetNumPins()))
            return std::nullopt;
        CDlgAddPin dialog(parent, prompter);
        dialog.Initialize(&fp, request.mode, request.pin, request.units);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Result();
    };
    return dialogs;
}
