#pragma once
// The board view's function keys: the codes (each says what a key shows and, with the cursor
// mode, what it runs), their two-line labels, and which code each of F1 to F12 gets in each
// cursor mode given what is selected.

#include <array>
#include <string_view>

enum FunctionKeyCode : int {
    FK_NONE = 0,
    FK_MOVE_PART = 1,
    FK_MOVE_REF = 2,
    FK_MOVE_VALUE = 3,
    FK_ROTATE_PART = 4,
    FK_ROTATE_PART_CCW = 5,
    FK_ROTATE_REF = 6,
    FK_ROTATE_REF_CCW = 7,
    FK_ROTATE_VALUE = 8,
    FK_ROTATE_VALUE_CCW = 9,
    FK_SIDE = 10,
    FK_ROUTE = 11,
    FK_UNROUTE = 12,
    FK_REROUTE = 13,
    FK_COMPLETE = 14,
    FK_ADD_PART = 15,
    FK_ADD_NET = 16,
    FK_ADD_TEXT = 17,
    FK_ADD_GRAPHIC = 18,
    FK_REDO_RATLINES = 19,
    FK_ADD_AREA = 20,
    FK_DELETE_PART = 21,
    FK_DELETE_VERTEX = 22,
    FK_MOVE_VERTEX = 23,
    FK_MOVE_CORNER = 24,
    FK_ADD_CORNER = 25,
    FK_DELETE_CORNER = 26,
    FK_ADD_CONNECT = 27,
    FK_DETACH_NET = 28,
    FK_ATTACH_NET = 29,
    FK_DELETE_CONNECT = 30,
    FK_FORCE_VIA = 31,
    FK_SET_WIDTH = 32,
    FK_LOCK_CONNECT = 33,
    FK_UNLOCK_CONNECT = 34,
    FK_MOVE_TEXT = 35,
    FK_ROTATE_TEXT = 36,
    FK_DELETE_TEXT = 37,
    FK_POLY_STRAIGHT = 38,
    FK_POLY_ARC_CW = 39,
    FK_POLY_ARC_CCW = 40,
    FK_EDIT_PART = 41,
    FK_EDIT_FOOTPRINT = 42,
    FK_GLUE_PART = 43,
    FK_UNGLUE_PART = 44,
    FK_UNDO = 45,
    FK_SET_SIZE = 46,
    FK_SET_PARAMS = 47,
    FK_START_STUB = 48,
    FK_EDIT_TEXT = 49,
    FK_SET_POSITION = 50,
    FK_DELETE_OUTLINE = 51,
    FK_DELETE_AREA = 52,
    FK_DELETE_CUTOUT = 53,
    FK_ADD_SEGMENT = 54,
    FK_ADD_VIA = 55,
    FK_DELETE_VIA = 56,
    FK_DELETE_SEGMENT = 57,
    FK_UNROUTE_TRACE = 58,
    FK_CHANGE_PIN = 59,
    FK_AREA_CUTOUT = 60,
    FK_CHANGE_LAYER = 61,
    FK_EDIT_NET = 62,
    FK_MOVE_GROUP = 63,
    FK_DELETE_GROUP = 64,
    FK_ROTATE_GROUP = 65,
    FK_VIA_SIZE = 66,
    FK_ADD_VERTEX = 67,
    FK_SIDE_STYLE = 68,
    FK_EDIT_AREA = 69,
    FK_MOVE_SEGMENT = 70,
    FK_ARROW = 71,
    FK_NUM_CODES = 72,
};

inline constexpr int NUM_FUNCTION_KEYS = 12;
/// The row shows F1 to F9; F10 to F12 never get a code.
inline constexpr int NUM_SHOWN_FUNCTION_KEYS = 9;

using FunctionKeyCodes = std::array<int, NUM_FUNCTION_KEYS>;

/// The two label lines of a code, untranslated (translation context "FunctionKeys"); empty
/// lines for a code out of range.
struct FunctionKeyLabel {
    const char* line1;
    const char* line2;
};
FunctionKeyLabel FunctionKeyLabelOf(int code);

/// What the keys of a mode depend on, read from the selection by the view.
struct FunctionKeyFacts {
    bool project_open = false;
    /// Parts, areas and texts may be added: not while a new project waits for its first save.
    bool add_commands = false;
    bool part_glued = false;                 ///< mode 5
    bool pin_has_net = false;                ///< mode 8
    bool side_straight = false;              ///< modes 2, 4, 17
    bool can_move_segment = false;           ///< mode 9
    bool stub = false;                       ///< modes 9 to 11: the connection has no end pin
    bool last_segment = false;               ///< modes 9, 10: the selected segment is the last
    bool first_segment = false;              ///< mode 10
    bool single_segment = false;             ///< mode 10
    bool stub_end_forced_via_or_tee = false; ///< mode 9
    bool stub_end_via_or_tee = false;        ///< mode 11
    bool connection_locked = false;          ///< mode 10
    bool vertex_has_via = false;             ///< modes 11, 12
    bool on_outer_contour = false;           ///< modes 16, 17
};

/// The codes of F1 to F12 in `mode`; all 0 above mode 44 and for modes without keys.
FunctionKeyCodes AssignFunctionKeyCodes(int mode, const FunctionKeyFacts& facts);
