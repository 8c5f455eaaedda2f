#include "model/texts/TextLayout.h"

#include "foundation/font/StrokeFont.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace {

/// Font y 0 lies this many units above the baseline.
constexpr double BASELINE_OFFSET = 9.0;
constexpr double GLYPH_SPACING = 8.0;
constexpr double MISSING_GLYPH_ADVANCE = 16.0;
/// Characters whose glyphs a layout keeps on the stack.
constexpr qsizetype SHORT_TEXT = 64;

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
    // Plain ASCII, nearly every board text, is its own code points; other text is decoded.
    const bool ascii = std::all_of(str.begin(), str.end(),
                                   [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    QList<uint> decoded;
    if (!ascii)
        decoded = QString::fromUtf8(str.data(), static_cast<qsizetype>(str.size())).toUcs4();
    const qsizetype n = ascii ? static_cast<qsizetype>(str.size()) : decoded.size();
    // Each character's glyph is looked up once, in drawing order; a short text keeps them on
    // the stack.
    std::array<const CharStrokes*, SHORT_TEXT> short_glyphs;
    std::vector<const CharStrokes*> long_glyphs;
    if (n > SHORT_TEXT)
        long_glyphs.resize(static_cast<std::size_t>(n));
    const std::span<const CharStrokes*> glyphs =
        n > SHORT_TEXT ? std::span(long_glyphs)
                       : std::span(short_glyphs).first(static_cast<std::size_t>(n));
    // The strokes are counted first, so that they are stored without a reallocation.
    std::size_t count = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype k = mirror ? n - 1 - i : i;
        const auto code = ascii ? static_cast<char32_t>(static_cast<unsigned char>(str[k]))
                                : static_cast<char32_t>(decoded[k]);
        const CharStrokes& glyph =
            font.GetCharStrokes(code, TEXT_FONT_NUMBER, CStrokeFont::kStrokeBufferSize);
        glyphs[static_cast<std::size_t>(i)] = &glyph;
        if (glyph.result >= 1)
            count += glyph.strokes.size();
    }
    out.strokes.reserve(count);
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
    for (const CharStrokes* const g : glyphs) {
        const CharStrokes& glyph = *g;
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

std::optional<BoxD> TextReachBound(const CStrokeFont& font, std::string_view str, Length font_size,
                                   Length stroke_width, bool mirror) {
    if (!std::all_of(str.begin(), str.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::nullopt;
    // The cursor advances as LayOutText advances it. Each stroke end there lies within its
    // glyph's box: its x from the cursor to the cursor plus the box's scaled width, its y
    // between the box's scaled bottom and top (LayOutText truncates toward the anchor, which
    // the box holds anyway, and a margin holds the roundings).
    constexpr double MARGIN = 1000.0;
    const double s = font_size / FONT_UNITS_PER_HEIGHT;
    const std::size_t n = str.size();
    double c = 0.0;
    BoxD b{0.0, 0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < n; ++i) {
        const auto code =
            static_cast<char32_t>(static_cast<unsigned char>(str[mirror ? n - 1 - i : i]));
        const CharStrokes& glyph =
            font.GetCharStrokes(code, TEXT_FONT_NUMBER, CStrokeFont::kStrokeBufferSize);
        if (glyph.result < 1) {
            c += MISSING_GLYPH_ADVANCE * s;
            continue;
        }
        const double end = c + (glyph.max_x - glyph.min_x) * s;
        const double low = glyph.min_y * s + BASELINE_OFFSET * s;
        const double high = glyph.max_y * s + BASELINE_OFFSET * s;
        b = BoxD{std::min({b.left, c, end}), std::min({b.bottom, low, high}),
                 std::max({b.right, c, end}), std::max({b.top, low, high})};
        c += (glyph.max_x - glyph.min_x + GLYPH_SPACING) * s;
    }
    const double half = std::abs(static_cast<double>(stroke_width)) / 2.0 + MARGIN;
    const double height = static_cast<double>(font_size);
    return BoxD{std::min(b.left, c) - half, std::min(b.bottom, height) - half,
                std::max(b.right, c) + half, std::max(b.top, height) + half};
}

bool text_fits_at(const CStrokeFont& font, std::string_view str, Length font_size,
                  Length stroke_width, int angle, bool mirror, Point at) {
    const auto fits = [&](const BoxD& reach) {
        return box_fits_length(move_box(rotate_box_90(reach, angle), at.x, at.y));
    };
    // Nearly every text fits by far, which the glyphs' boxes tell without a layout.
    if (const std::optional<BoxD> bound =
            TextReachBound(font, str, font_size, stroke_width, mirror);
        bound && fits(*bound))
        return true;
    return fits(TextReach(LayOutText(font, str, font_size, mirror), font_size, stroke_width));
}
