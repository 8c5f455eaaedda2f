#include "outputs/ivex/IvexConverter.h"

#include "outputs/ivex/IvexPadStacks.h"
#include "outputs/ivex/IvexPart.h"

#include "foundation/text/KeyLine.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>

namespace {

enum class ParseState : int { Outside = 0, PadStack = 1, Part = 2 };

/// Whether the conversion goes on after a line.
enum class Next { Continue, Abort };

/// What a UNITS line may name: nm per file unit, and the footprint's units.
struct UnitWord {
    std::string_view word;
    double factor;
    Units units;
};
constexpr std::array<UnitWord, 4> UNIT_WORDS{{
    {"MIL", NM_PER_MIL, MIL},
    {"MM", NM_PER_MM, MM},
    {"NM", 1, NM},
    {"MICRON", 1000, MM},
}};

/// Comment lines that carry a field of the next footprint: the opening text, and whether it
/// sets the source (else the description).
struct CommentField {
    std::string_view opening;
    bool source;
};
constexpr std::array<CommentField, 3> COMMENT_FIELDS{{
    {"// SOURCE", true},
    {"// DATA SOURCE :", true},
    {"// MANUFACTURE :", false},
}};

struct MountingWord {
    std::string_view word;
    MountingShape shape;
};
constexpr std::array<MountingWord, 3> MOUNTING_WORDS{{
    {"EMPTY", MountingShape::EMPTY},
    {"ROUND", MountingShape::ROUND},
    {"SQUARE", MountingShape::SQUARE},
}};

/// The line in upper case, as the format is read: ASCII and the ISO 8859-1 letters (the only
/// characters a library file can hold), which stay within ISO 8859-1.
std::string UpperCase(std::string_view utf8) {
    std::string upper(utf8);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        char& c = upper[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < upper.size()) {
            // U+00E0 to U+00FE are C3 A0 to C3 BE; all but U+00F7 (division sign) are small
            // letters whose capitals lie 0x20 lower.
            auto& next = reinterpret_cast<unsigned char&>(upper[++i]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                next = static_cast<unsigned char>(next - 0x20);
        }
    }
    return upper;
}

/// The text without its double quotes, trimmed.
std::string Unquoted(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if (c != '"')
            kept += c;
    return std::string(trim(kept));
}

class IvexReader {
public:
    IvexReader(TextFileWriter& output, Log& log, Prompter& prompter)
        : m_output(output), m_log(log), m_prompter(prompter) {}

    IvexConversion Run(TextFileReader& input);

private:
    using Handler = Next (IvexReader::*)(const KeyLine&);
    /// A line of a part: its key, its first parameter where that picks the meaning (empty
    /// when any will do), and what it does.
    struct PartRule {
        std::string_view key;
        std::string_view word;
        Handler handler;
    };
    static const std::array<PartRule, 12> PART_RULES;

    Next OnLine(const std::string& line);
    void BeginPart();
    /// The part being read has no END: it is told and left out.
    void DropUnended();
    bool OnCommentField(std::string_view line);
    void OnUnits(const KeyLine& line);
    Next OnOutside(const KeyLine& line);
    Next OnPadStack(const KeyLine& line);
    Next OnPart(const KeyLine& line);

    Next OnName(const KeyLine& line);
    Next OnOutlineBox(const KeyLine& line);
    Next OnOutlineLine(const KeyLine& line);
    Next OnOutlineArc(const KeyLine& line);
    Next OnOutlineCircle(const KeyLine& line);
    Next OnMounting(const KeyLine& line);
    Next OnText(const KeyLine& line);
    Next OnPadDef(const KeyLine& line);
    Next OnPadStep(const KeyLine& line);
    Next OnGrip(const KeyLine& line);
    Next OnAdhesiveDot(const KeyLine& line);
    Next OnEnd(const KeyLine& line);

    /// A pin at the current pad position with the current stack and angle.
    Next AddPin(const std::string& pin_name);

