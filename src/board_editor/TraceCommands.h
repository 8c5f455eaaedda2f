#pragma once
// The board view's commands on the traces of a net: segments, ratlines, vertices, end
// vertices, whole connections and nets, and the pad commands that start a trace.

#include "board_editor/ViewCommands.h"

class CCorvaneView;

class TraceCommands {
public:
    explicit TraceCommands(CCorvaneView& view) : m_view(view) {}

private:
    CCorvaneView& m_view;
};
