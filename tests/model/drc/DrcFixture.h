#pragma once
// Small boards for the design rule check, built in code: footprints made pin by pin, parts
// placed from them, nets whose traces and vias are given as plain data, a rectangular board
// outline, and rules of distinct round values, so that every gap at a limit is exact and an
// error names the one rule it broke. Lengths in nm; the log's numbers are nm too.

#include "model/drc/DRErrorList.h"
#include "model/drc/DesignRules.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"

#include "foundation/outlines/PolyLine.h"
#include "platform/Log.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

inline constexpr Length mm = 1000000;
inline constexpr int TOP = LAY_TOP_COPPER;
inline constexpr int BOTTOM = LAY_BOTTOM_COPPER;
inline constexpr int INNER = LAY_TOP_COPPER + 2;
inline constexpr int RAT = LAY_RAT_LINE;

/// Rules of distinct values, so that a test sees which one was applied.
inline DesignRules test_rules() {
    DesignRules r;
    r.bCheckUnrouted = 0;
    r.trace_width = 150000;
    r.pad_pad = 200000;
    r.pad_trace = 210000;
    r.trace_trace = 220000;
    r.hole_copper = 230000;
    r.hole_hole = 240000;
    r.copper_copper = 250000;
    r.annular_ring_pins = 140000;
    r.annular_ring_vias = 130000;
    r.board_edge_copper = 300000;
    r.board_edge_hole = 310000;
    return r;
}

/// A pad of a footprint pin.
inline pad make_pad(PadShape shape, Length width, Length left = 0, Length right = 0,
                    Length radius = 0) {
    pad p;
    p.shape = shape;
    p.width = width;
    p.left_extent = left;
    p.right_extent = right;
    p.corner_radius = radius;
    return p;
}

/// A surface pin with one top pad.
inline padstack smt_pin(std::string name, Point at, pad top, int angle = 0) {
    padstack ps;
    ps.name = std::move(name);
    ps.x = at.x;
    ps.y = at.y;
    ps.angle = angle;
    ps.top = top;
    return ps;
}

/// A through pin with the same round pad on every copper layer.
inline padstack hole_pin(std::string name, Point at, Length hole, Length pad_width) {
    padstack ps;
    ps.name = std::move(name);
    ps.x = at.x;
    ps.y = at.y;
    ps.hole = hole;
    ps.top = ps.bottom = ps.inner = make_pad(PadShape::ROUND, pad_width);
    return ps;
}

/// A via at the end of a trace: its pad and hole diameters.
struct ViaSize {
    Length w = 0;
    Length hole = 0;
};

struct DrcFixture {
    /// With a display list, parts, nets and error markers are drawn into it.
    explicit DrcFixture(CDisplayList* drawn = nullptr) : dlist(drawn) {
        parts.SetNetList(&nets);
        SetLayers(2);
        nets.SetDefaultWidths(200000, 600000, 300000);
        nets.SetViaAnnularRing(100000);
        errors.SetLists(&parts, &nets, dlist);
    }

    void SetLayers(int n) {
        layers = n;
        parts.SetNumCopperLayers(n);
        nets.SetNumCopperLayers(n);
    }

    const CShape* Footprint(std::vector<padstack> pins) {
        auto fp = std::make_unique<CShape>();
        fp->name = "FP" + std::to_string(footprints.size());
        fp->pins = std::move(pins);
        footprints.push_back(std::move(fp));
        return footprints.back().get();
    }

    cpart& Part(std::string_view ref, const CShape* shape, Point at, int side = 0, int angle = 0) {
        return *parts.AddPart(shape, ref, "PKG", at.x, at.y, side, angle, true, false);
    }

    cnet& Net(std::string_view name, std::vector<std::pair<std::string, std::string>> pins = {}) {
        cnet& net = *nets.AddNet(name, 0, 0, 0, 0);
        for (const auto& [ref, pin] : pins)
            nets.AddPinToNet(net, ref, pin, false);
        return net;
    }

    /// A stub from net pin `pin` through `points`, segment k on layers[k] and `width` wide
    /// (ratlines 0), ending in a via when one is given. Returns the connection index.
    int Stub(cnet& net, int pin, std::vector<Point> points, std::vector<int> seg_layers,
             Length width, std::optional<ViaSize> end_via = std::nullopt) {
        ConnectionData data;
        data.start_pin = pin;
        data.vtx.push_back({});
        for (std::size_t k = 0; k < points.size(); ++k) {
            data.seg.push_back({seg_layers.at(k), seg_layers[k] == RAT ? 0 : width});
            data.vtx.push_back({points[k].x, points[k].y});
        }
        if (end_via) {
            data.vtx.back().force_via = true;
            data.vtx.back().via_w = end_via->w;
            data.vtx.back().via_hole_w = end_via->hole;
        }
        return *nets.InstallConnection(net, data);
    }

