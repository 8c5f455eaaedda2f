#pragma once
// The footprint view's cursor modes, its function-key codes with their labels, and what each
// mode offers: the keys, the status text and the context pop-up. Tables by mode, read by the
// view on entering a mode.

#include <QString>

#include <array>
#include <optional>

/// Cursor modes of the footprint view; 9 is not used.
enum FootprintCursorMode : int {
    FP_NONE_SELECTED = 0,
    FP_PAD_SELECTED = 1,
    FP_REF_SELECTED = 2,
    FP_VALUE_SELECTED = 3,
    FP_CORNER_SELECTED = 4,
    FP_SIDE_SELECTED = 5,
    FP_TEXT_SELECTED = 6,
    FP_CENTROID_SELECTED = 7,
    FP_ADHESIVE_SELECTED = 8,
    FP_DRAG_PAD = 10,
    FP_DRAG_REF = 11,
    FP_DRAG_VALUE = 12,
    FP_DRAG_POLY_1 = 13,
    FP_DRAG_POLY_2 = 14,
    FP_DRAG_POLY = 15,
    FP_DRAG_CORNER = 16,
    FP_DRAG_INSERT_CORNER = 17,
    FP_DRAG_TEXT = 18,
    FP_DRAG_MOVE_ORIGIN = 19,
    FP_DRAG_CENTROID = 20,
    FP_DRAG_ADHESIVE = 21,
};

inline constexpr int FP_NUM_FUNCTION_KEYS = 12;
/// The codes of F1 to F12 in the current mode; 0 is no action.
using FootprintKeyCodes = std::array<int, FP_NUM_FUNCTION_KEYS>;

/// Function-key codes of the footprint editor's label table (55 entries, 0 to 54); the ones
/// the footprint view assigns.
enum FootprintKeyCode : int {
    FK_FP_NONE = 0,
    FK_FP_MOVE_PAD = 1,
    FK_FP_MOVE_REF = 2,
    FK_FP_ROTATE_PAD = 3,
    FK_FP_ROTATE_REF = 4,
    FK_FP_ADD_PIN = 10,
    FK_FP_ADD_TEXT = 12,
    FK_FP_ADD_POLY = 13,
    FK_FP_DELETE_PAD = 16,
    FK_FP_MOVE_CORNER = 19,
    FK_FP_ADD_CORNER = 20,
    FK_FP_DELETE_CORNER = 21,
    FK_FP_MOVE_TEXT = 30,
    FK_FP_ROTATE_TEXT = 31,
    FK_FP_DELETE_TEXT = 32,
    FK_FP_SIDE_STRAIGHT = 33,
    FK_FP_SIDE_ARC_CW = 34,
    FK_FP_SIDE_ARC_CCW = 35,
    FK_FP_EDIT_PAD = 36,
    FK_FP_EDIT_PARAMS = 40,
    FK_FP_EDIT_TEXT = 42,
    FK_FP_SET_POSITION = 43,
    FK_FP_DELETE_POLY = 44,
    FK_FP_EDIT_CENTROID = 45,
    FK_FP_MOVE_CENTROID = 46,
    FK_FP_MOVE_VALUE = 47,
    FK_FP_ROTATE_VALUE = 48,
    FK_FP_ROTATE_AXIS = 50,
    FK_FP_EDIT_ADHESIVE = 51,
    FK_FP_MOVE_ADHESIVE = 52,
    FK_FP_DELETE_ADHESIVE = 53,
    FK_FP_NUM_CODES = 55,
};

/// The two label lines of a code (translated); empty lines for codes without a label and
/// for codes outside the table.
std::array<QString, 2> FootprintKeyLabel(int code);

/// What decides a mode's keys besides the mode: F4 adds a corner only to a straight side, F2
/// and F3 make arcs only of a side along no axis, and F3 turns a pad drag only while one pin
/// moves.
struct FootprintKeyFacts {
    bool straight_side = true;
    bool arc_side = true; ///< the selected side can be an arc
    bool single_pin = true;
};

/// The codes of F1 to F12 in `mode`; all 0 for a mode without keys.
FootprintKeyCodes FootprintModeKeys(int mode, const FootprintKeyFacts& facts);

/// The command (FootprintCommandIds.h) that a key runs in a selection mode: `code` is the
/// function key's code (0 for any other key), `key` the Qt key. None when the key does
/// nothing there; the keys of the drag modes act on the drag itself, not through commands.
std::optional<int> FootprintKeyCommand(int mode, int code, int key);
