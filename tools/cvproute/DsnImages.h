#pragma once
// The library section of a design file: one image per footprint as the board turns it
// (footprint, side and angle), its pins with their padstacks on the board's copper layers,
// and the round via padstacks. Pins are written where they lie relative to the part's origin
// and pads on the layers they lie on, so the router places every image unturned on the front
// and needs no turning or mirroring of its own.

#include "foundation/text/Units.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

class CPartList;
struct cpart;

/// The copper layers in the router's order, top to bottom: 12, 14, 15, ..., 13.
std::vector<int> DsnCopperLayers(int copper_layers);
/// "Top", "Bottom", "Inner_N".
std::string DsnLayerName(int layer);

class DsnLibrary {
public:
    DsnLibrary(const CPartList& parts, int copper_layers);

    /// The image of the part's footprint as the part lies; made on first use.
    std::string ImageOf(const cpart& part);
    /// The round padstack of a via of that diameter; made on first use.
    std::string ViaPadstack(Length via_w);

    int ImageCount() const { return static_cast<int>(m_images.size()); }
    int PadstackCount() const { return static_cast<int>(m_padstacks.size()); }

    /// "(library ...)" with every image and padstack made, each line indented by `indent`.
    std::string Text(const std::string& indent) const;

private:
    struct Image {
        std::string name;
        std::vector<std::string> pins; ///< "(pin ...)" lines
    };
    /// The padstack whose shapes are `shapes`, named on first use.
    std::string Padstack(const std::string& prefix, const std::vector<std::string>& shapes);
    /// "(shape ...)" of each copper layer on which the pin has a pad, from the pin's place.
    std::vector<std::string> PinShapes(const cpart& part, int pin) const;
    std::string UniqueImageName(std::string name) const;

    const CPartList& m_parts;
    std::vector<int> m_layers;
    std::map<std::tuple<std::string, int, int>, Image> m_images; ///< footprint, side, angle
    std::map<std::vector<std::string>, std::string> m_padstacks; ///< shapes to name
    /// Name and shapes, in the order made.
    std::vector<std::pair<std::string, std::vector<std::string>>> m_padstack_order;
};
