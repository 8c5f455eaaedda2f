#pragma once
// The electrical side of the board: every net by name, the pins it joins, the connections that
// realise it (traces between two pins, stub traces that end free, unrouted ratlines) with
// their segments, vertices, vias and tees, and its copper areas. The records themselves are
// in NetTypes.h.
//
// The net list owns its nets; a net owns its pins, connections and areas; a connection owns
// its segments and vertices; segments, vertices and areas own their display elements. A
// list without a display list (clipboard, temporary copies) never draws. Indices of pins,
// connections, segments, vertices and areas are positions in their arrays; an index out of
// range throws std::out_of_range.
//
// The operations are spread over files by topic: NetRecords.cpp (lifetime of the records),
// NetList.cpp (nets, pins, whole list), NetListIteration.cpp, Connections.cpp (creating,
// removing and installing connections), TraceEditing.cpp, TidyConnection.cpp, NetsSection.cpp
// (the project file), NetListVias.cpp (vias and tees), NetListDraw.cpp (drawing, highlight,
// hit tests), NetListDrags.cpp, NetListUndo.cpp (undo records, NetUndo.h), Areas.cpp and
// AreaClipping.cpp (copper areas), OrphanBranches.cpp, and the files of ratlines, part changes,
// checks and exchange records.

#include "model/RenamedRecord.h"
#include "model/nets/NetTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class Log;
class Prompter;
class TextFileReader;
class TextFileWriter;
struct net_info;
struct cnode;
struct cpath;
struct undo_area;
struct undo_connection;
struct undo_net;

// --- The list --------------------------------------------------------------------------

class CNetList {
public:
    using NetMap = std::map<std::string, std::unique_ptr<cnet>, std::less<>>;

    /// Either pointer may be null: a list without display list never draws, one without part
    /// list links no pins.
    CNetList(CDisplayList* dlist, PartPinLinks* plist);
    ~CNetList();
    CNetList(const CNetList&) = delete;
    CNetList& operator=(const CNetList&) = delete;

    // --- Settings (NetList.cpp) -----------------------------------------------------------
    void SetDefaultWidths(Length trace_w, Length via_w, Length via_hole_w);
    /// The net's own widths, each replaced by the project default where it is 0.
    NetWidths ResolveNetWidths(const cnet& net) const;
    void SetNumCopperLayers(int layers) { m_layers = layers; }
    int GetNumCopperLayers() const { return m_layers; }
    void SetViaAnnularRing(Length ring) { m_annular_ring = ring; }
    Length GetViaAnnularRing() const { return m_annular_ring; }
    void SetSMTconnect(bool connect) { m_bSMT_connect = connect; }
    bool GetSMTconnect() const { return m_bSMT_connect; }
    CDisplayList* GetDisplayList() const { return m_dlist; }
    PartPinLinks* GetPartList() const { return m_plist; }

    // --- Nets and pins (NetList.cpp) ---------------------------------------------------
    /// A new visible net under `name`. A net of that name already present is removed first
    /// (callers look the name up before). The pin count is only a hint.
    cnet* AddNet(std::string_view name, int expected_pins, Length trace_w, Length via_w,
                 Length via_hole_w);
    /// Unlinks the net's pins from their part pins and deletes the net with everything in it.
    void RemoveNet(cnet& net);
    void RemoveAllNets();
    /// Exact, case-sensitive; null when absent.
    cnet* FindNet(std::string_view name) const;
    /// Appends a pin and links it to its placed part's pin when both exist; with
    /// `find_contacts`, finds the contacts of the net's areas again.
    void AddPinToNet(cnet& net, std::string_view ref_des, std::string_view pin_name,
                     bool find_contacts);
    /// The first pin of the net with both names equal (case-sensitive).
    std::optional<int> FindNetPinIndex(const cnet& net, std::string_view ref_des,
                                       std::string_view pin_name) const;
    bool GetNetVisible(const cnet& net) const { return net.visible; }

    /// The nets by name, the order of every loop and of the project file.
    const NetMap& Nets() const { return m_map; }

    // --- Nestable iteration (NetListIteration.cpp) -------------------------------------
    /// Opens a level and returns the first net; null (no level opened) for an empty list.
    /// Throws std::logic_error when MAX_NET_ITERATION_DEPTH levels are open already.
    cnet* FirstNet();
    /// The next net of the innermost level; at its end closes the level and returns null.
    /// Null when no level is open.
    cnet* NextNet();
    /// Closes the innermost level; a loop that leaves early calls it. Nothing when none is
    /// open.
    void AbortNetIteration();
    /// The number of open levels.
    int NetIterationDepth() const { return static_cast<int>(m_pos.size()); }

