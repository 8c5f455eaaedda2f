// The clearance section of a layer file with copper areas: the gaps and thermals it flashes
// for pads, vias, traces and texts, read back from its lines, and whole layer files rendered
// by gerbv and probed pixel by pixel (the gap is clear, the spokes are copper). Lengths are
// in mils on a one-inch board, so that a 1000 dpi rendering has one pixel per mil.

#include "outputs/gerber/AreaClearances.h"
#include "outputs/gerber/ClippedClearance.h"
#include "outputs/gerber/GerberLayer.h"

#include "foundation/outlines/PolyLine.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "platform/Log.h"
#include "platform/process/ProcessRunner.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "support/TestFontFiles.h"

#include <QImage>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr Length mil = NM_PER_MIL;
constexpr int TOP = GERBER_LAYER_TOP_COPPER;
constexpr int INNER = GERBER_LAYER_BOTTOM_COPPER + 1;
constexpr Length FC = 10 * mil; ///< fill clearance
constexpr Length HC = 15 * mil; ///< hole clearance
constexpr Length TW = 10 * mil; ///< thermal width

/// 'I': one upright stroke from the baseline to the capital height.
class UprightFont : public TestFontFiles {
public:
    UprightFont() : TestFontFiles({{{0, 13}, {0, -9}}}, {{'I', 0}}) {}
};

pad make_pad(PadShape shape, Length width, Length length = 0, Length radius = 0,
             AreaConnection connect = AreaConnection::ProjectDefault) {
    pad p;
    p.shape = shape;
    p.width = width;
    p.left_extent = length / 2;
    p.right_extent = length - length / 2;
    p.corner_radius = radius;
    p.area_connection = connect;
    return p;
}

/// A pin with `copper` on every copper layer and a hole, or on the top only without one.
padstack make_pin(const pad& copper, Length hole, int angle = 0) {
    padstack ps;
    ps.name = "1";
    ps.hole = hole;
    ps.angle = angle;
    ps.top = copper;
    if (hole > 0)
        ps.bottom = ps.inner = copper;
    return ps;
}

/// A round through pin: 60 mil pad, 35 mil hole.
padstack round_pin(AreaConnection connect = AreaConnection::ProjectDefault) {
    return make_pin(make_pad(PadShape::ROUND, 60 * mil, 0, 0, connect), 35 * mil);
}

Point at_mil(Length x, Length y) {
    return {x * mil, y * mil};
}

/// One flash or line of the section: its aperture and point, in the file's 0.0001 inch.
struct Op {
    CAperture aperture;
    int d = 0;
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool in_region = false;
};

std::int64_t file_units(Length nm) {
    return std::int64_t{nm} * 10 / 25400;
}

/// The coordinate lines of `out`, each with the aperture selected when it was written.
std::vector<Op> parse_ops(const std::string& out, const std::vector<CAperture>& apertures) {
    std::vector<Op> ops;
    CAperture current;
    bool region = false;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos)
            end = out.size();
        const std::string line = out.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("G54D")) {
            current = apertures.at(std::stoul(line.substr(4)) - FIRST_APERTURE_D_CODE);
        } else if (line == "G36*") {
            region = true;
        } else if (line == "G37*") {
            region = false;
        } else if (line.starts_with("G01X")) {
            const std::size_t y = line.find('Y');
            const std::size_t d = line.find('D');
            ops.push_back({current, std::stoi(line.substr(d + 1)),
                           std::stoll(line.substr(4, y - 4)),
                           std::stoll(line.substr(y + 1, d - y - 1)), region});
        }
    }
    return ops;
}

/// The apertures flashed at `p`.
std::vector<CAperture> flashes_at(const std::vector<Op>& ops, Point p) {
    std::vector<CAperture> out;
    for (const Op& op : ops)
        if (op.d == 3 && op.x == file_units(p.x) && op.y == file_units(p.y))
            out.push_back(op.aperture);
    return out;
}

bool same(const std::vector<CAperture>& a, const std::vector<CAperture>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].SameAs(b[i]))
            return false;
    return true;
}

std::string describe(const std::vector<CAperture>& list) {
    std::string s;
    for (const CAperture& a : list)
        s += "{" + std::to_string(int(a.type)) + " " + std::to_string(a.size1) + " " +
             std::to_string(a.size2) + " " + std::to_string(a.size3) + " " +
             std::to_string(a.size4) + "} ";
    return s.empty() ? "none" : s;
}

/// What the section wrote in its write pass.
struct SectionRun {
    std::string out;
    std::vector<CAperture> apertures;
    std::vector<Op> ops;
};

