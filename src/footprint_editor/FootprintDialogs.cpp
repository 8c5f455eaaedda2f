// The real dialogs behind the footprint editor's hooks.

#include "footprint_editor/FootprintDialogs.h"

#include "footprint_editor/dialogs/WizQuadDlg.h"

FootprintDialogs FootprintDialogs::Real(QWidget* parent) {
    FootprintDialogs dialogs;
    dialogs.wizard = [parent](CShape& fp, LibraryContext& context) {
        return RunWizardInEditor(parent, fp, context);
    };
    return dialogs;
}
