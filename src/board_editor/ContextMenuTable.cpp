// The pop-ups of the board's context menu by cursor mode, and the items each selection greys.

#include "board_editor/ContextMenuTable.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/CursorModes.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace {

#define ITEM(id, text)                                                                             \
    ContextMenuItem {                                                                              \
        id, QT_TRANSLATE_NOOP("BoardCommands", text)                                               \
    }

constexpr std::array NONE_ITEMS{
    ITEM(ID_NONE_ADD_PART, "Add Part"),
    ITEM(ID_NONE_ADD_TEXT, "Add Text"),
    ITEM(ID_NONE_ADD_COPPER_AREA, "Add Copper Area"),
    ITEM(ID_NONE_ADD_BOARD_OUTLINE, "Add Board Outline"),
    ITEM(ID_NONE_VIEW_ALL, "View All"),
    ITEM(ID_NONE_FOOTPRINT_EDITOR, "Footprint Editor"),
};
constexpr std::array SM_CORNER_ITEMS{
    ITEM(ID_SM_CORNER_MOVE, "Move"),
    ITEM(ID_SM_CORNER_SET_POSITION, "Set Position"),
    ITEM(ID_SM_CORNER_DELETE_CORNER, "Delete Corner"),
    ITEM(ID_SM_CORNER_DELETE_CUTOUT, "Delete Cutout"),
};
constexpr std::array SM_SIDE_ITEMS{
    ITEM(ID_SM_SIDE_DELETE_CUTOUT, "Delete Cutout"),
    ITEM(ID_SM_SIDE_INSERT_CORNER, "Insert Corner"),
    ITEM(ID_SM_SIDE_HATCH_STYLE, "Hatch style"),
};
constexpr std::array BOARD_CORNER_ITEMS{
    ITEM(ID_BOARD_CORNER_MOVE, "Move"),
    ITEM(ID_BOARD_CORNER_SET_POSITION, "Set Position"),
    ITEM(ID_BOARD_CORNER_DELETE_CORNER, "Delete Corner"),
    ITEM(ID_BOARD_CORNER_DELETE_OUTLINE, "Delete Outline"),
};
constexpr std::array BOARD_SIDE_ITEMS{
    ITEM(ID_BOARD_SIDE_DELETE_OUTLINE, "Delete Outline"),
    ITEM(ID_BOARD_SIDE_INSERT_CORNER, "Insert Corner"),
    ITEM(ID_BOARD_SIDE_CONVERT_TO_STRAIGHT, "Convert to Straight"),
    ITEM(ID_BOARD_SIDE_CONVERT_TO_ARCCW, "Convert to Arc(cw)"),
    ITEM(ID_BOARD_SIDE_CONVERT_TO_ARCCCW, "Convert to Arc(ccw)"),
};
constexpr std::array PART_ITEMS{
    ITEM(ID_PART_MOVE, "Move"),
    ITEM(ID_PART_CHANGE_SIDE, "Change Side"),
    ITEM(ID_PART_ROTATE_CW, "Rotate CW"),
    ITEM(ID_PART_ROTATE_CCW, "Rotate CCW"),
    ITEM(ID_PART_GLUE, "Glue"),
    ITEM(ID_PART_UNGLUE, "Unglue"),
    ITEM(ID_PART_OPTIMIZE_RATLINES, "Optimize Ratlines"),
    ITEM(ID_PART_EDIT_FOOTPRINT, "Edit Footprint"),
    ITEM(ID_PART_SET_REF_SIZE_AND_VISIBLITY, "Set Ref Size and Visiblity"),
    ITEM(ID_PART_SET_VALUE_SIZE_AND_VISIBILITY, "Set Value Size and Visibility"),
    ITEM(ID_PART_DELETE, "Delete"),
};
constexpr std::array REF_TEXT_ITEMS{
    ITEM(ID_REF_TEXT_EDIT_PROPERTIES, "Edit properties"),
    ITEM(ID_REF_TEXT_ROTATE_CW, "Rotate CW"),
    ITEM(ID_REF_TEXT_ROTATE_CCW, "Rotate CCW"),
    ITEM(ID_REF_TEXT_MOVE, "Move"),
    ITEM(ID_REF_TEXT_SHOW_PART, "Show Part"),
};
constexpr std::array VALUE_ITEMS{
    ITEM(ID_VALUE_EDIT_PROPERTIES, "Edit properties"),
    ITEM(ID_VALUE_ROTATE_CW, "Rotate CW"),
    ITEM(ID_VALUE_ROTATE_CCW, "Rotate CCW"),
    ITEM(ID_VALUE_MOVE, "Move"),
    ITEM(ID_VALUE_SHOW_PART, "Show Part"),
};
constexpr std::array PAD_ITEMS{
    ITEM(ID_PAD_ATTACH_TO_NET, "Attach to Net"),
    ITEM(ID_PAD_DETACH_FROM_NET, "Detach from Net"),
    ITEM(ID_PAD_OPTIMIZE_RATLINES, "Optimize Ratlines"),
    ITEM(ID_PAD_START_STUB_TRACE, "Start Stub Trace"),
    ITEM(ID_PAD_CONNECT_TO_PIN, "Connect to Pin"),
};
constexpr std::array SEGMENT_ITEMS{
    ITEM(ID_SEGMENT_MOVE, "Move"),
    ITEM(ID_SEGMENT_SET_WIDTH, "Set Width"),
    ITEM(ID_SEGMENT_CHANGE_LAYER, "Change Layer"),
    ITEM(ID_SEGMENT_ADD_VERTEX, "Add Vertex"),
    ITEM(ID_SEGMENT_UNROUTE_SEGMENT, "Unroute Segment"),
    ITEM(ID_SEGMENT_UNROUTE_TRACE, "Unroute Trace"),
    ITEM(ID_SEGMENT_DELETE_SEGMENT, "Delete Segment"),
    ITEM(ID_SEGMENT_DELETE_CONNECTION, "Delete Connection"),
};
constexpr std::array RATLINE_ITEMS{
    ITEM(ID_RATLINE_ROUTE, "Route"),
    ITEM(ID_RATLINE_COMPLETE, "Complete"),
    ITEM(ID_RATLINE_LOCK_CONNECTION, "Lock Connection"),
    ITEM(ID_RATLINE_UNLOCK_CONNECTION, "Unlock Connection"),
    ITEM(ID_RATLINE_OPTIMIZE_NET, "Optimize Net"),
    ITEM(ID_RATLINE_SET_WIDTH, "Set Width"),
    ITEM(ID_RATLINE_CHANGE_PIN, "Change Pin"),
    ITEM(ID_RATLINE_DELETE_CONNECTION, "Delete Connection"),
};
constexpr std::array VERTEX_ITEMS{
    ITEM(ID_VERTEX_MOVE, "Move"),
    ITEM(ID_VERTEX_SET_POSITION, "Set Position"),
    ITEM(ID_VERTEX_SET_VIA_SIZE, "Set Via Size"),
    ITEM(ID_VERTEX_CONNECT_TO_PIN, "Connect To Pin"),
    ITEM(ID_VERTEX_DELETE_VERTEX, "Delete Vertex"),
    ITEM(ID_VERTEX_UNROUTE_TRACE, "Unroute Trace"),
};
constexpr std::array END_VERTEX_ITEMS{
    ITEM(ID_END_VERTEX_MOVE, "Move"),
    ITEM(ID_END_VERTEX_ADD_VIA, "Add Via"),
    ITEM(ID_END_VERTEX_REMOVE_VIA, "Remove Via"),
    ITEM(ID_END_VERTEX_SET_POSITION, "Set Position"),
    ITEM(ID_END_VERTEX_SET_VIA_SIZE, "Set Via Size"),
    ITEM(ID_END_VERTEX_ADD_SEGMENTS, "Add Segments"),
    ITEM(ID_END_VERTEX_CONNECT_TO_PIN, "Connect to Pin"),
    ITEM(ID_END_VERTEX_DELETE, "Delete"),
};
constexpr std::array CONNECT_ITEMS{
    ITEM(ID_CONNECT_SET_WIDTH, "Set Width"),
    ITEM(ID_CONNECT_CHANGE_LAYER, "Change layer"),
    ITEM(ID_CONNECT_UNROUTE_TRACE, "Unroute trace"),
    ITEM(ID_CONNECT_DELETE_TRACE, "Delete trace"),
};
constexpr std::array NET_ITEMS{
    ITEM(ID_NET_SET_WIDTH, "Set Width"),
    ITEM(ID_NET_CHANGE_LAYER, "Change Layer"),
    ITEM(ID_NET_EDIT_NET, "Edit Net"),
};
constexpr std::array TEXT_ITEMS{
    ITEM(ID_TEXT_EDIT_PROPERTIES, "Edit Properties"),
    ITEM(ID_TEXT_MOVE, "Move"),
    ITEM(ID_TEXT_DELETE, "Delete"),
};
constexpr std::array AREA_CORNER_ITEMS{
    ITEM(ID_AREA_CORNER_ADD_SIMILAR_AREA, "Add Similar Area"),
    ITEM(ID_AREA_CORNER_ADD_AREA_CUTOUT, "Add Area Cutout"),
    ITEM(ID_AREA_CORNER_MOVE_CORNER, "Move Corner"),
    ITEM(ID_AREA_CORNER_SET_CORNER_POSITION, "Set Corner Position"),
    ITEM(ID_AREA_CORNER_DELETE_CORNER, "Delete Corner"),
    ITEM(ID_AREA_CORNER_DELETE_CUTOUT, "Delete Cutout"),
    ITEM(ID_AREA_CORNER_DELETE_AREA, "Delete Area"),
    ITEM(ID_AREA_CORNER_EDIT_AREA_PARAMS, "Edit Area Params"),
};
constexpr std::array AREA_EDGE_ITEMS{
    ITEM(ID_AREA_EDGE_ADD_SIMILAR_AREA, "Add Similar Area"),
    ITEM(ID_AREA_EDGE_ADD_AREA_CUTOUT, "Add Area Cutout"),
    ITEM(ID_AREA_EDGE_DELETE_CUTOUT, "Delete Cutout"),
    ITEM(ID_AREA_EDGE_DELETE_AREA, "Delete Area"),
    ITEM(ID_AREA_EDGE_INSERT_CORNER, "Insert Corner"),
    ITEM(ID_AREA_EDGE_SET_SIDE_STYLE, "Set Side Style"),
    ITEM(ID_AREA_EDGE_EDIT_AREA_PARAMS, "Edit Area Params"),
    ITEM(ID_AREA_EDGE_APPLY_CLEARANCES, "Apply Clearances"),
};
constexpr std::array GROUP_ITEMS{
    ITEM(ID_GROUP_MOVE, "Move"),     ITEM(ID_GROUP_ROTATE_CW, "Rotate CW"),
    ITEM(ID_GROUP_COPY, "Copy"),     ITEM(ID_GROUP_CUT, "Cut"),
    ITEM(ID_GROUP_DELETE, "Delete"), ITEM(ID_GROUP_SAVE_TO_FILE, "Save to file..."),
};