/// A one-inch board with a text list drawn in the upright font; nets "GND" and "SIG".
struct Board {
    Board() {
        parts.SetNetList(&nets);
        parts.SetNumCopperLayers(4);
        nets.SetNumCopperLayers(4);
        parts.SetPinAnnularRing(5 * mil);
        nets.SetViaAnnularRing(5 * mil);
        nets.SetDefaultWidths(10 * mil, 24 * mil, 12 * mil);
        CPolyLine& b = outlines.emplace_back();
        b.BeginPolyline(LAY_BOARD_OUTLINE, 0, 0, 0, 0, 0);
        b.AddCorner(1000 * mil, 0, SideStyle::STRAIGHT, false);
        b.AddCorner(1000 * mil, 1000 * mil, SideStyle::STRAIGHT, false);
        b.AddCorner(0, 1000 * mil, SideStyle::STRAIGHT, false);
        b.CloseContour(SideStyle::STRAIGHT, false);
    }

    cnet& Net(const std::string& name) {
        if (cnet* net = nets.FindNet(name))
            return *net;
        return *nets.AddNet(name, 0, 0, 0, 0);
    }

    /// A part with the one pin at `where` (mils), its pin on `net` (none when empty).
    void Part(const padstack& pin, Point where, const std::string& net = {}, int side = 0) {
        auto fp = std::make_unique<CShape>();
        fp->name = "FP" + std::to_string(footprints.size());
        fp->pins = {pin};
        const std::string ref = "U" + std::to_string(footprints.size());
        parts.AddPart(fp.get(), ref, "PKG", where.x, where.y, side, 0, true, false);
        footprints.push_back(std::move(fp));
        if (!net.empty())
            nets.AddPinToNet(Net(net), ref, "1", false);
    }

    /// A trace from the net's pin `pin` through `points` on `layer`, ending in a via when
    /// `via` is set.
    void Trace(const std::string& net, int pin, std::vector<Point> points, int layer,
               bool via = false, Length width = 10 * mil) {
        ConnectionData data;
        data.start_pin = pin;
        data.vtx.push_back({});
        for (Point p : points) {
            data.seg.push_back({layer, width});
            data.vtx.push_back({p.x, p.y});
        }
        if (via) {
            data.vtx.back().force_via = true;
            data.vtx.back().via_w = 24 * mil;
            data.vtx.back().via_hole_w = 12 * mil;
        }
        nets.InstallConnection(Net(net), data);
    }

    /// A rectangular area; areas come after pins and traces, whose contacts they find.
    void Area(const std::string& net, int layer, Point lo, Point hi) {
        cnet& n = Net(net);
        const int ia = nets.NewArea(n, layer, lo.x, lo.y, 0);
        nets.AddAreaCorner(n, ia, hi.x, lo.y, 0, false);
        nets.AddAreaCorner(n, ia, hi.x, hi.y, 0, false);
        nets.AddAreaCorner(n, ia, lo.x, hi.y, 0, false);
        nets.CloseArea(n, ia, 0);
    }

    CText& Text(int layer, Point at, bool negative = false) {
        return texts.AddText(at.x, at.y, 0, false, negative, layer, 110 * mil, 10 * mil, "I");
    }

    GerberLayerArgs Args(int layer, int flags = 0) {
        GerberLayerArgs a{.file = file};
        a.cam_flags = flags;
        a.layer = layer;
        a.fill_clearance = FC;
        a.hole_clearance = HC;
        a.thermal_width = TW;
        a.board_outline_width = mil;
        a.board_outlines = &outlines;
        a.part_list = &parts;
        a.net_list = &nets;
        a.text_list = &texts;
        return a;
    }

    /// The layer's areas as the layer writer hands them over: nets in order, areas in order.
    LayerAreas Areas(int layer) const {
        LayerAreas out;
        for (const auto& [name, net] : nets.Nets())
            for (const carea& area : net->area) {
                if (area.poly->GetLayerNumber() != layer)
                    continue;
                out.areas.push_back({net.get(), &area});
                if (!out.first_net) {
                    out.first_net = net.get();
                    out.state = AreaNetState::ONE_NET;
                } else if (out.first_net != net.get()) {
                    out.state = AreaNetState::SEVERAL_NETS;
                }
            }
        return out;
    }

    /// The section alone, collected and written as the layer writer runs it.
    SectionRun Section(int layer, int flags = 0) {
        const GerberLayerArgs args = Args(layer, flags);
        const bool negative = (flags & GERBER_INNER_NEGATIVE) && layer > GERBER_LAYER_BOTTOM_COPPER;
        const LayerAreas areas = Areas(layer);
        const LayerPinStatus pins = parts.GetLayerPinConnectionStatus(layer);
        GerberContext collect(args, GerberPass::COLLECT, negative);
        WriteAreaClearances(collect, areas, pins);
        GerberContext write(args, GerberPass::WRITE, negative);
        write.apertures = collect.apertures;
        WriteAreaClearances(write, areas, pins);
        EXPECT_EQ(write.apertures.size(), collect.apertures.size())
            << "the write pass selected an aperture the collect pass did not";
        return {write.out, write.apertures, parse_ops(write.out, write.apertures)};
    }

