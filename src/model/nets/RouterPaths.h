#pragma once
// The routing of one net as an autorouter reports it, in the form the session reader hands it
// to CNetList::RouteNetFromPaths: loose wire paths on copper layers and vias at points, which
// the net list turns into connections. Nodes are the places where paths end: the router's
// vias, the net's pins and the free path ends (junctions).

#include "foundation/text/Units.h"

#include <optional>
#include <vector>

/// What a node stands for; the values are the ones the log shows by name.
enum class RouteNodeType : int {
    None = 0,
    Pin = 1,
    Via = 2,
    Junction = 3, ///< a path end that meets no via, no pin and no earlier junction
};

/// Which end of a path lies at a node.
enum class PathEnd : int {
    First = 0,
    Last = 1,
};

/// One path end bound to a node.
struct BoundPathEnd {
    int path = 0; ///< index into the path array
    PathEnd end = PathEnd::First;
};

/// One node of a routed net.
struct cnode {
    RouteNodeType type = RouteNodeType::None;
    Length x = 0; ///< nm
    Length y = 0;
    /// Board layer: LAY_PAD_THRU for a via and a pin with a hole (the node meets paths on
    /// every layer), the pad's copper layer for a pad-only pin, the path's for a junction.
    int layer = 0;
    Length via_w = 0;                ///< via pad diameter, nm; vias only
    int pin_index = 0;               ///< index into the net's pins; pins only
    std::vector<BoundPathEnd> paths; ///< in binding order
};

/// One point of a path.
struct cpath_pt {
    Length x = 0; ///< nm
    Length y = 0;
    std::optional<int> node; ///< index into the node array once bound
};

/// One routed wire path: a polyline on one copper layer.
struct cpath {
    int layer = 0;
    Length width = 0; ///< nm
    std::vector<cpath_pt> pt;
    /// 0 while the path is free; 1 once it lies in a connection. The chain search raises it
    /// while the path lies on the chain being followed or on the best chain kept.
    int n_used = 0;
};
