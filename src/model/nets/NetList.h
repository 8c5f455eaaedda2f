#pragma once
// The electrical side of the board: every net by name, the pins it joins, the connections that
// realise it (traces between two pins, stub traces that end free, unrouted ratlines) with
// their segments, vertices, vias and tees, and its copper areas.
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

#include "foundation/display/DisplayList.h"
#include "foundation/ids/Id.h"
#include "foundation/ids/UniqueIdPool.h"
#include "foundation/text/Units.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CDisplayList;
class CNetList;
class CPolyLine;
class Log;
class PartPinLinks;
class Prompter;
class TextFileReader;
class TextFileWriter;
struct UndoData;
struct cnet;
struct cpart;
struct net_info;
struct cnode;
struct cpath;
struct undo_area;
struct undo_connection;
struct undo_net;

// --- Names of the numbers --------------------------------------------------------------

/// Sub-types of the display ids of a net's elements: {ID_NET, subtype, index, sub-subtype,
/// sub-index}.
enum NetIdSubtype : std::int32_t {
    ID_CONNECT = 1, ///< index = connection
    ID_AREA = 2,    ///< index = area
};

/// Sub-subtypes of a connection's elements (sub-index: segment or vertex).
enum ConnectionElement : std::int32_t {
    ID_SEG = 1,        ///< segment line
    ID_SEL_SEG = 2,    ///< segment selector
    ID_VIA = 3,        ///< via pads and hole of a vertex
    ID_SEL_VERTEX = 4, ///< vertex selector
};

/// Sub-subtypes of an area's own elements (the outline stamps its own, IdOutlineElement).
enum AreaElement : std::int32_t {
    ID_PIN_THERMAL = 5,
    ID_VIA_THERMAL = 6,
};

/// The display id of one element of connection `ic`.
constexpr id connection_element_id(int ic, ConnectionElement element, int index) {
    return id(ID_NET, ID_CONNECT, ic, element, index);
}

/// Half the side of a vertex selector box, nm.
inline constexpr Length VERTEX_SELECTOR_HALF = 254000;

/// Longest net, reference and pin name that files hold.
inline constexpr int NET_NAME_MAX = 39;

/// Net iterations (FirstNet / NextNet) nest at most this deep.
inline constexpr int MAX_NET_ITERATION_DEPTH = 10;

/// Entry i is the layer number that layer number i of the file being read stands for.
using FileLayerMap = std::array<int, MAX_LAYERS>;

/// The map for a file written with the current layer numbering.
FileLayerMap identity_layer_map();

/// Self-crossing state of an area outline.
enum class SelfIntersection : int {
    None = 0,
    Straight = 1, ///< only straight sides cross
    Arc = -1,     ///< a crossing involves an arc side
};

/// Whether two areas of a net cross.
enum class AreaPairIntersection : int {
    None = 0,     ///< different layers or no crossing
    Straight = 1, ///< only straight sides cross
    Arc = 2,      ///< a crossing involves an arc side
};

/// Result of clipping a self-crossing area outline.
enum class ClipResult : int {
    ArcsCross = -1, ///< arcs cross other sides: nothing done
    NoCrossing = 0, ///< the outline went through the clipper unchanged in shape
    Clipped = 1,    ///< the crossing was removed; areas may have been split off
    /// The closed outline encloses nothing (its corners are in line, or fewer than three
    /// straight ones): the area was deleted and the areas above it moved down.
    Vanished = 2,
};

/// Whether each message of area clipping and combining is still shown. All are on at start;
/// a caller whose user asked not to see one again turns it off for the rest of the run.
struct AreaMessageSwitches {
    bool clip = true;         ///< "... is self-intersecting and will be clipped"
    bool clip_arcs = true;    ///< "... has arcs intersecting other sides"
    bool combine = true;      ///< "Areas ... intersect and will be combined"
    bool combine_arcs = true; ///< "... but some of the intersecting sides are arcs"
};

/// Undo record types of the net list (connection and net records; areas below).
enum NetUndoType : int {
    UNDO_CONNECT_MODIFY = 1,
    UNDO_NET_ADD = 6,        ///< undoing removes the net
    UNDO_NET_MODIFY = 7,     ///< undoing restores the pins and clears the connections
    UNDO_NET_OPTIMIZE = 8,   ///< undoing optimises the ratlines again
    UNDO_AREA_CLEAR_ALL = 2, ///< undoing deletes every area of the net
    UNDO_AREA_ADD = 3,       ///< undoing deletes the area
    UNDO_AREA_MODIFY = 4,    ///< undoing restores the recorded outline
    UNDO_AREA_DELETE = 5,    ///< undoing re-creates the area
};

