// The selection as the footprint commands read it, and their small shared helpers.

#include "footprint_editor/FootprintCommandSupport.h"

#include "footprint_editor/FootprintView.h"
#include "model/texts/TextList.h"

#include <QCoreApplication>
#include <QCursor>

namespace footprint_commands {

namespace {

// Reads the view's selection back as checked indices or a text pointer, and settles the state of a
// drag that a command has just started. The index lookups compare the id's type fields first and
// then test its index against what the footprint holds now. AfterDragStart has to follow the
// view's own drag call, because it judges by the cursor mode that call leaves behind.
bool InRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

/// The outline item of the selection when its id has the sub-subtype `element` and both
/// indices lie inside the footprint.
std::optional<OutlineItem> SelectedOutlineItem(CFootprintView& view, int element, bool side) {
    const id& sel = view.State().m_selId;
    const CEditShape& fp = view.Footprint();
    // The outline index must pass before outlines is indexed below; only then is there an outline
    // to count sides or corners on.
    if (sel.type != ID_PART || sel.st != EDIT_OUTLINE || sel.sst != element ||
        !InRange(sel.i, fp.outlines.size()))
        return std::nullopt;
    const CPolyLine& poly = fp.outlines[sel.i];
    const int count = side ? poly.CountSides() : poly.CountCorners();
    // A negative count is raised to 0 before the unsigned cast, which would otherwise turn -1 into
    // a huge size that lets every non-negative index pass.
    if (!InRange(sel.ii, static_cast<std::size_t>(std::max(count, 0))))
        return std::nullopt;
    return OutlineItem{sel.i, sel.ii};
}

} // namespace

std::optional<int> SelectedPin(const CFootprintView& view) {
    const id& sel = view.State().m_selId;
    if (sel.type != ID_PART || (sel.st != EDIT_PIN_SEL && sel.st != EDIT_PIN) ||
        !InRange(sel.i, view.Footprint().pins.size()))
        return std::nullopt;
    return sel.i;
}

std::optional<OutlineItem> SelectedSide(CFootprintView& view) {
    return SelectedOutlineItem(view, ID_SEL_SIDE, true);
}

std::optional<OutlineItem> SelectedCorner(CFootprintView& view) {
    return SelectedOutlineItem(view, ID_SEL_CORNER, false);
}

std::optional<int> SelectedGlue(const CFootprintView& view) {
    const id& sel = view.State().m_selId;
    if (sel.type != ID_GLUE || !InRange(sel.i, view.Footprint().adhesive_spots.size()))
        return std::nullopt;
    return sel.i;
}

CText* SelectedText(CFootprintView& view) {
    CText* text = view.State().m_selText;
    if (!text || !view.Footprint().texts->TextIndex(*text))
        return nullptr;
    return text;
}

void AfterDragStart(CFootprintView& view, int drag_mode, bool new_item) {
    if (view.CursorMode() == drag_mode) {
        view.State().m_draggingNewItem = new_item;
        return;
    }
    // Clears a flag that an earlier drag may have left set.
    view.State().m_draggingNewItem = false;
    view.MarkModified();
}

Point MousePoint(const CFootprintView& view) {
    return view.ScreenToPcb(QCursor::pos());
}

std::string Tr(const char* text) {
    return QCoreApplication::translate("FootprintCommands", text).toStdString();
}

} // namespace footprint_commands
