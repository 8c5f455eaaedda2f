#pragma once
// The rules of the assign-pin-to-net dialog, apart from its window: the next free generated
// net name and the check of the name the user leaves in the box.

#include <set>
#include <string>
#include <string_view>

/// The names of the project's nets, ordered as the dialog lists them.
using NetNames = std::set<std::string, std::less<>>;

/// "N00001", "N00002", ...: the first that no net has.
std::string GenerateNetName(const NetNames& names);

/// What OK does with the name in the box.
enum class AssignNetCheck {
    Existing,  ///< a net of that name exists: the pins join it
    Create,    ///< the generated name: a new net, no question
    AskCreate, ///< any other new name: ask whether to create the net
    Empty,     ///< refused: "Illegal net name."
    TooLong,   ///< refused: longer than files keep
    Illegal,   ///< refused: a character that files cannot hold
};

AssignNetCheck CheckAssignNetName(std::string_view name, const NetNames& names,
                                  std::string_view generated);