    // --- Whole list (NetList.cpp) -------------------------------------------------------
    /// Writes `value` into the utility words of every net, pin, connection, segment, vertex,
    /// area, area outline and outline corner.
    void MarkAllNetItems(int value);
    /// Bounding rectangle of all vertices (grown by their via pad width) and area outlines;
    /// nullopt when there are none.
    std::optional<Rect> GetNetsExtent() const;
    /// Replaces every net by a copy of the other list's, with the copies' own widths 0.
    void CopyFrom(const CNetList& other);
    /// Shifts every vertex and area outline.
    void MoveOrigin(Length dx, Length dy);
    void RenumberConnectionItemIds(cnet& net, int ic);
    /// Gives the display elements of connections `from` and up the ids of their places.
    void RenumberConnectionIds(cnet& net, int from = 0);
    void ClearTeeIds() {
        m_tee.clear();
        m_tee_in_use.clear();
    }

    // --- Installing a connection from plain data (Connections.cpp) ---------------------
    /// Builds a connection from its data through the editing operations below, so that
    /// vias, tees and display elements come out as the editor would make them (the elements
    /// only with `how.draw`). Returns the new connection's index, or nullopt when the pins
    /// refuse (see AddPinToPinConnection).
    /// A pin-to-pin connection ends exactly on its end pin; data beyond the point where the
    /// route reaches it is ignored. Non-zero tee ids are entered in the tee-id list.
    /// Throws std::out_of_range for pin indices outside the net.
    std::optional<int> InstallConnection(cnet& net, const ConnectionData& data,
                                         const ConnectionInstall& how = {});
    /// The plain data of connection ic (the inverse of InstallConnection).
    ConnectionData GetConnectionData(const cnet& net, int ic) const;

