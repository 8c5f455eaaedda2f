// The editors' context menus: items that carry their command ids, and the choice among them.

#include "ui/ContextMenu.h"

#include <QMenu>

void AddContextItem(QMenu& menu, const QString& text, int id, bool enabled) {
    QAction* action = menu.addAction(text);
    action->setData(id);
    action->setEnabled(enabled);
}

std::optional<int> ChooseContextItem(std::unique_ptr<QMenu> menu, QPoint screen_point) {
    if (!menu)
        return std::nullopt;
    const QAction* chosen = menu->exec(screen_point);
    if (!chosen)
        return std::nullopt;
    return chosen->data().toInt();
}
