/*
 * Checks where a part's pads lie on each layer, what a pin's net does to them, and which points
 * hit a pad. The tests place parts of one five-pin footprint at the same spot and compare the part
 * list's answers with tables of hand-worked numbers. Geometry and hit cases run without nets. The
 * net tests first link hand-built net records and part pins in both directions, then add
 * connections or areas that refer to pins by their place in the net. The footprint is shared by
 * its parts, so a change to one of its pads shows in each of them.
 */
#include "model/parts/PartList.h"

#include "foundation/outlines/PolyLine.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <optional>

namespace {

// The two coordinates differ, so a result that swaps x and y misses the expected numbers.
constexpr Length X0 = 10000;
constexpr Length Y0 = 20000;
constexpr Length RING = 70;

// Width comes first here because round and square pads need nothing else, while the aggregate
// itself takes both extents before the width.
pad Pad(PadShape shape, Length width, Length left = 0, Length right = 0, Length radius = 0) {
    return {shape, left, right, width, radius};
}

/// A footprint with a pin of each kind; the part is placed at (X0, Y0).
std::unique_ptr<CShape> MixedFootprint() {
    // Each pin reference is used up before the next emplace_back, so none has to outlive a growth
    // of the pin container.
    auto shape = std::make_unique<CShape>();
    CShape& fp = *shape;
    fp.name = "MIXED";
    padstack& rect = fp.pins.emplace_back(); // reaches 600 back and 200 forward
    rect.name = "1";
    rect.x = 1000;
    rect.top = Pad(PadShape::RECT, 400, 600, 200);
    padstack& oval = fp.pins.emplace_back(); // turned, with pads of its own on mask and paste
    oval.name = "2";
    oval.y = 1000;
    oval.angle = 90;
    oval.top = Pad(PadShape::OVAL, 300, 500, 100);
    oval.top_mask = Pad(PadShape::ROUND, 777);
    oval.top_paste = Pad(PadShape::SQUARE, 111);
    padstack& th = fp.pins.emplace_back();
    th.name = "3";
    th.x = -1000;
    th.hole = 300;
    th.top = Pad(PadShape::ROUND, 600);
    th.bottom = Pad(PadShape::SQUARE, 500);
    th.inner = Pad(PadShape::OCTAGON, 550);
    padstack& bare = fp.pins.emplace_back(); // a hole without pads
    bare.name = "4";
    bare.y = -1000;
    bare.hole = 400;
    // 600 long, 400 wide, corner radius 100: enough radius to see it shrink with the paste and
    // then run out.
    padstack& rrect = fp.pins.emplace_back();
    rrect.name = "5";
    rrect.x = 2000;
    rrect.top = Pad(PadShape::RRECT, 400, 300, 300, 100);
    return shape;
}

class PadGeometryTest : public ::testing::Test {
protected:
    // The ring matters for a hole without pads that a trace or area uses;
    // ConnectedHoleWithoutPadGetsARing reads it back as part of the pad's width.
    PadGeometryTest() { parts.SetPinAnnularRing(RING); }

    // The reference is numbered from the current part count, giving U1, U2 and so on. Distinct
    // names matter to PinNetTest, whose net records name their part by reference.
    cpart& Place(int side, int angle) {
        return *parts.AddPart(fp.get(), fmt::format("U{}", parts.GetNumParts() + 1), "", X0, Y0,
                              side, angle, true, false);
    }

