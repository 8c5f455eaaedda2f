// The footprint view's context menu: the pop-up of the selection mode, with the items that
// the selected corner or side does not allow greyed, opened where the user clicked.

#include "footprint_editor/FootprintView.h"

#include "footprint_editor/FootprintCommands.h"
#include "footprint_editor/FootprintDragCommands.h"
#include "ui/ContextMenu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace {

// One line of a pop-up table. The text is kept untranslated because the tables are constexpr;
// CommandText translates it each time a menu is built. The separator flag defaults to false, so
// only a row that opens a new group names it.
struct PopupItem {
    int id;
    const char* text;
    bool separator_before = false;
};

constexpr PopupItem NONE_ITEMS[] = {
    {ID_FP_NONE_ADD_PIN, QT_TRANSLATE_NOOP("FootprintCommands", "Add Pin")},
    {ID_FP_NONE_ADD_POLYLINE, QT_TRANSLATE_NOOP("FootprintCommands", "Add Polyline")},
    {ID_FP_NONE_ADD_TEXT, QT_TRANSLATE_NOOP("FootprintCommands", "Add Text")},
    {ID_FP_NONE_MOVE_ORIGIN, QT_TRANSLATE_NOOP("FootprintCommands", "Move Origin"), true},
    {ID_FP_NONE_RETURN_TO_PCB, QT_TRANSLATE_NOOP("FootprintCommands", "Return to PCB"), true},
};
constexpr PopupItem PAD_ITEMS[] = {
    {ID_FP_PAD_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move")},
    {ID_FP_PAD_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit properties")},
    {ID_FP_PAD_DELETE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete"), true},
};
// GreyedItems returns ids from this table. Delete Polyline is not among them, so a side of
// whatever style still lets the whole outline go.
constexpr PopupItem SIDE_ITEMS[] = {
    {ID_FP_SIDE_INSERT_CORNER, QT_TRANSLATE_NOOP("FootprintCommands", "Insert Corner")},
    {ID_FP_SIDE_CONVERT_TO_STRAIGHT, QT_TRANSLATE_NOOP("FootprintCommands", "Convert to Straight")},
    {ID_FP_SIDE_CONVERT_TO_ARC_CW, QT_TRANSLATE_NOOP("FootprintCommands", "Convert to Arc(cw)")},
    {ID_FP_SIDE_CONVERT_TO_ARC_CCW, QT_TRANSLATE_NOOP("FootprintCommands", "Convert to Arc(ccw)")},
    {ID_FP_SIDE_DELETE_POLYLINE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete Polyline"), true},
};
// GreyedItems can grey only Delete Corner here, so an outline with too few corners to lose one can
// still be deleted whole.
constexpr PopupItem CORNER_ITEMS[] = {
    {ID_FP_CORNER_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move")},
    {ID_FP_CORNER_SET_POSITION, QT_TRANSLATE_NOOP("FootprintCommands", "Set Position")},
    {ID_FP_CORNER_DELETE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete Corner"), true},
    {ID_FP_CORNER_DELETE_POLYLINE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete Polyline")},
};
constexpr PopupItem REF_ITEMS[] = {
    {ID_FP_REF_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit properties")},
    {ID_FP_REF_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move")},
};
constexpr PopupItem TEXT_ITEMS[] = {
    {ID_FP_TEXT_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit properties")},
    {ID_FP_TEXT_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move")},
    {ID_FP_TEXT_DELETE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete"), true},
};
constexpr PopupItem CENTROID_ITEMS[] = {
    {ID_FP_CENTROID_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit centroid")},
    {ID_FP_CENTROID_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move")},
    {ID_FP_CENTROID_ROTATE_AXIS, QT_TRANSLATE_NOOP("FootprintCommands", "Rotate axis (ccw)")},
};
constexpr PopupItem ADHESIVE_ITEMS[] = {
    {ID_FP_ADHESIVE_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit")},
    {ID_FP_ADHESIVE_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move")},
    {ID_FP_ADHESIVE_DELETE, QT_TRANSLATE_NOOP("FootprintCommands", "Delete"), true},
};
constexpr PopupItem VALUE_ITEMS[] = {
    {ID_FP_VALUE_EDIT, QT_TRANSLATE_NOOP("FootprintCommands", "Edit properties")},
    {ID_FP_VALUE_MOVE, QT_TRANSLATE_NOOP("FootprintCommands", "Move")},
};

// Ties a cursor mode to its menu title and items. The span only views one of the static arrays
// above, so nothing is copied.
struct Popup {
    int mode;
    const char* name;
    std::span<const PopupItem> items;
};

// One row for each mode that has a menu; the lookup takes the first match. A mode without a row,
// such as FP_DRAG_PAD, gets no menu at all, so a new selection mode needs its row here.
constexpr Popup POPUPS[] = {
    {FP_NONE_SELECTED, QT_TRANSLATE_NOOP("FootprintCommands", "None"), NONE_ITEMS},
    {FP_PAD_SELECTED, QT_TRANSLATE_NOOP("FootprintCommands", "FP_pad"), PAD_ITEMS},
    {FP_REF_SELECTED, QT_TRANSLATE_NOOP("FootprintCommands", "FP_ref"), REF_ITEMS},
    {FP_VALUE_SELECTED, QT_TRANSLATE_NOOP("FootprintCommands", "FP_value"), VALUE_ITEMS},
    {FP_CORNER_SELECTED, QT_TRANSLATE_NOOP("FootprintCommands", "FP_corner"), CORNER_ITEMS},
    {FP_SIDE_SELECTED, QT_TRANSLATE_NOOP("FootprintCommands", "FP_side"), SIDE_ITEMS},
    {FP_TEXT_SELECTED, QT_TRANSLATE_NOOP("FootprintCommands", "FP_text"), TEXT_ITEMS},
    {FP_CENTROID_SELECTED, QT_TRANSLATE_NOOP("FootprintCommands", "Centroid"), CENTROID_ITEMS},
    {FP_ADHESIVE_SELECTED, QT_TRANSLATE_NOOP("FootprintCommands", "Adhesive"), ADHESIVE_ITEMS},
};

// The context must be the same string as in the QT_TRANSLATE_NOOP rows; with another one Qt finds
// no translation and returns the source text.
QString CommandText(const char* text) {
    return QCoreApplication::translate("FootprintCommands", text);
}

/// What the selected corner or side does not allow.
std::vector<int> GreyedItems(int mode, const id& sel, const CShape& fp) {
    // In other modes sel.i can index something else, for a pad its pin, and may still pass this
    // test by chance. The mode tests below then return an empty list.
    if (sel.i < 0 || std::size_t(sel.i) >= fp.outlines.size())
        return {};
    const CPolyLine& poly = fp.outlines[std::size_t(sel.i)];
    // With four corners a delete leaves three and is allowed; with three it would leave two, so it
    // is greyed.
    if (mode == FP_CORNER_SELECTED && poly.CountCorners() < 4)
        return {ID_FP_CORNER_DELETE};
    // Ends here for each mode but a side, corners included, and keeps an index out of range from
    // reaching GetSideStyle.
    if (mode != FP_SIDE_SELECTED || sel.ii < 0 || sel.ii >= poly.CountCorners())
        return {};
    // An arc greys its own style and Insert Corner. A clockwise arc can thus become straight or
    // counter-clockwise, but takes a corner only once it is straight.
    switch (poly.GetSideStyle(sel.ii)) {
    case SideStyle::ARC_CW:
        return {ID_FP_SIDE_CONVERT_TO_ARC_CW, ID_FP_SIDE_INSERT_CORNER};
    case SideStyle::ARC_CCW:
        return {ID_FP_SIDE_CONVERT_TO_ARC_CCW, ID_FP_SIDE_INSERT_CORNER};
    case SideStyle::STRAIGHT:
        break;
    }
    // A side along an axis cannot be an arc.
    if (!poly.CanBeArc(sel.ii))
        return {ID_FP_SIDE_CONVERT_TO_STRAIGHT, ID_FP_SIDE_CONVERT_TO_ARC_CW,
                ID_FP_SIDE_CONVERT_TO_ARC_CCW};
    // A straight side that can be an arc loses only the conversion to what it already is.
    return {ID_FP_SIDE_CONVERT_TO_STRAIGHT};
}

// Looks in both command tables, the drags first. An item whose id has no row, or a row without a
// handler, still appears in the menu, but greyed.
bool HasCommand(int id) {
    const FootprintCommandRow* row = FindFootprintDragCommand(id);
    if (!row)
        row = FindFootprintCommand(id);
    return row && row->handler;
}

} // namespace

// Builds the menu for the current mode, or returns null when the mode has no row in POPUPS. The
// caller owns the menu; the view is also its Qt parent, and a QMenu deleted first takes itself off
// its parent, so it is not deleted twice.
std::unique_ptr<QMenu> CFootprintView::BuildContextMenu() {
    const auto popup = std::ranges::find(POPUPS, m_state.m_cursorMode, &Popup::mode);
    if (popup == std::end(POPUPS))
        return nullptr;
    const std::vector<int> greyed = GreyedItems(popup->mode, m_state.m_selId, m_fp);
    auto menu = std::make_unique<QMenu>(CommandText(popup->name), this);
    for (const PopupItem& item : popup->items) {
        if (item.separator_before)
            menu->addSeparator();
        // Enabled only with a handler and when not greyed. For a straight side along an axis the
        // three conversions are greyed, which leaves Insert Corner and Delete Polyline.
        AddContextItem(*menu, CommandText(item.text), item.id,
                       HasCommand(item.id) && std::ranges::find(greyed, item.id) == greyed.end());
    }
    return menu;
}

void CFootprintView::OnContextMenu(QPoint screen_point) {
    // The right button has just ended or cancelled a drag: that press opens nothing.
    if (m_state.m_skipContextMenu) {
        // Cleared as it is used, so one request is swallowed and the next right click opens a menu
        // again.
        m_state.m_skipContextMenu = false;
        return;
    }
    // Without a choice there is no command to run, and the view's state stays as it was.
    if (const std::optional<int> command = ChooseContextItem(BuildContextMenu(), screen_point))
        RunCommand(*command);
}

// Takes the screen position, since the menu opens in screen coordinates, and accepts the event so
// that Qt does not pass it on to the parent widget.
void CFootprintView::contextMenuEvent(QContextMenuEvent* event) {
    OnContextMenu(event->globalPos());
    event->accept();
}
