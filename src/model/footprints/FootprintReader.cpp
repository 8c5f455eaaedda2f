// Reading one block of the footprint text format: from an open file (a project's footprint
// section, or a library that the caller walks) or from a library file at a known offset.

#include "model/footprints/CutText.h"
#include "model/footprints/Shape.h"

#include "foundation/text/KeyLine.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "model/texts/TextList.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace {

/// Text that cannot be a footprint: a pad line without its pin, too many pins, a pad shape
/// that does not exist, a bad "str".
struct BadText {
    // Holds only a view, so the reason must outlive the throw. The throw sites here pass string
    // literals, which do.
    std::string_view reason;
};

/// A line of the block that cannot be read, and why.
struct BadLine {
    // Owns copies of both texts, because it leaves ReadBody, where the line that was split goes
    // out of scope. It is not derived from std::exception, so a handler has to name it; Read does.
    std::string line;
    std::string reason;
};

/// A mask or paste shape above this reads as "follow the copper pad".
constexpr int LAST_MASK_SHAPE = 49;

/// The copper pad shapes a file may name.
constexpr int LAST_COPPER_SHAPE = static_cast<int>(PadShape::OCTAGON);

// Reads one block and is then done with: Read does not reset the declared pin count or the two
// "read" flags, so a second block needs a new object. The shape, file and prompter are held by
// reference and must outlive it.
class BlockReader {
public:
    BlockReader(CShape& shape, TextFileReader& file, Prompter& prompter)
        : m_shape(shape), m_file(file), m_prompter(prompter) {}

    FootprintRead Read(std::string_view wanted_name);

private:
    /// What a line of the body does to the block.
    enum class Next { Continue, End };
    using Handler = Next (BlockReader::*)(const KeyLineView&);
    // A line reaches its handler only with at least min_params parameters. Handlers therefore
    // index that many without checking, and must test the count themselves for optional ones
    // beyond it.
    struct KeyRule {
        std::string_view key;
        std::size_t min_params;
        Handler handler;
    };
    // The size is part of the type. When a key is added, raise it here and at the definition; if
    // the count were larger than the table, the spare entries would have an empty key and a null
    // handler.
    static const std::array<KeyRule, 25> RULES;

    /// Why the first line does not open the wanted footprint, or nullopt when it does.
    std::optional<FootprintReadResult> ReadName(std::string_view wanted_name);
    void ReadBody();
    void Finish();

    /// A length beyond the range of coordinates is refused: read as 0, a pad of it would
    /// vanish.
    Length Len(const KeyLineView& line, std::size_t i) const {
        // Converts with the units in force at this line, so a "units" line affects only the
        // lengths after it.
        const std::optional<Length> nm = text_to_length_in_range(line.param(i), m_shape.units);
        if (!nm)
            throw BadText{"a length beyond the range of coordinates"};
        return *nm;
    }
    static int Int(const KeyLineView& line, std::size_t i) { return my_atoi(line.param(i)); }
    padstack& LastPin();
    CPolyLine& LastOutline();
    pad ReadPad(const KeyLineView& line, std::size_t with_radius,
                std::size_t with_connection) const;
    /// A copper pad: of a shape from none to octagon.
    pad ReadCopperPad(const KeyLineView& line) const;

    Next OnFreeText(const KeyLineView& line);
    Next OnUnits(const KeyLineView& line);
    Next OnSelRect(const KeyLineView& line);
    Next OnRefText(const KeyLineView& line);
    Next OnValueText(const KeyLineView& line);
    Next OnCentroid(const KeyLineView& line);
    Next OnAdhesive(const KeyLineView& line);
    Next OnText(const KeyLineView& line);
    Next OnOutline(const KeyLineView& line);
    Next OnNextCorner(const KeyLineView& line);
    Next OnClose(const KeyLineView& line);
    Next OnPinCount(const KeyLineView& line);
    Next OnPin(const KeyLineView& line);
    Next OnCopperPad(const KeyLineView& line);
    Next OnOpening(const KeyLineView& line);
    Next OnInnerPad(const KeyLineView& line);
    Next OnDescriptionString(const KeyLineView& line);
    Next OnEnd(const KeyLineView&) { return Next::End; }

