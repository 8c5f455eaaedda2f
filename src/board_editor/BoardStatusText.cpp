// The status-bar texts of the board view.

#include "board_editor/BoardStatusText.h"

#include "board_editor/CursorModes.h"
#include "foundation/text/NumberText.h"
#include "ui/SideStyleText.h"

#include <QCoreApplication>

#include <fmt/format.h>

#include <cmath>

namespace {

/// The texts of this file, in the translation context "BoardStatus".
struct StatusText {
    // Turns numbers and already gathered facts into translated status texts, without touching the
    // model. SelectionStatusText chooses by cursor mode and leaves outlines, pins, segments,
    // vertices and connections to a helper each, while the cursor, offset and layer texts stand on
    // their own. Number writes a fixed count of decimals for the cursor and offset panes; Coord
    // strips trailing zeros for the selection texts. Indexes in sel_id count from 0, and most
    // texts add 1 to them.
    Q_DECLARE_TR_FUNCTIONS(BoardStatus)
};

// The bytes are read as UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Takes a double so that a computed distance keeps its fraction of a nm. Any unit other than MIL
// is treated as mm.
double InUnits(double nm, Units units) {
    return units == MIL ? nm / NM_PER_MIL : nm / NM_PER_MM;
}

/// A number of the status bar: 1 decimal in mil (2 for a length), 3 in mm.
QString Number(double nm, Units units, int mil_decimals = 1) {
    // mil_decimals has no effect in mm. 1270000 nm gives "50.0" in mil and "1.270" in mm.
    const int decimals = units == MIL ? mil_decimals : 3;
    return Q(fmt::format("{:.{}f}", InUnits(nm, units), decimals));
}

// Converts before squaring, so large offsets cannot overflow an integer.
double Length2(Length dx, Length dy) {
    return std::hypot(double(dx), double(dy));
}

/// A coordinate of the selection texts: without unit word, trailing zeros stripped.
QString Coord(Length v, Units units) {
    // 1270000 nm reads "50" in mil and "1.27" in mm, where Number would keep the zeros.
    return Q(
        length_to_text(v, units, false, false, UnitSpacing::Joined, units == MIL ? 1 : 3, true));
}

QString N(int v) {
    return QString::number(v);
}

/// A width of the selection texts: whole mils, truncated.
QString Mils(Length w) {
    // 25400 nm make one mil, so 266700 nm (10.5 mil) reads 10. The units setting plays no part:
    // widths stay in mils in a mm project.
    return N(int(w / 25400));
}

QString LockedMark(const ConnectionStatusFacts& c) {
    return c.locked ? StatusText::tr(" (L)") : QString();
}

/// The forced-via and tee marks of the selected vertex.
QString VertexSuffix(const ConnectionStatusFacts& c) {
    // Both marks can appear together, as "(F) (T7)" for a forced via with tee id 7. A tee id of 0
    // means no tee.
    QString suffix = c.forced_via ? StatusText::tr("(F)") : QString();
    if (c.tee != 0)
        suffix += StatusText::tr(" (T%1)").arg(c.tee);
    return suffix;
}

QString OutlineText(int mode, const SelectionStatusFacts& f) {
    const OutlineStatusFacts& o = f.outline;
    const QString x = Coord(o.corner.x, f.units);
    const QString y = Coord(o.corner.y, f.units);
    const QString mask = o.top ? StatusText::tr("Top") : StatusText::tr("Bottom");
    // Outlines, corners and sides are shown counting from 1.
    const int i = f.sel_id.i + 1;
    const int ii = f.sel_id.ii + 1;
    switch (mode) {
    case CUR_SMCUTOUT_CORNER_SELECTED:
        // One arg call with several strings replaces all markers in a single pass. A "%1" inside a
        // name is therefore left alone, which chained calls would not guarantee; the other texts
        // with names rely on this too.
        return StatusText::tr("Solder mask cutout %1: %2, corner %3, x %4, y %5")
            .arg(N(i), mask, N(ii), x, y);
    case CUR_SMCUTOUT_SIDE_SELECTED:
        return StatusText::tr("Solder mask cutout %1: %2, side %3 of %4, %5")
            .arg(N(i), mask, N(ii), N(o.corners), SideStyleText(o.style));
    case CUR_BOARD_CORNER_SELECTED:
        return StatusText::tr("board outline %1, corner %2, x %3, y %4").arg(N(i), N(ii), x, y);
    case CUR_BOARD_SIDE_SELECTED:
        return StatusText::tr("board outline %1, side %2 of %3, %4")
            .arg(N(i), N(ii), N(o.corners), SideStyleText(o.style));
    case CUR_AREA_CORNER_SELECTED:
        return StatusText::tr("\"%1\" copper area %2 corner %3, x %4, y %5")
            .arg(Q(f.net_name), N(i), N(ii), x, y);
    default: // CUR_AREA_SIDE_SELECTED
        // Contour 0 is the outer one, so the contour index already serves as a cutout number from
        // 1. The edge is counted within its contour: contour 1 with contour_side 1 reads "cutout 1
        // edge 2".
        if (o.contour > 0)
            return StatusText::tr("\"%1\" copper area %2 cutout %3 edge %4")
                .arg(Q(f.net_name), N(i), N(o.contour), N(o.contour_side + 1));
        return StatusText::tr("\"%1\" copper area %2 edge %3")
            .arg(Q(f.net_name), N(i), N(o.contour_side + 1));
    }
}

QString PinText(const SelectionStatusFacts& f) {
    const PinStatusFacts& p = f.pin;
    const QString x = Coord(p.position.x, f.units);
    const QString y = Coord(p.position.y, f.units);
    // net_name belongs to the pin only when on_net is set, so the unconnected text does not use
    // it.
    if (p.on_net)
        return StatusText::tr("pin %1.%2 on net \"%3\", x %4, y %5")
            .arg(Q(f.part_ref), Q(p.name), Q(f.net_name), x, y);
    return StatusText::tr("pin %1.%2 unconnected, x %3, y %4").arg(Q(f.part_ref), Q(p.name), x, y);
}

/// Modes 9, 10, 29 and 47: the selected segment of its connection.
QString SegmentText(int mode, const SelectionStatusFacts& f) {
    const ConnectionStatusFacts& c = f.connection;
    const QString net = Q(f.net_name);
    const QString ic = N(f.sel_id.i + 1);
    const QString is = N(f.sel_id.ii + 1);
    const QString from = Q(c.start_ref), from_pin = Q(c.start_pin);
    // The stub texts name only the start pin. While a stub is dragged the width is left out;
    // otherwise a tee on the last vertex turns "stub from" into "branch to".
    if (c.stub) {
        if (mode == CUR_DRAG_STUB)
            return StatusText::tr("net \"%1\" stub(%2) from %3.%4, seg %5")
                .arg(net, ic, from, from_pin, is);
        if (c.last_tee != 0)
            return StatusText::tr("net \"%1\" branch(%2) to %3.%4, seg %5, width %6 (T%7)")
                .arg(net, ic, from, from_pin, is, Mils(c.width), N(c.last_tee));
        return StatusText::tr("net \"%1\" stub(%2) from %3.%4, seg %5, width %6")
            .arg(net, ic, from, from_pin, is, Mils(c.width));
    }
    // Both formats use the same markers %1 to %9 in the same roles, so the one arg call below
    // fills either. A translation must keep that numbering.
    const QString text =
        c.unrouted ? StatusText::tr("net \"%1\" connection(%2) %3.%4-%5.%6%7, seg %8, width %9")
                   : StatusText::tr("net \"%1\" trace(%2) %3.%4-%5.%6%7, seg %8, width %9");
    return text.arg(net, ic, from, from_pin, Q(c.end_ref), Q(c.end_pin), LockedMark(c), is,
                    Mils(c.width));
}

/// Mode 11: the selected vertex of its connection.
QString VertexText(const SelectionStatusFacts& f) {
    const ConnectionStatusFacts& c = f.connection;
    // A via width of 0 means no via, and the vertex text then goes from the position straight to
    // the marks.
    const QString via = c.via_w != 0
                            ? StatusText::tr(", via %1/%2")
                                  .arg(Coord(c.via_w, f.units), Coord(c.via_hole_w, f.units))
                            : QString();
    // The vertex index is shown as it is, unlike the segment number. Vertex 1 thus lies between
    // the segments shown as 1 and 2.
    const QString at = StatusText::tr("vertex %1, x %2, y %3%4 %5")
                           .arg(N(f.sel_id.ii), Coord(c.vertex.x, f.units),
                                Coord(c.vertex.y, f.units), via, VertexSuffix(c));
    const QString net = Q(f.net_name);
    const QString ic = N(f.sel_id.i + 1);
    // The branch case must be tested before the plain stub, which would otherwise catch it.
    if (c.stub && c.last_tee != 0)
        return StatusText::tr("net \"%1\" branch(%2) to %3.%4, %5")
            .arg(net, ic, Q(c.start_ref), Q(c.start_pin), at);
    if (c.stub)
        return StatusText::tr("net \"%1\" stub(%2) from %3.%4, %5")
            .arg(net, ic, Q(c.start_ref), Q(c.start_pin), at);
    return StatusText::tr("net \"%1\" trace(%2) %3.%4-%5.%6%7, %8")
        .arg(net, ic, Q(c.start_ref), Q(c.start_pin), Q(c.end_ref), Q(c.end_pin), LockedMark(c),
             at);
}

QString EndVertexText(const SelectionStatusFacts& f) {
    const ConnectionStatusFacts& c = f.connection;
    return StatusText::tr("net \"%1\" stub(%2) end, x %3, y %4, via %5/%6 %7")
        .arg(Q(f.net_name), N(f.sel_id.i + 1), Coord(c.vertex.x, f.units),
             Coord(c.vertex.y, f.units), Coord(c.via_w, f.units), Coord(c.via_hole_w, f.units),
             VertexSuffix(c));
}

QString ConnectionText(const SelectionStatusFacts& f) {
    const ConnectionStatusFacts& c = f.connection;
    const QString length = Q(length_to_text(c.length, f.units, true, true, UnitSpacing::Joined,
                                            f.units == MIL ? 1 : 3, true));
    const QString net = Q(f.net_name);
    const QString ic = N(f.sel_id.i + 1);
    // A stub shows the tee id of its last vertex, or nothing in that place when the id is 0.
    if (c.stub)
        return StatusText::tr("net \"%1\" stub(%2) from %3.%4%5 %6 len=%7")
            .arg(net, ic, Q(c.start_ref), Q(c.start_pin), LockedMark(c),
                 c.last_tee != 0 ? StatusText::tr("(T%1)").arg(c.last_tee) : QString(), length);
    return StatusText::tr("net \"%1\" trace(%2) %3.%4-%5.%6%7 len=%8")
        .arg(net, ic, Q(c.start_ref), Q(c.start_pin), Q(c.end_ref), Q(c.end_pin), LockedMark(c),
             length);
}

/// Mode 48: what the new ratline starts from.
QString AddingConnectionText(const SelectionStatusFacts& f) {
    // A net id means the ratline starts from a trace, named by its net and its connection index
    // counted from 0. Any other id is taken as a pin of the selected part.
    if (f.sel_id.type == ID_NET)
        return StatusText::tr("Adding branch to trace \"%1.%2").arg(Q(f.net_name), N(f.sel_id.i));
    return StatusText::tr("Adding connection to pin \"%1.%2").arg(Q(f.part_ref), Q(f.pin.name));
}

} // namespace

