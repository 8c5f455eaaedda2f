// The function-key labels and the keys of every cursor mode.

#include "board_editor/FunctionKeys.h"

#include "board_editor/CursorModes.h"

#include <QtGlobal>

#include <vector>

namespace {

/// Two lines per code; every non-empty line begins with a blank.
constexpr std::array<FunctionKeyLabel, FK_NUM_CODES> LABELS{{
    {"", ""},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Move"), QT_TRANSLATE_NOOP("FunctionKeys", " Part")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Move"), QT_TRANSLATE_NOOP("FunctionKeys", " Ref Text")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Move"), QT_TRANSLATE_NOOP("FunctionKeys", " Value")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Rotate"), QT_TRANSLATE_NOOP("FunctionKeys", " Part CW")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Rotate"), QT_TRANSLATE_NOOP("FunctionKeys", " Part CCW")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Rotate"), QT_TRANSLATE_NOOP("FunctionKeys", " CW")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Rotate"), QT_TRANSLATE_NOOP("FunctionKeys", " CCW")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Rotate"), QT_TRANSLATE_NOOP("FunctionKeys", " CW")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Rotate"), QT_TRANSLATE_NOOP("FunctionKeys", " CCW")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Change"), QT_TRANSLATE_NOOP("FunctionKeys", " Side")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Route"), QT_TRANSLATE_NOOP("FunctionKeys", " Segment")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Unroute"), QT_TRANSLATE_NOOP("FunctionKeys", " Segment")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Reroute"), QT_TRANSLATE_NOOP("FunctionKeys", " Segment")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Complete"), QT_TRANSLATE_NOOP("FunctionKeys", " Segment")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Add"), QT_TRANSLATE_NOOP("FunctionKeys", " Part")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Add"), QT_TRANSLATE_NOOP("FunctionKeys", " Net")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Add"), QT_TRANSLATE_NOOP("FunctionKeys", " Text")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Add"), QT_TRANSLATE_NOOP("FunctionKeys", " Graphics")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Recalc."), QT_TRANSLATE_NOOP("FunctionKeys", " Ratlines")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Add"), QT_TRANSLATE_NOOP("FunctionKeys", " Area")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Part")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Vertex")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Move"), QT_TRANSLATE_NOOP("FunctionKeys", " Vertex")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Move"), QT_TRANSLATE_NOOP("FunctionKeys", " Corner")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Add"), QT_TRANSLATE_NOOP("FunctionKeys", " Corner")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Corner")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Connect"), QT_TRANSLATE_NOOP("FunctionKeys", " Pin")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Detach"), QT_TRANSLATE_NOOP("FunctionKeys", " Net")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Set"), QT_TRANSLATE_NOOP("FunctionKeys", " Net")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Connect")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Force"), QT_TRANSLATE_NOOP("FunctionKeys", " Via")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Set"), QT_TRANSLATE_NOOP("FunctionKeys", " Width")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Lock"), QT_TRANSLATE_NOOP("FunctionKeys", " Connect")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Unlock"), QT_TRANSLATE_NOOP("FunctionKeys", " Connect")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Move"), QT_TRANSLATE_NOOP("FunctionKeys", " Text")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Rotate"), QT_TRANSLATE_NOOP("FunctionKeys", " Text")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Text")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Straight"), QT_TRANSLATE_NOOP("FunctionKeys", " Line")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Arc"), QT_TRANSLATE_NOOP("FunctionKeys", " (CW)")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Arc"), QT_TRANSLATE_NOOP("FunctionKeys", " (CCW)")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Edit"), QT_TRANSLATE_NOOP("FunctionKeys", " Part")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Edit"), QT_TRANSLATE_NOOP("FunctionKeys", " Footprint")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Glue"), QT_TRANSLATE_NOOP("FunctionKeys", " Part")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Unglue"), QT_TRANSLATE_NOOP("FunctionKeys", " Part")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Undo"), ""},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Set"), QT_TRANSLATE_NOOP("FunctionKeys", " Size")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Set"), QT_TRANSLATE_NOOP("FunctionKeys", " Params")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Start"), QT_TRANSLATE_NOOP("FunctionKeys", " Stub")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Edit"), QT_TRANSLATE_NOOP("FunctionKeys", " Text")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Set"), QT_TRANSLATE_NOOP("FunctionKeys", " Position")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Outline")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Area")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Cutout")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Add"), QT_TRANSLATE_NOOP("FunctionKeys", " Segment")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Add"), QT_TRANSLATE_NOOP("FunctionKeys", " Via")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Via")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Segment")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Unroute"), QT_TRANSLATE_NOOP("FunctionKeys", " Trace")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Change"), QT_TRANSLATE_NOOP("FunctionKeys", " Pin")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Add"), QT_TRANSLATE_NOOP("FunctionKeys", " Cutout")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Change"), QT_TRANSLATE_NOOP("FunctionKeys", " Layer")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Edit"), QT_TRANSLATE_NOOP("FunctionKeys", " Net")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Move"), QT_TRANSLATE_NOOP("FunctionKeys", " Group")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Delete"), QT_TRANSLATE_NOOP("FunctionKeys", " Group")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Rotate"), QT_TRANSLATE_NOOP("FunctionKeys", " Group")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Set"), QT_TRANSLATE_NOOP("FunctionKeys", " Via Size")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Add"), QT_TRANSLATE_NOOP("FunctionKeys", " Vertex")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Set Side"), QT_TRANSLATE_NOOP("FunctionKeys", " Style")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Edit"), QT_TRANSLATE_NOOP("FunctionKeys", " Area")},
    {QT_TRANSLATE_NOOP("FunctionKeys", " Move"), QT_TRANSLATE_NOOP("FunctionKeys", " Segment")},
    {" ****", " ****"},
}};

