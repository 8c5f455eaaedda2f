#pragma once
// The design rules of a project: the least widths and gaps that the design rule check holds the
// board to. The project stores them as its "drc_" options; lengths are nm.

struct DesignRules {
    int bCheckUnrouted = 0;         ///< 1: unrouted connections are reported too
    int trace_width = 254000;       ///< least trace width
    int pad_pad = 254000;           ///< least gap between two pads
    int pad_trace = 254000;         ///< least gap between a pad and a trace or via pad
    int trace_trace = 254000;       ///< least gap between traces and via pads of two nets
    int hole_copper = 381000;       ///< least gap between a hole and copper
    int annular_ring_pins = 177800; ///< least copper ring round a pin's hole
    int annular_ring_vias = 127000; ///< least copper ring round a via's hole
    int board_edge_copper = 635000; ///< least gap between copper and the board edge
    int board_edge_hole = 635000;   ///< least gap between a hole and the board edge
    int hole_hole = 635000;         ///< least gap between two holes
    int copper_copper = 254000;     ///< least gap between copper areas of two nets

    friend bool operator==(const DesignRules&, const DesignRules&) = default;
};