    // --- Connections and trace editing (Connections.cpp, TraceEditing.cpp) ---------------
    /// A new connection of one ratline; nullopt (nothing added) unless both pins have a part
    /// with a footprint that has the pin's name. Its lists have room for a route of
    /// `route_segments` segments.
    std::optional<int> AddPinToPinConnection(cnet& net, int p1, int p2,
                                             std::size_t route_segments = 1);
    /// A new stub with no segment at pin p; nullopt when the pin has no part. Its lists have
    /// room for `route_segments` segments.
    std::optional<int> AddStubConnection(cnet& net, int p, std::size_t route_segments = 0);
    /// A copy of `source` (a connection of another list whose pins have the same indices in
    /// `net`) as it stands, vertex by vertex, drawn; each tee id goes through `tee_id`. None
    /// (nothing added) when its pins are not on the board.
    std::optional<int> CopyConnection(cnet& net, const cconnect& source,
                                      const std::function<int(int)>& tee_id);
    void RemoveConnection(cnet& net, int ic, bool find_contacts);
    /// On a stub only the last segment can go; a connection left without segments is
    /// removed. On a pin-to-pin connection nothing changes but a stub started at its end
    /// pin when `is` is not the last segment.
    void DeleteSegment(cnet& net, int ic, int is, bool resolve_orphans, bool find_contacts);
    /// Appends a segment and a new end vertex at (x, y) to a stub; returns the segment index.
    int AppendStubSegment(cnet& net, int ic, Length x, Length y, int layer, Length width);
    /// Routes segment `is` towards (x, y): returns true when a vertex was inserted there,
    /// false when only segment `is` was routed (the point reached its far vertex). Without
    /// `draw` the connection's elements are left as they stand, some of them now named by
    /// the wrong index, for the caller to draw the connection once it is whole: a trace built
    /// point by point then costs its length, not its square.
    bool InsertSegment(cnet& net, int ic, int is, Length x, Length y, int layer, Length width,
                       RouteDirection dir, bool draw);
    /// False (refused, nothing changed) when the segment would end on a pad-only pin of
    /// another layer.
    bool RouteSegment(cnet& net, int ic, int is, int layer, Length width);
    bool ChangeSegmentLayer(cnet& net, int ic, int is, int layer);
    void UnrouteSegmentOnly(cnet& net, int ic, int is);
    /// Joins consecutive ratlines whose common vertex has neither tee nor forced via; returns
    /// the selector id of the lowest merged ratline, or the zero id when nothing merged.
    id MergeRatlineSegments(cnet& net, int ic);
    id UnrouteSegment(cnet& net, int ic, int is);
    /// A value 0 leaves that width unchanged.
    void SetSegmentWidths(cnet& net, int ic, int is, Length width, Length via_w, Length via_hole_w);
    void SetConnectionWidths(cnet& net, int ic, Length width, Length via_w, Length via_hole_w);
    void SetNetWidths(cnet& net, Length width, Length via_w, Length via_hole_w);
    void MoveVertex(cnet& net, int ic, int iv, Length x, Length y);
    void MoveEndVertex(cnet& net, int ic, int iv, Length x, Length y);
    /// Throws std::out_of_range when the part has no pin of that name in the net.
    void ChangeConnectionEndPin(cnet& net, int ic, bool at_end, const cpart& part,
                                std::string_view pin_name);
    /// Removes zero-length and colinear pieces, empty stubs and lone unrouted stub segments
    /// from every connection of the net, logging each repair when a log is given, and draws
    /// every connection it keeps again, from the last to the first.
    void TidyConnection(cnet& net, Log* log);
    /// For a reader that installs the connections of a new net one after another: the net's
    /// tees are found through an index that grows with each installed connection, rather
    /// than by walking the whole net for every via. It lasts until TidyConnection, which
    /// ends every index, or DropTeeIndex; meanwhile no connection of the net may be erased
    /// or reordered.
    void IndexTeesWhileInstalling(const cnet& net) { BuildTeeIndex(net); }
    void DropTeeIndex() { m_tee_index.Clear(); }
    /// The same index for the life of the scope, for a pass over one net that moves
    /// vertices, unroutes, reroutes, splits and merges segments and draws connections, but
    /// erases or reorders no connection and gives no vertex a new tee id (moving a group
    /// does that). Another index made meanwhile, of this net or another, replaces it: the
    /// lookups then walk the net again, which is slower but as right.
    class TeeIndexScope {
    public:
        TeeIndexScope(CNetList& nets, const cnet& net) : m_nets(nets) { nets.BuildTeeIndex(net); }
        ~TeeIndexScope() { m_nets.DropTeeIndex(); }
        TeeIndexScope(const TeeIndexScope&) = delete;
        TeeIndexScope& operator=(const TeeIndexScope&) = delete;

    private:
        CNetList& m_nets;
    };

    // --- Nets section of the project file (NetsSection.cpp) -----------------------------
    /// Writes "[nets]" with every net; Failed when the file fails or a net or pin name cannot
    /// be written between quotes (the section is then incomplete).
    NetsWriteResult SaveNetsSection(TextFileWriter& file) const;
    /// Reads "[nets]" from the file's position, adding to the nets present; leaves the file
    /// at the next section's header. Throws CorvaneError on bad text; a missing section is
    /// told through the prompter and changes nothing. A net whose name a net present or read
    /// before holds (the file keeps NET_NAME_MAX characters of it) is kept under a name that
    /// no net of the list or the section has; the renamed nets are returned in file order.
    std::vector<RenamedRecord> LoadNetsSection(TextFileReader& file, double file_version,
                                               const FileLayerMap& layers, Prompter& prompter);

    // --- Vias and tees (NetListVias.cpp) ------------------------------------------------
    void UpdateVia(cnet& net, int ic, int iv, bool draw);
    void SetForcedVia(cnet& net, int ic, int iv, bool find_contacts);
    void ClearForcedVia(cnet& net, int ic, int iv, bool find_contacts);
    int GetViaLayerStatus(const cnet& net, int ic, int iv, int layer) const;
    ViaPad GetViaPadOnLayer(const cnet& net, int ic, int iv, int layer) const;
    bool TeeJoinsLayers(const cnet& net, int tee_id) const;
    /// The position of the id in the tee-id list.
    std::optional<int> FindTeeId(int tee_id) const;
    int NewTeeId();
    /// Ignores 0 and ids already in the list.
    void AddTeeId(int tee_id);
    void DropTeeId(int tee_id);
    const std::vector<int>& GetTeeIds() const { return m_tee; }
    /// The first connection and its first interior vertex carrying the id.
    std::optional<std::pair<int, int>> FindTeeVertexInNet(const cnet& net, int tee_id) const;
    std::optional<VertexRef> FindTeeVertex(int tee_id) const;
    /// The lowest connection in which the id was cleared.
    std::optional<int> ClearTee(cnet& net, int tee_id);
    /// True when a branch still ends on the tee (nothing changed).
    bool ClearTeeIfUnused(cnet& net, int tee_id);
    /// False when the connection's end had no tee id, else ClearTeeIfUnused.
    bool DetachBranch(cnet& net, int ic);