using Condition = bool (*)(const FunctionKeyFacts&);

/// Key `key` (1 for F1) gets `code` in `mode` when the condition holds (none: always).
struct KeyRule {
    // A rule applies to exactly one mode; keys common to several modes get one rule for each,
    // added in a loop.
    int mode;
    // Counted from 1, while the result array is indexed from 0, so F4 lands in element 3. A key of
    // 0 would give an index outside the array.
    int key;
    // Selects the label through FunctionKeyLabelOf and, together with the mode, the work through
    // FindKeyCommand. The same code may thus run different commands in different modes.
    int code;
    // Rules that leave this out get the null default and apply whatever is selected.
    Condition when = nullptr;
};

// Recalculating all ratlines asks for no more than an open project, so F9 may be offered while the
// adding keys are blank.
bool Project(const FunctionKeyFacts& f) {
    return f.project_open;
}
// Stricter than Project: with a project open but add_commands false, F2 to F4 stay blank in mode 0
// and F9 remains.
bool Adding(const FunctionKeyFacts& f) {
    return f.project_open && f.add_commands;
}
// Glued and NotGlued share F3 of a selected part. As they are exact opposites, one of the two
// rules always applies, and the key turns from Glue to Unglue with the part's state.
bool Glued(const FunctionKeyFacts& f) {
    return f.part_glued;
}
bool NotGlued(const FunctionKeyFacts& f) {
    return !f.part_glued;
}
// With its opposite below it decides F1 of a selected pad: Detach when the pin has a net, Set Net
// when it has none.
bool PinHasNet(const FunctionKeyFacts& f) {
    return f.pin_has_net;
}
bool PinHasNoNet(const FunctionKeyFacts& f) {
    return !f.pin_has_net;
}
// Guards F4 (Add Corner) for mask, board and area sides. An arc side leaves the key blank until
// its style is straight again.
bool Straight(const FunctionKeyFacts& f) {
    return f.side_straight;
}
// Whether a segment can move is worked out with the selection's other facts; when it cannot, F4
// stays blank in mode 9.
bool CanMove(const FunctionKeyFacts& f) {
    return f.can_move_segment;
}
/// Mode 9: a routed segment may be unrouted unless it is the free end of a plain stub.
bool SegmentUnroute(const FunctionKeyFacts& f) {
    // The key is refused in one case out of eight: a stub, its last segment, and no forced via or
    // tee at the end. There 7 (Delete Segment) is offered in its place. A stub's earlier segments
    // pass the second test.
    return !f.stub || !f.last_segment || f.stub_end_forced_via_or_tee;
}
// Leaves out the last-segment test of SegmentUnroute, so it is stricter. On the first of three
// segments of a plain stub, F5 (one segment) is offered but F6 (the whole trace) is not.
bool SegmentUnrouteTrace(const FunctionKeyFacts& f) {
    return !f.stub || f.stub_end_forced_via_or_tee;
}
// Used for F7 in both mode 9 and mode 10. A connection that is not a stub never offers the
// deletion of one segment.
bool StubLastSegment(const FunctionKeyFacts& f) {
    return f.stub && f.last_segment;
}
// Locked and Unlocked are opposites on F3 of a selected ratline, so the key shows the action that
// changes the present state.
bool Locked(const FunctionKeyFacts& f) {
    return f.connection_locked;
}
bool Unlocked(const FunctionKeyFacts& f) {
    return !f.connection_locked;
}
/// Mode 10: the first or last ratline of a multi-segment connection between two pins.
bool RatlineChangePin(const FunctionKeyFacts& f) {
    // Of three segments between two pins, the first and the third pass and the middle one fails,
    // since it touches neither pin. A connection of a single segment fails as well, although that
    // segment is both first and last.
    return !f.stub && !f.single_segment && (f.first_segment || f.last_segment);
}
// Answers for three keys: F2 (via size) of a vertex, and F5 (delete via) and F6 (unroute trace) of
// an end vertex.
bool VertexHasVia(const FunctionKeyFacts& f) {
    return f.vertex_has_via;
}
// The other half of F5 for an end vertex, which offers Add Via here and Delete Via when there is
// one.
bool VertexHasNoVia(const FunctionKeyFacts& f) {
    return !f.vertex_has_via;
}
// Reads stub_end_via_or_tee, a different fact from the stub_end_forced_via_or_tee of the two
// segment conditions. The two must not be merged: a vertex and a segment of the same stub may
// answer differently.
bool VertexUnrouteTrace(const FunctionKeyFacts& f) {
    return !f.stub || f.stub_end_via_or_tee;
}
// Separates the two uses of F7 in the area modes: on the outer contour a cutout can be added, on a
// cutout's contour that cutout can be deleted.
bool OuterContour(const FunctionKeyFacts& f) {
    return f.on_outer_contour;
}
bool CutoutContour(const FunctionKeyFacts& f) {
    return !f.on_outer_contour;
}

