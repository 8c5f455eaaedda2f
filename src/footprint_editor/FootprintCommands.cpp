// The footprint view's command table: every command of its menu bar, context menus and
// function keys by id, with its menu text and the handler that runs it.

#include "footprint_editor/FootprintCommands.h"

#include "footprint_editor/FootprintView.h"

#include <QtGlobal>

#include <algorithm>

namespace {

using C = FootprintCommands;

// Turns a command id into a call on the footprint view. FindFootprintCommand looks the id up in
// one constant table, and the row it finds carries the menu text and a function that takes the
// view. Function templates make those functions from a member function given as template argument:
// Run and RunChecked build a FootprintCommands for the length of one call, while View calls the
// view directly. Nothing stored in a FootprintCommands object therefore lasts from one command to
// the next; what has to last, such as the selection, is kept in the view's state.
template <void (FootprintCommands::*Command)()> void Run(CFootprintView& view) {
    (FootprintCommands(view).*Command)();
}

/// The commands whose handler returns whether it went through; the table ignores that.
template <bool (FootprintCommands::*Command)()> void RunChecked(CFootprintView& view) {
    (FootprintCommands(view).*Command)();
}

/// The drags and view commands that the view itself carries out.
template <void (CFootprintView::*Command)()> void View(CFootprintView& view) {
    (view.*Command)();
}

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal unchanged,
// so whoever shows it has to translate it in the context "FootprintCommands". Two ids for one
// action have a row each, since their texts can differ: "Pin" and "Add Pin" both run OnAddPin. The
// wrapper must match the handler, or the row does not compile: Run for a void member of
// FootprintCommands, RunChecked for one that returns bool, View for a void member of the view. In
// the undo and redo texts, the ampersand marks the mnemonic and the part after the tab is the
// shortcut shown.
constexpr FootprintCommandRow ROWS[] = {
    // Add menu and the None pop-up
    {ID_FP_ADD_PIN, QT_TRANSLATE_NOOP("FootprintCommands", "Pin"), &Run<&C::OnAddPin>},
    {ID_FP_NONE_ADD_PIN, QT_TRANSLATE_NOOP("FootprintCommands", "Add Pin"), &Run<&C::OnAddPin>},
    {ID_FP_ADD_POLYLINE, QT_TRANSLATE_NOOP("FootprintCommands", "Polyline"),
     &Run<&C::OnAddPolyline>},
    {ID_FP_NONE_ADD_POLYLINE, QT_TRANSLATE_NOOP("FootprintCommands", "Add Polyline"),
     &Run<&C::OnAddPolyline>},
    {ID_FP_ADD_TEXT, QT_TRANSLATE_NOOP("FootprintCommands", "Text"), &Run<&C::OnAddText>},
    {ID_FP_NONE_ADD_TEXT, QT_TRANSLATE_NOOP("FootprintCommands", "Add Text"), &Run<&C::OnAddText>},
    {ID_FP_ADD_VALUE, QT_TRANSLATE_NOOP("FootprintCommands", "Value"), &Run<&C::OnAddValue>},
    {ID_FP_ADD_ADHESIVE, QT_TRANSLATE_NOOP("FootprintCommands", "Adhesive spot"),
     &Run<&C::OnAddAdhesive>},
    {ID_FP_ADD_HOLE, QT_TRANSLATE_NOOP("FootprintCommands", "Hole"), &Run<&C::OnAddHole>},
    {ID_FP_ADD_SLOT, QT_TRANSLATE_NOOP("FootprintCommands", "Routed Slot"), &Run<&C::OnAddSlot>},
    // Pin
    {ID_FP_PAD_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     &View<&CFootprintView::OnPadMove>},
    {ID_FP_PAD_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit properties"),
     &Run<&C::OnPadEdit>},
    {ID_FP_PAD_DELETE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete"), &Run<&C::OnPadDelete>},
    // Side
    {ID_FP_SIDE_INSERT_CORNER, QT_TRANSLATE_NOOP("FootprintCommands", "Insert Corner"),
     &View<&CFootprintView::OnSideInsertCorner>},
    {ID_FP_SIDE_CONVERT_TO_STRAIGHT, QT_TRANSLATE_NOOP("FootprintCommands", "Convert to Straight"),
     &Run<&C::OnSideConvertToStraight>},
    {ID_FP_SIDE_CONVERT_TO_ARC_CW, QT_TRANSLATE_NOOP("FootprintCommands", "Convert to Arc(cw)"),
     &Run<&C::OnSideConvertToArcCw>},
    {ID_FP_SIDE_CONVERT_TO_ARC_CCW, QT_TRANSLATE_NOOP("FootprintCommands", "Convert to Arc(ccw)"),
     &Run<&C::OnSideConvertToArcCcw>},
    {ID_FP_SIDE_DELETE_POLYLINE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete Polyline"),
     &Run<&C::OnPolylineDelete>},
    // Corner
    {ID_FP_CORNER_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     &View<&CFootprintView::OnCornerMove>},
    {ID_FP_CORNER_SET_POSITION, QT_TRANSLATE_NOOP("FootprintCommands", "Set Position"),
     &Run<&C::OnCornerSetPosition>},
    {ID_FP_CORNER_DELETE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete Corner"),
     &Run<&C::OnCornerDelete>},
    {ID_FP_CORNER_DELETE_POLYLINE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete Polyline"),
     &Run<&C::OnPolylineDelete>},
    // Reference text
    {ID_FP_REF_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     &View<&CFootprintView::OnRefMove>},
    {ID_FP_REF_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit properties"),
     &Run<&C::OnRefEdit>},
    // Free text
    {ID_FP_TEXT_DELETE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete"), &Run<&C::OnTextDelete>},
    {ID_FP_TEXT_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     &View<&CFootprintView::OnTextMove>},
    {ID_FP_TEXT_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit properties"),
     &Run<&C::OnTextEdit>},
    // Centroid
    {ID_FP_CENTROID_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit centroid"),
     &Run<&C::OnCentroidEdit>},
    {ID_FP_CENTROID_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     &View<&CFootprintView::OnCentroidMove>},
    {ID_FP_CENTROID_ROTATE_AXIS, QT_TRANSLATE_NOOP("FootprintCommands", "Rotate axis (ccw)"),
     &Run<&C::OnCentroidRotateAxis>},
    // Adhesive spot
    {ID_FP_ADHESIVE_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit"), &Run<&C::OnAdhesiveEdit>},
    {ID_FP_ADHESIVE_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     &View<&CFootprintView::OnAdhesiveMove>},
    {ID_FP_ADHESIVE_DELETE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete"),
     &Run<&C::OnAdhesiveDelete>},
    // Value text
    {ID_FP_VALUE_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit properties"),
     &Run<&C::OnValueEdit>},
    {ID_FP_VALUE_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move"),
     &View<&CFootprintView::OnValueMove>},
    // Tools
    {ID_FP_TOOLS_MOVE_ORIGIN, QT_TRANSLATE_NOOP("FootprintCommands", "Move origin"),
     &Run<&C::OnToolsMoveOrigin>},
    {ID_FP_NONE_MOVE_ORIGIN, QT_TRANSLATE_NOOP("FootprintCommands", "Move Origin"),
     &Run<&C::OnToolsMoveOrigin>},
    {ID_FP_TOOLS_FOOTPRINT_WIZARD, QT_TRANSLATE_NOOP("FootprintCommands", "Footprint Wizard..."),
     &Run<&C::OnToolsFootprintWizard>},
    {ID_FP_TOOLS_MAKE_PDF, QT_TRANSLATE_NOOP("FootprintCommands", "Make PDF from Library File..."),
     &Run<&C::OnToolsMakePdf>},
    // View
    {ID_FP_VIEW_ENTIRE_FOOTPRINT, QT_TRANSLATE_NOOP("FootprintCommands", "Entire Footprint"),
     &View<&CFootprintView::OnViewEntireFootprint>},
    // File
    {ID_FP_FILE_IMPORT, QT_TRANSLATE_NOOP("FootprintCommands", "Import footprint..."),
     &Run<&C::OnFootprintFileImport>},
    {ID_FP_FILE_SAVE_AS, QT_TRANSLATE_NOOP("FootprintCommands", "Save Footprint As..."),
     &RunChecked<&C::OnFootprintFileSaveAs>},
    {ID_FP_FILE_NEW, QT_TRANSLATE_NOOP("FootprintCommands", "New Footprint"),
     &Run<&C::OnFootprintFileNew>},
    {ID_FP_FILE_CLOSE, QT_TRANSLATE_NOOP("FootprintCommands", "Return to PCB layout"),
     &RunChecked<&C::OnFootprintFileClose>},
    {ID_FP_FILE_RETURN, QT_TRANSLATE_NOOP("FootprintCommands", "Return to PCB"),
     &RunChecked<&C::OnFootprintFileClose>},
    {ID_FP_NONE_RETURN_TO_PCB, QT_TRANSLATE_NOOP("FootprintCommands", "Return to PCB"),
     &RunChecked<&C::OnFootprintFileClose>},
    // Edit
    {ID_FP_EDIT_UNDO, QT_TRANSLATE_NOOP("FootprintCommands", "&Undo\tCtrl+Z"),
     &View<&CFootprintView::OnEditUndo>},
    {ID_FP_EDIT_REDO, QT_TRANSLATE_NOOP("FootprintCommands", "&Redo\tCtrl+Y"),
     &View<&CFootprintView::OnEditRedo>},
};

} // namespace

// The span refers to the constant table itself, so nothing is copied and it stays valid for the
// whole run. Rows come in table order, grouped by menu and not sorted by id: the first three ids
// are 249, 32812 and 291. Code that walks the rows must not rely on rising numbers, and a binary
// search by id would miss entries.
std::span<const FootprintCommandRow> FootprintCommandRows() {
    return ROWS;
}

// Searches the table from the top by each row's id, which is fast enough for a few dozen rows and
// needs no sorted order. For 32823 it returns the "Return to PCB" row that runs
// OnFootprintFileClose; for an id without a row, such as 0, it returns null, so the caller has to
// test the result before using it. If an id were entered twice, the first row would win and the
// second could not be reached from here. The pointer leads into the constant table: it stays valid
// and must not be deleted.
const FootprintCommandRow* FindFootprintCommand(int id) {
    const auto found = std::ranges::find(ROWS, id, &FootprintCommandRow::id);
    return found == std::end(ROWS) ? nullptr : &*found;
}
