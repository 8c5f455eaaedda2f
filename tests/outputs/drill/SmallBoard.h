#pragma once
// Small boards for the drill file and the report, built in code into a part list, a net list
// and board outlines that the test owns or that a document holds: footprints made pin by
// pin, parts placed from them, stub traces ending in vias. Lengths in nm.

#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"

#include "foundation/outlines/PolyLine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr Length MM_NM = 1000000;
inline constexpr Length MIL_NM = 25400;

/// A through pin with a round pad on every copper layer.
inline padstack th_pin(std::string name, Point at, Length hole, Length pad_width = 2 * MM_NM) {
    padstack ps;
    ps.name = std::move(name);
    ps.x = at.x;
    ps.y = at.y;
    ps.hole = hole;
    ps.top.shape = ps.bottom.shape = ps.inner.shape = PadShape::ROUND;
    ps.top.width = ps.bottom.width = ps.inner.width = pad_width;
    return ps;
}

/// A surface pin with a square top pad.
inline padstack smt_pin(std::string name, Point at, Length width = MM_NM) {
    padstack ps;
    ps.name = std::move(name);
    ps.x = at.x;
    ps.y = at.y;
    ps.top.shape = PadShape::SQUARE;
    ps.top.width = width;
    return ps;
}

/// A via of a stub's vertex.
struct Via {
    Length w = 0;
    Length hole = 0;
};

/// Builds into lists it is given. The footprints it makes live as long as it does, so it
/// must outlive the parts placed from them.
class SmallBoard {
public:
    SmallBoard(CPartList& parts, CNetList& nets, std::vector<CPolyLine>& outlines)
        : m_parts(parts), m_nets(nets), m_outlines(outlines) {}

    CShape& Footprint(std::string name, std::vector<padstack> pins) {
        auto& fp = *m_footprints.emplace_back(std::make_unique<CShape>());
        fp.name = std::move(name);
        fp.pins = std::move(pins);
        return fp;
    }

    cpart& Part(std::string_view ref, const CShape* shape, Point at, int side = 0, int angle = 0,
                std::string_view package = "PKG") {
        return *m_parts.AddPart(shape, ref, package, at.x, at.y, side, angle, true, false);
    }

    /// A net joining one pin, with a stub from it through `points` on the top copper; vertex
    /// k + 1 (the end of segment k) gets vias[k] when given.
    cnet& StubNet(std::string_view name, std::string_view ref, std::string_view pin,
                  const std::vector<Point>& points, const std::vector<std::optional<Via>>& vias) {
        cnet& net = *m_nets.AddNet(name, 0, 0, 0, 0);
        m_nets.AddPinToNet(net, ref, pin, false);
        ConnectionData data;
        data.vtx.push_back({});
        for (std::size_t k = 0; k < points.size(); ++k) {
            data.seg.push_back({LAY_TOP_COPPER, 250000});
            ConnectionData::Vertex v{points[k].x, points[k].y};
            if (k < vias.size() && vias[k]) {
                v.force_via = true;
                v.via_w = vias[k]->w;
                v.via_hole_w = vias[k]->hole;
            }
            data.vtx.push_back(v);
        }
        m_nets.InstallConnection(net, data);
        return net;
    }

    /// A rectangular board outline.
    CPolyLine& Board(Length left, Length bottom, Length right, Length top, Length width = 0) {
        CPolyLine& b = m_outlines.emplace_back();
        b.BeginPolyline(LAY_BOARD_OUTLINE, width, 0, left, bottom, 0);
        b.AddCorner(right, bottom, SideStyle::STRAIGHT, false);
        b.AddCorner(right, top, SideStyle::STRAIGHT, false);
        b.AddCorner(left, top, SideStyle::STRAIGHT, false);
        b.CloseContour(SideStyle::STRAIGHT, false);
        return b;
    }

private:
    CPartList& m_parts;
    CNetList& m_nets;
    std::vector<CPolyLine>& m_outlines;
    std::vector<std::unique_ptr<CShape>> m_footprints;
};
