// The footprint view's tables by mode: the label of every function-key code, the codes each
// mode puts on F1 to F12, and the commands its keys run.

#include "footprint_editor/FootprintModes.h"

#include "footprint_editor/FootprintCommandIds.h"

#include <QCoreApplication>
#include <qnamespace.h>

#include <span>

namespace {

/// Two label lines per code, codes 0 to 54. The entries with board words belong to the shared
/// numbering and are never assigned by the footprint view.
constexpr std::array<std::array<const char*, 2>, FK_FP_NUM_CODES> LABELS{{
    {"", ""},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Move"), QT_TRANSLATE_NOOP("FootprintKeys", " Pad")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Move"), QT_TRANSLATE_NOOP("FootprintKeys", " Ref Text")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Rotate"), QT_TRANSLATE_NOOP("FootprintKeys", " Pad")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Rotate"),
     QT_TRANSLATE_NOOP("FootprintKeys", " Ref Text")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Change"), QT_TRANSLATE_NOOP("FootprintKeys", " Side")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Route"), QT_TRANSLATE_NOOP("FootprintKeys", " Segment")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Unroute"),
     QT_TRANSLATE_NOOP("FootprintKeys", " Segment")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Reroute"),
     QT_TRANSLATE_NOOP("FootprintKeys", " Segment")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Complete"),
     QT_TRANSLATE_NOOP("FootprintKeys", " Segment")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Add"), QT_TRANSLATE_NOOP("FootprintKeys", " Pin")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Add"), QT_TRANSLATE_NOOP("FootprintKeys", " Net")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Add"), QT_TRANSLATE_NOOP("FootprintKeys", " Text")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Add"), QT_TRANSLATE_NOOP("FootprintKeys", " Polyline")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Recalc."),
     QT_TRANSLATE_NOOP("FootprintKeys", " Ratlines")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Add"), QT_TRANSLATE_NOOP("FootprintKeys", " Area")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Delete"), QT_TRANSLATE_NOOP("FootprintKeys", " Pad")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Delete"), QT_TRANSLATE_NOOP("FootprintKeys", " Vertex")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Move"), QT_TRANSLATE_NOOP("FootprintKeys", " Vertex")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Move"), QT_TRANSLATE_NOOP("FootprintKeys", " Corner")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Add"), QT_TRANSLATE_NOOP("FootprintKeys", " Corner")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Delete"), QT_TRANSLATE_NOOP("FootprintKeys", " Corner")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Connect"), QT_TRANSLATE_NOOP("FootprintKeys", " Pin")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Detach"), QT_TRANSLATE_NOOP("FootprintKeys", " Net")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Set"), QT_TRANSLATE_NOOP("FootprintKeys", " Net")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Delete"), QT_TRANSLATE_NOOP("FootprintKeys", " Connect")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Force"), QT_TRANSLATE_NOOP("FootprintKeys", " Via")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Set"), QT_TRANSLATE_NOOP("FootprintKeys", " Width")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Lock"), QT_TRANSLATE_NOOP("FootprintKeys", " Connect")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Unlock"), QT_TRANSLATE_NOOP("FootprintKeys", " Connect")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Move"), QT_TRANSLATE_NOOP("FootprintKeys", " Text")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Rotate"), QT_TRANSLATE_NOOP("FootprintKeys", " Text")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Delete"), QT_TRANSLATE_NOOP("FootprintKeys", " Text")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Straight"), QT_TRANSLATE_NOOP("FootprintKeys", " Line")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Arc"), QT_TRANSLATE_NOOP("FootprintKeys", " (CW)")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Arc"), QT_TRANSLATE_NOOP("FootprintKeys", " (CCW)")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Edit"), QT_TRANSLATE_NOOP("FootprintKeys", " Pad")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Glue"), QT_TRANSLATE_NOOP("FootprintKeys", " Part")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Unglue"), QT_TRANSLATE_NOOP("FootprintKeys", " Part")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Undo"), ""},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Edit"), QT_TRANSLATE_NOOP("FootprintKeys", " Params")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Start"), QT_TRANSLATE_NOOP("FootprintKeys", " Stub")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Edit"), QT_TRANSLATE_NOOP("FootprintKeys", " Text")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Set"), QT_TRANSLATE_NOOP("FootprintKeys", " Position")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Delete"),
     QT_TRANSLATE_NOOP("FootprintKeys", " Polyline")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Edit"), QT_TRANSLATE_NOOP("FootprintKeys", " Centroid")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Move"), QT_TRANSLATE_NOOP("FootprintKeys", " Centroid")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Move"), QT_TRANSLATE_NOOP("FootprintKeys", " Value")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Rotate"), QT_TRANSLATE_NOOP("FootprintKeys", " Value")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Return"), QT_TRANSLATE_NOOP("FootprintKeys", " to PCB")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Rotate"), QT_TRANSLATE_NOOP("FootprintKeys", " Axis")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Edit"), QT_TRANSLATE_NOOP("FootprintKeys", " Adhesive")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Move"), QT_TRANSLATE_NOOP("FootprintKeys", " Adhesive")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " Delete"),
     QT_TRANSLATE_NOOP("FootprintKeys", " Adhesive")},
    {QT_TRANSLATE_NOOP("FootprintKeys", " ****"), QT_TRANSLATE_NOOP("FootprintKeys", " ****")},
}};