QString CursorPositionText(char axis, Length value, Units units) {
    const int decimals = units == MIL ? 1 : 3;
    // The number is padded on the left to 8 characters, so the text keeps its width while the
    // pointer moves: 1270000 nm in mil gives four spaces and "50.0". A longer number widens the
    // text.
    return QStringLiteral("%1: %2")
        .arg(QChar(axis))
        .arg(Q(fmt::format("{:8.{}f}", InUnits(value, units), decimals)));
}

QString CursorDistanceText(Length dx, Length dy, Units units) {
    // Offsets of 76200 and 101600 nm in mil read dx = 3.0, dy = 4.0, d = 5.00. The distance comes
    // from the unrounded offsets, not from the numbers shown.
    return StatusText::tr("dx = %1, dy = %2, d = %3")
        .arg(Number(dx, units), Number(dy, units), Number(Length2(dx, dy), units, 2));
}

QString PositionOffsetText(Length x, Length y, Length dx, Length dy, Units units) {
    // Here x and y are the position itself; the distance is still that of the offset alone.
    return StatusText::tr("x = %1, y = %2, dx = %3, dy = %4, d = %5")
        .arg(Number(x, units), Number(y, units), Number(dx, units), Number(dy, units),
             Number(Length2(dx, dy), units, 2));
}

