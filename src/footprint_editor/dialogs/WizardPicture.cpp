// The package pictures of the footprint wizard, drawn in a frame of 300 x 230 units that is
// scaled into the control.

#include "footprint_editor/dialogs/WizardPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

constexpr double FRAME_WIDTH = 300;
constexpr double FRAME_HEIGHT = 230;
const QColor PAD_COLOR(200, 120, 40);
const QColor DIMENSION_COLOR(0, 0, 160);

/// Drawing in frame units: pads, dimension lines with their letters, and labels.
class Sketch {
public:
    explicit Sketch(QPainter& painter) : m_p(painter) {}

    void Pad(QRectF box, bool round = false) {
        m_p.setPen(QPen(Qt::black, 0.8));
        m_p.setBrush(PAD_COLOR);
        if (round)
            m_p.drawEllipse(box);
        else
            m_p.drawRect(box);
    }

    /// A pad leaning by `lean` units to the right over its height.
    void SlantedPad(QPointF centre, double width, double height, double lean) {
        const double w = width / 2, h = height / 2, l = lean / 2;
        const QPointF corners[4] = {centre + QPointF(-w - l, h), centre + QPointF(w - l, h),
                                    centre + QPointF(w + l, -h), centre + QPointF(-w + l, -h)};
        m_p.setPen(QPen(Qt::black, 0.8));
        m_p.setBrush(PAD_COLOR);
        m_p.drawPolygon(corners, 4);
    }

    /// A dimension from a to b (a horizontal or vertical one) with arrow heads and its letter
    /// above (horizontal) or to the right (vertical) of its middle.
    void Dimension(QPointF a, QPointF b, const QString& letter) {
        m_p.setPen(QPen(DIMENSION_COLOR, 0.8));
        m_p.setBrush(DIMENSION_COLOR);
        m_p.drawLine(a, b);
        Arrow(a, b);
        Arrow(b, a);
        const QPointF middle = (a + b) / 2;
        const bool horizontal = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
        const QRectF box = horizontal ? QRectF(middle.x() - 15, middle.y() - 13, 30, 12)
                                      : QRectF(middle.x() + 2, middle.y() - 6, 24, 12);
        m_p.drawText(box, horizontal ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter),
                     letter);
    }

    /// A thin line that carries a pad's edge or centre out to a dimension.
    void Extension(QPointF a, QPointF b) {
        m_p.setPen(QPen(DIMENSION_COLOR, 0.4, Qt::DashLine));
        m_p.drawLine(a, b);
    }

    void Label(QPointF centre, const QString& text) {
        m_p.setPen(Qt::black);
        m_p.drawText(QRectF(centre.x() - 15, centre.y() - 6, 30, 12), Qt::AlignCenter, text);
    }

private:
    void Arrow(QPointF tip, QPointF from) {
        const QPointF d = tip - from;
        const double length = std::hypot(d.x(), d.y());
        if (length <= 0)
            return;
        const QPointF u = d / length, n(-u.y(), u.x());
        const QPointF head[3] = {tip, tip - 5 * u + 2 * n, tip - 5 * u - 2 * n};
        m_p.drawPolygon(head, 3);
    }

    QPainter& m_p;
};

QString Number(int n) {
    return QString::number(n);
}

/// A row of pads seen from above; `tall` pads are longer across the row than along it.
void PadRow(Sketch& s, const std::array<double, 4>& xs, double y, double w, double h) {
    for (double x : xs)
        s.Pad(QRectF(x - w / 2, y - h / 2, w, h));
}

void DrawSip(Sketch& s) {
    const std::array<double, 4> xs{60, 120, 180, 240};
    PadRow(s, xs, 120, 24, 40);
    s.Extension({60, 100}, {60, 65});
    s.Extension({120, 100}, {120, 65});
    s.Dimension({60, 70}, {120, 70}, QStringLiteral("E"));
    s.Dimension({48, 160}, {72, 160}, QStringLiteral("X"));
    s.Dimension({265, 100}, {265, 140}, QStringLiteral("Y"));
}

/// Distances between two rows of pads at `near` and `far` (centres) with pads `length` long
/// across the rows, drawn as three dimensions at `at` onward, `step` apart.
void RowDistances(Sketch& s, double near, double far, double length, double at, double step,
                  bool vertical, const char* suffix) {
    const double half = length / 2;
    const struct {
        double from, to;
        const char* letter;
    } rows[3] = {{near - half, far + half, "Z"}, {near, far, "C"}, {near + half, far - half, "G"}};
    for (int k = 0; k < 3; ++k) {
        const double p = at + k * step;
        const QString letter = QString::fromLatin1(rows[k].letter) + QString::fromLatin1(suffix);
        if (vertical)
            s.Dimension({p, rows[k].from}, {p, rows[k].to}, letter);
        else
            s.Dimension({rows[k].from, p}, {rows[k].to, p}, letter);
    }
}

