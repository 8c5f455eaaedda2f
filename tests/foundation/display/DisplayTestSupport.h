#pragma once
// A display list mapped onto a 200 by 200 pixel image at 10 world units (25400 nm) a pixel,
// so that tests place elements and read pixels by pixel position.

#include "foundation/display/DisplayList.h"

#include <QImage>
#include <QPainter>

namespace display_test {

inline constexpr int SIZE = 200;
inline constexpr int NM_PER_PIXEL = 25400;
inline constexpr int ORIGIN_NM = 25400000; // far from the origin mark

/// Board x, y of the centre of pixel column px and row py; length of p pixels.
inline int X(double px) {
    return ORIGIN_NM + int(px * NM_PER_PIXEL);
}
inline int Y(double py) {
    return ORIGIN_NM + int((SIZE - py) * NM_PER_PIXEL);
}
inline int L(double pixels) {
    return int(pixels * NM_PER_PIXEL);
}

inline const QColor BACKGROUND(0, 0, 64);

struct Board {
    CDisplayList dl{2540};
    Board() {
        dl.SetMapping(QRect(0, 0, SIZE, SIZE), QRect(0, 0, SIZE, SIZE), 0, 0, NM_PER_PIXEL,
                      ORIGIN_NM, ORIGIN_NM);
        dl.SetLayerColor(LAY_BACKGND, BACKGROUND);
        for (int layer = 2; layer < MAX_LAYERS; ++layer)
            dl.SetLayerColor(layer, QColor(255, 255, 255));
    }
    QImage Paint(const HighlightPredicate& hi = {}, bool box = false) const {
        QImage img(SIZE, SIZE, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        dl.Draw(p, QRect(0, 0, SIZE, SIZE), hi, box);
        return img;
    }
};

inline QColor at(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}

/// Whether some pixel within one of (x, y) has the colour.
inline bool near(const QImage& img, int x, int y, const QColor& c) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (img.valid(x + dx, y + dy) && img.pixelColor(x + dx, y + dy) == c)
                return true;
    return false;
}

inline int count_not(const QImage& img, const QColor& c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) != c;
    return n;
}

} // namespace display_test
