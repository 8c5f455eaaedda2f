// Every dialog a board-view command opens is there in the running program: a hook left empty
// turns its command into one that silently does nothing.

#include "board_editor/BoardDialogs.h"
#include "support/QtTestApplication.h"

#include <gtest/gtest.h>

TEST(BoardDialogsTest, TheRealDialogsFillEveryHook) {
    TestApplication();
    const BoardDialogs d = BoardDialogs::Real(nullptr);
    const std::vector<std::pair<const char*, bool>> hooks{
        {"move_origin", bool(d.move_origin)},
        {"find_part", bool(d.find_part)},
        {"add_text", bool(d.add_text)},
        {"part_text", bool(d.part_text)},
        {"assign_net", bool(d.assign_net)},
        {"add_area", bool(d.add_area)},
        {"add_mask_cutout", bool(d.add_mask_cutout)},
        {"edit_corner", bool(d.edit_corner)},
        {"side_style", bool(d.side_style)},
        {"area_hatch", bool(d.area_hatch)},
        {"segment_width", bool(d.segment_width)},
        {"via_size", bool(d.via_size)},
        {"change_layer", bool(d.change_layer)},
        {"vertex_position", bool(d.vertex_position)},
        {"paste_group", bool(d.paste_group)},
        {"duplicate_footprint", bool(d.duplicate_footprint)},
        {"edit_net", bool(d.edit_net)},
    };
    for (const auto& [name, set] : hooks)
        EXPECT_TRUE(set) << name;
}
