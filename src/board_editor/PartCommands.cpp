// The board view's commands on a selected part, its reference and value texts and its pads,

#include "board_editor/PartCommands.h"

#include "board_editor/BoardView.h"

namespace {

constexpr ViewCommandRow ROWS[] = {
    {0, "", nullptr},
};

} // namespace

std::span<const ViewCommandRow> PartCommandRows() {
    return std::span(ROWS).first(0);
}
