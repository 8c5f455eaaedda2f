#pragma once
// What the design rule check knows of the board while it runs: every pin with the pad it has
// on each copper layer, every connection's segments and vias with their pads, the copper
// areas and the sides of the board outlines, each with its box, and spatial indices over
// them. It is built afresh for every check and lives only as long; the model keeps nothing.
//
// Every array is in the order in which the check reports: parts in list order and their pins
// in footprint order; nets by name, their connections, segments and areas by index. So an
// index query, whose positions come back lowest first, keeps that order.

#include "model/drc/BoxIndex.h"
#include "model/parts/PartList.h"

#include "foundation/geometry/ArcSide.h"
#include "foundation/text/Units.h"

#include <cstdint>
#include <vector>

class CNetList;
class CPolyLine;
struct DesignRules;
struct cnet;
struct cpart;

/// One side of an outline, from corner `index` to the next corner of its contour.
struct DrcSide {
    int index = 0;
    Point a;
    Point b;
    SideStyle style = SideStyle::STRAIGHT; ///< as drawn: axis-parallel sides are straight
    Box box;                               ///< an arc side lies in the box of its corners
};

struct DrcPin {
    const cpart* part = nullptr;
    int part_index = 0; ///< into DrcBoard::parts
    int pin = 0;        ///< footprint pin
    Point at;
    Length hole = 0;
    const cnet* net = nullptr;
    std::vector<PinPad> pads; ///< [i]: copper layer 12 + i, from CPartList::GetPadGeometry
    Box extent;               ///< hole and pads on every layer
    std::uint32_t layers = 0; ///< bit i: a pad on copper layer 12 + i

    const std::string& Ref() const { return part->ref_des; }
    const std::string& Name() const;
};

struct DrcPart {
    const cpart* part = nullptr;
    int first_pin = 0; ///< into DrcBoard::pins
    int pin_count = 0;
    Box extent;
    bool holes = false;
    std::uint32_t layers = 0;
};

struct DrcVia {
    Point at;
    Length w = 0; ///< the vertex's via width
    Length hole = 0;
    std::vector<Length> pad;       ///< [i]: CNetList::GetViaPadOnLayer on copper layer 12 + i
    std::vector<Length> effective; ///< [i]: the pad that the nets pass measures; 0 for none
    Length smallest = 0;           ///< smallest pad above 0; 0 when there is none
    Length largest = 0;
};

struct DrcSegment {
    int connection = 0; ///< into DrcBoard::connections
    int is = 0;         ///< within its connection
    Point a;
    Point b;
    int layer = 0;
    Length w = 0;
    int end_via = -1; ///< into DrcBoard::vias: the via at vertex is + 1, or -1
    Box box;          ///< the segment, its end via and that via's hole, at their widest
};

struct DrcConnection {
    const cnet* net = nullptr;
    int net_index = 0; ///< into DrcBoard::nets
    int ic = 0;
    int first_segment = 0; ///< into DrcBoard::segments
    int segment_count = 0;
    std::vector<int> vertex_via; ///< per vertex: into DrcBoard::vias, or -1
};

struct DrcArea {
    int net_index = 0;
    int ia = 0;
    const CPolyLine* poly = nullptr;
    int layer = 0;
    std::vector<DrcSide> sides;
    Box box;
};

struct DrcNet {
    const cnet* net = nullptr;
    int first_connection = 0;
    int connection_count = 0;
    int first_area = 0;
    int area_count = 0;
};

/// The sides of an outline, contour by contour, each contour closed.
std::vector<DrcSide> outline_sides(const CPolyLine& poly);

class DrcBoard {
public:
    /// `nets` may be null: a board without nets.
    DrcBoard(const CPartList& parts, const CNetList* nets,
             const std::vector<CPolyLine>& board_outlines, int copper_layers,
             const DesignRules& rules);

    int copper_layers = 0;
    std::vector<DrcPart> parts; ///< the parts with a footprint
    std::vector<DrcPin> pins;
    std::vector<DrcNet> nets;
    std::vector<DrcConnection> connections;
    std::vector<DrcSegment> segments;
    std::vector<DrcVia> vias;
    std::vector<DrcArea> areas;
    std::vector<DrcSide> board_sides;    ///< outline by outline
    std::vector<int> board_side_outline; ///< the outline of each board side

    BoxIndex pin_index;        ///< pin extents
    BoxIndex segment_index;    ///< segment boxes
    BoxIndex board_side_index; ///< board side boxes
    BoxIndex area_index;       ///< area boxes

private:
    void AddParts(const CPartList& parts);
    /// Footprint pin `p` of the part with its pads; `status` holds its PinConnectionStatus
    /// on each copper layer.
    DrcPin MakePin(const CPartList& parts, const cpart& part, int p,
                   const std::vector<int>& status) const;
    void AddNets(const CNetList& nets, const DesignRules& rules);
    void AddConnection(const CNetList& list, const cnet& net, int net_index, int ic,
                       const DesignRules& rules);
    DrcVia MakeVia(const CNetList& list, const cnet& net, int ic, int iv,
                   const DesignRules& rules) const;
};
