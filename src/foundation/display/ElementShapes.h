#pragma once
// How each display shape is painted, and the boxes within which it can show and be hit, for
// the display list's painting, hit test and their index. Coordinates are world units; the
// painter maps them to pixels.

#include "foundation/display/DisplayElement.h"
#include "foundation/display/ElementGrid.h"

#include <QBrush>
#include <QColor>
#include <QPen>

#include <array>
#include <cstddef>

class QPainter;

/// The one-pixel pens and solid brushes of the few colours a layer paints with, made once. A
/// shape in the colour of the one before hands the painter the pen and brush it already
/// holds: QPainter takes a brush as changed unless it shares the one it holds, and a changed
/// brush makes the raster engine set up its filling again.
class ShapeTools {
public:
    const QPen& PixelPen(const QColor& color) { return Find(color).pen; }
    const QBrush& Solid(const QColor& color) { return Find(color).brush; }

private:
    struct Tools {
        QColor color;
        QPen pen;
        QBrush brush;
    };
    Tools& Find(const QColor& color);

    /// A layer's colour, its dimmed colour, the background and black; a fifth takes the
    /// place of the oldest.
    std::array<Tools, 4> m_tools;
    std::size_t m_used = 0;
};

/// What an element's painting needs besides the element.
struct ShapePaint {
    QColor color;           ///< the element's colour, dimmed or not
    QColor background;      ///< layer 1's colour
    double world_per_pixel; ///< world units per pixel
    ShapeTools tools;       ///< pens and brushes of the colours painted so far
};

/// A pen `w` world units wide with round ends, or a one-pixel pen when that is at most a
/// pixel wide, as a window system's geometric pens are.
QPen world_pen(const QColor& color, double w, double world_per_pixel);
/// Whether world_pen gives the one-pixel pen for that width.
bool world_pen_is_pixel(double w, double world_per_pixel);

/// Paints one element; unknown shapes paint nothing.
void paint_element(QPainter& painter, const dl_element& el, ShapePaint& paint);

/// The visible world area, and whether an element can show inside it.
struct WorldArea {
    int left, bottom, right, top;
};
bool element_in_view(const dl_element& el, const WorldArea& area);
/// The box outside which element_in_view never holds: an element in view meets it. None for
/// shapes that are never painted.
std::optional<ElementBox> element_paint_box(const dl_element& el);
/// A box that holds every pixel the element's painting sets, pens and holes included (the
/// paint box leaves out an arc's pen and a centroid's arrow, which culling may clip), short
/// of the pixel that a one-pixel pen may round out to; none for shapes that are never painted.
std::optional<ElementBox> element_ink_box(const dl_element& el);
/// The box within which the hit test can hit the element, before its pixel tolerance; none
/// for shapes that are never hit.
std::optional<ElementBox> element_hit_box(const dl_element& el);
