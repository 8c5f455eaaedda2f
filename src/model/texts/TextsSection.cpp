// The "[texts]" section: writer and reader.

#include "model/texts/TextList.h"

#include "foundation/text/KeyLine.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "model/footprints/CutText.h"
#include "model/texts/TextLayout.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <QtGlobal>

#include <fmt/format.h>

namespace {

constexpr std::string_view SECTION_HEAD = "[texts]";
constexpr std::string_view SECTION_END = "[end]";
constexpr std::string_view TEXT_KEY = "text:";

/// string, x, y, layer, angle, mirror, font size, stroke width; then the optional negative.
constexpr std::size_t REQUIRED_VALUES = 8;
// Positions in the parsed parameters, in the order TextLine writes them. F_NEG is 8, equal to
// REQUIRED_VALUES, so it is the first value that a line may lack.
enum TextField : std::size_t {
    F_STR,
    F_X,
    F_Y,
    F_LAYER,
    F_ANGLE,
    F_MIRROR,
    F_SIZE,
    F_WIDTH,
    F_NEG
};

// Throws on a string that could not be read back from its quoted form. SaveTextsSection builds the
// whole section before it writes, so a throw here leaves none of the section in the file.
std::string TextLine(const CText& t) {
    if (!IsLegalQuotedText(t.m_str)) {
        throw CorvaneError(fmt::format("Unable to save the text \"{}\": a text may not hold a "
                                       "double quote, a line break or a character outside "
                                       "ISO 8859-1\n",
                                       t.m_str));
    }
    // The two flags are cast to int because fmt prints a bool as true or false, while the reader
    // expects a number.
    return fmt::format("text: \"{}\" {} {} {} {} {} {} {} {}\n\n", t.m_str, t.m_x, t.m_y, t.m_layer,
                       t.m_angle, int{t.m_mirror}, t.m_font_size, t.m_stroke_width,
                       int{t.m_negative});
}

/// Skips to the section head; false when the file ends first.
bool FindSection(TextFileReader& file) {
    // The head line is consumed, so the next ReadLine gives the first line of the section.
    while (const auto line = file.ReadLine()) {
        if (trim(*line) == SECTION_HEAD)
            return true;
    }
    return false;
}

} // namespace

// Writes the head and one line for each text, in list order. SECTION_END does not come from here,
// yet LoadTextsSection reads on until it meets one.
void CTextList::SaveTextsSection(TextFileWriter& file) const {
    std::string section = fmt::format("{}\n\n", SECTION_HEAD);
    for (const CText& text : Texts())
        section += TextLine(text);
    file.Write(section);
}

// The layer number in the file is an index into layer_map, whose entry is the layer the text gets.
// Texts are added line by line, so those read before an exception stay in the list.
void CTextList::LoadTextsSection(TextFileReader& file, const std::array<int, 32>& layer_map,
                                 Prompter& prompter) {
    if (!FindSection(file)) {
        // A file without the section is reported but is no error: the list stays as it was, and
        // the reader has reached the end of the file.
        prompter.Message(QT_TRANSLATE_NOOP("Prompter", "Unable to find [texts] section in file"));
        return;
    }
    for (;;) {
        const auto line = file.ReadLine();
        if (!line)
            throw CorvaneError("unexpected EOF in project file");
        if (trim(*line) == SECTION_END)
            return;
        // The key must stand at the very start of the line, which is not trimmed here. Other
        // lines, such as the blank ones between texts, are passed over.
        if (!line->starts_with(TEXT_KEY))
            continue;
        const KeyLine parsed = parse_key_line(*line);
        const std::vector<std::string>& p = parsed.params;
        if (p.size() < REQUIRED_VALUES) {
            throw CorvaneError(
                fmt::format("Text line with fewer than {} values in [texts] section:\n{}\n",
                            REQUIRED_VALUES, shown_line(*line)));
        }
        // Checked before it is used as an index: 0 to 31 pass, 32 throws.
        const int layer = my_atoi(p[F_LAYER]);
        if (layer < 0 || layer >= static_cast<int>(layer_map.size())) {
            throw CorvaneError(fmt::format("Text layer {} out of range in [texts] section:\n{}\n",
                                           layer, shown_line(*line)));
        }
        // A line with eight values has no F_NEG, so the size test keeps p[8] from being read and
        // the text is not negative.
        const bool negative = p.size() > F_NEG && my_atoi(p[F_NEG]) != 0;
        const Point at{my_atoi(p[F_X]), my_atoi(p[F_Y])};
        const int angle = my_atoi(p[F_ANGLE]);
        const bool mirror = my_atoi(p[F_MIRROR]) != 0;
        const Length size = my_atoi(p[F_SIZE]);
        const Length width = my_atoi(p[F_WIDTH]);
        // The check needs the font, so it is left out when the list has none. It comes before
        // AddText, so a text that fails it never enters the list.
        if (m_smfontutil &&
            !text_fits_at(*m_smfontutil, p[F_STR], size, width, angle, mirror, at)) {
            throw CorvaneError(fmt::format(
                "Text reaching beyond the range of coordinates in [texts] section:\n{}\n",
                shown_line(*line)));
        }
        AddText(at.x, at.y, angle, mirror, negative, layer_map[static_cast<std::size_t>(layer)],
                size, width, p[F_STR], true);
    }
}
