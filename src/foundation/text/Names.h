#pragma once
// The parts of pin names and reference designators, and the text form of the GUIDs that
// identify board texts.

#include <QUuid>

#include <optional>
#include <string>
#include <string_view>

/// A legal pin name: a prefix without digits, then only digits ("A12": "A", "12", 12).
struct PinName {
    std::string prefix;
    std::string digits;
    int number = -1; ///< the value of `digits`; -1 when there are none
};

/// std::nullopt for an illegal pin name: empty, holding one of the characters
/// ` .,;:/!@#$%^&*(){}[]|<>?\~'"`, a digit followed by anything but digits ("1A", "A1B"),
/// or a number too large for an int.
std::optional<PinName> split_pin_name(std::string_view name);

/// A reference designator split at its trailing digits ("U12": "U", 12).
struct RefDesignator {
    std::string prefix;
    int number = 0; ///< 0 when there are no trailing digits
};

/// A reference whose trailing digits are too large for an int counts as having none.
RefDesignator split_ref_designator(std::string_view reference);

/// The standard 36-character form, lower case: "01234567-89ab-cdef-0123-456789abcdef".
std::string guid_to_text(const QUuid& guid);

/// Reads the standard 36-character form (either case); std::nullopt for anything else.
std::optional<QUuid> guid_from_text(std::string_view text);