    ScriptedPrompter prompter;
    // Declared before the part list, so the footprint exists when parts are placed and outlives
    // the list that was given its raw pointer.
    std::unique_ptr<CShape> fp = MixedFootprint();
    CPartList parts{nullptr, nullptr, prompter};
};

struct PadCase {
    const char* what;
    // Index into the footprint's pins, counted from 0, so the pin named "1" is 0 here.
    int pin;
    int side;
    int angle;
    int layer;
    Length mask_clearance;
    Length paste_shrink;
    // Empty where the pin has no pad on that layer. That differs from a pad of shape NONE, which
    // is present but has no copper.
    std::optional<PadGeometry> expected;
};

PadGeometry Geo(PadShape shape, Length x, Length y, Length w, Length l, Length r, int angle) {
    return {shape, x, y, w, l, r, angle};
}

using enum PadShape;

// The position is the middle of the pad, not the pin. Pin "1" sits at 11000 and reaches 600 back
// and 200 forward, so its middle is 11000 - 200 = 10800 and its length 800. A part angle of 90
// turns clockwise and puts that 800 below the origin, at 19200. Angles fold to 0 or 90, since a
// half turn moves the middle but not the axis. Clearance and shrink count on both sides: a mask
// clearance of 50 makes 400 by 800 into 500 by 900, a paste shrink of 200 leaves width 0 and thus
// no pad.
const PadCase PAD_CASES[] = {
    {"rect top", 0, 0, 0, 12, 0, 0, Geo(RECT, 10800, 20000, 400, 800, 0, 0)},
    {"rect top 90", 0, 0, 90, 12, 0, 0, Geo(RECT, 10000, 19200, 400, 800, 0, 90)},
    {"rect top 180", 0, 0, 180, 12, 0, 0, Geo(RECT, 9200, 20000, 400, 800, 0, 0)},
    {"rect top 270", 0, 0, 270, 12, 0, 0, Geo(RECT, 10000, 20800, 400, 800, 0, 90)},
    {"rect bottom side", 0, 1, 0, 13, 0, 0, Geo(RECT, 9200, 20000, 400, 800, 0, 0)},
    {"rect bottom side 90", 0, 1, 90, 13, 0, 0, Geo(RECT, 10000, 20800, 400, 800, 0, 90)},
    {"rect bottom side 180", 0, 1, 180, 13, 0, 0, Geo(RECT, 10800, 20000, 400, 800, 0, 0)},
    {"rect bottom side 270", 0, 1, 270, 13, 0, 0, Geo(RECT, 10000, 19200, 400, 800, 0, 90)},
    {"surface pin, far side", 0, 0, 0, 13, 0, 0, std::nullopt},
    {"surface pin, far side of a turned part", 0, 1, 0, 12, 0, 0, std::nullopt},
    {"surface pin, inner layer", 0, 0, 0, 14, 0, 0, std::nullopt},
    {"silk layer", 2, 0, 0, 7, 0, 0, std::nullopt},
    {"mask as copper", 0, 0, 0, LAY_MASK_TOP, 50, 0, Geo(RECT, 10800, 20000, 500, 900, 50, 0)},
    {"mask as copper, bottom side", 0, 1, 0, LAY_MASK_BOTTOM, 50, 0,
     Geo(RECT, 9200, 20000, 500, 900, 50, 0)},
    {"mask over no copper", 0, 1, 0, LAY_MASK_TOP, 50, 0, std::nullopt},
    {"paste shrunk", 0, 0, 0, LAY_PASTE_TOP, 0, 100, Geo(RECT, 10800, 20000, 200, 600, 0, 0)},
    {"paste shrunk away", 0, 0, 0, LAY_PASTE_TOP, 0, 200, std::nullopt},
    {"turned oval", 1, 0, 0, 12, 0, 0, Geo(OVAL, 10000, 21200, 300, 600, 0, 90)},
    {"turned oval on a turned part", 1, 0, 90, 12, 0, 0, Geo(OVAL, 11200, 20000, 300, 600, 0, 0)},
    {"own mask pad", 1, 0, 0, LAY_MASK_TOP, 50, 0, Geo(ROUND, 10000, 21000, 777, 777, 0, 90)},
    {"own paste pad", 1, 0, 0, LAY_PASTE_TOP, 0, 50, Geo(SQUARE, 10000, 21000, 111, 111, 0, 90)},
    {"round top", 2, 0, 0, 12, 0, 0, Geo(ROUND, 9000, 20000, 600, 600, 0, 0)},
    {"square bottom", 2, 0, 0, 13, 0, 0, Geo(SQUARE, 9000, 20000, 500, 500, 0, 0)},
    {"square faces the top", 2, 1, 0, 12, 0, 0, Geo(SQUARE, 11000, 20000, 500, 500, 0, 0)},
    {"octagon inner", 2, 0, 0, 15, 0, 0, Geo(OCTAGON, 9000, 20000, 550, 550, 0, 0)},
    {"bottom mask as copper", 2, 0, 0, LAY_MASK_BOTTOM, 50, 0,
     Geo(SQUARE, 9000, 20000, 600, 600, 50, 0)},
    {"no paste on a hole", 2, 0, 0, LAY_PASTE_TOP, 0, 0, std::nullopt},
    {"hole without pad", 3, 0, 0, 12, 0, 0, Geo(NONE, 10000, 19000, 0, 0, 0, 0)},
    {"hole without pad keeps the pin's axis", 3, 0, 90, 12, 0, 0,
     Geo(NONE, 9000, 20000, 0, 0, 0, 90)},
    {"mask over a hole without pad", 3, 0, 0, LAY_MASK_TOP, 50, 0,
     Geo(ROUND, 10000, 19000, 500, 500, 50, 0)},
    {"rounded rect paste", 4, 0, 0, LAY_PASTE_TOP, 0, 40,
     Geo(RRECT, 12000, 20000, 320, 520, 60, 0)},
    {"rounded rect paste, radius used up", 4, 0, 0, LAY_PASTE_TOP, 0, 150,
     Geo(RRECT, 12000, 20000, 100, 300, 0, 0)},
};

TEST_F(PadGeometryTest, EveryPinOnEveryLayer) {
    for (const PadCase& c : PAD_CASES) {
        SCOPED_TRACE(c.what);
        // Each case adds another part, so its side and angle are set from the start instead of
        // being changed on an existing one.
        const cpart& part = Place(c.side, c.angle);
        // The two true arguments are the project's thermal choices for hole pins and surface pins.
        // No thermal result is compared here.
        const PinPad got = parts.GetPadGeometry(part, c.pin, c.layer, true, true, c.mask_clearance,
                                                c.paste_shrink);
        // The hole size is expected even where the pad is absent, so it is compared before the
        // early exit.
        EXPECT_EQ(got.hole, fp->pins[c.pin].hole);
        // An assertion, because the code below reads the optional and may do so only when both
        // sides agree that a pad is present.
        ASSERT_EQ(got.present, c.expected.has_value());
        if (!got.present)
            continue;
        const PadGeometry& g = got.pad;
        const PadGeometry& e = *c.expected;
        EXPECT_EQ(g.shape, e.shape);
        EXPECT_EQ(Point(g.x, g.y), Point(e.x, e.y));
        EXPECT_EQ(g.w, e.w);
        EXPECT_EQ(g.l, e.l);
        EXPECT_EQ(g.r, e.r);
        EXPECT_EQ(g.angle, e.angle);
    }
}

// A part without footprint answers "not present" for a pin, while a pin index past the end of an
// existing footprint, 5 where 0 to 4 exist, throws.
TEST_F(PadGeometryTest, NoFootprintNoPad) {
    cpart& part = *parts.AddPart(nullptr, "X1", "", 0, 0, 0, 0, true, false);
    EXPECT_FALSE(parts.GetPadGeometry(part, 0, 12, true, true, 0, 0).present);
    EXPECT_THROW(parts.GetPadGeometry(Place(0, 0), 5, 12, true, true, 0, 0), std::out_of_range);
}

/// A net joining pins of the part, built record by record.
class PinNetTest : public PadGeometryTest {
protected:
    // The net's pin order differs from the footprint's: net pins 0 to 3 are part "3", part "4",
    // other "3" and part "1". Connect and Area take these net positions, whereas SetPinNet and
    // GetPadGeometry take footprint indexes.
    PinNetTest() : part(Place(0, 0)), other(Place(0, 0)) {
        net.name = "N";
        for (const auto& [p, name] :
             {std::pair{&part, "3"}, {&part, "4"}, {&other, "3"}, {&part, "1"}})
            net.pin.push_back({p->ref_des, name, p});
        // The records above point from net to part; this sets the way back. Pins "2" and "5" stay
        // without a net.
        for (int pin : {0, 2, 3})
            parts.SetPinNet(part, pin, &net);
        parts.SetPinNet(other, 2, &net);
    }

