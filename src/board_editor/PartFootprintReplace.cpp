// A footprint edited in the footprint editor, brought back to the selected part and the
// project's footprint cache.

#include "board_editor/BoardDialogs.h"
#include "board_editor/BoardView.h"
#include "board_editor/CursorModes.h"
#include "board_editor/PartCommands.h"
#include "board_editor/dialogs/DupFootprintNameRules.h"
#include "foundation/display/DisplayList.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

#include <memory>

namespace {

/// The texts of this file, in the translation context "PartCommands".
struct ReplaceText {
    Q_DECLARE_TR_FUNCTIONS(PartCommands)
};

/// A new cache entry under `name` holding a copy of `footprint`.
CShape* AddToCache(FootprintCache& cache, const CShape& footprint, const std::string& name) {
    // The name is set after Copy, so the entry's key and the shape's own name agree even when a
    // copy is stored under a different name.
    auto shape = std::make_unique<CShape>();
    shape->Copy(footprint);
    shape->name = name;
    // Taken before the move, which leaves the unique_ptr empty. The cache owns the shape; the
    // returned pointer is only borrowed by the part.
    CShape* stored = shape.get();
    cache[name] = std::move(shape);
    return stored;
}

} // namespace

void PartCommands::ReplaceSelectedPartFootprint(const CShape& footprint) {
    cpart* part = SelectedPart();
    // The answer comes after a trip to another editor, so the part must still be there and
    // selected as a whole, not by a pad or text.
    if (!part || m_view.CursorMode() != CUR_PART_SELECTED)
        return;
    CCorvaneDoc& doc = m_view.Doc();
    const QString question =
        ReplaceText::tr(
            "Do you wish to replace the footprint of part \"%1\"\nwith the new footprint \"%2\" ?")
            .arg(QString::fromStdString(part->ref_des), QString::fromStdString(footprint.name));
    if (doc.GetPrompter().Ask(question.toStdString(), PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    // A footprint change is not undoable: the records before it would restore stale pins.
    if (StoreFootprintForPart(*part, footprint))
        doc.ResetUndoState();
    doc.ProjectModified(true);
    if (CDisplayList* dlist = m_view.DisplayList())
        dlist->CancelHighlight();
    // Drawn afresh after the change, since the earlier highlight was made for the old footprint.
    doc.PartList().HighlightRefText(*part);
    doc.PartList().HighlightPart(*part);
    m_view.InvalidateView();
}

// Three cases by footprint name: not in the cache, it is added; cached but used by no other part,
// it is overwritten; used elsewhere, the user decides. A false return means nothing was replaced,
// and the caller then keeps the undo records.
bool PartCommands::StoreFootprintForPart(cpart& part, const CShape& footprint) {
    CCorvaneDoc& doc = m_view.Doc();
    CPartList& parts = doc.PartList();
    FootprintCache& cache = doc.Footprints();
    const auto cached = cache.find(footprint.name);
    if (cached == cache.end()) {
        parts.PartFootprintChanged(part, AddToCache(cache, footprint, footprint.name));
        return true;
    }
    CShape& old = *cached->second;
    // The part itself is left out of the count. With 3 users including this part, 2 others remain;
    // if this part has a different footprint, all 3 count.
    const int others = parts.CountPartsUsingFootprint(&old) - (part.shape == &old ? 1 : 0);
    if (others == 0) {
        // The part comes off the display before the shape is overwritten in place, and
        // PartFootprintChanged follows once the new contents are there.
        parts.RemovePartFromDisplay(part);
        old.Copy(footprint);
        parts.PartFootprintChanged(part, &old);
        return true;
    }
    const BoardDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.duplicate_footprint) {
        m_view.Beep();
        return false;
    }
    const std::optional<DuplicateFootprintChoice> choice = dialogs.duplicate_footprint(
        DuplicateFootprintExplanation(footprint.name), cache, doc.GetPrompter());
    if (!choice)
        return false;
    if (choice->replace_all) {
        // Overwriting in place keeps the address, so parts that point at this shape need no new
        // pointer, only the FootprintChanged call.
        old.Copy(footprint);
        parts.FootprintChanged(old);
    } else {
        parts.PartFootprintChanged(part, AddToCache(cache, footprint, choice->new_name));
    }
    return true;
}

void CCorvaneView::ReplaceSelectedPartFootprint(const CShape& footprint) {
    PartCommands(*this).ReplaceSelectedPartFootprint(footprint);
}
