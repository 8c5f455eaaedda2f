#pragma once
// The drawing state of one Gerber file and the primitives that every section of it draws
// with: aperture selection, straight draws, moves and flashes, arc sides as straight pieces,
// and closed regions. A file is drawn twice over the same steps: the collect pass writes
// nothing and only gathers the apertures, so that the header of the write pass can define
// every aperture before it is used. The primitives write only in the write pass, so a step
// runs the same code in both.

#include "foundation/geometry/ArcSide.h"
#include "foundation/text/Units.h"
#include "outputs/gerber/Aperture.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CPolyLine;
struct GerberLayerArgs;

enum class GerberPass : int {
    COLLECT = 0, ///< gathers apertures; writes nothing
    WRITE = 1,   ///< writes the header with every aperture, then the drawing
};

/// The D codes of a coordinate line.
enum class GerberDCode : int {
    NONE = 0,  ///< nothing is written
    DRAW = 1,  ///< D01: draw to the point with the current aperture
    MOVE = 2,  ///< D02: move there without drawing
    FLASH = 3, ///< D03: flash the current aperture there
};

/// The state of one file while its layer is written.
struct GerberContext {
    GerberContext(const GerberLayerArgs& args, GerberPass pass, bool negative)
        : args(args), pass(pass), negative(negative) {}

    bool Writing() const { return pass == GerberPass::WRITE; }
    /// Appends text in the write pass only; "\n" ends a line.
    void Write(std::string_view text) {
        if (Writing())
            out.append(text);
    }
    /// Appends "G04 " + text + "*\n" in the write pass, with every '*', '%' and byte that is
    /// not printable ASCII replaced by '_', so that the text cannot end the comment.
    void Comment(std::string_view text);
    /// Makes the next selection write its line even for the same aperture (after a polarity
    /// change or at a section start).
    void ForgetAperture() { current = CAperture{}; }
    /// As AddUniqueAperture on `apertures`, through an index of their keys: a file selects
    /// an aperture for nearly every pad and stroke.
    std::optional<int> FindAperture(const CAperture& aperture, bool add);

    const GerberLayerArgs& args; ///< the layer being written, its settings and the board
    const GerberPass pass;
    const bool negative;              ///< an inner copper layer plotted as a negative
    std::vector<CAperture> apertures; ///< every aperture of the file, in order of first use
    CAperture current;                ///< the selected aperture; NONE after ForgetAperture
    std::string out;                  ///< what the write pass wrote, "\n" line ends
    bool drawn = false;               ///< the write pass drew or flashed (regions too)

private:
    /// The first index of each key among apertures[0, indexed); `apertures` is only appended
    /// to, or set whole before the first selection.
    std::map<ApertureKey, int> m_index;
    std::size_t m_indexed = 0;
};

/// Does nothing when `aperture` is the current one. Otherwise the collect pass adds it to the
/// list; the write pass makes it current and writes "G54D<code>*" (the list holds it then,
/// since both passes make the same selections).
void SelectAperture(GerberContext& ctx, const CAperture& aperture);

/// One coordinate line at (x, y) nm in the 2.4 inch format (units of 0.0001 inch, truncated
/// towards zero), in the write pass only. The coordinates are 64-bit: a panel reaches past
/// the 32-bit range.
void GerberLineTo(GerberContext& ctx, std::int64_t x, std::int64_t y, GerberDCode d);

/// A side from (x1, y1), where the pen is, to (x2, y2): one line for a straight side, and for
/// an arc side a quarter ellipse of at least 18 straight pieces, one for every 5 mils of
/// |dx| + |dy|, ending exactly at (x2, y2). A side whose ends share x or y is straight
/// whatever its style.
void GerberArcTo(GerberContext& ctx, Length x1, Length y1, Length x2, Length y2, SideStyle style,
                 GerberDCode d);

/// Selects `aperture` and flashes it at (x, y).
void GerberFlash(GerberContext& ctx, const CAperture& aperture, Length x, Length y);

/// Selects a round aperture of `width` and draws the straight line from (x1, y1) to (x2, y2).
void GerberStroke(GerberContext& ctx, Length width, Length x1, Length y1, Length x2, Length y2);

/// Moves to the contour's first corner and draws its sides with their styles, the closing
/// side included (no region commands).
void GerberDrawContour(GerberContext& ctx, const CPolyLine& poly, int contour);

/// The contour as one closed region: "G36*", GerberDrawContour, "G37*"; nothing for a
/// contour of fewer than three corners.
void GerberContourRegion(GerberContext& ctx, const CPolyLine& poly, int contour);

/// A closed polygon of straight sides as one region ("G36*", the corners, back to the first,
/// "G37*"); nothing for fewer than three points.
void GerberPolygonRegion(GerberContext& ctx, const std::vector<Point>& points);
