#pragma once
// The board view's own commands of its context menus: showing all and adding a part from the
// menu of no selection.

#include "board_editor/ViewCommands.h"

class CCorvaneView;

class SelectionCommands {
public:
    explicit SelectionCommands(CCorvaneView& view) : m_view(view) {}

    /// None/View All: the whole board in the window.
    void OnViewAll();
    /// None/Add Part and Add/Part...: the document's Add Part, which selects the new part.
    void OnAddPart();

private:
    CCorvaneView& m_view;
};
