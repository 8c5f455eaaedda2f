#pragma once
// Painting one image on several threads at once: the image is cut into horizontal bands, and
// each band is painted by a painter of its own, clipped to the band, over the same pixels.
// Qt's raster engine sets the pixels inside an integer clip rectangle exactly as it sets them
// without one (the tests compare every kind of shape the display list draws), so the image
// comes out as one painter would make it, in a fraction of the time.

#include <cstddef>
#include <functional>
#include <vector>

#include <QRect>

class QImage;
class QPainter;

/// Paints one band: the painter is fresh, on the whole image, clipped to `band` (in the
/// image's device-independent pixels). It is called on several threads at once, so it may
/// only read what the other bands read.
using BandPaint = std::function<void(QPainter& painter, const QRect& band)>;

/// Cuts `area` (device-independent pixels of `image`, clipped to the image) into horizontal
/// bands, calls `paint` once for each, spread over the threads of Qt's global pool and the
/// calling one, and returns when every band is painted. At most `max_bands` bands (1 paints
/// on the calling thread alone); an image whose device pixel ratio is not a whole number is
/// painted in one band, since its band edges would not fall on whole pixels.
/// The threads take the bands in the order of `order` (their places in paint_bands' list) or,
/// when it is empty, top to bottom.
void paint_in_bands(QImage& image, const QRect& area, int max_bands, const BandPaint& paint,
                    const std::vector<std::size_t>& order = {});

/// The bands, top to bottom, into which paint_in_bands cuts `area` for `max_bands`: a caller
/// that sorts its work by band beforehand finds each band painted among them. Empty when the
/// area lies outside the image.
std::vector<QRect> paint_bands(const QImage& image, const QRect& area, int max_bands);

/// Calls `work` once for each of 0 .. count - 1, spread over the threads of Qt's global pool
/// and the calling one (no more at once than the machine runs), each taking the next number
/// as it comes free, and returns when every call has returned.
void run_on_threads(std::size_t count, const std::function<void(std::size_t)>& work);

/// The number of bands that suits this machine: a few for each thread it runs at once.
int default_paint_bands();
