#pragma once
// The board view's commands on a selected part, its reference and value texts and its pads,
// and the commands that open the footprint editor from the board. Each works on the view's
// selection, records one undo event before it changes anything, changes the model through
// the part and net lists and ends through FinishEdit.

#include "board_editor/ViewCommands.h"

#include <string>

class CCorvaneView;
class CShape;
struct cnet;
struct cpart;

class PartCommands {
public:
    explicit PartCommands(CCorvaneView& view) : m_view(view) {}

    // --- The part (PartCommands.cpp) ------------------------------------------------------
    /// Starts dragging the part (cursor mode 26); a glued part is unglued only when the user
    /// agrees. The drop records the move.
    void OnPartMove();
    /// The move of a part just added: it goes where the cursor is and hangs on it (mode 26);
    /// the drop records no undo of its own, a cancel takes the addition back.
    void MoveNewPart();
    void OnPartChangeSide();
    void OnPartRotateCW();
    void OnPartRotateCCW();
    void OnPartGlue();
    void OnPartUnglue();
    void OnPartOptimizeRatlines();
    /// Asks whether the part's pins leave the netlist too (Yes), only lose their
    /// connections (No), or nothing happens (Cancel).
    void OnPartDelete();
    /// Marks that the footprint editor opens for the selected part, and switches to it.
    void OnPartEditFootprint();
    void OnFootprintEditor();
    /// Back from the footprint editor with an edited footprint: asks whether the selected
    /// part takes it, stores it in the footprint cache (a name other parts use goes through
    /// the duplicate-name dialog) and empties undo and redo. Only in mode 5.
    void ReplaceSelectedPartFootprint(const CShape& footprint);
    /// Ref. Text/Show Part and Value/Show Part: the selected part centred and selected.
    void OnShowSelectedPart();
    /// View/Show part...: the find-part dialog, then the part it names as ShowPart does.
    void OnViewShowPart();
    /// Centres the view on the part of that reference and selects it; refuses, with a
    /// message, a reference no part has and a part without footprint.
    void ShowPart(const std::string& ref_des);

    // --- Its texts (PartTextCommands.cpp) ---------------------------------------------------
    void OnRefTextProperties();
    void OnValueProperties();
    void OnRefTextRotateCW();
    void OnRefTextRotateCCW();
    void OnValueRotateCW();
    void OnValueRotateCCW();
    /// Start dragging the reference text (mode 27) or the value (mode 28).
    void OnRefTextMove();
    void OnValueMove();

    // --- Its pads (PadCommands.cpp) ---------------------------------------------------------
    /// Puts the selected pin on the net the user names, making the net when it is new.
    void OnPadAttachToNet();
    /// Puts the selected pin on the net `name` names (trimmed; a new name makes the net).
    /// Refuses an empty name with "Illegal net name.".
    void AttachSelectedPadToNet(const std::string& name);
    void OnPadDetachFromNet();
    void OnPadOptimizeRatlines();

private:
    cpart* SelectedPart() const;
    /// The drag of a move, from the part's position, and mode 26.
    void StartDraggingPart(cpart& part);
    /// Turns the part a quarter turn `quarters` times clockwise, or flips it.
    void TurnPart(int quarters, bool flip);
    void RotatePartText(bool value, int quarters);
    void EditPartText(bool value);
    /// Re-optimises the part's or net's ratlines when ratlines are shown, within the
    /// project's pin limit.
    void ReoptimizePart(cpart& part);
    void ReoptimizeNet(cnet& net);
    void CentreOnPart(cpart& part);
    /// Puts `footprint` into the cache and on the part; false when nothing was replaced.
    bool StoreFootprintForPart(cpart& part, const CShape& footprint);
    /// The system cursor to a board point.
    void PutCursorAt(long long x, long long y);

    CCorvaneView& m_view;
};
