// The footprint editor's file and tool commands: importing a footprint, saving it into a
// library, starting a new one, the wizard, the library catalogue and the return to the board.
// A command that drops a modified footprint first offers to save it, and goes on only when
// the user declines or the save succeeded.

#include "footprint_editor/FootprintCommands.h"

#include "footprint_editor/FootprintCommandSupport.h"
#include "footprint_editor/FootprintView.h"
#include "model/texts/TextList.h"
#include "platform/Prompter.h"
#include "project/CorvaneDoc.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>

using namespace footprint_commands;

namespace {

/// The footprint is written in `units`, and the editor edits an NM footprint in MM.
Units EditingUnits(Units units) {
    return units == MIL ? MIL : MM;
}

void Unite(Rect& extent, const Rect& r) {
    extent.left = std::min(extent.left, r.left);
    extent.bottom = std::min(extent.bottom, r.bottom);
    extent.right = std::max(extent.right, r.right);
    extent.top = std::max(extent.top, r.top);
}

/// The box of the pads and outlines grown by 10 mil, as a placed part is picked by; a
/// footprint with neither takes the rectangle of what else it holds.
void SetSelectionRectangle(CShape& fp) {
    constexpr Length MARGIN = 10 * NM_PER_MIL;
    Rect extent = EMPTY_EXTENT;
    for (int pin = 0; pin < fp.GetNumPins(); ++pin)
        Unite(extent, fp.GetPadBounds(pin));
    for (const CPolyLine& poly : fp.outlines)
        Unite(extent, poly.GetExtent());
    if (extent.left > extent.right || extent.bottom > extent.top) {
        fp.GenerateSelectionRectangle();
        return;
    }
    const auto grown = [](Length v, Length by) {
        return static_cast<Length>(
            std::clamp<std::int64_t>(std::int64_t{v} + by, INT_MIN, INT_MAX));
    };
    fp.sel_rect = Rect{.left = grown(extent.left, -MARGIN),
                       .top = grown(extent.top, MARGIN),
                       .right = grown(extent.right, MARGIN),
                       .bottom = grown(extent.bottom, -MARGIN)};
}

} // namespace

bool FootprintCommands::AskToSave(const char* question) {
    switch (m_view.Doc().GetPrompter().Ask(Tr(question), PromptButtons::YesNoCancel)) {
    case PromptAnswer::No:
        return true;
    case PromptAnswer::Yes:
        // A save that was refused, cancelled or failed keeps the footprint in the editor.
        return OnFootprintFileSaveAs();
    default:
        return false;
    }
}

void FootprintCommands::MarkFootprintSaved() {
    CCorvaneDoc& doc = m_view.Doc();
    doc.m_footprint_saved = true;
    doc.SetFootprintEditorTitle(m_view.Footprint().name);
}

void FootprintCommands::OnFootprintFileImport() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.import_footprint)
        return;
    if (m_view.Doc().IsFootprintModified() &&
        !AskToSave(QT_TRANSLATE_NOOP("FootprintCommands", "Save footprint ?")))
        return;
    LibraryContext context = m_view.Libraries();
    const std::unique_ptr<CShape> chosen = dialogs.import_footprint(context);
    if (chosen && !chosen->name.empty()) {
        CEditShape& fp = m_view.Footprint();
        m_view.CancelSelection();
        fp.Copy(*chosen);
        m_view.Redraw();
        CCorvaneDoc& doc = m_view.Doc();
        doc.SetFootprintEditorTitle(fp.name);
        doc.m_footprint_saved = true;
        m_view.State().m_units = EditingUnits(fp.units);
        emit m_view.unitsChanged(m_view.State().m_units);
        m_view.ClearUndo();
        m_view.ClearRedo();
        // The toolbar's report of the new units marks the footprint modified; a footprint
        // just imported is not.
        m_view.FootprintModified(false, true, true);
        m_view.OnViewEntireFootprint();
    }
    m_view.InvalidateView();
}

bool FootprintCommands::OnFootprintFileSaveAs() {
    CEditShape& fp = m_view.Footprint();
    const std::string name = fp.name;
    CCorvaneDoc& doc = m_view.Doc();
    if (!fp.GenerateSelectionRectangle()) {
        doc.GetPrompter().Message(
            Tr(QT_TRANSLATE_NOOP("FootprintCommands", "Unable to save: empty footprint")));
        return false;
    }
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.save_footprint)
        return false;
    m_view.Redraw();
    const SaveFootprintRequest request{.name = name, .units = m_view.EditorUnits()};
    LibraryContext context = m_view.Libraries();
    if (!dialogs.save_footprint(request, fp, context))
        return false;
    m_view.FootprintModified(false, false, true);
    m_view.ClearUndo();
    m_view.ClearRedo();
    MarkFootprintSaved();
    return true;
}

void FootprintCommands::OnFootprintFileNew() {
    if (m_view.Doc().IsFootprintModified() &&
        !AskToSave(QT_TRANSLATE_NOOP("FootprintCommands", "Save footprint ?")))
        return;
    m_view.CancelSelection();
    CEditShape& fp = m_view.Footprint();
    fp.Clear();
    m_view.Redraw();
    m_view.Doc().SetFootprintEditorTitle(fp.name);
    m_view.FootprintModified(false, true, true);
    m_view.ClearUndo();
    m_view.ClearRedo();
    m_view.OnViewEntireFootprint();
    m_view.InvalidateView();
}

bool FootprintCommands::OnFootprintFileClose() {
    CEditShape& fp = m_view.Footprint();
    fp.units = m_view.EditorUnits();
    SetSelectionRectangle(fp);
    m_view.Redraw();
    if (m_view.Doc().IsFootprintModified() &&
        !AskToSave(QT_TRANSLATE_NOOP("FootprintCommands", "Save footprint before exiting ?")))
        return false;
    m_view.ClearUndo();
    m_view.ClearRedo();
    if (m_view.Dialogs().return_to_board)
        m_view.Dialogs().return_to_board();
    return true;
}

void FootprintCommands::OnToolsFootprintWizard() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.wizard)
        return;
    if (m_view.Doc().IsFootprintModified() &&
        !AskToSave(
            QT_TRANSLATE_NOOP("FootprintCommands", "Save footprint before launching Wizard ?")))
        return;
    CShape made;
    LibraryContext context = m_view.Libraries();
    const std::optional<WizardResult> result = dialogs.wizard(made, context);
    if (!result)
        return;
    CEditShape& fp = m_view.Footprint();
    m_view.CancelSelection();
    fp.Clear();
    fp.Copy(made);
    m_view.Redraw();
    m_view.Doc().SetFootprintEditorTitle(fp.name);
    m_view.FootprintModified(true, true, true);
    m_view.State().m_units = EditingUnits(result->units);
    emit m_view.unitsChanged(m_view.State().m_units);
    m_view.ClearUndo();
    m_view.ClearRedo();
    m_view.OnViewEntireFootprint();
    m_view.InvalidateView();
}

void FootprintCommands::OnToolsMakePdf() {
    if (m_view.Dialogs().make_pdf)
        m_view.Dialogs().make_pdf();
}
