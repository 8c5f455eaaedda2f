#pragma once
// The rules of the via size dialog, apart from its window: both sizes shown in whole mils,
// read back as lengths (mils unless a unit word follows) and checked before they reach the
// vertex.

#include "foundation/text/Units.h"

#include <string>
#include <variant>

/// Via pad and hole, nm.
struct ViaSize {
    Length pad_w = 0;
    Length hole_w = 0;
    friend bool operator==(const ViaSize&, const ViaSize&) = default;
};

struct ViaForm {
    std::string pad;
    std::string hole;
};

/// Why OK was refused, in the order checked.
enum class ViaProblem {
    PadWidth,     ///< "Illegal via width"
    HoleWidth,    ///< "Illegal via hole width"
    HoleTooLarge, ///< the hole is not smaller than the pad
};

ViaForm OpenViaForm(const ViaSize& size);
std::variant<ViaSize, ViaProblem> ReadViaForm(const ViaForm& form);