/// One function key of a mode: F1 is key 0.
struct ModeKey {
    int mode;
    // Used without a check as an index into the array of codes, so it must stay within 0 to 11;
    // F4, for example, is written as 3.
    int key;
    // The same code picks the label in LABELS and, in a selection mode, the row of KEY_COMMANDS. A
    // code added here for a selection mode needs a row there too, or the key shows a label and no
    // command is found for it.
    int code;
    /// Assigned only when the facts allow it.
    bool (*allowed)(const FootprintKeyFacts&) = nullptr;
};

// This and the next two functions each pass on one fact in the form ModeKey::allowed expects.
// Plain functions let the table stay constexpr.
bool StraightSide(const FootprintKeyFacts& f) {
    return f.straight_side;
}
// Tested apart from straight_side, so the arc keys and the corner key come and go independently of
// each other.
bool ArcSide(const FootprintKeyFacts& f) {
    return f.arc_side;
}
// Keeps rotation off F3 while the facts do not report a single pin being dragged.
bool SinglePin(const FootprintKeyFacts& f) {
    return f.single_pin;
}

// The order of rows matters only if two allowed rows share a mode and a key, where the later one
// wins. By habit F4 moves the selected item and F7 deletes: for corners and sides F7 takes the
// whole polyline, and F5 the single corner. F3 carries the rotations. A row without a condition is
// assigned whenever its mode is active, so the polyline drag modes offer all three side styles
// regardless of the facts.
constexpr ModeKey MODE_KEYS[] = {
    {FP_NONE_SELECTED, 1, FK_FP_ADD_TEXT},
    {FP_NONE_SELECTED, 2, FK_FP_ADD_POLY},
    {FP_NONE_SELECTED, 3, FK_FP_ADD_PIN},
    {FP_PAD_SELECTED, 0, FK_FP_EDIT_PAD},
    {FP_PAD_SELECTED, 3, FK_FP_MOVE_PAD},
    {FP_PAD_SELECTED, 6, FK_FP_DELETE_PAD},
    {FP_REF_SELECTED, 0, FK_FP_EDIT_PARAMS},
    {FP_REF_SELECTED, 3, FK_FP_MOVE_REF},
    {FP_VALUE_SELECTED, 0, FK_FP_EDIT_PARAMS},
    {FP_VALUE_SELECTED, 3, FK_FP_MOVE_VALUE},
    {FP_CORNER_SELECTED, 0, FK_FP_SET_POSITION},
    {FP_CORNER_SELECTED, 3, FK_FP_MOVE_CORNER},
    {FP_CORNER_SELECTED, 4, FK_FP_DELETE_CORNER},
    {FP_CORNER_SELECTED, 6, FK_FP_DELETE_POLY},
    {FP_SIDE_SELECTED, 0, FK_FP_SIDE_STRAIGHT},
    {FP_SIDE_SELECTED, 1, FK_FP_SIDE_ARC_CW, ArcSide},
    {FP_SIDE_SELECTED, 2, FK_FP_SIDE_ARC_CCW, ArcSide},
    {FP_SIDE_SELECTED, 3, FK_FP_ADD_CORNER, StraightSide},
    {FP_SIDE_SELECTED, 6, FK_FP_DELETE_POLY},
    {FP_TEXT_SELECTED, 0, FK_FP_EDIT_TEXT},
    {FP_TEXT_SELECTED, 3, FK_FP_MOVE_TEXT},
    {FP_TEXT_SELECTED, 6, FK_FP_DELETE_TEXT},
    {FP_CENTROID_SELECTED, 0, FK_FP_EDIT_CENTROID},
    {FP_CENTROID_SELECTED, 2, FK_FP_ROTATE_AXIS},
    {FP_CENTROID_SELECTED, 3, FK_FP_MOVE_CENTROID},
    {FP_ADHESIVE_SELECTED, 0, FK_FP_EDIT_ADHESIVE},
    {FP_ADHESIVE_SELECTED, 3, FK_FP_MOVE_ADHESIVE},
    {FP_ADHESIVE_SELECTED, 6, FK_FP_DELETE_ADHESIVE},
    {FP_DRAG_PAD, 2, FK_FP_ROTATE_PAD, SinglePin},
    {FP_DRAG_REF, 2, FK_FP_ROTATE_REF},
    {FP_DRAG_VALUE, 2, FK_FP_ROTATE_VALUE},
    {FP_DRAG_POLY_2, 0, FK_FP_SIDE_STRAIGHT},
    {FP_DRAG_POLY_2, 1, FK_FP_SIDE_ARC_CW},
    {FP_DRAG_POLY_2, 2, FK_FP_SIDE_ARC_CCW},
    {FP_DRAG_POLY, 0, FK_FP_SIDE_STRAIGHT},
    {FP_DRAG_POLY, 1, FK_FP_SIDE_ARC_CW},
    {FP_DRAG_POLY, 2, FK_FP_SIDE_ARC_CCW},
    {FP_DRAG_TEXT, 2, FK_FP_ROTATE_TEXT},
};