    CShape& m_shape;
    TextFileReader& m_file;
    Prompter& m_prompter;
    std::string m_first_name; ///< as the first line gives it, before any cut
    KeyLineView m_line;       ///< the line last split, its vector reused from line to line
    // Empty until an "n_pins" line is read; while it is empty, the number of pins is not limited.
    std::optional<int> m_declared_pins;
    // Tells Finish whether the file gave a centroid or one has to be worked out; the flag below
    // does the same for the value text.
    bool m_centroid_read = false;
    bool m_value_text_read = false;
};

// Keys are looked up by exact, case-sensitive match. Several keys may share a handler, which then
// looks at the key again to pick its target, so a key added to such a handler needs a branch there
// too.
const std::array<BlockReader::KeyRule, 25> BlockReader::RULES{{
    {"end", 0, &BlockReader::OnEnd},
    {"str", 1, &BlockReader::OnDescriptionString},
    {"author", 1, &BlockReader::OnFreeText},
    {"source", 1, &BlockReader::OnFreeText},
    {"description", 1, &BlockReader::OnFreeText},
    {"units", 1, &BlockReader::OnUnits},
    {"sel_rect", 4, &BlockReader::OnSelRect},
    {"ref_text", 5, &BlockReader::OnRefText},
    {"value_text", 5, &BlockReader::OnValueText},
    {"centroid", 3, &BlockReader::OnCentroid},
    {"adhesive", 4, &BlockReader::OnAdhesive},
    {"text", 6, &BlockReader::OnText},
    {"outline_polyline", 3, &BlockReader::OnOutline},
    {"outline_polygon", 3, &BlockReader::OnOutline},
    {"next_corner", 2, &BlockReader::OnNextCorner},
    {"close_polyline", 1, &BlockReader::OnClose},
    {"n_pins", 1, &BlockReader::OnPinCount},
    {"pin", 5, &BlockReader::OnPin},
    {"top_pad", 4, &BlockReader::OnCopperPad},
    {"bottom_pad", 4, &BlockReader::OnCopperPad},
    {"top_mask", 5, &BlockReader::OnOpening},
    {"top_paste", 5, &BlockReader::OnOpening},
    {"bottom_mask", 5, &BlockReader::OnOpening},
    {"bottom_paste", 5, &BlockReader::OnOpening},
    {"inner_pad", 6, &BlockReader::OnInnerPad},
}};

// The shape is cleared before the first line is checked, so its old contents are gone even when
// the footprint is refused. After a bad line it keeps whatever was read up to that point, and
// Finish has not run.
FootprintRead BlockReader::Read(std::string_view wanted_name) {
    m_shape.Clear();
    // Lengths in a block without a "units" line are read as nanometres.
    m_shape.units = NM;
    if (const auto refused = ReadName(wanted_name))
        return {*refused, {}};
    try {
        ReadBody();
    } catch (const BadLine& bad) {
        return {FootprintReadResult::BadText,
                fmt::format("bad line in footprint \"{}\": \"{}\"\r\n{}", m_first_name,
                            shown_line(bad.line), bad.reason)};
    }
    return {};
}

// An empty wanted_name accepts whichever footprint comes first. The line is consumed even when it
// is refused; the file is not moved back.
std::optional<FootprintReadResult> BlockReader::ReadName(std::string_view wanted_name) {
    const auto line = m_file.ReadLineView();
    if (!line)
        return FootprintReadResult::FileError;
    parse_key_line(*line, m_line);
    if (m_line.key != "name" || m_line.params.empty())
        return FootprintReadResult::NotThisFootprint;
    m_first_name = m_line.params[0];
    // Compared before the cut, so a caller asking for a long name must give it in full.
    if (!wanted_name.empty() && m_first_name != wanted_name)
        return FootprintReadResult::NotThisFootprint;
    m_shape.name = cut_to_characters(m_first_name, FOOTPRINT_NAME_MAX);
    if (m_shape.name != m_first_name)
        m_prompter.Message(fmt::format("Footprint name \"{}\" too long\nTruncated to \"{}\"",
                                       m_first_name, m_shape.name));
    return std::nullopt;
}

