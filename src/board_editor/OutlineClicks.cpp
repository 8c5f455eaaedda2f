// Drawing board outlines, copper areas, area cutouts and solder-mask cutouts corner by corner.

#include "board_editor/ModeTable.h"

#include "board_editor/BoardView.h"

namespace {

constexpr ModeRow ROWS[] = {
    {0, nullptr, nullptr},
};

} // namespace

std::span<const ModeRow> OutlineClickModes() {
    return std::span(ROWS).first(0);
}
