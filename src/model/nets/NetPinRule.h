#pragma once
// Which pins a net of the board may hold: those that the project file reads back. The nets
// section names a pin bare, as "REF.PIN" cut at NET_NAME_MAX characters, and the project
// reader refuses a pin of a part that is not on the board or that the part's footprint lacks.
// Every way into the board's nets asks this before it adds a pin, so that a save after any
// command gives a file that opens again.

#include <optional>
#include <string>
#include <string_view>

class CShape;
class PartPinLinks;

/// Whether "REF.PIN" holds more characters than the project file reads back.
bool PinIdentifierTooLong(std::string_view ref_des, std::string_view pin_name);

/// What is known of the part that a pin names.
struct NetPinPart {
    std::optional<std::string> footprint; ///< its footprint's name; none without footprint
    bool has_pin = false;                 ///< the footprint has a pin of that name
};

/// Why the pin cannot stand in a net of the board, as a phrase for the log ("part \"X9\" not
/// found"); none when it can. `part` is none when there is no part of that reference.
std::optional<std::string> NetPinProblem(std::string_view ref_des, std::string_view pin_name,
                                         const std::optional<NetPinPart>& part);

/// NetPinProblem for a part whose footprint is `footprint`: none when there is no such part,
/// null when it has no footprint.
std::optional<std::string> NetPinProblem(std::string_view ref_des, std::string_view pin_name,
                                         std::optional<const CShape*> footprint);

/// NetPinProblem for the parts of `parts` (none: no part is on the board).
std::optional<std::string> NetPinProblem(const PartPinLinks* parts, std::string_view ref_des,
                                         std::string_view pin_name);
