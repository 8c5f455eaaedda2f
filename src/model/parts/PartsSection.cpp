// The "[parts]" section of a project file: a record of lines for each placed part with its
// reference designator, the placement of its reference and value texts, its package, value,
// footprint name and position. The reader finds footprints by name in the footprint cache,
// which the "[footprints]" section has filled before.

#include "model/parts/PartList.h"

#include "foundation/text/KeyLine.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "model/QuotedText.h"
#include "model/RenamedRecord.h"
#include "model/footprints/CutText.h"
#include "model/footprints/Shape.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <QtGlobal>

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr std::string_view SECTION = "[parts]";
constexpr std::string_view NO_SECTION_MESSAGE =
    QT_TRANSLATE_NOOP("Prompter", "Unable to find [parts] section in file");
constexpr std::string_view EOF_MESSAGE = "unexpected EOF in project file";
/// Longest reference designator and package name that files hold, in characters.
constexpr std::size_t REF_DES_MAX = 39;
constexpr std::size_t PACKAGE_MAX = 59;

bool starts_record(std::string_view line) {
    return line.starts_with("part:") || line.starts_with("ref:");
}

bool starts_section(std::string_view line) {
    return line.starts_with('[');
}

/// Every text of the record reads back as it was written. The reference goes bare but is
/// read to the end of its line, so it follows the rule of quoted texts too.
bool is_writable(const cpart& part) {
    return is_quotable(part.ref_des) && is_quotable(part.package) && is_quotable(part.value) &&
           (!part.shape || is_quotable(part.shape->name));
}

/// Size, stroke width, angle, x and y of a part text, then its visible flag.
std::string text_numbers(const PartText& t) {
    return fmt::format(FMT_COMPILE("{} {} {} {} {} {}"), t.size, t.w, normalize_angle(t.angle), t.x,
                       t.y, t.visible ? 1 : 0);
}

/// The same five numbers read from `params` from `first` on; without the visible flag a
/// text is visible when it has a size.
PartText read_text_numbers(const std::vector<std::string_view>& params, std::size_t first) {
    PartText t;
    t.size = my_atoi(params[first]);
    t.w = my_atoi(params[first + 1]);
    t.angle = my_atoi(params[first + 2]);
    t.x = my_atoi(params[first + 3]);
    t.y = my_atoi(params[first + 4]);
    t.visible = params.size() > first + 5 ? my_atoi(params[first + 5]) != 0 : t.size != 0;
    return t;
}

/// One record as read, before a part is made of it.
struct PartRecord {
    std::string ref_des;
    std::string package;
    std::string value;
    const CShape* shape = nullptr; ///< none when the name is not in the cache
    PartText ref;
    PartText value_text;
    Length x = 0;
    Length y = 0;
    int side = 0;
    int angle = 0;
    bool glued = false;
    /// The lines that placed the part and sized its texts, for a refusal to name; they view
    /// the record's text.
    std::string_view ref_line, value_line, pos_line;
};

/// The text after the first `n` characters of the line, trimmed and cut.
std::string line_rest(std::string_view line, std::size_t n) {
    return cut_to_characters(trim(line.substr(std::min(n, line.size()))), REF_DES_MAX);
}

/// Reads one line of a record into `r`; `kl` is the split line, reused from line to line.
void read_record_line(PartRecord& r, std::string_view line, const FootprintCache* cache,
                      KeyLineView& kl) {
    parse_key_line(line, kl);
    const std::size_t n = kl.params.size();
    if (kl.key == "part") {
        r.ref_des = line_rest(line, 5);
    } else if (kl.key == "ref") {
        r.ref_des = line_rest(line, 4);
    } else if (kl.key == "ref_text" && n >= 5) {
        r.ref = read_text_numbers(kl.params, 0);
        r.ref_line = line;
    } else if (kl.key == "value" && n >= 1) {
        if (part_value_too_long(kl.params[0]))
            throw CorvaneError(
                fmt::format("a part value may have at most {} characters", PART_VALUE_MAX));
        r.value = kl.params[0];
        r.value_line = line;
        if (n >= 6)
            r.value_text = read_text_numbers(kl.params, 1);
    } else if (kl.key == "package") {
        r.package = cut_to_characters(n >= 1 ? kl.params[0] : std::string_view(), PACKAGE_MAX);
    } else if (kl.key == "shape" && n >= 1) {
        const std::string name = cut_to_characters(kl.params[0], FOOTPRINT_NAME_MAX);
        const auto found = cache ? cache->find(name) : FootprintCache::const_iterator{};
        r.shape = cache && found != cache->end() ? found->second.get() : nullptr;
    } else if (kl.key == "pos") {
        const bool full = n >= 5;
        r.x = full ? my_atoi(kl.params[0]) : 0;
        r.y = full ? my_atoi(kl.params[1]) : 0;
        r.side = full ? my_atoi(kl.params[2]) : 0;
        r.angle = full ? my_atoi(kl.params[3]) : 0;
        r.glued = full && my_atoi(kl.params[4]) != 0;
        r.pos_line = line;
    }
}

/// Reads the lines of one record; a line that cannot be read is named in the message.
PartRecord read_record(std::string_view text, const FootprintCache* cache) {
    PartRecord r;
    KeyLineView kl;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty())
            continue;
        try {
            read_record_line(r, line, cache, kl);
        } catch (const CorvaneError& e) {
            throw e.Prefixed(
                fmt::format("bad line in [parts] section: \"{}\"\r\n", shown_line(line)));
        }
    }
    return r;
}

/// The next line, valid until the next read.
std::string_view next_line(TextFileReader& file) {
    const std::optional<std::string_view> line = file.ReadLineView();
    if (!line)
        throw CorvaneError(std::string(EOF_MESSAGE));
    return *line;
}

