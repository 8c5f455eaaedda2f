#include "DsnImages.h"

#include "SpecctraText.h"

#include "foundation/display/DisplayList.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

/// A rectangle's corners around (cx, cy), half sizes hx and hy, nm.
std::string Rect(const std::string& layer, std::int64_t cx, std::int64_t cy, std::int64_t hx,
                 std::int64_t hy) {
    return fmt::format("(rect {} {} {} {} {})", layer, SpecctraMil(cx - hx), SpecctraMil(cy - hy),
                       SpecctraMil(cx + hx), SpecctraMil(cy + hy));
}

/// An octagon of width w across its flats.
std::string Octagon(const std::string& layer, std::int64_t cx, std::int64_t cy, std::int64_t w) {
    const double half = w / 2.0;
    const double cut = half * std::tan(M_PI / 8.0);
    const double corners[8][2] = {{half, cut},   {cut, half},   {-cut, half}, {-half, cut},
                                  {-half, -cut}, {-cut, -half}, {cut, -half}, {half, -cut}};
    std::string text = fmt::format("(polygon {} 0", layer);
    for (const auto& c : corners)
        text += fmt::format(" {} {}", SpecctraMil(cx + std::llround(c[0])),
                            SpecctraMil(cy + std::llround(c[1])));
    return text + ")";
}

/// The shape of one pad, centred (cx, cy) from the pin.
std::string PadShapeText(const std::string& layer, const PadGeometry& pad, std::int64_t cx,
                         std::int64_t cy) {
    const bool along_y = pad.angle == 90 || pad.angle == 270;
    const std::int64_t half_l = std::int64_t{pad.l} / 2, half_w = std::int64_t{pad.w} / 2;
    const std::int64_t hx = along_y ? half_w : half_l, hy = along_y ? half_l : half_w;
    switch (pad.shape) {
    case PadShape::ROUND:
        return fmt::format("(circle {} {} {} {})", layer, SpecctraMil(pad.w), SpecctraMil(cx),
                           SpecctraMil(cy));
    case PadShape::SQUARE:
        return Rect(layer, cx, cy, half_w, half_w);
    case PadShape::OCTAGON:
        return Octagon(layer, cx, cy, pad.w);
    case PadShape::OVAL: {
        // A stroke of the pad's width between the centres of its round ends.
        const std::int64_t reach = std::max<std::int64_t>(0, half_l - half_w);
        if (reach == 0)
            return fmt::format("(circle {} {} {} {})", layer, SpecctraMil(pad.w), SpecctraMil(cx),
                               SpecctraMil(cy));
        const std::int64_t dx = along_y ? 0 : reach, dy = along_y ? reach : 0;
        return fmt::format("(path {} {} {} {} {} {})", layer, SpecctraMil(pad.w),
                           SpecctraMil(cx - dx), SpecctraMil(cy - dy), SpecctraMil(cx + dx),
                           SpecctraMil(cy + dy));
    }
    case PadShape::RECT:
    case PadShape::RRECT:
    default:
        // A rounded rectangle is given as its whole rectangle: the router keeps its gaps
        // from slightly more copper than there is.
        return Rect(layer, cx, cy, hx, hy);
    }
}

/// Whether the router places the part's image on the back: a part on the bottom side.
bool OnBack(const cpart& part) {
    return part.side != 0;
}

/// The clockwise turn, in degrees, of the image of a part's footprint. The router mirrors the
/// image of a bottom part, and a mirror reverses a turn, so that image takes the opposite turn
/// of the part's own.
int ImageTurn(const cpart& part) {
    const int turn = normalize_angle(part.angle) / 90 * 90;
    return OnBack(part) ? (360 - turn) % 360 : turn;
}

/// An offset on the board from a point of the part as the image holds it: on the back, with
/// the router's mirror undone.
std::int64_t ImageX(const cpart& part, std::int64_t board_dx) {
    return OnBack(part) ? -board_dx : board_dx;
}

} // namespace

std::vector<int> DsnCopperLayers(int copper_layers) {
    std::vector<int> layers{LAY_TOP_COPPER};
    for (int inner = 0; inner < copper_layers - 2; ++inner)
        layers.push_back(LAY_INNER1 + inner);
    if (copper_layers > 1)
        layers.push_back(LAY_BOTTOM_COPPER);
    return layers;
}

std::string DsnLayerName(int layer) {
    if (layer == LAY_TOP_COPPER)
        return "Top";
    if (layer == LAY_BOTTOM_COPPER)
        return "Bottom";
    return fmt::format("Inner_{}", layer - LAY_INNER1 + 1);
}