void BlockReader::ReadBody() {
    for (;;) {
        // Taken before the read, so that Seek can put back a line that belongs to the next block.
        const std::uint64_t start = m_file.Position();
        const auto text = m_file.ReadLineView();
        if (!text)
            break;
        // Splits into the shared m_line, overwriting the previous line; nothing may keep a
        // reference to its parameters across turns of the loop.
        parse_key_line(*text, m_line);
        const KeyLineView& line = m_line;
        if (line.result <= KEY_LINE_EMPTY)
            continue;
        if (line.key == "name" || line.key.starts_with('[')) {
            // The next footprint or section begins: leave its first line to the caller.
            m_file.Seek(start);
            break;
        }
        // A short line is dropped without a message: "pin" with three parameters is skipped, as
        // its rule asks for five. Only a line that reaches its handler can be reported as bad.
        const auto rule = std::ranges::find(RULES, line.key, &KeyRule::key);
        if (rule == RULES.end() || line.params.size() < rule->min_params)
            continue; // keys of no meaning here, and short lines, are skipped
        Next next;
        try {
            next = (this->*(rule->handler))(line);
        } catch (const BadText& bad) {
            throw BadLine{std::string(trim(*text)), std::string(bad.reason)};
        } catch (const CorvaneError& e) {
            throw BadLine{std::string(trim(*text)), e.what()}; // number text that does not read
        }
        if (next == Next::End)
            break;
    }
    // Runs however the loop ended: at "end", after "str", at the next block or at the end of the
    // file. Only an exception bypasses it.
    Finish();
}

// Fills in what the block left out. It has to come after the last line, since the derived values
// depend on everything read before it.
void BlockReader::Finish() {
    // An "outline_polyline" line with no corner after it leaves a single point, which is no
    // outline.
    std::erase_if(m_shape.outlines, [](const CPolyLine& poly) { return poly.CountCorners() == 1; });
    // NM also stands for "no units given" here, so both cases end as MM. This changes only the
    // unit setting; the lengths already read are not converted.
    if (m_shape.units == NM)
        m_shape.units = MM;
    if (!m_centroid_read) {
        const Point c = m_shape.GetDefaultCentroid();
        m_shape.centroid = Centroid{CentroidType::Default, c.x, c.y, 0};
    }
    if (!m_value_text_read) {
        // Two text sizes from the reference text, on the side its angle turns toward.
        const TextPlacement& ref = m_shape.ref_text;
        // Widened before doubling, so a large text size cannot overflow a narrower Length. With
        // size 100 and the reference text at (0, 0), the value text lands at (0, -200) for angle 0
        // and at (-200, 0) for angle 90.
        const std::int64_t gap = 2 * std::int64_t{ref.size};
        std::int64_t x = ref.x, y = ref.y;
        switch (ref.angle) {
        case 0:
            y -= gap;
            break;
        case 90:
            x -= gap;
            break;
        case 180:
            y += gap;
            break;
        default:
            x += gap;
            break;
        }
        m_shape.value_text = TextPlacement{ref.size, static_cast<Length>(x), static_cast<Length>(y),
                                           ref.angle, ref.stroke_width};
    }
}

// Pad, mask and paste lines carry no pin name; they belong to the latest "pin" line, so order in
// the file matters. The reference is good only until the next pin is added or "n_pins" clears the
// list.
padstack& BlockReader::LastPin() {
    if (m_shape.pins.empty())
        throw BadText{"no pin before this pad line"};
    return m_shape.pins.back();
}

// Corner and closing lines likewise apply to the outline opened last.
CPolyLine& BlockReader::LastOutline() {
    if (m_shape.outlines.empty())
        throw BadText{"no outline before this corner"};
    return m_shape.outlines.back();
}

// The last two arguments are the parameter counts from which the radius and the area connection
// are present. The shape number is cast unchecked, so each caller must test its range before using
// the pad.
pad BlockReader::ReadPad(const KeyLineView& line, std::size_t with_radius,
                         std::size_t with_connection) const {
    pad p;
    p.shape = static_cast<PadShape>(Int(line, 0));
    p.width = Len(line, 1);
    p.left_extent = Len(line, 2);
    p.right_extent = Len(line, 3);
    // The radius cannot exceed half the width or the left extent. Width 1000, left extent 300 and
    // a radius of 600 give min(600, 500, 300) = 300.
    if (line.params.size() >= with_radius)
        p.corner_radius = std::min({Len(line, 4), p.width / 2, p.left_extent});
    if (line.params.size() >= with_connection)
        p.area_connection = static_cast<AreaConnection>(Int(line, 5));
    return p;
}

pad BlockReader::ReadCopperPad(const KeyLineView& line) const {
    // Five parameters include the radius, six also the connection. A "top_pad" line may stop at
    // four and keep the pad's initial values for both; "inner_pad" always has six by its rule.
    const pad p = ReadPad(line, 5, 6);
    if (static_cast<int>(p.shape) < 0 || static_cast<int>(p.shape) > LAST_COPPER_SHAPE)
        throw BadText{"no such pad shape"};
    return p;
}

