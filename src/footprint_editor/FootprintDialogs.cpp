// The footprint editor's own dialogs behind their hooks.

#include "footprint_editor/FootprintDialogs.h"

#include "footprint_editor/dialogs/AddPinDlg.h"
#include "footprint_editor/dialogs/AddPolyDlg.h"
#include "footprint_editor/dialogs/CentroidDlg.h"
#include "footprint_editor/dialogs/FpRefTextDlg.h"
#include "footprint_editor/dialogs/FpTextDlg.h"
#include "footprint_editor/dialogs/GlueDlg.h"
#include "footprint_editor/dialogs/HoleDlg.h"
#include "footprint_editor/dialogs/ImportFootprintDlg.h"
#include "footprint_editor/dialogs/SaveFootprintDlg.h"
#include "footprint_editor/dialogs/SlotDlg.h"
#include "footprint_editor/dialogs/WizQuadDlg.h"
#include "model/footprints/EditShape.h"
#include "ui/QtPrompter.h"

namespace {

/// Runs a dialog made by `make` (given a prompter) and set up by `set_up`; its result after
/// OK, none after Cancel. Dialogs whose hook brings no prompter tell over `parent`.
template <class Dialog, class SetUp>
auto RunItemDialog(QWidget* parent, Prompter& prompter, SetUp set_up)
    -> std::optional<std::decay_t<decltype(std::declval<Dialog&>().Result())>> {
    // The dialog lives only for this call, and exec blocks until it closes. That is why the
    // callers' set-up lambdas may capture by reference and their prompters may be locals.
    Dialog dialog(parent, prompter);
    // Must come before exec, so that the dialog opens with the start values already in it.
    set_up(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read while the dialog still exists. The decayed return type makes this a value even if
    // Result returns a reference, which would otherwise dangle once the dialog is gone.
    return dialog.Result();
}

} // namespace

// Fills the hooks with lambdas that keep `parent` as a raw pointer, so the widget must outlive the
// hooks. Those under "Filled by the application" stay empty here, and calling an empty
// std::function throws, so they must be set before use.
FootprintDialogs FootprintDialogs::Real(QWidget* parent,
                                        std::shared_ptr<FpTextMemory> text_memory) {
    FootprintDialogs dialogs;

    // Uses the caller's prompter, as the text and pin hooks do; the other item hooks make a
    // QtPrompter of their own for each call.
    dialogs.add_poly = [parent](Units units, Prompter& prompter) {
        return RunItemDialog<CDlgAddPoly>(parent, prompter,
                                          [&](CDlgAddPoly& dialog) { dialog.Initialize(units); });
    };
    dialogs.ref_text = [parent](const RefTextValues& start, Units units) {
        QtPrompter prompter(parent);
        return RunItemDialog<CDlgFpRefText>(parent, prompter, [&](CDlgFpRefText& dialog) {
            dialog.Initialize(start.height, start.width, units);
        });
    };
    // Made once here and not inside the hook, so that what one call leaves in the memory is there
    // for the next.
    if (!text_memory)
        text_memory = std::make_shared<FpTextMemory>();
    // Holds the memory by shared pointer, so copies of this hook share it and it lives as long as
    // the last of them. It does not go through RunItemDialog, whose dialogs take no third
    // constructor argument.
    dialogs.fp_text = [parent, text_memory](const FpTextSetup& setup, Prompter& prompter) {
        std::optional<FpTextValues> values;
        CDlgFpText dialog(parent, prompter, *text_memory);
        dialog.Initialize(setup);
        if (dialog.exec() == QDialog::Accepted)
            values = dialog.Result();
        return values;
    };
    dialogs.centroid = [parent](const CentroidValues& start, Units units) {
        QtPrompter prompter(parent);
        return RunItemDialog<CDlgCentroid>(parent, prompter, [&](CDlgCentroid& dialog) {
            dialog.Initialize(start.position_type, units, start.x, start.y, start.angle);
        });
    };
    // Initialize wants the width before x and y. The three are told apart only by their position,
    // so keep this order.
    dialogs.glue = [parent](const GlueValues& start, Units units) {
        QtPrompter prompter(parent);
        return RunItemDialog<CDlgGlue>(parent, prompter, [&](CDlgGlue& dialog) {
            dialog.Initialize(start.position_type, units, start.width, start.x, start.y);
        });
    };
    dialogs.hole = [parent](const HoleValues& start, Units units) {
        QtPrompter prompter(parent);
        return RunItemDialog<CDlgHole>(parent, prompter,
                                       [&](CDlgHole& dialog) { dialog.Initialize(start, units); });
    };
    // The units come first here, unlike in the other hooks, and the values follow one by one; a
    // new field of SlotValues has to be added to this call too.
    dialogs.slot = [parent](const SlotValues& start, Units units) {
        QtPrompter prompter(parent);
        return RunItemDialog<CDlgSlot>(parent, prompter, [&](CDlgSlot& dialog) {
            dialog.Initialize(units, start.tool_diameter, start.travel, start.direction, start.x,
                              start.y, start.plated, start.drag);
        });
    };
    // The dialog works on the caller's footprint itself, through its address. With 8 pins an edit
    // accepts pins 0 to 7; in the other modes the pin number is not tested here. A refused pin and
    // a cancel both return nothing, so the caller cannot tell them apart.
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
    // The library dialogs take their prompter from the context, so this hook and the two below
    // make none.
    dialogs.import_footprint = [parent](LibraryContext& context) {
        return RunImportFootprintDialog(parent, context);
    };
    dialogs.save_footprint = [parent](const SaveFootprintRequest& request, CShape& fp,
                                      LibraryContext& context) {
        return RunSaveFootprintDialog(parent, context, request.name, fp, request.units);
    };
    dialogs.wizard = [parent](CShape& fp, LibraryContext& context) {
        return RunWizardInEditor(parent, fp, context);
    };
    return dialogs;
}