    // --- Drawing, highlighting, hit tests and drags (NetListDraw.cpp) -----------------------
    void DrawConnection(cnet& net, int ic);
    void EraseConnection(cnet& net, int ic);
    void DrawVia(cnet& net, int ic, int iv);
    void EraseVia(cnet& net, int ic, int iv);
    void SetNetVisible(cnet& net, bool visible);
    void ShowViaAtVertex(cnet& net, int ic, int iv, bool visible);
    void HighlightSegment(const cnet& net, int ic, int is);
    void HighlightVertex(const cnet& net, int ic, int iv);
    void HighlightConnection(const cnet& net, int ic);
    void HighlightNet(const cnet& net);
    /// The first interior vertex of the net hit at (x, y); layer 0 means any layer.
    std::optional<VertexRef> HitTestVertices(cnet& net, int layer, Length x, Length y) const;
    std::optional<int> HitTestNetPads(Length x, Length y, int layer, const cnet& net) const;
    bool HitTestConnectionEndPad(Length x, Length y, const cnet& net, int ic, int layer,
                                 bool at_start) const;
    void BeginDragEndVertex(cnet& net, int ic, int iv, int crosshair);
    void AbortDragEndVertex(cnet& net, int ic, int iv);
    void BeginDragVertex(cnet& net, int ic, int iv, Length x, Length y, int crosshair);
    void AbortDragVertex(cnet& net, int ic, int iv);
    void BeginMoveSegment(cnet& net, int ic, int is, Length x, Length y, int crosshair,
                          bool next_segment);
    void AbortMoveSegment(cnet& net, int ic, int is);
    void BeginRouteRatline(cnet& net, int ic, int is, Length x, Length y, int layer, int layer2,
                           Length width, int via_layer, Length via_w, Length via_hole_w,
                           RouteDirection dir, int crosshair);
    void AbortRouteRatline(cnet& net, int ic, int is);
    void BeginInsertVertex(cnet& net, int ic, int is, Length x, Length y, int layer, Length width,
                           int crosshair);
    void AbortInsertVertex(cnet& net, int ic, int is);
    void BeginDragStubTrace(cnet& net, int ic, int iv, Length x, Length y, int layer, Length width,
                            int via_layer, Length via_w, Length via_hole_w, int crosshair,
                            int inflection_mode);
    void AbortDragStubTrace(cnet& net, int ic, int iv);

    // --- Undo records (NetListUndo.cpp) -------------------------------------------------
    std::unique_ptr<undo_connection> MakeConnectionUndoRecord(const cnet& net, int ic,
                                                              int undo_type) const;
    std::unique_ptr<undo_net> MakeNetUndoRecord(const cnet& net) const;
    static void ConnectionUndoCallback(int type, std::unique_ptr<UndoData> record, bool undo);
    static void NetUndoCallback(int type, std::unique_ptr<UndoData> record, bool undo);

