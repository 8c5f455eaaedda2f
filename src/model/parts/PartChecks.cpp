// Checks of the placed parts as a whole: the part half of the parts-and-nets report, and the
// warning about header footprints from an outdated library met while a project opens.

#include "model/parts/PartList.h"

#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"

#include "platform/Prompter.h"

#include <QtGlobal>

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

constexpr std::string_view DUPLICATE_HINT = "    ###   To fix this, delete one instance of the "
                                            "part, then save, close and re-open project\r\n";

/// Footprints of 100 mil headers end in this; with OBSOLETE_HEADER_HOLE in their first pin
/// they come from a library whose holes were too small for standard parts.
constexpr std::string_view HEADER_SUFFIX = "HDR-100";
constexpr Length OBSOLETE_HEADER_HOLE = 28 * NM_PER_MIL;

constexpr std::string_view OBSOLETE_HEADER_MESSAGE = QT_TRANSLATE_NOOP(
    "Prompter",
    "WARNING: You are loading footprint(s) for through-hole headers with 100 mil pin spacing "
    "and 28 mil holes.\n\nThese may be from an obsolete version of the library "
    "\"th_header.cvl\" with holes that are too small for standard parts. Please check your "
    "design.");

bool is_obsolete_header(const CShape& shape) {
    return shape.name.ends_with(HEADER_SUFFIX) && !shape.pins.empty() &&
           shape.pins.front().hole == OBSOLETE_HEADER_HOLE;
}

bool net_has_pin(const cnet& net, const cpart& part, std::string_view pin_name) {
    return std::ranges::any_of(
        net.pin, [&](const cpin& p) { return p.part == &part && p.pin_name == pin_name; });
}

/// The error line of a pin whose net disagrees with the net list; none when it agrees.
std::optional<std::string> pin_net_error(const CNetList* nlist, const cpart& part,
                                         std::string_view pin_name, const cnet& pin_net) {
    const cnet* found = nlist ? nlist->FindNet(pin_net.name) : nullptr;
    std::string_view problem;
    if (!found)
        problem = "which doesn't exist in netlist";
    else if (found != &pin_net)
        problem = "which doesn't match netlist";
    else if (!net_has_pin(pin_net, part, pin_name))
        problem = "which doesn't contain this pin";
    else
        return std::nullopt;
    return fmt::format("ERROR: Part \"{}\" pin \"{}\" connected to net \"{}\" {}\r\n", part.ref_des,
                       pin_name, pin_net.name, problem);
}

} // namespace

int CPartList::VerifyParts(std::string& log) const {
    log += "***** Checking Parts *****\r\n";
    int errors = 0;
    int warnings = 0;

    std::set<std::string_view> seen;
    for (const cpart& part : m_parts) {
        if (seen.insert(part.ref_des).second)
            continue;
        log += fmt::format("ERROR: Part \"{}\" duplicated\r\n", part.ref_des);
        log += DUPLICATE_HINT;
        ++errors;
    }

    for (const cpart& part : m_parts) {
        if (!part.shape) {
            log += fmt::format("Warning: Part \"{}\" has no footprint\r\n", part.ref_des);
            ++warnings;
            continue;
        }
        // The pins follow the footprint's; a part read from a damaged file may hold fewer.
        const std::size_t pins = std::min(part.m_arrPartPins.size(), part.shape->pins.size());
        for (std::size_t i = 0; i < pins; ++i) {
            const cnet* net = part.m_arrPartPins[i].net;
            if (!net)
                continue;
            if (auto error = pin_net_error(m_nlist, part, part.shape->pins[i].name, *net)) {
                log += *error;
                ++errors;
            }
        }
    }

    log += fmt::format("***** {} ERROR(S), {} WARNING(S) *****\r\n", errors, warnings);
    return errors;
}

bool CPartList::WarnObsoleteHeaderFootprints(MessageSwitch& warning) const {
    const bool found = std::ranges::any_of(
        m_parts, [](const cpart& part) { return part.shape && is_obsolete_header(*part.shape); });
    if (found)
        m_prompter.AskUnlessSwitchedOff(OBSOLETE_HEADER_MESSAGE, PromptButtons::Ok, warning);
    return found;
}