    /// A length in nm: the number times the unit factor, truncated.
    Length LengthOf(std::string_view text) const;
    Length Len(const KeyLine& line, std::size_t index) const { return LengthOf(line.param(index)); }
    /// Parameters `index` and `index` + 1 as a point, the y axis turned upward.
    Point Position(const KeyLine& line, std::size_t index) const;
    /// Parameter `index` in whole degrees.
    static int Angle(const KeyLine& line, std::size_t index);

    /// Logs "Line:N," followed by the text.
    void Report(std::string_view text);

    TextFileWriter& m_output;
    Log& m_log;
    Prompter& m_prompter;
    IvexConversion m_result;

    int m_line = 0;
    ParseState m_state = ParseState::Outside;
    double m_factor = NM_PER_MIL;
    Units m_units = MIL;

    IvexPadStacks m_stacks;
    /// The stack whose entries are being read.
    pad_stack_def* m_defining = nullptr;
    /// The stack of the last PAD DEF, which the pins of PAD STEP lines take; it may have lost
    /// its name to a later stack since.
    const pad_stack_def* m_stack = nullptr;
    /// The pad position in the file's own axes (y down), nm, and the pad angle.
    std::int64_t m_pad_x = 0;
    std::int64_t m_pad_y = 0;
    int m_pad_angle = 0;