    // --- Copper areas (Areas.cpp) ------------------------------------------------------
    int NewArea(cnet& net, int layer, Length x, Length y, int hatch);
    void InsertAreaAt(cnet& net, int index, int layer, Length x, Length y, int hatch);
    void AddAreaCorner(cnet& net, int ia, Length x, Length y, int side_style, bool draw);
    void InsertAreaCorner(cnet& net, int ia, int ic, Length x, Length y, int side_style);
    void MoveAreaCorner(cnet& net, int ia, int ic, Length x, Length y);
    /// Deletes the area instead when its outline has fewer than 3 corners; returns whether
    /// the area is still there. Without `find_contacts` the caller finds the contacts later
    /// (a reader, once the whole net is in).
    bool CloseArea(cnet& net, int ia, int side_style, bool find_contacts = true);
    void DeleteArea(cnet& net, int ia);
    void RenumberAreaIds(cnet& net);
    Point GetAreaCornerPoint(const cnet& net, int ia, int ic) const;
    void HighlightAreaCorner(cnet& net, int ia, int ic);
    void SelectAreaCorner(cnet& net, int ia, int ic);
    void SelectAreaSide(cnet& net, int ia, int is);
    void SetAreaSideStyle(cnet& net, int ia, int is, int style);
    void BeginMoveAreaCorner(cnet& net, int ia, int ic, Length x, Length y, int crosshair);
    void BeginInsertAreaCorner(cnet& net, int ia, int is, Length x, Length y, int crosshair);
    void AbortMoveAreaCorner(cnet& net, int ia, int ic);
    void AbortInsertAreaCorner(cnet& net, int ia, int is);
    void FindAreaContacts(cnet& net, int ia);
    /// Nothing for a null net.
    void FindNetAreaContacts(cnet* net);
    void FindAllAreaContacts();
    /// The first area of the net on `layer` (any layer for LAY_PAD_THRU) containing (x, y).
    std::optional<int> FindAreaAtPoint(const cnet& net, Length x, Length y, int layer) const;
    std::unique_ptr<undo_area> MakeAreaUndoRecord(const cnet& net, int ia, int undo_type) const;
    static void AreaUndoCallback(int type, std::unique_ptr<UndoData> record, bool undo);

    // --- Area clipping and combining (AreaClipping.cpp) -----------------------------------
    // The "modified" mark of these operations is carea::utility. Messages go to the prompter
    // when one is given and the message's switch is on.

    /// Also stores the result in the area's self_intersection.
    SelfIntersection CheckAreaSelfIntersection(cnet& net, int ia);
    /// Rebuilds the outline through the clipper (even a clean one), appending the loops split
    /// off as new areas; marks exactly the clipped and the new areas as modified. Refuses
    /// (ArcsCross, nothing changed) when an arc side takes part in a crossing. Contacts are
    /// not found again.
    ClipResult ClipArea(cnet& net, int ia, bool arc_message, bool clip_message, Prompter* prompter);
    /// Whether a side of the area crosses a side of another area of the net on its layer.
    bool AreaIntersectsOthers(const cnet& net, int ia) const;
    AreaPairIntersection CheckAreaPairIntersection(const cnet& net, int ia1, int ia2) const;
    /// Unites area ia2 into area ia1 and returns true; false (nothing changed) when they do
    /// not overlap or lie on different layers. Each outer contour of the union becomes an area with
    /// its own holes, the last at ia1; arc sides of both are restored in the area at ia1. Throws
    /// std::out_of_range unless 0 <= ia1 < ia2 < area count.
    bool CombineAreaPair(cnet& net, int ia1, int ia2);
    /// Unites every overlapping pair of the net's areas whose crossings are straight; with
    /// `only_modified`, only pairs of which at least one area is marked modified.
    void MergeIntersectingAreas(cnet& net, bool message, bool only_modified, Prompter* prompter);
    /// The one call after an outline edit: clips the area, unites it with the areas it now
    /// overlaps and finds the net's area contacts; ArcsCross changes nothing.
    ClipResult AreaOutlineChanged(cnet& net, int ia, bool arc_message, bool clip_message,
                                  Prompter* prompter);
    /// Cuts the area down to its overlap with the first area of the last other net (by name)
    /// that has areas, in whole mils with straight sides; nothing when there is none.
    void ApplyClearancesToArea(cnet& net, int ia);
    AreaMessageSwitches& AreaMessages() { return m_area_messages; }
    const AreaMessageSwitches& AreaMessages() const { return m_area_messages; }

    // --- Ratlines (Ratlines.cpp, the tree in RatlineTree.h) ------------------------------
    /// Replaces the net's unlocked one-segment ratlines by the shortest tree of its placed
    /// pins, counting as joined what traces, locked ratlines, tee branches and areas (whose
    /// contacts it finds again) join. A hidden net only loses its loose ratlines. Returns
    /// the tracked connection's new index; nullopt when none was tracked, the index was out
    /// of range or the connection went. A net skipped (hidden with `visible_only`, at or
    /// above `pin_limit` pins with `limit_by_pins`, or above RatlineTree::MAX_PINS) is left
    /// as it is and the tracked index comes back as passed.
    std::optional<int> OptimizeNetRatlines(cnet& net, std::optional<int> tracked_ic,
                                           bool limit_by_pins, int pin_limit, bool visible_only);
    /// Each net of the part's pins once; nothing for a part without footprint. Uses the nets'
    /// utility words.
    void OptimizePartNets(cpart& part, bool limit_by_pins, int pin_limit, bool visible_only);
    /// Every net by name; hidden nets are skipped with `visible_only`.
    void OptimizeAllNets(bool limit_by_pins, int pin_limit, bool visible_only);