/// Which way InsertSegment routes a ratline.
enum class RouteDirection : int {
    FromStart = 0, ///< the new piece runs from vertex is towards the point
    FromEnd = 1,   ///< the new piece runs from the point towards vertex is + 1
};

enum class NetsWriteResult : int {
    Ok = 0,
    Failed = 1, ///< the file failed or a name cannot be written between quotes
};

// --- Owned ids and elements -------------------------------------------------------------

/// A unique id taken from a pool for the lifetime of its holder and given back after.
class PooledId {
public:
    PooledId() = default;
    explicit PooledId(CUniqueIdPool& pool) : m_pool(&pool), m_value(pool.GetNewId()) {}
    /// Takes over `claimed`, which the caller has claimed from the pool (ClaimId) already.
    PooledId(CUniqueIdPool& pool, int claimed) : m_pool(&pool), m_value(claimed) {}
    PooledId(PooledId&& other) noexcept
        : m_pool(std::exchange(other.m_pool, nullptr)), m_value(other.m_value) {}
    PooledId& operator=(PooledId&& other) noexcept;
    ~PooledId() { Release(); }

    int value() const { return m_value; }
    /// Whether an id is held (a moved-from holder holds none).
    bool held() const { return m_pool != nullptr; }

private:
    void Release();

    CUniqueIdPool* m_pool = nullptr;
    int m_value = 0;
};

// --- The records -----------------------------------------------------------------------

/// One pin of a net.
struct cpin {
    std::string ref_des;   ///< the part's reference designator
    std::string pin_name;  ///< the footprint pin's name
    cpart* part = nullptr; ///< not owned; null while no placed part of that reference exists
    int utility = 0;
};

/// One trace segment: from vertex i to vertex i + 1 of its connection. Move-only: it owns
/// its unique id and its display elements.
struct cseg {
    explicit cseg(CNetList& nlist);
    cseg(cseg&& other) noexcept;
    cseg& operator=(cseg&& other) noexcept;
    /// Removes its elements from the display list; the id goes back to the pool.
    ~cseg();

    /// Removes the line and selector elements (when drawn).
    void Undraw();
    bool IsRatline() const { return layer == LAY_RAT_LINE; }

    PooledId m_uid;
    int layer = 0;                ///< LAY_RAT_LINE for an unrouted segment, else copper 12 and up
    Length width = 0;             ///< 0 for a ratline
    dl_element* dl_el = nullptr;  ///< line, owned; null while not drawn
    dl_element* dl_sel = nullptr; ///< selector, owned
    CDisplayList* m_dlist = nullptr;
    CNetList* m_nlist = nullptr;
    int utility = 0;
};

/// One vertex of a connection. Move-only: it owns its unique id and its display elements.
struct cvertex {
    explicit cvertex(CNetList& nlist);
    cvertex(cvertex&& other) noexcept;
    cvertex& operator=(cvertex&& other) noexcept;
    /// Removes its via pads, selector and hole from the display list; the id goes back.
    ~cvertex();

    /// Removes the via pads, selector and hole elements (when drawn).
    void Undraw();
    bool HasVia() const { return via_w != 0; }

    PooledId m_uid;
    Length x = 0;
    Length y = 0;
    /// At a pin end, the pin's layer (LAY_PAD_THRU, LAY_TOP_COPPER or LAY_BOTTOM_COPPER);
    /// 0 at other vertices once the via rule has run.
    int pad_layer = 0;
    bool force_via_flag = false; ///< keeps a via whatever the segments do
    Length via_w = 0;            ///< via pad; 0 exactly when the vertex has no via
    Length via_hole_w = 0;
    std::vector<dl_element*> dl_el; ///< via pads, one per copper layer while drawn, owned
    dl_element* dl_sel = nullptr;   ///< owned
    dl_element* dl_hole = nullptr;  ///< owned
    CDisplayList* m_dlist = nullptr;
    CNetList* m_nlist = nullptr;
    int tee_ID = 0; ///< 0, or the tee this vertex belongs to
    int utility = 0;
    int utility2 = 0;
};

/// What the design rule check notes on a connection while it runs.
struct ConnectionDrcData {
    Length min_x = 0;
    Length max_x = 0;
    Length min_y = 0;
    Length max_y = 0;
    bool vias = false;
    std::uint32_t layers = 0; ///< bit i for copper layer 12 + i
};

/// One connection of a net: n segments and n + 1 vertices from its start pin either to its
/// end pin or, for a stub trace, to a free end. Vertex 0 lies on the start pin's pad.
struct cconnect {
    explicit cconnect(CNetList& nlist);
    cconnect(cconnect&&) noexcept = default;
    cconnect& operator=(cconnect&&) noexcept = default;

