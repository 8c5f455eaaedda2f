#pragma once
// A small stroke font of known glyphs, written to a folder of its own for one test, so that
// tests which draw text know every stroke. Glyphs are given as the font hands them out (font
// units, y upward); codes map to glyph indices in font 2, the one texts use.

#include "foundation/font/StrokeFont.h"
#include "foundation/font/StrokeFontFormat.h"

#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TestFontFiles {
public:
    /// One glyph: its walked points, joined by strokes in order.
    using Glyph = std::vector<std::pair<double, double>>;

    TestFontFiles(const std::vector<Glyph>& glyphs, const std::map<int, int>& glyph_of_code) {
        WriteGlyphs(glyphs);
        WriteTable(glyph_of_code);
        ScriptedPrompter prompter;
        font = std::make_unique<CStrokeFont>(m_folder.Path(), prompter);
    }

    std::unique_ptr<CStrokeFont> font;

private:
    static void Put32(std::ofstream& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>(v >> (8 * i) & 0xFF));
    }
    static void PutDouble(std::ofstream& out, double d) {
        const auto v = std::bit_cast<std::uint64_t>(d);
        for (int i = 0; i < 8; ++i)
            out.put(static_cast<char>(v >> (8 * i) & 0xFF));
    }

    /// Stored y grows downward; point 0 and the last point are not walked.
    void WriteGlyphs(const std::vector<Glyph>& glyphs) const {
        std::ofstream out(m_folder / stroke_font_format::kGlyphFileName, std::ios::binary);
        Put32(out, static_cast<std::uint32_t>(glyphs.size()));
        for (const Glyph& walked : glyphs) {
            Put32(out, static_cast<std::uint32_t>(walked.size() + 2));
            PutDouble(out, 0.0);
            PutDouble(out, 0.0);
            for (const auto& [x, y] : walked) {
                PutDouble(out, x);
                PutDouble(out, -y);
            }
            PutDouble(out, 0.0);
            PutDouble(out, 0.0);
        }
    }

    void WriteTable(const std::map<int, int>& glyph_of_code) const {
        using namespace stroke_font_format;
        std::vector<std::int32_t> table(kFontCount * kCodeCount, kNoGlyph);
        for (const auto& [code, glyph] : glyph_of_code)
            table[TranslationEntry(2, code)] = glyph;
        std::ofstream out(m_folder / kTranslationFileName, std::ios::binary);
        for (std::int32_t v : table)
            Put32(out, static_cast<std::uint32_t>(v));
    }

    TempFolder m_folder;
};
