/*
 * Looks up layer names by number in two constant tables, one for the board and one for the
 * footprint editor. The two number their layers differently, so a number from one must not be
 * passed to the other's function: top silk is 7 on the board and 4 in the footprint editor. Board
 * names pass through Qt's translation at each call, while footprint names are returned as they
 * stand in the table.
 */
#include "app/LayerNames.h"

#include <QCoreApplication>

#include <array>

namespace {

// The display names, one per board layer, marked for the translation tools.
constexpr std::array<const char*, NUM_LAYER_SLOTS> BOARD_LAYER_DISPLAY_NAMES{
    QT_TRANSLATE_NOOP("LayerNames", "selection"),
    QT_TRANSLATE_NOOP("LayerNames", "background"),
    QT_TRANSLATE_NOOP("LayerNames", "visible grid"),
    QT_TRANSLATE_NOOP("LayerNames", "highlight"),
    QT_TRANSLATE_NOOP("LayerNames", "DRC error"),
    QT_TRANSLATE_NOOP("LayerNames", "board outline"),
    QT_TRANSLATE_NOOP("LayerNames", "rat line"),
    QT_TRANSLATE_NOOP("LayerNames", "top silk"),
    QT_TRANSLATE_NOOP("LayerNames", "bottom silk"),
    QT_TRANSLATE_NOOP("LayerNames", "top sm cutout"),
    QT_TRANSLATE_NOOP("LayerNames", "bot sm cutout"),
    QT_TRANSLATE_NOOP("LayerNames", "thru pad"),
    QT_TRANSLATE_NOOP("LayerNames", "top copper"),
    QT_TRANSLATE_NOOP("LayerNames", "bottom copper"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 1"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 2"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 3"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 4"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 5"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 6"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 7"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 8"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 9"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 10"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 11"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 12"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 13"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 14"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 15"),
    QT_TRANSLATE_NOOP("LayerNames", "inner 16"),
    QT_TRANSLATE_NOOP("LayerNames", "undefined"),
    QT_TRANSLATE_NOOP("LayerNames", "undefined"),
};

// The position is the layer number, so the order must not change: 0 is "selection", 13 "inner" and
// 14 "bottom".
constexpr std::array<std::string_view, NUM_FOOTPRINT_LAYERS> FOOTPRINT_LAYER_NAMES{
    "selection",   "background",   "visible grid", "highlight", "top silk",
    "centroid",    "adhesive",     "thru pad",     "top mask",  "top paste",
    "bottom mask", "bottom paste", "top copper",   "inner",     "bottom",
};

} // namespace

std::string LoadLayerDisplayName(int layer) {
    // The range is checked while the number is still signed; a negative one would turn into a huge
    // index in the cast below.
    if (layer < 0 || layer >= NUM_LAYER_SLOTS)
        return {};
    const char* name = BOARD_LAYER_DISPLAY_NAMES[static_cast<std::size_t>(layer)];
    // The context must be the same "LayerNames" the table entries are marked with, or no
    // translation is found. Qt then returns the source text itself.
    return QCoreApplication::translate("LayerNames", name).toStdString();
}

std::string_view GetFootprintLayerName(int layer) {
    if (layer < 0 || layer >= NUM_FOOTPRINT_LAYERS)
        return {};
    // The view points at a string literal, so it stays valid for the whole run of the program.
    return FOOTPRINT_LAYER_NAMES[static_cast<std::size_t>(layer)];
}
