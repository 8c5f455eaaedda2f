// The board view's commands on free board texts: adding, editing, moving and deleting.

#include "board_editor/TextCommands.h"

#include "board_editor/BoardView.h"

namespace {

constexpr ViewCommandRow ROWS[] = {
    {0, "", nullptr},
};

} // namespace

std::span<const ViewCommandRow> TextCommandRows() {
    return std::span(ROWS).first(0);
}