    /// The whole layer file as the job writes it.
    std::string File(int layer, int flags = 0) {
        file = TextFileWriter(folder / "layer.gbr");
        file.Write("G04 clearance test*\n");
        WriteGerberLayer(Args(layer, flags));
        file.Write("M02*\n");
        return file.Bytes();
    }

    TempFolder folder;
    TextFileWriter file{folder / "layer.gbr"};
    UprightFont font;
    ScriptedPrompter prompter;
    std::vector<std::unique_ptr<CShape>> footprints;
    CPartList parts{nullptr, font.font.get(), prompter};
    CNetList nets{nullptr, &parts};
    CTextList texts{nullptr, font.font.get()};
    std::vector<CPolyLine> outlines;
};

// --- The section's lines ---------------------------------------------------------------

TEST(AreaClearances, OpensInTheOppositePolarity) {
    Board b;
    b.Area("GND", TOP, at_mil(50, 50), at_mil(950, 950));
    b.Area("GND", INNER, at_mil(50, 50), at_mil(950, 950));
    EXPECT_TRUE(b.Section(TOP).out.starts_with(
        "\nG04 -------------------- Draw copper area clearances (negative)*\n%LPC*%\n"));
    EXPECT_TRUE(b.Section(INNER, GERBER_INNER_NEGATIVE)
                    .out.starts_with("\nG04 -------------------- Draw copper area clearances "
                                     "(positive)*\n%LPD*%\n"));
    // An inner layer plotted positive keeps the clear gaps.
    EXPECT_NE(b.Section(INNER).out.find("%LPC*%"), std::string::npos);
}

struct PadCase {
    const char* name;
    padstack pin;
    std::vector<CAperture> expected; ///< flashed at the pad's centre
};

TEST(AreaClearances, PadOfAnotherNetGetsItsShapeGrownByTheGap) {
    using T = ApertureType;
    const Length w = 24 * mil;
    const Length l = 60 * mil;
    const std::vector<PadCase> cases = {
        // The gap of the pad (60 + 2 x 10) is wider than the hole's (35 + 2 x 15).
        {"round", round_pin(), {{T::ROUND, 80 * mil}}},
        {"round, hole gap wider",
         make_pin(make_pad(PadShape::ROUND, 40 * mil), 35 * mil),
         {{T::ROUND, 65 * mil}}},
        {"square", make_pin(make_pad(PadShape::SQUARE, 50 * mil), 0), {{T::SQUARE, 70 * mil}}},
        {"octagon", make_pin(make_pad(PadShape::OCTAGON, 50 * mil), 0), {{T::OCTAGON, 70 * mil}}},
        {"rectangle", make_pin(make_pad(PadShape::RECT, w, l), 0), {{T::RECT, 44 * mil, 80 * mil}}},
        {"rectangle turned",
         make_pin(make_pad(PadShape::RECT, w, l), 0, 90),
         {{T::RECT, 80 * mil, 44 * mil}}},
        {"rounded rectangle",
         make_pin(make_pad(PadShape::RRECT, w, l, 5 * mil), 0),
         {{T::RRECT, 44 * mil, 80 * mil, 15 * mil}}},
        {"oval turned",
         make_pin(make_pad(PadShape::OVAL, w, l), 0, 270),
         {{T::OVAL, 80 * mil, 44 * mil}}},
        // A hole without a pad on the layer still needs its gap in the plane.
        {"hole without pad", make_pin(pad{}, 35 * mil), {{T::ROUND, 65 * mil}}},
        // A surface pad of the top side has nothing on the bottom layer's plane.
        {"surface pad of the other side", make_pin(make_pad(PadShape::SQUARE, 50 * mil), 0), {}},
    };
    for (const PadCase& c : cases) {
        Board b;
        const bool bottom = std::string(c.name) == "surface pad of the other side";
        const int layer = bottom ? GERBER_LAYER_BOTTOM_COPPER : TOP;
        b.Part(c.pin, at_mil(500, 500), "SIG");
        b.Area("GND", layer, at_mil(50, 50), at_mil(950, 950));
        const SectionRun run = b.Section(layer);
        const std::vector<CAperture> got = flashes_at(run.ops, at_mil(500, 500));
        EXPECT_TRUE(same(got, c.expected)) << c.name << ": " << describe(got);
        EXPECT_EQ(run.out.find("G36*"), std::string::npos) << c.name << ": nothing is clipped";
    }
}

struct JointCase {
    const char* name;
    padstack pin;
    int flags;
    std::vector<CAperture> expected;
};

