#pragma once
// The board view's own commands of its context menus: showing all and the like.

#include "board_editor/ViewCommands.h"

class CCorvaneView;

class SelectionCommands {
public:
    explicit SelectionCommands(CCorvaneView& view) : m_view(view) {}

private:
    CCorvaneView& m_view;
};
