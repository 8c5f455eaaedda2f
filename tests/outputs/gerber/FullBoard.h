/*
 * Builds one fixed board in its constructor by filling the lists inherited from GerberBoard, which
 * Write() then turns into layer files. The order of steps matters: the footprint is finished
 * before Keep() takes it, the parts are placed before net pins name them, and the pins exist
 * before the connection refers to them by index. Tests count on the numbers here, such as the
 * via's place and size and the text widths.
 */
#pragma once
// The Gerber writer's test board with something of every kind on it.

#include "GerberBoard.h"

/// A board with something of every kind: parts with every pad shape and a through-hole pin
/// on both sides, a footprint outline with an arc, traces with vias, copper areas of two
/// nets, free texts, solder-mask cutouts.
struct FullBoard : GerberBoard {
    static constexpr Length MM = 1000000;

    FullBoard() {
        auto fp = std::make_unique<CShape>();
        fp->name = "ALL";
        fp->ref_text = {1000000, 0, 2000000, 0, 100000};
        // Position gives the pin its name and place: the first entry becomes pin "1" at x = 2 mm,
        // the octagon pin "6" at 12 mm.
        const pad pads[] = {
            {PadShape::ROUND, 0, 0, 1000000},
            {PadShape::SQUARE, 0, 0, 900000},
            {PadShape::RECT, 300000, 900000, 500000},
            {PadShape::RRECT, 300000, 900000, 600000, 150000},
            {PadShape::OVAL, 400000, 800000, 500000},
            {PadShape::OCTAGON, 0, 0, 1000000},
        };
        int i = 0;
        for (const pad& p : pads) {
            padstack& ps = fp->pins.emplace_back();
            ps.name = std::to_string(++i);
            ps.x = 2 * MM * i;
            ps.top = p;
            // Pin 6 alone gets a hole and copper on the bottom and inside, so it is the pin that
            // shows on inner layers.
            if (i == 6) {
                ps.hole = 500000;
                ps.bottom = p;
                ps.inner = p;
            }
        }
        CPolyLine& outline = fp->outlines.emplace_back();
        outline.BeginPolyline(0, 150000, 0, 0, -MM, CPolyLine::NO_HATCH);
        outline.AddCorner(14 * MM, -MM, SideStyle::STRAIGHT, false);
        outline.AddCorner(15 * MM, 0, SideStyle::ARC_CW, false);
        outline.CloseContour(SideStyle::STRAIGHT, false);
        // Keep() empties fp, so every change to the footprint comes before this line.
        const CShape* shape = Keep(std::move(fp));
        AddPart(shape, "U1", {5 * MM, 5 * MM});
        AddPart(shape, "U2", {30 * MM, 15 * MM}, 1, 90);

        cnet* a = nets.AddNet("A", 0, 0, 0, 0);
        nets.AddPinToNet(*a, "U1", "6", false);
        nets.AddPinToNet(*a, "U2", "6", false);
        ConnectionData c;
        // Indices into the net's pins in the order added above: 0 is U1's pin 6, 1 is U2's.
        c.start_pin = 0;
        c.end_pin = 1;
        c.seg = {{LAY_TOP_COPPER, 254000}, {LAY_BOTTOM_COPPER, 300000}};
        // Two segments need three vertices; the middle one carries the via where the trace changes
        // sides.
        c.vtx = {{}, {20 * MM, 10 * MM, false, 600000, 300000}, {}};
        nets.InstallConnection(*a, c);
        const int ia = nets.NewArea(*a, LAY_TOP_COPPER, 1 * MM, 1 * MM, CPolyLine::NO_HATCH);
        for (Point p : {Point{45 * MM, MM}, Point{45 * MM, 24 * MM}, Point{MM, 24 * MM}})
            nets.AddAreaCorner(*a, ia, p.x, p.y, 0, false);
        nets.CloseArea(*a, ia, 0);
        cnet* b = nets.AddNet("B", 0, 0, 0, 0);
        // This area lies wholly inside net A's, which spans 1 to 45 mm by 1 to 24 mm.
        const int ib = nets.NewArea(*b, LAY_TOP_COPPER, 40 * MM, 20 * MM, CPolyLine::NO_HATCH);
        for (Point p : {Point{44 * MM, 20 * MM}, Point{44 * MM, 23 * MM}, Point{40 * MM, 23 * MM}})
            nets.AddAreaCorner(*b, ib, p.x, p.y, 0, false);
        nets.CloseArea(*b, ib, 0);

        texts.AddText(2 * MM, 22 * MM, 0, false, false, LAY_TOP_COPPER, MM, 200000, "AB");
        texts.AddText(2 * MM, 22 * MM, 0, false, false, LAY_SILK_TOP, MM, 50000, "AB");
        texts.AddText(2 * MM, 12 * MM, 0, false, true, LAY_TOP_COPPER, MM, 200000, "AB");
        cutouts.push_back(
            make_outline(LAY_SM_TOP, {{MM, MM}, {3 * MM, MM}, {3 * MM, 3 * MM}},
                         {SideStyle::STRAIGHT, SideStyle::STRAIGHT, SideStyle::ARC_CW}));
        cam_flags = GERBER_BOARD_OUTLINE | GERBER_MOIRES | GERBER_LAYER_TEXT | GERBER_PILOT_HOLES;
    }
};
