// The parts as a router sees them in the design file. A router works out each pin from its
// image and the part's placement, mirroring the image about its y axis on the back before it
// turns it (the Specctra format's usual flip), and turns the layers over with it. Those pins
// and pads must lie where the board has them, for parts on both sides at every quarter turn;
// every pin with a hole must have copper on every layer; and a session that places the parts
// as the design file did must leave them as they are.

#include "DsnWriter.h"
#include "SpecctraExpr.h"

#include "project/DocumentFixture.h"

#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace {

constexpr std::int64_t kUnit = NM_PER_MIL / 100; ///< nm per unit of the session below

/// Four copper layers and a ring of 10 mil. Pin 1 is a surface pin with a rectangle reaching
/// further forward than back; 2 has a hole, no inner pad and different top and bottom pads;
/// 3 has a hole, an inner pad and ovals; 4 has a hole and only a bottom pad. The part names
/// give the side and the turn. B90.1 and B90.3 are on net N.
const char* const kBoard = R"([options]

project_name: "pins"
units: MIL
n_copper_layers: 4
annular_ring_for_pins: 254000

[footprints]

name: "MIXED"
  units: MIL
  n_pins: 4
    pin: "1" 0 0 0 0
      top_pad: 3 20 10 50 0
    pin: "2" 40 100 0 90
      top_pad: 1 60 0 0 0
      bottom_pad: 2 70 0 0 0
    pin: "3" 40 100 200 90
      top_pad: 5 50 20 60 0
      inner_pad: 1 50 0 0 0
      bottom_pad: 5 50 20 60 0
    pin: "4" 30 -100 50 0
      bottom_pad: 6 60 0 0 0

[board]

outline: 4 0
  corner: 1 0 0 0
  corner: 2 254000000 0 0
  corner: 3 254000000 127000000 0
  corner: 4 0 127000000 0

[solder_mask_cutouts]

[parts]

part: T0
  shape: "MIXED"
  pos: 25400000 25400000 0 0 0

part: T90
  shape: "MIXED"
  pos: 50800000 25400000 0 90 0

part: T180
  shape: "MIXED"
  pos: 76200000 25400000 0 180 0

part: B0
  shape: "MIXED"
  pos: 25400000 76200000 1 0 0

part: B90
  shape: "MIXED"
  pos: 50800000 76200000 1 90 0

part: B180
  shape: "MIXED"
  pos: 76200000 76200000 1 180 0

part: B270
  shape: "MIXED"
  pos: 101600000 76200000 1 270 0

[nets]

net: "N" 2 0 0 0 0 0 0
  pin: 1 B90.1
  pin: 2 B90.3

[texts]

[end]
)";

std::int64_t Nm(const std::string& mil) {
    double value = 0;
    std::from_chars(mil.data(), mil.data() + mil.size(), value);
    return std::llround(value * NM_PER_MIL);
}

struct Place {
    std::string image;
    Point at;
    bool back = false;
    int rotation = 0; ///< degrees counter-clockwise
};

/// Where the router puts an image point: mirrored on the back, turned, moved to the part.
Point RouterPoint(const Place& place, std::int64_t x, std::int64_t y) {
    if (place.back)
        x = -x;
    for (int turn = 0; turn < place.rotation / 90 % 4; ++turn)
        std::tie(x, y) = std::pair{-y, x};
    return {static_cast<Length>(place.at.x + x), static_cast<Length>(place.at.y + y)};
}

/// A box on the board, nm.
struct Box {
    std::int64_t left = 0, bottom = 0, right = 0, top = 0;
    friend bool operator==(const Box&, const Box&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Box& b) {
        return out << "[" << b.left << " " << b.bottom << " " << b.right << " " << b.top << "]";
    }
};

Box Around(const std::vector<Point>& points, std::int64_t half_width) {
    Box b{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const Point& p : points) {
        b.left = std::min<std::int64_t>(b.left, p.x - half_width);
        b.right = std::max<std::int64_t>(b.right, p.x + half_width);
        b.bottom = std::min<std::int64_t>(b.bottom, p.y - half_width);
        b.top = std::max<std::int64_t>(b.top, p.y + half_width);
    }
    return b;
}