TEST(AreaClearances, PinOfTheAreasNetGetsAThermalUnlessItJoinsSolidly) {
    using T = ApertureType;
    using C = AreaConnection;
    const Length w = 24 * mil;
    const Length l = 60 * mil;
    const auto rect = [&](C connect, int angle = 0) {
        return make_pin(make_pad(PadShape::RECT, w, l, 0, connect), 0, angle);
    };
    const auto octagon_outer = static_cast<Length>(80 * mil / std::cos(std::numbers::pi / 8));
    const std::vector<JointCase> cases = {
        {"round", round_pin(), 0, {{T::THERMAL, 80 * mil, 60 * mil}}},
        {"octagon: the circle through the gap's corners",
         make_pin(make_pad(PadShape::OCTAGON, 60 * mil), 35 * mil),
         0,
         {{T::THERMAL, octagon_outer, 60 * mil}}},
        // The box grows by the gap, or to the hole's gap where that is wider.
        {"square with a wide hole",
         make_pin(make_pad(PadShape::SQUARE, 40 * mil), 35 * mil),
         0,
         {{T::RECT_THERMAL, 65 * mil, 65 * mil, TW}}},
        {"surface rectangle", rect(C::Thermal), 0, {{T::RECT_THERMAL, 80 * mil, 44 * mil, TW}}},
        {"surface rectangle turned",
         rect(C::Thermal, 90),
         0,
         {{T::RECT_THERMAL, 44 * mil, 80 * mil, TW}}},
        {"rounded rectangle",
         make_pin(make_pad(PadShape::RRECT, w, l, 5 * mil, C::Thermal), 0),
         0,
         {{T::OVAL_THERMAL, 80 * mil, 44 * mil, TW, 15 * mil}}},
        {"oval",
         make_pin(make_pad(PadShape::OVAL, w, l, 0, C::Thermal), 0),
         0,
         {{T::OVAL_THERMAL, 80 * mil, 44 * mil, TW, 22 * mil}}},
        {"pad joins solidly", round_pin(C::NoThermal), 0, {}},
        {"no thermals for through pins", round_pin(), GERBER_NO_PIN_THERMALS, {}},
        {"no thermals for surface pads", rect(C::ProjectDefault), GERBER_NO_SMT_THERMALS, {}},
        {"the pad's own thermal outranks the job's",
         rect(C::Thermal),
         GERBER_NO_SMT_THERMALS,
         {{T::RECT_THERMAL, 80 * mil, 44 * mil, TW}}},
    };
    for (const JointCase& c : cases) {
        Board b;
        b.nets.SetSMTconnect(true);
        b.Part(c.pin, at_mil(500, 500), "GND");
        b.Area("GND", TOP, at_mil(50, 50), at_mil(950, 950));
        const SectionRun run = b.Section(TOP, c.flags);
        const std::vector<CAperture> got = flashes_at(run.ops, at_mil(500, 500));
        EXPECT_TRUE(same(got, c.expected)) << c.name << ": " << describe(got);
        // With one net's areas only, the clip finds nothing to cut.
        EXPECT_EQ(run.out.find("G36*"), std::string::npos) << c.name;
    }
}

TEST(AreaClearances, ViasGetAGapOrAThermal) {
    using T = ApertureType;
    Board b;
    b.Part(round_pin(), at_mil(200, 200), "SIG");
    b.Part(round_pin(), at_mil(600, 200), "GND");
    b.Trace("SIG", 0, {at_mil(200, 400)}, TOP, true);
    b.Trace("GND", 0, {at_mil(600, 400)}, TOP, true);
    b.Area("GND", TOP, at_mil(50, 50), at_mil(950, 950));
    b.Area("GND", INNER, at_mil(500, 50), at_mil(950, 950));

    // Via 24 mil, hole 12: the pad's gap 44 mil beats the hole's 42.
    const SectionRun top = b.Section(TOP);
    EXPECT_TRUE(same(flashes_at(top.ops, at_mil(200, 400)), {{T::ROUND, 44 * mil}}));
    EXPECT_TRUE(same(flashes_at(top.ops, at_mil(600, 400)), {{T::THERMAL, 44 * mil, 24 * mil}}));
    EXPECT_TRUE(flashes_at(b.Section(TOP, GERBER_NO_VIA_THERMALS).ops, at_mil(600, 400)).empty());

    // On the inner layer the signal via has no pad, only its hole's gap; the ground via joins
    // the inner area through a pad of hole + 2 rings.
    const SectionRun inner = b.Section(INNER);
    EXPECT_TRUE(same(flashes_at(inner.ops, at_mil(200, 400)), {{T::ROUND, 42 * mil}}));
    EXPECT_TRUE(same(flashes_at(inner.ops, at_mil(600, 400)), {{T::THERMAL, 42 * mil, 22 * mil}}));
}

