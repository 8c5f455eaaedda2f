#include "foundation/display/BandPainting.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <latch>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

namespace {

/// A band is at least this many rows high: thinner ones would cost more in the shapes that
/// cross them, each band building their outlines again, than they spread.
constexpr int MIN_BAND_ROWS = 32;

/// At most this many bands: beyond it the shapes that cross band edges eat the gain.
constexpr int MOST_BANDS = 8;

bool whole_ratio(double ratio) {
    return ratio >= 1.0 && std::floor(ratio) == ratio;
}

/// The bands that cover `area` top to bottom, of rows as equal as can be.
std::vector<QRect> cut_into_bands(const QRect& area, int bands) {
    std::vector<QRect> out;
    const int rows = area.height();
    for (int i = 0; i < bands; ++i) {
        const int top = area.top() + rows * i / bands;
        const int bottom = area.top() + rows * (i + 1) / bands; // exclusive
        out.emplace_back(area.left(), top, area.width(), bottom - top);
    }
    return out;
}

} // namespace

int default_paint_bands() {
    return std::clamp(QThread::idealThreadCount(), 1, MOST_BANDS);
}

void paint_in_bands(QImage& image, const QRect& area, int max_bands, const BandPaint& paint) {
    const QRect clipped =
        area.intersected(QRect(QPoint(0, 0), image.deviceIndependentSize().toSize()));
    if (clipped.isEmpty())
        return;
    const int bands = whole_ratio(image.devicePixelRatio())
                          ? std::clamp(clipped.height() / MIN_BAND_ROWS, 1, std::max(max_bands, 1))
                          : 1;
    if (bands == 1) {
        QPainter painter(&image);
        painter.setClipRect(clipped);
        paint(painter, clipped);
        return;
    }
    // Every band's painter works on an image of its own over the same pixels: a paint device
    // takes one painter at a time. bits() detaches a shared image once, here, before any
    // thread writes.
    uchar* const pixels = image.bits();
    auto paint_band = [&](const QRect& band) {
        QImage view(pixels, image.width(), image.height(), image.bytesPerLine(), image.format());
        view.setDevicePixelRatio(image.devicePixelRatio());
        QPainter painter(&view);
        painter.setClipRect(band);
        paint(painter, band);
    };
    // The calling thread and the pool's take the bands in turn; a pool thread that starts
    // after the last band is taken finds nothing to do, so a busy pool only slows the paint.
    // What a late pool thread touches is therefore shared, and outlives this call.
    struct Work {
        std::vector<QRect> bands;
        std::atomic<std::size_t> next{0};
        std::latch painted;
        explicit Work(std::vector<QRect> b)
            : bands(std::move(b)), painted(std::ptrdiff_t(bands.size())) {}
    };
    const auto work = std::make_shared<Work>(cut_into_bands(clipped, bands));
    auto take_bands = [work, paint_band] {
        for (std::size_t i = work->next++; i < work->bands.size(); i = work->next++) {
            paint_band(work->bands[i]);
            work->painted.count_down();
        }
    };
    QThreadPool& pool = *QThreadPool::globalInstance();
    for (int i = 1; i < bands; ++i)
        pool.start(take_bands);
    take_bands();
    work->painted.wait();
}
