// Routing by click: ratlines into traces, stub traces, and ratlines to other pins.

#include "board_editor/ModeTable.h"

#include "board_editor/BoardView.h"

namespace {

constexpr ModeRow ROWS[] = {
    {0, nullptr, nullptr},
};

} // namespace

std::span<const ModeRow> RouteClickModes() {
    return std::span(ROWS).first(0);
}
