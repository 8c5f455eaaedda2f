// Moving the board's origin.

#include "board_editor/OriginCommands.h"

#include "board_editor/BoardView.h"

namespace {

constexpr ViewCommandRow ROWS[] = {
    {0, "", nullptr},
};

} // namespace

std::span<const ViewCommandRow> OriginCommandRows() {
    return std::span(ROWS).first(0);
}
