#pragma once
// The board view's commands on outlines: copper areas and their cutouts, board outlines and
// solder-mask cutouts, and the Add commands that start drawing a new one.

#include "board_editor/ViewCommands.h"

class CCorvaneView;

class OutlineCommands {
public:
    explicit OutlineCommands(CCorvaneView& view) : m_view(view) {}

private:
    CCorvaneView& m_view;
};