// The rules are built once, on the first call, and then only read. Two rules may name the same
// mode and key, as the Glue and Unglue pair does, provided their conditions exclude each other; if
// both held, the later rule would win.
const std::vector<KeyRule>& Rules() {
    static const std::vector<KeyRule> rules = [] {
        // Each line gives mode, key, code and, where needed, a condition. A new code also needs a
        // row for the same mode in FunctionKeyCommands.cpp, or pressing its key finds nothing to
        // run.
        std::vector<KeyRule> r{
            {CUR_NONE_SELECTED, 2, FK_ADD_AREA, Adding},
            {CUR_NONE_SELECTED, 3, FK_ADD_TEXT, Adding},
            {CUR_NONE_SELECTED, 4, FK_ADD_PART, Adding},
            {CUR_NONE_SELECTED, 9, FK_REDO_RATLINES, Project},
            {CUR_SMCUTOUT_CORNER_SELECTED, 1, FK_SET_POSITION},
            {CUR_SMCUTOUT_CORNER_SELECTED, 4, FK_MOVE_CORNER},
            {CUR_SMCUTOUT_CORNER_SELECTED, 5, FK_DELETE_CORNER},
            {CUR_SMCUTOUT_CORNER_SELECTED, 8, FK_DELETE_CUTOUT},
            {CUR_SMCUTOUT_SIDE_SELECTED, 4, FK_ADD_CORNER, Straight},
            {CUR_SMCUTOUT_SIDE_SELECTED, 8, FK_DELETE_CUTOUT},
            {CUR_BOARD_CORNER_SELECTED, 1, FK_SET_POSITION},
            {CUR_BOARD_CORNER_SELECTED, 4, FK_MOVE_CORNER},
            {CUR_BOARD_CORNER_SELECTED, 5, FK_DELETE_CORNER},
            {CUR_BOARD_CORNER_SELECTED, 8, FK_DELETE_OUTLINE},
            {CUR_BOARD_SIDE_SELECTED, 4, FK_ADD_CORNER, Straight},
            {CUR_BOARD_SIDE_SELECTED, 8, FK_DELETE_OUTLINE},
            {CUR_PART_SELECTED, 1, FK_EDIT_PART},
            {CUR_PART_SELECTED, 2, FK_EDIT_FOOTPRINT},
            {CUR_PART_SELECTED, 3, FK_UNGLUE_PART, Glued},
            {CUR_PART_SELECTED, 3, FK_GLUE_PART, NotGlued},
            {CUR_PART_SELECTED, 4, FK_MOVE_PART},
            {CUR_PART_SELECTED, 8, FK_DELETE_PART},
            {CUR_PART_SELECTED, 9, FK_REDO_RATLINES},
            {CUR_REF_SELECTED, 1, FK_SET_PARAMS},
            {CUR_REF_SELECTED, 2, FK_ROTATE_REF},
            {CUR_REF_SELECTED, 3, FK_ROTATE_REF_CCW},
            {CUR_REF_SELECTED, 4, FK_MOVE_REF},
            {CUR_VALUE_SELECTED, 1, FK_SET_PARAMS},
            {CUR_VALUE_SELECTED, 2, FK_ROTATE_VALUE},
            {CUR_VALUE_SELECTED, 3, FK_ROTATE_VALUE_CCW},
            {CUR_VALUE_SELECTED, 4, FK_MOVE_VALUE},
            {CUR_PAD_SELECTED, 1, FK_DETACH_NET, PinHasNet},
            {CUR_PAD_SELECTED, 1, FK_ATTACH_NET, PinHasNoNet},
            {CUR_PAD_SELECTED, 3, FK_START_STUB},
            {CUR_PAD_SELECTED, 4, FK_ADD_CONNECT},
            {CUR_PAD_SELECTED, 9, FK_REDO_RATLINES},
            {CUR_SEG_SELECTED, 1, FK_SET_WIDTH},
            {CUR_SEG_SELECTED, 2, FK_CHANGE_LAYER},
            {CUR_SEG_SELECTED, 3, FK_ADD_VERTEX},
            {CUR_SEG_SELECTED, 4, FK_MOVE_SEGMENT, CanMove},
            {CUR_SEG_SELECTED, 5, FK_UNROUTE, SegmentUnroute},
            {CUR_SEG_SELECTED, 6, FK_UNROUTE_TRACE, SegmentUnrouteTrace},
            {CUR_SEG_SELECTED, 7, FK_DELETE_SEGMENT, StubLastSegment},
            {CUR_SEG_SELECTED, 8, FK_DELETE_CONNECT},
            {CUR_SEG_SELECTED, 9, FK_REDO_RATLINES},
            {CUR_RAT_SELECTED, 1, FK_SET_WIDTH},
            {CUR_RAT_SELECTED, 3, FK_UNLOCK_CONNECT, Locked},
            {CUR_RAT_SELECTED, 3, FK_LOCK_CONNECT, Unlocked},
            {CUR_RAT_SELECTED, 4, FK_ROUTE},
            {CUR_RAT_SELECTED, 5, FK_CHANGE_PIN, RatlineChangePin},
            {CUR_RAT_SELECTED, 6, FK_UNROUTE_TRACE},
            {CUR_RAT_SELECTED, 7, FK_DELETE_SEGMENT, StubLastSegment},
            {CUR_RAT_SELECTED, 8, FK_DELETE_CONNECT},
            {CUR_RAT_SELECTED, 9, FK_REDO_RATLINES},
            {CUR_VTX_SELECTED, 1, FK_SET_POSITION},
            {CUR_VTX_SELECTED, 2, FK_VIA_SIZE, VertexHasVia},
            {CUR_VTX_SELECTED, 3, FK_ADD_CONNECT},
            {CUR_VTX_SELECTED, 4, FK_MOVE_VERTEX},
            {CUR_VTX_SELECTED, 6, FK_UNROUTE_TRACE, VertexUnrouteTrace},
            {CUR_VTX_SELECTED, 7, FK_DELETE_VERTEX},
            {CUR_VTX_SELECTED, 8, FK_DELETE_CONNECT},
            {CUR_VTX_SELECTED, 9, FK_REDO_RATLINES},
            {CUR_END_VTX_SELECTED, 1, FK_SET_POSITION},
            {CUR_END_VTX_SELECTED, 2, FK_ADD_SEGMENT},
            {CUR_END_VTX_SELECTED, 3, FK_ADD_CONNECT},
            {CUR_END_VTX_SELECTED, 4, FK_MOVE_VERTEX},
            {CUR_END_VTX_SELECTED, 5, FK_DELETE_VIA, VertexHasVia},
            {CUR_END_VTX_SELECTED, 5, FK_ADD_VIA, VertexHasNoVia},
            {CUR_END_VTX_SELECTED, 6, FK_UNROUTE_TRACE, VertexHasVia},
            {CUR_END_VTX_SELECTED, 7, FK_DELETE_VERTEX},
            {CUR_END_VTX_SELECTED, 8, FK_DELETE_CONNECT},
            {CUR_END_VTX_SELECTED, 9, FK_REDO_RATLINES},
            {CUR_CONNECT_SELECTED, 1, FK_SET_WIDTH},
            {CUR_CONNECT_SELECTED, 2, FK_CHANGE_LAYER},
            {CUR_CONNECT_SELECTED, 6, FK_UNROUTE_TRACE},
            {CUR_CONNECT_SELECTED, 8, FK_DELETE_CONNECT},
            {CUR_CONNECT_SELECTED, 9, FK_REDO_RATLINES},
            {CUR_NET_SELECTED, 1, FK_SET_WIDTH},
            {CUR_NET_SELECTED, 2, FK_CHANGE_LAYER},
            {CUR_NET_SELECTED, 3, FK_EDIT_NET},
            {CUR_NET_SELECTED, 9, FK_REDO_RATLINES},
            {CUR_TEXT_SELECTED, 1, FK_EDIT_TEXT},
            {CUR_TEXT_SELECTED, 4, FK_MOVE_TEXT},
            {CUR_TEXT_SELECTED, 8, FK_DELETE_TEXT},
            {CUR_AREA_CORNER_SELECTED, 1, FK_SET_POSITION},
            {CUR_AREA_CORNER_SELECTED, 2, FK_EDIT_AREA},
            {CUR_AREA_CORNER_SELECTED, 4, FK_MOVE_CORNER},
            {CUR_AREA_CORNER_SELECTED, 5, FK_DELETE_CORNER},
            {CUR_AREA_CORNER_SELECTED, 7, FK_AREA_CUTOUT, OuterContour},
            {CUR_AREA_CORNER_SELECTED, 7, FK_DELETE_CUTOUT, CutoutContour},
            {CUR_AREA_CORNER_SELECTED, 8, FK_DELETE_AREA},
            {CUR_AREA_SIDE_SELECTED, 1, FK_SIDE_STYLE},
            {CUR_AREA_SIDE_SELECTED, 2, FK_EDIT_AREA},
            {CUR_AREA_SIDE_SELECTED, 4, FK_ADD_CORNER, Straight},
            {CUR_AREA_SIDE_SELECTED, 7, FK_AREA_CUTOUT, OuterContour},
            {CUR_AREA_SIDE_SELECTED, 7, FK_DELETE_CUTOUT, CutoutContour},
            {CUR_AREA_SIDE_SELECTED, 8, FK_DELETE_AREA},
            {CUR_GROUP_SELECTED, 3, FK_ROTATE_GROUP},
            {CUR_GROUP_SELECTED, 4, FK_MOVE_GROUP},
            {CUR_GROUP_SELECTED, 8, FK_DELETE_GROUP},
            {CUR_DRAG_PART, 2, FK_SIDE},
            {CUR_DRAG_PART, 3, FK_ROTATE_PART},
            {CUR_DRAG_PART, 4, FK_ROTATE_PART_CCW},
            {CUR_DRAG_REF, 3, FK_ROTATE_REF},
            {CUR_DRAG_VALUE, 3, FK_ROTATE_VALUE},
            {CUR_DRAG_RAT, 4, FK_COMPLETE},
            {CUR_DRAG_TEXT, 3, FK_ROTATE_TEXT},
        };
        // The side-style keys: the selected sides, and the sides being placed.
        for (int mode : {CUR_SMCUTOUT_SIDE_SELECTED, CUR_BOARD_SIDE_SELECTED, CUR_DRAG_BOARD_1,
                         CUR_DRAG_BOARD, CUR_DRAG_AREA_1, CUR_DRAG_AREA, CUR_DRAG_AREA_CUTOUT_1,
                         CUR_DRAG_AREA_CUTOUT, CUR_DRAG_SMCUTOUT_1, CUR_DRAG_SMCUTOUT}) {
            // The selected sides among these modes have rules of their own from F4 up, so F1 to F3
            // are free for the styles. A selected area side is not in the list: its F1 holds
            // FK_SIDE_STYLE instead.
            r.push_back({mode, 1, FK_POLY_STRAIGHT});
            // One code, three kinds of work by mode: FindKeyCommand gives the mask side
            // SetMaskSideStyle, the board side a board command, and the sides being placed
            // SetPlacingSideStyle.
            r.push_back({mode, 2, FK_POLY_ARC_CW});
            r.push_back({mode, 3, FK_POLY_ARC_CCW});
        }
        return r;
    }();
    // The static vector lives as long as the program, so callers may keep the reference.
    return rules;
}