QString ActiveLayerText(int layer) {
    constexpr int TOP = 12;
    constexpr int BOTTOM = 13;
    if (layer == TOP)
        return StatusText::tr("Top");
    if (layer == BOTTOM)
        return StatusText::tr("Bottom");
    // Inner layers follow the bottom layer, so layer 14 is "Inner 1". Layers below 12 fall through
    // to the empty text.
    if (layer > BOTTOM)
        return StatusText::tr("Inner %1").arg(layer - BOTTOM);
    return {};
}

QString SelectionStatusText(int mode, const SelectionStatusFacts& f) {
    switch (mode) {
    case CUR_NONE_SELECTED:
        return StatusText::tr("No selection");
    case CUR_SMCUTOUT_CORNER_SELECTED:
    case CUR_SMCUTOUT_SIDE_SELECTED:
    case CUR_BOARD_CORNER_SELECTED:
    case CUR_BOARD_SIDE_SELECTED:
    case CUR_AREA_CORNER_SELECTED:
    case CUR_AREA_SIDE_SELECTED:
        return OutlineText(mode, f);
    case CUR_PAD_SELECTED:
        return PinText(f);
    case CUR_SEG_SELECTED:
    case CUR_RAT_SELECTED:
    // The two drag modes read the same segment facts as a selection, so sel_id must still name the
    // connection and segment during the drag.
    case CUR_DRAG_RAT:
    case CUR_DRAG_STUB:
        return SegmentText(mode, f);
    case CUR_VTX_SELECTED:
        return VertexText(f);
    case CUR_END_VTX_SELECTED:
        return EndVertexText(f);
    case CUR_CONNECT_SELECTED:
        return ConnectionText(f);
    case CUR_DRAG_CONNECT:
        return AddingConnectionText(f);
    case CUR_PART_SELECTED:
        return StatusText::tr("part %1 \"%2\", x %3, y %4, angle %5, %6")
            .arg(Q(f.part_ref), Q(f.part_footprint), Coord(f.part_position.x, f.units),
                 Coord(f.part_position.y, f.units), QString::number(f.part_reported_angle),
                 f.part_bottom ? StatusText::tr("bottom") : StatusText::tr("top"));
    case CUR_REF_SELECTED:
        return StatusText::tr("ref text: %1").arg(Q(f.part_ref));
    case CUR_VALUE_SELECTED:
        return StatusText::tr("value: %1").arg(Q(f.part_value));
    case CUR_NET_SELECTED:
        return StatusText::tr("net \"%1\"").arg(Q(f.net_name));
    case CUR_TEXT_SELECTED:
        return StatusText::tr("Text \"%1\" %2")
            .arg(Q(f.text_string), f.text_negative ? StatusText::tr("(NEG)") : QString());
    case CUR_DRE_SELECTED:
        return StatusText::tr("DRE %1").arg(Q(f.error_message));
    case CUR_GROUP_SELECTED:
        return StatusText::tr("Group selected");
    case CUR_ADD_BOARD:
        return StatusText::tr("Placing first corner of board outline");
    case CUR_DRAG_BOARD_1:
        return StatusText::tr("Placing second corner of board outline");
    case CUR_DRAG_BOARD:
        // The number is that of the corner after index ii: with ii = 1, corner 2 is the last one
        // counted and the text says corner 3.
        return StatusText::tr("Placing corner %1 of board outline").arg(f.sel_id.ii + 2);
    case CUR_DRAG_BOARD_INSERT:
        return StatusText::tr("Inserting corner %1 of board outline").arg(f.sel_id.ii + 2);
    // A move keeps the corner's own number, so only the step from 0-based to 1-based is added: ii
    // = 1 reads corner 2.
    case CUR_DRAG_BOARD_MOVE:
        return StatusText::tr("Moving corner %1 of board outline").arg(f.sel_id.ii + 1);
    case CUR_DRAG_PART:
        return StatusText::tr("Moving part %1").arg(Q(f.part_ref));
    case CUR_DRAG_REF:
        return StatusText::tr("Moving ref text for part %1").arg(Q(f.part_ref));
    case CUR_DRAG_VTX:
    case CUR_DRAG_END_VTX:
        return StatusText::tr("Routing net \"%1\"").arg(Q(f.net_name));
    case CUR_DRAG_TEXT:
        return StatusText::tr("Moving text \"%1\"").arg(Q(f.text_string));
    case CUR_ADD_AREA:
        return StatusText::tr("Placing first corner of copper area");
    case CUR_DRAG_AREA_1:
        return StatusText::tr("Placing second corner of copper area");
    case CUR_DRAG_AREA:
        return StatusText::tr("Placing corner %1 of copper area").arg(f.sel_id.ii + 1);
    case CUR_DRAG_AREA_INSERT:
        return StatusText::tr("Inserting corner %1 of copper area").arg(f.sel_id.ii + 2);
    case CUR_DRAG_AREA_MOVE:
        return StatusText::tr("Moving corner %1 of copper area").arg(f.sel_id.ii + 1);
    case CUR_DRAG_MEASURE_1:
        return StatusText::tr("Measurement mode: left-click to start");
    // A mode without a case gives an empty string, so a new mode shows nothing until it gets one
    // here.
    default:
        return {};
    }
}
