// The rules of the via size dialog.

#include "board_editor/dialogs/ViaRules.h"

#include "foundation/text/NumberText.h"

// Turns a via size into two texts in mils and back, where reading gives either a size or the first
// problem found.
ViaForm OpenViaForm(const ViaSize& size) {
    // Fractions are dropped: 393700 nm is 15.5 mil and shows as 15.
    return {std::to_string(size.pad_w / NM_PER_MIL), std::to_string(size.hole_w / NM_PER_MIL)};
}

std::variant<ViaSize, ViaProblem> ReadViaForm(const ViaForm& form) {
    const ViaSize size{static_cast<Length>(text_to_length(form.pad, MIL, true)),
                       static_cast<Length>(text_to_length(form.hole, MIL, true))};
    if (size.pad_w <= 0)
        return ViaProblem::PadWidth;
    if (size.hole_w <= 0)
        return ViaProblem::HoleWidth;
    if (size.hole_w >= size.pad_w)
        return ViaProblem::HoleTooLarge;
    return size;
}