    // --- Nets following part changes (NetsFollowParts.cpp, PinExchange.cpp, NetPinRemoval.cpp)
    // None of these optimises ratlines; the caller does that afterwards.
    /// Every net pin of the part's reference takes the part, and its part pin the net.
    void LinkPartToNets(cpart& part);
    /// Every part pin that a pin of the net names takes the net; the net pins' part pointers
    /// are left as they are.
    void LinkNetToParts(cnet& net);
    void RenamePartInNets(std::string_view old_ref_des, std::string_view new_ref_des);
    /// Connection ends at the part's pins follow the pins after the part was moved, rotated or
    /// flipped: the segment there becomes a ratline, merged with the ratlines next to it, and
    /// with `keep_traces` that merged segment is routed on the segment's former layer and
    /// width where the pin's layer allows.
    void OnPartMoved(cpart& part, bool keep_traces);
    /// After the part was given another footprint: connections at pins the footprint lacks
    /// go, the others follow the new pins (their pad layers stay as they are); net pins stay in
    /// their nets, linked where the pin exists.
    void OnPartFootprintChanged(cpart& part);
    /// Swaps the net attachments of two pins with their connections; nothing when neither
    /// pin is in a net or either part lacks its pin.
    void ExchangePinConnections(cpart& part1, std::string_view pin1, cpart& part2,
                                std::string_view pin2);
    /// Removes the pin with its connections; the connections' pin indices above it move down.
    void RemoveNetPinAt(cnet& net, int pin, bool find_contacts);
    /// Nothing when the net has no such pin.
    void RemoveNetPinByName(cnet& net, std::string_view ref_des, std::string_view pin_name,
                            bool find_contacts);
    /// Takes the part pin out of its net; nothing when it has none.
    void RemovePartPinFromNet(cpart& part, std::string_view pin_name, bool find_contacts);
    /// Keeps the net pin but removes its connections and its link to the part pin.
    void DisconnectNetPin(cnet& net, std::string_view ref_des, std::string_view pin_name,
                          bool find_contacts);
    /// Removes every net pin of the part's reference, then resolves orphan branches.
    void RemovePartFromNets(cpart& part, bool find_contacts);
    /// Disconnects every net pin of the part's reference, then resolves orphan branches.
    void DisconnectPartFromNets(cpart& part, bool find_contacts);
    /// Removes from the nets every pin that the board cannot hold (NetPinProblem): after the
    /// parts changed, a pin whose part went, has no footprint or a footprint without the pin.
    /// Each is logged when a log is given; returns how many went.
    int RemovePinsOffTheBoard(Log* log);

    // --- Net checks (NetChecks.cpp, OrphanBranches.cpp, CopperLayerRemap.cpp) -----------
    /// Returns the error count.
    int VerifyNets(std::string& log);
    /// Returns the number of problems reported.
    int CheckConnectivity(std::string& log);
    /// Repairs silently when no log is given.
    void CheckTeesAndBranches(std::string* log);
    /// Whether an orphan branch was found. A non-zero tee id limits the search to that tee.
    bool ResolveOrphanBranches(cnet& net, int tee_id, bool remove);
    /// map[old copper layer - 12] = new copper layer - 12, or -1 when the layer goes away; a
    /// layer past the map's end, or mapped outside the new layers, goes away too. Overlapping
    /// areas are merged afterwards, their messages told through the prompter when given.
    void RemapCopperLayers(int new_layers, const std::vector<int>& layer_map,
                           Prompter* prompter = nullptr);

