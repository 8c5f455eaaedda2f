#pragma once
// The records of the net list: nets, their pins, connections with their segments and
// vertices, and copper areas; the names of the numbers they carry, and the plain data of a
// connection from which the net list installs one. CNetList (NetList.h) owns and edits them.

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
class PartPinLinks;
struct UndoData;
struct cnet;
struct cpart;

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
/// ticking "Don't show this message again" in a message's box turns it off for the run.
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
    void Undraw() {
        if (dl_el || dl_sel)
            RemoveElements();
    }
    bool IsRatline() const { return layer == LAY_RAT_LINE; }

    PooledId m_uid;
    int layer = 0;                ///< LAY_RAT_LINE for an unrouted segment, else copper 12 and up
    Length width = 0;             ///< 0 for a ratline
    dl_element* dl_el = nullptr;  ///< line, owned; null while not drawn
    dl_element* dl_sel = nullptr; ///< selector, owned
    CDisplayList* m_dlist = nullptr;
    CNetList* m_nlist = nullptr;
    int utility = 0;

private:
    void RemoveElements();
};

/// One vertex of a connection. Move-only: it owns its unique id and its display elements.
struct cvertex {
    explicit cvertex(CNetList& nlist);
    cvertex(cvertex&& other) noexcept;
    cvertex& operator=(cvertex&& other) noexcept;
    /// Removes its via pads, selector and hole from the display list; the id goes back.
    ~cvertex();

    /// Removes the via pads, selector and hole elements (when drawn).
    void Undraw() {
        if (!dl_el.empty() || dl_sel || dl_hole)
            RemoveElements();
    }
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

private:
    void RemoveElements();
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
    /// Whether the connection is drawn as it is built. A reader that tidies a whole net
    /// before anything is shown turns it off and draws each connection once, afterwards
    /// (TidyConnection does); the records still point at the list's display list.
    bool draw = true;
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
