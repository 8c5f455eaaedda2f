// Reading a PADS-PCB netlist: a header on one of the first two lines, a "*PART*" section of
// "reference package" lines and a "*NET*" section of "*SIGNAL* name" lines, each followed by
// lines of "reference.pin" identifiers, up to "*END*". Bad lines never stop the read: each is
// logged with its line number and cut or skipped.

#include "project/PadsNetlist.h"

#include "foundation/text/KeyLine.h"
#include "foundation/text/Trim.h"
#include "model/QuotedText.h"
#include "model/footprints/CutText.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetPinRule.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {

constexpr std::array<std::string_view, 2> HEADERS{"*PADS-PCB*", "*PADS2000*"};
constexpr std::string_view PART_KEY = "*PART*";
constexpr std::string_view NET_KEY = "*NET*";
constexpr std::string_view SIGNAL_KEY = "*SIGNAL*";
constexpr std::string_view END_KEY = "*END*";
constexpr std::array<std::string_view, 4> KEYWORDS{PART_KEY, NET_KEY, SIGNAL_KEY, END_KEY};
/// A pin identifier is at least this long: a reference, ".", a pin name.
constexpr std::size_t PIN_ID_MIN = 4;

/// Whether the UTF-8 text holds more than `max` characters.
bool longer_than(std::string_view text, std::size_t max) {
    return cut_to_characters(text, max).size() < text.size();
}

bool is_header(std::string_view line) {
    return std::ranges::any_of(HEADERS, [&](std::string_view h) { return line.starts_with(h); });
}

/// The reader's section: what the next line that is no keyword is.
enum class Section : int {
    None = 0,
    Parts = 1,     ///< part lines
    NoNet = 2,     ///< in the net section, but no net is taking pins
    CurrentNet = 3 ///< pin lines of the current net
};

/// Where the lines of a read that only looks go.
class DiscardedLog : public Log {
public:
    void AddLine(std::string_view) override {}
    void Clear() override {}
};

/// A pin the file named, kept with its line to check it against the parts once all is read.
struct PinSeen {
    int line = 0;
    std::size_t net = 0;
    NetInfoPin pin;
};

class NetlistReader {
public:
    NetlistReader(int flags, std::vector<part_info>* parts, std::vector<net_info>* nets,
                  const NetlistReadContext& context)
        : m_parts((flags & IMPORT_PARTS) ? parts : nullptr),
          m_nets((flags & IMPORT_NETS) ? nets : nullptr), m_context(context) {}

    void Read(TextFileReader& file) {
        while (const std::optional<std::string> text = file.ReadLine()) {
            ++m_line;
            const std::string_view line = trim(*text);
            if (line.starts_with(END_KEY))
                break;
            ReadLine(line);
        }
        CheckPins();
    }

private:
    /// Logs one line; the format's first field is the line number.
    template <typename... Args>
    void Warn(fmt::format_string<int, const Args&...> format, const Args&... args) {
        m_context.log.AddLine(
            fmt::vformat(fmt::string_view(format), fmt::make_format_args(m_line, args...)));
    }

    void ReadLine(std::string_view line) {
        if (is_header(line))
            return;
        if (line.starts_with(PART_KEY))
            m_section = Section::Parts;
        else if (line.starts_with(NET_KEY))
            m_section = Section::NoNet;
        else if (m_section == Section::Parts && m_parts)
            ReadPartLine(line);
        else if (line.starts_with(SIGNAL_KEY) && m_nets)
            ReadSignalLine(line);
        else if (m_section == Section::CurrentNet && m_nets)
            ReadPinLine(line);
    }

