#pragma once
// What the net list needs to know of the placed parts, and the one thing it changes there:
// which net a part's pin belongs to. The part list implements it; the net list holds it as
// its part list. Parts stay opaque here, so the net list neither includes nor builds them.

#include "foundation/text/Units.h"

#include <optional>
#include <string>
#include <string_view>

class CShape;
struct cnet;
struct cpart;

/// A pin's pad on one copper layer as a copper area sees it.
struct PinAreaPad {
    bool has_hole = false;
    bool has_pad = false;    ///< the pad that lies on the layer has a shape
    int area_connection = 0; ///< the pad's AreaConnection: 0 default, 1 never, 2 and 3 always
};

class PartPinLinks {
public:
    virtual ~PartPinLinks() = default;

    /// The placed part with exactly this reference designator (case-sensitive), or null.
    virtual cpart* FindPart(std::string_view ref_des) const = 0;
    /// The part's reference designator.
    virtual std::string GetRefDes(const cpart& part) const = 0;

    /// The part's footprint; null for a part without one.
    virtual const CShape* GetFootprint(const cpart& part) const = 0;
    /// The name of the part's footprint; nullopt for a part without one.
    virtual std::optional<std::string> GetFootprintName(const cpart& part) const = 0;
    /// The number of the part's pins, one per footprint pin; 0 for a part without footprint.
    virtual int GetNumPins(const cpart& part) const = 0;
    /// The index of the footprint pin of that name (case-sensitive); nullopt when the part has
    /// no footprint or the footprint no such pin.
    virtual std::optional<int> GetPinIndex(const cpart& part, std::string_view pin_name) const = 0;

    /// Board position of the pin, nm.
    virtual Point GetPinPointByName(const cpart& part, std::string_view pin_name) const = 0;
    /// Board position of footprint pin `pin_index` (from GetPinIndex), nm: a caller that asks
    /// several things of one pin finds it by name once.
    virtual Point GetPinPoint(const cpart& part, int pin_index) const = 0;
    /// LAY_PAD_THRU for a pin with a hole, else LAY_TOP_COPPER or LAY_BOTTOM_COPPER by the
    /// side its pad lies on.
    virtual int GetPinLayerByName(const cpart& part, std::string_view pin_name) const = 0;
    /// GetPinLayerByName for footprint pin `pin_index`.
    virtual int GetPinLayer(const cpart& part, int pin_index) const = 0;
    /// The largest of the pin's top pad, bottom pad and hole, nm.
    virtual Length GetPinWidth(const cpart& part, std::string_view pin_name) const = 0;
    /// 0 top, 1 bottom.
    virtual int GetSide(const cpart& part) const = 0;
    /// Whether (x, y) lies on the pin's pad on `layer`, or in its hole.
    virtual bool TestHitOnPad(const cpart& part, std::string_view pin_name, Length x, Length y,
                              int layer) const = 0;

    /// The pad of the pin that lies on copper `layer` for the part's side: the footprint's
    /// top or bottom pad on the outer layers, its inner pad on the others.
    virtual PinAreaPad GetPinAreaPad(const cpart& part, std::string_view pin_name,
                                     int layer) const = 0;

    /// The net of footprint pin `pin_index` of the part; null when none.
    virtual cnet* GetPinNetByIndex(const cpart& part, int pin_index) const = 0;
    /// Records that footprint pin `pin_index` of the part belongs to `net` (null: to none).
    virtual void SetPinNet(cpart& part, int pin_index, cnet* net) = 0;

    /// Whether the last part import kept the part although its list did not name it.
    virtual bool IsKeptByImport(const cpart& part) const = 0;
};
