#pragma once
// The layout of the two stroke-font files, shared by the font and by the converter that makes
// them at build time. All numbers are little-endian: 32-bit integers and 8-byte doubles.
//
// "Hershey.smf": a glyph count (unsigned 32-bit), then that many glyphs, each a point count n
// (32-bit) and n points (x, y as doubles) in font units with y growing downward. Point 0 is
// never walked (the converter keeps the glyph's side margins there), point n-1 ends the glyph,
// and a point whose x is below kPenUpLimit lifts the pen.
//
// "Hershey.xtb": kFontCount x kCodeCount glyph indices (signed 32-bit, -1 for none) in two
// blocks: first codes 0..127 of font 0, then of font 1, ..., font 11; then codes 128..255 in
// the same font order.

#include <cstdint>

namespace stroke_font_format {

inline constexpr const char* kGlyphFileName = "Hershey.smf";
inline constexpr const char* kTranslationFileName = "Hershey.xtb";

inline constexpr int kFontCount = 12;
inline constexpr int kCodeCount = 256;
inline constexpr int kBlockCodes = 128;

/// A point with x below this is a pen-up marker; the converter writes kPenUpX.
inline constexpr double kPenUpLimit = -63.5;
inline constexpr double kPenUpX = -64.0;

inline constexpr std::int32_t kNoGlyph = -1;

/// The position of (font, code) in the translation file, in entries.
constexpr int TranslationEntry(int font, int code) {
    int block = code / kBlockCodes;
    return (block * kFontCount + font) * kBlockCodes + code % kBlockCodes;
}

} // namespace stroke_font_format
