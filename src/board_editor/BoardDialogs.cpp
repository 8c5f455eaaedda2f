// The board view's real dialogs.

#include "board_editor/BoardDialogs.h"

#include "board_editor/dialogs/AssignNetDlg.h"
#include "board_editor/dialogs/ChangeLayerDlg.h"
#include "board_editor/dialogs/SegmentWidthDlg.h"
#include "board_editor/dialogs/ViaDlg.h"
#include "ui/QtPrompter.h"

BoardDialogs BoardDialogs::Real(QWidget* parent) {
    BoardDialogs dialogs;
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
    dialogs.assign_net = [parent](const NetNames& names) {
        QtPrompter prompter(parent);
        return DlgAssignNet::Run(parent, prompter, names);
    };
    return dialogs;
}