/// A key of a selection mode and the command it runs: a function-key code, or a Qt key
/// (Delete) when `code` is 0.
struct KeyCommand {
    // The drag modes have no rows, so keys pressed during a drag find no command in this table
    // even where MODE_KEYS gives them a label.
    int mode;
    // Zero is free to mark a Qt key row because code 0 is the blank entry of LABELS, which
    // MODE_KEYS never assigns.
    int code;
    // Read only when the code is 0; rows for function keys leave it at 0.
    int key;
    int command;
};

constexpr int KEY_DELETE = Qt::Key_Delete;

// Delete does the same as the mode's own delete key where there is one, except that for a corner
// it removes the corner and not the polyline. The reference, the value and the centroid have no
// Delete row, so that key does nothing for them here. The conditions of MODE_KEYS are not
// repeated: given FK_FP_ADD_CORNER in side mode, the lookup returns the insert command for an arc
// too, so withholding the code is up to the key assignment.
constexpr KeyCommand KEY_COMMANDS[] = {
    {FP_NONE_SELECTED, FK_FP_ADD_PIN, 0, ID_FP_NONE_ADD_PIN},
    {FP_NONE_SELECTED, FK_FP_ADD_TEXT, 0, ID_FP_NONE_ADD_TEXT},
    {FP_NONE_SELECTED, FK_FP_ADD_POLY, 0, ID_FP_NONE_ADD_POLYLINE},
    {FP_PAD_SELECTED, FK_FP_DELETE_PAD, 0, ID_FP_PAD_DELETE},
    {FP_PAD_SELECTED, 0, KEY_DELETE, ID_FP_PAD_DELETE},
    {FP_PAD_SELECTED, FK_FP_EDIT_PAD, 0, ID_FP_PAD_EDIT},
    {FP_PAD_SELECTED, FK_FP_MOVE_PAD, 0, ID_FP_PAD_MOVE},
    {FP_REF_SELECTED, FK_FP_EDIT_PARAMS, 0, ID_FP_REF_EDIT},
    {FP_REF_SELECTED, FK_FP_MOVE_REF, 0, ID_FP_REF_MOVE},
    {FP_VALUE_SELECTED, FK_FP_EDIT_PARAMS, 0, ID_FP_VALUE_EDIT},
    {FP_VALUE_SELECTED, FK_FP_MOVE_VALUE, 0, ID_FP_VALUE_MOVE},
    {FP_CORNER_SELECTED, FK_FP_SET_POSITION, 0, ID_FP_CORNER_SET_POSITION},
    {FP_CORNER_SELECTED, FK_FP_MOVE_CORNER, 0, ID_FP_CORNER_MOVE},
    {FP_CORNER_SELECTED, FK_FP_DELETE_CORNER, 0, ID_FP_CORNER_DELETE},
    {FP_CORNER_SELECTED, 0, KEY_DELETE, ID_FP_CORNER_DELETE},
    {FP_CORNER_SELECTED, FK_FP_DELETE_POLY, 0, ID_FP_CORNER_DELETE_POLYLINE},
    {FP_SIDE_SELECTED, FK_FP_ADD_CORNER, 0, ID_FP_SIDE_INSERT_CORNER},
    {FP_SIDE_SELECTED, FK_FP_SIDE_STRAIGHT, 0, ID_FP_SIDE_CONVERT_TO_STRAIGHT},
    {FP_SIDE_SELECTED, FK_FP_SIDE_ARC_CW, 0, ID_FP_SIDE_CONVERT_TO_ARC_CW},
    {FP_SIDE_SELECTED, FK_FP_SIDE_ARC_CCW, 0, ID_FP_SIDE_CONVERT_TO_ARC_CCW},
    {FP_SIDE_SELECTED, FK_FP_DELETE_POLY, 0, ID_FP_SIDE_DELETE_POLYLINE},
    {FP_SIDE_SELECTED, 0, KEY_DELETE, ID_FP_SIDE_DELETE_POLYLINE},
    {FP_TEXT_SELECTED, FK_FP_EDIT_TEXT, 0, ID_FP_TEXT_EDIT},
    {FP_TEXT_SELECTED, FK_FP_MOVE_TEXT, 0, ID_FP_TEXT_MOVE},
    {FP_TEXT_SELECTED, FK_FP_DELETE_TEXT, 0, ID_FP_TEXT_DELETE},
    {FP_TEXT_SELECTED, 0, KEY_DELETE, ID_FP_TEXT_DELETE},
    {FP_CENTROID_SELECTED, FK_FP_EDIT_CENTROID, 0, ID_FP_CENTROID_EDIT},
    {FP_CENTROID_SELECTED, FK_FP_ROTATE_AXIS, 0, ID_FP_CENTROID_ROTATE_AXIS},
    {FP_CENTROID_SELECTED, FK_FP_MOVE_CENTROID, 0, ID_FP_CENTROID_MOVE},
    {FP_ADHESIVE_SELECTED, FK_FP_EDIT_ADHESIVE, 0, ID_FP_ADHESIVE_EDIT},
    {FP_ADHESIVE_SELECTED, FK_FP_MOVE_ADHESIVE, 0, ID_FP_ADHESIVE_MOVE},
    {FP_ADHESIVE_SELECTED, FK_FP_DELETE_ADHESIVE, 0, ID_FP_ADHESIVE_DELETE},
    {FP_ADHESIVE_SELECTED, 0, KEY_DELETE, ID_FP_ADHESIVE_DELETE},
};

} // namespace

