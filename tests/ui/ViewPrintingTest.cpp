// A view printed on a page of another resolution than the screen's: the whole view, to
// scale across the page's width, with equal margins on either side and its shape kept.

#include "ui/ViewPrinting.h"
#include "ui/DisplayCanvas.h"

#include "support/QtTestApplication.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

/// Without a display list the canvas paints itself black: a plain rectangle on the page.
class BlackCanvas : public DisplayCanvas {
public:
    BlackCanvas() : DisplayCanvas(100, 40) { resize(400, 200); }

protected:
    void PaintPanes(QPainter&, bool) override {}
};

/// The first and last black pixel along a row (`row` true) or a column of `image`.
std::pair<int, int> BlackRun(const QImage& image, int at, bool row) {
    const int n = row ? image.width() : image.height();
    int first = -1, last = -1;
    for (int k = 0; k < n; ++k) {
        const QRgb c = row ? image.pixel(k, at) : image.pixel(at, k);
        if (qGray(c) < 50) {
            if (first < 0)
                first = k;
            last = k;
        }
    }
    return {first, last};
}

TEST(ViewPrinting, TheWholeViewFillsThePagesWidthBetweenEqualMarginsAtAnyResolution) {
    TestApplication();
    BlackCanvas canvas;
    for (int dpi : {96, 150, 600}) {
        SCOPED_TRACE(dpi);
        // An A4 page, portrait.
        const int width = dpi * 827 / 100, height = dpi * 1169 / 100;
        QImage page(width, height, QImage::Format_RGB32);
        page.fill(Qt::white);
        const int dots_per_metre = int(dpi / 0.0254 + 0.5);
        page.setDotsPerMeterX(dots_per_metre);
        page.setDotsPerMeterY(dots_per_metre);
        PaintCanvasOnPage(canvas, page);

        const auto [left, right] = BlackRun(page, height / 8, true);
        ASSERT_GT(left, 0);
        const int right_margin = width - 1 - right;
        EXPECT_NEAR(right_margin, left, 2 + width / 500);
        // Four characters of margin take a small part of the width.
        EXPECT_LT(left, width / 8);
        const auto [top, bottom] = BlackRun(page, width / 2, false);
        ASSERT_GT(top, 0);
        EXPECT_NEAR(double(bottom - top + 1) / (right - left + 1), 0.5, 0.01);
    }
}

} // namespace