/// The board's box of one padstack shape of a pin at image point (px, py).
Box RouterBox(const Place& place, const Expr& shape, std::int64_t px, std::int64_t py) {
    const std::vector<Expr>& e = shape.list;
    const auto point = [&](std::size_t i) {
        return RouterPoint(place, px + Nm(e[i].atom), py + Nm(e[i + 1].atom));
    };
    const std::string kind = shape.Head();
    if (kind == "circle")
        return Around({point(3)}, Nm(e[2].atom) / 2);
    if (kind == "rect")
        return Around({point(2), point(4)}, 0);
    std::vector<Point> points; // path and polygon: a width, then the points
    for (std::size_t i = 3; i + 1 < e.size(); i += 2)
        points.push_back(point(i));
    return Around(points, Nm(e[2].atom) / 2);
}

/// The pad that the board draws on the layer, or a ring round the hole where it has none.
Box BoardBox(const PinPad& pp, Length ring) {
    const PadGeometry& g = pp.pad;
    if (g.shape == PadShape::NONE)
        return Around({{g.x, g.y}}, pp.hole / 2 + ring);
    const bool elongated =
        g.shape == PadShape::RECT || g.shape == PadShape::RRECT || g.shape == PadShape::OVAL;
    const std::int64_t along = elongated ? g.l / 2 : g.w / 2, across = g.w / 2;
    const bool along_y = g.angle == 90;
    return {g.x - (along_y ? across : along), g.y - (along_y ? along : across),
            g.x + (along_y ? across : along), g.y + (along_y ? along : across)};
}

class DsnImagesTest : public DocumentTest {
protected:
    void SetUp() override {
        MakeDocument();
        const fs::path board = ProjectsFolder() / "pins.cvp";
        WriteTextFile(board, kBoard);
        ASSERT_TRUE(doc->FileOpen(board.string()))
            << log.Text() << (prompter.messages.empty() ? "" : prompter.messages.back());
        StringLog notes;
        text = MakeDesignFile(*doc, {}, notes);
        ASSERT_NO_THROW(pcb = SpecctraReader(text).ReadFile()) << text;
        std::vector<const Expr*> found;
        pcb.FindAll("component", found);
        for (const Expr* component : found)
            for (const Expr& e : component->list)
                if (e.Head() == "place")
                    places[e.list[1].atom] = {component->list[1].atom,
                                              {static_cast<Length>(Nm(e.list[2].atom)),
                                               static_cast<Length>(Nm(e.list[3].atom))},
                                              e.list[4].atom == "back",
                                              std::stoi(e.list[5].atom)};
        found.clear();
        pcb.FindAll("image", found);
        for (const Expr* image : found)
            images[image->list[1].atom] = image;
        found.clear();
        pcb.FindAll("padstack", found);
        for (const Expr* padstack : found)
            padstacks[padstack->list[1].atom] = padstack;
    }

    /// The board layer that a router puts an image layer on for a part placed there.
    static int RouterLayer(const Place& place, const std::string& name) {
        const std::vector<int> stack{LAY_TOP_COPPER, LAY_INNER1, LAY_INNER1 + 1, LAY_BOTTOM_COPPER};
        const std::vector<std::string> names{"Top", "Inner_1", "Inner_2", "Bottom"};
        const auto i =
            static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
        EXPECT_LT(i, names.size()) << name;
        return stack.at(place.back ? stack.size() - 1 - i : i);
    }

    std::string text;
    Expr pcb;
    std::map<std::string, Place> places;
    std::map<std::string, const Expr*> images;
    std::map<std::string, const Expr*> padstacks;
};

