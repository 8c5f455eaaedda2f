#include "model/texts/TextLayout.h"

#include "foundation/font/StrokeFont.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Font y 0 lies this many units above the baseline.
constexpr double BASELINE_OFFSET = 9.0;
constexpr double GLYPH_SPACING = 8.0;
constexpr double MISSING_GLYPH_ADVANCE = 16.0;

/// Truncated toward zero, and kept inside the range of a Length.
Length to_length(double value) {
    constexpr double lo = std::numeric_limits<Length>::min();
    constexpr double hi = std::numeric_limits<Length>::max();
    return static_cast<Length>(std::clamp(std::trunc(value), lo, hi));
}

} // namespace

TextLayout LayOutText(const CStrokeFont& font, std::string_view str, Length font_size,
                      bool mirror) {
    TextLayout out;
    const double s = font_size / FONT_UNITS_PER_HEIGHT;
    out.scale = s;
    const QList<uint> codes =
        QString::fromUtf8(str.data(), static_cast<qsizetype>(str.size())).toUcs4();
    const qsizetype n = codes.size();
    double c = 0.0;
    bool any_stroke = false;
    const auto reach = [&](double x, double y) {
        BoxD& b = out.stroke_box;
        if (!any_stroke)
            b = BoxD{x, y, x, y};
        any_stroke = true;
        b = BoxD{std::min(b.left, x), std::min(b.bottom, y), std::max(b.right, x),
                 std::max(b.top, y)};
    };
    for (qsizetype i = 0; i < n; ++i) {
        const auto code = static_cast<char32_t>(codes[mirror ? n - 1 - i : i]);
        const CharStrokes& glyph =
            font.GetCharStrokes(code, TEXT_FONT_NUMBER, CStrokeFont::kStrokeBufferSize);
        if (glyph.result < 1) {
            c += MISSING_GLYPH_ADVANCE * s;
            continue;
        }
        const auto place = [&](double x, double y) {
            const double local = std::trunc(mirror ? (glyph.max_x - x) * s : (x - glyph.min_x) * s);
            const double px = std::trunc(c + local);
            const double py = std::trunc(y * s + BASELINE_OFFSET * s);
            reach(px, py);
            return Point{to_length(px), to_length(py)};
        };
        for (const auto& st : glyph.strokes)
            out.strokes.push_back({place(st.x1, st.y1), place(st.x2, st.y2)});
        c += (glyph.max_x - glyph.min_x + GLYPH_SPACING) * s;
    }
    out.cursor = c;
    return out;
}

BoxD TextReach(const TextLayout& layout, Length font_size, Length stroke_width) {
    const BoxD& s = layout.stroke_box;
    const double half = std::abs(static_cast<double>(stroke_width)) / 2.0;
    const double end = std::max(layout.cursor, 0.0);
    const double height = std::max(static_cast<double>(font_size), 0.0);
    return BoxD{std::min({s.left, 0.0, layout.cursor}) - half,
                std::min({s.bottom, 0.0, static_cast<double>(font_size)}) - half,
                std::max(s.right, end) + half, std::max(s.top, height) + half};
}

std::optional<BoxD> TextReachBound(const CStrokeFont& font, std::string_view str,
                                   Length font_size, Length stroke_width) {
    if (font_size < 0)
        return std::nullopt;
    // The advances sum as LayOutText sums them, to the same cursor. With a scale of zero or
    // more, every stroke end lies from the anchor to the cursor along x, and along y within
    // its glyph's box, which the same sum places.
    const double s = font_size / FONT_UNITS_PER_HEIGHT;
    const QList<uint> codes =
        QString::fromUtf8(str.data(), static_cast<qsizetype>(str.size())).toUcs4();
    double c = 0.0;
    bool any_stroke = false;
    double min_y = 0.0;
    double max_y = 0.0;
    for (const uint code : codes) {
        const CharStrokes& glyph = font.GetCharStrokes(static_cast<char32_t>(code),
                                                       TEXT_FONT_NUMBER,
                                                       CStrokeFont::kStrokeBufferSize);
        if (glyph.result < 1) {
            c += MISSING_GLYPH_ADVANCE * s;
            continue;
        }
        min_y = any_stroke ? std::min(min_y, glyph.min_y) : glyph.min_y;
        max_y = any_stroke ? std::max(max_y, glyph.max_y) : glyph.max_y;
        any_stroke = true;
        c += (glyph.max_x - glyph.min_x + GLYPH_SPACING) * s;
    }
    const double bottom = any_stroke ? std::trunc(min_y * s + BASELINE_OFFSET * s) : 0.0;
    const double top = any_stroke ? std::trunc(max_y * s + BASELINE_OFFSET * s) : 0.0;
    const double height = static_cast<double>(font_size);
    // A unit more on every side than the strokes can reach.
    const double half = std::abs(static_cast<double>(stroke_width)) / 2.0 + 1.0;
    return BoxD{-half, std::min({bottom, 0.0, height}) - half, std::max(c, 0.0) + half,
                std::max(top, height) + half};
}

bool text_fits_at(const CStrokeFont& font, std::string_view str, Length font_size,
                  Length stroke_width, int angle, bool mirror, Point at) {
    const TextLayout layout = LayOutText(font, str, font_size, mirror);
    return box_fits_length(move_box(
        rotate_box_90(TextReach(layout, font_size, stroke_width), angle), at.x, at.y));
}
