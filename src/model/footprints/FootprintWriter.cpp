// Writing a footprint as one block of the footprint text format.

#include "model/QuotedText.h"
#include "model/footprints/CutText.h"
#include "model/footprints/Shape.h"

#include "foundation/text/NumberText.h"
#include "model/texts/TextList.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <QtGlobal>

#include <fmt/compile.h>
#include <fmt/format.h>

#include <array>

namespace {

/// Mask and paste shapes from here up to PadShape::DEFAULT are no shapes at all.
constexpr int FIRST_BAD_MASK_SHAPE = 7;

/// Lengths in the units the block is written in: MIL as mils, anything else as nanometres.
class LengthText {
public:
    // Millimetres are written as nanometres. The reader turns NM back into MM at the end of a
    // block, so a shape in MM returns as MM.
    explicit LengthText(Units units) : m_units(units == MIL ? MIL : NM) {}
    Units units() const { return m_units; }
    std::string operator()(Length length) const {
        return length_to_text(length, m_units, false, false, UnitSpacing::Joined, 6, true);
    }

private:
    Units m_units;
};

int code(PadShape shape) {
    return static_cast<int>(shape);
}

int code(AreaConnection connection) {
    return static_cast<int>(connection);
}

bool IsBadMaskShape(const pad& p) {
    return code(p.shape) >= FIRST_BAD_MASK_SHAPE && code(p.shape) < code(PadShape::DEFAULT);
}

/// Every text that goes between quotes can be read back.
bool AllQuotable(const CShape& shape) {
    // These are the texts WriteBlock puts between quotes. A new quoted field must be added here as
    // well, or it could be written in a form that does not read back.
    for (const std::string* s : {&shape.name, &shape.author, &shape.source, &shape.description})
        if (!is_quotable(*s))
            return false;
    for (const padstack& ps : shape.pins)
        if (!is_quotable(ps.name))
            return false;
    for (const CText& t : shape.texts->Texts())
        if (!is_quotable(t.m_str))
            return false;
    return true;
}

// Gives the five fields in the order ReadPad takes them: shape, width, left extent, right extent,
// radius. The area connection comes sixth and is left to the callers, since mask and paste lines
// have none.
std::string PadFields(const pad& p, const LengthText& len) {
    return fmt::format(FMT_COMPILE("{} {} {} {} {}"), code(p.shape), len(p.width),
                       len(p.left_extent), len(p.right_extent), len(p.corner_radius));
}

void WriteOutline(TextFileWriter& file, const CPolyLine& poly, const LengthText& len) {
    // An outline without corners has no first point to put on its opening line.
    if (poly.CountCorners() == 0)
        return;
    file.Write(fmt::format(FMT_COMPILE("  outline_polyline: {} {} {}\n"), len(poly.GetLineWidth()),
                           len(poly.GetCornerX(0)), len(poly.GetCornerY(0))));
    // Corner i carries the style of side i - 1, the one leading to it. A closed triangle thus
    // gives two "next_corner" lines with the styles of sides 0 and 1, and "close_polyline" with
    // that of side 2.
    for (int i = 1; i < poly.CountCorners(); ++i)
        file.Write(fmt::format(FMT_COMPILE("    next_corner: {} {} {}\n"), len(poly.GetCornerX(i)),
                               len(poly.GetCornerY(i)),
                               static_cast<int>(poly.GetSideStyle(i - 1))));
    if (poly.IsClosed())
        file.Write(fmt::format(FMT_COMPILE("    close_polyline: {}\n"),
                               static_cast<int>(poly.GetSideStyle(poly.CountCorners() - 1))));
}

// The "pin" line must come first, because the reader attaches the pad lines after it to the latest
// pin.
void WritePin(TextFileWriter& file, const padstack& ps, const LengthText& len, Prompter& prompter) {
    file.Write(fmt::format(FMT_COMPILE("    pin: \"{}\" {} {} {} {}\n"), ps.name, len(ps.hole),
                           len(ps.x), len(ps.y), ps.angle));
    // Only a message: the pin is still written, with the shape number as it stands.
    if (IsBadMaskShape(ps.top_mask) || IsBadMaskShape(ps.top_paste) ||
        IsBadMaskShape(ps.bottom_mask) || IsBadMaskShape(ps.bottom_paste))
        prompter.Message(
            QT_TRANSLATE_NOOP("Prompter", "Error: Trying to write bad pad shape in footprint"));

    const bool has_hole = ps.hole != 0;
    auto copper = [&](std::string_view key, const pad& p) {
        // A pin without a hole may have copper on one side only, so an empty pad is left out. With
        // a hole, both copper lines are written even when the shape is NONE.
        if (!has_hole && p.shape == PadShape::NONE)
            return;
        std::string line = fmt::format(FMT_COMPILE("      {}: {}"), key, PadFields(p, len));
        // The project default is expressed by leaving the sixth field out.
        if (p.area_connection != AreaConnection::ProjectDefault)
            line += fmt::format(FMT_COMPILE(" {}"), code(p.area_connection));
        file.Write(line + "\n");
    };
    auto opening = [&](std::string_view key, const pad& p) {
        // DEFAULT is expressed by the absence of the line; the reader then leaves that pad as a
        // new pin has it.
        if (p.shape != PadShape::DEFAULT)
            file.Write(fmt::format(FMT_COMPILE("      {}: {}\n"), key, PadFields(p, len)));
    };
    copper("top_pad", ps.top);
    opening("top_mask", ps.top_mask);
    opening("top_paste", ps.top_paste);
    // The connection is always written here, unlike for the outer pads: the reader asks for six
    // parameters on "inner_pad" and would skip a line with five.
    if (has_hole)
        file.Write(fmt::format(FMT_COMPILE("      inner_pad: {} {}\n"), PadFields(ps.inner, len),
                               code(ps.inner.area_connection)));
    copper("bottom_pad", ps.bottom);
    opening("bottom_mask", ps.bottom_mask);
    opening("bottom_paste", ps.bottom_paste);
}

// The order of lines matters to the reader. "units" must precede the first length, and "n_pins"
// must precede the pins, because it clears the list.
void WriteBlock(const CShape& shape, TextFileWriter& file, Prompter& prompter) {
    const LengthText len(shape.units);
    // The name is cut to the same limit the reader applies, so reading the block back gives no
    // message about its length.
    file.Write(fmt::format(FMT_COMPILE("name: \"{}\"\n"),
                           cut_to_characters(shape.name, FOOTPRINT_NAME_MAX)));
    const std::array<std::pair<std::string_view, const std::string*>, 3> free_texts{
        {{"author", &shape.author},
         {"source", &shape.source},
         {"description", &shape.description}}};
    // Empty texts get no line.
    for (const auto& [key, value] : free_texts)
        if (!value->empty())
            file.Write(fmt::format(FMT_COMPILE("{}: \"{}\"\n"), key, *value));
    file.Write(len.units() == MIL ? "  units: MIL\n" : "  units: NM\n");

    const Rect& r = shape.sel_rect;
    // Left, bottom, right, top, the order in which the reader picks them apart; it differs from
    // the order of the fields in Rect.
    file.Write(fmt::format(FMT_COMPILE("  sel_rect: {} {} {} {}\n"), len(r.left), len(r.bottom),
                           len(r.right), len(r.top)));
    for (const auto& [key, t] :
         {std::pair{"ref_text", &shape.ref_text}, std::pair{"value_text", &shape.value_text}})
        file.Write(fmt::format(FMT_COMPILE("  {}: {} {} {} {} {}\n"), key, len(t->size), len(t->x),
                               len(t->y), t->angle, len(t->stroke_width)));
    const Centroid& c = shape.centroid;
    // The angle is always written, though the reader can do without it. As the line is always
    // there, reading back takes this centroid and does not work out a new one.
    file.Write(fmt::format(FMT_COMPILE("  centroid: {} {} {} {}\n"), static_cast<int>(c.type),
                           len(c.x), len(c.y), c.angle));
    for (const glue& g : shape.adhesive_spots)
        file.Write(fmt::format(FMT_COMPILE("  adhesive: {} {} {} {}\n"),
                               static_cast<int>(g.position_type), len(g.width), len(g.x),
                               len(g.y)));
    for (const CText& t : shape.texts->Texts())
        file.Write(fmt::format(FMT_COMPILE("  text: \"{}\" {} {} {} {} {} {} {}\n"), t.m_str,
                               len(t.m_font_size), len(t.m_x), len(t.m_y), t.m_angle,
                               len(t.m_stroke_width), t.m_mirror ? 1 : 0, t.m_layer));
    for (const CPolyLine& poly : shape.outlines)
        WriteOutline(file, poly, len);

    // The reader refuses pins beyond this number, so it has to match the pins written below.
    file.Write(fmt::format(FMT_COMPILE("  n_pins: {}\n"), shape.GetNumPins()));
    for (const padstack& ps : shape.pins)
        WritePin(file, ps, len, prompter);
    file.Write("\n");
}

} // namespace

// Texts are checked before the first write, so a footprint refused for its texts adds nothing to
// the file. After an error in the middle of the block, the lines already given to the writer stay
// there, and the caller should not commit them.
FootprintWriteResult CShape::WriteFootprint(TextFileWriter& file, Prompter& prompter) const {
    if (!AllQuotable(*this))
        return FootprintWriteResult::Failed;
    try {
        WriteBlock(*this, file, prompter);
    } catch (const CorvaneError&) {
        return FootprintWriteResult::Failed;
    }
    return FootprintWriteResult::Ok;
}