    // --- Exchange records (NetInfo.cpp, NetInfoTraces.cpp; the record in NetInfo.h) --------
    /// One record per net, by name: its name, pointer, visibility, own widths and pins.
    void FillNetInfoList(std::vector<net_info>& list) const;
    /// Makes the nets agree with the records (removing, renaming, making nets, their widths,
    /// pins and visibility); records of new nets get their net. The records are taken by
    /// name. `flags` are NetInfoFlags; the default widths stand in for a net's width of 0
    /// where an apply flag sets the widths of its traces and vias.
    void ApplyNetInfoList(std::vector<net_info>& list, int flags, Log* log, Length def_w,
                          Length def_via_w, Length def_via_hole_w);
    /// Gives nets new names all at once, so that a chain (A to B while B to C) or a swap
    /// loses no net. A net that already holds a new name and is not renamed itself is
    /// removed first; a second rename to one name, and names that stay, are skipped.
    void RenameNets(const std::vector<std::pair<cnet*, std::string>>& renames);
    /// Carries the traces, stubs and areas of the pins that changed nets from `old_list`, a
    /// copy taken (CopyFrom, over the same part list) before ApplyNetInfoList, into their
    /// new nets here, as `flags` (NetInfoFlags) allow. The copy is not changed.
    void MoveTracesToNewNets(const CNetList& old_list, int flags, Log* log);

    // --- Traces from router paths (RouterPaths.cpp) ----------------------------------------
    void RouteNetFromPaths(std::string_view net_name, std::vector<cnode>& nodes,
                           std::vector<cpath>& paths, Length scale, Log* log, bool verbose);

    // The pools from which connections, segments and vertices take their unique ids.
    CUniqueIdPool& ConnectionIds() { return m_connection_ids; }
    CUniqueIdPool& SegmentIds() { return m_segment_ids; }
    CUniqueIdPool& VertexIds() { return m_vertex_ids; }

    // Segment layers (SegmentLayer.cpp)
    /// Whether segment `is` of the connection may lie on `layer`: an end on a surface pad
    /// fixes the layer of the segment that reaches it. RouteSegment and ChangeSegmentLayer
    /// refuse exactly what this refuses.
    static bool SegmentEndsAllowLayer(const cconnect& c, int is, int layer);

private:
    /// For each tee id of one net, the connections that had a vertex (1 and up) carrying it
    /// when the index was built, by their position then, in order; and the positions of the
    /// connections erased since, the latest last.
    struct TeeIndex {
        using Connections = std::unordered_map<int, std::vector<int>>;

        /// Ends the index. A map that holds nothing is left as it is; one that holds tees is
        /// given up with its buckets, since clearing it would wipe, for every later net, all
        /// the buckets that a net of many tees grew.
        void Clear() {
            net = nullptr;
            if (!connections.empty())
                connections = Connections();
            erased.clear();
        }

        const cnet* net = nullptr; ///< the net indexed; null while there is no index
        Connections connections;
        std::vector<int> erased; ///< falling: each erase is below every earlier one
    };
    /// Builds the index of the net's tees for TeeJoinsLayers and FindTeeVertexInNet, which
    /// otherwise walk every connection of the net on each call. Until DropTeeIndex the caller
    /// adds no tee id to a vertex without telling TeeIndexVertexTagged (vertices may go, as a
    /// clean-up removes them; the lookups read layers and ids from the connections), and
    /// erases connections only from the last towards the first, telling each erase to
    /// TeeIndexConnectionErased.
    void BuildTeeIndex(const cnet& net);
    void TeeIndexConnectionErased(int ic);
    /// Files connection ic under the tee id that one of its vertices now carries. Only the
    /// last connection, while nothing has been erased, keeps the index true; any other case
    /// drops it, and the lookups walk the net again.
    void TeeIndexVertexTagged(const cnet& net, int ic, int tee_id);
    /// Gives `visit` the present positions of the connections that may carry the tee id, in
    /// order, until it answers true; nullopt when the net is not indexed, else whether it did.
    template <class Visit>
    std::optional<bool> VisitIndexedTeeConnections(const cnet& net, int tee_id, Visit visit) const;

