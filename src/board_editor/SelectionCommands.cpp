// The board view's own commands of its context menus: showing all and adding a part from the
// menu of no selection.

#include "board_editor/SelectionCommands.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardView.h"
#include "project/CorvaneDoc.h"

#include <QtGlobal>

namespace {

constexpr ViewCommandRow ROWS[] = {
    {ID_NONE_ADD_PART, QT_TRANSLATE_NOOP("BoardCommands", "Add Part"),
     [](CCorvaneView& v) { SelectionCommands(v).OnAddPart(); }},
    {ID_NONE_VIEW_ALL, QT_TRANSLATE_NOOP("BoardCommands", "View All"),
     [](CCorvaneView& v) { SelectionCommands(v).OnViewAll(); }},
};

} // namespace

std::span<const ViewCommandRow> SelectionCommandRows() {
    return ROWS;
}

void SelectionCommands::OnViewAll() {
    m_view.OnViewAll();
}

void SelectionCommands::OnAddPart() {
    // Without the add-part dialog, or before a new project's first save, the command cannot
    // run: say so rather than do nothing.
    if (!m_view.Doc().Dialogs().add_part || m_view.Doc().IsPendingFirstSave()) {
        m_view.Beep();
        return;
    }
    m_view.Doc().OnAddPart();
}
