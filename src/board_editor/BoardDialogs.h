#pragma once
// The dialogs that the board view's commands open, as hooks: the view holds one of these,
// filled with the real dialogs, and tests replace members to answer without a screen. Each
// member shows its dialog and returns what the user chose, or nothing when they cancelled.

#include "board_editor/dialogs/AssignNetRules.h"
#include "board_editor/dialogs/ChangeLayerRules.h"
#include "board_editor/dialogs/SegmentWidthRules.h"
#include "board_editor/dialogs/ViaRules.h"
#include "foundation/text/Units.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;
struct net_info;

struct BoardDialogs {
    /// The real dialogs, parented to `parent`.
    static BoardDialogs Real(QWidget* parent);

    // Traces, vias, layers and nets (TraceCommands, RouteClicks).
    std::function<std::optional<SegmentWidthChoice>(const SegmentWidthInput&)> segment_width;
    std::function<std::optional<ViaSize>(const ViaSize&)> via_size;
    std::function<std::optional<ChangeLayerChoice>(const ChangeLayerInput&)> change_layer;
    /// The net that two pins of no net join: an existing name or a new one.
    std::function<std::optional<std::string>(const NetNames&)> assign_net;
    /// A vertex's new position (caption, units, the position now), nm.
    std::function<std::optional<Point>(const QString&, Units, Point)> vertex_position;
    /// Net/Edit Net: edits record `index` (-1: none) of the list; true on OK.
    std::function<bool(std::vector<net_info>&, int)> edit_net;
};
