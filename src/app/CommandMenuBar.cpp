/*
 * Builds a QMenu for each menu row and a QAction for each command row once, in the constructor;
 * after that the other methods only change their texts, keys, visibility and enabled state. Menu
 * rows and m_menus share their indexes, while actions are found by command id. Apply takes its
 * answers from the table's rule functions, and SetRecentFiles and YieldShortcutsTo go back to the
 * row for the original text or key, so nothing has to be remembered between calls.
 */
#include "app/CommandMenuBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("Commands", text);
}

} // namespace

CommandMenuBar::CommandMenuBar(CommandTable table, CCorvaneApp& app) : m_table(table) {
    for (const MenuRow& row : m_table.menus)
        m_menus.push_back(std::make_unique<QMenu>(Translated(row.text)));
    for (const CommandRow& row : m_table.commands) {
        const auto menu = std::ranges::find(m_table.menus, row.menu, &MenuRow::menu);
        // The menu of each command must have a row in the table: find would otherwise give the
        // end, an index one past the last menu.
        QMenu& parent = *m_menus[static_cast<std::size_t>(menu - m_table.menus.begin())];
        // A separator asked for by the first command of a menu is left out, so no menu begins with
        // a line.
        if (row.separator_before && !parent.isEmpty())
            parent.addSeparator();
        QAction* action = parent.addAction(Translated(row.text));
        action->setCheckable(row.checkable);
        if (*row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        QObject::connect(action, &QAction::triggered, &parent,
                         [handler = row.handler, &app] { handler(app); });
        // Ids must be unique within a table: emplace keeps the first action of an id, and a second
        // one would never be reached by Apply.
        m_actions.emplace(row.id, action);
    }
}

CommandMenuBar::~CommandMenuBar() = default;

void CommandMenuBar::Install(QMenuBar& bar) const {
    bar.clear();
    for (const std::unique_ptr<QMenu>& menu : m_menus)
        bar.addMenu(menu.get());
}

void CommandMenuBar::Apply(const CommandState& state) {
    for (std::size_t i = 0; i < m_menus.size(); ++i)
        m_menus[i]->menuAction()->setEnabled(IsMenuEnabled(m_table.menus[i], state));
    for (const CommandRow& row : m_table.commands) {
        QAction* action = m_actions.at(row.id);
        action->setVisible(IsCommandVisible(row, state));
        action->setEnabled(IsCommandEnabled(row, state));
    }
}

void CommandMenuBar::SetRecentFiles(const std::vector<std::string>& paths) {
    for (const CommandRow& row : m_table.commands) {
        const int index = RecentFileIndex(row.id);
        if (index < 0)
            continue;
        QAction* action = m_actions.at(row.id);
        if (index < static_cast<int>(paths.size())) {
            // The number goes in before the path, so a "%1" inside a path stays as it is. With
            // index 0, "/a/R&D" becomes "&1 /a/R&&D".
            const QString path = QDir::toNativeSeparators(
                QString::fromStdString(paths[static_cast<std::size_t>(index)]));
            // A '&' of the path would be taken for the mnemonic.
            action->setText(QStringLiteral("&%1 %2").arg(index + 1).arg(
                QString(path).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        } else {
            action->setText(Translated(row.text));
        }
    }
}

void CommandMenuBar::YieldShortcutsTo(const CommandMenuBar* other) {
    for (const CommandRow& row : m_table.commands) {
        if (!*row.shortcut)
            continue;
        const QKeySequence own(QString::fromLatin1(row.shortcut));
        // The key is taken from the row, not from the action, so a shortcut given up earlier comes
        // back as soon as `other` is null or no longer uses it.
        m_actions.at(row.id)->setShortcut(other && other->UsesShortcut(own) ? QKeySequence() : own);
    }
}

bool CommandMenuBar::UsesShortcut(const QKeySequence& shortcut) const {
    return std::ranges::any_of(m_table.commands, [&shortcut](const CommandRow& row) {
        return *row.shortcut && QKeySequence(QString::fromLatin1(row.shortcut)) == shortcut;
    });
}

QAction* CommandMenuBar::Action(int id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

QMenu* CommandMenuBar::Menu(MenuName name) const {
    const auto row = std::ranges::find(m_table.menus, name, &MenuRow::menu);
    if (row == m_table.menus.end())
        return nullptr;
    return m_menus[static_cast<std::size_t>(row - m_table.menus.begin())].get();
}
