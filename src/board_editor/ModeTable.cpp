// Finding the row of a cursor mode across the topic tables, once per mode.

#include "board_editor/ModeTable.h"

#include "board_editor/CursorModes.h"

#include <array>

namespace {

using RowsOfTopic = std::span<const ModeRow> (*)();

constexpr std::array<RowsOfTopic, 4> TOPICS{&MoveDropModes, &RouteClickModes, &OutlineClickModes,
                                            &GroupDragModes};

/// Row pointers by mode, gathered on first use; the tables are constant.
std::array<const ModeRow*, CUR_NUM_MODES> GatherRows() {
    std::array<const ModeRow*, CUR_NUM_MODES> by_mode{};
    for (RowsOfTopic rows : TOPICS)
        for (const ModeRow& row : rows())
            if (row.mode >= 0 && row.mode < CUR_NUM_MODES && !by_mode[std::size_t(row.mode)])
                by_mode[std::size_t(row.mode)] = &row;
    return by_mode;
}

} // namespace

const ModeRow* FindModeRow(int mode) {
    static const std::array<const ModeRow*, CUR_NUM_MODES> BY_MODE = GatherRows();
    if (mode < 0 || mode >= CUR_NUM_MODES)
        return nullptr;
    return BY_MODE[std::size_t(mode)];
}
