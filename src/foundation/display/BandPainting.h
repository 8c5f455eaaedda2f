#pragma once
// Painting one image on several threads at once: the image is cut into bands, and each band
// is painted by a painter of its own, clipped to the band, over the same pixels.
// Qt's raster engine sets the pixels inside an integer clip rectangle exactly as it sets them
// without one when it paints without antialiasing, and inside a band of whole rows of the
// area when it antialiases (the tests compare every kind of shape the display list draws), so
// the image comes out as one painter would make it, in a fraction of the time.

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

/// How an area may be cut into bands.
enum class BandCut {
    Rows,       ///< into bands of whole rows: for any painting
    Rectangles, ///< rows cut across into columns: only for painting without antialiasing
};

/// Cuts `area` (device-independent pixels of `image`, clipped to the image) into bands as
/// `cut` allows, calls `paint` once for each, spread over the threads of Qt's global pool and the
/// calling one, and returns when every band is painted. At most `max_bands` bands (1 paints
/// on the calling thread alone); an image whose device pixel ratio is not a whole number is
/// painted in one band, since its band edges would not fall on whole pixels.
/// The threads take the bands in the order of `order` (their places in paint_bands' list) or,
/// when it is empty, in that list's order.
void paint_in_bands(QImage& image, const QRect& area, int max_bands, BandCut cut,
                    const BandPaint& paint, const std::vector<std::size_t>& order = {});

/// The bands into which paint_in_bands cuts `area` for `max_bands` and `cut`: rows of as many
/// bands each, of the same columns, row by row from the top and each row from the left. A caller
/// that sorts its work by band beforehand finds each band painted among them. Empty when the
/// area lies outside the image.
std::vector<QRect> paint_bands(const QImage& image, const QRect& area, int max_bands, BandCut cut);

/// Calls `work` once for each of 0 .. count - 1, spread over the threads of Qt's global pool
/// and the calling one (no more at once than the machine runs), each taking the next number
/// as it comes free, and returns when every call has returned.
void run_on_threads(std::size_t count, const std::function<void(std::size_t)>& work);

/// The number of bands that suits this machine: a few for each thread it runs at once.
int default_paint_bands();
