#pragma once
// The stroke font: turns one character into straight line strokes, so that every text on a
// board or in a footprint is drawn, hit-tested, checked and plotted from the same strokes.
// It is read once from the two font files in the program folder (see StrokeFontFormat.h);
// laying out whole strings is the business of its users, which all ask for font number 2.

#include "foundation/text/Units.h"

#include <array>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

class Prompter;

/// One stroke as the font hands it out: start and end in font units, y growing upward.
struct FontStroke {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    friend bool operator==(const FontStroke&, const FontStroke&) = default;
};

/// What one step of the glyph walk found; the values are those of the font's callers.
enum class GlyphStep { Move = 0, Stroke = 1, End = 2 };

struct GlyphPoint {
    GlyphStep step = GlyphStep::End;
    PointD point; ///< font units, y growing downward as stored
};

/// One glyph: its stored points, pen-up markers included.
class SMCharacter {
public:
    SMCharacter() = default;
    explicit SMCharacter(std::vector<PointD> points) : m_points(std::move(points)) {}

    const std::vector<PointD>& Points() const { return m_points; }

    /// Starts the walk: the point at index 1 as a move, or End for fewer than two points.
    GlyphPoint GetFirstPoint(int& walk_index) const;
    /// The next point: a stroke to it, or after a pen-up marker a move to the point behind
    /// the marker. End once the walk reaches the last stored point, which ends the glyph.
    GlyphPoint GetNextPoint(int& walk_index) const;

private:
    std::vector<PointD> m_points;
};

/// The strokes of one character with the box of every point walked.
struct CharStrokes {
    static constexpr int kNoGlyph = -1;
    static constexpr int kTooManyStrokes = -2;
    static constexpr double kEmptyMin = 9999999.9;
    static constexpr double kEmptyMax = -9999999.9;

    /// The number of strokes, or kNoGlyph, or kTooManyStrokes; users draw nothing below 1.
    int result = kNoGlyph;
    std::vector<FontStroke> strokes;
    /// Font units, y upward. They keep the empty values unless result >= 0 and at least one
    /// point was walked (a glyph of moves only still has a box).
    double min_x = kEmptyMin;
    double min_y = kEmptyMin;
    double max_x = kEmptyMax;
    double max_y = kEmptyMax;
};

class CStrokeFont {
public:
    /// Every user draws with at most this many strokes a character.
    static constexpr int kStrokeBufferSize = 64;

    /// Reads "Hershey.smf" and "Hershey.xtb" from the folder. A missing file is told through
    /// the prompter and leaves the font without glyphs or without translations; a damaged
    /// file is read as far as it holds complete values.
    CStrokeFont(const std::filesystem::path& program_folder, Prompter& prompter);

    /// The glyph of a character in a font (0..11); only the low byte of the code counts.
    /// None for another font number, an unmapped code or an index past the glyphs read.
    std::optional<int> GetGlyphIndex(char32_t code, int font) const;

    /// The strokes of one character; kTooManyStrokes when it needs more than `max_strokes`.
    /// Kept by the font for its lifetime: each glyph is walked once, the first time any
    /// thread asks for it.
    const CharStrokes& GetCharStrokes(char32_t code, int font,
                                      int max_strokes = kStrokeBufferSize) const;

    int GlyphCount() const { return static_cast<int>(m_glyphs.size()); }
    const SMCharacter& Glyph(int index) const { return m_glyphs.at(index); }

private:
    /// One glyph's strokes and box, walked once.
    struct WalkedGlyph {
        std::once_flag walked;
        CharStrokes strokes;
    };
    const CharStrokes& Walked(int index) const;
    bool ReadGlyphFile(Prompter& prompter);
    bool ReadTranslationFile(Prompter& prompter);

    std::filesystem::path m_folder;
    std::vector<SMCharacter> m_glyphs;
    mutable std::vector<WalkedGlyph> m_walked; ///< one for each glyph
    /// Glyph index by font and code; -1 where the font has no glyph.
    std::array<std::array<int, 256>, 12> m_table;
};