#undef ITEM
#define POPUP(mode, name, items)                                                                   \
    ContextPopup {                                                                                 \
        mode, QT_TRANSLATE_NOOP("BoardCommands", name), items                                      \
    }

const std::array POPUPS{
    POPUP(CUR_NONE_SELECTED, "None", NONE_ITEMS),
    POPUP(CUR_SMCUTOUT_CORNER_SELECTED, "SM Corner", SM_CORNER_ITEMS),
    POPUP(CUR_SMCUTOUT_SIDE_SELECTED, "SM Side", SM_SIDE_ITEMS),
    POPUP(CUR_BOARD_CORNER_SELECTED, "Board Corner", BOARD_CORNER_ITEMS),
    POPUP(CUR_BOARD_SIDE_SELECTED, "Board Side", BOARD_SIDE_ITEMS),
    POPUP(CUR_PART_SELECTED, "Part", PART_ITEMS),
    POPUP(CUR_REF_SELECTED, "Ref. Text", REF_TEXT_ITEMS),
    POPUP(CUR_VALUE_SELECTED, "Value", VALUE_ITEMS),
    POPUP(CUR_PAD_SELECTED, "Pad", PAD_ITEMS),
    POPUP(CUR_SEG_SELECTED, "Segment", SEGMENT_ITEMS),
    POPUP(CUR_RAT_SELECTED, "Ratline", RATLINE_ITEMS),
    POPUP(CUR_VTX_SELECTED, "Vertex", VERTEX_ITEMS),
    POPUP(CUR_END_VTX_SELECTED, "End Vertex", END_VERTEX_ITEMS),
    POPUP(CUR_CONNECT_SELECTED, "Connect", CONNECT_ITEMS),
    POPUP(CUR_NET_SELECTED, "Net", NET_ITEMS),
    POPUP(CUR_TEXT_SELECTED, "Text", TEXT_ITEMS),
    POPUP(CUR_AREA_CORNER_SELECTED, "Area Corner", AREA_CORNER_ITEMS),
    POPUP(CUR_AREA_SIDE_SELECTED, "Area Edge", AREA_EDGE_ITEMS),
    POPUP(CUR_GROUP_SELECTED, "Group", GROUP_ITEMS),
};