    IvexPart m_part;
    /// The part being read has a NAME line of its own.
    bool m_part_named = false;
};

const std::array<IvexReader::PartRule, 12> IvexReader::PART_RULES{{
    {"NAME", "", &IvexReader::OnName},
    {"OUTLINE", "BOX", &IvexReader::OnOutlineBox},
    {"OUTLINE", "LINE", &IvexReader::OnOutlineLine},
    {"OUTLINE", "ARC", &IvexReader::OnOutlineArc},
    {"OUTLINE", "CIRCLE", &IvexReader::OnOutlineCircle},
    {"MOUNTING", "", &IvexReader::OnMounting},
    {"TEXT", "", &IvexReader::OnText},
    {"PAD", "DEF", &IvexReader::OnPadDef},
    {"PAD", "STEP", &IvexReader::OnPadStep},
    {"GRIP", "", &IvexReader::OnGrip},
    {"ADHESIVE", "DOT", &IvexReader::OnAdhesiveDot},
    {"END", "", &IvexReader::OnEnd},
}};

IvexConversion IvexReader::Run(TextFileReader& input) {
    while (const std::optional<std::string> text = input.ReadLine()) {
        ++m_line;
        Next next = Next::Continue;
        try {
            next = OnLine(UpperCase(trim(*text)));
        } catch (const CorvaneError& error) {
            // A number that cannot be read, or a part that reaches too far.
            Report(fmt::format(" {}, abort conversion\r\n", error.what()));
            m_result.number_unreadable = true;
            next = Next::Abort;
        }
        if (next == Next::Abort) {
            m_result.aborted = true;
            break;
        }
    }
    if (!m_result.aborted && m_state == ParseState::Part)
        DropUnended();
    return m_result;
}

void IvexReader::DropUnended() {
    // A part's name carries over from the one before until it sets its own.
    Report(fmt::format("    part \"{}\" has no END, part dropped\r\n",
                       m_part_named ? m_part.Name() : ""));
    ++m_result.parts_dropped;
}

Next IvexReader::OnLine(const std::string& line) {
    if (OnCommentField(line))
        return Next::Continue;
    const KeyLine key_line = parse_key_line(line);
    if (key_line.result <= KEY_LINE_EMPTY)
        return Next::Continue;
    if (key_line.key == "UNITS") {
        OnUnits(key_line);
        return Next::Continue;
    }
    switch (m_state) {
    case ParseState::Outside:
        return OnOutside(key_line);
    case ParseState::PadStack:
        return OnPadStack(key_line);
    case ParseState::Part:
        return OnPart(key_line);
    }
    return Next::Continue;
}

bool IvexReader::OnCommentField(std::string_view line) {
    for (const CommentField& field : COMMENT_FIELDS) {
        if (!line.starts_with(field.opening))
            continue;
        std::string value = Unquoted(line.substr(field.opening.size()));
        if (!value.empty()) {
            if (field.source)
                m_part.SetSource(std::move(value));
            else
                m_part.SetDescription(std::move(value));
        }
        return true;
    }
    return false;
}

void IvexReader::OnUnits(const KeyLine& line) {
    for (const UnitWord& unit : UNIT_WORDS)
        if (line.param(0) == unit.word) {
            m_factor = unit.factor;
            m_units = unit.units;
        }
}

Next IvexReader::OnOutside(const KeyLine& line) {
    if (line.key == "PAD" && line.param(0) == "STACK") {
        m_defining = &m_stacks.Define(line.param(1), Len(line, 2));
        m_state = ParseState::PadStack;
    } else if (line.key == "BEGIN") {
        BeginPart();
    }
    return Next::Continue;
}

void IvexReader::BeginPart() {
    m_part.Begin(m_units);
    m_part_named = false;
    ++m_result.parts_found;
    m_state = ParseState::Part;
}

Next IvexReader::OnPadStack(const KeyLine& line) {
    if (line.key == "}") {
        m_state = ParseState::Outside;
    } else if (line.key == "OVAL" || line.key == "RECT") {
        pad_stack_entry entry;
        entry.keyword = line.key;
        entry.number = my_atof(line.param(0));
        entry.w = Len(line, 1);
        entry.h = Len(line, 2);
        entry.dx = Len(line, 3);
        entry.dy = Len(line, 4);
        entry.shape = ivex_entry_shape(entry.keyword, entry.w, entry.h);
        entry.layers = ivex_layer_flags(line.param(5) + line.param(6) + line.param(7));
        m_defining->entries.push_back(std::move(entry));
    }
    return Next::Continue;
}

Next IvexReader::OnPart(const KeyLine& line) {
    // The part before lacks its END: it is dropped rather than merged into this one.
    if (line.key == "BEGIN") {
        DropUnended();
        BeginPart();
        return Next::Continue;
    }
    for (const PartRule& rule : PART_RULES)
        if (line.key == rule.key && (rule.word.empty() || line.param(0) == rule.word))
            return (this->*rule.handler)(line);
    return Next::Continue;
}

Next IvexReader::OnName(const KeyLine& line) {
    m_part.SetName(line.param(0));
    m_part_named = true;
    Report(fmt::format("  start converting part \"{}\" \r\n", line.param(0)));
    return Next::Continue;
}

Next IvexReader::OnOutlineBox(const KeyLine& line) {
    m_part.AddBox(Position(line, 1), Position(line, 3));
    return Next::Continue;
}

Next IvexReader::OnOutlineLine(const KeyLine& line) {
    m_part.AddLine(Position(line, 1), Position(line, 3));
    return Next::Continue;
}

Next IvexReader::OnOutlineArc(const KeyLine& line) {
    m_part.AddArc(Position(line, 1), Len(line, 3), my_atoi(line.param(4)));
    return Next::Continue;
}

Next IvexReader::OnOutlineCircle(const KeyLine& line) {
    m_part.AddCircle(Position(line, 1), Len(line, 3));
    return Next::Continue;
}

Next IvexReader::OnMounting(const KeyLine& line) {
    for (const MountingWord& word : MOUNTING_WORDS) {
        if (line.param(0) != word.word)
            continue;
        const Point at = Position(line, 1);
        m_part.AddMountingHole({word.shape, at.x, at.y, Len(line, 3), Len(line, 4)});
        return Next::Continue;
    }
    Report(
        fmt::format("    unknown mounting hole shape\"{}\", abort conversion\r\n", line.param(0)));
    return Next::Abort;
}

Next IvexReader::OnText(const KeyLine& line) {
    const Point at = Position(line, 0);
    m_part.AddText({at.x, at.y, Angle(line, 2), Len(line, 4), Len(line, 6), line.param(7)});
    return Next::Continue;
}

Next IvexReader::OnPadDef(const KeyLine& line) {
    m_pad_x = Len(line, 1);
    m_pad_y = Len(line, 2);
    m_pad_angle = Angle(line, 3);
    const pad_stack_def* stack = m_stacks.Find(line.param(4));
    if (!stack) {
        Report(
            fmt::format("    undefined pad stack name\"{}\", abort conversion\r\n", line.param(4)));
        return Next::Abort;
    }
    m_stack = stack;
    return AddPin(line.param(5));
}

Next IvexReader::OnPadStep(const KeyLine& line) {
    // "X+25": the axis, the sense and the distance.
    const std::string& step = line.param(1);
    const bool known = step.size() >= 2 && (step[0] == 'X' || step[0] == 'Y') &&
                       (step[1] == '+' || step[1] == '-');
    if (!known) {
        Report(fmt::format("    unknown pad step \"{}\", line skipped\r\n", step));
        return Next::Continue;
    }
    std::int64_t& axis = step[0] == 'X' ? m_pad_x : m_pad_y;
    const Length distance = LengthOf(std::string_view(step).substr(2));
    axis = ivex_fit_length(axis + (step[1] == '+' ? distance : -distance));
    return AddPin(line.param(2));
}

Next IvexReader::AddPin(const std::string& pin_name) {
    if (!m_stack) {
        // A step before any PAD DEF.
        Report("    undefined pad stack name\"\", abort conversion\r\n");
        return Next::Abort;
    }
    if (pin_name.empty()) {
        Report(fmt::format("    illegal pin \"{}\", abort conversion\r\n", pin_name));
        // Only this part is dropped; the conversion goes on with the next one.
        m_state = ParseState::Outside;
        ++m_result.parts_dropped;
        return Next::Continue;
    }
    padstack pin = ivex_pin_pads(*m_stack);
    pin.name = pin_name;
    pin.x = static_cast<Length>(m_pad_x);
    pin.y = static_cast<Length>(-m_pad_y);
    pin.angle = m_pad_angle;
    m_part.AddPin(std::move(pin));
    return Next::Continue;
}

Next IvexReader::OnGrip(const KeyLine& line) {
    m_part.SetGrip(Position(line, 0));
    return Next::Continue;
}

Next IvexReader::OnAdhesiveDot(const KeyLine& line) {
    m_part.AddAdhesiveDot(Position(line, 1), Len(line, 3));
    return Next::Continue;
}

Next IvexReader::OnEnd(const KeyLine&) {
    m_state = ParseState::Outside;
    const CShape& shape = m_part.Finish();
    if (shape.WriteFootprint(m_output, m_prompter) == FootprintWriteResult::Ok) {
        ++m_result.parts_written;
    } else {
        Report(fmt::format("    unable to write part \"{}\", part skipped\r\n", shape.name));
        ++m_result.parts_dropped;
    }
    m_part.Written();
    return Next::Continue;
}

Length IvexReader::LengthOf(std::string_view text) const {
    const double nm = std::trunc(my_atof(text) * m_factor);
    if (!(std::abs(nm) <= static_cast<double>(IVEX_COORDINATE_LIMIT)))
        throw CorvaneError(fmt::format("length \"{}\" lies beyond 1 m", text));
    return static_cast<Length>(nm);
}

Point IvexReader::Position(const KeyLine& line, std::size_t index) const {
    return {Len(line, index), static_cast<Length>(-Len(line, index + 1))};
}

int IvexReader::Angle(const KeyLine& line, std::size_t index) {
    // my_atof keeps its result within a Length.
    return static_cast<int>(std::trunc(my_atof(line.param(index))));
}

void IvexReader::Report(std::string_view text) {
    m_log.AddLine(fmt::format("Line:{},{}", m_line, text));
}

} // namespace

IvexConversion ConvertIvexLibrary(TextFileReader& input, TextFileWriter& output, Log& log,
                                  Prompter& prompter) {
    return IvexReader(output, log, prompter).Run(input);
}