/// The draws of the section with a round aperture of `width`.
std::vector<Op> strokes_of(const std::vector<Op>& ops, Length width) {
    std::vector<Op> out;
    for (const Op& op : ops)
        if (op.d != 3 && !op.in_region && op.aperture.type == ApertureType::ROUND &&
            op.aperture.size1 == width)
            out.push_back(op);
    return out;
}

TEST(AreaClearances, TracesOfOtherNetsGetTheirStrokeWidenedByTheGap) {
    Board b;
    b.Part(round_pin(), at_mil(200, 200), "SIG");
    b.Part(round_pin(), at_mil(600, 200), "GND");
    b.Trace("SIG", 0, {at_mil(200, 500)}, TOP);
    b.Trace("GND", 0, {at_mil(600, 500)}, TOP, false, 12 * mil);
    b.Area("GND", TOP, at_mil(50, 50), at_mil(950, 950));
    const SectionRun run = b.Section(TOP);
    const std::vector<Op> sig = strokes_of(run.ops, 30 * mil);
    ASSERT_EQ(sig.size(), 2u);
    EXPECT_EQ(sig[0].d, 2);
    EXPECT_EQ(sig[0].y, file_units(200 * mil));
    EXPECT_EQ(sig[1].d, 1);
    EXPECT_EQ(sig[1].y, file_units(500 * mil));
    // The area's own net draws nothing for its traces.
    EXPECT_TRUE(strokes_of(run.ops, 32 * mil).empty());
}

/// Whether every vertex of the section's regions lies in the box (file units).
bool regions_within(const std::vector<Op>& ops, Point lo, Point hi) {
    bool any = false;
    for (const Op& op : ops) {
        if (!op.in_region)
            continue;
        any = true;
        if (op.x < file_units(lo.x) || op.x > file_units(hi.x) || op.y < file_units(lo.y) ||
            op.y > file_units(hi.y))
            return false;
    }
    return any;
}

TEST(AreaClearances, TraceInItsOwnAreaIsCutOnlyIntoTheOtherNetsArea) {
    Board b;
    b.Part(round_pin(), at_mil(200, 500), "GND");
    b.Part(round_pin(), at_mil(900, 900), "SIG");
    // From the pin inside the ground area out across the signal area.
    b.Trace("GND", 0, {at_mil(800, 500)}, TOP);
    b.Area("GND", TOP, at_mil(50, 50), at_mil(450, 950));
    b.Area("SIG", TOP, at_mil(500, 300), at_mil(950, 700));
    const SectionRun run = b.Section(TOP);
    // Not the full stroke, which would cut the ground area too...
    EXPECT_TRUE(strokes_of(run.ops, 30 * mil).empty());
    // ...but regions in the signal area, as far as the gap reaches round the trace.
    EXPECT_TRUE(regions_within(run.ops, at_mil(500, 485), at_mil(815, 515)));
    // Each region is traced again with the hairline.
    EXPECT_FALSE(strokes_of(run.ops, mil).empty());

    // A trace of the ground net far from its own area gets the full stroke.
    Board far;
    far.Part(round_pin(), at_mil(700, 100), "GND");
    far.Trace("GND", 0, {at_mil(900, 100)}, TOP);
    far.Area("GND", TOP, at_mil(50, 500), at_mil(450, 950));
    far.Area("SIG", TOP, at_mil(500, 50), at_mil(950, 450));
    EXPECT_EQ(strokes_of(far.Section(TOP).ops, 30 * mil).size(), 2u);
}

TEST(AreaClearances, LargePadReachesAnAreaNearItsCorner) {
    // A 120 mil square pad joins the ground area; the gap round its corner reaches into a
    // signal area whose corner lies beyond its half side but within its half diagonal. The
    // diagonal's square (2 x size squared) is far beyond 32 bits.
    Board b;
    b.Part(make_pin(make_pad(PadShape::SQUARE, 120 * mil), 40 * mil), at_mil(400, 400), "GND");
    b.Area("GND", TOP, at_mil(50, 50), at_mil(440, 950));
    b.Area("SIG", TOP, at_mil(465, 465), at_mil(900, 900));
    const SectionRun run = b.Section(TOP);
    // The gap's box reaches to 400 + 60 + 10 mil: the cut is the corner 465..470 of the area.
    EXPECT_TRUE(regions_within(run.ops, at_mil(465, 465), at_mil(470, 470)));
}