    int NumSegs() const { return static_cast<int>(seg.size()); }
    bool IsStub() const { return !end_pin.has_value(); }

    int start_pin = 0;          ///< index into the net's pins
    std::optional<int> end_pin; ///< index into the net's pins; none for a stub trace
    bool locked = false;
    std::vector<cseg> seg;
    std::vector<cvertex> vtx; ///< seg.size() + 1 entries
    int utility = 0;
    ConnectionDrcData drc; ///< meaningful only while a design rule check runs
    CNetList* m_nlist = nullptr;
    PooledId m_uid;
};

/// A pin of the net inside a copper area, with its thermal mark.
struct AreaPinContact {
    int pin = 0;                   ///< index into the net's pins
    dl_element* thermal = nullptr; ///< owned; null while not drawn
};

/// A trace vertex of the net inside a copper area (a via or a free stub end).
struct AreaViaContact {
    int ic = 0;                    ///< connection
    int iv = 0;                    ///< vertex of that connection
    dl_element* thermal = nullptr; ///< owned; null while not drawn
};

/// One copper area of a net: its outline on one copper layer and what of the net it joins.
/// The contact lists hold indices, so they are stale after the net's pins or connections
/// change, until FindAreaContacts runs again.
struct carea {
    carea();
    carea(carea&& other) noexcept;
    carea& operator=(carea&& other) noexcept;
    /// Removes the thermals from the display list; the outline goes with the area.
    ~carea();

    /// Removes every thermal and empties both contact lists.
    void ClearContacts();

    std::unique_ptr<CPolyLine> poly; ///< null only in a default-constructed area
    std::vector<AreaPinContact> pins;
    std::vector<AreaViaContact> vias;
    CDisplayList* m_dlist = nullptr; ///< where the thermals live; not owned
    int utility = 0; ///< group marks; clipping and combining use it as the "modified" mark
    SelfIntersection self_intersection = SelfIntersection::None;
};

/// One net.
struct cnet {
    int NumPins() const { return static_cast<int>(pin.size()); }
    int NumCons() const { return static_cast<int>(connect.size()); }
    int NumAreas() const { return static_cast<int>(area.size()); }

    /// The indices of two pins of this net: the last pin whose part is `part_a` and whose
    /// name is footprint pin `pin_a` of that part, likewise for b; nullopt unless both exist.
    std::optional<std::pair<int, int>> FindPinPairIndices(const PartPinLinks& parts,
                                                          const cpart* part_a, int pin_a,
                                                          const cpart* part_b, int pin_b) const;

    id m_id{ID_NET};
    std::string name; ///< the key of the name map
    std::vector<cconnect> connect;
    std::vector<cpin> pin;
    std::vector<carea> area;
    /// The net's own widths, nm; 0 means that the project default applies.
    Length def_w = 0;
    Length def_via_w = 0;
    Length def_via_hole_w = 0;
    int utility = 0;
    int utility2 = 0;
    CDisplayList* m_dlist = nullptr;
    bool visible = true; ///< whether its ratlines are shown
};

// --- Plain data of a connection ------------------------------------------------------

/// A connection as files, undo records, the clipboard and the router hand it over.
struct ConnectionData {
    struct Segment {
        int layer = LAY_RAT_LINE;
        Length width = 0;
    };
    struct Vertex {
        Length x = 0;
        Length y = 0;
        bool force_via = false;
        Length via_w = 0;
        Length via_hole_w = 0;
        int tee_id = 0;
    };
    int start_pin = 0;
    std::optional<int> end_pin; ///< none for a stub trace
    bool locked = false;
    std::vector<Segment> seg;
    std::vector<Vertex> vtx; ///< seg.size() + 1 entries; vertex 0 is taken from the start pin
};

/// How InstallConnection treats the data.
struct ConnectionInstall {
    /// Forced vias on vertices other than a stub's free end are kept (files before version
    /// 1.312001 did not keep them reliably).
    bool interior_forced_vias = true;
};

/// Default trace and via widths after the project defaults are applied.
struct NetWidths {
    Length trace_w = 0;
    Length via_w = 0;
    Length via_hole_w = 0;
};

/// Via pad and hole of one vertex on one layer.
struct ViaPad {
    Length pad_w = 0;
    Length hole_w = 0;
    int status = 0; ///< VIA_TRACE | VIA_AREA bits
};

/// Bits of CNetList::GetViaLayerStatus.
enum ViaLayerStatus : int {
    VIA_TRACE = 1, ///< a segment of the vertex lies on the layer
    VIA_AREA = 2,  ///< a copper area of the net on the layer lists the vertex
};