DsnLibrary::DsnLibrary(const CPartList& parts, int copper_layers)
    : m_parts(parts), m_layers(DsnCopperLayers(copper_layers)) {}

std::string DsnLibrary::Padstack(const std::string& prefix,
                                 const std::vector<std::string>& shapes) {
    const auto found = m_padstacks.find(shapes);
    if (found != m_padstacks.end())
        return found->second;
    const std::string name = fmt::format("{}_{}", prefix, m_padstack_order.size() + 1);
    m_padstacks.emplace(shapes, name);
    m_padstack_order.emplace_back(name, shapes);
    return name;
}

std::vector<std::string> DsnLibrary::PinShapes(const cpart& part, int pin) const {
    const Point at = m_parts.GetPinPoint(part, pin);
    std::vector<std::string> shapes;
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        // The router turns the image's layers over with a part on the back.
        const int board_layer = OnBack(part) ? m_layers[m_layers.size() - 1 - i] : m_layers[i];
        // The router may take a trace to the pin on any layer, so each layer gets the pad the
        // board has there once a trace reaches the pin: a pin with a hole is never bare.
        const PinPad pad = m_parts.GetPadGeometry(part, pin, board_layer, PIN_ON_NET | PIN_TRACE,
                                                  false, false, 0, 0);
        if (!pad.present || pad.pad.shape == PadShape::NONE || pad.pad.w <= 0)
            continue;
        shapes.push_back(
            fmt::format("(shape {})", PadShapeText(DsnLayerName(m_layers[i]), pad.pad,
                                                   ImageX(part, std::int64_t{pad.pad.x} - at.x),
                                                   std::int64_t{pad.pad.y} - at.y)));
    }
    return shapes;
}

std::string DsnLibrary::UniqueImageName(std::string name) const {
    const auto taken = [&](const std::string& candidate) {
        return std::any_of(m_images.begin(), m_images.end(),
                           [&](const auto& entry) { return entry.second.name == candidate; });
    };
    while (taken(name))
        name += "_";
    return name;
}

std::string DsnLibrary::ImageOf(const cpart& part) {
    const int turn = ImageTurn(part);
    const std::pair<std::string, int> key{part.shape->name, turn};
    if (const auto found = m_images.find(key); found != m_images.end())
        return found->second.name;
    Image image;
    image.name = UniqueImageName(turn == 0 ? part.shape->name
                                           : fmt::format("{} (turned {})", part.shape->name, turn));
    for (int pin = 0; pin < static_cast<int>(part.shape->pins.size()); ++pin) {
        const std::vector<std::string> shapes = PinShapes(part, pin);
        if (shapes.empty())
            continue; // a surface pin without a pad is nothing the router connects
        const Point at = m_parts.GetPinPoint(part, pin);
        image.pins.push_back(fmt::format("(pin {} {} {} {})", SpecctraName(Padstack("Pad", shapes)),
                                         SpecctraName(part.shape->pins[pin].name),
                                         SpecctraMil(ImageX(part, std::int64_t{at.x} - part.x)),
                                         SpecctraMil(std::int64_t{at.y} - part.y)));
    }
    return m_images.emplace(key, std::move(image)).first->second.name;
}

std::string_view DsnLibrary::SideOf(const cpart& part) {
    return OnBack(part) ? "back" : "front";
}

std::string DsnLibrary::ViaPadstack(Length via_w) {
    std::vector<std::string> shapes;
    for (const int layer : m_layers)
        shapes.push_back(
            fmt::format("(shape (circle {} {}))", DsnLayerName(layer), SpecctraMil(via_w)));
    return Padstack(fmt::format("Via_{}", SpecctraMil(via_w)), shapes);
}

std::string DsnLibrary::Text(const std::string& indent) const {
    std::string text = indent + "(library\n";
    std::vector<const Image*> images;
    for (const auto& [key, image] : m_images)
        images.push_back(&image);
    std::sort(images.begin(), images.end(),
              [](const Image* a, const Image* b) { return a->name < b->name; });
    for (const Image* image : images) {
        text += fmt::format("{}  (image {}\n", indent, SpecctraName(image->name));
        for (const std::string& pin : image->pins)
            text += fmt::format("{}    {}\n", indent, pin);
        text += indent + "  )\n";
    }
    for (const auto& [name, shapes] : m_padstack_order) {
        text += fmt::format("{}  (padstack {}\n", indent, SpecctraName(name));
        for (const std::string& shape : shapes)
            text += fmt::format("{}    {}\n", indent, shape);
        text += fmt::format("{}    (attach off)\n{}  )\n", indent, indent);
    }
    return text + indent + ")\n";
}
