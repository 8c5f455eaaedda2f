// The board view's context menu: the pop-up of the cursor mode, built from its table with the
// items the selection does not allow greyed, opened where the user clicked.

#include "board_editor/BoardView.h"

#include "board_editor/BoardSelection.h"
#include "board_editor/ContextMenuTable.h"
#include "board_editor/ViewCommands.h"
#include "project/CorvaneDoc.h"
#include "ui/ContextMenu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>

#include <algorithm>
#include <optional>

namespace {

QString CommandText(const char* text) {
    return QCoreApplication::translate("BoardCommands", text);
}

} // namespace

std::unique_ptr<QMenu> CCorvaneView::BuildContextMenu() {
    const ContextPopup* popup = ContextPopupOfMode(m_state.m_cursorMode);
    if (!popup)
        return nullptr;
    const std::vector<int> greyed = GreyedContextItems(popup->mode, ReadSelectionFacts(*this));
    auto menu = std::make_unique<QMenu>(CommandText(popup->name), this);
    for (const ContextMenuItem& item : popup->items) {
        // An item no topic offers yet is shown, greyed, under the text of the pop-up's table.
        const ViewCommandRow* row = FindViewCommand(item.id);
        const bool runs = row && row->handler;
        AddContextItem(*menu, CommandText(row && *row->text ? row->text : item.text), item.id,
                       runs && std::ranges::find(greyed, item.id) == greyed.end());
    }
    return menu;
}

void CCorvaneView::OnContextMenu(QPoint screen_point) {
    BoardViewState& s = m_state;
    // The right button has just ended or cancelled a drag: that press opens nothing.
    if (s.m_skipContextMenu) {
        s.m_skipContextMenu = false;
        return;
    }
    if (!m_doc.IsProjectOpen())
        return;
    // An item removed under the selection (by undo, say) leaves nothing to offer a menu for.
    if (IsSelectionMode() && !SelectionStillExists(s, m_doc)) {
        ClearSelection();
        return;
    }
    if (const std::optional<int> command_id = ChooseContextItem(BuildContextMenu(), screen_point))
        RunCommand(*command_id);
}

void CCorvaneView::contextMenuEvent(QContextMenuEvent* event) {
    OnContextMenu(event->globalPos());
    event->accept();
}