TEST_F(DsnImagesTest, PinsAndPadsLieWhereTheBoardHasThemOnBothSidesAtEveryTurn) {
    const CPartList& parts = doc->PartList();
    const std::set<int> every_layer{LAY_TOP_COPPER, LAY_INNER1, LAY_INNER1 + 1, LAY_BOTTOM_COPPER};
    for (const cpart& part : parts.Parts()) {
        SCOPED_TRACE(part.ref_des);
        ASSERT_TRUE(places.contains(part.ref_des));
        const Place& place = places[part.ref_des];
        EXPECT_EQ(place.back, part.side == 1);
        ASSERT_TRUE(images.contains(place.image));
        std::set<std::string> pins_seen;
        for (const Expr& pin : images[place.image]->list) {
            if (pin.Head() != "pin")
                continue;
            const std::string& name = pin.list[2].atom;
            SCOPED_TRACE(name);
            pins_seen.insert(name);
            const int index = *part.shape->GetPinIndexByName(name);
            const padstack& ps = part.shape->pins[index];
            const std::int64_t px = Nm(pin.list[3].atom), py = Nm(pin.list[4].atom);
            EXPECT_EQ(RouterPoint(place, px, py), parts.GetPinPoint(part, index));
            ASSERT_TRUE(padstacks.contains(pin.list[1].atom));
            std::set<int> layers;
            for (const Expr& shape : padstacks[pin.list[1].atom]->list) {
                if (shape.Head() != "shape")
                    continue;
                const Expr& s = shape.list[1];
                const int layer = RouterLayer(place, s.list[1].atom);
                SCOPED_TRACE(layer);
                layers.insert(layer);
                const PinPad pp = parts.GetPadGeometry(part, index, layer, false, false, 0, 0);
                EXPECT_EQ(RouterBox(place, s, px, py), BoardBox(pp, 10 * NM_PER_MIL));
            }
            // A surface pin only where its pad faces; a pin with a hole on every layer.
            const int facing = part.side == 0 ? LAY_TOP_COPPER : LAY_BOTTOM_COPPER;
            EXPECT_EQ(layers, ps.hole > 0 ? every_layer : std::set<int>{facing});
        }
        EXPECT_EQ(pins_seen, (std::set<std::string>{"1", "2", "3", "4"}));
    }
    // The footprint is the same on the back turned one way as on the front turned the other.
    EXPECT_EQ(places["B270"].image, places["T90"].image);
    EXPECT_EQ(places["B0"].image, places["T0"].image);
}

TEST_F(DsnImagesTest, ASessionPlacingThePartsAsTheDesignFileDidLeavesThemAndJoinsTheirPins) {
    // A session as a router writes it back: the placement as it was given, and a wire on the
    // layer of the surface pin of the part on the back, between two pins where it found them.
    std::string session = "(session pins.ses\n  (base_design pins.dsn)\n  (placement\n"
                          "    (resolution mil 100)\n";
    std::vector<const Expr*> found;
    pcb.FindAll("component", found);
    for (const Expr* component : found) {
        session += fmt::format("    (component \"{}\"\n", component->list[1].atom);
        for (const Expr& e : component->list)
            if (e.Head() == "place")
                session += fmt::format("      (place {} {} {} {} {})\n", e.list[1].atom,
                                       Nm(e.list[2].atom) / kUnit, Nm(e.list[3].atom) / kUnit,
                                       e.list[4].atom, e.list[5].atom);
        session += "    )\n";
    }
    const Place& b90 = places["B90"];
    std::map<std::string, Point> router_pins;
    std::string surface_layer;
    for (const Expr& pin : images[b90.image]->list)
        if (pin.Head() == "pin") {
            router_pins[pin.list[2].atom] =
                RouterPoint(b90, Nm(pin.list[3].atom), Nm(pin.list[4].atom));
            if (pin.list[2].atom == "1")
                for (const Expr& shape : padstacks[pin.list[1].atom]->list)
                    if (shape.Head() == "shape")
                        surface_layer = shape.list[1].list[1].atom;
        }
    ASSERT_EQ(RouterLayer(b90, surface_layer), LAY_BOTTOM_COPPER);
    const auto at = [&](const std::string& pin) {
        return fmt::format("{} {}", router_pins[pin].x / kUnit, router_pins[pin].y / kUnit);
    };
    session += "  )\n  (routes\n    (resolution mil 100)\n    (network_out\n      (net N\n"
               "        (wire\n          (path Bottom 1000\n            " +
               at("1") + "\n            " + at("3") +
               "\n          )\n        )\n      )\n    )\n  )\n)\n";
    const fs::path path = ProjectsFolder() / "pins.ses";
    WriteTextFile(path, session);

    std::map<std::string, std::tuple<Length, Length, int, int>> before;
    for (const cpart& part : doc->PartList().Parts())
        before[part.ref_des] = {part.x, part.y, part.side, part.angle};
    doc->ImportSessionFile(path.string(), &log, false);
    for (const cpart& part : doc->PartList().Parts())
        EXPECT_EQ(before[part.ref_des], std::tuple(part.x, part.y, part.side, part.angle))
            << part.ref_des;
    const cnet& net = *doc->NetList().FindNet("N");
    ASSERT_EQ(net.NumCons(), 1) << log.Text();
    EXPECT_FALSE(net.connect[0].IsStub()) << log.Text();
    EXPECT_EQ(net.connect[0].seg.at(0).layer, LAY_BOTTOM_COPPER);
}

} // namespace
