#pragma once
// A stroke font of one glyph, written to a temporary folder, so that the footprint drawing
// tests know every stroke of "REF", "VALUE" and their texts. Font units, y upward: every
// letter of "REFVALUETX" is an "L", (0,13)-(0,-9) then (0,-9)-(4,-9); box x 0..4, so it
// advances 12 units. At a text size of 2200000 nm a unit is 100000 nm: character n starts at
// x = 1200000 n, its upright runs from y = 2200000 down to the baseline and its foot is 400000
// long. Every other code has no glyph.

#include "foundation/font/StrokeFont.h"
#include "foundation/font/StrokeFontFormat.h"

#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class PlaceholderFont {
public:
    PlaceholderFont() {
        m_folder = m_temp.Path();
        WriteGlyphs();
        WriteTable();
        ScriptedPrompter prompter;
        font = std::make_unique<CStrokeFont>(m_folder, prompter);
    }
    PlaceholderFont(const PlaceholderFont&) = delete;
    PlaceholderFont& operator=(const PlaceholderFont&) = delete;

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

    /// Stored y grows downward; the first and the last stored point are not walked.
    void WriteGlyphs() {
        std::ofstream out(m_folder / stroke_font_format::kGlyphFileName, std::ios::binary);
        Put32(out, 1);
        const std::vector<std::pair<double, double>> walked{{0, 13}, {0, -9}, {4, -9}};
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

    void WriteTable() {
        using namespace stroke_font_format;
        std::vector<std::int32_t> table(kFontCount * kCodeCount, kNoGlyph);
        for (char c : std::string("REFVALUETX"))
            table[TranslationEntry(2, c)] = 0;
        std::ofstream out(m_folder / kTranslationFileName, std::ios::binary);
        for (std::int32_t v : table)
            Put32(out, static_cast<std::uint32_t>(v));
    }

    TempFolder m_temp;
    std::filesystem::path m_folder;
};
