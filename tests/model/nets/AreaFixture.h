#pragma once
// A drawn net list on the small test board whose pads can be told how they meet copper
// areas, with helpers that draw rectangular areas and connections from plain data.

#include "NetFixture.h"

#include "foundation/display/DisplayList.h"
#include "foundation/outlines/PolyLine.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// The test board's parts, with a pad description per pin ("U1.1") where a test sets one;
/// other pins have a pad of a shape, and a hole when they go through.
class AreaParts : public FakeParts {
public:
    /// Every pin is 1500000 nm wide, so its thermal is 1000000 nm wide.
    static constexpr Length PIN_W = 1500000;

    PinAreaPad GetPinAreaPad(const cpart& part, std::string_view pin, int layer) const override {
        const auto found = pads.find(GetRefDes(part) + "." + std::string(pin));
        return found != pads.end() ? found->second : FakeParts::GetPinAreaPad(part, pin, layer);
    }
    Length GetPinWidth(const cpart&, std::string_view) const override { return PIN_W; }

    std::map<std::string, PinAreaPad> pads;
};

struct AreaFixture {
    /// One nanometre per world unit, so that elements show the model's values.
    AreaFixture() : dlist(1), nets(&dlist, &parts) {
        add_board_parts(parts);
        nets.SetDefaultWidths(DEFAULT_TRACE_W, DEFAULT_VIA_W, DEFAULT_VIA_HOLE_W);
        nets.SetNumCopperLayers(4);
    }

    cnet& Net(std::string_view name, std::vector<std::pair<const char*, const char*>> pins) {
        cnet& net = *nets.AddNet(name, 0, 0, 0, 0);
        for (const auto& [ref, pin] : pins)
            nets.AddPinToNet(net, ref, pin, false);
        return net;
    }

    /// A closed rectangular area from (x1, y1) to (x2, y2); returns its index.
    int Rectangle(cnet& net, int layer, Length x1, Length y1, Length x2, Length y2,
                  int hatch = CPolyLine::NO_HATCH) {
        const int ia = nets.NewArea(net, layer, x1, y1, hatch);
        nets.AddAreaCorner(net, ia, x2, y1, 0, false);
        nets.AddAreaCorner(net, ia, x2, y2, 0, false);
        nets.AddAreaCorner(net, ia, x1, y2, 0, false);
        nets.CloseArea(net, ia, 0);
        return ia;
    }

    /// A connection from pin `start` (to pin `end`, or a stub) through `points`, segment i on
    /// layers[i], each `width` wide (ratlines 0).
    int Connection(cnet& net, int start, std::optional<int> end, std::vector<Point> points,
                   std::vector<int> layers, Length width = DEFAULT_TRACE_W) {
        ConnectionData data;
        data.start_pin = start;
        data.end_pin = end;
        data.vtx.push_back({});
        for (std::size_t k = 0; k < points.size(); ++k) {
            data.seg.push_back({layers.at(k), layers[k] == LAY_RAT_LINE ? 0 : width});
            data.vtx.push_back({points[k].x, points[k].y});
        }
        return *nets.InstallConnection(net, data);
    }

    int CountElements(int layer) const {
        return static_cast<int>(dlist.GetLayerElements(layer).size());
    }

    AreaParts parts;
    CDisplayList dlist;
    CNetList nets;
};

inline constexpr int TOP = LAY_TOP_COPPER;
inline constexpr int BOT = LAY_BOTTOM_COPPER;
inline constexpr int RAT = LAY_RAT_LINE;
inline constexpr int INNER1 = LAY_TOP_COPPER + 2;
inline constexpr Length mm = 1000000;
