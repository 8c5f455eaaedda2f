#pragma once
// The board view's commands on a selected part, its reference and value texts and its pads,
// and the commands that open the footprint editor from the board.

#include "board_editor/ViewCommands.h"

class CCorvaneView;

class PartCommands {
public:
    explicit PartCommands(CCorvaneView& view) : m_view(view) {}

private:
    CCorvaneView& m_view;
};
