// The board view's commands on a selected pad: putting its pin on a net, taking it off, and
// re-optimising the ratlines of its net.

#include "board_editor/PartCommands.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/NetPinCheck.h"
#include "foundation/text/Trim.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

namespace {

/// The selected pin's index, or none when the selection names no pin of the part.
std::optional<int> SelectedPin(const CCorvaneView& view) {
    const BoardViewState& s = view.State();
    const cpart* part = s.m_selPart;
    const int pin = s.m_selId.i;
    if (!part || !part->shape || pin < 0 || pin >= static_cast<int>(part->m_arrPartPins.size()))
        return std::nullopt;
    return pin;
}

} // namespace

void PartCommands::OnPadAttachToNet() {
    BoardDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.assign_net || !SelectedPin(m_view))
        return;
    if (const std::optional<std::string> name = dialogs.assign_net(m_view.Doc().NetList()))
        AttachSelectedPadToNet(*name);
}

void PartCommands::AttachSelectedPadToNet(const std::string& typed) {
    cpart* part = SelectedPart();
    const std::optional<int> pin = SelectedPin(m_view);
    if (!part || !pin)
        return;
    // A pin on a net is detached first: a pin belongs to one net.
    if (part->m_arrPartPins[*pin].net) {
        m_view.Beep();
        return;
    }
    CCorvaneDoc& doc = m_view.Doc();
    CNetList& nets = doc.NetList();
    cnet* net = nets.FindNet(typed);
    const std::string name = net ? typed : std::string(trim(typed));
    if (!net) {
        if (name.empty()) {
            doc.GetPrompter().Message(
                QCoreApplication::translate("PartCommands", "Illegal net name.").toStdString());
            return;
        }
        // A name that matches a net once trimmed means that net.
        net = nets.FindNet(name);
    }
    const std::string& pin_name = part->shape->pins[std::size_t(*pin)].name;
    if (!PinCanJoinANet(m_view, *part, pin_name))
        return;
    BoardUndo undo(doc);
    net ? undo.PushNetUndo(*net) : undo.PushNewNetUndo(name);
    undo.PushPartUndo(part, UNDO_PART_MODIFY).Commit();
    if (!net)
        net = nets.AddNet(name, 10, 0, 0, 0);
    nets.AddPinToNet(*net, part->ref_des, pin_name, true);
    ReoptimizeNet(*net);
    m_view.AssignFunctionKeys(m_view.CursorMode());
    FinishEdit(m_view);
}

void PartCommands::OnPadDetachFromNet() {
    cpart* part = SelectedPart();
    const std::optional<int> pin = SelectedPin(m_view);
    if (!part || !pin)
        return;
    cnet* net = part->m_arrPartPins[*pin].net;
    if (!net)
        return;
    CCorvaneDoc& doc = m_view.Doc();
    BoardUndo(doc).PushPartAndNetsUndo(*part, UNDO_PART_MODIFY).Commit();
    doc.NetList().RemovePartPinFromNet(*part, part->shape->pins[std::size_t(*pin)].name, true);
    doc.NetList().ResolveOrphanBranches(*net, 0, false);
    m_view.AssignFunctionKeys(m_view.CursorMode());
    FinishEdit(m_view);
}

void PartCommands::OnPadOptimizeRatlines() {
    cpart* part = SelectedPart();
    const std::optional<int> pin = SelectedPin(m_view);
    if (!part || !pin)
        return;
    cnet* net = part->m_arrPartPins[*pin].net;
    if (!net)
        return;
    m_view.Doc().NetList().OptimizeNetRatlines(*net, std::nullopt, false, -1, false);
    m_view.Doc().ProjectModified(true, true);
    m_view.InvalidateView();
}
