// Finding a board-view command by its id across the topic tables.

#include "board_editor/ViewCommands.h"

#include "board_editor/GroupCommands.h"

#include <array>

namespace {

using RowsOfTopic = std::span<const ViewCommandRow> (*)();

constexpr std::array<RowsOfTopic, 7> TOPICS{
    &PartCommandRows,   &TraceCommandRows,     &OutlineCommandRows, &TextCommandRows,
    &OriginCommandRows, &SelectionCommandRows, &GroupCommandRows};

} // namespace

const ViewCommandRow* FindViewCommand(int id) {
    for (RowsOfTopic rows : TOPICS)
        for (const ViewCommandRow& row : rows())
            if (row.id == id)
                return &row;
    return nullptr;
}
