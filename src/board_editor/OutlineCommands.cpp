// The board view's commands on outlines: copper areas and their cutouts, board outlines and

#include "board_editor/OutlineCommands.h"

#include "board_editor/BoardView.h"

namespace {

constexpr ViewCommandRow ROWS[] = {
    {0, "", nullptr},
};

} // namespace

std::span<const ViewCommandRow> OutlineCommandRows() {
    return std::span(ROWS).first(0);
}
