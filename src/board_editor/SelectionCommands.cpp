// The board view's own commands of its context menus: showing all and the like.

#include "board_editor/SelectionCommands.h"

#include "board_editor/BoardView.h"

namespace {

constexpr ViewCommandRow ROWS[] = {
    {0, "", nullptr},
};

} // namespace

std::span<const ViewCommandRow> SelectionCommandRows() {
    return std::span(ROWS).first(0);
}