TEST(ClippedClearance, PolygonsReachTheGapAroundTheShape) {
    ClearanceShape round{.kind = ClearanceKind::ROUND, .p1 = {1000, 2000}, .size = 600};
    round.clearance = 100;
    const GpcPolygon circle = ClearancePolygon(round);
    ASSERT_EQ(circle.contours.size(), 1u);
    ASSERT_EQ(circle.contours[0].vertices.size(), 32u);
    for (PointD p : circle.contours[0].vertices)
        EXPECT_NEAR(std::hypot(p.x - 1000, p.y - 2000), 400, 1e-6);

    ClearanceShape rect{.kind = ClearanceKind::RECT,
                        .p1 = {0, 0},
                        .size = 200,
                        .length = 600,
                        .angle = 90,
                        .clearance = 50};
    const std::vector<PointD> turned = ClearancePolygon(rect).contours.at(0).vertices;
    EXPECT_EQ(turned.front(), (PointD{150, 350}));

    ClearanceShape seg{.kind = ClearanceKind::SEGMENT,
                       .p1 = {0, 0},
                       .p2 = {100000, 0},
                       .width = 50000,
                       .clearance = 40000};
    const std::vector<PointD> stadium = ClearancePolygon(seg).contours.at(0).vertices;
    ASSERT_EQ(stadium.size(), 18u);
    // A hairline's half width inside the full reach of 65000 nm, round each end.
    EXPECT_NEAR(stadium[0].y, 65000 - 12700, 1e-6);
    EXPECT_NEAR(stadium[9].y, -(65000 - 12700), 1e-6);
    EXPECT_NEAR(stadium[9].x, 100000, 1e-6);
}

TEST(AreaClearances, TextsAreCutWithTheGapAndNegativeTextsAlone) {
    Board b;
    b.Area("GND", TOP, at_mil(50, 50), at_mil(950, 950));
    const CText& positive = b.Text(TOP, at_mil(300, 300));
    const CText& negative = b.Text(TOP, at_mil(600, 300), true);
    const CText& elsewhere = b.Text(GERBER_LAYER_TOP_SILK, at_mil(300, 600));
    const SectionRun run = b.Section(TOP);
    const auto drawn_with = [&](const CText& t, Length width) {
        for (const Op& op : strokes_of(run.ops, width))
            if (op.x == file_units(t.Strokes().at(0).x2) && op.y == file_units(t.Strokes()[0].y2))
                return true;
        return false;
    };
    EXPECT_TRUE(drawn_with(positive, 30 * mil));
    EXPECT_TRUE(drawn_with(negative, 10 * mil));
    EXPECT_FALSE(drawn_with(elsewhere, 10 * mil) || drawn_with(elsewhere, 30 * mil));

    // In the whole file the negative text is drawn once only: as the cut.
    const std::string file = b.File(TOP);
    const stroke& s = negative.Strokes().at(0);
    const std::string end =
        "X" + std::to_string(file_units(s.x2)) + "Y" + std::to_string(file_units(s.y2)) + "D01*";
    const std::size_t first = file.find(end);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(file.find(end, first + 1), std::string::npos);
}

// --- Rendered by gerbv ---------------------------------------------------------------

/// The layer file rendered at one pixel per mil over the one-inch board.
class Rendering {
public:
    Rendering(Board& b, int layer, int flags) : m_negative(flags & GERBER_INNER_NEGATIVE) {
        const std::filesystem::path gbr = b.folder / "render.gbr";
        const std::filesystem::path png = b.folder / "render.png";
        std::ofstream(gbr, std::ios::binary) << b.File(layer, flags);
        StringLog log;
        const RunResult run =
            RunProcessToLog("gerbv",
                            {"-x", "png", "-D", "1000", "-B", "0", "-O", "0x0", "-W", "1x1", "-b",
                             "#000000", "-f", "#FFFFFFFF", "-o", png.string(), gbr.string()},
                            &log);
        EXPECT_EQ(run, RunResult::OutputEnded);
        m_image.load(QString::fromStdString(png.string()));
        EXPECT_EQ(m_image.width(), 1000) << log.Text();
    }

    /// Whether the board has copper at (x, y) mils: drawn dark, or on a negative drawn clear.
    bool Copper(double x, double y) const {
        const int px = static_cast<int>(std::floor(x));
        const int py = 999 - static_cast<int>(std::floor(y));
        const bool lit = qRed(m_image.pixel(px, py)) > 128;
        return lit != m_negative;
    }

    /// Copper at `radius` mils from (x, y) at `degrees`.
    bool CopperAt(double x, double y, double radius, double degrees) const {
        const double a = degrees * std::numbers::pi / 180;
        return Copper(x + radius * std::cos(a), y + radius * std::sin(a));
    }

private:
    QImage m_image;
    bool m_negative;
};