/// A trace vertex found by a search.
struct VertexRef {
    cnet* net = nullptr;
    int ic = 0;
    int iv = 0;
};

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
    void RenumberConnectionIds(cnet& net);
    void ClearTeeIds() { m_tee.clear(); }

    // --- Installing a connection from plain data (Connections.cpp) ---------------------
    /// Builds a connection from its data through the editing operations below, so that
    /// vias, tees and display elements come out as the editor would make them. Returns the
    /// new connection's index, or nullopt when the pins refuse (see AddPinToPinConnection).
    /// A pin-to-pin connection ends exactly on its end pin; data beyond the point where the
    /// route reaches it is ignored. Non-zero tee ids are entered in the tee-id list.
    /// Throws std::out_of_range for pin indices outside the net.
    std::optional<int> InstallConnection(cnet& net, const ConnectionData& data,
                                         const ConnectionInstall& how = {});
    /// The plain data of connection ic (the inverse of InstallConnection).
    ConnectionData GetConnectionData(const cnet& net, int ic) const;

    // --- Connections and trace editing (Connections.cpp, TraceEditing.cpp) ---------------
    /// A new connection of one ratline; nullopt (nothing added) unless both pins have a part
    /// with a footprint that has the pin's name.
    std::optional<int> AddPinToPinConnection(cnet& net, int p1, int p2);
    /// A new stub with no segment at pin p; nullopt when the pin has no part.
    std::optional<int> AddStubConnection(cnet& net, int p);
    void RemoveConnection(cnet& net, int ic, bool find_contacts);
    /// On a stub only the last segment can go; a connection left without segments is
    /// removed. On a pin-to-pin connection nothing changes but a stub started at its end
    /// pin when `is` is not the last segment.
    void DeleteSegment(cnet& net, int ic, int is, bool resolve_orphans, bool find_contacts);
    /// Appends a segment and a new end vertex at (x, y) to a stub; returns the segment index.
    int AppendStubSegment(cnet& net, int ic, Length x, Length y, int layer, Length width);
    /// Routes segment `is` towards (x, y): returns true when a vertex was inserted there,
    /// false when only segment `is` was routed (the point reached its far vertex).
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
    /// from every connection of the net, logging each repair when a log is given.
    void TidyConnection(cnet& net, Log* log);

    // --- Nets section of the project file (NetsSection.cpp) -----------------------------
    /// Writes "[nets]" with every net; Failed when the file fails or a net or pin name cannot
    /// be written between quotes (the section is then incomplete).
    NetsWriteResult SaveNetsSection(TextFileWriter& file) const;
    /// Reads "[nets]" from the file's position, adding to the nets present; leaves the file
    /// at the next section's header. Throws CorvaneError on bad text; a missing section is
    /// told through the prompter and changes nothing.
    void LoadNetsSection(TextFileReader& file, double file_version, const FileLayerMap& layers,
                         Prompter& prompter);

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
    /// the area is still there.
    bool CloseArea(cnet& net, int ia, int side_style);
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
    /// flipped: the segment there becomes a ratline or, with `keep_traces`, is routed again on
    /// its layer where the pin's layer allows.
    void OnPartMoved(cpart& part, bool keep_traces);
    /// After the part was given another footprint: connections at pins the footprint lacks
    /// go, the others follow the new pins; net pins stay in their nets, linked where the pin
    /// exists.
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

private:
    /// Part of the pin on the board: its part, position and layer.
    struct PinPlace {
        cpart* part = nullptr;
        Point point;
        int layer = 0;
    };
    /// The pin's part, footprint pin, position and layer; nullopt unless all exist.
    std::optional<PinPlace> GetPinPlace(const cpin& pin) const;
    /// Sets the net of the part pin that a net pin stands for, when that pin exists.
    void LinkPartPin(const cpin& pin, cnet& net);
    /// Clears it, when it is still `net`.
    void UnlinkPartPin(const cpin& pin, const cnet& net);
    cconnect& Connection(cnet& net, int ic);
    const cconnect& Connection(const cnet& net, int ic) const;
    /// Adds the line and selector elements of one segment (with a display list).
    void AddSegmentElements(cnet& net, int ic, int is, bool visible, Length width);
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
    /// That end of connection ic, at a pin of a part that moved, follows the pin.
    void FollowMovedPin(cnet& net, int ic, bool at_end, bool keep_trace);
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
    bool m_bSMT_connect = false;         ///< pad-only pins join areas of their net
    AreaMessageSwitches m_area_messages;
};