#undef POPUP

/// The Unroute Trace items of the Segment and Vertex pop-ups go on a stub that ends freely:
/// its free end is neither a tee nor a forced via.
bool PlainStub(const SelectionFacts& f) {
    return f.stub && !f.stub_end_forced_via_or_tee;
}

std::vector<int> SideItems(const SelectionFacts& f) {
    switch (f.side_style) {
    case SideStyle::ARC_CW:
        return {ID_BOARD_SIDE_CONVERT_TO_ARCCW, ID_BOARD_SIDE_INSERT_CORNER};
    case SideStyle::ARC_CCW:
        return {ID_BOARD_SIDE_CONVERT_TO_ARCCCW, ID_BOARD_SIDE_INSERT_CORNER};
    case SideStyle::STRAIGHT:
        break;
    }
    if (f.side_axis_aligned)
        return {ID_BOARD_SIDE_CONVERT_TO_STRAIGHT, ID_BOARD_SIDE_CONVERT_TO_ARCCW,
                ID_BOARD_SIDE_CONVERT_TO_ARCCCW};
    return {ID_BOARD_SIDE_CONVERT_TO_STRAIGHT};
}

std::vector<int> SegmentItems(const SelectionFacts& f) {
    std::vector<int> greyed;
    if (!f.can_move_segment)
        greyed.push_back(ID_SEGMENT_MOVE);
    if (PlainStub(f)) {
        greyed.push_back(ID_SEGMENT_UNROUTE_TRACE);
        if (f.last_segment)
            greyed.push_back(ID_SEGMENT_UNROUTE_SEGMENT);
    }
    if (!(f.stub && f.last_segment))
        greyed.push_back(ID_SEGMENT_DELETE_SEGMENT);
    return greyed;
}