    /// Part of the pin on the board: its part, position and layer.
    struct PinPlace {
        cpart* part = nullptr;
        Point point;
        int layer = 0;
    };
    /// The pin's part, footprint pin, position and layer; nullopt unless all exist.
    std::optional<PinPlace> GetPinPlace(const cpin& pin) const;
    /// GetPinPlace of every pin of the net, by pin index.
    std::vector<std::optional<PinPlace>> GetPinPlaces(const cnet& net) const;
    /// FindAreaContacts with the net's pin places found beforehand, once for all its areas.
    void FindAreaContacts(cnet& net, int ia, const std::vector<std::optional<PinPlace>>& places);
    /// Sets the net of the part pin that a net pin stands for, when that pin exists.
    void LinkPartPin(const cpin& pin, cnet& net);
    /// Clears it, when it is still `net`.
    void UnlinkPartPin(const cpin& pin, const cnet& net);
    /// Connection ic of the net, checked.
    cconnect& Connection(cnet& net, int ic) { return net.connect.at(ic); }
    const cconnect& Connection(const cnet& net, int ic) const { return net.connect.at(ic); }
    /// Adds the line and selector elements of one segment (with a display list).
    void AddSegmentElements(cnet& net, int ic, int is, bool visible, Length width);
    /// InstallConnection's work, drawing as it goes while the list has a display list.
    std::optional<int> BuildConnection(cnet& net, const ConnectionData& data,
                                       const ConnectionInstall& how);
    /// One step of InstallConnection: the data of vertex is + 1 (and the via of vertex is).
    void ApplyVertexData(cnet& net, int ic, int is, const ConnectionData& data,
                         const ConnectionInstall& how, bool last);
    /// Joins two orphan branches of one tee into one connection between their start pins.
    void JoinBranches(cnet& net, int ic, int other_ic);
    /// Removes connection ic from the array and renumbers the rest.
    void EraseConnectionAt(cnet& net, int ic);
    /// True when a segment on `layer` may end on the pin vertex (its pad layer).
    static bool PinAllowsLayer(int pad_layer, int layer);
    void TidyZeroLengthSegments(cnet& net, int ic, Log* log);
    void TidyColinearSegments(cnet& net, int ic, Log* log);
    std::string ConnectionDescription(const cnet& net, const cconnect& c) const;
    /// Puts the start or end vertex of connection ic on the pin, with the pin's layer, and that
    /// end of its segment's elements with it.
    void MoveConnectionEndToPin(cnet& net, int ic, bool at_end, const PinPlace& place);
    /// The same without touching the vertex's pad layer.
    void MoveConnectionEnd(cnet& net, int ic, bool at_end, Point point);
    /// Layer and width of a segment, as remembered before it is unrouted.
    struct SegmentLook {
        int layer = 0;
        Length width = 0;
    };
    /// That end of connection ic, at a pin of a part that moved, follows the pin; with
    /// `keep_trace` its segment is routed again as `before`.
    void FollowMovedPin(cnet& net, int ic, bool at_end, const SegmentLook& before, bool keep_trace);
    /// False when the connection went because the part's new footprint lacks the pin.
    bool FollowNewFootprintPin(cnet& net, int ic, bool at_end, cpart& part);
    /// Moves every connection end at net pin `pin` to `to`, but not on a connection between
    /// `pin` and `joined`.
    void MovePinEnds(cnet& net, int pin, const PinPlace& to, std::optional<int> joined);
    void RemoveSingleSegmentStubs(cnet& net, int pin);
    void RemovePinConnections(cnet& net, int pin);
    void DisconnectNetPinAt(cnet& net, int pin);
    /// RemoveNetPinAt or DisconnectNetPinAt for every net pin of the part's reference.
    void TakePartOutOfNets(const cpart& part, bool remove, bool find_contacts);

    // Declared before anything that holds ids, so that they outlive every holder.
    CUniqueIdPool m_connection_ids;
    CUniqueIdPool m_segment_ids;
    CUniqueIdPool m_vertex_ids;

    NetMap m_map;
    Length m_annular_ring = 0;       ///< added twice to a via's hole on an inner layer
    CDisplayList* m_dlist = nullptr; ///< not owned
    PartPinLinks* m_plist = nullptr; ///< not owned
    int m_layers = 0;                ///< copper layer count
    Length m_def_w = 0;
    Length m_def_via_w = 0;
    Length m_def_via_hole_w = 0;
    std::vector<NetMap::iterator> m_pos; ///< open iteration levels, innermost last
    std::vector<int> m_tee;              ///< tee ids in use, each once
    /// The ids of m_tee, so that drawing a new one for each of a thousand pasted tees does
    /// not read the whole list each time.
    std::unordered_set<int> m_tee_in_use;
    /// Where the tees of one net are, while a pass over it redraws connections without
    /// changing them (TeeIndexScope); none otherwise.
    TeeIndex m_tee_index;
    bool m_bSMT_connect = false; ///< pad-only pins join areas of their net
    AreaMessageSwitches m_area_messages;
};
