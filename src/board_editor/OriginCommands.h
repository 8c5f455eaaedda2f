#pragma once
// Moving the board's origin.

#include "board_editor/ViewCommands.h"

class CCorvaneView;

class OriginCommands {
public:
    explicit OriginCommands(CCorvaneView& view) : m_view(view) {}

private:
    CCorvaneView& m_view;
};
