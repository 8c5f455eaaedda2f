/*
 * Records a footprint as a QPicture and later replays that recording, scaled, into a box of any
 * size. Recording lays out the texts once, collects the bounds in nanometres, derives a frame from
 * them and then paints in whole mils through a transform that turns the y axis over. Pads come
 * first, then outlines, texts and the selection rectangle, so later items cover earlier ones. The
 * frame is stored as the picture's bounding rectangle, which is all the replay needs to fit the
 * picture into its box.
 */
#include "model/footprints/ShapePreview.h"

#include "model/footprints/PlacedText.h"
#include "model/footprints/Shape.h"
#include "model/texts/TextList.h"

#include "foundation/display/DrawSide.h"
#include "foundation/geometry/Geometry.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Green is for top pads, red for bottom pads and blue for pins with a hole. Yellow is for outlines
// and texts, white for the selection rectangle, black for the background and the holes.
const QColor GREEN(0, 255, 0);
const QColor RED(255, 0, 0);
const QColor BLUE(0, 0, 255);
const QColor YELLOW(255, 255, 0);
const QColor WHITE(255, 255, 255);
const QColor BLACK(0, 0, 0);

/// Nanometres to whole mils, truncated toward zero: every picture value goes through here.
int mils(std::int64_t nm) {
    // 38,100 nm, or 1.5 mil, becomes 1, and -38,100 nm becomes -1.
    return static_cast<int>(nm / NM_PER_MIL);
}

QPoint mils(Point p) {
    return {mils(p.x), mils(p.y)};
}

/// The bounding box of what the picture shows, in nanometres.
struct Bounds {
    // The limits start inside out, so the first Add sets all four. They are 64 bits wide because
    // callers add a pin position and a pad extent before passing the sum.
    std::int64_t left = std::numeric_limits<Length>::max();
    std::int64_t bottom = std::numeric_limits<Length>::max();
    std::int64_t right = std::numeric_limits<Length>::min();
    std::int64_t top = std::numeric_limits<Length>::min();

