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

/// Bands for each thread: the threads take them as they come free, so that the busy middle
/// of a board does not keep one thread painting while the others wait.
constexpr int BANDS_PER_THREAD = 3;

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
    return std::max(QThread::idealThreadCount(), 1) * BANDS_PER_THREAD;
}

void run_on_threads(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0)
        return;
    if (count == 1) {
        work(0);
        return;
    }
    // The calling thread and the pool's take the pieces in turn; a pool thread that starts
    // after the last piece is taken finds nothing to do, so a busy pool only slows the work.
    // What a late pool thread touches is therefore shared, and outlives this call.
    struct Work {
        std::function<void(std::size_t)> work;
        std::size_t count;
        std::atomic<std::size_t> next{0};
        std::latch done;
        Work(std::function<void(std::size_t)> w, std::size_t n)
            : work(std::move(w)), count(n), done(std::ptrdiff_t(n)) {}
    };
    const auto shared = std::make_shared<Work>(work, count);
    auto take_pieces = [shared] {
        for (std::size_t i = shared->next++; i < shared->count; i = shared->next++) {
            shared->work(i);
            shared->done.count_down();
        }
    };
    QThreadPool& pool = *QThreadPool::globalInstance();
    const auto threads = std::size_t(std::max(QThread::idealThreadCount(), 1));
    for (std::size_t i = 1; i < std::min(count, threads); ++i)
        pool.start(take_pieces);
    take_pieces();
    shared->done.wait();
}

std::vector<QRect> paint_bands(const QImage& image, const QRect& area, int max_bands) {
    const QRect clipped =
        area.intersected(QRect(QPoint(0, 0), image.deviceIndependentSize().toSize()));
    if (clipped.isEmpty())
        return {};
    const int bands = whole_ratio(image.devicePixelRatio())
                          ? std::clamp(clipped.height() / MIN_BAND_ROWS, 1, std::max(max_bands, 1))
                          : 1;
    return cut_into_bands(clipped, bands);
}

void paint_in_bands(QImage& image, const QRect& area, int max_bands, const BandPaint& paint,
                    const std::vector<std::size_t>& order) {
    const std::vector<QRect> bands = paint_bands(image, area, max_bands);
    if (bands.size() == 1) {
        QPainter painter(&image);
        painter.setClipRect(bands.front());
        paint(painter, bands.front());
        return;
    }
    // Every band's painter works on an image of its own over the same pixels: a paint device
    // takes one painter at a time. bits() detaches a shared image once, here, before any
    // thread writes.
    uchar* const pixels = image.bits();
    const int width = image.width(), height = image.height();
    const qsizetype bytes_per_line = image.bytesPerLine();
    const QImage::Format format = image.format();
    const qreal ratio = image.devicePixelRatio();
    run_on_threads(bands.size(), [=, &bands, &paint, &order](std::size_t n) {
        const QRect& band = bands[order.empty() ? n : order[n]];
        QImage view(pixels, width, height, bytes_per_line, format);
        view.setDevicePixelRatio(ratio);
        QPainter painter(&view);
        painter.setClipRect(band);
        paint(painter, band);
    });
}