BlockReader::Next BlockReader::OnFreeText(const KeyLineView& line) {
    std::string& target = line.key == "author"   ? m_shape.author
                          : line.key == "source" ? m_shape.source
                                                 : m_shape.description;
    target = line.params[0];
    return Next::Continue;
}

BlockReader::Next BlockReader::OnUnits(const KeyLineView& line) {
    static constexpr std::array<std::pair<std::string_view, Units>, 3> WORDS{
        {{"MIL", MIL}, {"MM", MM}, {"NM", NM}}};
    // An unknown word leaves the units as they were. The words are matched in upper case only.
    for (const auto& [word, units] : WORDS)
        if (line.params[0] == word)
            m_shape.units = units;
    return Next::Continue;
}

// The file order is left, bottom, right, top, so "0 -50 100 50" gives bottom -50 and top 50.
BlockReader::Next BlockReader::OnSelRect(const KeyLineView& line) {
    m_shape.sel_rect = Rect{
        .left = Len(line, 0), .top = Len(line, 3), .right = Len(line, 2), .bottom = Len(line, 1)};
    return Next::Continue;
}

// The order is size, x, y, angle, stroke width. Finish uses this placement as the base for a
// missing value text.
BlockReader::Next BlockReader::OnRefText(const KeyLineView& line) {
    m_shape.ref_text = {Len(line, 0), Len(line, 1), Len(line, 2), Int(line, 3), Len(line, 4)};
    return Next::Continue;
}

BlockReader::Next BlockReader::OnValueText(const KeyLineView& line) {
    m_shape.value_text = {Len(line, 0), Len(line, 1), Len(line, 2), Int(line, 3), Len(line, 4)};
    m_value_text_read = true;
    return Next::Continue;
}

BlockReader::Next BlockReader::OnCentroid(const KeyLineView& line) {
    // The angle is an optional fourth parameter and counts as 0 when absent.
    const int angle = line.params.size() >= 4 ? Int(line, 3) : 0;
    m_shape.centroid =
        Centroid{static_cast<CentroidType>(Int(line, 0)), Len(line, 1), Len(line, 2), angle};
    m_centroid_read = true;
    return Next::Continue;
}

BlockReader::Next BlockReader::OnAdhesive(const KeyLineView& line) {
    m_shape.adhesive_spots.push_back(
        glue{static_cast<GluePosition>(Int(line, 0)), Len(line, 1), Len(line, 2), Len(line, 3)});
    return Next::Continue;
}

// The file order is string, size, x, y, angle, stroke width, then optionally mirror, layer and
// negative. Mirror and layer count only as a pair: with seven parameters the mirror flag is
// ignored and the default layer is used.
BlockReader::Next BlockReader::OnText(const KeyLineView& line) {
    const bool has_layer = line.params.size() >= 8;
    const bool mirror = has_layer && Int(line, 6) != 0;
    const int layer = has_layer ? Int(line, 7) : FOOTPRINT_TEXT_LAYER;
    const bool negative = line.params.size() >= 9 && Int(line, 8) != 0;
    m_shape.texts->AddText(Len(line, 2), Len(line, 3), Int(line, 4), mirror, negative, layer,
                           Len(line, 1), Len(line, 5), std::string(line.params[0]), false);
    return Next::Continue;
}

// Serves both outline keys alike. The line gives the width and the first corner; the other corners
// follow on "next_corner" lines.
BlockReader::Next BlockReader::OnOutline(const KeyLineView& line) {
    CPolyLine& poly = m_shape.outlines.emplace_back();
    poly.BeginPolyline(0, Len(line, 0), 0, Len(line, 1), Len(line, 2), CPolyLine::NO_HATCH);
    return Next::Continue;
}

BlockReader::Next BlockReader::OnNextCorner(const KeyLineView& line) {
    // The style belongs to the side that leads to this corner, not the one that leaves it.
    const int style = line.params.size() >= 3 ? Int(line, 2) : 0;
    LastOutline().AddCorner(Len(line, 0), Len(line, 1), side_style_from_int(style), false);
    return Next::Continue;
}

BlockReader::Next BlockReader::OnClose(const KeyLineView& line) {
    // The closing side runs from the last corner back to the first and has a style of its own.
    LastOutline().CloseContour(side_style_from_int(Int(line, 0)), false);
    return Next::Continue;
}

