#include "foundation/display/BandPainting.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <latch>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

namespace {

/// A band is at least this many pixels high and wide: smaller ones would cost more in the
/// shapes that cross them, each band building their outlines again, than they spread.
constexpr int MIN_BAND_PIXELS = 32;

/// Bands for each thread: the threads take them as they come free, so that the busy middle
/// of a board does not keep one thread painting while the others wait.
constexpr int BANDS_PER_THREAD = 3;

bool whole_ratio(double ratio) {
    return ratio >= 1.0 && std::floor(ratio) == ratio;
}

/// Where `length` pixels from `start` are cut into `parts` as equal as can be: parts + 1 edges.
std::vector<int> cut(int start, int length, int parts) {
    std::vector<int> edges;
    for (int i = 0; i <= parts; ++i)
        edges.push_back(start + int(std::int64_t{length} * i / parts));
    return edges;
}

/// The bands that cover `area`: `rows` rows of `columns` bands, row by row from the top, each
/// row from the left.
std::vector<QRect> cut_into_bands(const QRect& area, int rows, int columns) {
    const std::vector<int> y = cut(area.top(), area.height(), rows);
    const std::vector<int> x = cut(area.left(), area.width(), columns);
    std::vector<QRect> out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            out.emplace_back(QPoint(x[c], y[r]), QPoint(x[c + 1] - 1, y[r + 1] - 1));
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
    for (std::size_t i = 1; i < std::min(count, threads); ++i) {
        try {
            pool.start(take_pieces);
        } catch (const std::exception&) {
            // No thread to be had (memory ran out): those started and this one take every
            // piece, so that the pieces handed out are never left behind.
            break;
        }
    }
    take_pieces();
    shared->done.wait();
}

std::vector<QRect> paint_bands(const QImage& image, const QRect& area, int max_bands, BandCut cut) {
    const QRect clipped =
        area.intersected(QRect(QPoint(0, 0), image.deviceIndependentSize().toSize()));
    if (clipped.isEmpty())
        return {};
    if (!whole_ratio(image.devicePixelRatio()) || max_bands <= 1)
        return {clipped};
    // Bands about as high as wide have the shortest edges for their number, and so the
    // fewest shapes that two of them paint.
    const double wide = double(clipped.width()) / clipped.height();
    const int columns =
        cut == BandCut::Rows
            ? 1
            : std::clamp(int(std::lround(std::sqrt(max_bands * wide))), 1,
                         std::min(max_bands, std::max(clipped.width() / MIN_BAND_PIXELS, 1)));
    const int rows =
        std::clamp(max_bands / columns, 1, std::max(clipped.height() / MIN_BAND_PIXELS, 1));
    return cut_into_bands(clipped, rows, columns);
}

void paint_in_bands(QImage& image, const QRect& area, int max_bands, BandCut cut,
                    const BandPaint& paint, const std::vector<std::size_t>& order) {
    const std::vector<QRect> bands = paint_bands(image, area, max_bands, cut);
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
