// The footprint view's tables by mode: the label of every function-key code, the codes each
// mode puts on F1 to F12, and the commands its keys run.

#include "footprint_editor/FootprintModes.h"

#include "footprint_editor/FootprintCommandIds.h"

#include <QCoreApplication>
#include <qnamespace.h>

#include <span>

namespace {

#define KEY(text) QT_TRANSLATE_NOOP("FootprintKeys", text)

/// Two label lines per code, codes 0 to 54. The entries with board words belong to the shared
/// numbering and are never assigned by the footprint view.
constexpr std::array<std::array<const char*, 2>, FK_FP_NUM_CODES> LABELS{{
    {"", ""},
    {KEY(" Move"), KEY(" Pad")},
    {KEY(" Move"), KEY(" Ref Text")},
    {KEY(" Rotate"), KEY(" Pad")},
    {KEY(" Rotate"), KEY(" Ref Text")},
    {KEY(" Change"), KEY(" Side")},
    {KEY(" Route"), KEY(" Segment")},
    {KEY(" Unroute"), KEY(" Segment")},
    {KEY(" Reroute"), KEY(" Segment")},
    {KEY(" Complete"), KEY(" Segment")},
    {KEY(" Add"), KEY(" Pin")},
    {KEY(" Add"), KEY(" Net")},
    {KEY(" Add"), KEY(" Text")},
    {KEY(" Add"), KEY(" Polyline")},
    {KEY(" Recalc."), KEY(" Ratlines")},
    {KEY(" Add"), KEY(" Area")},
    {KEY(" Delete"), KEY(" Pad")},
    {KEY(" Delete"), KEY(" Vertex")},
    {KEY(" Move"), KEY(" Vertex")},
    {KEY(" Move"), KEY(" Corner")},
    {KEY(" Add"), KEY(" Corner")},
    {KEY(" Delete"), KEY(" Corner")},
    {KEY(" Connect"), KEY(" Pin")},
    {KEY(" Detach"), KEY(" Net")},
    {KEY(" Set"), KEY(" Net")},
    {KEY(" Delete"), KEY(" Connect")},
    {KEY(" Force"), KEY(" Via")},
    {KEY(" Set"), KEY(" Width")},
    {KEY(" Lock"), KEY(" Connect")},
    {KEY(" Unlock"), KEY(" Connect")},
    {KEY(" Move"), KEY(" Text")},
    {KEY(" Rotate"), KEY(" Text")},
    {KEY(" Delete"), KEY(" Text")},
    {KEY(" Straight"), KEY(" Line")},
    {KEY(" Arc"), KEY(" (CW)")},
    {KEY(" Arc"), KEY(" (CCW)")},
    {KEY(" Edit"), KEY(" Pad")},
    {KEY(" Glue"), KEY(" Part")},
    {KEY(" Unglue"), KEY(" Part")},
    {KEY(" Undo"), ""},
    {KEY(" Edit"), KEY(" Params")},
    {KEY(" Start"), KEY(" Stub")},
    {KEY(" Edit"), KEY(" Text")},
    {KEY(" Set"), KEY(" Position")},
    {KEY(" Delete"), KEY(" Polyline")},
    {KEY(" Edit"), KEY(" Centroid")},
    {KEY(" Move"), KEY(" Centroid")},
    {KEY(" Move"), KEY(" Value")},
    {KEY(" Rotate"), KEY(" Value")},
    {KEY(" Return"), KEY(" to PCB")},
    {KEY(" Rotate"), KEY(" Axis")},
    {KEY(" Edit"), KEY(" Adhesive")},
    {KEY(" Move"), KEY(" Adhesive")},
    {KEY(" Delete"), KEY(" Adhesive")},
    {KEY(" ****"), KEY(" ****")},
}};

#undef KEY

/// One function key of a mode: F1 is key 0.
struct ModeKey {
    int mode;
    int key;
    int code;
    /// Assigned only when the facts allow it.
    bool (*allowed)(const FootprintKeyFacts&) = nullptr;
};

bool StraightSide(const FootprintKeyFacts& f) {
    return f.straight_side;
}
bool SinglePin(const FootprintKeyFacts& f) {
    return f.single_pin;
}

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
    {FP_SIDE_SELECTED, 1, FK_FP_SIDE_ARC_CW},
    {FP_SIDE_SELECTED, 2, FK_FP_SIDE_ARC_CCW},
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
    int mode;
    int code;
    int key;
    int command;
};

constexpr int KEY_DELETE = Qt::Key_Delete;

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

std::array<QString, 2> FootprintKeyLabel(int code) {
    if (code < 0 || code >= FK_FP_NUM_CODES)
        return {};
    const auto& entry = LABELS[std::size_t(code)];
    return {QCoreApplication::translate("FootprintKeys", entry[0]),
            QCoreApplication::translate("FootprintKeys", entry[1])};
}

FootprintKeyCodes FootprintModeKeys(int mode, const FootprintKeyFacts& facts) {
    FootprintKeyCodes codes{};
    for (const ModeKey& k : MODE_KEYS)
        if (k.mode == mode && (!k.allowed || k.allowed(facts)))
            codes[std::size_t(k.key)] = k.code;
    return codes;
}

std::optional<int> FootprintKeyCommand(int mode, int code, int key) {
    for (const KeyCommand& k : KEY_COMMANDS) {
        if (k.mode != mode)
            continue;
        if ((k.code != 0 && k.code == code) || (k.code == 0 && k.key == key))
            return k.command;
    }
    return std::nullopt;
}
