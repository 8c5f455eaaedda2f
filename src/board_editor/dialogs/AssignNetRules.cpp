// The rules of the assign-pin-to-net dialog.

#include "board_editor/dialogs/AssignNetRules.h"

#include "model/QuotedText.h"
#include "model/nets/NetTypes.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

/// Characters of UTF-8 text: every byte that does not continue a character.
std::size_t CharacterCount(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

std::string GenerateNetName(const NetNames& names) {
    for (int k = 1;; ++k) {
        std::string name = fmt::format("N{:05d}", k);
        if (!names.contains(name))
            return name;
    }
}

AssignNetCheck CheckAssignNetName(std::string_view name, const NetNames& names,
                                  std::string_view generated) {
    if (name.empty())
        return AssignNetCheck::Empty;
    // The project file keeps no more of a net name than this.
    if (CharacterCount(name) > std::size_t(NET_NAME_MAX))
        return AssignNetCheck::TooLong;
    if (!IsLegalQuotedText(name))
        return AssignNetCheck::Illegal;
    if (names.contains(name))
        return AssignNetCheck::Existing;
    return name == generated ? AssignNetCheck::Create : AssignNetCheck::AskCreate;
}