void DrawDip(Sketch& s) {
    const std::array<double, 4> xs{130, 170, 210, 250};
    PadRow(s, xs, 55, 22, 36);
    PadRow(s, xs, 165, 22, 36);
    RowDistances(s, 55, 165, 36, 15, 32, true, "1");
    s.Extension({130, 183}, {130, 213});
    s.Extension({170, 183}, {170, 213});
    s.Dimension({130, 208}, {170, 208}, QStringLiteral("E"));
    s.Dimension({119, 20}, {141, 20}, QStringLiteral("X"));
    s.Dimension({275, 37}, {275, 73}, QStringLiteral("Y"));
}

void DrawQuad(Sketch& s) {
    const std::array<double, 4> xs{150, 170, 190, 210};
    const std::array<double, 4> ys{70, 90, 110, 130};
    PadRow(s, xs, 45, 12, 26);
    PadRow(s, xs, 155, 12, 26);
    for (double y : ys) {
        s.Pad(QRectF(100 - 13, y - 6, 26, 12));
        s.Pad(QRectF(260 - 13, y - 6, 26, 12));
    }
    RowDistances(s, 45, 155, 26, 10, 24, true, "1");
    RowDistances(s, 100, 260, 26, 182, 16, false, "2");
    s.Extension({150, 32}, {150, 12});
    s.Extension({170, 32}, {170, 12});
    s.Dimension({150, 16}, {170, 16}, QStringLiteral("E"));
    s.Dimension({228, 32}, {228, 58}, QStringLiteral("Y"));
    s.Extension({210 - 6, 32}, {210 - 6, 2});
    s.Dimension({210 - 6, 6}, {210 + 6, 6}, QStringLiteral("X"));
}

/// Two rows of round pads, numbered under each pad by `name` (row 0 is the bottom row).
template <typename Name> void DrawTwoRows(Sketch& s, Name name) {
    const std::array<double, 4> xs{80, 130, 180, 230};
    const double rows[2] = {150, 90};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            s.Pad(QRectF(xs[c] - 13, rows[r] - 13, 26, 26), true);
            s.Label({xs[c], rows[r] + 21}, name(r, c));
        }
    s.Extension({80, 77}, {80, 50});
    s.Extension({130, 77}, {130, 50});
    s.Dimension({80, 55}, {130, 55}, QStringLiteral("E"));
    s.Extension({243, 90}, {268, 90});
    s.Extension({243, 150}, {268, 150});
    s.Dimension({265, 90}, {265, 150}, QStringLiteral("E"));
    s.Dimension({40, 77}, {40, 103}, QStringLiteral("Y"));
    s.Dimension({67, 195}, {93, 195}, QStringLiteral("X"));
}

/// Two sides of slanted fingers along a board edge, numbered under each finger.
template <typename Name> void DrawEdge(Sketch& s, Name name) {
    const std::array<double, 4> xs{90, 135, 180, 225};
    const double sides[2] = {70, 150};
    for (int side = 0; side < 2; ++side)
        for (int c = 0; c < 4; ++c) {
            s.SlantedPad({xs[c], sides[side]}, 22, 44, 12);
            s.Label({xs[c], sides[side] + 32}, name(side, c));
        }
    s.Extension({90, 48}, {90, 22});
    s.Extension({135, 48}, {135, 22});
    s.Dimension({90, 26}, {135, 26}, QStringLiteral("E"));
    s.Dimension({260, 48}, {260, 92}, QStringLiteral("Y"));
    s.Dimension({73, 205}, {95, 205}, QStringLiteral("X"));
}

} // namespace

WizardPicture::WizardPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 180);
}

void WizardPicture::SetType(WizardType type) {
    m_type = type;
    update();
}

void WizardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min(width() / FRAME_WIDTH, height() / FRAME_HEIGHT);
    painter.translate((width() - FRAME_WIDTH * scale) / 2, (height() - FRAME_HEIGHT * scale) / 2);
    painter.scale(scale, scale);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    Sketch s(painter);
    switch (m_type) {
    case WizardType::Sip:
        DrawSip(s);
        break;
    case WizardType::Dip:
        DrawDip(s);
        break;
    case WizardType::Quad:
        DrawQuad(s);
        break;
    case WizardType::Header:
        DrawTwoRows(s, [](int row, int column) { return Number(2 * column + 1 + row); });
        break;
    case WizardType::Header2:
        DrawTwoRows(s, [](int row, int column) { return Number(4 * row + column + 1); });
        break;
    case WizardType::GridArray:
        DrawTwoRows(s, [](int row, int column) {
            return QString::fromStdString(GridRowLetters(1 - row)) + Number(column + 1);
        });
        break;
    case WizardType::Edge:
        DrawEdge(s, [](int side, int c) { return Number(side == 0 ? c + 1 : c + 5); });
        break;
    case WizardType::Edge2:
        DrawEdge(s, [](int side, int c) { return Number(side == 0 ? c + 1 : 8 - c); });
        break;
    }
}
