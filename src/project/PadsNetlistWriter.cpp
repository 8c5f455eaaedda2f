// Writing a PADS-PCB netlist: the header, the part lines, the nets with eight pins to a line
// (each pin followed by one blank), and the closing keyword. The format has no quoting, so a
// name that the reader would split, cut or take for something else is left out of the file,
// each with a line in the log: an export never changes a name behind the user's back.

#include "project/PadsNetlist.h"

#include "foundation/text/Trim.h"
#include "model/footprints/CutText.h"
#include "model/footprints/Shape.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <optional>

namespace {

/// Pins of a net on one line of the file.
constexpr std::size_t PINS_PER_LINE = 8;
/// The reader refuses a pin identifier shorter than this ("R.1").
constexpr std::size_t PIN_ID_MIN = 4;

/// Characters that the reader takes for a separator in some field, named for the log.
struct CharacterName {
    char c;
    std::string_view name;
};
constexpr std::array<CharacterName, 8> CHARACTER_NAMES{{
    {' ', "a blank"},
    {'\t', "a tab"},
    {',', "a comma"},
    {'"', "a double quote"},
    {'\r', "a line break"},
    {'\n', "a line break"},
    {'.', "a '.'"},
    {'@', "an '@'"},
}};

std::string_view NameOf(char c) {
    for (const CharacterName& entry : CHARACTER_NAMES)
        if (entry.c == c)
            return entry.name;
    return "a separator";
}

/// What the reader allows in one kind of field.
struct FieldRule {
    std::string_view refused;  ///< characters it would split at or refuse
    std::size_t max;           ///< longer texts are cut
    bool may_be_empty = false; ///< an empty field reads back as empty
    bool starts_line = false;  ///< the field begins a line, where keywords and '/' count
};
/// A reference begins part lines and pin lines, and ends at the first '.' of a pin.
constexpr FieldRule REF_DES_RULE{" \t,\"\r\n.", NETLIST_REF_DES_MAX, false, true};
/// A net name ends at its first blank.
constexpr FieldRule NET_NAME_RULE{" \t\"\r\n", NETLIST_NET_NAME_MAX};
/// A pin name runs to the next separator of the pin line.
constexpr FieldRule PIN_NAME_RULE{" \t,\"\r\n", NETLIST_PIN_NAME_MAX};
/// The package field runs to the end of the line; the reader trims it and splits it at its
/// first '@' (NetlistPackageField writes a name holding one so that it reads back).
constexpr FieldRule PACKAGE_RULE{"\"\r\n", NETLIST_PACKAGE_MAX, true};
/// The value is the text before that first '@'; the reader keeps it at any length.
constexpr FieldRule VALUE_RULE{"\"\r\n@", std::numeric_limits<std::size_t>::max(), true};

/// Why the reader would not read `text` back as it stands in a field of the rule, or nothing.
std::optional<std::string> FieldProblem(std::string_view text, const FieldRule& rule) {
    if (text.empty())
        return rule.may_be_empty ? std::nullopt : std::optional<std::string>("is empty");
    if (const std::size_t at = text.find_first_of(rule.refused); at != std::string_view::npos)
        return fmt::format("holds {}", NameOf(text[at]));
    if (trim(text).size() != text.size())
        return "begins or ends with white space";
    if (cut_to_characters(text, rule.max).size() < text.size())
        return fmt::format("is longer than {} characters", rule.max);
    if (rule.starts_line && (text.starts_with('/') || StartsWithNetlistKeyword(text)))
        return "begins like a comment or a keyword";
    return std::nullopt;
}

/// The part's line, or none when the part cannot be written; every problem is logged.
std::optional<std::string> PartLine(const part_info& part, int flags, Log& log) {
    if (const auto problem = FieldProblem(part.ref_des, REF_DES_RULE)) {
        log.AddLine(fmt::format("  Part \"{}\" not exported: its reference {}\r\n", part.ref_des,
                                *problem));
        return std::nullopt;
    }
    const std::string& name = part.shape ? part.shape->name : part.package;
    if (const auto problem = FieldProblem(name, PACKAGE_RULE)) {
        log.AddLine(fmt::format("  Part \"{}\" not exported: its footprint \"{}\" {}\r\n",
                                part.ref_des, name, *problem));
        return std::nullopt;
    }
    int part_flags = flags;
    if ((flags & EXPORT_VALUES) && !part.value.empty()) {
        if (const auto problem = FieldProblem(part.value, VALUE_RULE)) {
            log.AddLine(fmt::format("  Part \"{}\" written without its value: \"{}\" {}\r\n",
                                    part.ref_des, part.value, *problem));
            part_flags &= ~EXPORT_VALUES;
        }
    }
    return fmt::format("{} {}\n", part.ref_des, NetlistPackageField(part, part_flags));
}

/// Why the pin cannot be written, or nothing.
std::optional<std::string> PinProblem(const NetInfoPin& pin) {
    if (const auto problem = FieldProblem(pin.ref_des, REF_DES_RULE))
        return fmt::format("its reference {}", *problem);
    if (const auto problem = FieldProblem(pin.pin_name, PIN_NAME_RULE))
        return fmt::format("its pin name {}", *problem);
    if (pin.ref_des.size() + 1 + pin.pin_name.size() < PIN_ID_MIN)
        return fmt::format("the format needs at least {} characters for a pin", PIN_ID_MIN);
    return std::nullopt;
}

void WriteNet(TextFileWriter& file, const net_info& net, Log& log) {
    if (const auto problem = FieldProblem(net.name, NET_NAME_RULE)) {
        log.AddLine(fmt::format("  Net \"{}\" not exported: its name {}\r\n", net.name, *problem));
        return;
    }
    file.Write(fmt::format("*SIGNAL* {}\n", net.name));
    std::string line;
    std::size_t on_line = 0;
    for (const NetInfoPin& pin : net.pins) {
        if (const auto problem = PinProblem(pin)) {
            log.AddLine(fmt::format("  Net \"{}\" pin \"{}.{}\" not exported: {}\r\n", net.name,
                                    pin.ref_des, pin.pin_name, *problem));
            continue;
        }
        line += fmt::format("{}.{} ", pin.ref_des, pin.pin_name);
        if (++on_line == PINS_PER_LINE) {
            file.Write(line + "\n");
            line.clear();
            on_line = 0;
        }
    }
    if (on_line > 0)
        file.Write(line + "\n");
}

} // namespace

std::string NetlistPackageField(const part_info& part, int flags) {
    const std::string& name = part.shape ? part.shape->name : part.package;
    if ((flags & EXPORT_VALUES) && !part.value.empty())
        return fmt::format("{}@{}", part.value, name);
    // The reader splits the field at its first '@': an empty value before it keeps the name.
    if (name.find('@') != std::string::npos)
        return fmt::format("@{}", name);
    return name;
}

void WritePadsPcbNetlist(TextFileWriter& file, int flags, const std::vector<part_info>& parts,
                         const std::vector<net_info>& nets, Log& log) {
    file.Write("*PADS-PCB*\n");
    if (flags & EXPORT_PARTS) {
        file.Write("*PART*\n");
        for (const part_info& part : parts)
            if (const std::optional<std::string> line = PartLine(part, flags, log))
                file.Write(*line);
    }
    if (flags & EXPORT_NETS) {
        file.Write("\n*NET*\n");
        for (const net_info& net : nets)
            WriteNet(file, net, log);
    }
    file.Write("*END*\n");
}
