/*
 * Decides whether a net may hold a pin and, if not, words the reason. Two overloads gather what is
 * known of the part, one from a footprint pointer and one from the part list, into an optional
 * NetPinPart. Both pass it to the overload that runs the checks, so the rules and their wording
 * stand in one place.
 */
#include "model/nets/NetPinRule.h"

#include "model/QuotedText.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetTypes.h"
#include "model/nets/PartPinLinks.h"

#include <fmt/format.h>

namespace {

/// The number of characters of UTF-8 text.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    // A UTF-8 continuation byte has the form 10xxxxxx, so the mask leaves 0x80 and it adds
    // nothing; a two-byte letter counts once, by its lead byte.
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace

bool PinIdentifierTooLong(std::string_view ref_des, std::string_view pin_name) {
    // The 1 is the full stop: a reference of 35 characters with a pin name of 3 makes 39 and
    // passes, with one of 4 it makes 40 and is too long.
    return characters(ref_des) + 1 + characters(pin_name) > std::size_t{NET_NAME_MAX};
}

std::optional<std::string> NetPinProblem(std::string_view ref_des, std::string_view pin_name,
                                         const std::optional<NetPinPart>& part) {
    // The file splits "REF.PIN" at its first full stop and ends it at a separator.
    if (ref_des.empty() || pin_name.empty() || !is_bare_word(ref_des) || !is_bare_word(pin_name) ||
        ref_des.find('.') != std::string_view::npos)
        return fmt::format("pin identifier \"{}.{}\" illegal", ref_des, pin_name);
    if (!part)
        return fmt::format("part \"{}\" not found", ref_des);
    if (!part->footprint)
        return fmt::format("part \"{}\" has no footprint", ref_des);
    // The footprint name is dereferenced here, so this check has to follow the one for a missing
    // footprint.
    if (!part->has_pin)
        return fmt::format("footprint \"{}\" has no pin \"{}\"", *part->footprint, pin_name);
    if (PinIdentifierTooLong(ref_des, pin_name))
        return fmt::format("\"{}.{}\" is longer than {} characters", ref_des, pin_name,
                           NET_NAME_MAX);
    return std::nullopt;
}

std::optional<std::string> NetPinProblem(std::string_view ref_des, std::string_view pin_name,
                                         std::optional<const CShape*> footprint) {
    std::optional<NetPinPart> part;
    if (footprint) {
        part.emplace();
        // A null pointer leaves the part present but without a footprint, which is reported
        // differently from a part that was not found.
        if (*footprint) {
            part->footprint = (*footprint)->name;
            part->has_pin = (*footprint)->GetPinIndexByName(pin_name).has_value();
        }
    }
    return NetPinProblem(ref_des, pin_name, part);
}

std::optional<std::string> NetPinProblem(const PartPinLinks* parts, std::string_view ref_des,
                                         std::string_view pin_name) {
    std::optional<NetPinPart> part;
    if (const cpart* found = parts ? parts->FindPart(ref_des) : nullptr)
        part = NetPinPart{parts->GetFootprintName(*found),
                          parts->GetPinIndex(*found, pin_name).has_value()};
    return NetPinProblem(ref_des, pin_name, part);
}
