// Completing and cancelling the moves of parts, texts, vertices, segments and corners.

#include "board_editor/ModeTable.h"

#include "board_editor/BoardView.h"

namespace {

constexpr ModeRow ROWS[] = {
    {0, nullptr, nullptr},
};

} // namespace

std::span<const ModeRow> MoveDropModes() {
    return std::span(ROWS).first(0);
}
