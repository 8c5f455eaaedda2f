// The footprint editor's own dialogs behind their hooks.

#include "footprint_editor/FootprintDialogs.h"

#include "footprint_editor/dialogs/ImportFootprintDlg.h"
#include "footprint_editor/dialogs/SaveFootprintDlg.h"

FootprintDialogs FootprintDialogs::Real(QWidget* parent) {
    FootprintDialogs dialogs;
    dialogs.import_footprint = [parent](LibraryContext& context) {
        return RunImportFootprintDialog(parent, context);
    };
    dialogs.save_footprint = [parent](const SaveFootprintRequest& request, CShape& fp,
                                      LibraryContext& context) {
        return RunSaveFootprintDialog(parent, context, request.name, fp, request.units);
    };
    return dialogs;
}
