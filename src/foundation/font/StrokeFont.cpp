/*
 * Loads a stroke font from a glyph file and a translation file, and hands out each character's
 * strokes. The constructor marks the table as having no glyphs, then reads both files; a missing
 * file brings a message and leaves look-ups without a result. GetCharStrokes goes from code and
 * font to a glyph index and on to Walked, which turns the stored points into strokes once per
 * glyph, under call_once, so that several threads may ask at the same time.
 */
#include "foundation/font/StrokeFont.h"

#include "foundation/font/StrokeFontFormat.h"
#include "platform/Prompter.h"

#include <QtGlobal>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

namespace layout = stroke_font_format;

namespace {

/// Reads little-endian numbers from a file's bytes, never past their end.
class ByteReader {
public:
    explicit ByteReader(const std::vector<unsigned char>& bytes) : m_bytes(bytes) {}

    std::size_t Remaining() const { return m_bytes.size() - m_pos; }

    std::optional<std::uint32_t> U32() {
        if (Remaining() < 4)
            return std::nullopt;
        // The highest byte comes last in the file, so the loop runs down from it: 34 12 00 00
        // reads as 0x1234.
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | m_bytes[m_pos + i];
        m_pos += 4;
        return value;
    }

    std::optional<std::int32_t> I32() {
        auto value = U32();
        return value ? std::optional(static_cast<std::int32_t>(*value)) : std::nullopt;
    }

    std::optional<double> Double() {
        if (Remaining() < 8)
            return std::nullopt;
        std::uint64_t value = 0;
        for (int i = 7; i >= 0; --i)
            value = value << 8 | m_bytes[m_pos + i];
        m_pos += 8;
        return std::bit_cast<double>(value);
    }

private:
    const std::vector<unsigned char>& m_bytes;
    std::size_t m_pos = 0;
};

std::optional<std::vector<unsigned char>> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
}

constexpr std::size_t kPointBytes = 16;

} // namespace

GlyphPoint SMCharacter::GetFirstPoint(int& walk_index) const {
    if (m_points.size() < 2)
        return {};
    walk_index = 1;
    return {GlyphStep::Move, m_points[1]};
}

// Of six stored points, 0 to 5, the walk hands out 1 to 4 and ends at 5. A marker at 3 is skipped
// and gives a Move to 4; a marker at 4 gives a Move to 5, after which the index is past the end.
GlyphPoint SMCharacter::GetNextPoint(int& walk_index) const {
    const int last = static_cast<int>(m_points.size()) - 1;
    ++walk_index;
    // The last stored point ends the glyph; a pen-up marker just before it still leads here.
    if (walk_index < 1 || walk_index >= last)
        return {};
    const PointD& point = m_points[walk_index];
    if (!(point.x < layout::kPenUpLimit))
        return {GlyphStep::Stroke, point};
    ++walk_index;
    return {GlyphStep::Move, m_points[walk_index]};
}

CStrokeFont::CStrokeFont(const std::filesystem::path& program_folder, Prompter& prompter)
    : m_folder(program_folder) {
    for (auto& font : m_table)
        font.fill(layout::kNoGlyph);
    ReadGlyphFile(prompter);
    ReadTranslationFile(prompter);
    // Sized once, after the glyphs are read, and moved in whole: a std::once_flag can be neither
    // copied nor moved, so the vector could not grow in place.
    m_walked = std::vector<WalkedGlyph>(m_glyphs.size());
}

bool CStrokeFont::ReadGlyphFile(Prompter& prompter) {
    auto bytes = ReadWholeFile(m_folder / layout::kGlyphFileName);
    if (!bytes) {
        prompter.Message(QT_TRANSLATE_NOOP("Prompter", "Font stroke file was not found"));
        return false;
    }
    ByteReader reader(*bytes);
    const std::uint32_t glyph_count = reader.U32().value_or(0);
    // Counts are trusted only as far as the file holds the records they announce.
    for (std::uint32_t g = 0; g < glyph_count; ++g) {
        auto point_count = reader.I32();
        if (!point_count || *point_count < 0)
            break;
        const std::size_t wanted = static_cast<std::size_t>(*point_count);
        // Limits the allocation to what the file can fill: ten announced points with 100 bytes
        // left give 6. It also makes sure that the reads below succeed; the braces read x before
        // y.
        const std::size_t present = std::min(wanted, reader.Remaining() / kPointBytes);
        std::vector<PointD> points(present);
        for (PointD& point : points)
            point = {*reader.Double(), *reader.Double()};
        m_glyphs.emplace_back(std::move(points));
        if (present < wanted)
            break;
    }
    return true;
}

bool CStrokeFont::ReadTranslationFile(Prompter& prompter) {
    auto bytes = ReadWholeFile(m_folder / layout::kTranslationFileName);
    if (!bytes) {
        prompter.Message(QT_TRANSLATE_NOOP("Prompter", "Font translation file was not found"));
        return false;
    }
    ByteReader reader(*bytes);
    // The file runs by block, then font, then code, while the table is indexed by font and code. A
    // short file leaves the remaining codes at kNoGlyph.
    for (int block = 0; block < layout::kCodeCount / layout::kBlockCodes; ++block)
        for (int font = 0; font < layout::kFontCount; ++font)
            for (int i = 0; i < layout::kBlockCodes; ++i) {
                auto entry = reader.I32();
                if (!entry)
                    return true;
                m_table[font][block * layout::kBlockCodes + i] = *entry;
            }
    return true;
}

std::optional<int> CStrokeFont::GetGlyphIndex(char32_t code, int font) const {
    if (font < 0 || font >= layout::kFontCount)
        return std::nullopt;
    // Just the low byte of the code counts, so 0x141 finds the same glyph as 0x41. The table holds
    // whatever numbers the file had, hence the range check at each look-up.
    const int index = m_table[font][code & 0xFF];
    if (index < 0 || index >= GlyphCount())
        return std::nullopt;
    return index;
}

const CharStrokes& CStrokeFont::GetCharStrokes(char32_t code, int font, int max_strokes) const {
    static const CharStrokes no_glyph;
    static const CharStrokes too_many{.result = CharStrokes::kTooManyStrokes};
    const auto index = GetGlyphIndex(code, font);
    if (!index)
        return no_glyph;
    const CharStrokes& glyph = Walked(*index);
    const int strokes = static_cast<int>(glyph.strokes.size());
    // A glyph without strokes passes whatever the limit, even a negative one.
    return strokes > 0 && strokes > max_strokes ? too_many : glyph;
}

const CharStrokes& CStrokeFont::Walked(int index) const {
    WalkedGlyph& cached = m_walked[index];
    std::call_once(cached.walked, [&] {
        const SMCharacter& glyph = m_glyphs[index];
        CharStrokes& walked = cached.strokes;
        PointD pen;
        int walk = 0;
        for (GlyphPoint p = glyph.GetFirstPoint(walk); p.step != GlyphStep::End;
             p = glyph.GetNextPoint(walk)) {
            // The y axis is flipped here, so strokes and bounds agree: (10, 20) becomes (10, -20).
            // Points reached by a Move count in the bounds too.
            const PointD point{p.point.x, -p.point.y};
            walked.min_x = std::min(walked.min_x, point.x);
            walked.min_y = std::min(walked.min_y, point.y);
            walked.max_x = std::max(walked.max_x, point.x);
            walked.max_y = std::max(walked.max_y, point.y);
            if (p.step == GlyphStep::Stroke)
                walked.strokes.push_back({pen.x, pen.y, point.x, point.y});
            pen = point;
        }
        walked.result = static_cast<int>(walked.strokes.size());
    });
    return cached.strokes;
}