    void Add(std::int64_t x, std::int64_t y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};

/// The pad a pin shows: the top pad, or the bottom pad of a pin with only that.
struct MainPad {
    // Refers into the padstack given to main_pad, so it must not outlive that padstack.
    const pad& p;
    bool on_bottom;
};

MainPad main_pad(const padstack& ps) {
    // A pin with neither pad yields its empty top pad and counts as a top pin.
    const bool bottom = ps.top.shape == PadShape::NONE && ps.bottom.shape != PadShape::NONE;
    return {bottom ? ps.bottom : ps.top, bottom};
}

/// The main pad's box relative to the pin, turned by the pin angle; none for a shape that
/// the picture does not know.
std::optional<Rect> pad_box(const padstack& ps, const pad& p) {
    auto square = [](Length half) { return Rect{-half, half, half, -half}; };
    switch (p.shape) {
    // A bare hole is measured by its hole. With no hole either, the box shrinks to a point, which
    // still keeps the pin's position inside the picture.
    case PadShape::NONE:
        return square(ps.hole / 2);
    // These shapes are centred on the pin and equally wide both ways, so a quarter turn leaves
    // their box as it is and the angle is not needed.
    case PadShape::ROUND:
    case PadShape::SQUARE:
    case PadShape::OCTAGON:
        return square(p.width / 2);
    case PadShape::RECT:
    case PadShape::RRECT:
    case PadShape::OVAL: {
        const Rect r{-p.left_extent, p.width / 2, p.right_extent, -(p.width / 2)};
        return ps.angle > 0 ? rotate_rect_90(r, ps.angle, 0, 0) : r;
    }
    default:
        return std::nullopt;
    }
}

/// A text of the picture, laid out once for the bounds and the drawing.
struct PictureText {
    PlacedText placed;
    Length stroke_width = 0;
};

std::vector<PictureText> lay_out_texts(const CShape& shape, const CStrokeFont& font) {
    std::vector<PictureText> out;
    const TextPlacement& ref = shape.ref_text;
    // The placeholder has to stay first: picture_bounds skips index 0 and measures the reference
    // text in its own way.
    out.push_back({PlaceText(font, "REF", ref.size, ref.x, ref.y, ref.angle), ref.stroke_width});
    for (const CText& t : shape.texts->Texts())
        out.push_back(
            {PlaceText(font, t.m_str, t.m_font_size, t.m_x, t.m_y, t.m_angle), t.m_stroke_width});
    return out;
}

Bounds picture_bounds(const CShape& shape, const std::vector<PictureText>& texts) {
    Bounds b;
    for (const padstack& ps : shape.pins) {
        // Two opposite corners are enough for an upright box. A pin whose shape has no box adds
        // nothing, and draw_pad leaves it out as well.
        if (const auto box = pad_box(ps, main_pad(ps).p)) {
            b.Add(std::int64_t{ps.x} + box->left, std::int64_t{ps.y} + box->bottom);
            b.Add(std::int64_t{ps.x} + box->right, std::int64_t{ps.y} + box->top);
        }
    }
    for (const CPolyLine& poly : shape.outlines)
        for (int i = 0; i < poly.CountCorners(); ++i)
            b.Add(poly.GetCornerX(i), poly.GetCornerY(i));
    // The placeholder counts as a box three sizes wide; the footprint texts by their strokes.
    for (std::size_t i = 1; i < texts.size(); ++i)
        for (const TextLayout::Line& line : texts[i].placed.strokes) {
            b.Add(line.p1.x, line.p1.y);
            b.Add(line.p2.x, line.p2.y);
        }
    const TextPlacement& ref = shape.ref_text;
    // Added for every footprint, so the bounds are never left inside out, even without pins. A
    // size of 50 mil at (100, 100) reaches to (250, 150).
    b.Add(ref.x, ref.y);
    b.Add(ref.x + 3 * std::int64_t{ref.size}, std::int64_t{ref.y} + ref.size);
    return b;
}

/// The picture's frame and where the footprint's mils go in it.
struct Frame {
    QRect rect;        ///< picture units, y downward
    QTransform to_pic; ///< footprint mils (y upward) to picture units
};

Frame picture_frame(const Bounds& b, int width, int height) {
    const int left = mils(b.left), right = mils(b.right);
    const int bottom = mils(b.bottom), top = mils(b.top);
    // Mils per requested unit, taken from the tighter direction. Bounds of 500 by 250 mil in a 200
    // by 200 picture give 2.5 times PREVIEW_MARGIN. A result below 1 is raised to 1, so a small
    // footprint is shown small and does not fill the picture.
    const double scale =
        std::max(1.0, std::max(double(right - left) / width, double(top - bottom) / height) *
                          PREVIEW_MARGIN);
    const int cx = static_cast<int>((std::int64_t{left} + right) / 2);
    const int cy = static_cast<int>((std::int64_t{bottom} + top) / 2);
    // Rounded halves keep the frame centred on the picture's origin and of the box's
    // proportions, whatever the scale's last bits.
    const int half_w = static_cast<int>(std::lround(width * scale / 2));
    const int half_h = static_cast<int>(std::lround(height * scale / 2));
    // Maps x to x - cx and y to cy - y, which puts the centre of the bounds at the origin and
    // turns y downward. With the centre at (250, 100), the point (0, 200) goes to (-250, -100),
    // left of and above the centre.
    return {QRect(-half_w, -half_h, 2 * half_w, 2 * half_h), QTransform(1, 0, 0, -1, -cx, cy)};
}

/// A pen one pixel wide at any scale, as the thin lines of the picture should stay visible.
QPen thin_pen(const QColor& color) {
    return QPen(color, 0);
}

void set_tools(QPainter& painter, const QColor& color, bool filled = true) {
    painter.setPen(thin_pen(color));
    painter.setBrush(filled ? QBrush(color) : Qt::NoBrush);
}

void draw_circle(QPainter& painter, QPoint centre, int diameter) {
    // Halving first keeps the circle even about its centre: a diameter of 25 is drawn as 24.
    const int h = diameter / 2;
    painter.drawEllipse(QRect(QPoint(centre.x() - h, centre.y() - h), QSize(2 * h, 2 * h)));
}

/// One pin's main pad in the colour of the pass, with its hole.
void draw_pad(QPainter& painter, const padstack& ps, const pad& p, const QColor& color) {
    const QPoint at = mils(Point{ps.x, ps.y});
    // Without a pad only the rim of the hole is drawn, unfilled, in the colour of the pass.
    if (p.shape == PadShape::NONE) {
        set_tools(painter, color, false);
        if (ps.hole != 0)
            draw_circle(painter, at, mils(ps.hole));
        return;
    }
    const auto box = pad_box(ps, p);
    if (!box)
        return;
    set_tools(painter, color);
    // The lower footprint edge goes in as Qt's top because it has the smaller y. This keeps the
    // height positive, which the oval's radius below depends on.
    const QRectF r(
        QPointF(mils(std::int64_t{ps.x} + box->left), mils(std::int64_t{ps.y} + box->bottom)),
        QPointF(mils(std::int64_t{ps.x} + box->right), mils(std::int64_t{ps.y} + box->top)));
    const int w = mils(p.width);
    switch (p.shape) {
    case PadShape::ROUND:
        draw_circle(painter, at, w);
        break;
    case PadShape::SQUARE:
    case PadShape::RECT:
        painter.drawRect(r);
        break;
    case PadShape::RRECT: {
        const int radius = mils(p.corner_radius);
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case PadShape::OVAL: {
        // Half the shorter side rounds the ends fully: an oval of 60 by 25 gets a radius of 12.5.
        const double radius = std::min(r.width(), r.height()) / 2.0;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case PadShape::OCTAGON: {
        QPolygonF octagon;
        for (int k = 0; k < 8; ++k) {
            // Starting at 22.5 degrees turns flat sides, not corners, toward the axes. For a width
            // of 50 the first corner is 23 across and 9 up from the centre, cut from 23.1 and 9.6;
            // cutting toward zero keeps opposite corners symmetric.
            const double a = std::numbers::pi / 8 + k * std::numbers::pi / 4;
            octagon << QPointF(at.x() + std::trunc(w / 2.0 * std::cos(a)),
                               at.y() + std::trunc(w / 2.0 * std::sin(a)));
        }
        painter.drawPolygon(octagon);
        break;
    }
    default:
        return;
    }
    // Comes after the pad so that the hole shows on top of it, in the background's colour.
    if (ps.hole != 0) {
        set_tools(painter, BLACK);
        draw_circle(painter, at, mils(ps.hole));
    }
}

/// Bottom pads first, then top pads; through-hole pads are drawn in both passes and end blue.
void draw_pads(QPainter& painter, const CShape& shape) {
    for (int pass = 0; pass < 2; ++pass) {
        for (const padstack& ps : shape.pins) {
            const MainPad main = main_pad(ps);
            if (ps.hole != 0)
                draw_pad(painter, ps, main.p, pass == 0 ? RED : BLUE);
            else if (main.on_bottom == (pass == 0))
                draw_pad(painter, ps, main.p, pass == 0 ? RED : GREEN);
        }
    }
}

int side_kind(SideStyle style) {
    switch (style) {
    case SideStyle::ARC_CW:
        return SIDE_ARC_CW;
    case SideStyle::ARC_CCW:
        return SIDE_ARC_CCW;
    default:
        return SIDE_STRAIGHT;
    }
}

QPen line_pen(const QColor& color, Length width) {
    // A width below 1 mil becomes 0, which Qt draws as a line one pixel wide, so such a line does
    // not vanish.
    return QPen(QBrush(color), mils(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void draw_outlines(QPainter& painter, const CShape& shape) {
    for (const CPolyLine& poly : shape.outlines) {
        painter.setPen(line_pen(YELLOW, poly.GetLineWidth()));
        for (int side = 0; side < poly.CountSides(); ++side) {
            const QPoint a = mils(Point{poly.GetCornerX(side), poly.GetCornerY(side)});
            // The end corner is asked for instead of taken as side + 1, because the side that
            // closes a contour leads back to its first corner.
            const int end = poly.GetSideEndCorner(side);
            const QPoint b = mils(Point{poly.GetCornerX(end), poly.GetCornerY(end)});
            draw_side_arc(painter, side_kind(poly.GetSideStyle(side)), a.x(), a.y(), b.x(), b.y());
        }
    }
}

void draw_texts(QPainter& painter, const std::vector<PictureText>& texts) {
    for (const PictureText& text : texts) {
        painter.setPen(line_pen(YELLOW, text.stroke_width));
        for (const TextLayout::Line& line : text.placed.strokes)
            painter.drawLine(mils(line.p1), mils(line.p2));
    }
}

void draw_selection_rectangle(QPainter& painter, const Rect& r) {
    painter.setPen(thin_pen(WHITE));
    painter.setBrush(Qt::NoBrush);
    const int x1 = mils(r.left), y1 = mils(r.bottom), x2 = mils(r.right), y2 = mils(r.top);
    // The first corner is repeated because drawPolyline does not close the line by itself.
    painter.drawPolyline(
        QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2), QPoint(x1, y1)}));
}

} // namespace

QPicture CreateMetafile(const CShape& shape, const CStrokeFont& font, int width, int height) {
    // picture_frame divides by both sizes. The null picture returned here is one that PaintPreview
    // skips.
    if (width <= 0 || height <= 0)
        return QPicture();
    const std::vector<PictureText> texts = lay_out_texts(shape, font);
    const Frame frame = picture_frame(picture_bounds(shape, texts), width, height);
    QPicture picture;
    QPainter painter(&picture);
    // The background is filled before the transform is set because the frame is already in picture
    // units.
    painter.fillRect(frame.rect, BLACK);
    painter.setTransform(frame.to_pic);
    draw_pads(painter, shape);
    draw_outlines(painter, shape);
    draw_texts(painter, texts);
    draw_selection_rectangle(painter, shape.sel_rect);
    painter.end();
    // Replaces the bounds that Qt gathers from the drawing, so the replay scales by the whole
    // frame with its margin.
    picture.setBoundingRect(frame.rect);
    return picture;
}

void PaintPreview(QPainter& painter, const QPicture& picture, const QRect& box) {
    const QRect frame = picture.boundingRect();
    // An empty frame would make the scale below divide by zero.
    if (picture.isNull() || box.isEmpty() || frame.isEmpty())
        return;
    painter.save();
    // Narrows the caller's clip and does not replace it; restore() brings back both the clip and
    // the transform.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(box.x(), box.y());
    // A point is first moved by the frame's corner, then scaled, then moved to the box. With a
    // frame of 500 by 500 from (-250, -250) and a box of 100 by 100 at (10, 20), the origin lands
    // at (60, 70), the middle of the box. The two directions scale separately, so a box of other
    // proportions stretches the picture.
    painter.scale(double(box.width()) / frame.width(), double(box.height()) / frame.height());
    painter.translate(-frame.x(), -frame.y());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}
