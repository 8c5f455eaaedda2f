// The board view's commands on the traces of a net: segments, ratlines, vertices, end

#include "board_editor/TraceCommands.h"

#include "board_editor/BoardView.h"

namespace {

constexpr ViewCommandRow ROWS[] = {
    {0, "", nullptr},
};

} // namespace

std::span<const ViewCommandRow> TraceCommandRows() {
    return std::span(ROWS).first(0);
}