/// Modes above this one offer no keys.
constexpr int LAST_MODE_WITH_KEYS = CUR_DRAG_SMCUTOUT;

} // namespace

// The code itself is the position in LABELS, so the order of that table must follow the numbering
// of the codes. An entry inserted in just one of them shifts every label after it. The texts come
// back untranslated, because QT_TRANSLATE_NOOP merely marks them for the translator.
FunctionKeyLabel FunctionKeyLabelOf(int code) {
    // Both ends are tested before the cast below, which would turn a negative code into a huge
    // index. A code outside the table gets the label of FK_NONE.
    if (code < 0 || code >= FK_NUM_CODES)
        return LABELS[FK_NONE];
    return LABELS[std::size_t(code)];
}

// A pure function of its two arguments, so the keys must be assigned again whenever the mode or a
// fact changes, as SetMaskSideStyle does after a change of style.
FunctionKeyCodes AssignFunctionKeyCodes(int mode, const FunctionKeyFacts& facts) {
    // The braces set every element to zero, so a key that no rule reaches keeps that value and no
    // leftover of an earlier mode can show.
    FunctionKeyCodes codes{};
    // The limit is mode 44. Modes 45 to 55, and the marker 999, return with all keys unset. A rule
    // added for a higher mode, say CUR_DRAG_STUB (47), has no effect until the limit is raised
    // too.
    if (mode > LAST_MODE_WITH_KEYS)
        return codes;
    // The whole table is walked, since a mode has several rules. For a glued part (mode 5), F1 and
    // F2 are set, F3 becomes Unglue because the NotGlued rule fails, F4, F8 and F9 follow, and F5
    // to F7 stay unset.
    for (const KeyRule& rule : Rules())
        if (rule.mode == mode && (!rule.when || rule.when(facts)))
            codes[std::size_t(rule.key - 1)] = rule.code;
    return codes;
}
