// Ending and cancelling the drag of a group.

#include "board_editor/ModeTable.h"

#include "board_editor/BoardView.h"

namespace {

constexpr ModeRow ROWS[] = {
    {0, nullptr, nullptr},
};

} // namespace

std::span<const ModeRow> GroupDragModes() {
    return std::span(ROWS).first(0);
}