BlockReader::Next BlockReader::OnPinCount(const KeyLineView& line) {
    m_declared_pins = Int(line, 0);
    // Pins read before this line are dropped, so "n_pins" has to come ahead of the pins it counts.
    m_shape.pins.clear();
    return Next::Continue;
}

BlockReader::Next BlockReader::OnPin(const KeyLineView& line) {
    const std::string_view full_name = line.params[0];
    std::string pin_name = cut_to_characters(full_name, PIN_NAME_MAX);
    if (pin_name != full_name)
        m_prompter.Message(
            fmt::format("Footprint \"{}\": pin name \"{}\" too long\nTruncated to \"{}\"",
                        m_shape.name, full_name, pin_name));
    // Checked before the pin is added: with "n_pins: 2" the third pin line finds two pins and
    // fails. A block with fewer pins than declared is accepted.
    if (m_declared_pins && m_shape.GetNumPins() >= *m_declared_pins)
        throw BadText{"more pins than \"n_pins\" declares"};
    padstack& ps = m_shape.pins.emplace_back();
    ps.name = std::move(pin_name);
    ps.hole = Len(line, 1);
    ps.x = Len(line, 2);
    ps.y = Len(line, 3);
    ps.angle = Int(line, 4);
    return Next::Continue;
}

BlockReader::Next BlockReader::OnCopperPad(const KeyLineView& line) {
    padstack& ps = LastPin();
    (line.key == "top_pad" ? ps.top : ps.bottom) = ReadCopperPad(line);
    return Next::Continue;
}

BlockReader::Next BlockReader::OnOpening(const KeyLineView& line) {
    padstack& ps = LastPin();
    static constexpr std::array<std::pair<std::string_view, pad padstack::*>, 4> OPENINGS{{
        {"top_mask", &padstack::top_mask},
        {"top_paste", &padstack::top_paste},
        {"bottom_mask", &padstack::bottom_mask},
        {"bottom_paste", &padstack::bottom_paste},
    }};
    // SIZE_MAX is a count no line reaches, so a connection is never read for a mask or paste.
    pad p = ReadPad(line, 5, SIZE_MAX);
    if (static_cast<int>(p.shape) < 0)
        throw BadText{"no such pad shape"};
    // Shape 49 is kept as it is, while 50 and above become DEFAULT. Negative numbers were refused
    // just before.
    if (static_cast<int>(p.shape) > LAST_MASK_SHAPE)
        p.shape = PadShape::DEFAULT;
    // The rule table sends exactly these four keys here, so one entry always matches.
    for (const auto& [key, member] : OPENINGS)
        if (line.key == key)
            ps.*member = p;
    return Next::Continue;
}

BlockReader::Next BlockReader::OnInnerPad(const KeyLineView& line) {
    LastPin().inner = ReadCopperPad(line);
    return Next::Continue;
}

BlockReader::Next BlockReader::OnDescriptionString(const KeyLineView& line) {
    // The description builds the whole footprint from one line and is given the name before any
    // cut. The block ends here: lines after "str" are not read, but Finish still runs.
    if (m_shape.MakeFromString(m_first_name, line.params[0]) != DescriptionResult::Built)
        throw BadText{"the description makes no footprint"};
    return Next::End;
}

} // namespace

// Leaves the file at the start of the next "name" or section line when that ended the block, or
// just after the "end" or "str" line, so a caller can go on reading from there.
FootprintRead CShape::MakeFromFile(TextFileReader& file, std::string_view wanted_name,
                                   Prompter& prompter) {
    return BlockReader(*this, file, prompter).Read(wanted_name);
}

// The offset must be where the footprint's "name" line starts; any other line there gives
// NotThisFootprint.
FootprintRead CShape::MakeFromFile(const std::filesystem::path& library, std::uint64_t offset,
                                   std::string_view wanted_name, Prompter& prompter) {
    // Optional so that it can be opened inside the try and used after it; only a failure to open
    // is reported as CannotOpen.
    std::optional<TextFileReader> file;
    try {
        file.emplace(library);
    } catch (const CorvaneError&) {
        return {FootprintReadResult::CannotOpen, {}};
    }
    file->Seek(offset);
    FootprintRead read = MakeFromFile(*file, wanted_name, prompter);
    // Read from a library, the message says where; a project's reader says so itself.
    if (read.result == FootprintReadResult::BadText)
        read.message = WithFilePlace(read.message, library.string(), file->LineNumber());
    return read;
}