    // Adds one segment per layer, in order from the start pin. The first segment therefore meets
    // the start pin and the last one the end pin; without an end the trace stops in the open.
    void Connect(int start, std::optional<int> end, std::initializer_list<int> layers) {
        cconnect& c = net.connect.emplace_back(nlist);
        c.start_pin = start;
        c.end_pin = end;
        for (int layer : layers)
            c.seg.emplace_back(nlist).layer = layer;
    }

    // The area gets a layer and a pin entry but no corners, so what these tests see comes from the
    // pin list and not from the outline.
    void Area(int layer, int net_pin) {
        carea& a = net.area.emplace_back();
        a.poly = std::make_unique<CPolyLine>();
        a.poly->SetLayerNumber(layer);
        a.pins.push_back({net_pin});
    }

    // Serves as the owner handed to connections and segments; the net under test is not held in
    // it.
    CNetList nlist{nullptr, nullptr};
    cnet net;
    cpart& part;
    cpart& other;
};

// A trace counts for a pin on the layer of the segment that touches it: pin "3" on 12, pin "4" on
// 13, although both share one connection. The other part's pin "3" has a trace on 15, which must
// not be credited to this part's pin of the same name. A pin without a net and a pin name that
// does not exist both give 0.
TEST_F(PinNetTest, ConnectionStatusByLayer) {
    Connect(0, 1, {12, LAY_RAT_LINE, 13}); // from pin 3 on top to pin 4 on the bottom
    Connect(2, std::nullopt, {15});        // the other part's pin 3
    Area(14, 0);
    struct {
        const char* pin;
        int layer;
        int status;
    } const cases[] = {
        {"3", 12, PIN_ON_NET | PIN_TRACE},
        {"3", 13, PIN_ON_NET},
        {"3", 14, PIN_ON_NET | PIN_IN_AREA},
        {"3", 15, PIN_ON_NET},
        {"4", 13, PIN_ON_NET | PIN_TRACE},
        {"4", 12, PIN_ON_NET},
        {"2", 12, 0},
        {"9", 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("pin {} layer {}", c.pin, c.layer));
        EXPECT_EQ(parts.GetPinConnectionStatus(part, c.pin, c.layer), c.status);
    }
}

TEST_F(PinNetTest, ConnectedHoleWithoutPadGetsARing) {
    Connect(1, std::nullopt, {14}); // pin 4, no pads, used by a trace on layer 14
    const PinPad used = parts.GetPadGeometry(part, 3, 14, true, true, 0, 0);
    EXPECT_TRUE(used.present);
    EXPECT_EQ(used.pad.shape, PadShape::ROUND);
    // 400 + 2 * 70 = 540. On layer 15, where nothing uses the hole, the pad stays NONE.
    EXPECT_EQ(used.pad.w, 400 + 2 * RING);
    EXPECT_EQ(used.net, &net);
    const PinPad unused = parts.GetPadGeometry(part, 3, 15, true, true, 0, 0);
    EXPECT_TRUE(unused.present);
    EXPECT_EQ(unused.pad.shape, PadShape::NONE);
}

TEST_F(PinNetTest, ThermalKindFromTheFlagAndTheProjectChoice) {
    Area(13, 0); // pin 3 (hole) in an area under its bottom pad
    Area(12, 3); // pin 1 (surface) in an area under its pad
    using enum AreaConnection;
    using enum ThermalKind;
    // The project choice decides under ProjectDefault, th for the hole pin and smt for the surface
    // pin. The other flags override it, and Never gives None even though the pin lies in an area.
    struct {
        AreaConnection flag;
        bool th;
        bool smt;
        ThermalKind hole_pin;
        ThermalKind surface_pin;
    } const cases[] = {
        {ProjectDefault, true, false, Relief, Solid},
        {ProjectDefault, false, true, Solid, Relief},
        {Never, true, true, None, None},
        {Thermal, false, false, Relief, Relief},
        {NoThermal, true, true, Solid, Solid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flag));
        // Changed in the shared footprint after the parts were placed; the pad_connect check below
        // shows that the query reads the current value.
        fp->pins[2].bottom.area_connection = c.flag;
        fp->pins[0].top.area_connection = c.flag;
        const PinPad hole_pin = parts.GetPadGeometry(part, 2, 13, c.th, c.smt, 0, 0);
        const PinPad surface_pin = parts.GetPadGeometry(part, 0, 12, c.th, c.smt, 0, 0);
        EXPECT_EQ(hole_pin.thermal, c.hole_pin);
        EXPECT_EQ(surface_pin.thermal, c.surface_pin);
        EXPECT_EQ(hole_pin.pad_connect, c.flag);
        // No area on the top layer for the hole pin, none on masks at all.
        EXPECT_EQ(parts.GetPadGeometry(part, 2, 12, c.th, c.smt, 0, 0).thermal, None);
        EXPECT_EQ(parts.GetPadGeometry(part, 0, LAY_MASK_TOP, c.th, c.smt, 0, 0).thermal, None);
    }
}

