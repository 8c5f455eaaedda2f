#pragma once
// The footprint editor's commands, the handlers of its menu bar, context menus and function
// keys, each with its snapshot: before a change the whole footprint goes onto the view's undo
// stack, then the footprint changes and is marked modified. The drag starters and the
// placing clicks that finish them belong to the view (FootprintView.h); these are the rest:
// adding items, editing them through their dialogs, deleting them, the origin, and the file
// and tool commands.

#include "footprint_editor/FootprintCommandIds.h"
#include "foundation/text/Units.h"

#include <span>

class CFootprintView;

/// One command of the footprint view: its id, its menu text (translated in the context
/// "FootprintCommands"; empty for commands only keys reach) and its handler.
struct FootprintCommandRow {
    int id;
    const char* text;
    void (*handler)(CFootprintView& view);
};

/// Every command of the footprint view, by id.
std::span<const FootprintCommandRow> FootprintCommandRows();
/// The row of a command id, or null.
const FootprintCommandRow* FindFootprintCommand(int id);

class FootprintCommands {
public:
    explicit FootprintCommands(CFootprintView& view) : m_view(view) {}

    // --- Adding ---------------------------------------------------------------------------
    void OnAddPin();
    void OnAddPolyline();
    void OnAddText();
    void OnAddValue();
    void OnAddAdhesive();
    void OnAddHole();
    void OnAddSlot();

    // --- Pins -------------------------------------------------------------------------------
    void OnPadEdit();
    void EditPad(int pin);
    void OnPadDelete();
    void DeletePad(int pin);

    // --- Outline polylines ------------------------------------------------------------------
    void OnSideConvertToStraight();
    void OnSideConvertToArcCw();
    void OnSideConvertToArcCcw();
    void OnPolylineDelete();
    void OnCornerSetPosition();
    void OnCornerDelete();

    // --- Texts ------------------------------------------------------------------------------
    void OnRefEdit();
    void OnValueEdit();
    void OnTextEdit();
    void OnTextDelete();

    // --- Centroid and adhesive spots ------------------------------------------------------------
    void OnCentroidEdit();
    void OnCentroidRotateAxis();
    void OnAdhesiveEdit();
    void OnAdhesiveDelete();

    // --- Origin -----------------------------------------------------------------------------
    /// Whether (x, y) can become the origin: every coordinate of the footprint, shifted by
    /// (-x, -y), stays within the range of a length. When not, says so and returns false.
    bool CheckOriginMove(Length x, Length y);
    /// Makes (x, y) the origin: a snapshot, every coordinate of the footprint shifted by
    /// (-x, -y), the footprint redrawn, marked modified and fitted into the view. A move that
    /// CheckOriginMove refuses changes nothing and leaves no snapshot: false.
    bool MoveOrigin(Length x, Length y);
    void OnToolsMoveOrigin();

    // --- Files and tools ----------------------------------------------------------------------
    void OnFootprintFileImport();
    /// True when the footprint was saved (false: refused, cancelled or failed).
    bool OnFootprintFileSaveAs();
    void OnFootprintFileNew();
    /// True when the editor closed (switched back to the board).
    bool OnFootprintFileClose();
    void OnToolsFootprintWizard();
    void OnToolsMakePdf();

private:
    void SetSideStyle(int style);
    /// "Save footprint ?" style question before a command that drops the footprint: true
    /// to go on (No, or Yes and the save succeeded).
    bool AskToSave(const char* question);
    void MarkFootprintSaved();

    CFootprintView& m_view;
};
