#pragma once
// A small board for the exchange-record and undo tests: a footprint cache, a part list and a
// net list that know each other, a log, with helpers to place parts, make nets and describe parts
// and nets so that a test compares whole states.

#include "foundation/display/DisplayList.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"

#include "platform/Log.h"
#include "support/ScriptedPrompter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace part_records {

inline constexpr Length mil = NM_PER_MIL;

struct ExchangeBoard {
    /// With `drawn`, the part list draws into the board's display list.
    explicit ExchangeBoard(bool drawn = false)
        : parts(drawn ? &dlist : nullptr, nullptr, prompter) {
        parts.SetNetList(&nets);
        parts.SetFootprintCache(&cache);
        parts.SetNumCopperLayers(2);
    }

    /// A footprint of `pins` pins named "1", "2", ... in the cache, replacing one of that name.
    const CShape& AddFootprint(const std::string& name, int pins,
                               Rect sel = {0, 100 * mil, 100 * mil, 0}) {
        auto shape = std::make_unique<CShape>();
        shape->name = name;
        shape->sel_rect = sel;
        shape->ref_text = {50 * mil, 10 * mil, 20 * mil, 90, 5 * mil};
        shape->value_text = {40 * mil, -10 * mil, -20 * mil, 0, 4 * mil};
        for (int i = 0; i < pins; ++i)
            shape->pins.push_back(padstack{.name = std::to_string(i + 1),
                                           .x = i * 100 * mil,
                                           .top = {.shape = PadShape::ROUND, .width = 50 * mil}});
        const CShape& result = *shape;
        cache[name] = std::move(shape);
        return result;
    }

    cpart& Place(const std::string& ref, const CShape* shape, Length x = 0, Length y = 0) {
        cpart* part = parts.AddPart(shape, ref, shape ? shape->name : "", x, y, 0, 0, true, false);
        EXPECT_NE(part, nullptr);
        return *part;
    }

    /// A net joining the pins given as (reference, pin name).
    cnet& Net(const std::string& name,
              const std::vector<std::pair<std::string, std::string>>& pins) {
        cnet& net = *nets.AddNet(name, 0, 0, 0, 0);
        for (const auto& [ref, pin] : pins)
            nets.AddPinToNet(net, ref, pin, false);
        return net;
    }

    /// Everything a part holds that undo and the exchange records must keep.
    static std::string Describe(const cpart& p) {
        std::string s =
            fmt::format("{} pkg={} val={} fp={} at=({},{}) side={} angle={} glued={} vis={} "
                        "ref=({},{},{},{},{},{}) value=({},{},{},{},{},{}) nets=",
                        p.ref_des, p.package, p.value, p.shape ? p.shape->name : "-", p.x, p.y,
                        p.side, p.angle, p.glued, p.visible, p.m_ref.visible, p.m_ref.x, p.m_ref.y,
                        p.m_ref.angle, p.m_ref.size, p.m_ref.w, p.m_value.visible, p.m_value.x,
                        p.m_value.y, p.m_value.angle, p.m_value.size, p.m_value.w);
        for (const part_pin& pin : p.m_arrPartPins)
            s += fmt::format("[{}]", pin.net ? pin.net->name : "");
        return s;
    }

    /// Every element of the display list, selection boxes included.
    std::size_t ElementCount() const {
        std::size_t n = 0;
        for (int layer = 0; layer < MAX_LAYERS; ++layer)
            n += dlist.GetLayerElements(layer).size();
        return n;
    }

    std::string DescribeParts() const {
        std::string s;
        for (const cpart& part : parts.Parts())
            s += Describe(part) + "\n";
        return s;
    }

    /// Each net's pins as "REF.PIN" with "->OWNER" naming the part the pin is linked to, and
    /// "!" where that part's pin does not point back at the net.
    std::string DescribeNets() const {
        std::string s;
        for (const auto& [name, net] : nets.Nets()) {
            s += name + ":";
            for (const cpin& pin : net->pin) {
                s += fmt::format(" {}.{}", pin.ref_des, pin.pin_name);
                if (!pin.part)
                    continue;
                s += "->" + pin.part->ref_des;
                const auto index = parts.GetPinIndex(*pin.part, pin.pin_name);
                if (!index || parts.GetPinNetByIndex(*pin.part, *index) != net.get())
                    s += "!";
            }
            s += "\n";
        }
        return s;
    }

    ScriptedPrompter prompter;
    StringLog log;
    FootprintCache cache;
    CDisplayList dlist{1};
    CPartList parts;
    CNetList nets{nullptr, &parts};
};

} // namespace part_records