struct HitCase {
    const char* pin;
    int side;
    int angle;
    int layer;
    Length x;
    Length y;
    bool hit;
};

// Edges do not count as hits, so the points sit one unit to either side of them. For the round pad
// of radius 300, an offset of (212, 212) gives 89888, below 90000, and hits, while (213, 213)
// gives 90738 and misses. The octagon misses at (250, 250), though both offsets are below its half
// width of 275, because its corners are cut. The rounded rectangle counts right up to its square
// corner. Pin "6" does not exist and gives no hit.
const HitCase HIT_CASES[] = {
    // Rect from 10400 to 11200 in x, 19800 to 20200 in y; the pin at 11000.
    {"1", 0, 0, 12, 10450, 20000, true},
    {"1", 0, 0, 12, 11199, 20199, true},
    {"1", 0, 0, 12, 10400, 20000, false},
    {"1", 0, 0, 12, 11300, 20000, false},
    {"1", 0, 0, 12, 11000, 20200, false},
    {"1", 0, 0, 13, 10800, 20000, false},
    // The same pad turned over at 90: from 20400 to 21200 in y, 9800 to 10200 in x.
    {"1", 1, 90, 13, 10000, 20450, true},
    {"1", 1, 90, 13, 10199, 21199, true},
    {"1", 1, 90, 13, 10000, 21250, false},
    {"1", 1, 90, 13, 10200, 21000, false},
    {"1", 1, 90, 12, 10000, 20450, false},
    // Turned oval from 20900 to 21500 in y.
    {"2", 0, 0, 12, 10000, 21450, true},
    {"2", 0, 0, 12, 10000, 20950, true},
    {"2", 0, 0, 12, 10000, 20890, false},
    {"2", 0, 0, 12, 10000, 21550, false},
    // Round 600 on top, square 500 below, octagon 550 inside, all round (9000, 20000).
    {"3", 0, 0, 12, 9299, 20000, true},
    {"3", 0, 0, 12, 9212, 20212, true},
    {"3", 0, 0, 12, 9300, 20000, false},
    {"3", 0, 0, 12, 9213, 20213, false},
    {"3", 0, 0, 13, 9249, 20249, true},
    {"3", 0, 0, 13, 9250, 20000, false},
    {"3", 0, 0, 14, 9274, 20000, true},
    {"3", 0, 0, 14, 9190, 20190, true},
    {"3", 0, 0, 14, 9275, 20000, false},
    {"3", 0, 0, 14, 9250, 20250, false},
    {"3", 1, 0, 13, 11299, 20000, true}, // turned over: the round pad faces the bottom
    // A bare hole of 400 at (10000, 19000) hits inside the hole only.
    {"4", 0, 0, 12, 10000, 19199, true},
    {"4", 0, 0, 12, 10000, 19200, false},
    {"5", 0, 0, 12, 12299, 20199, true},
    {"5", 0, 0, 12, 12300, 20000, false},
    {"6", 0, 0, 12, 10000, 20000, false},
};

TEST_F(PadGeometryTest, HitOnEveryShape) {
    for (const HitCase& c : HIT_CASES) {
        SCOPED_TRACE(fmt::format("pin {} side {} angle {} layer {} at ({}, {})", c.pin, c.side,
                                 c.angle, c.layer, c.x, c.y));
        // TestHitOnPad takes the pin's name, unlike GetPadGeometry, which takes an index.
        EXPECT_EQ(parts.TestHitOnPad(Place(c.side, c.angle), c.pin, c.x, c.y, c.layer), c.hit);
    }
}

} // namespace
