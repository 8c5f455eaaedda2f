// The status-bar texts of the board view.

#include "board_editor/BoardStatusText.h"

#include "board_editor/CursorModes.h"
#include "foundation/text/NumberText.h"

#include <QCoreApplication>

#include <fmt/format.h>

#include <cmath>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("BoardStatus", text);
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

double InUnits(double nm, Units units) {
    return units == MIL ? nm / NM_PER_MIL : nm / NM_PER_MM;
}

/// A number of the status bar: 1 decimal in mil (2 for a length), 3 in mm.
QString Number(double nm, Units units, int mil_decimals = 1) {
    const int decimals = units == MIL ? mil_decimals : 3;
    return Q(fmt::format("{:.{}f}", InUnits(nm, units), decimals));
}

double Length2(Length dx, Length dy) {
    return std::hypot(double(dx), double(dy));
}

/// A coordinate of the selection texts: without unit word, trailing zeros stripped.
QString Coord(Length v, Units units) {
    return Q(
        length_to_text(v, units, false, false, UnitSpacing::Joined, units == MIL ? 1 : 3, true));
}

} // namespace

QString CursorPositionText(char axis, Length value, Units units) {
    const int decimals = units == MIL ? 1 : 3;
    return QStringLiteral("%1: %2")
        .arg(QChar(axis))
        .arg(Q(fmt::format("{:8.{}f}", InUnits(value, units), decimals)));
}

QString CursorDistanceText(Length dx, Length dy, Units units) {
    return Tr("dx = %1, dy = %2, d = %3")
        .arg(Number(dx, units), Number(dy, units), Number(Length2(dx, dy), units, 2));
}

QString PositionOffsetText(Length x, Length y, Length dx, Length dy, Units units) {
    return Tr("x = %1, y = %2, dx = %3, dy = %4, d = %5")
        .arg(Number(x, units), Number(y, units), Number(dx, units), Number(dy, units),
             Number(Length2(dx, dy), units, 2));
}

QString ActiveLayerText(int layer) {
    constexpr int TOP = 12;
    constexpr int BOTTOM = 13;
    if (layer == TOP)
        return Tr("Top");
    if (layer == BOTTOM)
        return Tr("Bottom");
    if (layer > BOTTOM)
        return Tr("Inner %1").arg(layer - BOTTOM);
    return {};
}

QString SelectionStatusText(int mode, const SelectionStatusFacts& f) {
    switch (mode) {
    case CUR_NONE_SELECTED:
        return Tr("No selection");
    case CUR_PART_SELECTED:
        return Tr("part %1 \"%2\", x %3, y %4, angle %5, %6")
            .arg(Q(f.part_ref), Q(f.part_footprint), Coord(f.part_position.x, f.units),
                 Coord(f.part_position.y, f.units), QString::number(f.part_reported_angle),
                 f.part_bottom ? Tr("bottom") : Tr("top"));
    case CUR_REF_SELECTED:
        return Tr("ref text: %1").arg(Q(f.part_ref));
    case CUR_VALUE_SELECTED:
        return Tr("value: %1").arg(Q(f.part_value));
    case CUR_NET_SELECTED:
        return Tr("net \"%1\"").arg(Q(f.net_name));
    case CUR_TEXT_SELECTED:
        return Tr("Text \"%1\" %2")
            .arg(Q(f.text_string), f.text_negative ? Tr("(NEG)") : QString());
    case CUR_DRE_SELECTED:
        return Tr("DRE %1").arg(Q(f.error_message));
    case CUR_GROUP_SELECTED:
        return Tr("Group selected");
    case CUR_ADD_BOARD:
        return Tr("Placing first corner of board outline");
    case CUR_DRAG_BOARD_1:
        return Tr("Placing second corner of board outline");
    case CUR_DRAG_BOARD:
        return Tr("Placing corner %1 of board outline").arg(f.sel_id.ii + 2);
    case CUR_DRAG_BOARD_INSERT:
        return Tr("Inserting corner %1 of board outline").arg(f.sel_id.ii + 2);
    case CUR_DRAG_BOARD_MOVE:
        return Tr("Moving corner %1 of board outline").arg(f.sel_id.ii + 1);
    case CUR_DRAG_PART:
        return Tr("Moving part %1").arg(Q(f.part_ref));
    case CUR_DRAG_REF:
        return Tr("Moving ref text for part %1").arg(Q(f.part_ref));
    case CUR_DRAG_VTX:
    case CUR_DRAG_END_VTX:
        return Tr("Routing net \"%1\"").arg(Q(f.net_name));
    case CUR_DRAG_TEXT:
        return Tr("Moving text \"%1\"").arg(Q(f.text_string));
    case CUR_ADD_AREA:
        return Tr("Placing first corner of copper area");
    case CUR_DRAG_AREA_1:
        return Tr("Placing second corner of copper area");
    case CUR_DRAG_AREA:
        return Tr("Placing corner %1 of copper area").arg(f.sel_id.ii + 1);
    case CUR_DRAG_AREA_INSERT:
        return Tr("Inserting corner %1 of copper area").arg(f.sel_id.ii + 2);
    case CUR_DRAG_AREA_MOVE:
        return Tr("Moving corner %1 of copper area").arg(f.sel_id.ii + 1);
    case CUR_DRAG_MEASURE_1:
        return Tr("Measurement mode: left-click to start");
    default:
        return {};
    }
}
