#pragma once
// The board view's commands on the traces of a net: segments, ratlines, vertices, end
// vertices, whole connections and nets, and the pad commands that start a trace. Each works
// on the view's selected net and the connection (index) and segment or vertex (sub-index) of
// its selected id. An edit records its net, changes it through the net list and ends through
// FinishEdit; a command that starts a drag changes nothing yet (the click that ends the drag
// does, RouteClicks.cpp and the drops of the moves).
//
// The commands live in TraceCommands.cpp (segments and ratlines), TraceVertexCommands.cpp
// (vertices, vias, end vertices), TraceDragStarts.cpp (the commands that start a drag) and
// TraceWidthCommands.cpp (widths, layers, vias and nets through their dialogs).

#include "board_editor/ViewCommands.h"
#include "board_editor/dialogs/ChangeLayerRules.h"
#include "board_editor/dialogs/SegmentWidthRules.h"

#include <optional>

class CCorvaneView;
class CDisplayList;
class CNetList;
struct cconnect;
struct cnet;

class TraceCommands {
public:
    explicit TraceCommands(CCorvaneView& view) : m_view(view) {}

    // --- Segment ---------------------------------------------------------------------------
    void OnSegmentMove();
    void OnSegmentSetWidth();
    void OnSegmentChangeLayer();
    void OnSegmentAddVertex();
    void OnSegmentUnroute();
    /// Segment, Vertex and Connect/Unroute Trace: the whole connection becomes one ratline.
    void OnUnrouteTrace();
    void OnSegmentDelete();
    /// Segment, Ratline and Connect/Delete: asks first for a locked connection.
    void OnDeleteConnection();

    // --- Ratline ---------------------------------------------------------------------------
    void OnRatlineRoute();
    void OnRatlineComplete();
    void OnLockConnection();
    void OnUnlockConnection();
    void OnRatlineOptimizeNet();
    void OnRatlineSetWidth();
    void OnRatlineChangePin();

    // --- Vertex and end vertex ---------------------------------------------------------------
    void OnVertexMove();
    void OnVertexSetPosition();
    void OnSetViaSize();
    /// Vertex and End Vertex/Connect to Pin.
    void OnVertexConnectToPin();
    void OnVertexDelete();
    void OnEndVertexMove();
    void OnEndVertexAddVia();
    void OnEndVertexRemoveVia();
    void OnEndVertexSetPosition();
    void OnEndVertexAddSegments();
    void OnEndVertexDelete();

    // --- Connection and net -------------------------------------------------------------------
    void OnConnectSetWidth();
    void OnConnectChangeLayer();
    void OnNetSetWidth();
    void OnNetChangeLayer();
    void OnNetEditNet();

    // --- Pad -----------------------------------------------------------------------------------
    void OnPadStartStubTrace();
    void OnPadConnectToPin();

    // --- Shared with the keys, the function keys and the clicks -----------------------------
    /// The width dialog for the selected segment, its connection or its net.
    void SetWidth(WidthTarget target);
    /// The change-layer dialog; `current_layer` is the one shown first.
    void ChangeLayer(LayerScope target, int current_layer);
    /// While a ratline is routed (mode 29, function key "Complete Segment"): routes the rest
    /// of it on the active layer and ends the route; refused with the beep when an end pin is
    /// a surface pad of another layer, the route then going on.
    void CompleteRatlineRoute();
    /// Re-optimises the net's ratlines when ratlines are shown; returns the new index of the
    /// tracked connection (as passed when nothing ran).
    std::optional<int> ReoptimizeNet(cnet& net, std::optional<int> tracked);

private:
    cnet& Net() const;
    cconnect& Connection() const;
    int Ic() const;
    int Ii() const;
    CNetList& Nets() const;
    CDisplayList& Dlist() const;
    /// Records the selected net as one undo event, before an edit changes it.
    void RecordNet() const;
    /// Moves a vertex through the position dialog (interior or end vertex).
    void SetVertexPosition(bool end_vertex);

    CCorvaneView& m_view;
};