// Translates at each call, as LABELS holds only the marked source strings; the context must be the
// one used in the marks, or no translation is found. A code outside the table gives two empty
// lines.
std::array<QString, 2> FootprintKeyLabel(int code) {
    if (code < 0 || code >= FK_FP_NUM_CODES)
        return {};
    // The code is the row number, so rows must stand in the numeric order of the codes. The
    // declared size rejects a surplus row but not a lacking one, which would leave null pointers
    // at the end.
    const auto& entry = LABELS[std::size_t(code)];
    return {QCoreApplication::translate("FootprintKeys", entry[0]),
            QCoreApplication::translate("FootprintKeys", entry[1])};
}

// Collects the codes of one mode by going through the whole table. In side mode with straight_side
// true and arc_side false, F1 gets the straight style, F4 the new corner and F7 the polyline
// delete, while F2 and F3 stay 0.
FootprintKeyCodes FootprintModeKeys(int mode, const FootprintKeyFacts& facts) {
    // The braces set every key to 0, the blank code, so keys without an allowed row, and modes
    // without any row, come out unassigned.
    FootprintKeyCodes codes{};
    for (const ModeKey& k : MODE_KEYS)
        if (k.mode == mode && (!k.allowed || k.allowed(facts)))
            codes[std::size_t(k.key)] = k.code;
    return codes;
}

// Looks up the command for a key press, given both the function-key code, 0 if there is none, and
// the Qt key. The first matching row decides.
std::optional<int> FootprintKeyCommand(int mode, int code, int key) {
    for (const KeyCommand& k : KEY_COMMANDS) {
        if (k.mode != mode)
            continue;
        // Each row is compared by one of its two fields only. Without the test for a nonzero code,
        // a press with code 0 would match the Delete rows: in pad mode any ordinary key would
        // return ID_FP_PAD_DELETE. The test for 0 in the second half likewise keeps function-key
        // rows, whose key is 0, from matching a key of 0.
        if ((k.code != 0 && k.code == code) || (k.code == 0 && k.key == key))
            return k.command;
    }
    // Reached for an unassigned key and for a mode without rows, so the caller has to expect an
    // empty result.
    return std::nullopt;
}
