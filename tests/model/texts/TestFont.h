#pragma once
// A tiny stroke font written to a temporary folder, so that the texts' tests know every
// glyph exactly. Font units, y upward as the font hands strokes out; each a scale of 1000 nm
// per unit at font size 22000 nm:
//   'A' (and nothing else): an "L", down the left side from the top and along the baseline:
//       (0,13)-(0,-9), (0,-9)-(6,-9); box x 0..6, advance 14 units.
//   'B' and 0xE9 ('é'): one diagonal (2,-9)-(5,13); box x 2..5, advance 11 units.
//   every other code, the blank included: no glyph, advance 16 units.

#include "foundation/font/StrokeFont.h"
#include "foundation/font/StrokeFontFormat.h"

#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

class TestFont {
public:
    TestFont() {
        m_folder = m_temp.Path();
        WriteGlyphs();
        WriteTable();
        ScriptedPrompter prompter;
        font = std::make_unique<CStrokeFont>(m_folder, prompter);
    }

    std::unique_ptr<CStrokeFont> font;

private:
    struct Pt {
        double x, y; // as the font hands them out (y upward)
    };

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
    static void PutGlyph(std::ofstream& out, const std::vector<Pt>& walked) {
        Put32(out, static_cast<std::uint32_t>(walked.size() + 2));
        PutDouble(out, 0.0);
        PutDouble(out, 0.0);
        for (const Pt& p : walked) {
            PutDouble(out, p.x);
            PutDouble(out, -p.y);
        }
        PutDouble(out, 0.0);
        PutDouble(out, 0.0);
    }

    void WriteGlyphs() {
        std::ofstream out(m_folder / stroke_font_format::kGlyphFileName, std::ios::binary);
        Put32(out, 2);
        PutGlyph(out, {{0, 13}, {0, -9}, {6, -9}});
        PutGlyph(out, {{2, -9}, {5, 13}});
    }

    void WriteTable() {
        using namespace stroke_font_format;
        std::vector<std::int32_t> table(kFontCount * kCodeCount, kNoGlyph);
        table[TranslationEntry(2, 'A')] = 0;
        table[TranslationEntry(2, 'B')] = 1;
        table[TranslationEntry(2, 0xE9)] = 1;
        std::ofstream out(m_folder / kTranslationFileName, std::ios::binary);
        for (std::int32_t v : table)
            Put32(out, static_cast<std::uint32_t>(v));
    }

    TempFolder m_temp;
    std::filesystem::path m_folder;
};
