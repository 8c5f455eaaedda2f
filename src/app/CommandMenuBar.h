#pragma once
// The menus and actions of one command table. They are made once and put into the main
// window's menu bar while their editor is active; the rules of the table grey and hide
// them whenever the program's state changes.

#include "app/CommandTable.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CCorvaneApp;
class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;

class CommandMenuBar {
public:
    /// Makes a menu per menu row and an action per command; triggering one runs its handler
    /// on `app`.
    CommandMenuBar(CommandTable table, CCorvaneApp& app);
    ~CommandMenuBar();
    CommandMenuBar(const CommandMenuBar&) = delete;
    CommandMenuBar& operator=(const CommandMenuBar&) = delete;

    /// Empties the bar and puts these menus into it (the bar does not own them).
    void Install(QMenuBar& bar) const;
    /// Greys, enables, shows and hides every menu and action by its rule.
    void Apply(const CommandState& state);
    /// The recent-file entries' texts: "&1 path" and so on.
    void SetRecentFiles(const std::vector<std::string>& paths);
    /// Actions of this table that stay in the window while `other`'s menus are installed
    /// (those of the toolbars) would share a shortcut with `other`'s, and Qt runs neither of
    /// two actions on one key: they give up every shortcut that `other` uses. Null gives
    /// each action its own shortcut back.
    void YieldShortcutsTo(const CommandMenuBar* other);
    /// Whether a command of this table has `shortcut`.
    bool UsesShortcut(const QKeySequence& shortcut) const;

    /// The action of a command; null when the table has none.
    QAction* Action(int id) const;
    /// The top-level menu; null when the table has none.
    QMenu* Menu(MenuName name) const;
    const std::vector<std::unique_ptr<QMenu>>& Menus() const { return m_menus; }

private:
    CommandTable m_table;
    std::vector<std::unique_ptr<QMenu>> m_menus; ///< in the order of the menu rows
    std::map<int, QAction*> m_actions;           ///< owned by their menus
};
