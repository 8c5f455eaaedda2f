#pragma once
// The library section of a design file: one image per footprint and turn, its pins with
// their padstacks on the copper layers, and the round via padstacks. An image holds the
// footprint as seen from its own top, already turned as the part lies, so the router places
// it unturned: on the front for a top part, and on the back for a bottom part, where the
// router mirrors the image and its layers as the board does. Every pin with a hole has a
// shape on every copper layer, as a via has, so that no trace runs through its hole.

#include "foundation/text/Units.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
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
    /// "front" or "back": where the router places the part's image.
    static std::string_view SideOf(const cpart& part);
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
    /// "(shape ...)" of each copper layer of the image on which the pin has copper, from the
    /// pin's place in the image.
    std::vector<std::string> PinShapes(const cpart& part, int pin) const;
    std::string UniqueImageName(std::string name) const;

    const CPartList& m_parts;
    std::vector<int> m_layers;
    std::map<std::pair<std::string, int>, Image> m_images;       ///< footprint, turn of the image
    std::map<std::vector<std::string>, std::string> m_padstacks; ///< shapes to name
    /// Name and shapes, in the order made.
    std::vector<std::pair<std::string, std::vector<std::string>>> m_padstack_order;
};
