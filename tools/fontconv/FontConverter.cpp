// Makes the stroke-font files "Hershey.smf" and "Hershey.xtb" from the Hershey sets.
// Usage: fontconv HERSHEY_FOLDER OUTPUT_FOLDER
//
// Twelve font numbers, each from one set, with the set's printable ASCII characters and the
// Latin-1 characters that Latin1.h composes. Font 2, the one every text is drawn with, is
// the simplex roman: single strokes, so that it plots cleanly at any size.

#include "JhfFont.h"
#include "Latin1.h"

#include "foundation/font/StrokeFontFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

namespace layout = stroke_font_format;

struct FontSource {
    const char* file;
    const char* greek; ///< the companion set of the same style for the micro sign, or null
    bool latin;        ///< a Latin set: compose the Latin-1 letters
};

constexpr std::array<FontSource, layout::kFontCount> kFonts{{
    {"futural.jhf", "greek.jhf", true},  // 0 sans serif, single stroke
    {"futuram.jhf", "timesg.jhf", true}, // 1 sans serif, double stroke
    {"rowmans.jhf", "greek.jhf", true},  // 2 roman, single stroke: every text uses it
    {"rowmand.jhf", "timesg.jhf", true}, // 3 roman, double stroke
    {"rowmant.jhf", "timesg.jhf", true}, // 4 roman, triple stroke
    {"timesr.jhf", "timesg.jhf", true},  // 5 Times roman
    {"timesrb.jhf", "timesg.jhf", true}, // 6 Times bold
    {"timesi.jhf", "timesg.jhf", true},  // 7 Times italic
    {"timesib.jhf", "timesg.jhf", true}, // 8 Times bold italic
    {"scripts.jhf", "greek.jhf", true},  // 9 script, single stroke
    {"scriptc.jhf", "timesg.jhf", true}, // 10 script, double stroke
    {"greek.jhf", nullptr, false},       // 11 Greek letters on the Latin keys
}};

constexpr int kAsciiGlyphs = 95; // codes 32..126

/// The glyph file's points of one glyph: the margins first, a pen-up marker between
/// polylines and one at the end. A blank gets two moves 8 units less apart than its margins,
/// because the font's users advance by the box of the points plus 8.
std::vector<FontPoint> StoredPoints(const Glyph& glyph) {
    const FontPoint pen_up{layout::kPenUpX, 0.0};
    std::vector<FontPoint> points{{glyph.left, glyph.right}};
    if (glyph.Empty()) {
        const double half = std::max(0.0, (glyph.right - glyph.left - 8) / 2);
        points.insert(points.end(), {{-half, 0}, pen_up, {half, 0}, pen_up});
        return points;
    }
    for (const auto& polyline : glyph.polylines) {
        if (points.size() > 1)
            points.push_back(pen_up);
        points.insert(points.end(), polyline.begin(), polyline.end());
    }
    points.push_back({layout::kPenUpX, layout::kPenUpX});
    return points;
}

class LittleEndianFile {
public:
    explicit LittleEndianFile(const std::filesystem::path& path)
        : m_path(path), m_file(path, std::ios::binary | std::ios::trunc) {
        if (!m_file)
            throw std::runtime_error("cannot create " + path.string());
    }
    void U32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            m_file.put(static_cast<char>(value >> (8 * i) & 0xFF));
    }
    void Double(double value) {
        auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            m_file.put(static_cast<char>(bits >> (8 * i) & 0xFF));
    }
    void Close() {
        m_file.close();
        if (!m_file)
            throw std::runtime_error("cannot write " + m_path.string());
    }

private:
    std::filesystem::path m_path;
    std::ofstream m_file;
};

struct Font {
    std::vector<Glyph> glyphs;                              // in glyph file order
    std::vector<std::array<int, layout::kCodeCount>> table; // glyph index by font and code
};

Font Convert(const std::filesystem::path& hershey) {
    Font font;
    std::map<std::string, std::vector<Glyph>> sets;
    auto set = [&](const char* name) -> const std::vector<Glyph>& {
        auto [it, added] = sets.try_emplace(name);
        if (added)
            it->second = ReadJhfFile(hershey / name);
        if (it->second.size() < kAsciiGlyphs)
            throw std::runtime_error(std::string(name) + " holds fewer than 95 glyphs");
        return it->second;
    };
    for (const FontSource& source : kFonts) {
        auto& codes = font.table.emplace_back();
        codes.fill(layout::kNoGlyph);
        auto add = [&](int code, const Glyph& glyph) {
            codes[code] = static_cast<int>(font.glyphs.size());
            font.glyphs.push_back(glyph);
        };
        const std::vector<Glyph>& ascii = set(source.file);
        for (int i = 0; i < kAsciiGlyphs; ++i)
            add(32 + i, ascii[i]);
        if (source.latin)
            for (const CodedGlyph& extra :
                 ComposeLatin1(ascii, source.greek ? &set(source.greek) : nullptr))
                add(extra.code, extra.glyph);
    }
    return font;
}

void WriteGlyphFile(const std::filesystem::path& path, const std::vector<Glyph>& glyphs) {
    LittleEndianFile file(path);
    file.U32(static_cast<std::uint32_t>(glyphs.size()));
    for (const Glyph& glyph : glyphs) {
        const std::vector<FontPoint> points = StoredPoints(glyph);
        file.U32(static_cast<std::uint32_t>(points.size()));
        for (const FontPoint& p : points) {
            file.Double(p.x);
            file.Double(p.y);
        }
    }
    file.Close();
}

void WriteTranslationFile(const std::filesystem::path& path, const Font& font) {
    std::vector<int> entries(layout::kFontCount * layout::kCodeCount, layout::kNoGlyph);
    for (int f = 0; f < layout::kFontCount; ++f)
        for (int code = 0; code < layout::kCodeCount; ++code)
            entries[layout::TranslationEntry(f, code)] = font.table[f][code];
    LittleEndianFile file(path);
    for (int entry : entries)
        file.U32(static_cast<std::uint32_t>(entry));
    file.Close();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s HERSHEY_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output);
        const Font font = Convert(argv[1]);
        WriteGlyphFile(output / layout::kGlyphFileName, font.glyphs);
        WriteTranslationFile(output / layout::kTranslationFileName, font);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fontconv: %s\n", error.what());
        return 1;
    }
    return 0;
}