/// The board of the rendering tests, everything on `layer`: a ground area, a signal pin
/// (gap), a ground pin (thermal), a ground pin that joins solidly, a signal trace ending in
/// a via, a ground via and a text.
void build_rendered_board(Board& b, int layer) {
    b.Part(round_pin(), at_mil(200, 500), "SIG");
    b.Part(round_pin(), at_mil(400, 500), "GND");
    b.Part(round_pin(AreaConnection::NoThermal), at_mil(600, 500), "GND");
    b.Trace("SIG", 0, {at_mil(200, 800)}, layer, true);
    b.Trace("GND", 0, {at_mil(800, 800)}, layer, true);
    b.Area("GND", layer, at_mil(50, 50), at_mil(950, 950));
    b.Text(layer, at_mil(700, 150));
}

void expect_planes(Board& b, int layer, int flags) {
    const Rendering r(b, layer, flags);
    const std::string on = layer == TOP ? "top" : "negative inner";
    // The plane, and the signal pin in its 10 mil gap.
    EXPECT_TRUE(r.Copper(100, 100)) << on;
    EXPECT_TRUE(r.Copper(200, 500)) << on;
    EXPECT_FALSE(r.CopperAt(200, 500, 35, 0)) << on;
    EXPECT_FALSE(r.CopperAt(200, 500, 35, 225)) << on;
    EXPECT_TRUE(r.CopperAt(200, 500, 45, 0)) << on;
    // The thermal: the ring between pad and gap clear, the four diagonal spokes copper.
    for (double a : {0.0, 90.0, 180.0, 270.0})
        EXPECT_FALSE(r.CopperAt(400, 500, 35, a)) << on << " ring at " << a;
    for (double a : {45.0, 135.0, 225.0, 315.0})
        EXPECT_TRUE(r.CopperAt(400, 500, 35, a)) << on << " spoke at " << a;
    EXPECT_TRUE(r.CopperAt(400, 500, 45, 0)) << on;
    // The solid joint has no ring.
    for (double a : {0.0, 45.0, 90.0})
        EXPECT_TRUE(r.CopperAt(600, 500, 35, a)) << on;
    // The signal trace (10 mil) and its via (24 mil) in their gaps.
    EXPECT_TRUE(r.Copper(200, 650)) << on;
    EXPECT_FALSE(r.Copper(210, 650)) << on;
    EXPECT_FALSE(r.Copper(190, 650)) << on;
    EXPECT_TRUE(r.Copper(220, 650)) << on;
    EXPECT_TRUE(r.Copper(200, 800)) << on;
    EXPECT_FALSE(r.CopperAt(200, 800, 17, 0)) << on;
    EXPECT_TRUE(r.CopperAt(200, 800, 27, 0)) << on;
    // The ground via's thermal.
    EXPECT_FALSE(r.CopperAt(800, 800, 17, 0)) << on;
    EXPECT_TRUE(r.CopperAt(800, 800, 17, 45)) << on;
    // The text's stroke, 10 mil wide, in its gap.
    const CText& text = b.texts.GetText(0);
    const stroke& s = text.Strokes().at(0);
    const double x = s.x1 / double(mil);
    const double y = (s.y1 + s.y2) / 2.0 / mil;
    EXPECT_TRUE(r.Copper(x, y)) << on;
    EXPECT_FALSE(r.Copper(x + 10, y)) << on;
    EXPECT_TRUE(r.Copper(x + 20, y)) << on;
}

TEST(AreaClearancesRendered, PlaneOnTheTopLayer) {
    Board b;
    build_rendered_board(b, TOP);
    expect_planes(b, TOP, 0);
}

TEST(AreaClearancesRendered, PlaneOnANegativeInnerLayer) {
    Board b;
    build_rendered_board(b, INNER);
    expect_planes(b, INNER, GERBER_INNER_NEGATIVE);
}

/// A ground pin with a thermal, and points (mils from its centre) where the rendering must
/// show copper (pad, spokes, plane beyond the gap) and where it must show the gap.
struct ThermalCase {
    const char* name;
    padstack pin;
    Point at; ///< mils
    std::vector<std::pair<double, double>> copper;
    std::vector<std::pair<double, double>> gap;
};

