// The steps shared by the ends of moves, outline drawing and the outline commands.

#include "board_editor/DragSteps.h"

#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

std::optional<int> ReoptimizeNet(CCorvaneView& view, cnet& net, std::optional<int> tracked_ic) {
    CCorvaneDoc& doc = view.Doc();
    if (!doc.GetLayerVisible(LAY_RAT_LINE))
        return tracked_ic;
    const ProjectOptions& options = doc.Options();
    return doc.NetList().OptimizeNetRatlines(net, tracked_ic, options.auto_ratline_disable != 0,
                                             options.auto_ratline_disable_min_pins, true);
}

void ReoptimizePart(CCorvaneView& view, cpart& part) {
    CCorvaneDoc& doc = view.Doc();
    if (!doc.GetLayerVisible(LAY_RAT_LINE))
        return;
    const ProjectOptions& options = doc.Options();
    doc.NetList().OptimizePartNets(part, options.auto_ratline_disable != 0,
                                   options.auto_ratline_disable_min_pins, true);
}

void UndoUnclippableAreaEdit(CCorvaneView& view) {
    CCorvaneDoc& doc = view.Doc();
    doc.GetPrompter().Ask(
        QCoreApplication::translate("BoardCommands",
                                    "Error: Unable to clip polygon due to intersecting arc")
            .toStdString(),
        PromptButtons::Ok);
    // The document undoes nothing while a drag mode is on: leave it first.
    view.ClearSelection();
    doc.OnEditUndo();
}
