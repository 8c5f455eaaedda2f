// The pop-ups of the board's context menu by cursor mode, and the items each selection greys.

#include "board_editor/ContextMenuTable.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/CursorModes.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace {

// QT_TRANSLATE_NOOP only marks a text for translation and leaves the literal as it is, which lets
// these tables be constexpr. The translation has to be looked up when the text is shown, under the
// same "BoardCommands" context.
constexpr std::array NONE_ITEMS{
    ContextMenuItem{ID_NONE_ADD_PART, QT_TRANSLATE_NOOP("BoardCommands", "Add Part")},
    ContextMenuItem{ID_NONE_ADD_TEXT, QT_TRANSLATE_NOOP("BoardCommands", "Add Text")},
    ContextMenuItem{ID_NONE_ADD_COPPER_AREA, QT_TRANSLATE_NOOP("BoardCommands", "Add Copper Area")},
    ContextMenuItem{ID_NONE_ADD_BOARD_OUTLINE,
                    QT_TRANSLATE_NOOP("BoardCommands", "Add Board Outline")},
    ContextMenuItem{ID_NONE_VIEW_ALL, QT_TRANSLATE_NOOP("BoardCommands", "View All")},
    ContextMenuItem{ID_NONE_FOOTPRINT_EDITOR,
                    QT_TRANSLATE_NOOP("BoardCommands", "Footprint Editor")},
};
// Delete Corner is greyed on a contour of three corners, while Delete Cutout stays available to
// remove the whole shape.
constexpr std::array SM_CORNER_ITEMS{
    ContextMenuItem{ID_SM_CORNER_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move")},
    ContextMenuItem{ID_SM_CORNER_SET_POSITION, QT_TRANSLATE_NOOP("BoardCommands", "Set Position")},
    ContextMenuItem{ID_SM_CORNER_DELETE_CORNER,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Corner")},
    ContextMenuItem{ID_SM_CORNER_DELETE_CUTOUT,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Cutout")},
};
// GreyedContextItems has no case for this pop-up, so all its items stay enabled.
constexpr std::array SM_SIDE_ITEMS{
    ContextMenuItem{ID_SM_SIDE_DELETE_CUTOUT, QT_TRANSLATE_NOOP("BoardCommands", "Delete Cutout")},
    ContextMenuItem{ID_SM_SIDE_INSERT_CORNER, QT_TRANSLATE_NOOP("BoardCommands", "Insert Corner")},
    ContextMenuItem{ID_SM_SIDE_HATCH_STYLE, QT_TRANSLATE_NOOP("BoardCommands", "Hatch style")},
};
// Follows the same corner rule as the cutout pop-up, but with command ids of its own.
constexpr std::array BOARD_CORNER_ITEMS{
    ContextMenuItem{ID_BOARD_CORNER_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move")},
    ContextMenuItem{ID_BOARD_CORNER_SET_POSITION,
                    QT_TRANSLATE_NOOP("BoardCommands", "Set Position")},
    ContextMenuItem{ID_BOARD_CORNER_DELETE_CORNER,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Corner")},
    ContextMenuItem{ID_BOARD_CORNER_DELETE_OUTLINE,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Outline")},
};
// SideItems greys the conversions and Insert Corner by the shape of the side. Delete Outline is
// never greyed.
constexpr std::array BOARD_SIDE_ITEMS{
    ContextMenuItem{ID_BOARD_SIDE_DELETE_OUTLINE,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Outline")},
    ContextMenuItem{ID_BOARD_SIDE_INSERT_CORNER,
                    QT_TRANSLATE_NOOP("BoardCommands", "Insert Corner")},
    ContextMenuItem{ID_BOARD_SIDE_CONVERT_TO_STRAIGHT,
                    QT_TRANSLATE_NOOP("BoardCommands", "Convert to Straight")},
    ContextMenuItem{ID_BOARD_SIDE_CONVERT_TO_ARCCW,
                    QT_TRANSLATE_NOOP("BoardCommands", "Convert to Arc(cw)")},
    ContextMenuItem{ID_BOARD_SIDE_CONVERT_TO_ARCCCW,
                    QT_TRANSLATE_NOOP("BoardCommands", "Convert to Arc(ccw)")},
};
// Glue and Unglue are both listed, and the state of the part greys the one that would change
// nothing.
constexpr std::array PART_ITEMS{
    ContextMenuItem{ID_PART_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move")},
    ContextMenuItem{ID_PART_CHANGE_SIDE, QT_TRANSLATE_NOOP("BoardCommands", "Change Side")},
    ContextMenuItem{ID_PART_ROTATE_CW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CW")},
    ContextMenuItem{ID_PART_ROTATE_CCW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CCW")},
    ContextMenuItem{ID_PART_GLUE, QT_TRANSLATE_NOOP("BoardCommands", "Glue")},
    ContextMenuItem{ID_PART_UNGLUE, QT_TRANSLATE_NOOP("BoardCommands", "Unglue")},
    ContextMenuItem{ID_PART_OPTIMIZE_RATLINES,
                    QT_TRANSLATE_NOOP("BoardCommands", "Optimize Ratlines")},
    ContextMenuItem{ID_PART_EDIT_FOOTPRINT, QT_TRANSLATE_NOOP("BoardCommands", "Edit Footprint")},
    ContextMenuItem{ID_PART_SET_REF_SIZE_AND_VISIBLITY,
                    QT_TRANSLATE_NOOP("BoardCommands", "Set Ref Size and Visiblity")},
    ContextMenuItem{ID_PART_SET_VALUE_SIZE_AND_VISIBILITY,
                    QT_TRANSLATE_NOOP("BoardCommands", "Set Value Size and Visibility")},
    ContextMenuItem{ID_PART_DELETE, QT_TRANSLATE_NOOP("BoardCommands", "Delete")},
};
// Has the same labels as the value pop-up but separate ids, so a command tells by its id alone
// which text it is for.
constexpr std::array REF_TEXT_ITEMS{
    ContextMenuItem{ID_REF_TEXT_EDIT_PROPERTIES,
                    QT_TRANSLATE_NOOP("BoardCommands", "Edit properties")},
    ContextMenuItem{ID_REF_TEXT_ROTATE_CW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CW")},
    ContextMenuItem{ID_REF_TEXT_ROTATE_CCW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CCW")},
    ContextMenuItem{ID_REF_TEXT_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move")},
    ContextMenuItem{ID_REF_TEXT_SHOW_PART, QT_TRANSLATE_NOOP("BoardCommands", "Show Part")},
};
constexpr std::array VALUE_ITEMS{
    ContextMenuItem{ID_VALUE_EDIT_PROPERTIES,
                    QT_TRANSLATE_NOOP("BoardCommands", "Edit properties")},
    ContextMenuItem{ID_VALUE_ROTATE_CW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CW")},
    ContextMenuItem{ID_VALUE_ROTATE_CCW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CCW")},
    ContextMenuItem{ID_VALUE_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move")},
    ContextMenuItem{ID_VALUE_SHOW_PART, QT_TRANSLATE_NOOP("BoardCommands", "Show Part")},
};
// Attach and Detach exclude each other: one is greyed according to whether the pin has a net. The
// other items stay enabled in either case.
constexpr std::array PAD_ITEMS{
    ContextMenuItem{ID_PAD_ATTACH_TO_NET, QT_TRANSLATE_NOOP("BoardCommands", "Attach to Net")},
    ContextMenuItem{ID_PAD_DETACH_FROM_NET, QT_TRANSLATE_NOOP("BoardCommands", "Detach from Net")},
    ContextMenuItem{ID_PAD_OPTIMIZE_RATLINES,
                    QT_TRANSLATE_NOOP("BoardCommands", "Optimize Ratlines")},
    ContextMenuItem{ID_PAD_START_STUB_TRACE,
                    QT_TRANSLATE_NOOP("BoardCommands", "Start Stub Trace")},
    ContextMenuItem{ID_PAD_CONNECT_TO_PIN, QT_TRANSLATE_NOOP("BoardCommands", "Connect to Pin")},
};
// SegmentItems decides on Move, the two Unroute items and Delete Segment. Set Width, Change Layer,
// Add Vertex and Delete Connection are always offered.
constexpr std::array SEGMENT_ITEMS{
    ContextMenuItem{ID_SEGMENT_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move")},
    ContextMenuItem{ID_SEGMENT_SET_WIDTH, QT_TRANSLATE_NOOP("BoardCommands", "Set Width")},
    ContextMenuItem{ID_SEGMENT_CHANGE_LAYER, QT_TRANSLATE_NOOP("BoardCommands", "Change Layer")},
    ContextMenuItem{ID_SEGMENT_ADD_VERTEX, QT_TRANSLATE_NOOP("BoardCommands", "Add Vertex")},
    ContextMenuItem{ID_SEGMENT_UNROUTE_SEGMENT,
                    QT_TRANSLATE_NOOP("BoardCommands", "Unroute Segment")},
    ContextMenuItem{ID_SEGMENT_UNROUTE_TRACE, QT_TRANSLATE_NOOP("BoardCommands", "Unroute Trace")},
    ContextMenuItem{ID_SEGMENT_DELETE_SEGMENT,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Segment")},
    ContextMenuItem{ID_SEGMENT_DELETE_CONNECTION,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Connection")},
};
// Of Lock and Unlock one is always greyed. Change Pin depends on where the ratline lies in its
// connection.
constexpr std::array RATLINE_ITEMS{
    ContextMenuItem{ID_RATLINE_ROUTE, QT_TRANSLATE_NOOP("BoardCommands", "Route")},
    ContextMenuItem{ID_RATLINE_COMPLETE, QT_TRANSLATE_NOOP("BoardCommands", "Complete")},
    ContextMenuItem{ID_RATLINE_LOCK_CONNECTION,
                    QT_TRANSLATE_NOOP("BoardCommands", "Lock Connection")},
    ContextMenuItem{ID_RATLINE_UNLOCK_CONNECTION,
                    QT_TRANSLATE_NOOP("BoardCommands", "Unlock Connection")},
    ContextMenuItem{ID_RATLINE_OPTIMIZE_NET, QT_TRANSLATE_NOOP("BoardCommands", "Optimize Net")},
    ContextMenuItem{ID_RATLINE_SET_WIDTH, QT_TRANSLATE_NOOP("BoardCommands", "Set Width")},
    ContextMenuItem{ID_RATLINE_CHANGE_PIN, QT_TRANSLATE_NOOP("BoardCommands", "Change Pin")},
    ContextMenuItem{ID_RATLINE_DELETE_CONNECTION,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Connection")},
};
// Set Via Size needs a via at the vertex, and Unroute Trace is greyed on a plain stub. Connect To
// Pin leads to a branch from this vertex.
constexpr std::array VERTEX_ITEMS{
    ContextMenuItem{ID_VERTEX_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move")},
    ContextMenuItem{ID_VERTEX_SET_POSITION, QT_TRANSLATE_NOOP("BoardCommands", "Set Position")},
    ContextMenuItem{ID_VERTEX_SET_VIA_SIZE, QT_TRANSLATE_NOOP("BoardCommands", "Set Via Size")},
    ContextMenuItem{ID_VERTEX_CONNECT_TO_PIN, QT_TRANSLATE_NOOP("BoardCommands", "Connect To Pin")},
    ContextMenuItem{ID_VERTEX_DELETE_VERTEX, QT_TRANSLATE_NOOP("BoardCommands", "Delete Vertex")},
    ContextMenuItem{ID_VERTEX_UNROUTE_TRACE, QT_TRANSLATE_NOOP("BoardCommands", "Unroute Trace")},
};
// Add Via stands against Remove Via and Set Via Size: whether the vertex has a via decides which
// side is greyed.
constexpr std::array END_VERTEX_ITEMS{
    ContextMenuItem{ID_END_VERTEX_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move")},
    ContextMenuItem{ID_END_VERTEX_ADD_VIA, QT_TRANSLATE_NOOP("BoardCommands", "Add Via")},
    ContextMenuItem{ID_END_VERTEX_REMOVE_VIA, QT_TRANSLATE_NOOP("BoardCommands", "Remove Via")},
    ContextMenuItem{ID_END_VERTEX_SET_POSITION, QT_TRANSLATE_NOOP("BoardCommands", "Set Position")},
    ContextMenuItem{ID_END_VERTEX_SET_VIA_SIZE, QT_TRANSLATE_NOOP("BoardCommands", "Set Via Size")},
    ContextMenuItem{ID_END_VERTEX_ADD_SEGMENTS, QT_TRANSLATE_NOOP("BoardCommands", "Add Segments")},
    ContextMenuItem{ID_END_VERTEX_CONNECT_TO_PIN,
                    QT_TRANSLATE_NOOP("BoardCommands", "Connect to Pin")},
    ContextMenuItem{ID_END_VERTEX_DELETE, QT_TRANSLATE_NOOP("BoardCommands", "Delete")},
};
// Only Unroute trace is ever greyed here, for a stub.
constexpr std::array CONNECT_ITEMS{
    ContextMenuItem{ID_CONNECT_SET_WIDTH, QT_TRANSLATE_NOOP("BoardCommands", "Set Width")},
    ContextMenuItem{ID_CONNECT_CHANGE_LAYER, QT_TRANSLATE_NOOP("BoardCommands", "Change layer")},
    ContextMenuItem{ID_CONNECT_UNROUTE_TRACE, QT_TRANSLATE_NOOP("BoardCommands", "Unroute trace")},
    ContextMenuItem{ID_CONNECT_DELETE_TRACE, QT_TRANSLATE_NOOP("BoardCommands", "Delete trace")},
};
constexpr std::array NET_ITEMS{
    ContextMenuItem{ID_NET_SET_WIDTH, QT_TRANSLATE_NOOP("BoardCommands", "Set Width")},
    ContextMenuItem{ID_NET_CHANGE_LAYER, QT_TRANSLATE_NOOP("BoardCommands", "Change Layer")},
    ContextMenuItem{ID_NET_EDIT_NET, QT_TRANSLATE_NOOP("BoardCommands", "Edit Net")},
};
constexpr std::array TEXT_ITEMS{
    ContextMenuItem{ID_TEXT_EDIT_PROPERTIES, QT_TRANSLATE_NOOP("BoardCommands", "Edit Properties")},
    ContextMenuItem{ID_TEXT_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move")},
    ContextMenuItem{ID_TEXT_DELETE, QT_TRANSLATE_NOOP("BoardCommands", "Delete")},
};
// Add Area Cutout and Delete Cutout exclude each other, according to the contour the corner is on.
// There is no minimum corner count for Delete Corner here, unlike in the board and cutout pop-ups.
constexpr std::array AREA_CORNER_ITEMS{
    ContextMenuItem{ID_AREA_CORNER_ADD_SIMILAR_AREA,
                    QT_TRANSLATE_NOOP("BoardCommands", "Add Similar Area")},
    ContextMenuItem{ID_AREA_CORNER_ADD_AREA_CUTOUT,
                    QT_TRANSLATE_NOOP("BoardCommands", "Add Area Cutout")},
    ContextMenuItem{ID_AREA_CORNER_MOVE_CORNER, QT_TRANSLATE_NOOP("BoardCommands", "Move Corner")},
    ContextMenuItem{ID_AREA_CORNER_SET_CORNER_POSITION,
                    QT_TRANSLATE_NOOP("BoardCommands", "Set Corner Position")},
    ContextMenuItem{ID_AREA_CORNER_DELETE_CORNER,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Corner")},
    ContextMenuItem{ID_AREA_CORNER_DELETE_CUTOUT,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Cutout")},
    ContextMenuItem{ID_AREA_CORNER_DELETE_AREA, QT_TRANSLATE_NOOP("BoardCommands", "Delete Area")},
    ContextMenuItem{ID_AREA_CORNER_EDIT_AREA_PARAMS,
                    QT_TRANSLATE_NOOP("BoardCommands", "Edit Area Params")},
};
// Add Area Cutout and Delete Cutout follow the contour as for a corner. Apply Clearances is listed
// but greyed in every case.
constexpr std::array AREA_EDGE_ITEMS{
    ContextMenuItem{ID_AREA_EDGE_ADD_SIMILAR_AREA,
                    QT_TRANSLATE_NOOP("BoardCommands", "Add Similar Area")},
    ContextMenuItem{ID_AREA_EDGE_ADD_AREA_CUTOUT,
                    QT_TRANSLATE_NOOP("BoardCommands", "Add Area Cutout")},
    ContextMenuItem{ID_AREA_EDGE_DELETE_CUTOUT,
                    QT_TRANSLATE_NOOP("BoardCommands", "Delete Cutout")},
    ContextMenuItem{ID_AREA_EDGE_DELETE_AREA, QT_TRANSLATE_NOOP("BoardCommands", "Delete Area")},
    ContextMenuItem{ID_AREA_EDGE_INSERT_CORNER,
                    QT_TRANSLATE_NOOP("BoardCommands", "Insert Corner")},
    ContextMenuItem{ID_AREA_EDGE_SET_SIDE_STYLE,
                    QT_TRANSLATE_NOOP("BoardCommands", "Set Side Style")},
    ContextMenuItem{ID_AREA_EDGE_EDIT_AREA_PARAMS,
                    QT_TRANSLATE_NOOP("BoardCommands", "Edit Area Params")},
    ContextMenuItem{ID_AREA_EDGE_APPLY_CLEARANCES,
                    QT_TRANSLATE_NOOP("BoardCommands", "Apply Clearances")},
};
// No selection facts apply to a group, so nothing in this pop-up is greyed.
constexpr std::array GROUP_ITEMS{
    ContextMenuItem{ID_GROUP_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move")},
    ContextMenuItem{ID_GROUP_ROTATE_CW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CW")},
    ContextMenuItem{ID_GROUP_COPY, QT_TRANSLATE_NOOP("BoardCommands", "Copy")},
    ContextMenuItem{ID_GROUP_CUT, QT_TRANSLATE_NOOP("BoardCommands", "Cut")},
    ContextMenuItem{ID_GROUP_DELETE, QT_TRANSLATE_NOOP("BoardCommands", "Delete")},
    ContextMenuItem{ID_GROUP_SAVE_TO_FILE, QT_TRANSLATE_NOOP("BoardCommands", "Save to file...")},
};

// Ties each selection mode to its title and items. ContextPopupOfMode searches by mode and takes
// the first match, so a mode should appear once and the order of the rows does not matter. A new
// pop-up needs a row here, and a case in GreyedContextItems only if some of its items can be
// greyed.
const std::array POPUPS{
    ContextPopup{CUR_NONE_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "None"), NONE_ITEMS},
    ContextPopup{CUR_SMCUTOUT_CORNER_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "SM Corner"),
                 SM_CORNER_ITEMS},
    ContextPopup{CUR_SMCUTOUT_SIDE_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "SM Side"),
                 SM_SIDE_ITEMS},
    ContextPopup{CUR_BOARD_CORNER_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Board Corner"),
                 BOARD_CORNER_ITEMS},
    ContextPopup{CUR_BOARD_SIDE_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Board Side"),
                 BOARD_SIDE_ITEMS},
    ContextPopup{CUR_PART_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Part"), PART_ITEMS},
    ContextPopup{CUR_REF_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Ref. Text"), REF_TEXT_ITEMS},
    ContextPopup{CUR_VALUE_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Value"), VALUE_ITEMS},
    ContextPopup{CUR_PAD_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Pad"), PAD_ITEMS},
    ContextPopup{CUR_SEG_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Segment"), SEGMENT_ITEMS},
    ContextPopup{CUR_RAT_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Ratline"), RATLINE_ITEMS},
    ContextPopup{CUR_VTX_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Vertex"), VERTEX_ITEMS},
    ContextPopup{CUR_END_VTX_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "End Vertex"),
                 END_VERTEX_ITEMS},
    ContextPopup{CUR_CONNECT_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Connect"),
                 CONNECT_ITEMS},
    ContextPopup{CUR_NET_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Net"), NET_ITEMS},
    ContextPopup{CUR_TEXT_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Text"), TEXT_ITEMS},
    ContextPopup{CUR_AREA_CORNER_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Area Corner"),
                 AREA_CORNER_ITEMS},
    ContextPopup{CUR_AREA_SIDE_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Area Edge"),
                 AREA_EDGE_ITEMS},
    ContextPopup{CUR_GROUP_SELECTED, QT_TRANSLATE_NOOP("BoardCommands", "Group"), GROUP_ITEMS},
};

/// The Unroute Trace items of the Segment and Vertex pop-ups go on a stub that ends freely:
/// its free end is neither a tee nor a forced via.
bool PlainStub(const SelectionFacts& f) {
    // A trace that joins two pins is no stub and gives false, whatever the other fact says.
    return f.stub && !f.stub_end_forced_via_or_tee;
}

// Greys the conversion to the style the side already has, plus whatever does not fit that style.
// An arc also loses Insert Corner but can still become straight or turn the other way.
std::vector<int> SideItems(const SelectionFacts& f) {
    switch (f.side_style) {
    case SideStyle::ARC_CW:
        return {ID_BOARD_SIDE_CONVERT_TO_ARCCW, ID_BOARD_SIDE_INSERT_CORNER};
    case SideStyle::ARC_CCW:
        return {ID_BOARD_SIDE_CONVERT_TO_ARCCCW, ID_BOARD_SIDE_INSERT_CORNER};
    // Leaves the switch for the straight case below, where the direction of the side matters too.
    case SideStyle::STRAIGHT:
        break;
    }
    // A horizontal or vertical side cannot be made an arc, so all three conversions are greyed and
    // only Delete Outline and Insert Corner remain. A slanted side keeps both arc conversions.
    if (f.side_axis_aligned)
        return {ID_BOARD_SIDE_CONVERT_TO_STRAIGHT, ID_BOARD_SIDE_CONVERT_TO_ARCCW,
                ID_BOARD_SIDE_CONVERT_TO_ARCCCW};
    return {ID_BOARD_SIDE_CONVERT_TO_STRAIGHT};
}

// The rules add up. In a trace between two pins, a movable segment has only Delete Segment greyed.
// The last segment of a plain stub has both Unroute items greyed but can be deleted. A middle
// segment of that stub has Unroute Trace and Delete Segment greyed.
std::vector<int> SegmentItems(const SelectionFacts& f) {
    std::vector<int> greyed;
    if (!f.can_move_segment)
        greyed.push_back(ID_SEGMENT_MOVE);
    if (PlainStub(f)) {
        greyed.push_back(ID_SEGMENT_UNROUTE_TRACE);
        // Earlier segments of a plain stub can still be unrouted one by one; the last one cannot.
        if (f.last_segment)
            greyed.push_back(ID_SEGMENT_UNROUTE_SEGMENT);
    }
    // Deleting a single segment is offered only at the end of a stub. Anywhere else greys the
    // item, including the last segment of a trace that ends on a pin.
    if (!(f.stub && f.last_segment))
        greyed.push_back(ID_SEGMENT_DELETE_SEGMENT);
    return greyed;
}

std::vector<int> RatlineItems(const SelectionFacts& f) {
    // The list always begins with one of the two lock items, the one that matches the present
    // state.
    std::vector<int> greyed{f.connection_locked ? ID_RATLINE_LOCK_CONNECTION
                                                : ID_RATLINE_UNLOCK_CONNECTION};
    // Change Pin needs a ratline with a pin at just one end. A single segment touches both ends,
    // so it would not be clear which pin to move, and a ratline in the middle touches neither. In
    // a connection of three segments, 0 and 2 keep the item and 1 loses it.
    if (f.single_segment || (!f.first_segment && !f.last_segment))
        greyed.push_back(ID_RATLINE_CHANGE_PIN);
    return greyed;
}

} // namespace

// Gives null for a mode without a pop-up, so the caller must test the result. Otherwise the
// pointer leads into the constant table, stays valid for the whole run and must not be deleted.
const ContextPopup* ContextPopupOfMode(int mode) {
    const auto it = std::ranges::find(POPUPS, mode, &ContextPopup::mode);
    return it == POPUPS.end() ? nullptr : &*it;
}

// Returns the ids to grey, and an empty list means that everything is enabled. Each case reads
// only the facts that matter to its mode, so the other facts need not be meaningful for that
// selection.
std::vector<int> GreyedContextItems(int mode, const SelectionFacts& f) {
    switch (mode) {
    case CUR_NONE_SELECTED:
        // Tested first because it already covers Add Part. Without the add commands three items
        // are greyed; with them, a missing part dialog greys Add Part alone.
        if (!f.add_commands)
            return {ID_NONE_ADD_PART, ID_NONE_ADD_TEXT, ID_NONE_ADD_COPPER_AREA};
        if (!f.add_part_dialog)
            return {ID_NONE_ADD_PART};
        return {};
    case CUR_SMCUTOUT_CORNER_SELECTED:
        // A closed contour needs three corners. From four, deleting one leaves a triangle; from
        // three it would leave only two points, so the item is greyed.
        if (f.contour_corners < 4)
            return {ID_SM_CORNER_DELETE_CORNER};
        return {};
    case CUR_BOARD_CORNER_SELECTED:
        // The limit counts the corners of the selected contour: 3 greys the item and 4 leaves it
        // enabled.
        if (f.contour_corners < 4)
            return {ID_BOARD_CORNER_DELETE_CORNER};
        return {};
    case CUR_BOARD_SIDE_SELECTED:
        return SideItems(f);
    case CUR_PART_SELECTED:
        // The braces make a list holding this one id; they do not set a size for the vector.
        return {f.part_glued ? ID_PART_GLUE : ID_PART_UNGLUE};
    case CUR_PAD_SELECTED:
        // A pin already on a net has to be detached before it can be attached to another, so
        // Attach to Net is greyed for it.
        return {f.pin_has_net ? ID_PAD_ATTACH_TO_NET : ID_PAD_DETACH_FROM_NET};
    case CUR_SEG_SELECTED:
        return SegmentItems(f);
    case CUR_RAT_SELECTED:
        return RatlineItems(f);
    // The case has its own braces because greyed is initialised inside it, and a switch may not
    // jump past an initialised variable to a later label.
    case CUR_VTX_SELECTED: {
        std::vector<int> greyed;
        if (!f.vertex_has_via)
            greyed.push_back(ID_VERTEX_SET_VIA_SIZE);
        // Independent of the via test, so a plain stub's vertex without a via has both items
        // greyed.
        if (PlainStub(f))
            greyed.push_back(ID_VERTEX_UNROUTE_TRACE);
        return greyed;
    }
    case CUR_END_VTX_SELECTED:
        if (f.vertex_has_via)
            return {ID_END_VERTEX_ADD_VIA};
        // Without a via there is nothing to size or remove, so both items are greyed and Add Via
        // stays.
        return {ID_END_VERTEX_SET_VIA_SIZE, ID_END_VERTEX_REMOVE_VIA};
    case CUR_CONNECT_SELECTED:
        // Any stub greys the item, however it ends. The segment and vertex pop-ups are narrower
        // and use PlainStub, which lets stubs ending in a tee or forced via through.
        if (f.connection_stub)
            return {ID_CONNECT_UNROUTE_TRACE};
        return {};
    case CUR_AREA_CORNER_SELECTED:
        // On the outer contour there is no cutout to delete. On a cutout's own contour no further
        // cutout can be added.
        return {f.on_outer_contour ? ID_AREA_CORNER_DELETE_CUTOUT : ID_AREA_CORNER_ADD_AREA_CUTOUT};
    case CUR_AREA_SIDE_SELECTED:
        // Two items are always greyed: Apply Clearances whatever the facts, and one of the cutout
        // items by the contour.
        return {ID_AREA_EDGE_APPLY_CLEARANCES,
                f.on_outer_contour ? ID_AREA_EDGE_DELETE_CUTOUT : ID_AREA_EDGE_ADD_AREA_CUTOUT};
    // Covers the pop-ups whose items are always enabled, such as those for nets, texts and groups,
    // as well as modes that have no pop-up.
    default:
        return {};
    }
}
