#pragma once
// The board view's commands on outlines: copper areas and their cutouts, board outlines and
// solder-mask cutouts, and the Add commands that start drawing a new one. The selection names
// the outline (its index) and the corner or side (its sub-index); for an area, the net is the
// selected net. Edits record one undo event and end through FinishEdit; the commands that
// place or drag corners only start the drag and enter its cursor mode (OutlineClicks.cpp and
// MoveCornerDrops.cpp finish them).

#include "board_editor/ViewCommands.h"

class CCorvaneView;
class CPolyLine;
struct cnet;

class OutlineCommands {
public:
    explicit OutlineCommands(CCorvaneView& view) : m_view(view) {}

    // --- Starting a new outline (OutlineCommands.cpp) ---------------------------------------
    /// The copper-area dialog, then the first corner of an area of the chosen net.
    void OnAddCopperArea();
    /// A new area on the selected area's net, layer and hatch.
    void OnAddSimilarArea();
    void OnAddAreaCutout();
    void OnAddBoardOutline();
    /// The solder-mask cutout dialog, then the first corner of a cutout.
    void OnAddMaskCutout();

    // --- Copper areas (OutlineAreaCommands.cpp) --------------------------------------------
    void OnAreaCornerMove();
    void OnAreaInsertCorner();
    void OnAreaCornerSetPosition();
    /// A corner whose contour would keep fewer than 3 corners takes the contour with it: a
    /// cutout goes as Delete Cutout, the outer contour as Delete Area.
    void OnAreaCornerDelete();
    void OnAreaDeleteCutout();
    void OnAreaDelete();
    void OnAreaCornerDeleteArea();
    void OnAreaSetSideStyle();
    /// The copper-area dialog on the selected area: its net (the area may move to another),
    /// layer and hatch; a change the clipper refuses is taken back.
    void OnEditAreaParams();
    void OnApplyClearances();

    // --- Board outlines and solder-mask cutouts (OutlineBoardCommands.cpp) -----------------
    void OnBoardCornerMove();
    void OnBoardSideInsertCorner();
    void OnBoardCornerSetPosition();
    /// Refused with a message for an outline of 3 corners.
    void OnBoardCornerDelete();
    void OnBoardOutlineDelete();
    /// The selected board side becomes straight (0), an arc clockwise (1) or counter-clockwise.
    void OnBoardSideStyle(int style);
    void OnMaskCornerMove();
    void OnMaskSideInsertCorner();
    void OnMaskCornerSetPosition();
    /// Refused with a message for a cutout of 3 corners.
    void OnMaskCornerDelete();
    void OnMaskCutoutDelete();
    void OnMaskHatchStyle();

private:
    /// Cancels the highlight, shows `layer`, starts the cross-hair at the cursor with a
    /// straight first side, and enters `mode`.
    void StartPlacing(int layer, int mode);
    /// Whether the selection is an item of that kind (ID_NET with ID_AREA for an area) still
    /// in the model; beeps when it is not.
    bool HasSelected(int type, int subtype);
    cnet& SelectedNet();
    CPolyLine& SelectedArea();
    CPolyLine& SelectedBoardOutline();
    CPolyLine& SelectedMaskCutout();
    void DeleteAreaCommand();

    CCorvaneView& m_view;
};