/// Through pins of 80 by 40 mil with a 30 mil hole: the gap's box is 100 by 60 mil, the
/// spokes 10 mil wide along the axes, from the pad's edge (x 40, y 20) to the gap's (50, 30).
std::vector<ThermalCase> thermal_cases() {
    const auto pin = [](PadShape shape, Length radius, int angle = 0) {
        return make_pin(make_pad(shape, 40 * mil, 80 * mil, radius), 30 * mil, angle);
    };
    // The pad, both spokes of each axis across the gap, and the plane beyond it.
    const std::vector<std::pair<double, double>> spokes = {
        {0, 0},   {38, 0},  {42, 0},  {45, 0},  {48, 0},  {52, 0},   {-42, 0},
        {-48, 0}, {0, 22},  {0, 25},  {0, 28},  {0, 32},  {0, -22},  {0, -28},
        {3, 25},  {-3, 25}, {45, -3}, {-45, 3}, {60, 40}, {-60, -40}};
    std::vector<ThermalCase> cases = {
        {"round",
         round_pin(),
         {150, 250},
         {{0, 0}, {25, 25}, {-25, 25}, {-25, -25}, {25, -25}, {45, 0}, {0, -45}},
         {{35, 0}, {0, 35}, {-35, 0}, {0, -35}}},
        {"rectangle", pin(PadShape::RECT, 0), {350, 250}, spokes, {{45, 25}, {-45, -25}, {15, 25}}},
        // The gap's corners are rounded by the pad's radius plus the gap: 18 mil.
        {"rounded rectangle",
         pin(PadShape::RRECT, 8 * mil),
         {550, 250},
         [&] {
             auto c = spokes;
             c.insert(c.end(), {{49, 29}, {-49, -29}});
             return c;
         }(),
         {{42, 22}, {-42, -22}, {15, 25}}},
        // An oval's gap is an oval of 100 by 60 mil: round ends about (20, 0), radius 30.
        {"oval",
         pin(PadShape::OVAL, 0),
         {750, 250},
         [&] {
             auto c = spokes;
             c.insert(c.end(), {{47, 22}, {-47, -22}});
             return c;
         }(),
         {{35, 20}, {-35, -20}, {45, 10}, {15, 25}}},
    };
    // The same oval a quarter turned: its gap and spokes turn with it.
    ThermalCase up{"oval turned", pin(PadShape::OVAL, 0, 90), {750, 650}, {}, {}};
    for (auto [x, y] : cases.back().copper)
        up.copper.emplace_back(-y, x);
    for (auto [x, y] : cases.back().gap)
        up.gap.emplace_back(-y, x);
    cases.push_back(up);
    return cases;
}

TEST(AreaClearancesRendered, EveryCopperLayerKeepsItsPlaneAndEveryThermalItsSpokes) {
    Board b;
    const std::vector<ThermalCase> cases = thermal_cases();
    for (const ThermalCase& c : cases)
        b.Part(c.pin, at_mil(c.at.x, c.at.y), "GND");
    const int bottom = GERBER_LAYER_BOTTOM_COPPER;
    for (int layer : {TOP, bottom, INNER, INNER + 1})
        b.Area("GND", layer, at_mil(50, 50), at_mil(950, 950));
    struct Layer {
        int layer;
        int flags;
    };
    for (const Layer l : {Layer{TOP, 0}, Layer{bottom, 0}, Layer{INNER, 0}, Layer{INNER + 1, 0},
                          Layer{INNER, GERBER_INNER_NEGATIVE}}) {
        const Rendering r(b, l.layer, l.flags);
        const std::string on = fmt::format("layer {} flags {:#x}", l.layer, l.flags);
        for (auto [x, y] : {std::pair{100, 100}, {900, 900}, {100, 900}, {500, 450}, {300, 800}})
            EXPECT_TRUE(r.Copper(x, y)) << on << ": plane at " << x << "," << y;
        for (const ThermalCase& c : cases) {
            for (auto [dx, dy] : c.copper)
                EXPECT_TRUE(r.Copper(c.at.x + dx, c.at.y + dy))
                    << on << ", " << c.name << ": copper at " << dx << "," << dy;
            for (auto [dx, dy] : c.gap)
                EXPECT_FALSE(r.Copper(c.at.x + dx, c.at.y + dy))
                    << on << ", " << c.name << ": gap at " << dx << "," << dy;
        }
    }
}

TEST(AreaClearancesRendered, OwnAreaKeepsItsCopperWhereTheOtherNetsAreaIsCut) {
    Board b;
    // A ground trace from a pin in the ground area out across the signal area, and a large
    // ground pad whose corner's gap reaches into the signal area.
    b.Part(round_pin(), at_mil(200, 500), "GND");
    b.Part(make_pin(make_pad(PadShape::SQUARE, 120 * mil), 40 * mil), at_mil(400, 400), "GND");
    b.Trace("GND", 0, {at_mil(800, 500)}, TOP);
    b.Area("GND", TOP, at_mil(50, 50), at_mil(440, 950));
    b.Area("SIG", TOP, at_mil(465, 465), at_mil(900, 900));
    const Rendering r(b, TOP, 0);
    EXPECT_TRUE(r.Copper(650, 500));
    EXPECT_FALSE(r.Copper(650, 510));
    EXPECT_FALSE(r.Copper(650, 490));
    EXPECT_TRUE(r.Copper(650, 520));
    // The ground area is not cut along its own trace.
    EXPECT_TRUE(r.Copper(300, 510));
    EXPECT_TRUE(r.Copper(300, 490));
    // The pad's gap takes the signal area's corner.
    EXPECT_FALSE(r.Copper(467, 467));
    EXPECT_TRUE(r.Copper(480, 475));
}

} // namespace