/// The record that starts with `first` into `record`: every line up to the next record or
/// section, which the file is put back to. `first` may view the line last read.
void gather_record(TextFileReader& file, std::string_view first, std::string& record) {
    record.assign(first);
    record += '\n';
    for (;;) {
        const std::uint64_t start = file.Position();
        const std::string_view line = next_line(file);
        const std::string_view trimmed = trim(line);
        if (starts_record(trimmed) || starts_section(trimmed)) {
            file.Seek(start);
            return;
        }
        record += line;
        record += '\n';
    }
}

/// Reads up to and including the section's header; false when the file ends first.
bool find_section(TextFileReader& file) {
    while (const std::optional<std::string_view> line = file.ReadLineView())
        if (trim(*line) == SECTION)
            return true;
    return false;
}

} // namespace

bool CPartList::SavePartsSection(TextFileWriter& file) const {
    try {
        file.Write(fmt::format(FMT_COMPILE("{}\n\n"), SECTION));
        for (const cpart& part : m_parts) {
            if (!is_writable(part))
                return false;
            file.Write(FormatPartRecord(part));
        }
    } catch (const CorvaneError&) {
        // A character that the file's encoding cannot hold.
        return false;
    }
    return true;
}

std::string CPartList::FormatPartRecord(const cpart& part) const {
    std::string out = fmt::format(FMT_COMPILE("part: {}\n"), part.ref_des);
    out += part.shape ? fmt::format(FMT_COMPILE("  ref_text: {}\n"), text_numbers(part.m_ref))
                      : std::string("  ref_text: \n");
    out += fmt::format(FMT_COMPILE("  package: \"{}\"\n"), part.package);
    if (!part.value.empty())
        out += part.shape ? fmt::format(FMT_COMPILE("  value: \"{}\" {}\n"), part.value,
                                        text_numbers(part.m_value))
                          : fmt::format(FMT_COMPILE("  value: \"{}\"\n"), part.value);
    out += part.shape ? fmt::format(FMT_COMPILE("  shape: \"{}\"\n"), part.shape->name)
                      : std::string("  shape: \n");
    out += fmt::format(FMT_COMPILE("  pos: {} {} {} {} {}\n\n"), part.x, part.y, part.side,
                       normalize_angle(part.angle), part.glued ? 1 : 0);
    return out;
}

std::vector<RenamedRecord> CPartList::LoadPartsSection(TextFileReader& file) {
    if (!find_section(file)) {
        m_prompter.Message(NO_SECTION_MESSAGE);
        return {};
    }
    std::vector<std::pair<cpart*, std::uint64_t>> read; // each part with its record's place
    std::string record;                                 // reused from record to record
    for (;;) {
        const std::uint64_t start = file.Position();
        const std::string_view line = next_line(file);
        const std::string_view trimmed = trim(line);
        if (starts_section(trimmed) && trimmed != SECTION) {
            file.Seek(start);
            break;
        }
        if (starts_record(trimmed)) {
            gather_record(file, trimmed, record);
            if (cpart* part = ParsePartRecord(record))
                read.emplace_back(part, start);
        }
    }
    return RenameRepeatedReferences(read);
}

std::vector<RenamedRecord>
CPartList::RenameRepeatedReferences(const std::vector<std::pair<cpart*, std::uint64_t>>& read) {
    // The first part of a reference keeps it, as the nets find it; each later one is kept
    // under a name that no part has.
    std::set<const cpart*> read_parts;
    for (const auto& [part, start] : read)
        read_parts.insert(part);
    std::set<std::string, std::less<>> kept;
    for (const cpart& part : m_parts)
        if (!read_parts.contains(&part))
            kept.insert(part.ref_des);
    std::vector<RenamedRecord> renamed;
    DuplicateRenamer renamer(REF_DES_MAX, [this](std::string_view ref) { return FindPart(ref); });
    for (const auto& [part, start] : read) {
        if (kept.insert(part->ref_des).second)
            continue;
        std::string new_ref = renamer.NewName(part->ref_des);
        renamed.push_back({start, part->ref_des, new_ref});
        RemovePartFromDisplay(*part);
        RenamePart(*part, new_ref);
        kept.insert(std::move(new_ref));
        Redraw(*part);
    }
    return renamed;
}

cpart* CPartList::ParsePartRecord(std::string_view record) {
    // Read first, so that a record with bad text leaves no part behind.
    const PartRecord r = read_record(record, m_footprint_cache);
    const PartReach reach = CheckPartReach(r.shape, {{r.x, r.y}, r.side, r.angle}, r.ref,
                                           r.ref_des, r.value_text, r.value);
    if (reach != PartReach::Fits) {
        const auto [line, what] =
            reach == PartReach::Footprint   ? std::pair(r.pos_line, "the footprint placed there")
            : reach == PartReach::Reference ? std::pair(r.ref_line, "the reference text")
                                            : std::pair(r.value_line, "the value text");
        throw CorvaneError(fmt::format("bad line in [parts] section: \"{}\"\r\n{} of part "
                                       "\"{}\" reaches beyond the range of coordinates",
                                       shown_line(line), what, r.ref_des));
    }
    cpart* part = NewPart(r.ref_des);
    if (!part)
        return nullptr;
    try {
        // The part is drawn once, when every field is set.
        SetPartFields(*part, r.shape, r.ref_des, r.package, r.x, r.y, r.side, r.angle, true,
                      r.glued);
        part->value = r.value;
        part->m_value = r.value_text;
        if (part->shape)
            part->m_ref = r.ref;
        Redraw(*part);
    } catch (...) {
        RemovePart(*part);
        throw;
    }
    return part;
}
