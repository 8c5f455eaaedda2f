// The board view's real dialogs.

#include "board_editor/BoardDialogs.h"

#include "board_editor/BoardView.h"
#include "board_editor/dialogs/AddAreaDlg.h"
#include "board_editor/dialogs/AddTextDlg.h"
#include "board_editor/dialogs/AssignNetDlg.h"
#include "board_editor/dialogs/ChangeLayerDlg.h"
#include "board_editor/dialogs/DupFootprintNameDlg.h"
#include "board_editor/dialogs/EditCornerDlg.h"
#include "board_editor/dialogs/EditNetDlg.h"
#include "board_editor/dialogs/FindPartDlg.h"
#include "board_editor/dialogs/MoveOriginDlg.h"
#include "board_editor/dialogs/OutlineStyleDlgs.h"
#include "board_editor/dialogs/PartTextDlg.h"
#include "board_editor/dialogs/PasteGroupDlg.h"
#include "board_editor/dialogs/SegmentWidthDlg.h"
#include "board_editor/dialogs/ViaDlg.h"
#include "model/nets/NetInfo.h"
#include "model/nets/NetList.h"
#include "project/CorvaneDoc.h"
#include "ui/QtPrompter.h"

#include <memory>

// Builds a set of hooks in which each lambda opens one dialog over `parent` and passes its answer
// back to the caller. The lambdas hold `parent` as a raw pointer, so the returned object must not
// be used once that widget is gone. Hooks that receive a Prompter hand it on, while others that
// need one create a QtPrompter that lives just for the call. Nothing is opened here: model data
// reaches a dialog as hook arguments, except for net editing, which also reads the document
// through the view and so needs `parent` to be one.
BoardDialogs BoardDialogs::Real(QWidget* parent) {
    BoardDialogs dialogs;
    dialogs.move_origin = [parent](Units units, Prompter& prompter) {
        return RunMoveOriginDialog(parent, prompter, units);
    };
    dialogs.find_part = [parent](const CPartList& parts) {
        return RunFindPartDialog(parent, parts);
    };
    // What the last new text had, for the next one, as long as the view lives.
    auto memory = std::make_shared<AddTextMemory>();
    // The shared pointer is captured by value, so copies of the returned object go on sharing one
    // memory, while another call of Real starts with a fresh one.
    dialogs.add_text = [parent, memory](const AddTextSetup& setup,
                                        Prompter& prompter) -> std::optional<AddTextValues> {
        CDlgAddText dialog(setup, *memory, &BoardLayerDisplayName, prompter, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // The memory changes only when a new text is accepted. Cancelling, or editing an existing
        // text, leaves the values for the next new text as they were.
        if (setup.new_text)
            RememberAddText(*memory, dialog.Values());
        return dialog.Values();
    };
    dialogs.part_text = [parent](const PartTextValues& start, bool value_text,
                                 const PartTextFits& fits,
                                 Prompter& prompter) -> std::optional<PartTextValues> {
        CDlgPartText dialog(value_text ? PartTextKind::Value : PartTextKind::Reference, start,
                            prompter, parent, fits);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Values();
    };
    dialogs.assign_net = [parent](const CNetList& nets) {
        NetNames names;
        // Only the names are copied, so the dialog gets a set of its own to work on and has no
        // access to the nets themselves.
        for (const auto& [name, net] : nets.Nets())
            names.insert(name);
        QtPrompter prompter(parent);
        return DlgAssignNet::Run(parent, prompter, std::move(names));
    };
    dialogs.segment_width = [parent](const SegmentWidthInput& input) {
        QtPrompter prompter(parent);
        return DlgSetSegmentWidth::Run(parent, prompter, input);
    };
    dialogs.via_size = [parent](const ViaSize& size) {
        QtPrompter prompter(parent);
        return CDlgVia::Run(parent, prompter, size);
    };
    dialogs.change_layer = [parent](const ChangeLayerInput& input) {
        QtPrompter prompter(parent);
        return CDlgChangeLayer::Run(parent, prompter, input);
    };
    dialogs.add_area = [parent](const AddAreaRequest& r) { return RunAddAreaDialog(parent, r); };
    dialogs.add_mask_cutout = [parent] { return RunAddMaskCutoutDialog(parent); };
    dialogs.edit_corner = [parent](const CornerRequest& r) {
        return RunEditCornerDialog(parent, r);
    };
    // A vertex is placed with the same position dialog as a corner.
    dialogs.vertex_position = [parent](const QString& caption, Units units, Point p) {
        // The request carries a std::string, so the caption is converted to UTF-8 here. The point
        // goes in as the starting position, in the same units the caller shows.
        return RunEditCornerDialog(parent, CornerRequest{caption.toStdString(), units, p});
    };
    dialogs.side_style = [parent](int style) { return RunSideStyleDialog(parent, style); };
    dialogs.area_hatch = [parent](int hatch) { return RunAreaHatchDialog(parent, hatch); };
    dialogs.paste_group = [parent](std::vector<PasteNetRow> rows, const PasteOffsetLimits& limits,
                                   Units units, Prompter& prompter) {
        // The rows arrive by value and are moved on, which spares a second copy of the list.
        return RunPasteGroupDialog(parent, std::move(rows), limits, units, prompter);
    };
    dialogs.duplicate_footprint = [parent](const std::string& explanation,
                                           const FootprintCache& cache, Prompter& prompter) {
        return RunDupFootprintNameDialog(parent, prompter, explanation, cache);
    };
    // The net's record is edited with the view's parts and the project's width menu; a net
    // missing from the records has nothing to edit.
    dialogs.edit_net = [parent](std::vector<net_info>& records, int index) {
        // The cast gives null when the parent is null or some other widget. The hook then answers
        // false, which the caller can't tell from a cancelled dialog.
        auto* view = qobject_cast<CCorvaneView*>(parent);
        // The index is checked before any dialog opens: with 3 records, 0 to 2 pass, while -1 and
        // 3 return false.
        if (!view || index < 0 || index >= static_cast<int>(records.size()))
            return false;
        QtPrompter prompter(parent);
        // The document is looked up on each call, not captured, so the dialog sees the parts and
        // width menu as they are at that moment.
        const CCorvaneDoc& doc = view->Doc();
        return RunEditNetDialog(parent, prompter, records, index, doc.PartList(), true,
                                doc.Options().width_menu);
    };
    return dialogs;
}