    void ReadPartLine(std::string_view line) {
        if (line.empty() || line.starts_with('/'))
            return;
        TokenReader tokens(line);
        std::string ref(tokens.next_token(" \t").value_or(""));
        const std::string field(trim(tokens.next_token("\n\r").value_or("")));
        if (longer_than(ref, NETLIST_REF_DES_MAX)) {
            Warn("  line {}: Reference designator \"{}\" too long, truncated\r\n", ref);
            ref = cut_to_characters(ref, NETLIST_REF_DES_MAX);
        }
        // The project file holds a reference bare, so it may hold no separator either.
        if (ref.find('.') != std::string::npos || !is_bare_word(ref)) {
            Warn("  line {}: Part \"{}\" illegal reference designator, ignored\r\n", ref);
            return;
        }
        if (m_refs.contains(ref)) {
            Warn("  line {}: Part \"{}\" is duplicate, ignored\r\n", ref);
            return;
        }
        const SplitText split = split_at_char(field, '@', false);
        std::string value = split.found ? split.before : std::string();
        std::string package = split.found ? split.after : field;
        // The project file holds both between quotes.
        if (!is_quotable(value) || !is_quotable(package)) {
            Warn("  line {}: Part \"{}\" package \"{}\" illegal, ignored\r\n", ref, field);
            return;
        }
        m_refs.insert(ref);
        // Cut like the names, since the project file could not hold it whole.
        if (longer_than(value, PART_VALUE_MAX)) {
            Warn("  line {}: Part \"{}\" value too long, cut to {} characters\r\n", ref,
                 PART_VALUE_MAX);
            value = cut_to_characters(value, PART_VALUE_MAX);
        }
        if (longer_than(package, NETLIST_PACKAGE_MAX)) {
            Warn("  line {}: Package name \"{}\" too long, truncated\r\n", package);
            package = cut_to_characters(package, NETLIST_PACKAGE_MAX);
        }
        const CShape* shape = m_context.footprint ? m_context.footprint(package) : nullptr;
        if (!shape)
            Warn("  line {}: Part \"{}\" footprint \"{}\" not found\r\n", ref, package);

        part_info& pi = m_parts->emplace_back();
        pi.ref_des = ref;
        pi.ref_size = shape ? shape->ref_text.size : 0;
        pi.ref_width = shape ? shape->ref_text.stroke_width : 0;
        pi.package = std::move(package);
        pi.value = std::move(value);
        pi.shape = shape;
        pi.bOffBoard = true;
    }

    void ReadSignalLine(std::string_view line) {
        m_section = Section::NoNet;
        const std::string_view rest = trim(line.substr(SIGNAL_KEY.size()));
        std::string name(rest.substr(0, std::min(rest.size(), rest.find_first_of(" \t"))));
        if (name.empty())
            return;
        if (longer_than(name, NETLIST_NET_NAME_MAX)) {
            const std::string cut = cut_to_characters(name, NETLIST_NET_NAME_MAX);
            Warn("  line {}: Net name \"{}\" too long, truncated\r\n"
                 "                    truncated to \"{}\"\r\n",
                 name, cut);
            name = cut;
        }
        if (!is_quotable(name)) {
            Warn("  line {}: Net name \"{}\" illegal, ignored\r\n", name);
            return;
        }
        if (!m_net_names.insert(name).second) {
            Warn("  line {}: Net name \"{}\" is duplicate, ignored\r\n", name);
            return;
        }
        net_info& ni = m_nets->emplace_back();
        ni.name = std::move(name);
        ni.modified = true;
        m_net = m_nets->size() - 1;
        m_section = Section::CurrentNet;
    }

    void ReadPinLine(std::string_view line) {
        TokenReader tokens(line);
        while (const std::optional<std::string_view> token = tokens.next_token(" \t\n\r"))
            ReadPin(*token);
    }

    void ReadPin(std::string_view token) {
        const std::size_t dot = token.find('.');
        // The net section holds references and pin names bare: no separator may hide in them.
        if (token.size() < PIN_ID_MIN || dot == std::string_view::npos || dot == 0 ||
            dot + 1 == token.size() || !is_bare_word(token)) {
            Warn("  line {}: Pin identifier \"{}\" illegal, ignored\r\n", token);
            return;
        }
        net_info& net = (*m_nets)[m_net];
        if (!m_pin_ids.emplace(token).second) {
            Warn("  line {}: Net \"{}\" pin \"{}\" is duplicate, ignored\r\n", net.name, token);
            return;
        }
        std::string pin_name(token.substr(dot + 1));
        if (longer_than(pin_name, NETLIST_PIN_NAME_MAX)) {
            Warn("  line {}: Pin name \"{}\" too long, truncated\r\n", pin_name);
            pin_name = cut_to_characters(pin_name, NETLIST_PIN_NAME_MAX);
        }
        net.pins.push_back({std::string(token.substr(0, dot)), std::move(pin_name)});
        m_pins.push_back({m_line, m_net, net.pins.back()});
    }