    /// A net `name` whose stub starts at an anchor pin (a through pin of part "T" + name: hole
    /// 0.3 mm, pads 0.6 mm) at route[0] and runs through the rest of the route.
    cnet& Route(const std::string& name, std::vector<Point> route, std::vector<int> seg_layers,
                Length width = 200000, std::optional<ViaSize> end_via = std::nullopt) {
        if (!anchor)
            anchor = Footprint({hole_pin("1", {}, 300000, 600000)});
        Part("T" + name, anchor, route.front());
        cnet& net = Net(name, {{"T" + name, "1"}});
        route.erase(route.begin());
        Stub(net, 0, std::move(route), std::move(seg_layers), width, end_via);
        return net;
    }

    /// A closed area of the net through the corners, each side of the given style (straight
    /// when none are given). Returns its index.
    int Area(cnet& net, int layer, std::vector<Point> corners, std::vector<SideStyle> styles = {}) {
        styles.resize(corners.size(), SideStyle::STRAIGHT);
        const int ia = nets.NewArea(net, layer, corners[0].x, corners[0].y, 0);
        for (std::size_t k = 1; k < corners.size(); ++k)
            nets.AddAreaCorner(net, ia, corners[k].x, corners[k].y, static_cast<int>(styles[k - 1]),
                               false);
        nets.CloseArea(net, ia, static_cast<int>(styles.back()));
        return ia;
    }

    /// A rectangular board outline.
    CPolyLine& Board(Length left, Length bottom, Length right, Length top) {
        CPolyLine& b = outlines.emplace_back();
        b.BeginPolyline(LAY_BOARD_OUTLINE, 0, 0, left, bottom, 0);
        b.AddCorner(right, bottom, SideStyle::STRAIGHT, false);
        b.AddCorner(right, top, SideStyle::STRAIGHT, false);
        b.AddCorner(left, top, SideStyle::STRAIGHT, false);
        b.CloseContour(SideStyle::STRAIGHT, false);
        return b;
    }

    /// Runs the check (empty list and log first) and returns the log's error lines without
    /// their numbers.
    std::vector<std::string> Run(Units units = NM) {
        errors.Clear();
        log.Clear();
        parts.RunDesignRuleCheck(&log, layers, units, rules.bCheckUnrouted != 0, outlines, rules,
                                 errors);
        std::vector<std::string> lines;
        for (const auto& e : errors.Errors()) {
            const std::string& s = e->str;
            const auto colon = s.find(": ");
            lines.push_back(s.substr(colon + 2, s.size() - colon - 4));
        }
        return lines;
    }

    /// The types of the errors of the last run, in order.
    std::vector<int> Types() const {
        std::vector<int> types;
        for (const auto& e : errors.Errors())
            types.push_back(static_cast<int>(e->Type()));
        return types;
    }

    // Footprints outlive the parts, and parts the nets that link them.
    CDisplayList* dlist;
    ScriptedPrompter prompter;
    std::vector<std::unique_ptr<CShape>> footprints;
    CPartList parts{dlist, nullptr, prompter};
    CNetList nets{dlist, &parts};
    std::vector<CPolyLine> outlines;
    DesignRules rules = test_rules();
    DRErrorList errors;
    StringLog log;
    int layers = 2;
    const CShape* anchor = nullptr;
};

/// A board built around one gap: at `limit` the check must be silent, one nanometre closer it
/// must report exactly `types`.
struct LimitCase {
    const char* name;
    void (*build)(DrcFixture& f, Length gap);
    Length limit;
    std::vector<int> types;
};

/// Walks a table of limit cases: silent at the limit, exactly the case's errors one under.
inline void ExpectLimitsHold(std::span<const LimitCase> cases) {
    for (const LimitCase& c : cases) {
        DrcFixture at;
        c.build(at, c.limit);
        EXPECT_TRUE(at.Run().empty()) << c.name;
        DrcFixture under;
        c.build(under, c.limit - 1);
        under.Run();
        EXPECT_EQ(under.Types(), c.types) << c.name;
    }
}
