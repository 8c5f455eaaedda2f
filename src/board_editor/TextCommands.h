#pragma once
// The board view's commands on free board texts: adding, editing, moving and deleting.

#include "board_editor/ViewCommands.h"

class CCorvaneView;

class TextCommands {
public:
    explicit TextCommands(CCorvaneView& view) : m_view(view) {}

private:
    CCorvaneView& m_view;
};
