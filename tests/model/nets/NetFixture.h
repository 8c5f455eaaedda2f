/*
 * Gives net list tests a board of four parts without needing the real part list. FakeParts stores
 * simple records and hands their addresses to the net list as opaque part pointers; calls through
 * the PartPinLinks interface turn them back into records. The net pointer of each pin lives in
 * these records, so a test can read what the net list linked. NetFixture ties both together and
 * sets the default widths and two copper layers.
 */
#pragma once
// A small board for the net list's tests: placed parts with footprint pins at known places,
// seen by the net list through the part-list interface.

#include "model/nets/NetList.h"
#include "model/nets/PartPinLinks.h"

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct FakePin {
    std::string name;
    Point point;
    // Through-hole unless stated, so the short pin lists of U1 need only a name and a point.
    int layer = LAY_PAD_THRU;
    cnet* net = nullptr;
};

struct FakePart {
    std::string ref;
    std::optional<std::string> footprint; ///< none: a part without footprint
    std::vector<FakePin> pins;
    int side = 0; ///< 0 top, 1 bottom
};

class FakeParts : public PartPinLinks {
public:
    FakePart& Add(FakePart part) { return m_parts.emplace_back(std::move(part)); }

    // The result is an address in disguise, not a real cpart. It may only be passed around and
    // given back to Of; reading a cpart member through it would be undefined.
    static cpart* Handle(FakePart& part) { return reinterpret_cast<cpart*>(&part); }
    static const FakePart& Of(const cpart& part) {
        return *reinterpret_cast<const FakePart*>(&part);
    }
    static FakePart& Of(cpart& part) { return *reinterpret_cast<FakePart*>(&part); }

    // Returns the first part with this reference, in the order of adding, so a later part of the
    // same name is never found.
    cpart* FindPart(std::string_view ref) const override {
        for (const FakePart& p : m_parts)
            if (p.ref == ref)
                return Handle(const_cast<FakePart&>(p));
        return nullptr;
    }
    std::string GetRefDes(const cpart& part) const override { return Of(part).ref; }
    const CShape* GetFootprint(const cpart&) const override { return nullptr; }
    std::optional<std::string> GetFootprintName(const cpart& part) const override {
        return Of(part).footprint;
    }
    // A part without footprint reports no pins even if its record lists some, in line with
    // GetPinIndex, which then finds none.
    int GetNumPins(const cpart& part) const override {
        return Of(part).footprint ? static_cast<int>(Of(part).pins.size()) : 0;
    }
    std::optional<int> GetPinIndex(const cpart& part, std::string_view name) const override {
        const FakePart& p = Of(part);
        if (!p.footprint)
            return std::nullopt;
        for (int i = 0; i < static_cast<int>(p.pins.size()); ++i)
            if (p.pins[i].name == name)
                return i;
        return std::nullopt;
    }
    Point GetPinPointByName(const cpart& part, std::string_view name) const override {
        return Pin(part, name).point;
    }
    int GetPinLayerByName(const cpart& part, std::string_view name) const override {
        return Pin(part, name).layer;
    }
    Point GetPinPoint(const cpart& part, int pin) const override {
        return Of(part).pins.at(std::size_t(pin)).point;
    }
    int GetPinLayer(const cpart& part, int pin) const override {
        return Of(part).pins.at(std::size_t(pin)).layer;
    }
    Length GetPinWidth(const cpart&, std::string_view) const override { return 1500000; }
    int GetSide(const cpart& part) const override { return Of(part).side; }
    bool TestHitOnPad(const cpart&, std::string_view, Length, Length, int) const override {
        return false;
    }
    PinAreaPad GetPinAreaPad(const cpart& part, std::string_view name, int) const override {
        return {Pin(part, name).layer == LAY_PAD_THRU, true, 0};
    }
    // An index outside the pin list throws std::out_of_range, whereas the lookups by name fall
    // back to a default pin.
    cnet* GetPinNetByIndex(const cpart& part, int index) const override {
        return Of(part).pins.at(index).net;
    }
    // Overwrites the previous net without a check, so the net set last owns the pin.
    void SetPinNet(cpart& part, int index, cnet* net) override {
        Of(part).pins.at(index).net = net;
    }
    bool IsKeptByImport(const cpart& part) const override { return m_kept.contains(Of(part).ref); }
    /// Marks a part as kept by the part import.
    void Keep(std::string ref) { m_kept.insert(std::move(ref)); }

private:
    static const FakePin& Pin(const cpart& part, std::string_view name) {
        for (const FakePin& pin : Of(part).pins)
            if (pin.name == name)
                return pin;
        // Stands in for an unknown name: a default pin on the through-hole layer. Being static, it
        // outlives the returned reference.
        static const FakePin none;
        return none;
    }

    // Handles are element addresses, and a deque keeps those valid when parts are added at the
    // end. A vector could move its elements and leave the net list with dangling pointers.
    std::deque<FakePart> m_parts;
    // Holds references, not parts, so Keep may be called before the part is added.
    std::set<std::string> m_kept;
};

/// U1: a through-hole part; R1: pad-only on top; C1: pad-only on the bottom; X1: no footprint.
inline void add_board_parts(FakeParts& parts) {
    parts.Add({"U1", "DIP8", {{"1", {0, 0}}, {"2", {1000000, 0}}}});
    parts.Add({"R1",
               "R0805",
               {{"1", {5000000, 0}, LAY_TOP_COPPER}, {"2", {6000000, 0}, LAY_TOP_COPPER}}});
    parts.Add({"C1",
               "C0603",
               {{"1", {0, 5000000}, LAY_BOTTOM_COPPER}, {"2", {0, 6000000}, LAY_BOTTOM_COPPER}}});
    parts.Add({"X1", std::nullopt, {}});
}

/// The project's default trace, via pad and via hole widths on the test board, nm.
inline constexpr Length DEFAULT_TRACE_W = 250000;
inline constexpr Length DEFAULT_VIA_W = 600000;
inline constexpr Length DEFAULT_VIA_HOLE_W = 300000;

struct NetFixture {
    // The net list gets the address of `parts`, which must therefore stay declared before `nets`:
    // it is then constructed first and destroyed last.
    NetFixture() : nets(nullptr, &parts) {
        add_board_parts(parts);
        nets.SetDefaultWidths(DEFAULT_TRACE_W, DEFAULT_VIA_W, DEFAULT_VIA_HOLE_W);
        nets.SetNumCopperLayers(2);
    }

    FakeParts parts;
    CNetList nets;
};
