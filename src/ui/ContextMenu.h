#pragma once
// How the editors' views show a context menu: each item carries its command's id, and the
// menu, once the user has chosen, is closed before the command runs, so that what the command
// opens (a dialog, a drag) finds no pop-up in its way.

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class QMenu;

/// Adds an item for command `id`, greyed unless `enabled`.
void AddContextItem(QMenu& menu, const QString& text, int id, bool enabled);

/// Opens `menu` (none: nothing to offer) at `screen_point` and waits; the id of the item
/// chosen, or none when the menu was closed without a choice. The menu is gone by then.
std::optional<int> ChooseContextItem(std::unique_ptr<QMenu> menu, QPoint screen_point);
