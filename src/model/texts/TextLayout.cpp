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
            return Point{to_length(c + local), to_length(y * s + BASELINE_OFFSET * s)};
        };
        for (const auto& st : glyph.strokes)
            out.strokes.push_back({place(st.x1, st.y1), place(st.x2, st.y2)});
        c += (glyph.max_x - glyph.min_x + GLYPH_SPACING) * s;
    }
    out.cursor = c;
    return out;
}