std::vector<int> RatlineItems(const SelectionFacts& f) {
    std::vector<int> greyed{f.connection_locked ? ID_RATLINE_LOCK_CONNECTION
                                                : ID_RATLINE_UNLOCK_CONNECTION};
    if (f.single_segment || (!f.first_segment && !f.last_segment))
        greyed.push_back(ID_RATLINE_CHANGE_PIN);
    return greyed;
}

} // namespace

const ContextPopup* ContextPopupOfMode(int mode) {
    const auto it = std::ranges::find(POPUPS, mode, &ContextPopup::mode);
    return it == POPUPS.end() ? nullptr : &*it;
}

std::vector<int> GreyedContextItems(int mode, const SelectionFacts& f) {
    switch (mode) {
    case CUR_NONE_SELECTED:
        if (!f.add_part_dialog)
            return {ID_NONE_ADD_PART};
        return {};
    case CUR_SMCUTOUT_CORNER_SELECTED:
        if (f.contour_corners < 4)
            return {ID_SM_CORNER_DELETE_CORNER};
        return {};
    case CUR_BOARD_CORNER_SELECTED:
        if (f.contour_corners < 4)
            return {ID_BOARD_CORNER_DELETE_CORNER};
        return {};
    case CUR_BOARD_SIDE_SELECTED:
        return SideItems(f);
    case CUR_PART_SELECTED:
        return {f.part_glued ? ID_PART_GLUE : ID_PART_UNGLUE};
    case CUR_PAD_SELECTED:
        return {f.pin_has_net ? ID_PAD_ATTACH_TO_NET : ID_PAD_DETACH_FROM_NET};
    case CUR_SEG_SELECTED:
        return SegmentItems(f);
    case CUR_RAT_SELECTED:
        return RatlineItems(f);
    case CUR_VTX_SELECTED: {
        std::vector<int> greyed;
        if (!f.vertex_has_via)
            greyed.push_back(ID_VERTEX_SET_VIA_SIZE);
        if (PlainStub(f))
            greyed.push_back(ID_VERTEX_UNROUTE_TRACE);
        return greyed;
    }
    case CUR_END_VTX_SELECTED:
        if (f.vertex_has_via)
            return {ID_END_VERTEX_ADD_VIA};
        return {ID_END_VERTEX_SET_VIA_SIZE, ID_END_VERTEX_REMOVE_VIA};
    case CUR_CONNECT_SELECTED:
        if (f.connection_stub)
            return {ID_CONNECT_UNROUTE_TRACE};
        return {};
    case CUR_AREA_CORNER_SELECTED:
        return {f.on_outer_contour ? ID_AREA_CORNER_DELETE_CUTOUT : ID_AREA_CORNER_ADD_AREA_CUTOUT};
    case CUR_AREA_SIDE_SELECTED:
        return {ID_AREA_EDGE_APPLY_CLEARANCES,
                f.on_outer_contour ? ID_AREA_EDGE_DELETE_CUTOUT : ID_AREA_EDGE_ADD_AREA_CUTOUT};
    default:
        return {};
    }
}