    /// The footprint of the part a pin names: none when neither the file nor the board has
    /// the part, null when it has no footprint. `file_parts` are the file's parts by name.
    std::optional<const CShape*>
    FindPart(const std::map<std::string_view, const CShape*>& file_parts,
             std::string_view ref) const {
        if (const auto it = file_parts.find(ref); it != file_parts.end())
            return it->second;
        if (m_context.board_part)
            return m_context.board_part(ref);
        return std::nullopt;
    }

    /// Takes out of their nets, each with a line in the log, the pins that the board could
    /// not hold: of a part that neither the file nor the board has, of a part without
    /// footprint, of a pin that the footprint lacks, or too long for the project file.
    void CheckPins() {
        std::map<std::string_view, const CShape*> file_parts;
        if (m_parts)
            for (const part_info& part : *m_parts)
                file_parts.try_emplace(part.ref_des, part.shape);
        std::map<std::size_t, std::set<NetInfoPin>> dropped; // by net
        for (const PinSeen& seen : m_pins) {
            const std::optional<std::string> problem = NetPinProblem(
                seen.pin.ref_des, seen.pin.pin_name, FindPart(file_parts, seen.pin.ref_des));
            if (!problem)
                continue;
            m_context.log.AddLine(fmt::format(
                "  line {}: Net \"{}\" pin \"{}.{}\": {}, ignored\r\n", seen.line,
                (*m_nets)[seen.net].name, seen.pin.ref_des, seen.pin.pin_name, *problem));
            dropped[seen.net].insert(seen.pin);
        }
        for (const auto& [net, pins] : dropped)
            std::erase_if((*m_nets)[net].pins,
                          [&](const NetInfoPin& pin) { return pins.contains(pin); });
    }

    std::vector<part_info>* m_parts;
    std::vector<net_info>* m_nets;
    const NetlistReadContext& m_context;
    int m_line = 0;
    Section m_section = Section::None;
    std::size_t m_net = 0;
    std::set<std::string, std::less<>> m_refs;
    std::set<std::string, std::less<>> m_net_names;
    std::set<std::string, std::less<>> m_pin_ids;
    std::vector<PinSeen> m_pins;
};

} // namespace

bool StartsWithNetlistKeyword(std::string_view line) {
    return is_header(line) || std::ranges::any_of(KEYWORDS, [&](std::string_view key) {
               return line.starts_with(key);
           });
}

bool IsPadsPcbNetlist(TextFileReader& file) {
    const std::uint64_t start = file.Position();
    bool header = false;
    // The header stands on line 1 or 2; the file's end or "*END*" before it leaves none.
    for (int line = 1; line <= 2 && !header; ++line) {
        const std::optional<std::string> text = file.ReadLine();
        if (!text || trim(*text).starts_with(END_KEY))
            break;
        header = is_header(trim(*text));
    }
    file.Seek(start);
    return header;
}

bool NetlistHasRecords(TextFileReader& file, int flags) {
    const std::uint64_t start = file.Position();
    // Read without looking anything up, and without a word in the log.
    DiscardedLog discarded;
    const NetlistReadContext quiet{.footprint = nullptr, .board_part = nullptr, .log = discarded};
    std::vector<part_info> parts;
    std::vector<net_info> nets;
    NetlistReader(flags, &parts, &nets, quiet).Read(file);
    file.Seek(start);
    return !parts.empty() || !nets.empty();
}

NetlistReadResult ReadPadsPcbNetlist(TextFileReader& file, int flags, std::vector<part_info>* parts,
                                     std::vector<net_info>* nets,
                                     const NetlistReadContext& context) {
    if (!IsPadsPcbNetlist(file))
        return NetlistReadResult::NotANetlist;
    NetlistReader(flags, parts, nets, context).Read(file);
    return NetlistReadResult::Read;
}
